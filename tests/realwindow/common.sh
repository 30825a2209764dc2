# Shared by the real-window tests, sourced by each of them: a private X server, the program in
# it, screenshots and the checks on them. Every process started here ends when the test exits.
#
# ctest hands over the paths: MONOSTABIL (the program), FORM_SNAPSHOT and HEADLESS_FRAME (the
# headless frames to compare with), SCREEN_CHECK (the checks on a screenshot) and
# REALWINDOW_OUT (a folder of its own for this test's screenshots, PNGs and logs). A program
# that runs on another host names in REALWINDOW_HOST a script sourced at the end of this file,
# which starts it its own way (tests/windows/wine.sh: the Windows program under Wine).

# The names set here are read by the scripts that source this file.
# shellcheck disable=SC2034
set -euo pipefail

readonly caption="Monostabilní obvod"
# The form's client area and the place its outer frame is designed for, as the window itself
# gives them: the build writes them into form.json beside form_snapshot (the page is made from
# the same file).
form_fact() {
  local json pattern="\"$1\": (-?[0-9]+)"
  json="$(dirname "${FORM_SNAPSHOT:-}")/form.json"
  if [[ ! -r "$json" || ! "$(<"$json")" =~ $pattern ]]; then
    echo "FAIL: $json gives no $1 (the build writes it with form_snapshot)" >&2
    exit 1
  fi
  echo "${BASH_REMATCH[1]}"
}
client_width=$(form_fact width)
client_height=$(form_fact height)
designed_left=$(form_fact left)
designed_top=$(form_fact top)
readonly client_width client_height designed_left designed_top
# Where the client area stands without a window manager: the designed place, as the window has
# no frame then (a host that keeps a frame of its own moves it).
client_place_left=$designed_left
client_place_top=$designed_top
# Places in the client area (x,y or x,y,width,height) and colours (r,g,b) the tests read.
readonly start_stop_x=56 start_stop_y=36  # the middle of START/STOP
readonly arrow_x=100 arrow_y=115          # the middle of R3's upper arrow
readonly panel2_rect=27,24,59,25
readonly panel2_inside=30,27,53,19
readonly diagram_rect=120,8,489,257
readonly t1_circle=180,155,40,40
readonly t2_circle=480,155,40,40
readonly ug_pulse_rect=540,325,38,1
# The top row of the charge bar between the capacitor's plates, red only when it is full.
readonly bar_top_x=447 bar_top_y=116
readonly silver=192,192,192
readonly button_face=236,233,216
readonly tint_yellow=255,255,128
readonly strip_red=255,0,0
readonly trace_blue=0,0,255
# How the window shows the form: at `view_zoom` times (a whole number), or, when that is 0, at
# a scale between whole numbers that makes it shown_width x shown_height screen pixels. The
# tests that zoom change them with set_step and set_full_screen.
view_zoom=1
shown_width=$client_width
shown_height=$client_height

# fail and need_commands.
# shellcheck source=../support/script_checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/script_checks.sh"
# now_ms and end_process.
# shellcheck source=../support/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"

# Ends the test as skipped (exit code 77, which ctest reports as a skip) where the program was
# built without its X11 repairs (MONOSTABIL_X11=OFF), since the test checks one of them; the
# arguments say which.
needs_x11_repairs() {
  if [[ "${MONOSTABIL_X11:-ON}" == OFF ]]; then
    echo "skipped: the program was built without its X11 repairs (MONOSTABIL_X11=OFF): $*"
    exit 77
  fi
}

for variable in MONOSTABIL FORM_SNAPSHOT HEADLESS_FRAME SCREEN_CHECK REALWINDOW_OUT; do
  [[ -n "${!variable:-}" ]] || fail "$variable is not set; run the real-window tests through ctest"
done
need_commands "xvfb, xdotool, x11-apps and x11-utils" Xvfb xdotool xwd xwininfo xprop

