// One FreeType face at one pixel height: the line box and the glyphs, each rendered once.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <unordered_map>

#include "toolkit/font.h"

namespace monostabil {

// An open face, shared by every pixel height opened from it. Its deleter also keeps the
// FreeType library alive until the last face is closed.
using FaceHandle = std::shared_ptr<FT_FaceRec_>;

// Styles the face lacks, drawn by FreeType by thickening or slanting the outlines.
struct SyntheticStyle {
  bool embolden = false;
  bool oblique = false;
  friend auto operator<=>(const SyntheticStyle&, const SyntheticStyle&) = default;
};

class FreeTypeFont final : public Font {
 public:
  // nullptr when the face cannot be scaled to this pixel height (a bitmap face without it).
  static std::shared_ptr<const FreeTypeFont> Create(FaceHandle face, int pixel_height,
                                                    SyntheticStyle synthetic);
  ~FreeTypeFont() override;
  FreeTypeFont(const FreeTypeFont&) = delete;
  FreeTypeFont& operator=(const FreeTypeFont&) = delete;

  int Ascent() const override { return ascent_; }
  int Descent() const override { return descent_; }
  const Glyph& GlyphFor(char32_t ch) const override;

 private:
  FreeTypeFont(FaceHandle face, FT_Size size, SyntheticStyle synthetic);
  Glyph Render(char32_t ch) const;

  FaceHandle face_;
  FT_Size size_;  // this font's own scaling of the shared face
  SyntheticStyle synthetic_;
  int ascent_ = 0;
  int descent_ = 0;
  // Glyphs are rendered on first use; references into the map stay valid as it grows.
  mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace monostabil
