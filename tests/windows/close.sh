#!/usr/bin/env bash
# Closing the Windows program's window ends it with exit code 0 within a second, both ways
# Windows offers: the close box (the window manager's close, which Wine hands to the window as
# the close box's WM_CLOSE) while stopped, and Alt+F4 while running.
# shellcheck source=../realwindow/common.sh
source "$(dirname "$0")/../realwindow/common.sh"

readonly longest_close_ms=1000

start_x_server
start_window_manager
headless_first_look

# Closes the window with COMMAND... and checks that the program ends at once and cleanly.
close_and_check() {
  local how=$1 closed_at
  shift
  closed_at=$(now_ms)
  "$@" || fail "$how: could not ask the window to close"
  await_exit "$closed_at" 5000 || fail "$how: the program still runs 5 s after the close"
  echo "$how: ended $ended_after_ms ms after the close, exit code $exit_code"
  ((exit_code == 0)) || fail "$how: exit code $exit_code, not 0"
  ((ended_after_ms <= longest_close_ms)) ||
    fail "$how: ended only $ended_after_ms ms after the close, not within $longest_close_ms ms"
}

start_monostabil
await_look stopped 10000 equals "$out/first_headless.png"
close_and_check "the close box, stopped" wmctrl -i -c "$window"

start_monostabil
await_look before_start 10000 equals "$out/first_headless.png"
click_at $start_stop_x $start_stop_y
await_look running 5000 pixel 32 30 $silver lacks $button_face $panel2_inside
xdotool windowfocus --sync "$window"
sleep 0.5
close_and_check "Alt+F4, running" xdotool key --clearmodifiers alt+F4
