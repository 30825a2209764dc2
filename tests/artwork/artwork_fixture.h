// Shared pieces of the picture tests: the artwork drawn once with the installed faces and
// once with no faces at all (lines only), the diagram as the window shows it, and pixel
// access in window coordinates.
#pragma once

#include <ostream>
#include <vector>

#include "artwork/artwork.h"
#include "toolkit/bitmap.h"
#include "toolkit/geometry.h"

namespace monostabil {

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}

inline std::ostream& operator<<(std::ostream& out, const Point& p) {
  return out << "(" << p.x << ", " << p.y << ")";
}

}  // namespace monostabil

namespace monostabil::test {

// x0..x1 by y0..y1 in window pixels, both ends included.
struct Area {
  int x0;
  int x1;
  int y0;
  int y1;
  bool Contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The pictures drawn with the faces installed on this machine; drawn once per test program.
const Artwork& ArtWithLetters();
// The pictures drawn by a provider that has no faces, so every letter is left out.
const Artwork& ArtWithoutLetters();

// A picture as it lies in the window, read in window pixels.
class Placed {
 public:
  Placed(const Bitmap& picture, Point at) : picture_(&picture), at_(at) {}
  Rgb At(int x, int y) const { return picture_->At(x - at_.x, y - at_.y); }
  bool Covers(int x, int y) const { return picture_->Bounds().Contains(x - at_.x, y - at_.y); }

 private:
  const Bitmap* picture_;
  Point at_;
};

inline constexpr Point kDiagramAt{120, 8};
inline constexpr Point kAxesAt{0, 292};

// The diagram with its four static patches over it, as the window shows it; the result is
// still a 500 x 258 bitmap placed at (120, 8).
Bitmap DiagramAsShown(const Artwork& art);

// Copies `picture` over `target` (placed at `target_at`) at window position `at`, cropped to a
// control of `size`; a transparent picture leaves out the colour of its bottom-left pixel.
enum class Transparency { kOpaque, kTransparent };
void ShowOver(Bitmap& target, Point target_at, const Bitmap& picture, Point at, Point size,
              Transparency transparency);

// The window pixels at which two pictures of the same size and place differ.
std::vector<Point> Differences(const Bitmap& a, const Bitmap& b, Point at);

bool IsNeutralGrey(Rgb c);

}  // namespace monostabil::test
