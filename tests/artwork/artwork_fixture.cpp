/*
 * Builds the shared test pictures and pixel helpers. Two cached Artwork values are kept: one drawn
 * through the FreeType font provider, and one drawn through a provider whose Open always returns
 * null, so only lines are drawn. DiagramAsShown copies the schematic and lays four opaque patches
 * over it through ShowOver, which maps window coordinates into the target bitmap through a Canvas.
 * Differences and IsNeutralGrey let tests compare the two drawings pixel by pixel. The
 * function-local statics are built on the first call and reused by every later test in the
 * program.
 */
#include "artwork_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "toolkit/canvas.h"
#include "toolkit/freetype/freetype_font_provider.h"

namespace monostabil::test {

namespace {

// A provider with no faces: Open returns null for every spec, so DrawArtwork gets no font for any
// letter.
class NoFaces : public FontProvider {
 public:
  std::shared_ptr<const Font> Open(const FontSpec&) override { return nullptr; }
};

}  // namespace

const Artwork& ArtWithLetters() {
  // The lambda runs once, on the first call. ADD_FAILURE does not abort, so a missing provider
  // still has to yield an Artwork, and the no-face drawing stands in.
  static const Artwork art = [] {
    std::string error;
    std::unique_ptr<FontProvider> fonts = CreateFreeTypeFontProvider(&error);
    if (!fonts) {
      ADD_FAILURE() << "no font provider: " << error;
      NoFaces none;
      return DrawArtwork(none);
    }
    return DrawArtwork(*fonts);
  }();
  return art;
}

const Artwork& ArtWithoutLetters() {
  static const Artwork art = [] {
    NoFaces none;
    return DrawArtwork(none);
  }();
  return art;
}

void ShowOver(Bitmap& target, Point target_at, const Bitmap& picture, Point at, Point size,
              Transparency transparency) {
  // The canvas origin is -target_at, so window point (x, y) addresses target pixel (x -
  // target_at.x, y - target_at.y). With kDiagramAt (120, 8), window (312, 185) is bitmap pixel
  // (192, 177).
  const Canvas window(target, Point{-target_at.x, -target_at.y}, target.Bounds());
  // The sub-canvas starts at the control's top-left, so the blit at Point{} lands there, and the
  // control size crops the picture.
  Canvas control = window.Sub(Rect{at.x, at.y, size.x, size.y});
  // Opaque passes nullopt, so every picture pixel is copied. Transparent skips the colour of the
  // bottom-left pixel, (0, Height - 1).
  const std::optional<Rgb> transparent =
      transparency == Transparency::kTransparent
          ? std::optional<Rgb>(picture.At(0, picture.Height() - 1))
          : std::nullopt;
  control.Blit(Point{}, picture, transparent);
}

Bitmap DiagramAsShown(const Artwork& art) {
  // Works on a copy so the cached Artwork stays unchanged for other tests.
  Bitmap shown = art.schematic;
  ShowOver(shown, kDiagramAt, art.patch_white, {312, 185}, {85, 25}, Transparency::kOpaque);
  ShowOver(shown, kDiagramAt, art.patch_corner, {381, 104}, {25, 24}, Transparency::kOpaque);
  ShowOver(shown, kDiagramAt, art.patch_bar, {376, 181}, {33, 2}, Transparency::kOpaque);
  // Patches are drawn in this order, so later ones win where they overlap. The two bars share
  // window x 376..398 on rows 181..182.
  ShowOver(shown, kDiagramAt, art.patch_bar, {374, 181}, {25, 2}, Transparency::kOpaque);
  return shown;
}

std::vector<Point> Differences(const Bitmap& a, const Bitmap& b, Point at) {
  std::vector<Point> out;
  // Scans a's size, so b must be at least as large. Points come out row by row, y first and then
  // x, which tests comparing against sorted lists rely on.
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.At(x, y) != b.At(x, y)) {
        out.push_back(Point{x + at.x, y + at.y});
      }
    }
  }
  return out;
}

// Equal channels, excluding pure black and pure white: (128, 128, 128) passes; (0, 0, 0) and (255,
// 255, 255) fail.
bool IsNeutralGrey(Rgb c) {
  return c.r == c.g && c.g == c.b && c.r != 0 && c.r != 255;
}

}  // namespace monostabil::test