out="$REALWINDOW_OUT"
rm -rf "$out"
mkdir -p "$out"

# Processes this test started, ended newest first on exit.
started=()

end_started() {
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    end_process "${started[i]}"
  done
}
trap end_started EXIT

forget_started() {
  local pid=$1 kept=() p
  for p in "${started[@]}"; do
    [[ "$p" == "$pid" ]] || kept+=("$p")
  done
  started=("${kept[@]+"${kept[@]}"}")
}

# Starts Xvfb on a display number it finds free itself and points DISPLAY at it; the screen
# has 24 bits per pixel unless another depth is given, and is 1024x768 unless a size WxH is
# given after the depth.
start_x_server() {
  local depth=${1:-24} size=${2:-1024x768} display_file="$out/display" number="" deadline
  : >"$display_file"
  Xvfb -displayfd 3 -screen 0 "${size}x$depth" -nolisten tcp -noreset \
    3>"$display_file" >"$out/xvfb.log" 2>&1 &
  local pid=$!
  started+=("$pid")
  deadline=$(($(now_ms) + 15000))
  # Xvfb writes the number and a newline once it accepts clients.
  until [[ "$(tail -c 1 "$display_file" | od -An -c | tr -d ' ')" == '\n' ]]; do
    kill -0 "$pid" 2>/dev/null || fail "Xvfb ended at start; its log: $(cat "$out/xvfb.log")"
    (($(now_ms) < deadline)) || fail "Xvfb did not report a display within 15 s"
    sleep 0.05
  done
  number=$(tr -dc '0-9' <"$display_file")
  export DISPLAY=":$number"
  unset WAYLAND_DISPLAY
  echo "X server on $DISPLAY"
}

# Starts openbox, a window manager that frames windows and turns a close request into
# WM_DELETE_WINDOW, and waits until it has taken over the screen.
start_window_manager() {
  need_commands "openbox and wmctrl" openbox wmctrl
  openbox --sm-disable >"$out/openbox.log" 2>&1 &
  local pid=$!
  started+=("$pid")
  local deadline=$(($(now_ms) + 15000))
  until wmctrl -m >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || fail "openbox ended at start; its log: $(cat "$out/openbox.log")"
    (($(now_ms) < deadline)) || fail "openbox did not take over the screen within 15 s"
    sleep 0.05
  done
}

# Starts the program and waits for its window to be shown. Sets `program` (its process id),
# `window` (the X window id), `client_left` and `client_top` (the client area on the screen).
# Variables set in `monostabil_env` (NAME=VALUE) are added to the program's environment.
start_monostabil() {
  launch_monostabil
  started+=("$program")
  await_window
  find_client_area
}

# Waits for the first window of `program` to be shown and sets `window` to its X window id.
await_window() {
  window=""
  # A sanitizer build on a busy machine takes its time to draw the pictures.
  local deadline=$(($(now_ms) + 60000))
  while [[ -z "$window" ]]; do
    if ! kill -0 "$program" 2>/dev/null; then
      local code=0
      wait "$program" || code=$?
      forget_started "$program"
      fail "the program ended (exit code $code) before its window was shown; stderr: $(cat "$out/monostabil.err")"
    fi
    (($(now_ms) < deadline)) || fail "no window of the program was shown within 60 s"
    sleep 0.05
    window=$(shown_window_of "$program")
  done
}

# Starts the program in the background, its output in monostabil.out and .err, and sets
# `program` to its process id.
launch_monostabil() {
  # In the sanitizer build the leak check at exit would report what libdbus (opened by SDL)
  # keeps until the process ends, and it takes seconds; the window code's own leaks are found
  # by the headless tests, so here it is off. Memory and undefined-behaviour errors still stop
  # the program.
  env -u SDL_VIDEODRIVER -u GDK_SCALE ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "${monostabil_env[@]+"${monostabil_env[@]}"}" \
    "$MONOSTABIL" >"$out/monostabil.out" 2>"$out/monostabil.err" &
  program=$!
}

