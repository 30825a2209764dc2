// The program on the installed faces, found through fontconfig and opened with FreeType: what
// the desktop's tools, tests and benchmark build their windows from.
#pragma once

#include "window/program.h"

namespace monostabil {

// Made on the first call and kept until the process ends. With no usable face it prints
// "`who`: why" on stderr and ends the process with exit code 1.
const Program& DesktopProgram(const char* who);

}  // namespace monostabil
