// A set of prerendered glyphs: for each face the window asks for (family, pixel height and
// style), its line box and the glyphs of every character its texts use. The browser build
// draws its text from such an atlas because FreeType is not available there.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "toolkit/font.h"

namespace monostabil {

struct AtlasFace {
  FontSpec font_spec;
  int ascent = 0;
  int descent = 0;
  std::map<char32_t, Glyph> glyphs;
};

struct GlyphAtlas {
  std::vector<AtlasFace> faces;
};

// The atlas as a compact little-endian byte stream.
std::vector<uint8_t> EncodeAtlas(const GlyphAtlas& atlas);

// Reads a byte stream written by EncodeAtlas; nothing (with `error` set to one line) when the
// bytes are not an atlas or end early.
std::optional<GlyphAtlas> DecodeAtlas(std::span<const uint8_t> bytes, std::string* error);

}  // namespace monostabil
