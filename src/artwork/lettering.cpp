#include "artwork/lettering.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace monostabil {

namespace {

// The em sizes tried for a letter: from its height in pixels (no letter is taller than its
// em) up to this.
constexpr int kLargestSize = 40;

// A letter of a group is small when its ink is clearly lower than the tallest one's: an o or a
// u beside a t.
constexpr double kSmallLetterShare = 0.9;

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

// Mixes black over a neutral pixel; a result darker than the darkest edge grey becomes black.
Rgb Darken(Rgb under, int coverage) {
  const Rgb mixed = Blend(under, clBlack, coverage);
  return mixed.r < kDarkestGrey ? clBlack : mixed;
}

// Grey levels of ink, row by row, in edge coverage (0, 255 or a grey a letter may show).
class InkImage {
 public:
  InkImage() = default;
  InkImage(int width, int height)
      : width_(width), height_(height), levels_(static_cast<size_t>(width * height), 0) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  int At(int x, int y) const { return levels_[Index(x, y)]; }
  void Set(int x, int y, int level) { levels_[Index(x, y)] = level; }
  // Adds ink where glyphs of a group overlap, up to full ink.
  void Add(int x, int y, int level) { Set(x, y, std::min(255, At(x, y) + level)); }

  InkImage Transposed() const {
    InkImage t(height_, width_);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        t.Set(y, x, At(x, y));
      }
    }
    return t;
  }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y * width_ + x); }

  int width_ = 0;
  int height_ = 0;
  std::vector<int> levels_;
};

// Where a letter's ink is at least this dark, it counts for the letter's height and width;
// fainter pixels only soften its edges.
constexpr int kVisibleLevel = 95;

// A glyph cut down to its ink, with where that ink starts relative to the pen on the baseline
// and how far the pen moves on.
struct GlyphInk {
  InkImage image;
  int left = 0;  // first ink column, from the pen position
  int top = 0;   // first ink row, from the baseline (negative above it)
  int advance = 0;
};

std::optional<GlyphInk> InkOf(const Glyph& g) {
  int top = g.height;
  int bottom = -1;
  int left = g.width;
  int right = -1;
  auto level = [&g](int col, int row) {
    return EdgeCoverage(g.coverage[static_cast<size_t>(row * g.width + col)]);
  };
  for (int row = 0; row < g.height; ++row) {
    for (int col = 0; col < g.width; ++col) {
      if (level(col, row) >= kVisibleLevel) {
        top = std::min(top, row);
        bottom = std::max(bottom, row);
        left = std::min(left, col);
        right = std::max(right, col);
      }
    }
  }
  if (bottom < 0) {
    return std::nullopt;
  }
  GlyphInk ink{.image = InkImage(right - left + 1, bottom - top + 1),
               .left = g.left + left,
               .top = top - g.top,
               .advance = g.advance};
  // Fainter pixels beyond the extent join the nearest row and column inside it.
  for (int row = 0; row < g.height; ++row) {
    for (int col = 0; col < g.width; ++col) {
      const int x = std::clamp(col, left, right) - left;
      const int y = std::clamp(row, top, bottom) - top;
      ink.image.Set(x, y, std::max(ink.image.At(x, y), level(col, row)));
    }
  }
  return ink;
}

// How unlike columns `x` and `x` + 1 are, row by row. Where the lighter of the two pixels has
// darker ink on its other side too, it belongs to a counter or to the gap between two letters,
// which merging the columns would close: that counts four times. Elsewhere the difference only
// moves an edge of the letter by a little.
int ColumnDifference(const InkImage& image, int x) {
  int difference = 0;
  for (int y = 0; y < image.Height(); ++y) {
    const int left = image.At(x, y);
    const int right = image.At(x + 1, y);
    if (left == right) {
      continue;
    }
    const int lighter = std::min(left, right);
    bool enclosed = false;
    if (left < right) {
      for (int other = 0; other < x && !enclosed; ++other) {
        enclosed = image.At(other, y) > lighter;
      }
    } else {
      for (int other = x + 2; other < image.Width() && !enclosed; ++other) {
        enclosed = image.At(other, y) > lighter;
      }
    }
    difference += (enclosed ? 4 : 1) * std::abs(left - right);
  }
  return difference;
}

// Columns `column` and `column` + 1 become one holding the darker ink of each row, so a stroke
// that crosses them stays whole.
InkImage WithColumnsMerged(const InkImage& image, int column) {
  InkImage out(image.Width() - 1, image.Height());
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) {
      const int level = x < column   ? image.At(x, y)
                        : x > column ? image.At(x + 1, y)
                                     : std::max(image.At(x, y), image.At(x + 1, y));
      out.Set(x, y, level);
    }
  }
  return out;
}

InkImage WithColumnDoubled(const InkImage& image, int column) {
  InkImage out(image.Width() + 1, image.Height());
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) {
      out.Set(x, y, image.At(x <= column ? x : x - 1, y));
    }
  }
  return out;
}

// Brings an image to `width` columns by merging or doubling, one at a time, the column most
// like its right-hand neighbour, the one nearest the middle among equals: gaps, bars and bowls
// grow or shrink, stems keep their width. A column doubled is not doubled again while another
// pair is left, so the widening spreads over the letter.
InkImage FitColumns(InkImage image, int width) {
  std::vector<bool> doubled(static_cast<size_t>(std::max(image.Width(), 1)), false);
  while (image.Width() != width && image.Width() > 1) {
    const bool widen = image.Width() < width;
    int best = -1;
    int64_t best_cost = std::numeric_limits<int64_t>::max();
    for (int x = 0; x + 1 < image.Width(); ++x) {
      const int64_t from_middle = std::abs(2 * x + 1 - image.Width());
      int64_t cost = int64_t{ColumnDifference(image, x)} * 64 + from_middle;
      if (widen && (doubled[static_cast<size_t>(x)] || doubled[static_cast<size_t>(x + 1)])) {
        cost += std::numeric_limits<int>::max();
      }
      if (cost < best_cost) {
        best_cost = cost;
        best = x;
      }
    }
    if (widen) {
      image = WithColumnDoubled(image, best);
      doubled.insert(doubled.begin() + best, true);
      doubled[static_cast<size_t>(best + 1)] = true;
    } else {
      image = WithColumnsMerged(image, best);
      doubled.erase(doubled.begin() + best);
    }
  }
  return image;
}

