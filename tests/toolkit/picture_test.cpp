// How a picture control shows its picture: unscaled from its top-left corner, cut to its
// bounds, leaving out the colour of the picture's bottom-left pixel when transparent, and
// drawing nothing at all when it has no width or no height.
#include <gtest/gtest.h>

#include "toolkit/image.h"
#include "toolkit_bench.h"

namespace monostabil::testing {
namespace {

// A navy ground picture over the whole form, with the picture under test laid on it.
struct PictureBench {
  explicit PictureBench(const Bitmap& picture, const Rect& bounds,
                        Transparency transparency = Transparency::kOpaque) {
    auto ground_image = std::make_unique<TImage>("Ground");
    ground_image->SetPicture(&ground);
    bench.Put(&bench.form, std::move(ground_image), ToolkitBench::kClient);
    auto shown = std::make_unique<TImage>("Shown");
    shown->SetPicture(&picture, transparency);
    image = bench.Put(&bench.form, std::move(shown), bounds);
  }
  const Bitmap ground = Solid(64, 48, kNavy);
  ToolkitBench bench;
  TImage* image = nullptr;
};

// A 10 x 10 picture in the key colour with a green 4 x 4 block in the middle and a red
// top-left pixel: only the bottom-left pixel names the transparent colour.
Bitmap KeyedPicture(Rgb key) {
  Bitmap picture(10, 10, key);
  picture.Fill(Rect{3, 3, 4, 4}, kGreen);
  picture.Set(0, 0, kRed);
  return picture;
}

class TransparentKey : public ::testing::TestWithParam<Rgb> {};

TEST_P(TransparentKey, BottomLeftColourIsLeftOut) {
  const Rgb key = GetParam();
  const Bitmap picture = KeyedPicture(key);
  PictureBench b(picture, Rect{20, 20, 10, 10}, Transparency::kTransparent);

  EXPECT_EQ(b.bench.Pixel(20, 20), kRed);
  EXPECT_TRUE(b.bench.AllOf(Rect{23, 23, 4, 4}, kGreen));
  EXPECT_EQ(b.bench.CountOf(Rect{20, 20, 10, 10}, key), 0);
  EXPECT_EQ(b.bench.CountOf(Rect{20, 20, 10, 10}, kNavy), 100 - 16 - 1);
}

TEST_P(TransparentKey, OpaquePictureShowsTheKeyColour) {
  const Rgb key = GetParam();
  const Bitmap picture = KeyedPicture(key);
  PictureBench b(picture, Rect{20, 20, 10, 10});

  EXPECT_EQ(b.bench.CountOf(Rect{20, 20, 10, 10}, key), 100 - 16 - 1);
  EXPECT_EQ(b.bench.CountOf(Rect{20, 20, 10, 10}, kNavy), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, TransparentKey, ::testing::Values(clWhite, kMagenta),
                         [](const auto& info) {
                           return std::string(info.param == clWhite ? "White" : "Magenta");
                         });

TEST(Picture, IsCutToTheControlsBounds) {
  const Bitmap picture = Solid(30, 30, kRed);
  PictureBench b(picture, Rect{10, 12, 7, 5});

  EXPECT_TRUE(b.bench.AllOf(Rect{10, 12, 7, 5}, kRed));
  EXPECT_EQ(b.bench.CountOf(ToolkitBench::kClient, kRed), 7 * 5);
}

TEST(Picture, LargerControlLeavesTheRestUnpainted) {
  const Bitmap picture = Solid(6, 4, kRed);
  PictureBench b(picture, Rect{10, 12, 20, 15});

  EXPECT_TRUE(b.bench.AllOf(Rect{10, 12, 6, 4}, kRed));
  // What lies beneath the control shows where the picture ends, not the form's white.
  EXPECT_EQ(b.bench.CountOf(Rect{10, 12, 20, 15}, kNavy), 20 * 15 - 6 * 4);
}

struct EmptySize {
  int width;
  int height;
};

class EmptyControl : public ::testing::TestWithParam<EmptySize> {};

TEST_P(EmptyControl, DrawsNothingWhileVisibleUntilItGrows) {
  const Bitmap picture = Solid(7, 28, kRed);
  PictureBench b(picture, Rect{20, 10, GetParam().width, GetParam().height});
  ASSERT_TRUE(b.image->Visible());
  EXPECT_EQ(b.bench.CountOf(ToolkitBench::kClient, kRed), 0);

  // Growing it (as the charge bar does) shows the top of the picture at once.
  b.image->SetBounds(Rect{20, 10, 7, 5});
  EXPECT_TRUE(b.bench.AllOf(Rect{20, 10, 7, 5}, kRed));
  EXPECT_EQ(b.bench.CountOf(ToolkitBench::kClient, kRed), 7 * 5);

  // And shrinking it back to nothing wipes it again.
  b.image->SetBounds(Rect{20, 10, GetParam().width, GetParam().height});
  EXPECT_EQ(b.bench.CountOf(ToolkitBench::kClient, kRed), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EmptyControl,
                         ::testing::Values(EmptySize{0, 28}, EmptySize{7, 0}, EmptySize{0, 0}),
                         [](const auto& info) {
                           // Appended piece by piece: g++ 12 warns falsely about "W" + string.
                           std::string name = "W";
                           name += std::to_string(info.param.width);
                           name += "H";
                           name += std::to_string(info.param.height);
                           return name;
                         });

}  // namespace
}  // namespace monostabil::testing
