// Every glyph the main window can ever draw, recorded from a real font provider: the letters
// of the pictures, every caption and every text a spinner or START/STOP can put in a label.
#pragma once

#include "toolkit/atlas/glyph_atlas.h"
#include "toolkit/font.h"

namespace monostabil {

// Draws the pictures and builds the window with `fonts` behind a recording provider, then
// walks both spinners through every pair of positions and presses START and STOP, composing
// after each change so every label is measured and drawn with each text it can show.
GlyphAtlas RecordWindowGlyphs(FontProvider& fonts);

}  // namespace monostabil
