/*
 * Installs an Xlib error handler that drops BadWindow errors from X_SendEvent and hands every
 * other error to the handler it replaced.
 */
#include "platform/sdl/x_error_filter.h"

#include <X11/Xproto.h>

namespace monostabil {
namespace {

XErrorHandler previous_handler = nullptr;

int FilterWithPrevious(Display* display, XErrorEvent* error) {
  return FilterXError(display, error, previous_handler);
}

}  // namespace

int FilterXError(Display* display, XErrorEvent* error, XErrorHandler previous) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
    return 0;
  }
  return previous != nullptr ? previous(display, error) : 0;
}

void FilterXErrorsOfClosing() {
  // Installing twice would record the filter as its own previous handler, so a later error would
  // recurse without end.
  if (previous_handler != nullptr) {
    return;
  }
  previous_handler = XSetErrorHandler(FilterWithPrevious);
}

}  // namespace monostabil
