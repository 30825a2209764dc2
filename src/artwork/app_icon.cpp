#include "artwork/app_icon.h"

#include <algorithm>
#include <cmath>

#include "artwork/ellipse.h"
#include "artwork/transistor.h"
#include "toolkit/canvas.h"

namespace monostabil {

namespace {

// The part of the diagram the icon may show, in window pixels: T1's circle with room around it
// for the largest crop.
constexpr Rect kAround = Rect::FromInclusive(160, 240, 140, 224);

// The square of the diagram the icon shows, in window pixels, centred on T1's circle. Small
// icons show less margin around the circle, so its ring and lines keep more ink per pixel.
Rect CropFor(int size) {
  const int side = size <= 32 ? 46 : 58;
  const int centre_x = (kT1CircleBox.left + kT1CircleBox.Right()) / 2;
  const int centre_y = (kT1CircleBox.top + kT1CircleBox.Bottom()) / 2;
  return Rect{centre_x - side / 2, centre_y - side / 2, side, side};
}

// The diagram around T1 as the window shows it while T1 conducts: the schematic at its place
// (120, 8) with T1's tint over its circle. Only T1 and its three leads stay: the meter's
// letters and T1's name beside it would be grey specks in a small icon. Bitmap (0, 0) is
// window (kAround.left, kAround.top).
Bitmap T1Conducting(const Artwork& art) {
  Bitmap around(kAround.width, kAround.height);
  const Canvas window(around, Point{-kAround.left, -kAround.top}, around.Bounds());
  window.Sub(Rect{120, 8, 489, 257}).Blit(Point{}, art.schematic);
  const Bitmap& tint = art.tint_t1;
  window.Sub(Rect{kT1CircleBox.left, kT1CircleBox.top, tint.Width(), tint.Height()})
      .Blit(Point{}, tint, tint.At(0, tint.Height() - 1));
  for (int y = kAround.top; y < kAround.Bottom(); ++y) {
    for (int x = kAround.left; x < kAround.Right(); ++x) {
      const bool lead = x == 191 || x == 192 || ((y == 181 || y == 182) && x >= 208);
      if (!lead && !InsideEllipse(kT1CircleBox, x, y)) {
        around.Set(x - kAround.left, y - kAround.top, clWhite);
      }
    }
  }
  return around;
}

// The share of the unit square at pixel (x, y) of an `extent` x `extent` tile that lies
// inside its rounded outline, found on a 4 x 4 grid of sample points.
double TileCoverage(int x, int y, double extent, double radius) {
  int inside = 0;
  for (int sy = 0; sy < 4; ++sy) {
    for (int sx = 0; sx < 4; ++sx) {
      const double px = x + (sx + 0.5) / 4.0;
      const double py = y + (sy + 0.5) / 4.0;
      // Distance past the straight part of the edge, per axis; only corners have both.
      const double dx = std::max({radius - px, px - (extent - radius), 0.0});
      const double dy = std::max({radius - py, py - (extent - radius), 0.0});
      if (px >= 0 && py >= 0 && px < extent && py < extent &&
          dx * dx + dy * dy <= radius * radius) {
        ++inside;
      }
    }
  }
  return inside / 16.0;
}

// The mean colour of `source`'s area [x0, x1) x [y0, y1) in source pixels, each pixel
// weighted by how much of it the area covers.
Rgb AreaMean(const Bitmap& source, double x0, double x1, double y0, double y1) {
  double r = 0;
  double g = 0;
  double b = 0;
  double total = 0;
  for (int y = static_cast<int>(std::floor(y0)); y < y1; ++y) {
    const double wy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
    for (int x = static_cast<int>(std::floor(x0)); x < x1; ++x) {
      const double w = wy * (std::min<double>(x + 1, x1) - std::max<double>(x, x0));
      const Rgb c = source.At(x, y);
      r += w * c.r;
      g += w * c.g;
      b += w * c.b;
      total += w;
    }
  }
  auto level = [total](double sum) { return static_cast<uint8_t>(std::lround(sum / total)); };
  return Rgb{level(r), level(g), level(b)};
}

}  // namespace

RgbaPicture DrawAppIcon(const Artwork& art, int size) {
  const Bitmap around = T1Conducting(art);
  // The tile's rim is the control panel's colour; the face inside it is the diagram's white.
  const int rim = std::max(1, size / 16);
  const double radius = size * 0.1875;
  const double face_radius = std::max(0.0, radius - rim);
  const int face = size - 2 * rim;
  const Rect crop = CropFor(size).Translated(-kAround.left, -kAround.top);
  const double scale = static_cast<double>(crop.width) / face;

  RgbaPicture icon{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Rgb c = clSkyBlue;
      const double on_face = TileCoverage(x - rim, y - rim, face, face_radius);
      if (on_face > 0) {
        const double sx = crop.left + (x - rim) * scale;
        const double sy = crop.top + (y - rim) * scale;
        c = Blend(clSkyBlue, AreaMean(around, sx, sx + scale, sy, sy + scale),
                  static_cast<int>(std::lround(255 * on_face)));
      }
      uint8_t* p = &icon.rgba[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = static_cast<uint8_t>(std::lround(255 * TileCoverage(x, y, size, radius)));
    }
  }
  return icon;
}

}  // namespace monostabil