InkImage FitRows(const InkImage& image, int height) {
  return FitColumns(image.Transposed(), height).Transposed();
}

// The glyph of `ch` in the size whose ink is exactly `height` rows high, the largest one that
// is no wider than `width` where sizes tie, else the narrowest; where no size hits the height
// exactly, the size that comes nearest, its rows then fitted to the height.
std::optional<GlyphInk> SizedGlyph(FontProvider& fonts, const LetterFace& face, char32_t ch,
                                   int height, int width) {
  std::optional<GlyphInk> best;
  auto better = [&](const GlyphInk& ink) {
    if (!best) {
      return true;
    }
    const int miss = std::abs(ink.image.Height() - height);
    const int best_miss = std::abs(best->image.Height() - height);
    if (miss != best_miss) {
      return miss < best_miss;
    }
    const bool fits = ink.image.Width() <= width;
    const bool best_fits = best->image.Width() <= width;
    if (fits != best_fits) {
      return fits;
    }
    return fits ? ink.image.Width() > best->image.Width() : ink.image.Width() < best->image.Width();
  };
  for (int size = std::max(height, 1); size <= kLargestSize; ++size) {
    const std::shared_ptr<const Font> font =
        fonts.Open(FontSpec{std::string(kLetteringFamily), size, face.weight, face.slant});
    if (!font) {
      return std::nullopt;
    }
    std::optional<GlyphInk> ink = InkOf(font->GlyphFor(ch));
    if (!ink) {
      return std::nullopt;
    }
    const bool taller = ink->image.Height() > height;
    if (better(*ink)) {
      best = std::move(ink);
    }
    if (taller) {
      break;
    }
  }
  if (best && best->image.Height() != height) {
    best->image = FitRows(best->image, height);
  }
  return best;
}

// The tallest letters of a lettering fill its box's height; small ones stand on its bottom
// row at the face's small-letter height.
std::vector<int> LetterHeights(FontProvider& fonts, const Lettering& lettering) {
  std::vector<int> heights(lettering.text.size(), lettering.box.height);
  const LetterFace& face = lettering.face;
  if (face.small_letter_height == 0 || face.small_letter_height >= lettering.box.height ||
      lettering.text.size() < 2) {
    return heights;
  }
  // Which letters are small is read from the face at the box's size.
  const std::shared_ptr<const Font> font = fonts.Open(
      FontSpec{std::string(kLetteringFamily), lettering.box.height, face.weight, face.slant});
  if (!font) {
    return heights;
  }
  std::vector<int> natural;
  int tallest = 0;
  for (char32_t ch : lettering.text) {
    const std::optional<GlyphInk> ink = InkOf(font->GlyphFor(ch));
    natural.push_back(ink ? ink->image.Height() : 0);
    tallest = std::max(tallest, natural.back());
  }
  for (size_t i = 0; i < heights.size(); ++i) {
    if (natural[i] < kSmallLetterShare * tallest) {
      heights[i] = face.small_letter_height;
    }
  }
  return heights;
}

// The lettering's glyphs, each in its own size, set side by side on the box's bottom row and
// then fitted to the box's width.
std::optional<InkImage> SetLettering(FontProvider& fonts, const Lettering& lettering) {
  const Rect& box = lettering.box;
  const std::vector<int> heights = LetterHeights(fonts, lettering);
  struct Placed {
    GlyphInk ink;
    int x;
  };
  std::vector<Placed> placed;
  int pen_x = 0;
  for (size_t i = 0; i < lettering.text.size(); ++i) {
    std::optional<GlyphInk> ink =
        SizedGlyph(fonts, lettering.face, lettering.text[i], heights[i], box.width);
    if (!ink) {
      return std::nullopt;
    }
    const int advance = ink->advance;
    placed.push_back(Placed{std::move(*ink), pen_x});
    pen_x += advance;
  }
  int left = std::numeric_limits<int>::max();
  int right = std::numeric_limits<int>::min();
  for (const Placed& p : placed) {
    left = std::min(left, p.x + p.ink.left);
    right = std::max(right, p.x + p.ink.left + p.ink.image.Width());
  }
  InkImage set(right - left, box.height);
  for (const Placed& p : placed) {
    const InkImage& image = p.ink.image;
    const int x0 = p.x + p.ink.left - left;
    const int y0 = box.height - image.Height();
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) {
        set.Add(x0 + x, y0 + y, image.At(x, y));
      }
    }
  }
  return FitColumns(std::move(set), box.width);
}

void DrawLettering(const Plotter& plotter, FontProvider& fonts, const Lettering& lettering) {
  if (lettering.box.IsEmpty() || lettering.text.empty()) {
    return;
  }
  const std::optional<InkImage> set = SetLettering(fonts, lettering);
  if (!set) {
    return;
  }
  for (int y = 0; y < set->Height(); ++y) {
    for (int x = 0; x < set->Width(); ++x) {
      const int level = EdgeCoverage(set->At(x, y));
      if (level > 0) {
        const int px = lettering.box.left + x;
        const int py = lettering.box.top + y;
        plotter.Set(px, py, Darken(plotter.At(px, py), level));
      }
    }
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
