#!/usr/bin/env bash
# Closing the window through the window manager ends the program with exit code 0 within a
# second: once while stopped and once while running. wmctrl asks openbox to close the window,
# and openbox sends the window WM_DELETE_WINDOW, as it does for a click on the close box.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
needs_x11_repairs "the X error a close can cause is passed over"

readonly longest_close_ms=1000

start_x_server
start_window_manager
headless_first_look

# Closes the window and checks that the program ends at once and cleanly.
close_and_check() {
  local state=$1 closed_at
  closed_at=$(now_ms)
  wmctrl -i -c "$window" || fail "wmctrl could not ask the window manager to close the window"
  if ! await_exit "$closed_at" 5000; then
    fail "$state: the program still runs 5 s after the close request"
  fi
  echo "$state: ended $ended_after_ms ms after the close request, exit code $exit_code"
  ((exit_code == 0)) || fail "$state: exit code $exit_code, not 0; stderr: $(cat "$out/monostabil.err")"
  ((ended_after_ms <= longest_close_ms)) ||
    fail "$state: ended only $ended_after_ms ms after the close request, not within $longest_close_ms ms"
  [[ ! -s "$out/monostabil.err" ]] || fail "$state: a close printed on stderr: $(cat "$out/monostabil.err")"
}

start_monostabil
# With a frame around it, the window's outer frame stands at the designed place.
frame_extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
IFS=, read -r frame_left _ frame_top _ <<<"$frame_extents"
[[ "$((client_left - frame_left)),$((client_top - frame_top))" == "$designed_left,$designed_top" ]] ||
  fail "the frame is at $((client_left - frame_left)),$((client_top - frame_top)), not at the designed $designed_left,$designed_top"
echo "ok: frame (extents $frame_extents) at the designed place"
await_look stopped 10000 equals "$out/first_headless.png"
close_and_check "stopped"

start_monostabil
await_look before_start 10000 equals "$out/first_headless.png"
click_at 56 36
# START shows STOP on silver; after that the ticks run every 200 ms.
await_look running 5000 pixel 32 30 192,192,192 lacks 236,233,216 30,27,53,19
sleep 0.5
close_and_check "running"
