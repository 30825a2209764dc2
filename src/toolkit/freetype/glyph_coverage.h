// The grey coverage of a glyph image, whatever pixel mode FreeType rendered it in. Outlines
// come as 8-bit grey, but bitmap faces and the bitmaps embedded in some outline faces hand
// back 1-bit mono rows, 2- or 4-bit grey, or colour in premultiplied BGRA.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include "toolkit/font.h"

namespace monostabil {

// Fills the glyph's width, height and coverage (0 = background, 255 = full ink) from
// `bitmap`. A colour glyph is covered by its opacity. A pixel mode not known here gives an
// empty image, so the glyph keeps its advance and draws nothing.
void CopyCoverage(const FT_Bitmap& bitmap, Glyph& glyph);

}  // namespace monostabil
