// Fonts from a prerendered glyph atlas, with no font engine at all: the browser build draws
// its text this way. A face or character missing from the atlas draws nothing: a missing face
// has an empty line box, a missing character an empty glyph that does not move the pen.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "toolkit/atlas/glyph_atlas.h"
#include "toolkit/font.h"

namespace monostabil {

class AtlasFontProvider final : public FontProvider {
 public:
  explicit AtlasFontProvider(GlyphAtlas atlas);
  ~AtlasFontProvider() override;

  std::shared_ptr<const Font> Open(const FontSpec& font_spec) override;

 private:
  std::vector<std::pair<FontSpec, std::shared_ptr<const Font>>> faces_;
  std::shared_ptr<const Font> missing_face_;
};

// Reads an atlas written by EncodeAtlas; nullptr (with `error` set) when the bytes are not one.
std::unique_ptr<FontProvider> CreateAtlasFontProvider(std::span<const uint8_t> bytes,
                                                      std::string* error);

}  // namespace monostabil
