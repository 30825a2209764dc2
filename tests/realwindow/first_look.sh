#!/usr/bin/env bash
# The first look of the real window: its client area shows exactly the pixels of the headless
# first frame, the window stands at its designed place and its caption is the UTF-8 title.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

start_x_server
headless_first_look
start_monostabil

# Without a window manager there is no frame, so the client area takes the frame's place.
[[ "$client_left,$client_top" == "$designed_left,$designed_top" ]] ||
  fail "the client area is at $client_left,$client_top, not at the designed $designed_left,$designed_top"

await_look first_look 10000 equals "$out/first_headless.png"

# The caption as UTF-8 bytes, the way a window manager reads it for its title bar.
expected_bytes=$(printf '%s' "$caption" | od -An -tx1 | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
name_property=$(xprop -id "$window" -f _NET_WM_NAME 8x _NET_WM_NAME)
[[ "$name_property" == "_NET_WM_NAME(UTF8_STRING) = "* ]] ||
  fail "the window has no UTF-8 caption: $name_property"
seen_bytes=$(sed 's/^[^=]*= //; s/0x//g; s/,//g' <<<"$name_property")
[[ "$seen_bytes" == "$expected_bytes" ]] ||
  fail "the caption bytes are '$seen_bytes', not those of \"$caption\": '$expected_bytes'"
echo "ok: caption \"$caption\" as UTF8_STRING"
