/*
 * Wraps another provider so that each face opened through it, and each character requested from
 * that face's font, is remembered. Open hands out one shared RecordingFont per face key, and each
 * font collects its characters in its own set. Recorded then has each font fetch those glyphs
 * again to build the atlas.
 */
#include "toolkit/atlas/recording_font_provider.h"

#include <set>

namespace monostabil {

// Forwards to the inner font and notes each character asked for. Recording happens inside
// const calls, as drawing holds fonts by const reference.
class RecordingFont final : public Font {
 public:
  explicit RecordingFont(std::shared_ptr<const Font> inner) : inner_(std::move(inner)) {}

  int Ascent() const override { return inner_->Ascent(); }
  int Descent() const override { return inner_->Descent(); }
  const Glyph& GlyphFor(char32_t ch) const override {
    asked_.insert(ch);
    return inner_->GlyphFor(ch);
  }

  // The set holds each character once and in order, so the face gets one glyph entry per
  // character. The glyphs are fetched from the inner font again here, not kept from drawing.
  AtlasFace Recorded(const FontSpec& font_spec) const {
    AtlasFace face{.font_spec = font_spec, .ascent = Ascent(), .descent = Descent(), .glyphs = {}};
    for (char32_t ch : asked_) {
      face.glyphs.emplace(ch, inner_->GlyphFor(ch));
    }
    return face;
  }

 private:
  std::shared_ptr<const Font> inner_;
  mutable std::set<char32_t> asked_;
};

RecordingFontProvider::RecordingFontProvider(FontProvider& inner) : inner_(&inner) {}

RecordingFontProvider::~RecordingFontProvider() = default;

std::shared_ptr<const Font> RecordingFontProvider::Open(const FontSpec& font_spec) {
  const SpecKey key{font_spec.family, font_spec.pixel_height, font_spec.weight, font_spec.slant};
  // A repeated key returns the first font, so every request for that face records into one set.
  if (auto it = opened_.find(key); it != opened_.end()) {
    return it->second.second;
  }
  std::shared_ptr<const Font> inner = inner_->Open(font_spec);
  if (!inner) {
    return nullptr;
  }
  auto font = std::make_shared<const RecordingFont>(std::move(inner));
  opened_.emplace(key, std::pair{font_spec, font});
  return font;
}

GlyphAtlas RecordingFontProvider::Recorded() const {
  GlyphAtlas atlas;
  for (const auto& [key, opened] : opened_) {
    atlas.faces.push_back(opened.second->Recorded(opened.first));
  }
  return atlas;
}

}  // namespace monostabil
