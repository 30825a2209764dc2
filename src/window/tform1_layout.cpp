// Builds every control of the window with its bounds, colours, fonts, captions and initial
// visibility. Creation order is stacking order: within a parent a later picture lies above an
// earlier one, and windowed controls lie above all pictures.
#include <functional>

#include "animation/overlay_table.h"
#include "artwork/spinner_backdrop.h"
#include "toolkit/updown_look.h"
#include "window/tform1.h"

namespace monostabil {
namespace {

// The client area's size and its designed place on the screen. The browser page takes the
// window's size from this line (web/make-site.mjs).
constexpr Rect kDesignedClient{58, 41, 609, 577};

template <typename T>
T* Place(TControl* parent, std::unique_ptr<T> control, const Rect& bounds) {
  control->SetBounds(bounds);
  return parent->Add(std::move(control));
}

// Whether a picture is shown when the window opens.
enum class AtStart { kShown, kHidden };
constexpr auto kShown = AtStart::kShown;
constexpr auto kHidden = AtStart::kHidden;

TImage* AddImage(TControl* parent, const char* name, const Rect& bounds, AtStart at_start,
                 const Bitmap& picture, Transparency transparency = Transparency::kOpaque) {
  auto image = std::make_unique<TImage>(name);
  image->SetPicture(&picture, transparency);
  image->SetVisible(at_start == kShown);
  return Place(parent, std::move(image), bounds);
}

TPaintBox* AddPaintBox(TControl* parent, const char* name, const Rect& bounds) {
  return Place(parent, std::make_unique<TPaintBox>(name), bounds);
}

TLabel* AddLabel(TControl* parent, const char* name, int left, int top, const char* caption,
                 std::shared_ptr<const Font> font) {
  auto label = std::make_unique<TLabel>(name, std::move(font));
  label->SetLeft(left);
  label->SetTop(top);
  label->SetCaption(caption);
  return parent->Add(std::move(label));
}

// A spinner's limits, its step and where it starts.
struct SpinnerRange {
  int16_t min;
  int16_t max;
  int16_t increment;
  int16_t position;
};

TUpDown* AddSpinner(TControl* parent, const char* name, Point at, const SpinnerRange& range) {
  auto spinner = std::make_unique<TUpDown>(name);
  spinner->SetMin(range.min);
  spinner->SetMax(range.max);
  spinner->SetIncrement(range.increment);
  spinner->SetPosition(range.position);
  return Place(parent, std::move(spinner), Rect{at.x, at.y, kUpDownButtonWidth, kUpDownHeight});
}

const Bitmap& StripPictureOf(const Artwork& art, StripPicture picture) {
  switch (picture) {
    case StripPicture::kRedAcross:
      return art.strip_red_h;
    case StripPicture::kBlueAcross:
      return art.strip_blue_h;
    case StripPicture::kRedUpright:
      return art.strip_red_v;
    case StripPicture::kBlueUpright:
      return art.strip_blue_v;
    case StripPicture::kDashesDownRight:
      return art.dash_down_right;
    case StripPicture::kDashesDownLeft:
      break;
  }
  return art.dash_down_left;
}

}  // namespace

TForm1::TForm1(Clock& clock, FontProvider& fonts, const Artwork& artwork)
    : TForm("Form1", kDesignedClient, clock), fonts_(&fonts) {
  SetCaption(kFormCaption);
  SetColor(clWhite);
  BuildControls(fonts, artwork);
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::BuildControls(FontProvider& fonts, const Artwork& art) {
  const auto times_bold =
      fonts.Open({"Times New Roman", 16, FontWeight::kBold, FontSlant::kUpright});
  const auto times_bold_italic =
      fonts.Open({"Times New Roman", 16, FontWeight::kBold, FontSlant::kItalic});
  const auto symbol_bold = fonts.Open({"Symbol", 16, FontWeight::kBold, FontSlant::kUpright});
  const auto symbol_bold_italic = fonts.Open({"Symbol", 16, FontWeight::kBold, FontSlant::kItalic});
  const auto sans_bold_small =
      fonts.Open({"MS Sans Serif", 11, FontWeight::kBold, FontSlant::kUpright});
  const auto panel_font =
      fonts.Open({"Times New Roman", 11, FontWeight::kBold, FontSlant::kUpright});
  const auto button_font =
      fonts.Open({"Times New Roman", 13, FontWeight::kBold, FontSlant::kUpright});

  auto panel3 = std::make_unique<TPanel>("Panel3");
  panel3->SetColor(clWhite);
  panel3->SetBevelOuter(BevelStyle::kNone);
  Panel3 = Place(this, std::move(panel3), Bounds());  // the whole client area

  constexpr auto kClear = Transparency::kTransparent;
  TControl* p3 = Panel3;
  IndicatorControls& ind = indicators;
  // A strip of the diagram, hidden, at its design bounds: all else about it is in kStrips.
  auto AddStrip = [&](TImage* OverlayControls::*control) {
    for (const StripRow& row : kStrips) {
      if (row.control == control) {
        const bool clear = row.picture == StripPicture::kDashesDownRight ||
                           row.picture == StripPicture::kDashesDownLeft;
        overlays.*control =
            AddImage(p3, row.name.data(), row.bounds, kHidden, StripPictureOf(art, row.picture),
                     clear ? kClear : Transparency::kOpaque);
      }
    }
  };

  // The pictures and paint areas of the white client panel, bottom layer first.
  Image4 = AddImage(p3, "Image4", {120, 8, 489, 257}, kShown, art.schematic);
  // The schematic fills its rectangle, so the panel's white beneath it is never painted.
  Image4->SetOpaque(art.schematic.Width() >= Image4->Width() &&
                    art.schematic.Height() >= Image4->Height());
  PaintBox5 = AddPaintBox(p3, "PaintBox5", {16, 529, 562, 41});
  PaintBox4 = AddPaintBox(p3, "PaintBox4", {16, 352, 562, 48});
  PaintBox3 = AddPaintBox(p3, "PaintBox3", {16, 473, 562, 41});
  PaintBox2 = AddPaintBox(p3, "PaintBox2", {16, 414, 562, 43});
  PaintBox1 = AddPaintBox(p3, "PaintBox1", {16, 295, 562, 41});
  AddStrip(&OverlayControls::Image8);
  Image76 = AddImage(p3, "Image76", {312, 185, 85, 25}, kShown, art.patch_white);
  ind.right.at_zero = AddImage(p3, "Image73", {540, 168, 25, 33}, kShown, art.needle_zero);
  ind.right.at_mid = AddImage(p3, "Image71", {540, 168, 25, 33}, kHidden, art.needle_mid);
  AddStrip(&OverlayControls::Image7);
  ind.right.at_ucc = AddImage(p3, "Image69", {540, 168, 25, 33}, kHidden, art.needle_ucc);
  ind.left.at_ucc = AddImage(p3, "Image68", {136, 168, 25, 33}, kHidden, art.needle_ucc);
  ind.left.at_mid = AddImage(p3, "Image66", {136, 168, 25, 33}, kHidden, art.needle_mid);
  ind.left.at_zero = AddImage(p3, "Image64", {136, 168, 25, 33}, kShown, art.needle_zero);
  ind.Image63 = AddImage(p3, "Image63", {456, 104, 10, 10}, kHidden, art.plus_mark);
  ind.Image62 = AddImage(p3, "Image62", {430, 104, 10, 10}, kHidden, art.plus_mark);
  AddStrip(&OverlayControls::Image6);
  ind.Image59 = AddImage(p3, "Image59", {444, 141, 7, 0}, kShown, art.charge_bar);
  Image57 = AddImage(p3, "Image57", {374, 181, 25, 2}, kShown, art.patch_bar);
  Image52 = AddImage(p3, "Image52", {376, 181, 33, 2}, kShown, art.patch_bar);
  AddStrip(&OverlayControls::Image5);
  Image47 = AddImage(p3, "Image47", {381, 104, 25, 24}, kShown, art.patch_corner);
  AddStrip(&OverlayControls::Image43);
  AddStrip(&OverlayControls::Image39);
  AddStrip(&OverlayControls::Image37);
  AddStrip(&OverlayControls::Image35);
  Image33 = AddImage(p3, "Image33", {0, 292, 605, 285}, kShown, art.axes, kClear);
  AddStrip(&OverlayControls::Image32);
  AddStrip(&OverlayControls::Image3);
  AddStrip(&OverlayControls::Image29);
  ind.right.tint = AddImage(p3, "Image27", {480, 161, 41, 49}, kHidden, art.tint_t2, kClear);
  ind.left.tint = AddImage(p3, "Image26", {180, 161, 41, 50}, kHidden, art.tint_t1, kClear);
  AddStrip(&OverlayControls::Image25);
  AddStrip(&OverlayControls::Image24);
  AddStrip(&OverlayControls::Image23);
  AddStrip(&OverlayControls::Image22);
  AddStrip(&OverlayControls::Image21);
  AddStrip(&OverlayControls::Image20);
  AddStrip(&OverlayControls::Image2);
  AddStrip(&OverlayControls::Image19);
  AddStrip(&OverlayControls::Image18);
  AddStrip(&OverlayControls::Image17);
  AddStrip(&OverlayControls::Image16);
  AddStrip(&OverlayControls::Image15);
  AddStrip(&OverlayControls::Image14);
  AddStrip(&OverlayControls::Image13);
  AddStrip(&OverlayControls::Image12);
  AddStrip(&OverlayControls::Image11);
  AddStrip(&OverlayControls::Image10);
  AddStrip(&OverlayControls::Image1);

  // The sky-blue control panel with its labels, the spinner backdrop and the buttons.
  auto panel1 = std::make_unique<TPanel>("Panel1");
  panel1->SetColor(clSkyBlue);
  panel1->SetBevelOuter(BevelStyle::kRaised);
  panel1->SetBevelWidth(1);
  Panel1 = Place(p3, std::move(panel1), Rect{0, 0, 113, 289});
  TControl* p1 = Panel1;
  Label10 = AddLabel(p1, "Label10", 3, 112, "R  = ", times_bold_italic);
  Label2 = AddLabel(p1, "Label2", 74, 112, "\u03A9", symbol_bold);
  Label3 = AddLabel(p1, "Label3", 64, 112, "k", times_bold);
  Label4 = AddLabel(p1, "Label4", 38, 112, "300", times_bold);
  Label5 = AddLabel(p1, "Label5", 8, 152, "C = ", times_bold_italic);
  Label6 = AddLabel(p1, "Label6", 35, 152, "50", times_bold);
  Label7 = AddLabel(p1, "Label7", 59, 152, "\u00B5", symbol_bold);
  Label8 = AddLabel(p1, "Label8", 72, 152, "F", times_bold);
  Label9 = AddLabel(p1, "Label9", 11, 200, "\u03C4", symbol_bold_italic);
  Label1 = AddLabel(p1, "Label1", 22, 200, "ln2 =", times_bold);
  Label11 = AddLabel(p1, "Label11", 59, 200, "10,4 s", times_bold);
  Image9 = AddImage(p1, "Image9", {kSpinnerBackdropAt.x, kSpinnerBackdropAt.y, 25, 73}, kShown,
                    art.spinner_backdrop);
  Label12 = AddLabel(p1, "Label12", 14, 120, "3", sans_bold_small);

  auto panel2 = std::make_unique<TPanel>("Panel2");
  panel2->SetCaption("START");
  panel2->SetFont(panel_font);
  panel2->SetColor(clBtnFace);
  panel2->SetBevelOuter(BevelStyle::kRaised);
  panel2->SetBevelWidth(3);
  panel2->OnClick = [this] { Panel2Click(); };
  Panel2 = Place(p1, std::move(panel2), Rect{27, 24, 59, 25});

  UpDown1 = AddSpinner(p1, "UpDown1", kR3SpinnerAt, SpinnerRange{100, 500, 100, 300});
  UpDown1->OnClick = [this](UpDownButton b) { UpDown1Click(b); };
  UpDown2 = AddSpinner(p1, "UpDown2", kCSpinnerAt, SpinnerRange{10, 100, 10, 50});
  UpDown2->OnClick = [this](UpDownButton b) { UpDown2Click(b); };

  auto button5 = std::make_unique<TButton>("Button5");
  button5->SetCaption("impuls  - Ug");
  button5->SetFont(button_font);
  button5->OnClick = [this] { Button5Click(); };
  Button5 = Place(p3, std::move(button5), Rect{8, 248, 91, 25});
  SetFocusControl(Button5);

  oscillograms_ = std::make_unique<Oscillograms>(
      std::array<TPaintBox*, kTraceAreas>{PaintBox1, PaintBox2, PaintBox3, PaintBox4, PaintBox5},
      std::array<const Trace*, kTraceAreas>{&model_.TraceUg, &model_.TraceUbe1, &model_.TraceUce1,
                                            &model_.TraceUC, &model_.TraceUce2});
  // Each oscillogram paints its whole area: the trace on the panel's white.
  for (TPaintBox* area : {PaintBox1, PaintBox2, PaintBox3, PaintBox4, PaintBox5}) {
    area->SetOpaque(true);
  }
  PaintBox1->OnPaint = [this](TCanvas& c) { PaintBox1Paint(c); };
  PaintBox2->OnPaint = [this](TCanvas& c) { PaintBox2Paint(c); };
  PaintBox3->OnPaint = [this](TCanvas& c) { PaintBox3Paint(c); };
  PaintBox4->OnPaint = [this](TCanvas& c) { PaintBox4Paint(c); };
  PaintBox5->OnPaint = [this](TCanvas& c) { PaintBox5Paint(c); };

  Timer1 = std::make_unique<TTimer>(*this);
  Timer1->SetInterval(kTickMs);
  Timer1->SetEnabled(false);
  Timer1->OnTimer = [this] { cas(); };

  OnKeyDown = [this](Key key) { return FormKeyDown(key); };
}

void TForm1::FormCreate() {
  InitTraces(model_);
}

TControl* TForm1::FindControl(std::string_view name) {
  std::function<TControl*(TControl*)> find = [&](TControl* c) -> TControl* {
    if (c->Name() == name) {
      return c;
    }
    for (const auto& child : c->Children()) {
      if (TControl* hit = find(child.get())) {
        return hit;
      }
    }
    return nullptr;
  };
  return find(this);
}

}  // namespace monostabil
