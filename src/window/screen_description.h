// What the window shows now, told in words in the window's language for those who cannot see
// it: which transistor conducts, what C is doing, where the needles stand, R3, C and the pulse
// length. Made from the window's state alone (window_state.h), so it says what the picture shows at
// this moment. (What each part of the picture is does not change; the page says that in its own
// words.)
#pragma once

#include <string>

#include "window/window_state.h"

namespace monostabil {

std::string DescribeScreen(const WindowState& state);

// The same of the window as it is now.
inline std::string DescribeScreen(const TForm1& form) {
  return DescribeScreen(ReadWindowState(form));
}

}  // namespace monostabil
