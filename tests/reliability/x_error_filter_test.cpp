// Closing the window can make the X server report a bad window for SDL's wake-up event; that
// report alone is passed over, and every other error still reaches the handler before it.
// Xlib defines macros (None, Bool, Status) that must come after the test framework's headers.
// clang-format off
#include <gtest/gtest.h>
#include "platform/sdl/x_error_filter.h"
#include <X11/Xproto.h>
// clang-format on

namespace monostabil::testing {
namespace {

int handed_on = 0;

int CountingHandler(Display*, XErrorEvent*) {
  ++handed_on;
  return 7;
}

TEST(XErrorFilter, PassesOverOnlyABadWindowInASentEvent) {
  struct Case {
    unsigned char error_code;
    unsigned char request_code;
    bool handed_on;
  };
  const Case cases[] = {
      {BadWindow, X_SendEvent, false},      // the wake-up reaching a closed window
      {BadWindow, X_ChangeProperty, true},  // another request on a missing window
      {BadMatch, X_SendEvent, true},        // another error of a sent event
      {BadAlloc, X_CreateWindow, true},
  };
  for (const Case& c : cases) {
    handed_on = 0;
    XErrorEvent error{};
    error.type = 0;
    error.error_code = c.error_code;
    error.request_code = c.request_code;
    const int answer = FilterXError(nullptr, &error, CountingHandler);
    EXPECT_EQ(handed_on, c.handed_on ? 1 : 0) << int{c.error_code} << "/" << int{c.request_code};
    EXPECT_EQ(answer, c.handed_on ? 7 : 0);
  }
}

}  // namespace
}  // namespace monostabil::testing
