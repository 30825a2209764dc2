// Reading a PNG picture (a headless frame written by the program's tools) into a bitmap.
#pragma once

#include <optional>
#include <string>

#include "toolkit/bitmap.h"

namespace monostabil {

// The picture as 24-bit RGB; an alpha channel is dropped. Nothing, with `error` set to one
// line, when the file cannot be read.
std::optional<Bitmap> ReadPng(const std::string& path, std::string* error);

}  // namespace monostabil
