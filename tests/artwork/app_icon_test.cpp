// The program's icon at the icon theme's sizes: a rounded sky-blue tile, transparent outside
// it, with T1 tinted pale yellow in its middle and the symbol's black lines still dark.
#include "artwork/app_icon.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "artwork_fixture.h"
#include "toolkit/color.h"

namespace monostabil::test {
namespace {

struct Pixel {
  Rgb rgb;
  int alpha;
};

Pixel At(const RgbaPicture& icon, int x, int y) {
  const uint8_t* p = &icon.rgba[(static_cast<size_t>(y) * icon.width + x) * 4];
  return Pixel{Rgb{p[0], p[1], p[2]}, p[3]};
}

TEST(AppIcon, IsTheTintedTransistorOnARoundedTileAtEverySize) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    SCOPED_TRACE(size);
    const RgbaPicture icon = DrawAppIcon(ArtWithLetters(), size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    ASSERT_EQ(icon.rgba.size(), static_cast<size_t>(size) * size * 4);

    // Outside the rounded corners the desktop shows through; the middle of each edge is the
    // opaque rim.
    for (int x : {0, size - 1}) {
      for (int y : {0, size - 1}) {
        EXPECT_EQ(At(icon, x, y).alpha, 0) << "corner " << x << ", " << y;
      }
    }
    const Pixel rim = At(icon, size / 2, 0);
    EXPECT_EQ(rim.alpha, 255);
    EXPECT_EQ(rim.rgb, clSkyBlue);

    // The middle is inside T1's circle: pale yellow, only blurred at the smallest sizes.
    const Pixel middle = At(icon, size / 2, size / 2);
    EXPECT_EQ(middle.alpha, 255);
    EXPECT_GE(middle.rgb.r, 230);
    EXPECT_GE(middle.rgb.g, 230);
    EXPECT_LE(middle.rgb.b, 160);

    // The symbol's lines keep ink: the darkest pixel is nearly black once a diagram pixel
    // covers a whole icon pixel, and still dark grey at 16 px.
    int darkest = 255;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const Rgb c = At(icon, x, y).rgb;
        darkest = std::min({darkest, int{c.r}, int{c.g}, int{c.b}});
      }
    }
    EXPECT_LE(darkest, size >= 64 ? 0 : 110);
  }
}

}  // namespace
}  // namespace monostabil::test
