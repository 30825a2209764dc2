#!/usr/bin/env bash
# The keys in the real window: ? and F1 show and hide the list of keys (and a click on its
# words puts it away), S starts, P pauses at rest (the caption says so and the window holds
# still), I triggers and shows it at once on the traces while the spinner keys are refused, K
# steps one tick into the pulse, P goes on, S stops; the trigger button then shows the focus
# rectangle, and everything else is the stopped look of the first frame.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

readonly oscillograms_rect=0,292,609,285
readonly button5_rect=8,248,91,25
readonly panel1_rect=0,0,113,289
# The title of the list of keys, a word on it rather than a gap between its words.
readonly help_title_x=250 help_title_y=33
readonly black=0,0,0
readonly help_yellow=255,255,225

# The window's caption as the window manager reads it.
caption_now() {
  xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

await_caption() {
  local want=$1 deadline=$(($(now_ms) + 5000)) seen
  while :; do
    seen=$(caption_now)
    [[ "$seen" == "$want" ]] && break
    (($(now_ms) < deadline)) || fail "the caption is '$seen', not '$want'"
    sleep 0.05
  done
  echo "ok: the caption reads '$want'"
}

press() {
  xdotool key --clearmodifiers "$1"
}

start_x_server
headless_first_look
start_monostabil
await_look first_look 10000 equals "$out/first_headless.png"
xdotool windowfocus --sync "$window"

# The question mark is read from the text the keys type: Shift and / here, Shift and , on a
# Czech keyboard.
press question
await_look help 5000 has $help_yellow $diagram_rect
press F1
await_look help_hidden 5000 lacks $help_yellow $diagram_rect \
  equals "$out/first_headless.png" $diagram_rect
press F1
await_look help_again 5000 has $help_yellow $diagram_rect
click_at $help_title_x $help_title_y
await_look help_clicked_away 5000 lacks $help_yellow $diagram_rect \
  equals "$out/first_headless.png" $diagram_rect

press s
await_look started 5000 pixel 32 30 $silver lacks $button_face $panel2_inside
await_look charged 10000 pixel $bar_top_x $bar_top_y $strip_red has $tint_yellow $t1_circle
# A trigger in the tick that fills the bar starts past the Ug pulse (see pulse_road.sh), so
# the key waits for the next tick.
await_look settled 5000 differs "$out/charged.png" $diagram_rect

press p
await_caption "Monostabilní obvod (pozastaveno)"
await_look paused 1000 pixel 32 30 $silver
sleep 1
await_look still_paused 1000 equals "$out/paused.png"

# The trigger shows at once on the Ube1 trace; T2 switches with the first step.
press i
await_look triggered 5000 differs "$out/paused.png" $oscillograms_rect \
  lacks $tint_yellow $t2_circle has $tint_yellow $t1_circle
# R3 up is refused while the pulse is under way: once the step after it shows, the control
# panel is still that of the moment of the trigger.
press Up
press k
await_look stepped 5000 has $tint_yellow $t2_circle lacks $tint_yellow $t1_circle \
  differs "$out/triggered.png" $oscillograms_rect equals "$out/triggered.png" $panel1_rect
sleep 0.6
await_look still_stepped 1000 equals "$out/stepped.png"
[[ "$(caption_now)" == "Monostabilní obvod (pozastaveno)" ]] || fail "a step ended the pause"

press p
await_caption "Monostabilní obvod"
await_look going_on 5000 differs "$out/stepped.png" $oscillograms_rect

press s
# STOP: the START look and the first look of the diagram come back; the trigger button now
# shows the dotted focus rectangle three pixels inside its face.
await_look stopped 5000 \
  equals "$out/first_headless.png" $panel2_rect \
  equals "$out/first_headless.png" $diagram_rect \
  differs "$out/first_headless.png" $button5_rect \
  pixel 11 251 $black pixel 12 251 $button_face pixel 13 251 $black
echo "ok: started, paused, triggered, stepped, went on and stopped from the keyboard"
