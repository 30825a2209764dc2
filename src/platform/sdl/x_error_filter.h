// The one X error that closing the window can cause and that means nothing.
//
// SDL wakes its own wait for events by sending an event to the window over a second
// connection to the X server. When a close request is what ends that wait, the wake-up can
// reach the server after the window is gone; the server then reports a bad window, and
// Xlib's default handler, reading that report as SDL closes the connection, would end the
// program with exit code 1 and a message on stderr. That report alone is passed over; every
// other error goes to the handler that was there before. FilterXErrorsOfClosing
// (x11_repairs.h) installs it.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace monostabil {

// The filter: 0 for a bad window in a sent event, otherwise what `previous` answers (0 when
// there is none).
int FilterXError(Display* display, XErrorEvent* error, XErrorHandler previous);

}  // namespace monostabil
