#!/usr/bin/env bash
# The window enlarged: Ctrl and plus shows the form twice as large, every pixel an exact square
# (the screenshot is the first look enlarged twice, nearest neighbour), and a click where START
# is shown, at twice its place, presses START. F11 shows the largest zoom that fits the screen,
# centred on white; F11 again and Ctrl and 0 bring back the window as it was. The view's keys
# show the trigger button's focus rectangle, as every key of the window does. All of it twice:
# on the window's surface, and through a renderer's texture where SDL gives no surface (made to
# fail by tests/realwindow/sdl_faults.c).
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

# The window grows to twice the form's size once the window manager has given it room.
await_size() {
  local want_width=$1 want_height=$2 deadline=$(($(now_ms) + 10000)) info width height
  while :; do
    info=$(xwininfo -id "$window")
    width=$(sed -n 's/^ *Width: *//p' <<<"$info")
    height=$(sed -n 's/^ *Height: *//p' <<<"$info")
    [[ "$width" == "$want_width" && "$height" == "$want_height" ]] && break
    (($(now_ms) < deadline)) || fail "the window is ${width}x${height}, not ${want_width}x${want_height}"
    sleep 0.05
  done
}

# Zoom, a click, full screen and back, drawn the way `way` names.
check_zoom() {
  local way=$1
  start_monostabil
  await_look "${way}_first_look" 10000 equals "$out/first_headless.png"
  xdotool windowfocus --sync "$window"

  xdotool key --clearmodifiers ctrl+plus
  view_zoom=2
  await_size $((client_width * 2)) $((client_height * 2))
  find_client_area
  await_look "${way}_zoom2" 10000 equals "$out/cue_headless.png"

  # START at twice its place in the window: the middle of Panel2 is client (56, 36).
  xdotool mousemove $((client_left + 2 * 56 + 1)) $((client_top + 2 * 36 + 1)) click 1
  await_look "${way}_zoom2_started" 5000 equals "$out/started_headless.png" $panel2_rect \
    lacks $button_face $panel2_inside

  # One click more stops it again, at the same doubled place.
  sleep 0.6
  xdotool click 1
  await_look "${way}_zoom2_stopped" 5000 equals "$out/cue_headless.png" $panel2_rect

  # A third step would not fit on the screen: the window stays twice the form.
  xdotool key --clearmodifiers ctrl+plus
  sleep 0.5
  await_size $((client_width * 2)) $((client_height * 2))

  # Full screen: 1400 x 1300 holds the form twice, centred, with white margins of 91 columns
  # left and right and 73 rows above and below.
  xdotool key F11
  await_size $screen_width $screen_height
  client_left=$(((screen_width - 2 * client_width) / 2))
  client_top=$(((screen_height - 2 * client_height) / 2))
  await_look "${way}_full_screen" 10000 equals "$out/cue_headless.png"
  # The margins, read as plain client-sized cuts of the same screenshot: the top-left cut holds
  # the left and top margins, the bottom-right cut the right and bottom ones.
  "$SCREEN_CHECK" "$out/${way}_full_screen.xwd" 0 0 \
    only "$white" 0,0,$client_left,$client_height only "$white" 0,0,$client_width,$client_top ||
    fail "full screen is not white left of and above the form"
  "$SCREEN_CHECK" "$out/${way}_full_screen.xwd" $((screen_width - client_width)) \
    $((screen_height - client_height)) \
    only "$white" $((client_width - client_left)),0,$client_left,$client_height \
    only "$white" 0,$((client_height - client_top)),$client_width,$client_top ||
    fail "full screen is not white right of and below the form"
  echo "ok ($way): full screen shows the form twice, centred on white"

  xdotool key F11
  await_size $((client_width * 2)) $((client_height * 2))
  xdotool key --clearmodifiers ctrl+0
  view_zoom=1
  await_size $client_width $client_height
  find_client_area
  await_look "${way}_back_to_1x" 10000 equals "$out/cue_headless.png"
  echo "ok ($way): zoom 2 in exact squares, a click at the doubled place, full screen, and back"
  stop_monostabil
}

check_zoom surface
# The sanitizers' runtime need not come first in the process: the fault library does.
monostabil_env=(LD_PRELOAD="$SDL_FAULTS" ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=0"
  MONOSTABIL_SDL_FAULT=surface)
check_zoom texture
