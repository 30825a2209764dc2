#!/usr/bin/env bash
# The screen shrinks under a window at 300 % (xrandr, 3840 x 2160 to 1920 x 1080): the zoom
# follows the room the window now has, so the whole form is on the screen, at the largest step
# it holds, and nothing of it is cut off.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
needs_x11_repairs "the screen's size and work area are watched on the root window"

need_commands x11-xserver-utils xrandr xrdb

start_x_server 24 3840x2160
start_window_manager
headless_first_look
# A 300 % desktop: the window opens at 300 %.
xrdb -load - <<<"Xft.dpi: 288"
set_step 3
start_monostabil
echo "ok: opened at 300 %"

xrandr --newmode small 0 1920 1920 1920 1920 1080 1080 1080 1080
xrandr --addmode screen small
xrandr --output screen --mode small
[[ "$(xwininfo -root | sed -n 's/^ *Width: *//p')" == 1920 ]] || fail "xrandr did not shrink the screen"

# Whatever the window manager makes of the window, once it settles the form lies wholly on the
# screen at a step that fits, and it shows whole there.
deadline=$(($(now_ms) + 10000))
while :; do
  find_client_area any-size >/dev/null
  step=$(awk -v w="$client_area_width" -v h="$client_area_height" -v fw=$client_width \
    -v fh=$client_height 'BEGIN { s = 1; split("1.25 1.5 2 2.5 3", steps, " ")
      for (i = 1; i <= 5; i++) if (int(fw * steps[i] + 1e-6) <= w && int(fh * steps[i] + 1e-6) <= h) s = steps[i]
      print s }')
  set_step "$step"
  if ((client_left >= 0 && client_top >= 0 && client_left + shown_width <= 1920 &&
    client_top + shown_height <= 1080)); then
    break
  fi
  (($(now_ms) < deadline)) ||
    fail "the form at $step lies at $client_left,$client_top, ${shown_width}x${shown_height}, beyond the screen"
  sleep 0.1
done
find_client_area any-size
await_form shrunk 10000 "$out/first_headless.png"
echo "ok: after the screen shrank the whole form is shown at $step, ${shown_width}x${shown_height}"
