#!/usr/bin/env bash
# The road of one trigger pulse in the real window: START, power-up until the capacitor is
# full, the trigger, the timing pulse on the diagram and the oscillograms, then STOP and the
# stopped look of the first frame back on the diagram and the START/STOP panel.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

# Client coordinates and areas of the window.
readonly trigger_x=53 trigger_y=260
readonly top_rail_rect=209,25,192,2

readonly strip_blue=0,128,255

start_x_server
headless_first_look
start_monostabil
await_look first_look 10000 equals "$out/first_headless.png"

click_at $start_stop_x $start_stop_y
await_look started 5000 pixel 32 30 $silver lacks $button_face $panel2_inside
# Power-up takes five ticks of 200 ms; the trigger counts only once the bar is full. A trigger
# in the tick that fills the bar finds TickCount still at 5 and starts the timing run past the
# three samples of the Ug pulse, so the click waits for the next tick: the strips march on with
# every tick, and so the diagram differs from the first picture with the full bar.
await_look charged 10000 pixel $bar_top_x $bar_top_y $strip_red has $tint_yellow $t1_circle
await_look settled 5000 differs "$out/charged.png" $diagram_rect

click_at $trigger_x $trigger_y
# The first tick after the trigger tints T2 and starts the strips; one second on, the three
# samples of the Ug pulse have reached the right end of the top oscillogram.
sleep 1
await_look pulse 5000 \
  pixel 32 30 $silver lacks $button_face $panel2_inside \
  has $tint_yellow $t2_circle lacks $tint_yellow $t1_circle \
  has $trace_blue $ug_pulse_rect \
  has $strip_blue $top_rail_rect

click_at $start_stop_x $start_stop_y
# STOP: the START look comes back, every strip and tint goes and the diagram shows its first
# look again; the oscillograms keep the traces of the last tick.
await_look stopped 5000 \
  equals "$out/first_headless.png" $panel2_rect \
  equals "$out/first_headless.png" $diagram_rect \
  lacks $tint_yellow $diagram_rect \
  has $trace_blue $ug_pulse_rect
