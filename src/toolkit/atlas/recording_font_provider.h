// A font provider that passes every request on to another one and remembers what was asked:
// each face opened and each character whose glyph was drawn or measured. What it remembers
// becomes a glyph atlas holding exactly the glyphs those requests got.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "toolkit/atlas/glyph_atlas.h"
#include "toolkit/font.h"

namespace monostabil {

class RecordingFont;

class RecordingFontProvider final : public FontProvider {
 public:
  // `inner` renders the glyphs and must outlive this provider and every font it opened.
  explicit RecordingFontProvider(FontProvider& inner);
  ~RecordingFontProvider() override;

  std::shared_ptr<const Font> Open(const FontSpec& font_spec) override;

  // Every face opened so far (also those whose glyphs were never asked for) with the glyphs
  // of every character asked for, as the inner provider rendered them.
  GlyphAtlas Recorded() const;

 private:
  using SpecKey = std::tuple<std::string, int, FontWeight, FontSlant>;

  FontProvider* inner_;
  // Faces the inner provider could not open are left out, as they have no glyphs.
  std::map<SpecKey, std::pair<FontSpec, std::shared_ptr<const RecordingFont>>> opened_;
};

}  // namespace monostabil
