#!/usr/bin/env bash
# Space held on the trigger while the focus moves to another window: SDL lets go of the keys
# it saw held as the focus leaves, but that is no release over the button and fires no pulse.
# Space pressed and released with the focus in the window still fires one, so the keyboard
# does reach the trigger.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

need_commands x11-apps xlogo

start_x_server
start_window_manager
headless_first_look
start_monostabil
await_look first_look 10000 equals "$out/first_headless.png"

# Another client's window to take the focus, away from the program's window.
xlogo -geometry 120x120+860+600 >"$out/xlogo.log" 2>&1 &
started+=($!)
other=""
deadline=$(($(now_ms) + 15000))
until [[ -n "$other" ]]; do
  (($(now_ms) < deadline)) || fail "the other window was not shown within 15 s"
  sleep 0.05
  other=$(xdotool search --onlyvisible --class xlogo 2>/dev/null | head -n 1 || true)
done
xdotool windowactivate --sync "$window"

# Run until the capacitor is full and the circuit rests: a trigger is accepted then.
click_at $start_stop_x $start_stop_y
await_look charged 10000 pixel $bar_top_x $bar_top_y $strip_red has $tint_yellow $t1_circle
await_look settled 5000 differs "$out/charged.png" $diagram_rect

xdotool keydown space
sleep 0.1
xdotool windowactivate --sync "$other"
sleep 0.1
xdotool keyup space
# Time for seven ticks: a pulse would tint T2 at the first and reach the oscillogram's end.
sleep 1.5
shoot no_pulse
check no_pulse pixel $bar_top_x $bar_top_y $strip_red has $tint_yellow $t1_circle \
  lacks $tint_yellow $t2_circle lacks $trace_blue $ug_pulse_rect ||
  fail "Space let go in another window fired a pulse (screenshot: $out/no_pulse.png)"

xdotool windowactivate --sync "$window"
sleep 0.2
xdotool keydown space
sleep 0.1
xdotool keyup space
sleep 1
await_look pulse 5000 has $tint_yellow $t2_circle lacks $tint_yellow $t1_circle \
  has $trace_blue $ug_pulse_rect
