// Fonts as the toolkit draws them: a typeface asked for by name, pixel height and style,
// giving grey-level glyph images and the metrics a one-line label needs.
//
// The toolkit only knows this interface. Where the glyphs come from (FreeType with
// fontconfig on the desktop, a prerendered atlas in the browser) is the business of a
// FontProvider implementation handed to the window when it is built.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace monostabil {

enum class FontWeight { kNormal, kBold };
enum class FontSlant { kUpright, kItalic };

struct FontSpec {
  std::string family;     // "Times New Roman", "MS Sans Serif", "Symbol", "Liberation Sans", ...
  int pixel_height = 16;  // character height without internal leading (the em size)
  FontWeight weight = FontWeight::kNormal;
  FontSlant slant = FontSlant::kUpright;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// One rendered glyph: `coverage` holds width x height grey levels (0 = background,
// 255 = full ink), placed with its top-left at (pen_x + left, baseline - top).
struct Glyph {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int advance = 0;  // whole pixels the pen moves after the glyph
  std::vector<uint8_t> coverage;
};

class Font {
 public:
  virtual ~Font() = default;
  virtual int Ascent() const = 0;   // pixels from the top of the line box to the baseline
  virtual int Descent() const = 0;  // pixels from the baseline to the bottom of the line box
  int LineHeight() const { return Ascent() + Descent(); }
  // The glyph of a character; a character the face lacks gives the face's missing glyph.
  virtual const Glyph& GlyphFor(char32_t ch) const = 0;
  // Width in pixels of one line of text: the sum of the advances.
  int TextWidth(std::u32string_view text) const;
};

class FontProvider {
 public:
  virtual ~FontProvider() = default;
  // The best face for the font_spec; nullptr only when no face at all is available.
  virtual std::shared_ptr<const Font> Open(const FontSpec& font_spec) = 0;
};

// Decodes UTF-8; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace monostabil
