// The glyph atlas compiled into the programs that have no font engine (the browser's module and
// the Windows program): written by the desktop's font_atlas tool and turned into a byte array
// when such a program is built.
#pragma once

#include <cstdint>
#include <span>

namespace monostabil {

std::span<const uint8_t> EmbeddedGlyphAtlas();

}  // namespace monostabil
