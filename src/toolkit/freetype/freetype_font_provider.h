// Fonts from the faces installed on this machine: fontconfig resolves a typeface name and
// style to the best installed face, FreeType renders its glyphs with grey anti-aliasing.
#pragma once

#include <memory>
#include <string>

#include "toolkit/font.h"

namespace monostabil {

// Creates the provider; nullptr (with `error` set to one clear line that says what to install)
// when FreeType or fontconfig cannot start, no face at all is installed, or only bitmap faces
// are, which come in a few fixed heights. Once made, the provider opens a font for every
// name, height and style.
std::unique_ptr<FontProvider> CreateFreeTypeFontProvider(std::string* error);

// The same provider, but seeing only the faces in `font_dir` and none of the system's
// configuration (no aliases): lets tests take faces away, down to none at all.
std::unique_ptr<FontProvider> CreateFreeTypeFontProviderForDirectory(const std::string& font_dir,
                                                                     std::string* error);

}  // namespace monostabil
