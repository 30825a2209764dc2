// Builds every control of the window with its bounds, colours, fonts, captions and initial
// visibility. The pictures, paint areas and labels of each panel are listed in one table per
// panel, bottom layer first, because their order is their stacking order: within a parent a
// later one lies above an earlier one. Windowed controls (panels, buttons, spinners) lie above
// all of those, and a later one above an earlier one.
#include <cstdlib>
#include <functional>
#include <span>
#include <variant>

#include "animation/overlay_table.h"
#include "artwork/spinner_backdrop.h"
#include "toolkit/updown_look.h"
#include "window/oscillogram_areas.h"
#include "window/tform1.h"

namespace monostabil {
namespace {

// The client area's size and its designed place on the screen. form_snapshot writes them from
// the window into form.json, from which the browser page and the tests take them.
constexpr Rect kDesignedClient{58, 41, 609, 577};
// Where each meter's three needle pictures lie; one of them is shown at a time.
constexpr Rect kLeftNeedle{136, 168, 25, 33};
constexpr Rect kRightNeedle{540, 168, 25, 33};

template <typename T>
T* Place(TControl* parent, std::unique_ptr<T> control, const Rect& bounds) {
  control->SetBounds(bounds);
  return parent->Add(std::move(control));
}

// Whether a picture is shown when the window opens.
enum class AtStart { kShown, kHidden };
constexpr auto kShown = AtStart::kShown;
constexpr auto kHidden = AtStart::kHidden;

constexpr auto kOpaque = Transparency::kOpaque;
constexpr auto kClear = Transparency::kTransparent;

TImage* AddImage(TControl* parent, std::string_view name, const Rect& bounds, AtStart at_start,
                 const Bitmap& picture, Transparency transparency) {
  auto image = std::make_unique<TImage>(std::string(name));
  image->SetPicture(&picture, transparency);
  image->SetVisible(at_start == kShown);
  return Place(parent, std::move(image), bounds);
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

// The rows of a panel's table of children, one kind of row for each kind of child.
//
// A picture that carries its own data.
struct Picture {
  const char* name;
  Rect bounds;
  AtStart at_start;
  const Bitmap* picture;
  Transparency transparency;
  TImage** control;  // where the window keeps it
};
// A current strip of the diagram, hidden until START: all else about it is in its kStrips row.
struct Strip {
  TImage* OverlayControls::*control;
};
// An oscillogram's paint area: all else about it is in its kOscillogramAreas row.
struct Area {
  TPaintBox* TForm1::*control;
};
// One line of text; it sizes itself to its caption from its left and top.
struct Label {
  const char* name;
  Point at;
  const char* caption;
  std::shared_ptr<const Font> font;
  TLabel** control;
};
using Child = std::variant<Picture, Strip, Area, Label>;

const StripRow& StripRowOf(TImage* OverlayControls::*control) {
  for (const StripRow& row : kStrips) {
    if (row.control == control) {
      return row;
    }
  }
  std::abort();  // every strip control has its row
}

const OscillogramArea& AreaRowOf(TPaintBox* TForm1::*control) {
  for (const OscillogramArea& row : kOscillogramAreas) {
    if (row.control == control) {
      return row;
    }
  }
  std::abort();  // every paint area has its row
}

// Adds the children to `parent` in the order of the table, so that each lies above the ones
// before it.
void AddChildren(TForm1& form, TControl* parent, std::span<const Child> children,
                 const Artwork& art) {
  for (const Child& child : children) {
    if (const auto* picture = std::get_if<Picture>(&child)) {
      *picture->control = AddImage(parent, picture->name, picture->bounds, picture->at_start,
                                   *picture->picture, picture->transparency);
    } else if (const auto* strip = std::get_if<Strip>(&child)) {
      const StripRow& row = StripRowOf(strip->control);
      const bool dashes = row.picture == StripPicture::kDashesDownRight ||
                          row.picture == StripPicture::kDashesDownLeft;
      form.overlays.*strip->control =
          AddImage(parent, row.name, row.bounds, kHidden, StripPictureOf(art, row.picture),
                   dashes ? kClear : kOpaque);
    } else if (const auto* area = std::get_if<Area>(&child)) {
      const OscillogramArea& row = AreaRowOf(area->control);
      form.*area->control =
          Place(parent, std::make_unique<TPaintBox>(std::string(row.name)), row.bounds);
    } else if (const auto* text = std::get_if<Label>(&child)) {
      auto label = std::make_unique<TLabel>(text->name, text->font);
      label->SetLeft(text->at.x);
      label->SetTop(text->at.y);
      label->SetCaption(text->caption);
      *text->control = parent->Add(std::move(label));
    }
  }
}

}  // namespace

TForm1::TForm1(Clock& clock, FontProvider& fonts, const Artwork& artwork, const Texts& texts)
    : TForm("Form1", kDesignedClient, clock), fonts_(&fonts), texts_(&texts) {
  SetCaption(texts.Get(Msg::kWindowCaption));
  SetColor(clWhite);
  BuildControls(fonts, artwork);
  FormCreate();
}

TForm1::~TForm1() = default;

// The window's fonts, opened once, in this order, when the controls are built.
struct TForm1::Fonts {
  explicit Fonts(FontProvider& fonts)
      : times_bold(fonts.Open({"Times New Roman", 16, FontWeight::kBold, FontSlant::kUpright})),
        times_bold_italic(
            fonts.Open({"Times New Roman", 16, FontWeight::kBold, FontSlant::kItalic})),
        symbol_bold(fonts.Open({"Symbol", 16, FontWeight::kBold, FontSlant::kUpright})),
        symbol_bold_italic(fonts.Open({"Symbol", 16, FontWeight::kBold, FontSlant::kItalic})),
        sans_bold_small(fonts.Open({"MS Sans Serif", 11, FontWeight::kBold, FontSlant::kUpright})),
        panel(fonts.Open({"Times New Roman", 11, FontWeight::kBold, FontSlant::kUpright})),
        button(fonts.Open({"Times New Roman", 13, FontWeight::kBold, FontSlant::kUpright})) {}
  std::shared_ptr<const Font> times_bold;
  std::shared_ptr<const Font> times_bold_italic;
  std::shared_ptr<const Font> symbol_bold;
  std::shared_ptr<const Font> symbol_bold_italic;
  std::shared_ptr<const Font> sans_bold_small;
  std::shared_ptr<const Font> panel;   // START/STOP
  std::shared_ptr<const Font> button;  // the trigger
};

// In stacking order: the white client panel with everything on it, the sky-blue control panel
// over its corner with START/STOP and the spinners, and the trigger button over that panel's
// lower edge; then what works behind them.
void TForm1::BuildControls(FontProvider& fonts, const Artwork& art) {
  const Fonts opened(fonts);
  BuildClientPanel(art);
  BuildControlPanel(opened, art);
  BuildStartStop(opened);
  BuildSpinners();
  BuildTrigger(opened);
  BuildOscillograms();
  BuildTimerAndKeys();
}

void TForm1::BuildClientPanel(const Artwork& art) {
  auto panel3 = std::make_unique<TPanel>("Panel3");
  panel3->SetColor(clWhite);
  panel3->SetBevelOuter(BevelStyle::kNone);
  Panel3 = Place(this, std::move(panel3), Bounds());  // the whole client area

  IndicatorControls& ind = indicators;
  using O = OverlayControls;
  // The white client panel: the diagram at the bottom, the oscillograms' areas, and over them
  // the strips, needles, marks, patches, the axes and the tints.
  // clang-format off
  const Child client_panel[] = {
      Picture{"Image4", kDiagramPlace, kShown, &art.schematic, kOpaque, &Image4},
      Area{&TForm1::PaintBox5},
      Area{&TForm1::PaintBox4},
      Area{&TForm1::PaintBox3},
      Area{&TForm1::PaintBox2},
      Area{&TForm1::PaintBox1},
      Strip{&O::Image8},
      Picture{"Image76", {312, 185, 85, 25}, kShown, &art.patch_white, kOpaque, &Image76},
      Picture{"Image73", kRightNeedle, kShown, &art.needle_zero, kOpaque, &ind.right.at_zero},
      Picture{"Image71", kRightNeedle, kHidden, &art.needle_mid, kOpaque, &ind.right.at_mid},
      Strip{&O::Image7},
      Picture{"Image69", kRightNeedle, kHidden, &art.needle_ucc, kOpaque, &ind.right.at_ucc},
      Picture{"Image68", kLeftNeedle, kHidden, &art.needle_ucc, kOpaque, &ind.left.at_ucc},
      Picture{"Image66", kLeftNeedle, kHidden, &art.needle_mid, kOpaque, &ind.left.at_mid},
      Picture{"Image64", kLeftNeedle, kShown, &art.needle_zero, kOpaque, &ind.left.at_zero},
      Picture{"Image63", {456, 104, 10, 10}, kHidden, &art.plus_mark, kOpaque, &ind.Image63},
      Picture{"Image62", {430, 104, 10, 10}, kHidden, &art.plus_mark, kOpaque, &ind.Image62},
      Strip{&O::Image6},
      Picture{"Image59", {444, 141, 7, 0}, kShown, &art.charge_bar, kOpaque, &ind.Image59},
      Picture{"Image57", {374, 181, 25, 2}, kShown, &art.patch_bar, kOpaque, &Image57},
      Picture{"Image52", {376, 181, 33, 2}, kShown, &art.patch_bar, kOpaque, &Image52},
      Strip{&O::Image5},
      Picture{"Image47", {381, 104, 25, 24}, kShown, &art.patch_corner, kOpaque, &Image47},
      Strip{&O::Image43},
      Strip{&O::Image39},
      Strip{&O::Image37},
      Strip{&O::Image35},
      Picture{"Image33", {0, 292, 605, 285}, kShown, &art.axes, kClear, &Image33},
      Strip{&O::Image32},
      Strip{&O::Image3},
      Strip{&O::Image29},
      Picture{"Image27", {480, 161, 41, 49}, kHidden, &art.tint_t2, kClear, &ind.right.tint},
      Picture{"Image26", {180, 161, 41, 50}, kHidden, &art.tint_t1, kClear, &ind.left.tint},
      Strip{&O::Image25},
      Strip{&O::Image24},
      Strip{&O::Image23},
      Strip{&O::Image22},
      Strip{&O::Image21},
      Strip{&O::Image20},
      Strip{&O::Image2},
      Strip{&O::Image19},
      Strip{&O::Image18},
      Strip{&O::Image17},
      Strip{&O::Image16},
      Strip{&O::Image15},
      Strip{&O::Image14},
      Strip{&O::Image13},
      Strip{&O::Image12},
      Strip{&O::Image11},
      Strip{&O::Image10},
      Strip{&O::Image1},
  };
  // clang-format on
  AddChildren(*this, Panel3, client_panel, art);
  // The schematic fills its rectangle, so the panel's white beneath it is never painted.
  Image4->SetOpaque(art.schematic.Width() >= Image4->Width() &&
                    art.schematic.Height() >= Image4->Height());
}

// The sky-blue control panel: its labels, the spinner backdrop over them and the subscript of
// R3 over the backdrop's row.
void TForm1::BuildControlPanel(const Fonts& fonts, const Artwork& art) {
  auto panel1 = std::make_unique<TPanel>("Panel1");
  panel1->SetColor(clSkyBlue);
  panel1->SetBevelOuter(BevelStyle::kRaised);
  panel1->SetBevelWidth(1);
  Panel1 = Place(Panel3, std::move(panel1), Rect{0, 0, 113, 289});
  const Rect backdrop{kSpinnerBackdropAt.x, kSpinnerBackdropAt.y, 25, 73};
  // clang-format off
  const Child control_panel[] = {
      Label{"Label10", {3, 112}, "R  = ", fonts.times_bold_italic, &Label10},
      Label{"Label2", {74, 112}, "\u03A9", fonts.symbol_bold, &Label2},
      Label{"Label3", {64, 112}, "k", fonts.times_bold, &Label3},
      Label{"Label4", {38, 112}, "300", fonts.times_bold, &Label4},
      Label{"Label5", {8, 152}, "C = ", fonts.times_bold_italic, &Label5},
      Label{"Label6", {35, 152}, "50", fonts.times_bold, &Label6},
      Label{"Label7", {59, 152}, "\u00B5", fonts.symbol_bold, &Label7},
      Label{"Label8", {72, 152}, "F", fonts.times_bold, &Label8},
      Label{"Label9", {11, 200}, "\u03C4", fonts.symbol_bold_italic, &Label9},
      Label{"Label1", {22, 200}, "ln2 =", fonts.times_bold, &Label1},
      // The pulse length is written once the spinners are there (BuildSpinners).
      Label{"Label11", {59, 200}, "", fonts.times_bold, &Label11},
      Picture{"Image9", backdrop, kShown, &art.spinner_backdrop, kOpaque, &Image9},
      Label{"Label12", {14, 120}, "3", fonts.sans_bold_small, &Label12},
  };
  // clang-format on
  AddChildren(*this, Panel1, control_panel, art);
}

void TForm1::BuildStartStop(const Fonts& fonts) {
  auto panel2 = std::make_unique<TPanel>("Panel2");
  panel2->SetCaption(StartStopCaption(*texts_, RunState::kStopped));
  panel2->SetFont(fonts.panel);
  panel2->SetColor(clBtnFace);
  panel2->SetBevelOuter(BevelStyle::kRaised);
  panel2->SetBevelWidth(3);
  panel2->OnClick = [this] { Panel2Click(); };
  Panel2 = Place(Panel1, std::move(panel2), Rect{27, 24, 59, 25});
}

void TForm1::BuildSpinners() {
  UpDown1 = AddSpinner(Panel1, "UpDown1", kR3SpinnerAt, SpinnerRange{100, 500, 100, 300});
  UpDown1->OnClick = [this](UpDownButton b) { UpDown1Click(b); };
  UpDown2 = AddSpinner(Panel1, "UpDown2", kCSpinnerAt, SpinnerRange{10, 100, 10, 50});
  UpDown2->OnClick = [this](UpDownButton b) { UpDown2Click(b); };
  ShowPulseLength();
}

void TForm1::BuildTrigger(const Fonts& fonts) {
  auto button5 = std::make_unique<TButton>("Button5");
  button5->SetCaption(texts_->Get(Msg::kTriggerCaption));
  button5->SetFont(fonts.button);
  button5->OnClick = [this] { Button5Click(); };
  // Over the lower edge of the sky-blue panel: a later windowed sibling lies above.
  Button5 = Place(Panel3, std::move(button5), Rect{8, 248, 91, 25});
  SetFocusControl(Button5);
}

// The five areas with their traces, handed to the oscillograms, which paint them.
void TForm1::BuildOscillograms() {
  std::array<TPaintBox*, kTraceAreas> areas{};
  std::array<const Trace*, kTraceAreas> traces{};
  for (size_t k = 0; k < kOscillogramAreas.size(); ++k) {
    const OscillogramArea& row = kOscillogramAreas[k];
    areas[k] = this->*row.control;
    traces[k] = &(model_.*row.trace);
  }
  oscillograms_ = std::make_unique<Oscillograms>(areas, traces);
}

void TForm1::BuildTimerAndKeys() {
  Timer1 = std::make_unique<TTimer>(*this);
  Timer1->SetInterval(kTickMs);
  Timer1->SetEnabled(false);
  Timer1->OnTimer = [this] { cas(); };

  OnKeyDown = [this](Key key) { return FormKeyDown(key); };
  OnCharacter = [this](char32_t ch) { return FormCharacter(ch); };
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
