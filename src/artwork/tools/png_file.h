// Writing a bitmap to a PNG file.
#pragma once

#include <string>

#include "toolkit/bitmap.h"

namespace monostabil {

// Writes `bitmap` as 8-bit RGB, each pixel enlarged to `zoom` x `zoom`; false (with `error`
// set) when the file cannot be written.
bool WritePng(const Bitmap& bitmap, const std::string& path, int zoom, std::string* error);

}  // namespace monostabil
