// Why SDL's video could not start, said in the user's terms: no display named at all, a display
// that does not answer, or SDL failing on a display that does.
#pragma once

#include <string>

namespace monostabil {

// One line naming the cause; `sdl_error` is what SDL reported and is quoted at the end.
std::string VideoStartFailure(const std::string& sdl_error);

}  // namespace monostabil
