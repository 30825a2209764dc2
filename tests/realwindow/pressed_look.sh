#!/usr/bin/env bash
# Holding the upper arrow of UpDown1 in the real window shows it pressed, exactly as the
# headless window does, and one press steps R3 from 300 to 400 kΩ: after the release Label4
# reads "400" and the pulse length follows, pixel for pixel as in the headless window.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

# The spinner's bounds (the middle of its upper arrow is arrow_x, arrow_y).
readonly updown1_rect=92,110,17,25
# A held arrow steps again after 400 ms; a hold must end well before that to count as one step.
readonly longest_hold_ms=350

start_x_server
headless_first_look
"$HEADLESS_FRAME" "$out/held_headless.png" updown1-held || fail "headless_frame could not write the held look"
"$HEADLESS_FRAME" "$out/clicked_headless.png" updown1-clicked ||
  fail "headless_frame could not write the look after one click"

# A slow machine may hold the arrow too long, or show the press only after the screenshot; the
# program is then started afresh and the press tried again, since a repeated step would change
# the label.
held_look=0
for attempt in 1 2 3; do
  start_monostabil
  await_look first_look 10000 equals "$out/first_headless.png"
  xdotool mousemove "$(screen_x $arrow_x)" "$(screen_y $arrow_y)"
  pressed_at=$(now_ms)
  xdotool mousedown 1
  # Time for the program to compose the press and show it; the window-only screenshot is
  # the quick one.
  sleep 0.05
  shoot held window
  xdotool mouseup 1
  held_ms=$(($(now_ms) - pressed_at))
  echo "attempt $attempt: the arrow was held for $held_ms ms"
  if ((held_ms < longest_hold_ms)); then
    if held_result=$(check held equals "$out/held_headless.png"); then
      held_look=1
      break
    fi
    echo "$held_result"
  fi
  ((attempt < 3)) || break
  stop_monostabil
done

((held_ms < longest_hold_ms)) ||
  fail "the arrow could not be released within $longest_hold_ms ms in 3 attempts"
((held_look)) || fail "while held, the window did not show the headless held look (screenshot: $out/held.png)"
echo "$held_result"
# The held look must differ from the released one, or the comparison above proves nothing.
check held differs "$out/clicked_headless.png" "$updown1_rect" || fail "the held arrow looks released"

await_look after_click 5000 equals "$out/clicked_headless.png" differs "$out/first_headless.png" 38,112,50,20
