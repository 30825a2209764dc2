#!/usr/bin/env bash
# On a screen of 8 bits per pixel SDL 2 has neither a window surface nor a renderer for the
# window, so the program cannot show its picture: it says so in one line on stderr, naming the
# screen's depth and SDL's reasons, and exits with code 1 rather than showing a window of one
# colour for ever.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
needs_x11_repairs "the screen's depth is asked of the X server"

start_x_server 8
code=0
env -u SDL_VIDEODRIVER ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  timeout 60 "$MONOSTABIL" >"$out/monostabil.out" 2>"$out/monostabil.err" || code=$?
echo "exit code $code; stderr:"
cat "$out/monostabil.err"
((code != 124)) || fail "still running 60 s after start on an 8-bit screen"
((code == 1)) || fail "exit code $code, not 1"
lines=$(wc -l <"$out/monostabil.err")
((lines == 1)) || fail "stderr holds $lines lines, not exactly one"
grep -q '^monostabil: cannot draw into the window on a screen of 8 bits per pixel' \
  "$out/monostabil.err" || fail "the line does not say that the 8-bit screen is the cause"
[[ ! -s "$out/monostabil.out" ]] || fail "something was printed on stdout"
