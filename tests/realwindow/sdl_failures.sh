#!/usr/bin/env bash
# SDL failing under the running program, made to fail by tests/realwindow/sdl_faults.c:
#   - no window surface: the picture goes through a renderer's texture instead, pixel for pixel
#     the headless first look;
#   - showing the picture fails, or waiting for events fails at once: one line on stderr, exit
#     code 1, within seconds; neither a window that shows nothing nor a loop that never waits.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
[[ -n "${SDL_FAULTS:-}" ]] || fail "SDL_FAULTS is not set; run this test through ctest"

# The sanitizers' runtime need not come first in the process: the fault library does.
monostabil_env=(LD_PRELOAD="$SDL_FAULTS" ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=0")

start_x_server
headless_first_look

monostabil_env+=(MONOSTABIL_SDL_FAULT=surface)
start_monostabil
await_look through_texture 10000 equals "$out/first_headless.png"
stop_monostabil
unset 'monostabil_env[2]'

for fault in present wait; do
  case $fault in
    present) said="cannot show the window's picture (injected: the picture cannot be shown)" ;;
    wait) said="cannot wait for the window's events (injected: the event queue failed)" ;;
  esac
  code=0
  env -u SDL_VIDEODRIVER "${monostabil_env[@]}" MONOSTABIL_SDL_FAULT=$fault timeout 60 "$MONOSTABIL" \
    >"$out/$fault.out" 2>"$out/$fault.err" || code=$?
  echo "$fault: exit code $code; stderr: $(cat "$out/$fault.err")"
  ((code != 124)) || fail "$fault: still running 60 s after the failure"
  ((code == 1)) || fail "$fault: exit code $code, not 1"
  [[ "$(cat "$out/$fault.err")" == "monostabil: $said" ]] || fail "$fault: not the one expected line"
done
