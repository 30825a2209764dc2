// The browser build's text: the glyph atlas recorded from FreeType must draw the window
// exactly as FreeType does, in the first look, for every spinner value, through a whole
// trigger pulse, in the list of keys and in the measuring cursors' readout; a damaged atlas is
// refused, and what the atlas lacks draws nothing.
#include "toolkit/atlas/glyph_atlas.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/frame_probe.h"
#include "support/headless_form.h"
#include "toolkit/atlas/atlas_font_provider.h"
#include "toolkit/label.h"
#include "window_glyphs.h"

namespace monostabil::testing {
namespace {

// The atlas as the browser build gets it: recorded, written out and read back.
FontProvider& AtlasFonts() {
  static std::unique_ptr<FontProvider> fonts = [] {
    const std::vector<uint8_t> bytes = EncodeAtlas(RecordWindowGlyphs(TestFonts()));
    std::string error;
    auto provider = CreateAtlasFontProvider(bytes, &error);
    if (!provider) {
      ADD_FAILURE() << "the recorded atlas does not read back: " << error;
      std::abort();
    }
    return provider;
  }();
  return *fonts;
}

const Artwork& AtlasArtwork() {
  static const Artwork artwork = DrawArtwork(AtlasFonts());
  return artwork;
}

::testing::AssertionResult SamePixels(const Bitmap& atlas, const Bitmap& freetype) {
  if (atlas.Width() != freetype.Width() || atlas.Height() != freetype.Height()) {
    return ::testing::AssertionFailure() << "sizes differ";
  }
  int differing = 0;
  std::ostringstream first;
  for (int y = 0; y < atlas.Height(); ++y) {
    for (int x = 0; x < atlas.Width(); ++x) {
      if (atlas.At(x, y) != freetype.At(x, y)) {
        if (differing++ == 0) {
          first << "first at (" << x << ", " << y << "): " << ColourText(atlas.At(x, y))
                << " with the atlas, " << ColourText(freetype.At(x, y)) << " with FreeType";
        }
      }
    }
  }
  if (differing == 0) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << differing << " pixels differ, " << first.str();
}

TEST(GlyphAtlasPictures, EveryPictureIsDrawnAsWithFreeType) {
  const Artwork& a = AtlasArtwork();
  const Artwork& f = TestArtwork();
  const std::pair<const char*, Bitmap Artwork::*> pictures[] = {
      {"schematic", &Artwork::schematic},
      {"patch_white", &Artwork::patch_white},
      {"patch_corner", &Artwork::patch_corner},
      {"patch_bar", &Artwork::patch_bar},
      {"strip_red_h", &Artwork::strip_red_h},
      {"strip_blue_h", &Artwork::strip_blue_h},
      {"strip_red_v", &Artwork::strip_red_v},
      {"strip_blue_v", &Artwork::strip_blue_v},
      {"dash_down_right", &Artwork::dash_down_right},
      {"dash_down_left", &Artwork::dash_down_left},
      {"tint_t1", &Artwork::tint_t1},
      {"tint_t2", &Artwork::tint_t2},
      {"needle_zero", &Artwork::needle_zero},
      {"needle_mid", &Artwork::needle_mid},
      {"needle_ucc", &Artwork::needle_ucc},
      {"plus_mark", &Artwork::plus_mark},
      {"charge_bar", &Artwork::charge_bar},
      {"spinner_backdrop", &Artwork::spinner_backdrop},
      {"axes", &Artwork::axes},
  };
  for (const auto& [name, picture] : pictures) {
    EXPECT_TRUE(SamePixels(a.*picture, f.*picture)) << name;
  }
}

// The same window twice on the headless host, once with FreeType and once with the atlas,
// given the same input at the same virtual times.
class WindowTwins : public ::testing::Test {
 protected:
  WindowTwins()
      : atlas_form_(std::make_unique<TForm1>(atlas_clock_, AtlasFonts(), AtlasArtwork())),
        atlas_host_(std::make_unique<HeadlessHost>(*atlas_form_, atlas_clock_)) {}

  void Click(const TControl& control, int dy_from_middle = 0) {
    const Rect r = control.WindowRect();
    const int x = r.left + r.width / 2;
    const int y = r.top + r.height / 2 + dy_from_middle;
    freetype_.host->Click(x, y);
    atlas_host_->Click(x, y);
  }
  void Type(Key key) {
    freetype_.host->PressKey(key);
    freetype_.host->ReleaseKey(key);
    atlas_host_->PressKey(key);
    atlas_host_->ReleaseKey(key);
  }
  void Ticks(int ticks) {
    freetype_.Ticks(ticks);
    atlas_host_->Advance(200 * static_cast<int64_t>(ticks));
  }
  ::testing::AssertionResult FramesEqual() {
    return SamePixels(atlas_host_->Frame(), freetype_.host->Frame());
  }

