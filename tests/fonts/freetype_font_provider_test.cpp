// Fonts from fontconfig and FreeType: which face a name gets, what happens when faces are
// missing, the glyph and font caches, and how rendered text looks on a bitmap.
#include "toolkit/freetype/freetype_font_provider.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "toolkit/canvas.h"

namespace monostabil {
namespace {

namespace fs = std::filesystem;

// Installed by fonts-liberation2, which the program depends on.
const fs::path kLiberationDir = "/usr/share/fonts/truetype/liberation2";
// Installed by xfonts-base: faces of 1-bit glyphs in fixed heights.
const fs::path kBitmapFaceDir = "/usr/share/fonts/X11/misc";

std::unique_ptr<FontProvider> SystemProvider() {
  std::string error;
  auto provider = CreateFreeTypeFontProvider(&error);
  EXPECT_NE(provider, nullptr) << error;
  return provider;
}

int Ink(const Glyph& glyph) {
  return std::accumulate(glyph.coverage.begin(), glyph.coverage.end(), 0);
}

// The mean column of the ink in one row of a glyph, weighted by coverage.
double InkCentre(const Glyph& glyph, int row) {
  double sum = 0;
  double weighted = 0;
  for (int col = 0; col < glyph.width; ++col) {
    const int cov = glyph.coverage[static_cast<size_t>(row * glyph.width + col)];
    sum += cov;
    weighted += cov * col;
  }
  return sum > 0 ? weighted / sum : 0;
}

// A private font directory that is removed with everything in it at the end of the test.
class ScratchFontDir {
 public:
  ScratchFontDir() {
    std::string name = (fs::temp_directory_path() / "monostabil-fonts-XXXXXX").string();
    if (mkdtemp(name.data()) != nullptr) {
      path_ = name;
    }
  }
  ~ScratchFontDir() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }
  fs::path Copy(const std::string& file) const {
    fs::copy_file(kLiberationDir / file, path_ / file);
    return path_ / file;
  }

 private:
  fs::path path_;
};

TEST(FreeTypeFontProvider, GreekLettersOfSymbolLabelsAreRealGlyphs) {
  const auto provider = SystemProvider();
  ASSERT_NE(provider, nullptr);
  for (const FontSlant slant : {FontSlant::kUpright, FontSlant::kItalic}) {
    const auto font = provider->Open(FontSpec{"Symbol", 16, FontWeight::kBold, slant});
    ASSERT_NE(font, nullptr);
    // A private-use character no face has: the missing-glyph box.
    const Glyph& missing = font->GlyphFor(U'\uE000');
    for (const char32_t ch : {U'\u03A9', U'\u00B5', U'\u03C4'}) {
      SCOPED_TRACE(static_cast<int>(ch));
      const Glyph& glyph = font->GlyphFor(ch);
      EXPECT_GT(Ink(glyph), 0);
      EXPECT_GT(glyph.advance, 0);
      EXPECT_NE(glyph.coverage, missing.coverage) << "drawn as the missing glyph";
    }
  }
}

TEST(FreeTypeFontProvider, FacesSizesAndGlyphsAreMadeOnce) {
  const auto provider = SystemProvider();
  ASSERT_NE(provider, nullptr);
  const FontSpec font_spec{"Times New Roman", 16, FontWeight::kBold, FontSlant::kUpright};
  const auto font = provider->Open(font_spec);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(provider->Open(font_spec), font);
  // "Times New Roman" is Liberation Serif here, so both names share one font.
  EXPECT_EQ(provider->Open(FontSpec{"Liberation Serif", 16, FontWeight::kBold}), font);
  EXPECT_NE(provider->Open(FontSpec{"Times New Roman", 13, FontWeight::kBold}), font);
  EXPECT_NE(provider->Open(FontSpec{"Times New Roman", 16}), font);
  EXPECT_EQ(&font->GlyphFor(U'R'), &font->GlyphFor(U'R'));
}

TEST(FreeTypeFontProvider, UnknownFamilyStillGivesWorkingFont) {
  const auto provider = SystemProvider();
  ASSERT_NE(provider, nullptr);
  const auto font = provider->Open(FontSpec{"No Such Typeface", 16});
  ASSERT_NE(font, nullptr);
  EXPECT_GT(font->LineHeight(), 0);
  EXPECT_GT(font->TextWidth(U"Ug"), 0);
  EXPECT_GT(Ink(font->GlyphFor(U'U')), 0);
}

// Only a regular sans face and a bold serif face, the serif one deleted after fontconfig
// listed it: a bold serif request falls through to the sans face, thickened by FreeType.
TEST(FreeTypeFontProvider, UnopenableFaceFallsBackToNextWithSyntheticBold) {
  ScratchFontDir dir;
  dir.Copy("LiberationSans-Regular.ttf");
  const fs::path serif_bold = dir.Copy("LiberationSerif-Bold.ttf");
  std::string error;
  const auto provider = CreateFreeTypeFontProviderForDirectory(dir.Path().string(), &error);
  ASSERT_NE(provider, nullptr) << error;
  fs::remove(serif_bold);

  const auto fallback = provider->Open(FontSpec{"Liberation Serif", 16, FontWeight::kBold});
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback, provider->Open(FontSpec{"Liberation Sans", 16, FontWeight::kBold}));
  const auto regular = provider->Open(FontSpec{"Liberation Sans", 16});
  ASSERT_NE(regular, nullptr);
  EXPECT_GT(Ink(fallback->GlyphFor(U'H')), Ink(regular->GlyphFor(U'H')) * 11 / 10);
  EXPECT_GE(fallback->GlyphFor(U'H').advance, regular->GlyphFor(U'H').advance);
}

