/*
 * Picks the one cause to name, checked in this order: a video driver forced through
 * SDL_VIDEODRIVER, no display variable set at all, an X display that does not answer, SDL failing
 * on an X display, and SDL failing on a Wayland display. Each message ends with SDL's own text in
 * parentheses.
 */
#include "platform/sdl/video_start_failure.h"

#include <cstdlib>

#include "platform/sdl/x11_repairs.h"

namespace monostabil {

namespace {

std::string Environment(const char* name) {
  // An unset variable reads as empty, so a variable set to an empty value counts as unset.
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

std::string VideoStartFailure(const std::string& sdl_error) {
  const std::string said = " (" + sdl_error + ")";
  if (const std::string driver = Environment("SDL_VIDEODRIVER"); !driver.empty()) {
    return "cannot open the window: SDL's video driver \"" + driver +
           "\", chosen in SDL_VIDEODRIVER, could not start" + said;
  }
  const std::string x_display = Environment("DISPLAY");
  const std::string wayland_display = Environment("WAYLAND_DISPLAY");
  if (x_display.empty() && wayland_display.empty()) {
    return "cannot open the window: no display available, DISPLAY is not set" + said;
  }
  // When both DISPLAY and WAYLAND_DISPLAY are set, the X display is the one named.
  if (!x_display.empty()) {
    // SDL says only that no driver started; asking the X server directly tells a display that
    // is not there from one SDL cannot use.
    if (const std::optional<bool> answers = XDisplayAnswers(x_display); answers && !*answers) {
      return "cannot open the window: no display available, the X display " + x_display +
             " does not answer" + said;
    }
    return "cannot open the window: SDL could not start on the X display " + x_display + said;
  }
  return "cannot open the window: SDL could not start on the Wayland display " + wayland_display +
         said;
}

}  // namespace monostabil
