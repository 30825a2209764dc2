// The scale the desktop asks of programs (1 at 96 dpi, 2 on a 200 % desktop), from the places
// the hosts can read it. The hosts read the sources; this file parses them and decides, so
// the decision is tested without a display. A source that is absent or malformed counts as
// absent.
//
// Which source wins:
//  1. The monitor's DPI on Windows: it is the scale the user set in the display settings.
//  2. On X11, the larger of Xft.dpi / 96 (from the X resources) and GDK_SCALE: desktops set
//     one or both (GNOME at 200 % sets Xft.dpi 192, or GDK_SCALE 2 with Xft.dpi 96 and
//     GDK_DPI_SCALE 0.5 for the toolkit's own fonts).
//  3. SDL's display DPI / 96, only when neither X source is present: on X11 SDL reports the
//     monitor's physical DPI, which is often wrong and rarely what the desktop chose.
//  4. Otherwise 1.
#pragma once

#include <string>

namespace monostabil {

struct DesktopScaleSources {
  double windows_dpi = 0;   // the monitor's DPI on Windows; 0 when not read
  std::string x_resources;  // the text of the screen's X resources ("Xft.dpi:\t192\n...")
  std::string gdk_scale;    // the GDK_SCALE environment variable, an integer; empty if unset
  double sdl_dpi = 0;       // the display's DPI as SDL reports it; 0 when not read
};

// The desktop's scale, 1 when no source gives one. A window opens at the zoom step nearest at
// or below it (ViewState::Open).
double DesktopScale(const DesktopScaleSources& sources);

}  // namespace monostabil
