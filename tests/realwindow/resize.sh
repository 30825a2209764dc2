#!/usr/bin/env bash
# Resizing the real window: enlarged, it shows white right of and below the form and nothing
# moves; shrunk below the form, it takes the form's size back and shows the first look again
# (smallest_size.sh has the rest of the smallest size).
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

start_x_server
headless_first_look
start_monostabil
await_look first_look 10000 equals "$out/first_headless.png"

white=255,255,255
xdotool windowsize "$window" 800 700
# The form stays where it was, pixel for pixel.
await_look enlarged 10000 equals "$out/first_headless.png"
# Right of the form: client x 609..799 lie at x 418..608 of a cut that starts at client x 191.
shoot enlarged_right
"$SCREEN_CHECK" "$out/enlarged_right.xwd" $((client_left + 191)) "$client_top" \
  only "$white" 418,0,191,577 || fail "the window is not white right of the form"
# Below the form: client y 577..699 lie at y 454..576 of a cut that starts at client y 123.
"$SCREEN_CHECK" "$out/enlarged_right.xwd" "$client_left" $((client_top + 123)) \
  only "$white" 0,454,609,123 || fail "the window is not white below the form"

xdotool windowsize "$window" 400 300
await_size "$client_width" "$client_height"
await_look given_back 10000 equals "$out/first_headless.png"
echo "ok: enlarged without anything moving, and shrunk below the form given its size back"
