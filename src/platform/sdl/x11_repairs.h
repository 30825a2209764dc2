// What the desktop window mends or asks on X11 itself, where SDL alone falls short. Every X11
// call of the desktop host is behind this header: x11_repairs.cpp makes them, and a build
// without X11 (MONOSTABIL_X11=OFF, for any other platform SDL runs on) links
// x11_absent.cpp instead, which does what SDL alone can.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

struct SDL_SysWMmsg;

namespace monostabil {

// Puts a filter in front of the X error handler that passes over the one error closing the
// window can cause (see x_error_filter.h). Before SDL starts; once per process.
void FilterXErrorsOfClosing();

// Whether an X server answers on `display_name`; none when this build cannot ask one.
std::optional<bool> XDisplayAnswers(const std::string& display_name);

// SDL notes a button as held on its press and as free only on a release that reaches the
// window. A window minimised or unmapped under a held button never gets that release, and SDL
// then passes over the next press of that button as no change. This hands SDL a release of
// every button it holds as pressed over `window`, so the next click counts whole.
void ReleaseButtonsSdlHolds(SDL_Window* window);

// Whether the left mouse button is down now, asked of the X server itself where there is one:
// SDL's own record is what ReleaseButtonsSdlHolds keeps true, and may lag.
bool LeftButtonHeld(SDL_Window* window);

// SDL stores the caption in the old WM_NAME property as UTF-8 bytes marked as Latin-1, so tools
// and window managers that read that property show "MonostabilnÃ­". Where the caption fits in
// Latin-1, WM_NAME is written again in Latin-1 as the X conventions require; the UTF-8 name
// that current window managers read is left as SDL set it.
void WriteLatin1WindowName(SDL_Window* window, const std::string& caption);

// The text of the X resources the desktop set on the screen ("Xft.dpi:\t192\n..."), from which
// its scale is read; empty where there are none or no X server.
std::string XResourcesText(SDL_Window* window);

// SDL follows neither a change of the screen's size (xrandr) nor of the desktop's work area: it
// reports no event for them. This asks the X server to report both, which then arrive as
// SDL_SYSWMEVENT, read by ScreenChanged.
void WatchScreen(SDL_Window* window);

// Whether a message of the platform's own says that the screen or its work area changed.
bool ScreenChanged(const SDL_SysWMmsg& message);

// Bits per pixel of the screen the window is on; 0 when it cannot be told. SDL knows no pixel
// format for the screens it cannot draw on, so the X server is asked where there is one.
int ScreenDepth(SDL_Window* window);

}  // namespace monostabil
