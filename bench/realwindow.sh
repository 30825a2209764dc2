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
# The view the window shows the form in:
#   SCREEN=1920x1080               the screen's size (1024x768 unless given)
#   XFT_DPI=144                    the desktop's scale in the X resources, so the window opens
#                                  at that step (144: 150 %, 192: 200 %)
#   FULL_SCREEN=1                  full screen (F11, under openbox), as large as the screen holds
# What the window shows while it runs:
#   MEASURE=1                      the measuring cursors (M), A moved to point 200 and B to the
#                                  newest point by the arrow keys, so both follow their samples
#                                  and the readout changes with every tick of the run measured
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
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

wm_pid=""
Xvfb -displayfd 3 -screen 0 "${SCREEN:-1024x768}x24" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
[ -z "${XFT_DPI:-}" ] || echo "Xft.dpi: $XFT_DPI" | xrdb -load -
if [ -n "${FULL_SCREEN:-}" ]; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
fi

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
# Keys rather than clicks, so the same script drives every view.
xdotool windowfocus --sync "$window"
press() { xdotool key --clearmodifiers "$1"; }
if [ -n "${FULL_SCREEN:-}" ]; then
  press F11
fi

sleep 1
before=$(cpu_ticks "$app_pid")
sleep "$seconds_each"
stopped=$(( $(cpu_ticks "$app_pid") - before ))

press s          # START
sleep 1.6        # power-up settles in five ticks
press i          # the trigger
if [ -n "${MEASURE:-}" ]; then
  right_times() { for ((k = 0; k < $1; k++)); do printf 'Right '; done; }
  # shellcheck disable=SC2046
  xdotool key --clearmodifiers m $(right_times 107) b $(right_times 93)
  sleep 0.5
fi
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
echo "window: $(xwininfo -id "$window" | sed -n 's/^ *-geometry *//p') on a ${SCREEN:-1024x768} screen"
