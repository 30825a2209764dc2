/*
 * Turns a decoded glyph atlas into fonts. Each face becomes an AtlasFont that answers its metrics
 * and glyphs from its own map, and Open hands out the face whose FontSpec equals the one asked
 * for. The fonts are shared and faces_ never changes after construction, so every Open of one spec
 * returns the same object.
 */
#include "toolkit/atlas/atlas_font_provider.h"

#include <map>

namespace monostabil {

namespace {

class AtlasFont final : public Font {
 public:
  AtlasFont(int ascent, int descent, std::map<char32_t, Glyph> glyphs)
      : ascent_(ascent), descent_(descent), glyphs_(std::move(glyphs)) {}

  int Ascent() const override { return ascent_; }
  int Descent() const override { return descent_; }
  const Glyph& GlyphFor(char32_t ch) const override {
    // The glyph is static so the returned reference outlives the call; one default Glyph answers
    // for every missing character.
    static const Glyph kEmpty;
    const auto it = glyphs_.find(ch);
    return it != glyphs_.end() ? it->second : kEmpty;
  }

 private:
  int ascent_;
  int descent_;
  // The atlas's own ordered map: a few hundred glyphs at most, and no hash table's code in the
  // browser's module.
  std::map<char32_t, Glyph> glyphs_;
};

}  // namespace

AtlasFontProvider::AtlasFontProvider(GlyphAtlas atlas)
    : missing_face_(std::make_shared<const AtlasFont>(0, 0, std::map<char32_t, Glyph>{})) {
  faces_.reserve(atlas.faces.size());
  for (AtlasFace& face : atlas.faces) {
    faces_.emplace_back(face.font_spec, std::make_shared<const AtlasFont>(face.ascent, face.descent,
                                                                          std::move(face.glyphs)));
  }
}

AtlasFontProvider::~AtlasFontProvider() = default;

std::shared_ptr<const Font> AtlasFontProvider::Open(const FontSpec& font_spec) {
  for (const auto& [face_spec, font] : faces_) {
    // The search is linear in atlas order, so where two faces have equal specs, the first one is
    // returned.
    if (face_spec == font_spec) {
      return font;
    }
  }
  return missing_face_;
}

std::unique_ptr<FontProvider> CreateAtlasFontProvider(std::span<const uint8_t> bytes,
                                                      std::string* error) {
  std::optional<GlyphAtlas> atlas = DecodeAtlas(bytes, error);
  if (!atlas) {
    return nullptr;
  }
  return std::make_unique<AtlasFontProvider>(std::move(*atlas));
}

}  // namespace monostabil
