// The glyph atlas compiled into the browser build (written by the desktop's font_atlas tool
// and turned into a byte array when the browser build is made).
#pragma once

#include <cstdint>
#include <span>

namespace monostabil {

std::span<const uint8_t> EmbeddedGlyphAtlas();

}  // namespace monostabil
