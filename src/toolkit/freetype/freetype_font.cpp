#include "toolkit/freetype/freetype_font.h"

#include FT_SIZES_H
#include FT_SYNTHESIS_H

#include <utility>

#include "toolkit/freetype/glyph_coverage.h"

namespace monostabil {

namespace {

// Whole pixels of a 26.6 length, rounded away from the baseline so no ink is cut off.
int CeilPixels(FT_Pos length) {
  return static_cast<int>((length + 63) >> 6);
}

}  // namespace

std::shared_ptr<const FreeTypeFont> FreeTypeFont::Create(FaceHandle face, int pixel_height,
                                                         SyntheticStyle synthetic) {
  if (pixel_height <= 0) {
    return nullptr;
  }
  FT_Size size = nullptr;
  if (FT_New_Size(face.get(), &size) != 0) {
    return nullptr;
  }
  if (FT_Activate_Size(size) != 0 ||
      FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixel_height)) != 0) {
    FT_Done_Size(size);
    return nullptr;
  }
  return std::shared_ptr<const FreeTypeFont>(new FreeTypeFont(std::move(face), size, synthetic));
}

FreeTypeFont::FreeTypeFont(FaceHandle face, FT_Size size, SyntheticStyle synthetic)
    : face_(std::move(face)), size_(size), synthetic_(synthetic) {
  // The line box is the face's ascender and descender at this size, each rounded outwards
  // to whole pixels, as the classic desktop sized its labels.
  const FT_Fixed y_scale = size_->metrics.y_scale;
  ascent_ = CeilPixels(FT_MulFix(face_->ascender, y_scale));
  descent_ = CeilPixels(FT_MulFix(-face_->descender, y_scale));
}

FreeTypeFont::~FreeTypeFont() {
  FT_Done_Size(size_);
}

const Glyph& FreeTypeFont::GlyphFor(char32_t ch) const {
  if (auto it = glyphs_.find(ch); it != glyphs_.end()) {
    return it->second;
  }
  return glyphs_.emplace(ch, Render(ch)).first->second;
}

Glyph FreeTypeFont::Render(char32_t ch) const {
  Glyph glyph;
  FT_Face face = face_.get();
  // Glyph index 0 is the face's missing glyph, drawn for characters the face lacks.
  const FT_UInt index = FT_Get_Char_Index(face, ch);
  if (FT_Activate_Size(size_) != 0 || FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) {
    return glyph;
  }
  FT_GlyphSlot slot = face->glyph;
  if (synthetic_.oblique) {
    FT_GlyphSlot_Oblique(slot);
  }
  if (synthetic_.embolden) {
    FT_GlyphSlot_Embolden(slot);  // also widens the advance
  }
  glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
    return glyph;
  }
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  CopyCoverage(slot->bitmap, glyph);
  return glyph;
}

}  // namespace monostabil
