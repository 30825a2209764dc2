// app_icon OUT_DIR SIZE...: draws the program's icon from the window's own diagram and writes
// it as OUT_DIR/monostabil-SIZE.png for each SIZE (16 to 1024 pixels square), with an alpha
// channel so the rounded corners show the desktop behind them.
//
// The icon is a rounded tile in the control panel's sky blue with a white face, and on the
// face the conducting transistor T1 as the running window shows it: its circle tinted pale
// yellow, the collector lead from above, the base line to the right and the emitter lead
// down to the ground rail. The crop is resampled by exact pixel areas, so at small sizes
// every source pixel counts in proportion and at large sizes each one becomes a sharp square
// block, the way the window's pixels look enlarged.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "artwork/artwork.h"
#include "artwork/ellipse.h"
#include "artwork/transistor.h"
#include "toolkit/canvas.h"
#include "toolkit/freetype/freetype_font_provider.h"

namespace {

using monostabil::Bitmap;
using monostabil::kT1CircleBox;
using monostabil::Rect;
using monostabil::Rgb;

// The square of the diagram the icon shows, in window pixels, centred on T1's circle. Small
// icons show less margin around the circle, so its ring and lines keep more ink per pixel.
Rect CropFor(int size) {
  const int side = size <= 32 ? 46 : 58;
  const int centre_x = (kT1CircleBox.left + kT1CircleBox.Right()) / 2;
  const int centre_y = (kT1CircleBox.top + kT1CircleBox.Bottom()) / 2;
  return Rect{centre_x - side / 2, centre_y - side / 2, side, side};
}

// An icon picture: straight (not premultiplied) RGBA, row by row from the top.
struct IconPixels {
  int size = 0;
  std::vector<uint8_t> rgba;
};

// The diagram as the window shows it while T1 conducts: the static patches over the
// schematic and T1's tint over its circle, in window coordinates from (0, 0).
Bitmap DiagramWithT1Conducting(const monostabil::Artwork& art) {
  Bitmap window(620, 270);
  const monostabil::Canvas canvas(window, monostabil::Point{}, window.Bounds());
  auto show = [&canvas](const Bitmap& picture, int left, int top, int width, int height,
                        bool transparent) {
    monostabil::Canvas control = canvas.Sub(Rect{left, top, width, height});
    control.Blit(monostabil::Point{}, picture,
                 transparent ? std::optional(picture.At(0, picture.Height() - 1)) : std::nullopt);
  };
  show(art.schematic, 120, 8, 489, 257, false);
  show(art.patch_white, 312, 185, 85, 25, false);
  show(art.patch_corner, 381, 104, 25, 24, false);
  show(art.patch_bar, 376, 181, 33, 2, false);
  show(art.patch_bar, 374, 181, 25, 2, false);
  show(art.tint_t1, 180, 161, 41, 50, true);
  // Only T1 and its three leads stay: the meter's letters and T1's name beside it would be
  // grey specks in a small icon.
  for (int y = 0; y < window.Height(); ++y) {
    for (int x = 0; x < window.Width(); ++x) {
      const bool lead = x == 191 || x == 192 || ((y == 181 || y == 182) && x >= 208);
      if (!lead && !monostabil::InsideEllipse(kT1CircleBox, x, y)) {
        window.Set(x, y, monostabil::clWhite);
      }
    }
  }
  return window;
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

IconPixels DrawAppIcon(const Bitmap& diagram, int size) {
  // The tile's rim is the control panel's colour; the face inside it is the diagram's white.
  const int rim = std::max(1, size / 16);
  const double radius = size * 0.1875;
  const int face = size - 2 * rim;
  const Rect crop = CropFor(size);
  const double scale = static_cast<double>(crop.width) / face;

  IconPixels icon{size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Rgb c = monostabil::clSkyBlue;
      const double face_radius = std::max(0.0, radius - rim);
      if (TileCoverage(x - rim, y - rim, face, face_radius) > 0) {
        const double sx = crop.left + (x - rim) * scale;
        const double sy = crop.top + (y - rim) * scale;
        const Rgb picture = AreaMean(diagram, sx, sx + scale, sy, sy + scale);
        const int on_face =
            static_cast<int>(std::lround(255 * TileCoverage(x - rim, y - rim, face, face_radius)));
        c = monostabil::Blend(monostabil::clSkyBlue, picture, on_face);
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

bool WriteRgbaPng(const IconPixels& icon, const std::string& path, std::string* error) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    *error = "cannot open " + path + " for writing";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, &info);
    *error = "libpng could not start";
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    *error = "libpng failed writing " + path;
    return false;
  }
  png_init_io(png, file.get());
  const auto side = static_cast<png_uint_32>(icon.size);
  png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < icon.size; ++y) {
    png_write_row(png, const_cast<png_bytep>(&icon.rgba[static_cast<size_t>(y) * icon.size * 4]));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fflush(file.get()) != 0) {
    *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: app_icon OUT_DIR SIZE...\n");
    return 2;
  }
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    char* end = nullptr;
    const long size = std::strtol(argv[i], &end, 10);
    if (end == argv[i] || *end != '\0' || size < 16 || size > 1024) {
      std::fprintf(stderr, "app_icon: SIZE must be a whole number from 16 to 1024, not %s\n",
                   argv[i]);
      return 2;
    }
    sizes.push_back(static_cast<int>(size));
  }
  std::string error;
  std::unique_ptr<monostabil::FontProvider> fonts = monostabil::CreateFreeTypeFontProvider(&error);
  if (!fonts) {
    std::fprintf(stderr, "app_icon: %s\n", error.c_str());
    return 1;
  }
  const Bitmap diagram = DiagramWithT1Conducting(monostabil::DrawArtwork(*fonts));
  const std::string folder = argv[1];
  for (int size : sizes) {
    const std::string path = folder + "/monostabil-" + std::to_string(size) + ".png";
    if (!WriteRgbaPng(DrawAppIcon(diagram, size), path, &error)) {
      std::fprintf(stderr, "app_icon: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
