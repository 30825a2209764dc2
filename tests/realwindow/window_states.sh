#!/usr/bin/env bash
# The zoom follows the window's size when the window manager sets it, so the form is never
# cropped: maximised on a 1400 x 1300 screen the window shows the form at 200 % (the largest
# step it holds), Ctrl and plus takes no step it does not hold, and restored to 609 x 577 it
# shows the form at 100 % again, whole. Full screen from a maximised window comes back
# maximised, with F11 and with Esc (which first closes the list of keys where it is shown).
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

start_x_server 24 1400x1300
start_window_manager
headless_first_look
"$FORM_SNAPSHOT" "$out/cue_headless.png" keys tab || fail "form_snapshot could not write the cue"

maximised() {
  [[ "$(window_state)" == *_NET_WM_STATE_MAXIMIZED_VERT* ]]
}

# Waits until the window is maximised (or, with `not`, is not) and larger (or not larger) than
# the form.
await_maximised() {
  local deadline=$(($(now_ms) + 10000))
  while :; do
    find_client_area any-size >/dev/null
    if [[ "${1:-}" == not ]]; then
      ! maximised && ((client_area_width == client_width)) && break
    else
      maximised && ((client_area_width > client_width)) && break
    fi
    (($(now_ms) < deadline)) || fail "the window is ${client_area_width}x${client_area_height}, state: $(window_state)"
    sleep 0.05
  done
  find_client_area any-size
}

set_step 1
start_monostabil
await_form first_look 10000 "$out/first_headless.png"
xdotool windowfocus --sync "$window"

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
await_maximised
set_step 2
await_form maximised 10000 "$out/first_headless.png"
xdotool key --clearmodifiers ctrl+plus
sleep 0.5
await_form maximised_plus 10000 "$out/cue_headless.png"
echo "ok: maximised, the form follows to 200 %, and Ctrl and plus takes no step beyond"

# Whether the screen shows the list of keys' pale yellow in a cut of it over the diagram.
help_shown() {
  xwd -root -silent >"$out/help.xwd"
  "$SCREEN_CHECK" "$out/help.xwd" 300 20 has 255,255,225 0,0,$client_width,$client_height >/dev/null
}

# Waits until the list of keys is shown (or, with `not`, is not).
await_help() {
  local deadline=$(($(now_ms) + 5000))
  until if [[ "${1:-}" == not ]]; then ! help_shown; else help_shown; fi; do
    (($(now_ms) < deadline)) || fail "the list of keys is ${1:+not }shown after 5 s"
    sleep 0.1
  done
}

# F11 and back: maximised again, at 200 %; F11 and Esc: the same. The first Esc closes the list
# of keys, and only the next leaves full screen.
for leave in F11 Escape; do
  xdotool key F11
  await_size 1400 1300
  if [[ "$leave" == Escape ]]; then
    xdotool key F1
    await_help
    xdotool key Escape
    await_help not
    [[ "$(window_state)" == *_NET_WM_STATE_FULLSCREEN* ]] || fail "Esc left full screen with the list of keys shown"
    echo "ok: in full screen Esc first closed the list of keys"
  fi
  xdotool key "$leave"
  await_maximised
  [[ "$client_left,$client_top" != 0,0 ]] || fail "after $leave the window still covers the screen"
  await_form "back_by_$leave" 10000 "$out/cue_headless.png"
  echo "ok: $leave left full screen, and the window is maximised as before"
done

wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
await_maximised not
set_step 1
await_form restored 10000 "$out/cue_headless.png"
echo "ok: restored by the window manager, the whole form at 100 %"
