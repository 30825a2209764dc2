#!/usr/bin/env bash
# The real program in a real X server (Xvfb): CPU time used while stopped and while running
# with a pulse triggered (from /proc), peak resident memory, and the time from starting the
# program to its first frame on the screen.
#   bench/realwindow.sh            30 s stopped and 30 s running
#   SECONDS_EACH=10 bench/realwindow.sh
#   bench/realwindow.sh PROGRAM    another build of the program, e.g. to compare two
#   bench/realwindow.sh build-windows/monostabil.exe
#                                  the Windows program under Wine, in the tests' Wine prefix
#                                  (build/tests/windows/wineprefix unless WINEPREFIX is set);
#                                  the start counts from a Wine with no server running;
#                                  with WINE_WARM=1 Wine's server and services run already,
#                                  as Windows' own do when a program starts there
set -euo pipefail
program=$(realpath -e "${1:-$(dirname "$0")/../build/bin/monostabil}" 2>/dev/null || true)
cd "$(dirname "$0")/.."
seconds_each=${SECONDS_EACH:-30}
[ -n "$program" ] && [ -x "$program" ] || { echo "build first: cmake --preset release && cmake --build --preset release" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [[ "$program" == *.exe ]] && wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# The start is read by this very shell, which then becomes the program (exec), so the time
# measured runs from the exec to the first frame.
launcher=()
if [[ "$program" == *.exe ]]; then
  export WINEPREFIX=${WINEPREFIX:-$PWD/build/tests/windows/wineprefix}
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  [ -f "$WINEPREFIX/system.reg" ] || { echo "no Wine prefix at $WINEPREFIX: run ctest -R windows_wine_prefix" >&2; exit 1; }
  wineserver -k 2>/dev/null || true
  wineserver -w
  if [ -n "${WINE_WARM:-}" ]; then
    wineserver -p
    wine cmd /c exit
  fi
  launcher=(wine)
fi
(
  export MONOSTABIL_STARTUP_TIME=1
  echo "${EPOCHREALTIME/./}" >"$work/start_us"
  exec "${launcher[@]}" "$program" 2>"$work/stderr"
) &
app_pid=$!
for _ in $(seq 200); do grep -q "first frame shown" "$work/stderr" 2>/dev/null && break; sleep 0.02; done
shown_ns=$(sed -n 's/.*first frame shown at \([0-9]*\) ns.*/\1/p' "$work/stderr")
[ -n "$shown_ns" ] || { echo "the window never showed its first frame" >&2; cat "$work/stderr" >&2; exit 1; }
start_us=$(cat "$work/start_us")
startup_ms=$(( (shown_ns / 1000 - start_us) / 1000 ))

window=$(xdotool search --sync --name "Monostabiln" | head -n 1)
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

sleep 1
before=$(cpu_ticks "$app_pid")
sleep "$seconds_each"
stopped=$(( $(cpu_ticks "$app_pid") - before ))

click 56 36      # START
sleep 1.6        # power-up settles in five ticks
click 53 260     # the trigger
before=$(cpu_ticks "$app_pid")
sleep "$seconds_each"
running=$(( $(cpu_ticks "$app_pid") - before ))
peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$app_pid/status")

awk -v s="$stopped" -v r="$running" -v hz="$hz" -v secs="$seconds_each" \
    -v kb="$peak_kb" -v ms="$startup_ms" 'BEGIN {
  printf "stopped:  %.3f s CPU in %d s = %.3f %% of one core\n", s / hz, secs, 100 * s / hz / secs
  printf "running:  %.3f s CPU in %d s = %.3f %% of one core\n", r / hz, secs, 100 * r / hz / secs
  printf "peak RSS: %.1f MB\n", kb / 1024
  printf "start to first frame: %d ms\n", ms
}'
