// The desktop window's events turned into the driver's calls, and nothing more. What only the
// host can do (end, fit the view to the window again, act on a key the window left) comes back
// as the event's outcome.
#pragma once

#include <SDL.h>

#include "platform/view/scaled_view.h"
#include "toolkit/form_driver.h"

namespace monostabil {

enum class HostStep {
  kNone,
  kQuit,     // the window was closed
  kFitView,  // the window was uncovered or restored: fit the view, draw it all again
  kResized,  // the window's size or screen changed: the zoom follows, then as kFitView
  kKey,      // a key the window left to its host
};

struct Translated {
  HostStep step = HostStep::kNone;
  Key key = Key::kOther;  // with kKey
};

class SdlTranslator {
 public:
  // Maps the pointer back through `view`, the view the window is shown in now.
  SdlTranslator(SDL_Window* window, FormDriver& driver, const View& view);

  Translated Handle(const SDL_Event& event);

 private:
  Translated HandleWindowEvent(const SDL_WindowEvent& event);

  SDL_Window* window_;
  FormDriver* driver_;
  const View* view_;
};

}  // namespace monostabil
