#!/usr/bin/env bash
# The window enlarged by the zoom keys on an English keyboard: Ctrl and plus takes the steps
# 125 % (sharp bilinear: the screenshot is the headless frame scaled by that rule, at most 1
# apart in a channel), 150 % and 200 % (every pixel an exact square: the frame enlarged twice,
# nearest neighbour, byte for byte), and a click where START is shown, at twice its place,
# presses START; a step the screen does not hold is not taken. F11 shows the form as large as
# the screen holds it, centred on white; Esc leaves full screen, Ctrl and minus takes the step
# below and Ctrl and 0 the desktop's (100 % here). The view's keys show the trigger button's
# focus rectangle, as every key of the window does. All of it twice: on the window's surface,
# and through a renderer's texture where SDL gives no surface (made to fail by
# tests/realwindow/sdl_faults.c).
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

readonly white=255,255,255
readonly screen_width=1400 screen_height=1300

start_x_server 24 "${screen_width}x${screen_height}"
start_window_manager
headless_first_look
"$FORM_SNAPSHOT" "$out/started_headless.png" run 0 || fail "form_snapshot could not write START"
# The first look with the focus rectangle that any key shows (Tab shows nothing else).
"$FORM_SNAPSHOT" "$out/cue_headless.png" keys tab || fail "form_snapshot could not write the cue"

zoom_key() {
  xdotool key --clearmodifiers "$1"
  set_step "$2"
  await_step_size
}

# The zoom steps, a click, full screen and back, drawn the way `way` names.
check_zoom() {
  local way=$1
  set_step 1
  start_monostabil
  await_form "${way}_first_look" 10000 "$out/first_headless.png"
  xdotool windowfocus --sync "$window"

  zoom_key ctrl+plus 1.25
  await_form "${way}_125" 10000 "$out/cue_headless.png"
  zoom_key ctrl+plus 1.5
  zoom_key ctrl+plus 2
  await_form "${way}_200" 10000 "$out/cue_headless.png"

  # START at twice its place in the window: the middle of Panel2 is client (56, 36).
  xdotool mousemove $((client_left + 2 * 56 + 1)) $((client_top + 2 * 36 + 1)) click 1
  await_look "${way}_200_started" 5000 equals "$out/started_headless.png" $panel2_rect \
    lacks $button_face $panel2_inside
  # One click more stops it again, at the same doubled place.
  sleep 0.6
  xdotool click 1
  await_look "${way}_200_stopped" 5000 equals "$out/cue_headless.png" $panel2_rect

  # 250 % would be 1522 pixels wide: the window stays at 200 %.
  xdotool key --clearmodifiers ctrl+plus
  sleep 0.5
  await_step_size

  # Full screen: 1400 x 1300 holds the form 2.25 times, 1372 pixels wide, with white margins
  # of 14 columns left and right.
  xdotool key F11
  await_size $screen_width $screen_height
  set_full_screen $screen_width $screen_height
  await_form "${way}_full_screen" 10000 "$out/cue_headless.png"
  # The margins, read as plain client-sized cuts of the same screenshot at the screen's left
  # and right edges.
  "$SCREEN_CHECK" "$out/${way}_full_screen.xwd" 0 0 \
    only "$white" 0,0,$client_left,$client_height ||
    fail "full screen is not white left of the form"
  "$SCREEN_CHECK" "$out/${way}_full_screen.xwd" $((screen_width - client_width)) 0 \
    only "$white" $((client_width - client_left)),0,$client_left,$client_height ||
    fail "full screen is not white right of the form"
  echo "ok ($way): full screen shows the form ${shown_width}x${shown_height}, centred on white"

  # Esc leaves full screen, back to 200 %; then a step down and back to the desktop's scale.
  xdotool key Escape
  set_step 2
  await_step_size
  zoom_key ctrl+minus 1.5
  zoom_key ctrl+0 1
  await_form "${way}_back_to_100" 10000 "$out/cue_headless.png"
  echo "ok ($way): 125 % smooth, 200 % in exact squares, a click at the doubled place, full screen, Esc, and back"
  stop_monostabil
}

check_zoom surface
# The sanitizers' runtime need not come first in the process: the fault library does.
monostabil_env=(LD_PRELOAD="$SDL_FAULTS" ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=0"
  MONOSTABIL_SDL_FAULT=surface)
check_zoom texture
