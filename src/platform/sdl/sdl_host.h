// The desktop window: one SDL window showing a form's frame, with the form's timers driven
// from the event loop. The loop blocks while nothing is due, so a stopped window costs nothing.
#pragma once

#include <string>

#include "toolkit/clock.h"
#include "toolkit/form.h"

namespace monostabil {

// Milliseconds of the system's monotonic clock.
class SteadyClock : public Clock {
 public:
  int64_t NowMs() const override;
};

// Names the window's class (WM_CLASS on X11, the application id on Wayland), by which the
// desktop matches the window with the program's menu entry. Called before StartSdlVideo.
void SetSdlWindowClass(const char* name);

// Starts SDL's video; false with `error` set to one line when there is no display.
bool StartSdlVideo(std::string* error);
void StopSdlVideo();

// Opens the window for `form` at the form's designed place and runs until it is closed.
// Returns the process exit code: 0 after a close, 1 if the window could not be made.
int RunSdlWindow(TForm& form, std::string* error);

}  // namespace monostabil
