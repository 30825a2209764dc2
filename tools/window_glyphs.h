// Every glyph the main window can ever draw, recorded from a real font provider: the letters
// of the pictures, every caption, every text a spinner or START/STOP can put in a label, and
// the list of keys, in every language compiled into the program.
#pragma once

#include "toolkit/atlas/glyph_atlas.h"
#include "toolkit/font.h"

namespace monostabil {

// Draws the pictures and builds a window in each compiled language with `fonts` behind a
// recording provider, then walks both spinners through every pair of positions, presses START and
// STOP and shows the list of keys, composing after each change so every label is drawn with each
// text it can show.
GlyphAtlas RecordWindowGlyphs(FontProvider& fonts);

}  // namespace monostabil