  HeadlessForm freetype_;
  VirtualClock atlas_clock_;
  std::unique_ptr<TForm1> atlas_form_;
  std::unique_ptr<HeadlessHost> atlas_host_;
};

TEST_F(WindowTwins, FirstLookIsTheSame) {
  EXPECT_TRUE(FramesEqual());
}

// The arrows are the upper and lower halves of each spinner.
TEST_F(WindowTwins, EverySpinnerValueAndPulseLengthIsTheSame) {
  TForm1& f = *freetype_.form;
  auto down = [&](TUpDown* spinner) { Click(*spinner, spinner->Height() / 4 + 1); };
  auto up = [&](TUpDown* spinner) { Click(*spinner, -spinner->Height() / 4 - 1); };
  while (f.UpDown1->Position() > f.UpDown1->Min()) {
    down(f.UpDown1);
  }
  int pairs = 0;
  for (;;) {
    while (f.UpDown2->Position() > f.UpDown2->Min()) {
      down(f.UpDown2);
    }
    for (;;) {
      ASSERT_TRUE(FramesEqual()) << "R3 " << f.UpDown1->Position() << " kOhm, C "
                                 << f.UpDown2->Position() << " uF, " << f.Label11->Caption();
      ++pairs;
      if (f.UpDown2->Position() == f.UpDown2->Max()) {
        break;
      }
      up(f.UpDown2);
    }
    if (f.UpDown1->Position() == f.UpDown1->Max()) {
      break;
    }
    up(f.UpDown1);
  }
  EXPECT_EQ(pairs, 50) << "the walk missed spinner positions";
  EXPECT_EQ(atlas_form_->Label11->Caption(), f.Label11->Caption());
}

TEST_F(WindowTwins, TheRoadOfATriggerPulseIsTheSame) {
  Click(*freetype_.form->Panel2);  // START
  ASSERT_TRUE(FramesEqual()) << "after START";
  for (int tick = 1; tick <= 6; ++tick) {
    Ticks(1);
    ASSERT_TRUE(FramesEqual()) << "power-up tick " << tick;
  }
  Click(*freetype_.form->Button5);  // the trigger
  for (int tick = 1; tick <= 72; ++tick) {
    Ticks(1);
    ASSERT_TRUE(FramesEqual()) << "tick " << tick << " after the trigger";
  }
  Click(*freetype_.form->Panel2);  // STOP
  EXPECT_TRUE(FramesEqual()) << "after STOP";
  EXPECT_EQ(atlas_form_->Panel2->Caption(), "START");
}

TEST_F(WindowTwins, TheListOfKeysIsTheSame) {
  Type(Key::kF1);
  EXPECT_TRUE(freetype_.form->HelpShowing());
  EXPECT_TRUE(FramesEqual());
}

// Each language's window on the atlas is its window with FreeType: its captions in both
// states, its pulse lengths for every pair of positions (the language's decimal separator), its
// list of keys and the measuring cursors' readout.
TEST(GlyphAtlasLanguages, EveryLanguageIsDrawnAsWithFreeType) {
  for (const Texts* texts : CompiledLanguages()) {
    SCOPED_TRACE(std::string(texts->Tag()));
    HeadlessForm freetype(*texts);
    VirtualClock clock;
    const auto form = std::make_unique<TForm1>(clock, AtlasFonts(), AtlasArtwork(), *texts);
    HeadlessHost atlas(*form, clock);
    const auto same = [&](const char* when) {
      EXPECT_TRUE(SamePixels(atlas.Frame(), freetype.host->Frame())) << when;
    };
    same("first look");
    for (TForm1* f : {freetype.form.get(), form.get()}) {
      f->Panel2Click();
    }
    same("running");
    for (int16_t r3 = 100; r3 <= 500; r3 += 100) {
      for (int16_t c = 10; c <= 100; c += 10) {
        for (TForm1* f : {freetype.form.get(), form.get()}) {
          f->UpDown1->SetPosition(r3);
          f->UpDown2->SetPosition(c);
          f->UpDown1Click(UpDownButton::btNext);
        }
        same(freetype.form->Label11->Caption().c_str());
      }
    }
    for (TForm1* f : {freetype.form.get(), form.get()}) {
      f->HelpClick();
    }
    same("the list of keys");
    // The measuring cursors' readout, its times with the language's decimal separator.
    for (TForm1* f : {freetype.form.get(), form.get()}) {
      f->HelpClick();
      f->MeasureClick();
    }
    for (int point = 0; point <= kNewest; point += 7) {
      for (TForm1* f : {freetype.form.get(), form.get()}) {
        f->PlaceCursor(CursorName::kA, point);
      }
      same("cursor A placed");
    }
  }
}

// The cursors' letters and every time the readout can show: cursor A walked over every point.
TEST_F(WindowTwins, TheMeasuringCursorsAndTheirReadoutAreTheSame) {
  Type(Key::kLetterM);
  ASSERT_TRUE(freetype_.form->Measuring());
  ASSERT_TRUE(FramesEqual()) << "the cursors at their first places";
  while (freetype_.form->GetCursors()[CursorName::kA] > 0) {
    Type(Key::kLeft);
  }
  for (int point = 0; point <= kNewest; ++point) {
    ASSERT_EQ(freetype_.form->GetCursors()[CursorName::kA], point);
    ASSERT_TRUE(FramesEqual()) << "cursor A on point " << point;
    Type(Key::kRight);
  }
}

// One face with two glyphs, written out: the reader's error paths work on its bytes.
std::vector<uint8_t> SmallAtlasBytes() {
  GlyphAtlas atlas;
  AtlasFace face{.font_spec = {"Times New Roman", 16, FontWeight::kBold, FontSlant::kItalic},
                 .ascent = 15,
                 .descent = 4,
                 .glyphs = {}};
  face.glyphs[U'R'] = Glyph{.left = 1,
                            .top = 11,
                            .width = 2,
                            .height = 3,
                            .advance = 11,
                            .coverage = {0, 64, 128, 255, 32, 16}};
  face.glyphs[U'\u03A9'] =
      Glyph{.left = -1, .top = -2, .width = 1, .height = 1, .advance = 12, .coverage = {200}};
  atlas.faces.push_back(face);
  atlas.faces.push_back(
      AtlasFace{.font_spec = {"Symbol", 16, FontWeight::kBold, FontSlant::kUpright},
                .ascent = 14,
                .descent = 4,
                .glyphs = {}});
  return EncodeAtlas(atlas);
}

TEST(GlyphAtlasFile, ReadsBackWhatWasWritten) {
  std::string error;
  const auto atlas = DecodeAtlas(SmallAtlasBytes(), &error);
  ASSERT_TRUE(atlas) << error;
  ASSERT_EQ(atlas->faces.size(), 2u);
  const AtlasFace& face = atlas->faces[0];
  EXPECT_EQ(face.font_spec,
            (FontSpec{"Times New Roman", 16, FontWeight::kBold, FontSlant::kItalic}));
  EXPECT_EQ(face.ascent, 15);
  EXPECT_EQ(face.descent, 4);
  ASSERT_EQ(face.glyphs.size(), 2u);
  const Glyph& r = face.glyphs.at(U'R');
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.top, 11);
  EXPECT_EQ(r.advance, 11);
  EXPECT_EQ(r.coverage, (std::vector<uint8_t>{0, 64, 128, 255, 32, 16}));
  const Glyph& omega = face.glyphs.at(U'\u03A9');
  EXPECT_EQ(omega.left, -1);
  EXPECT_EQ(omega.top, -2);
  EXPECT_EQ(atlas->faces[1].font_spec.family, "Symbol");
  EXPECT_TRUE(atlas->faces[1].glyphs.empty());
}

TEST(GlyphAtlasFile, RefusesDamagedBytes) {
  const std::vector<uint8_t> good = SmallAtlasBytes();
  std::string error;
  // Cut short anywhere, it never reads past its end.
  for (size_t length = 0; length < good.size(); ++length) {
    error.clear();
    EXPECT_FALSE(DecodeAtlas(std::span(good).first(length), &error)) << length << " bytes";
    EXPECT_FALSE(error.empty());
  }
  std::vector<uint8_t> wrong_signature = good;
  wrong_signature[0] = 'X';
  EXPECT_FALSE(DecodeAtlas(wrong_signature, &error));
  EXPECT_EQ(error, "not a glyph atlas (wrong signature)");
  std::vector<uint8_t> other_version = good;
  other_version[4] = 2;
  EXPECT_FALSE(DecodeAtlas(other_version, &error));
  EXPECT_EQ(error, "glyph atlas of version 2, expected 1");
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);
  EXPECT_FALSE(DecodeAtlas(trailing, &error));
  EXPECT_EQ(error, "glyph atlas has bytes after its last face");
  EXPECT_FALSE(CreateAtlasFontProvider(trailing, &error));
}

TEST(AtlasFontProvider, WhatTheAtlasLacksDrawsNothing) {
  FontProvider& fonts = AtlasFonts();
  const auto label_font =
      fonts.Open({"Times New Roman", 16, FontWeight::kBold, FontSlant::kUpright});
  ASSERT_TRUE(label_font);
  EXPECT_GT(label_font->GlyphFor(U'3').advance, 0);
  // No label ever shows a Cyrillic letter: its glyph is empty and does not move the pen.
  const Glyph& missing = label_font->GlyphFor(U'\u0416');
  EXPECT_EQ(missing.advance, 0);
  EXPECT_EQ(missing.width, 0);
  EXPECT_EQ(label_font->TextWidth(U"3\u04160"), label_font->TextWidth(U"30"));

  // A face the window never opens: an empty line box, and a label in it shows nothing.
  const auto unknown = fonts.Open({"Courier", 9, FontWeight::kNormal, FontSlant::kUpright});
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->LineHeight(), 0);
  TLabel label("Label", unknown);
  label.SetCaption("abc");
  EXPECT_EQ(label.Width(), 0);
}

}  // namespace
}  // namespace monostabil::testing
