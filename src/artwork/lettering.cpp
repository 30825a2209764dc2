#include "artwork/lettering.h"

#include <algorithm>
#include <memory>
#include <string>

namespace monostabil {

namespace {

// The largest and smallest em sizes tried; a box's letters are never taller than the em.
constexpr int kLargestSize = 40;
constexpr int kSmallestSize = 3;

// Every letter drawn is at least half an em high, so no em above twice the box height (and a
// little more for rounding) can fit; starting there instead of at the largest size saves
// rendering dozens of sizes at start-up.
int FirstSizeToTry(const Rect& box) { return std::min(kLargestSize, 2 * box.height + 2); }

// A glyph's grey level limited to the edges a letter may show: too faint to count is
// nothing, too dark for an edge is full ink.
int EdgeCoverage(int coverage) {
  if (coverage < 255 - kLightestGrey) {
    return 0;
  }
  if (coverage > 255 - kDarkestGrey) {
    return 255;
  }
  return coverage;
}

// Calls `visit(x, y, coverage)` for every inked pixel of `text` set with its pen starting at
// x 0 on the baseline y 0.
template <typename Visit>
void ForEachInkedPixel(const Font& font, std::u32string_view text, Visit visit) {
  int pen_x = 0;
  for (char32_t ch : text) {
    const Glyph& g = font.GlyphFor(ch);
    for (int row = 0; row < g.height; ++row) {
      for (int col = 0; col < g.width; ++col) {
        const int coverage = EdgeCoverage(g.coverage[static_cast<size_t>(row * g.width + col)]);
        if (coverage > 0) {
          visit(pen_x + g.left + col, row - g.top, coverage);
        }
      }
    }
    pen_x += g.advance;
  }
}

Rect InkBounds(const Font& font, std::u32string_view text) {
  Rect ink;
  ForEachInkedPixel(font, text, [&ink](int x, int y, int) { ink = ink.Union(Rect{x, y, 1, 1}); });
  return ink;
}

// Mixes black over a neutral pixel; a result darker than the darkest edge grey becomes black.
Rgb Darken(Rgb under, int coverage) {
  const Rgb mixed = Blend(under, clBlack, coverage);
  return mixed.r < kDarkestGrey ? clBlack : mixed;
}

void DrawLettering(const Plotter& plotter, FontProvider& fonts, const Lettering& lettering) {
  for (int size = FirstSizeToTry(lettering.box); size >= kSmallestSize; --size) {
    const std::shared_ptr<const Font> font = fonts.Open(
        FontSpec{std::string(kLetteringFamily), size, lettering.face.weight, lettering.face.slant});
    if (!font) {
      return;
    }
    const Rect ink = InkBounds(*font, lettering.text);
    if (ink.IsEmpty() || ink.width > lettering.box.width || ink.height > lettering.box.height) {
      continue;
    }
    // Centred in the box; an odd pixel left over goes below, so letters sit low like text.
    const int dx = lettering.box.left + (lettering.box.width - ink.width) / 2 - ink.left;
    const int dy = lettering.box.top + (lettering.box.height - ink.height + 1) / 2 - ink.top;
    ForEachInkedPixel(*font, lettering.text, [&](int x, int y, int coverage) {
      plotter.Set(x + dx, y + dy, Darken(plotter.At(x + dx, y + dy), coverage));
    });
    return;
  }
}

}  // namespace

void DrawLetterings(const Plotter& plotter, FontProvider& fonts,
                    std::span<const Lettering> letterings) {
  for (const Lettering& lettering : letterings) {
    DrawLettering(plotter, fonts, lettering);
  }
}

}  // namespace monostabil