# A form length at a zoom step (1, 1.25, 1.5, 2, ...) in screen pixels: the whole pixels the
# scaled length covers.
shown_length() {
  awk -v n="$1" -v s="$2" 'BEGIN { printf "%d", int(n * s + 1e-6) }'
}

# The window shows the form at zoom step STEP from its corner.
set_step() {
  shown_width=$(shown_length $client_width "$1")
  shown_height=$(shown_length $client_height "$1")
  whole_or_none
}

# The window fills a screen of WIDTH x HEIGHT and shows the form as large as it fits, centred:
# sets the scale and `client_left`, `client_top` to the form's corner on the screen.
set_full_screen() {
  local width=$1 height=$2
  read -r shown_width shown_height client_left client_top < <(awk -v w="$width" -v h="$height" \
    -v fw=$client_width -v fh=$client_height 'BEGIN {
      s = w / fw < h / fh ? w / fw : h / fh
      sw = int(fw * s + 1e-6); sh = int(fh * s + 1e-6)
      printf "%d %d %d %d\n", sw, sh, int((w - sw) / 2), int((h - sh) / 2) }')
  whole_or_none
  echo "full screen: the form at ${shown_width}x${shown_height} from $client_left,$client_top"
}

whole_or_none() {
  if ((shown_width % client_width == 0 &&
    shown_height * client_width == shown_width * client_height)); then
    view_zoom=$((shown_width / client_width))
  else
    view_zoom=0
  fi
}

# Waits up to 10 s until the window's client area is WIDTH x HEIGHT.
await_size() {
  local want_width=$1 want_height=$2 deadline=$(($(now_ms) + 10000)) info width height
  while :; do
    info=$(xwininfo -id "$window")
    width=$(sed -n 's/^ *Width: *//p' <<<"$info")
    height=$(sed -n 's/^ *Height: *//p' <<<"$info")
    [[ "$width" == "$want_width" && "$height" == "$want_height" ]] && break
    (($(now_ms) < deadline)) || fail "the window is ${width}x${height}, not ${want_width}x${want_height}"
    sleep 0.05
  done
}

# Waits until the window's client area shows the form at the step set by set_step, and finds
# where it lies.
await_step_size() {
  await_size "$shown_width" "$shown_height"
  find_client_area
}

# The first shown window of a process, or nothing. xdotool also lists a window that goes away
# while it looks (it reports an X error and prints the id all the same), so a candidate counts
# only once xwininfo still finds it mapped.
shown_window_of() {
  local candidate
  for candidate in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true); do
    if xwininfo -id "$candidate" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      echo "$candidate"
      return 0
    fi
  done
}

# The client area's place and size on the screen. xwininfo gives the place on the screen also
# when a window manager has put the window into a frame of its own. The size must be that of
# the form as shown, unless `any-size` is given (a maximised window is larger than the form):
# then `client_area_width` and `client_area_height` tell it.
find_client_area() {
  local info
  info=$(xwininfo -id "$window")
  client_left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  client_top=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  client_area_width=$(sed -n 's/^ *Width: *//p' <<<"$info")
  client_area_height=$(sed -n 's/^ *Height: *//p' <<<"$info")
  [[ "${1:-}" == any-size ||
    ("$client_area_width" == "$shown_width" && "$client_area_height" == "$shown_height") ]] ||
    fail "the client area is ${client_area_width}x${client_area_height}, not ${shown_width}x${shown_height}"
  echo "window $window, client area ${client_area_width}x${client_area_height} at $client_left,$client_top"
}

# The screen point where the window shows the form pixel X,Y (its centre), as "x y".
form_to_screen() {
  awk -v x="$1" -v y="$2" -v l="$client_left" -v t="$client_top" -v sw="$shown_width" \
    -v sh="$shown_height" -v fw=$client_width -v fh=$client_height \
    'BEGIN { printf "%d %d\n", l + int((x + 0.5) * sw / fw), t + int((y + 0.5) * sh / fh) }'
}

