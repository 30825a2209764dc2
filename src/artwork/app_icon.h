// The program's icon: T1 as the running diagram shows it, its circle tinted pale yellow, with
// its collector lead, base line and emitter lead, on a rounded tile in the control panel's sky
// blue with a white face. The window shows it, and the installed menu entry shows it at the
// icon theme's sizes.
#pragma once

#include "artwork/artwork.h"
#include "toolkit/rgba_picture.h"

namespace monostabil {

// The icon `size` x `size` pixels, 16 or more. The diagram's crop is resampled by exact pixel
// areas, so in a small icon every diagram pixel counts in proportion and in a large one each
// becomes a sharp square block, the way the window's pixels look enlarged. Outside the rounded
// tile the icon is transparent.
RgbaPicture DrawAppIcon(const Artwork& art, int size);

}  // namespace monostabil
