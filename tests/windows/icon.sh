#!/usr/bin/env bash
# The Windows program's icon: the pictures its icon resource holds, loaded at the sizes of the
# title bar (16 px) and of the task bar and Alt+Tab (32 px) at 96 dpi, reach the window as
# app_icon draws them, pixel for pixel (Wine hands both to the X window as _NET_WM_ICON).
# shellcheck source=../realwindow/common.sh
source "$(dirname "$0")/../realwindow/common.sh"

"$APP_ICON" "$out" 16 32 || fail "app_icon could not draw the icons"
start_x_server
start_monostabil
xprop -notype -f _NET_WM_ICON 32c _NET_WM_ICON -id "$window" >"$out/icon_property.txt"
"$WINDOW_ICON_CHECK" "$out/monostabil-32.png" "$out/monostabil-16.png" <"$out/icon_property.txt" ||
  fail "the window's icons are not app_icon's pictures of 32 and 16 px"
