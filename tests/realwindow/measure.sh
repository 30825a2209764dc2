#!/usr/bin/env bash
# The measuring mode in the real window, against the headless window given the same keys and
# clicks: M shows the two cursors and their readout, a click on a trace moves the nearer cursor
# there, and M again gives the first look back (but for the trigger button's focus rectangle,
# which any key shows). Then a pulse at the starting values, walked on by single steps while
# paused, so that the real window holds exactly the ticks of the headless one: the edge keys
# take cursor A to the trigger's edge on Ug and cursor B to where Uce2 flips back, and the
# screen shows the headless window's readout (the screenshot measured.png is there to be looked
# at); M again leaves the paused run without the cursors.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

readonly oscillograms_rect=0,292,609,285
# The control panel above the trigger button, whose focus rectangle any key shows.
readonly panel1_above_button=0,0,113,248
readonly cursor_green=0,150,0
# A point on the Ug trace's axis, left of the middle: the click moves cursor A, the nearer.
readonly trace_click_x=150 trace_click_y=296
# Left of the oldest point: the click takes the nearer cursor, A, to the oldest point.
readonly oldest_x=16 oldest_y=450

press() {
  xdotool key --clearmodifiers --delay 40 "$@"
}

paused_caption() {
  xprop -id "$window" _NET_WM_NAME | grep -q "(pozastaveno)"
}

# The same steps for the headless window: form_snapshot's keys (with +MS for time and X,Y for
# a click), one reference picture per look.
snapshot() {
  local name=$1
  shift
  "$FORM_SNAPSHOT" "$out/${name}_headless.png" keys "$@" ||
    fail "form_snapshot could not write the look '$name'"
}

repeat() {
  local count=$1 word=$2 i
  for ((i = 0; i < count; i++)); do
    printf '%s ' "$word"
  done
}

# The pulse: START and at once the pause, eight steps (C full, the circuit settled), the
# trigger, and 75 steps, which show the whole pulse and its end on the oscillograms. Then M; A
# to the oldest point and by the edge keys past START's two edges and the trigger reaching T1's
# base to the trigger's edge on Ug; B from its first place past those, the flip and Ug's pulse
# end, T1 back on, to T2 back off: Uce2's flip back.
read -r -a settle_steps <<<"$(repeat 8 k)"
read -r -a pulse_steps <<<"$(repeat 75 k)"
read -r -a a_to_ug_edge <<<"$(repeat 4 pageup)"
read -r -a b_to_uce2_flip <<<"$(repeat 7 pageup)"
xdo_keys() {
  sed 's/pageup/Page_Up/g; s/pagedown/Page_Down/g' <<<"$*"
}

start_x_server
headless_first_look
snapshot measuring m
snapshot clicked m "$trace_click_x,$trace_click_y"
snapshot measuring_off m "$trace_click_x,$trace_click_y" m
snapshot started_paused s p
run=(s p "${settle_steps[@]}" i "${pulse_steps[@]}")
measured=(m "$oldest_x,$oldest_y" "${a_to_ug_edge[@]}" b "${b_to_uce2_flip[@]}")
snapshot pulse "${run[@]}"
snapshot measured "${run[@]}" "${measured[@]}"
snapshot measured_off "${run[@]}" "${measured[@]}" m

start_monostabil
await_look first_look 10000 equals "$out/first_headless.png" lacks $cursor_green 0,0,609,577
xdotool windowfocus --sync "$window"

press m
await_look measuring 5000 equals "$out/measuring_headless.png" has $cursor_green $oscillograms_rect
click_at $trace_click_x $trace_click_y
await_look clicked 5000 equals "$out/clicked_headless.png" differs "$out/measuring.png" \
  $oscillograms_rect
press m
await_look measuring_off 5000 equals "$out/measuring_off_headless.png" \
  lacks $cursor_green 0,0,609,577 \
  equals "$out/first_headless.png" $oscillograms_rect \
  equals "$out/first_headless.png" $diagram_rect \
  equals "$out/first_headless.png" $panel1_above_button
echo "ok: M showed the cursors, a click on a trace moved one, M again gave the first look back"

# START and the pause at once: no tick may come between them, or the steps below would not be
# the headless window's. A tick that does (on a very busy machine) is undone by STOP, and the
# two keys are tried again.
for attempt in 1 2 3 4; do
  press s p
  deadline=$(($(now_ms) + 5000))
  until paused_caption; do
    (($(now_ms) < deadline)) || fail "the window did not pause after S and P"
    sleep 0.05
  done
  sleep 0.3
  shoot started_paused
  if check started_paused equals "$out/started_paused_headless.png" >/dev/null; then
    break
  fi
  ((attempt < 4)) || fail "a tick came between S and P four times running"
  echo "a tick came between S and P; STOP and again"
  press s
  sleep 0.3
done

press "${settle_steps[@]}" i "${pulse_steps[@]}"
await_look pulse 15000 equals "$out/pulse_headless.png"
paused_caption || fail "a step ended the pause"

press m
click_at $oldest_x $oldest_y
# shellcheck disable=SC2046
press $(xdo_keys "${a_to_ug_edge[@]}") b $(xdo_keys "${b_to_uce2_flip[@]}")
await_look measured 10000 equals "$out/measured_headless.png" has $cursor_green $oscillograms_rect
echo "ok: the edge keys took A to Ug's edge and B to Uce2's flip back; look at $out/measured.png"

press m
await_look measured_off 5000 equals "$out/measured_off_headless.png" \
  equals "$out/pulse.png" $oscillograms_rect lacks $cursor_green 0,0,609,577
echo "ok: M again left the paused pulse without the cursors"
