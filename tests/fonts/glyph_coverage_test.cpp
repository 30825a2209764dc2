// Glyph images in every pixel mode FreeType hands back become the same grey coverage: 1-bit
// mono rows of bitmap faces, 2- and 4-bit grey, grey with fewer levels, subpixel images and
// colour glyphs, stored top down or bottom up. A real bitmap face is rendered too.
#include "toolkit/freetype/glyph_coverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "toolkit/freetype/freetype_font.h"

namespace monostabil {
namespace {

// One image of 3 x 2 pixels whose coverage reads, row by row, 255 0 255 / 0 255 0 (for the
// 2-level modes) or the levels given, stored in one pixel mode.
struct StoredImage {
  const char* what;
  FT_Pixel_Mode mode;
  unsigned width;  // in samples, as FreeType counts them
  unsigned rows;
  int pitch;
  short num_grays;
  std::vector<unsigned char> bytes;
  std::vector<uint8_t> coverage;
};

const StoredImage kImages[] = {
    // 101..... and 010....., each row padded to two bytes.
    {"mono", FT_PIXEL_MODE_MONO, 3, 2, 2, 2, {0xA0, 0x00, 0x40, 0x00}, {255, 0, 255, 0, 255, 0}},
    {"mono, bottom row first",
     FT_PIXEL_MODE_MONO,
     3,
     2,
     -1,
     2,
     {0x40, 0xA0},
     {255, 0, 255, 0, 255, 0}},
    // Levels 3 1 0 / 0 2 3 of 0..3, four pixels a byte.
    {"grey, 2 bits", FT_PIXEL_MODE_GRAY2, 3, 2, 1, 4, {0xD0, 0x2C}, {255, 85, 0, 0, 170, 255}},
    // Levels 15 5 0 / 0 10 15 of 0..15, two pixels a byte.
    {"grey, 4 bits",
     FT_PIXEL_MODE_GRAY4,
     3,
     2,
     2,
     16,
     {0xF5, 0x00, 0x0A, 0xF0},
     {255, 85, 0, 0, 170, 255}},
    {"grey, 8 bits",
     FT_PIXEL_MODE_GRAY,
     3,
     2,
     4,
     256,
     {255, 85, 0, 9, 0, 170, 255, 9},
     {255, 85, 0, 0, 170, 255}},
    // A mono image thickened by FreeType turns into bytes of 0 and 1.
    {"grey, 2 levels",
     FT_PIXEL_MODE_GRAY,
     3,
     2,
     3,
     2,
     {1, 0, 1, 0, 1, 0},
     {255, 0, 255, 0, 255, 0}},
    {"subpixels side by side",
     FT_PIXEL_MODE_LCD,
     9,
     1,
     9,
     256,
     {255, 255, 255, 0, 0, 3, 90, 90, 90},
     {255, 1, 90}},
    {"subpixels one above the other",
     FT_PIXEL_MODE_LCD_V,
     2,
     3,
     2,
     256,
     {255, 0, 255, 30, 255, 0},
     {255, 10}},
    // Premultiplied blue, red and nothing: the coverage is the opacity.
    {"colour",
     FT_PIXEL_MODE_BGRA,
     3,
     1,
     12,
     256,
     {200, 0, 0, 200, 0, 0, 255, 255, 0, 0, 0, 0},
     {200, 255, 0}},
};

TEST(GlyphCoverage, EveryPixelModeBecomesGreyCoverage) {
  for (const StoredImage& image : kImages) {
    SCOPED_TRACE(image.what);
    // The bytes are copied into a buffer of exactly their size, so a row read too long is an
    // overflow the address sanitizer reports.
    std::vector<unsigned char> buffer(image.bytes);
    FT_Bitmap bitmap{};
    bitmap.rows = image.rows;
    bitmap.width = image.width;
    bitmap.pitch = image.pitch;
    bitmap.buffer = buffer.data();
    bitmap.num_grays = image.num_grays;
    bitmap.pixel_mode = static_cast<unsigned char>(image.mode);
    Glyph glyph;
    CopyCoverage(bitmap, glyph);
    const int expected_width = image.mode == FT_PIXEL_MODE_LCD ? 3 : static_cast<int>(image.width);
    EXPECT_EQ(glyph.width, expected_width);
    EXPECT_EQ(glyph.width * glyph.height, static_cast<int>(image.coverage.size()));
    EXPECT_EQ(glyph.coverage, image.coverage);
  }
}

TEST(GlyphCoverage, UnknownModeAndEmptyImageGiveNoInk) {
  unsigned char byte = 0xFF;
  FT_Bitmap bitmap{};
  bitmap.rows = 1;
  bitmap.width = 1;
  bitmap.pitch = 1;
  bitmap.buffer = &byte;
  bitmap.pixel_mode = FT_PIXEL_MODE_NONE;
  Glyph glyph;
  glyph.width = 5;
  glyph.height = 5;
  glyph.coverage.assign(25, 255);
  CopyCoverage(bitmap, glyph);
  EXPECT_EQ(glyph.width, 0);
  EXPECT_TRUE(glyph.coverage.empty());

  bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
  bitmap.buffer = nullptr;  // a space: FreeType renders no image at all
  CopyCoverage(bitmap, glyph);
  EXPECT_EQ(glyph.width, 0);
  EXPECT_TRUE(glyph.coverage.empty());
}

// Installed by xfonts-base: a face of 1-bit glyphs, 13 pixels high and nothing else.
const std::filesystem::path kBitmapFace = "/usr/share/fonts/X11/misc/6x13.pcf.gz";

std::shared_ptr<FT_LibraryRec_> Library() {
  FT_Library library = nullptr;
  EXPECT_EQ(FT_Init_FreeType(&library), 0);
  return {library, [](FT_Library l) { FT_Done_FreeType(l); }};
}

FaceHandle OpenFace(const std::shared_ptr<FT_LibraryRec_>& library, const char* file) {
  FT_Face face = nullptr;
  if (FT_New_Face(library.get(), file, 0, &face) != 0) {
    return nullptr;
  }
  return FaceHandle(face, [library](FT_Face f) { FT_Done_Face(f); });
}

// Every pixel of a glyph from a bitmap face is full ink or none, and the capital H shows two
// upright stems joined by a bar: the shape the face was drawn with, not its bytes read as grey.
TEST(GlyphCoverage, BitmapFaceGlyphsAreFullInkOrNone) {
  ASSERT_TRUE(std::filesystem::exists(kBitmapFace)) << "xfonts-base is not installed";
  const auto library = Library();
  const FaceHandle face = OpenFace(library, kBitmapFace.c_str());
  ASSERT_NE(face, nullptr);
  ASSERT_FALSE(FT_IS_SCALABLE(face.get()));
  EXPECT_EQ(FreeTypeFont::Create(face, 16, SyntheticStyle{}), nullptr)
      << "a height the face was not drawn in";
  for (const SyntheticStyle synthetic : {SyntheticStyle{}, SyntheticStyle{.embolden = true}}) {
    SCOPED_TRACE(synthetic.embolden ? "thickened" : "as drawn");
    const auto font = FreeTypeFont::Create(face, 13, synthetic);
    ASSERT_NE(font, nullptr);
    for (const char32_t ch : std::u32string_view(U"Hg\u00ED1")) {
      const Glyph& glyph = font->GlyphFor(ch);
      ASSERT_GT(glyph.width, 0);
      int ink = 0;
      for (const uint8_t c : glyph.coverage) {
        EXPECT_TRUE(c == 0 || c == 255) << static_cast<int>(c);
        ink += c == 255;
      }
      EXPECT_GT(ink, 4);
    }
    const Glyph& h = font->GlyphFor(U'H');
    auto at = [&h](int col, int row) {
      return h.coverage[static_cast<size_t>(row * h.width + col)];
    };
    // A bitmap face's glyph image is its whole character cell; the letter is its inked rows.
    int top = h.height;
    int bottom = -1;
    for (int row = 0; row < h.height; ++row) {
      for (int col = 0; col < h.width; ++col) {
        if (at(col, row) == 255) {
          top = std::min(top, row);
          bottom = row;
        }
      }
    }
    ASSERT_LT(top, bottom);
    // Both stems run through every inked row; the bar is the one full row between them.
    int stem_left = -1;
    int stem_right = -1;
    for (int col = 0; col < h.width; ++col) {
      bool full_column = true;
      for (int row = top; row <= bottom; ++row) {
        full_column = full_column && at(col, row) == 255;
      }
      if (full_column) {
        stem_left = stem_left < 0 ? col : stem_left;
        stem_right = col;
      }
    }
    EXPECT_GE(stem_right - stem_left, 3);
    int full_rows = 0;
    for (int row = top; row <= bottom; ++row) {
      bool full_row = true;
      for (int col = stem_left; col <= stem_right; ++col) {
        full_row = full_row && at(col, row) == 255;
      }
      full_rows += full_row;
    }
    EXPECT_GE(full_rows, 1);
    EXPECT_LE(full_rows, synthetic.embolden ? 2 : 1);
  }
}

}  // namespace
}  // namespace monostabil