# The window manager's state of the window (_NET_WM_STATE), e.g. "..._MAXIMIZED_VERT, ...".
window_state() {
  xprop -id "$window" _NET_WM_STATE | sed 's/^[^=]*= *//'
}

# Ends the program the test started and forgets it.
stop_monostabil() {
  end_process "$program"
  forget_started "$program"
}

# Waits up to `timeout_ms` for the program to end; sets `exit_code` and `ended_after_ms`
# (counted from `since_ms`). Returns 1 if it is still running then.
await_exit() {
  local since_ms=$1 timeout_ms=$2
  local deadline=$((since_ms + timeout_ms))
  while kill -0 "$program" 2>/dev/null; do
    (($(now_ms) < deadline)) || return 1
    sleep 0.01
  done
  ended_after_ms=$(($(now_ms) - since_ms))
  exit_code=0
  wait "$program" || exit_code=$?
  forget_started "$program"
}

# Takes a screenshot called NAME: the whole screen, or with `window` as second argument only
# the window's client area (quicker, for a look that lasts only a moment).
shoot() {
  local name=$1 what=${2:-screen}
  if [[ "$what" == window ]]; then
    xwd -id "$window" -silent >"$out/$name.xwd"
    shot_left=0
    shot_top=0
  else
    xwd -root -silent >"$out/$name.xwd"
    shot_left=$client_left
    shot_top=$client_top
  fi
}

# Runs screen_check's CHECKS on the screenshot NAME and saves its client area as NAME.png (one
# pixel of each square when the window enlarges the form by a whole number). Between whole
# numbers the only check is `smooth REF.png`, and NAME.png is the form as the screen shows it.
check() {
  local name=$1
  shift
  if ((view_zoom == 0)); then
    "$SCREEN_CHECK" "$out/$name.xwd" "$shot_left" "$shot_top" shown "$shown_width" \
      "$shown_height" save "$out/$name.png" "$@"
  else
    "$SCREEN_CHECK" "$out/$name.xwd" "$shot_left" "$shot_top" zoom "$view_zoom" \
      save "$out/$name.png" "$@"
  fi
}

# Waits up to TIMEOUT_MS for the screen to show the headless frame REF as the window's view
# shows it: enlarged exactly at a whole number, sharp bilinear between.
await_form() {
  local name=$1 timeout_ms=$2 reference=$3
  if ((view_zoom == 0)); then
    await_look "$name" "$timeout_ms" smooth "$reference"
  else
    await_look "$name" "$timeout_ms" equals "$reference"
  fi
}

# Takes screenshots called NAME until CHECKS all hold on one, for up to `timeout_ms`; fails
# with the checks of the last screenshot when they never do.
await_look() {
  local name=$1 timeout_ms=$2
  shift 2
  local deadline=$(($(now_ms) + timeout_ms)) result code
  while :; do
    shoot "$name"
    if result=$(check "$name" "$@"); then
      echo "$result"
      return 0
    else
      code=$?
    fi
    ((code == 1)) || fail "screen_check could not run on $out/$name.xwd"
    if (($(now_ms) >= deadline)); then
      echo "$result"
      fail "the window did not show the expected look '$name' within $((timeout_ms / 1000)) s" \
        "(last screenshot: $out/$name.png)"
    fi
    sleep 0.1
  done
}

# Client coordinates of the window to screen coordinates, for xdotool.
screen_x() { echo $((client_left + $1)); }
screen_y() { echo $((client_top + $1)); }

click_at() {
  xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")" click 1
}

# Writes the headless first frame of the window as first_headless.png.
headless_first_look() {
  "$FORM_SNAPSHOT" "$out/first_headless.png" || fail "form_snapshot could not write the first look"
}

if [[ -n "${REALWINDOW_HOST:-}" ]]; then
  # shellcheck source=/dev/null
  source "$REALWINDOW_HOST"
fi
