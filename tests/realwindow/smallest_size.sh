#!/usr/bin/env bash
# The window's smallest size is the form at 100 %. Set smaller from outside (xdotool windowsize,
# which is how a window manager sets a size) it stays at the form's size and shows it whole:
# under openbox, which reads the smallest size the window hands it (the Windows program under
# Wine hands it none, and gives the size back itself), and with no window manager, where the
# window gives the size back. Set to the same smaller size once more, as a window manager that
# insists would, it keeps it, cropped; Ctrl and 0 then gives it the whole form back, though it
# is at that step already.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

start_x_server 24 1024x768
headless_first_look
# Ctrl and 0 shows the trigger button's focus cue, as every key of the window does.
"$FORM_SNAPSHOT" "$out/cue_headless.png" keys tab || fail "form_snapshot could not write the cue"
set_step 1

# Enlarges the window to 800 x 700, then asks for WIDTH x HEIGHT: the window comes back to the
# form's size (a change from 800 x 700, so one that shows the request was handled) and shows
# the whole form.
held_at_form_size() {
  local width=$1 height=$2 name=$3
  xdotool windowsize "$window" 800 700
  await_size 800 700
  xdotool windowsize "$window" "$width" "$height"
  await_size "$client_width" "$client_height"
  find_client_area
  await_form "$name" 10000 "$out/first_headless.png"
  echo "ok: asked for ${width}x${height}, the window stays ${client_width}x${client_height}, whole"
}

# With no window manager.
start_monostabil
await_form first_look 10000 "$out/first_headless.png"
held_at_form_size 319 277 given_back
xdotool windowsize "$window" 319 277
await_size 319 277
await_look cropped 10000 equals "$out/first_headless.png" 0,0,319,277
echo "ok: asked for 319x277 once more, the window keeps it and shows the form's top-left corner"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+0
await_size "$client_width" "$client_height"
find_client_area
await_form restored 10000 "$out/cue_headless.png"
echo "ok: Ctrl and 0 gave the cropped window its whole form back"
stop_monostabil

# Under a window manager, the sizes the window was cut to before.
start_window_manager
start_monostabil
await_form managed_first_look 10000 "$out/first_headless.png"
held_at_form_size 319 277 held_319
held_at_form_size 604 442 held_604
