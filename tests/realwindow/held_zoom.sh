#!/usr/bin/env bash
# A change of zoom ends a held press without a click: R3's upper arrow held with the mouse
# steps R3 from 100 to 200 at once and would go on repeating after 400 ms; Ctrl and plus
# pressed while it is held enlarges the window, the pointer now lies over another part of the
# form, and R3 stays at 200, its arrow drawn released.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

start_x_server 24 1400x1300
headless_first_look
"$FORM_SNAPSHOT" "$out/r3_200_headless.png" keys down down up ||
  fail "form_snapshot could not write R3 at 200"

set_step 1
start_monostabil
await_form first_look 10000 "$out/first_headless.png"
xdotool windowfocus --sync "$window"
xdotool key Down Down
xdotool mousemove "$(screen_x $arrow_x)" "$(screen_y $arrow_y)" mousedown 1
# Without --clearmodifiers, which would let go of the mouse button while it types.
xdotool key ctrl+plus
sleep 1.2
xdotool mouseup 1
set_step 1.25
await_step_size
await_form held_through_zoom 5000 "$out/r3_200_headless.png"
echo "ok: the press ended when the zoom changed, R3 is 200"
