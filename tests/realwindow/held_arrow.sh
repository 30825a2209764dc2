#!/usr/bin/env bash
# A held spinner arrow repeats: C's upper arrow held for a second and a half steps C from
# 50 µF to its limit of 100 µF (a step at the press, then one every 100 ms from 400 ms on),
# where a click steps it once. After the release the window is exactly the headless window
# after five clicks on that arrow.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

# The middle of UpDown2's upper arrow (the spinner lies at 92,150,17,25), and Label6 with
# the pulse length beside and below it.
readonly c_up_x=100 c_up_y=155
readonly c_labels_rect=8,150,80,72

start_x_server
headless_first_look
"$FORM_SNAPSHOT" "$out/one_click_headless.png" clicks $c_up_x,$c_up_y ||
  fail "form_snapshot could not write one click"
"$FORM_SNAPSHOT" "$out/five_clicks_headless.png" \
  clicks $c_up_x,$c_up_y $c_up_x,$c_up_y $c_up_x,$c_up_y $c_up_x,$c_up_y $c_up_x,$c_up_y ||
  fail "form_snapshot could not write five clicks"
start_monostabil
await_look first_look 10000 equals "$out/first_headless.png"

xdotool mousemove "$(screen_x $c_up_x)" "$(screen_y $c_up_y)" mousedown 1
sleep 1.5
xdotool mouseup 1
await_look released 5000 equals "$out/five_clicks_headless.png" \
  differs "$out/one_click_headless.png" $c_labels_rect
echo "ok: the held arrow stepped C to 100 µF, as five clicks do"
