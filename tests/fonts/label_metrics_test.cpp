// The labels of the control panel measured with the installed faces against the sizes their
// captions had on the desktop the panel was laid out on.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "toolkit/freetype/freetype_font_provider.h"

namespace monostabil {
namespace {

struct LabelCase {
  const char* label;
  std::string caption;  // UTF-8
  const char* family;
  int pixel_height;
  FontWeight weight;
  FontSlant slant;
  int width;
  int height;
};

constexpr FontWeight kBold = FontWeight::kBold;
constexpr FontSlant kUp = FontSlant::kUpright;
constexpr FontSlant kItalic = FontSlant::kItalic;

const LabelCase kLabels[] = {
    {"Label10", "R  = ", "Times New Roman", 16, kBold, kItalic, 32, 19},
    {"Label2", "\u03A9", "Symbol", 16, kBold, kUp, 14, 20},
    {"Label3", "k", "Times New Roman", 16, kBold, kUp, 9, 19},
    {"Label4", "300", "Times New Roman", 16, kBold, kUp, 24, 19},
    {"Label5", "C = ", "Times New Roman", 16, kBold, kItalic, 28, 19},
    {"Label6", "50", "Times New Roman", 16, kBold, kUp, 16, 19},
    {"Label7", "\u00B5", "Symbol", 16, kBold, kUp, 10, 20},
    {"Label8", "F", "Times New Roman", 16, kBold, kUp, 9, 19},
    {"Label9", "\u03C4", "Symbol", 16, kBold, kItalic, 8, 20},
    {"Label1", "ln2 =", "Times New Roman", 16, kBold, kUp, 33, 19},
    {"Label11", "10,4 s", "Times New Roman", 16, kBold, kUp, 39, 19},
    {"Label12", "3", "MS Sans Serif", 11, kBold, kUp, 8, 13},
};

// Every label within one pixel of its designed width and height; the table printed shows
// which ones differ at all.
TEST(LabelMetrics, EveryPanelLabelFitsItsDesignedBox) {
  std::string error;
  const auto provider = CreateFreeTypeFontProvider(&error);
  ASSERT_NE(provider, nullptr) << error;

  std::printf("%-8s %-16s %4s %-7s | width got/want | height got/want\n", "label", "typeface", "px",
              "style");
  for (const LabelCase& c : kLabels) {
    SCOPED_TRACE(c.label);
    const auto font = provider->Open(FontSpec{c.family, c.pixel_height, c.weight, c.slant});
    ASSERT_NE(font, nullptr);
    const int width = font->TextWidth(DecodeUtf8(c.caption));
    const int height = font->LineHeight();
    std::printf("%-8s %-16s %4d %-7s | %5d / %-5d %s | %5d / %-5d %s\n", c.label, c.family,
                c.pixel_height, c.slant == kItalic ? "b ital" : "bold", width, c.width,
                width == c.width ? " " : "*", height, c.height, height == c.height ? " " : "*");
    EXPECT_LE(std::abs(width - c.width), 1) << "width " << width << ", designed " << c.width;
    EXPECT_LE(std::abs(height - c.height), 1) << "height " << height << ", designed " << c.height;
  }
}

}  // namespace
}  // namespace monostabil
