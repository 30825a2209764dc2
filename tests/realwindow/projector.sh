#!/usr/bin/env bash
# Full screen on a projector's screen: F11 shows the form as large as the screen holds it,
# whole number or not, centred on white, smoothly scaled (the screenshot is the headless frame
# scaled sharp bilinear, at most 1 apart in a channel), and a click on the enlarged START
# starts the run. At 1920 x 1080 that is 1.87 times the form, at 1366 x 768 1.33 times.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

readonly white=255,255,255
headless_first_look
"$FORM_SNAPSHOT" "$out/cue_headless.png" keys tab || fail "form_snapshot could not write the cue"

# F11 on a screen of WIDTH x HEIGHT, checked to show the form at least LEAST times its size.
full_screen_on() {
  local width=$1 height=$2 least=$3
  start_x_server 24 "${width}x${height}"
  start_window_manager
  set_step 1
  start_monostabil
  await_form "first_look_$width" 10000 "$out/first_headless.png"
  xdotool windowfocus --sync "$window"
  xdotool key F11
  await_size "$width" "$height"
  set_full_screen "$width" "$height"
  awk -v s="$shown_height" -v h=$client_height -v least="$least" 'BEGIN { exit !(s / h >= least) }' ||
    fail "at ${width}x${height} the form would be shown only $shown_height rows high"
  await_form "full_screen_$width" 10000 "$out/cue_headless.png"
  # White left and right of the form: client-sized cuts of the screenshot at the screen's edges.
  "$SCREEN_CHECK" "$out/full_screen_$width.xwd" 0 0 only "$white" 0,0,$client_left,$client_height ||
    fail "full screen is not white left of the form"
  "$SCREEN_CHECK" "$out/full_screen_$width.xwd" $((width - client_width)) 0 \
    only "$white" $((client_width - client_left)),0,$client_left,$client_height ||
    fail "full screen is not white right of the form"
  echo "ok: at ${width}x${height}, full screen shows the form ${shown_width}x${shown_height}, centred"
}

full_screen_on 1920 1080 1.8
# A click on START where the screen shows it, then the inside of Panel2, from 31,28 to 81,44 of
# the form, no longer has the face colour of START.
read -r inside_left inside_top < <(form_to_screen 31 28)
read -r inside_right inside_bottom < <(form_to_screen 81 44)
inside=0,0,$((inside_right - inside_left)),$((inside_bottom - inside_top))
"$SCREEN_CHECK" "$out/full_screen_1920.xwd" "$inside_left" "$inside_top" \
  has $button_face "$inside" || fail "START is not where the form shows it"
read -r x y < <(form_to_screen 56 36)
xdotool mousemove "$x" "$y" click 1
deadline=$(($(now_ms) + 5000))
until { xwd -root -silent >"$out/started.xwd" &&
  "$SCREEN_CHECK" "$out/started.xwd" "$inside_left" "$inside_top" lacks $button_face "$inside"; }; do
  (($(now_ms) < deadline)) || fail "a click on the enlarged START did not start the run"
  sleep 0.1
done
echo "ok: a click on the enlarged START started the run"
stop_monostabil

full_screen_on 1366 768 1.3
