#!/usr/bin/env bash
# While Windows runs a loop of its own in the program's thread (the window's system menu open,
# as while the window is dragged by its title bar), the simulation goes on: with the menu
# open after Alt+Space the traces keep moving tick by tick, and once Esc has closed it the
# program still runs. Alt+Space itself does nothing to the window.
# shellcheck source=../realwindow/common.sh
source "$(dirname "$0")/../realwindow/common.sh"

readonly oscillograms_rect=0,292,609,285
readonly button5_rect=8,248,91,25

start_x_server
headless_first_look
start_monostabil
await_look first_look 10000 equals "$out/first_headless.png"
click_at $start_stop_x $start_stop_y
await_look started 5000 pixel 32 30 $silver lacks $button_face $panel2_inside
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+space

# The menu is a window of the program's own beside the main one.
deadline=$(($(now_ms) + 5000))
until (($(xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l) >= 2)); do
  (($(now_ms) < deadline)) || fail "Alt+Space opened no system menu"
  sleep 0.05
done
# Alt+Space is the system menu's alone: the trigger button is neither pressed nor focused.
shoot menu_open
check menu_open equals "$out/first_headless.png" $button5_rect ||
  fail "Alt+Space reached the trigger button"
# Five ticks in a second: every trace moves five samples to the left.
sleep 1
shoot menu_still_open
check menu_still_open differs "$out/menu_open.png" $oscillograms_rect ||
  fail "the traces stood still while the system menu was open"
(($(xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l) >= 2)) ||
  fail "the system menu closed by itself"

xdotool key Escape
sleep 0.5
shoot menu_closed
check menu_closed >/dev/null
sleep 1
await_look going_on 5000 differs "$out/menu_closed.png" $oscillograms_rect \
  pixel 32 30 $silver
