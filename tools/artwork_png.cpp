// artwork_png FOLDER [ZOOM]: draws every picture of the window and writes each one as a PNG
// file into FOLDER, plus the diagram as the window shows it with its static patches and, for
// comparing positions, with tints, needles, dashes, marks and the full charge bar laid over it.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "artwork/artwork.h"
#include "platform/headless/headless_host.h"
#include "toolkit/canvas.h"
#include "toolkit/freetype/freetype_font_provider.h"

namespace {

using monostabil::Artwork;
using monostabil::Bitmap;
using monostabil::Canvas;
using monostabil::Point;
using monostabil::Rect;

// The diagram's bitmap with pictures laid over it at their window positions.
class DiagramView {
 public:
  explicit DiagramView(const Bitmap& schematic) : bitmap_(schematic) {}

  // Shows `picture` at window position `at`, cropped to `size` as its control does.
  void Show(const Bitmap& picture, Point at, Point size, bool transparent) {
    const Canvas diagram(bitmap_, Point{-120, -8}, bitmap_.Bounds());
    Canvas control = diagram.Sub(Rect{at.x, at.y, size.x, size.y});
    control.Blit(Point{}, picture,
                 transparent ? std::optional(picture.At(0, picture.Height() - 1)) : std::nullopt);
  }
  const Bitmap& bitmap() const { return bitmap_; }

 private:
  Bitmap bitmap_;
};

DiagramView WithPatches(const Artwork& art) {
  DiagramView view(art.schematic);
  view.Show(art.patch_white, {312, 185}, {85, 25}, false);
  view.Show(art.patch_corner, {381, 104}, {25, 24}, false);
  view.Show(art.patch_bar, {376, 181}, {33, 2}, false);
  view.Show(art.patch_bar, {374, 181}, {25, 2}, false);
  return view;
}

}  // namespace

namespace {

// Each pixel as a square of zoom x zoom pixels, for looking at small pictures.
monostabil::Bitmap Enlarged(const monostabil::Bitmap& picture, int zoom) {
  monostabil::Bitmap out(picture.Width() * zoom, picture.Height() * zoom);
  for (int y = 0; y < out.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) {
      out.Set(x, y, picture.At(x / zoom, y / zoom));
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: artwork_png FOLDER [ZOOM]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const int zoom = argc == 3 ? std::atoi(argv[2]) : 1;
  if (zoom < 1 || zoom > 16) {
    std::fprintf(stderr, "artwork_png: ZOOM must be 1 to 16\n");
    return 2;
  }
  std::string error;
  std::unique_ptr<monostabil::FontProvider> fonts = monostabil::CreateFreeTypeFontProvider(&error);
  if (!fonts) {
    std::fprintf(stderr, "artwork_png: %s\n", error.c_str());
    return 1;
  }
  const Artwork art = monostabil::DrawArtwork(*fonts);

  const DiagramView shown = WithPatches(art);
  DiagramView overlays = WithPatches(art);
  overlays.Show(art.tint_t1, {180, 161}, {41, 50}, true);
  overlays.Show(art.tint_t2, {480, 161}, {41, 49}, true);
  overlays.Show(art.needle_zero, {136, 168}, {25, 33}, false);
  overlays.Show(art.needle_ucc, {540, 168}, {25, 33}, false);
  overlays.Show(art.dash_down_right, {328, 135}, {48, 49}, true);
  overlays.Show(art.dash_down_left, {334, 115}, {46, 61}, true);
  overlays.Show(art.plus_mark, {430, 104}, {10, 10}, false);
  overlays.Show(art.charge_bar, {444, 116}, {7, 25}, false);
  overlays.Show(art.strip_red_h, {193, 25}, {193, 2}, false);
  overlays.Show(art.strip_blue_v, {383, 112}, {2, 15}, false);

  const std::vector<std::pair<const char*, const Bitmap*>> files = {
      {"schematic", &art.schematic},
      {"schematic_shown", &shown.bitmap()},
      {"schematic_overlays", &overlays.bitmap()},
      {"patch_white", &art.patch_white},
      {"patch_corner", &art.patch_corner},
      {"patch_bar", &art.patch_bar},
      {"strip_red_h", &art.strip_red_h},
      {"strip_blue_h", &art.strip_blue_h},
      {"strip_red_v", &art.strip_red_v},
      {"strip_blue_v", &art.strip_blue_v},
      {"dash_down_right", &art.dash_down_right},
      {"dash_down_left", &art.dash_down_left},
      {"tint_t1", &art.tint_t1},
      {"tint_t2", &art.tint_t2},
      {"needle_zero", &art.needle_zero},
      {"needle_mid", &art.needle_mid},
      {"needle_ucc", &art.needle_ucc},
      {"plus_mark", &art.plus_mark},
      {"charge_bar", &art.charge_bar},
      {"spinner_backdrop", &art.spinner_backdrop},
      {"axes", &art.axes},
  };
  for (const auto& [name, bitmap] : files) {
    if (!monostabil::WritePng(Enlarged(*bitmap, zoom), folder + "/" + name + ".png", &error)) {
      std::fprintf(stderr, "artwork_png: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
