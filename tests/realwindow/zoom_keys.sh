#!/usr/bin/env bash
# The zoom keys are found by what they type, on a Czech and on an English keyboard: Ctrl with
# the key that types "+" (Czech: its own key left of ě, which SDL names "1"; English: Shift and
# =) or the keypad's plus takes the next step, Ctrl with "-" or the keypad's minus the one
# below, Ctrl with the key in 0's place (é on a Czech keyboard) goes back to the desktop's
# scale (100 % here). Ctrl with "=" alone types no plus and takes no step.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

need_commands "x11-xkb-utils and x11-xserver-utils" setxkbmap xmodmap

start_x_server 24 1400x1300
headless_first_look
"$FORM_SNAPSHOT" "$out/cue_headless.png" keys tab || fail "form_snapshot could not write the cue"
set_step 1
start_monostabil
await_form first_look 10000 "$out/first_headless.png"
xdotool windowfocus --sync "$window"

# Keys named as xdotool finds them on the present layout; each is checked to give STEP.
keys_give() {
  local key step
  while (($# >= 2)); do
    key=$1 step=$2
    shift 2
    xdotool key --clearmodifiers "$key"
    set_step "$step"
    await_size "$shown_width" "$shown_height"
    echo "ok: $key gives ${shown_width}x${shown_height}"
  done
}

# A key that must change nothing: the window keeps its size.
key_gives_nothing() {
  xdotool key --clearmodifiers "$1"
  sleep 0.5
  await_size "$shown_width" "$shown_height"
  echo "ok: $1 changes nothing"
}

setxkbmap cz
# The key left of ě types plus, without Shift.
[[ "$(xmodmap -pke)" == *"keycode  10 = plus 1 "* ]] || fail "the Czech layout did not take"
keys_give ctrl+plus 1.25 ctrl+minus 1 ctrl+KP_Add 1.25 ctrl+KP_Subtract 1
key_gives_nothing ctrl+equal
keys_give ctrl+plus 1.25 ctrl+eacute 1

setxkbmap us
[[ "$(xmodmap -pke)" == *"keycode  21 = equal plus "* ]] || fail "the English layout did not take"
keys_give ctrl+plus 1.25 ctrl+plus 1.5 ctrl+minus 1.25 ctrl+0 1
key_gives_nothing ctrl+equal
find_client_area
await_form back_to_100 5000 "$out/cue_headless.png"
