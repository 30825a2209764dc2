#!/usr/bin/env bash
# A press whose release never reaches the window: the upper arrow of UpDown1 is held, the
# window is minimised and the mouse button let go elsewhere. The press ends there without a
# step more: R3 stays at the one step the press made, the arrow is drawn released, the stopped
# program does not wake at all, and the next click counts whole.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
needs_x11_repairs "SDL is handed the button release the window never saw"

# Quiet time over which the stopped program must not wake.
readonly quiet_s=3

# Times every thread of the program went to sleep and was woken since it started.
wakeups() {
  local total=0 n
  for n in $(cat /proc/"$program"/task/*/status 2>/dev/null |
    sed -n 's/^voluntary_ctxt_switches:[[:space:]]*//p'); do
    total=$((total + n))
  done
  echo "$total"
}

# Fails unless the program sleeps through `quiet_s` seconds; `what` names the moment.
expect_no_wakeups() {
  local what=$1 before after
  before=$(wakeups)
  sleep "$quiet_s"
  after=$(wakeups)
  echo "$what: $((after - before)) wake-ups in $quiet_s s"
  ((after == before)) || fail "$what: the stopped program woke $((after - before)) times in $quiet_s s"
}

start_x_server
start_window_manager
headless_first_look
"$HEADLESS_FRAME" "$out/clicked_headless.png" updown1-clicked ||
  fail "headless_frame could not write the look after one click"
start_monostabil
await_look first_look 10000 equals "$out/first_headless.png"
expect_no_wakeups "before the press"

xdotool mousemove "$(screen_x $arrow_x)" "$(screen_y $arrow_y)" mousedown 1
sleep 0.15
xdotool windowminimize --sync "$window"
sleep 0.3
xdotool mouseup 1
sleep 0.3
expect_no_wakeups "minimised after the lost release"

# The window manager brings the window back on request; asked again until the window shows.
deadline=$(($(now_ms) + 15000))
until xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; do
  (($(now_ms) < deadline)) || fail "the minimised window did not come back within 15 s"
  xdotool windowactivate "$window" 2>/dev/null || true
  sleep 0.3
done
find_client_area
# One step from the press, 300 to 400 kΩ, and nothing after it: the look of one click.
await_look restored 5000 equals "$out/clicked_headless.png"
sleep 0.5
expect_no_wakeups "restored"
shoot still_one_step
check still_one_step equals "$out/clicked_headless.png" >/dev/null ||
  fail "R3 moved on after the window came back (screenshot: $out/still_one_step.png)"

# The next click is a click: START turns the panel silver.
click_at $start_stop_x $start_stop_y
await_look started 5000 pixel 32 30 $silver lacks $button_face $panel2_inside
