// The Windows program's resources, numbered once for its resource script
// (packaging/windows/monostabil.rc.in) and its entry (windows_main.cpp). Macros, because the
// resource compiler reads no C++.
#pragma once

#define MONOSTABIL_ICON_RESOURCE 1
