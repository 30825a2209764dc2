// Reading a screenshot written by xwd (the X Window Dump format) into a bitmap.
#pragma once

#include <optional>
#include <string>

#include "toolkit/bitmap.h"

namespace monostabil {

// The dumped window's pixels as 24-bit RGB. Only true- and direct-colour dumps of 24 or 32
// bits a pixel are read, which is what an X server of depth 24 writes; anything else gives
// nothing, with `error` set to one line.
std::optional<Bitmap> ReadXwd(const std::string& path, std::string* error);

}  // namespace monostabil
