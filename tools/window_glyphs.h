// Every glyph the main window can ever draw, recorded from a real font provider: the letters
// of the pictures, every caption, every text a spinner or START/STOP can put in a label, the
// list of keys, and the measuring cursors' letters and readout, in every language compiled into
// the program.
#pragma once

#include "toolkit/atlas/glyph_atlas.h"
#include "toolkit/font.h"

namespace monostabil {

// Draws the pictures and builds a window in each compiled language with `fonts` behind a
// recording provider, then walks both spinners through every pair of positions, presses START
// and STOP, shows the list of keys and measures with cursor A on every point, composing after
// each change so every text is drawn with each value it can show.
GlyphAtlas RecordWindowGlyphs(FontProvider& fonts);

}  // namespace monostabil