TEST(FreeTypeFontProvider, MissingItalicIsSlantedByShearing) {
  ScratchFontDir dir;
  dir.Copy("LiberationSans-Regular.ttf");
  std::string error;
  const auto provider = CreateFreeTypeFontProviderForDirectory(dir.Path().string(), &error);
  ASSERT_NE(provider, nullptr) << error;

  auto lean = [&](FontSlant slant) {
    const auto font = provider->Open(FontSpec{"Liberation Sans", 16, FontWeight::kNormal, slant});
    EXPECT_NE(font, nullptr);
    const Glyph& stem = font->GlyphFor(U'l');
    return InkCentre(stem, 0) - InkCentre(stem, stem.height - 1);
  };
  EXPECT_LT(std::abs(lean(FontSlant::kUpright)), 0.5);
  EXPECT_GT(lean(FontSlant::kItalic), 1.5);
}

TEST(FreeTypeFontProvider, NoFaceAtAllGivesNullAndOneLine) {
  ScratchFontDir dir;
  std::string error;
  EXPECT_EQ(CreateFreeTypeFontProviderForDirectory(dir.Path().string(), &error), nullptr);
  EXPECT_NE(error.find(dir.Path().string()), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// Bitmap faces come in a few heights only: with nothing else installed the provider is not
// made, and the one line says what is missing and how to install it. A scalable face beside
// them gives a font at every height, also those no bitmap face has.
TEST(FreeTypeFontProvider, BitmapFacesAloneGiveNullAndOneLineSayingWhatToInstall) {
  ScratchFontDir dir;
  for (const char* file : {"6x13.pcf.gz", "8x16.pcf.gz", "9x15B.pcf.gz"}) {
    const fs::path face = kBitmapFaceDir / file;
    ASSERT_TRUE(fs::exists(face)) << "xfonts-base is not installed";
    fs::create_symlink(face, dir.Path() / file);
  }
  std::string error;
  EXPECT_EQ(CreateFreeTypeFontProviderForDirectory(dir.Path().string(), &error), nullptr);
  EXPECT_NE(error.find("bitmap"), std::string::npos) << error;
  EXPECT_NE(error.find("scalable"), std::string::npos) << error;
  EXPECT_NE(error.find("apt-get install fonts-liberation2"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;

  dir.Copy("LiberationSans-Regular.ttf");
  const auto provider = CreateFreeTypeFontProviderForDirectory(dir.Path().string(), &error);
  ASSERT_NE(provider, nullptr) << error;
  for (const int height : {3, 11, 13, 16, 17, 40}) {
    for (const FontWeight weight : {FontWeight::kNormal, FontWeight::kBold}) {
      SCOPED_TRACE(height);
      const auto font = provider->Open(FontSpec{"Fixed", height, weight});
      ASSERT_NE(font, nullptr);
      EXPECT_GT(font->TextWidth(U"R3"), 0);
    }
  }
}

// Black text on white: full ink, anti-aliased grey edges, no colour fringes, and every inked
// pixel inside the line box the font reports.
TEST(FreeTypeFontProvider, CanvasTextIsGreyAntiAliasedInsideLineBox) {
  const auto provider = SystemProvider();
  ASSERT_NE(provider, nullptr);
  const auto font = provider->Open(FontSpec{"Times New Roman", 16, FontWeight::kBold});
  ASSERT_NE(font, nullptr);
  const Point at{3, 2};
  const std::u32string text = U"R3 = 300 k";
  Bitmap bitmap(80, 26);
  Canvas(bitmap).Text(at, *font, text, clBlack);

  const Rect line_box{at.x, at.y, font->TextWidth(text), font->LineHeight()};
  int black = 0;
  int grey = 0;
  int lowest_ink_row = -1;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const Rgb c = bitmap.At(x, y);
      ASSERT_TRUE(c.r == c.g && c.g == c.b) << x << "," << y;
      if (c == clWhite) {
        continue;
      }
      EXPECT_TRUE(line_box.Contains(x, y)) << "ink outside the line box at " << x << "," << y;
      (c == clBlack ? black : grey) += 1;
      lowest_ink_row = y;
    }
  }
  // None of these characters descends, and hinting sets their feet on the baseline, so the
  // lowest ink is the row just above it.
  EXPECT_EQ(lowest_ink_row, at.y + font->Ascent() - 1);
  EXPECT_GT(black, 20);
  EXPECT_GT(grey, 20);
}

}  // namespace
}  // namespace monostabil
