# Shared steps of the scripts that run the real program in a virtual X server. Sourced, not
# run. Every helper fails the script with one line on stderr.

# fail and need_commands.
# shellcheck source=../support/script_checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/script_checks.sh"
need_commands "xvfb and xdotool" Xvfb xdotool

# Starts Xvfb on a free display and exports DISPLAY; the server is ended when the script ends.
start_xvfb() {
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  trap stop_xvfb EXIT
  local n
  for n in $(seq 1 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  [ -s "$display_file" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$display_file")"
  rm -f "$display_file"
}

stop_xvfb() {
  if [ -n "${PROGRAM_PID:-}" ] && kill -0 "$PROGRAM_PID" 2>/dev/null; then
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
  fi
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  [ -n "${SCRATCH:-}" ] && rm -rf "$SCRATCH"
  return 0
}

# Waits up to $1 seconds until the program's window is shown and sets WIN to its id.
wait_window() {
  local seconds=$1
  WIN=$(timeout "$seconds" xdotool search --sync --onlyvisible --name '^Monostabiln' 2>/dev/null |
    head -n1) || true
  [ -n "$WIN" ] || fail "the window did not appear within $seconds s"
}

# Waits up to $2 seconds until the rectangle $1 (X,Y,W,H) of the window shows colour $3
# (R,G,B). A window that cannot be read (replaced by a new one while the program starts) is
# looked up again.
wait_colour() {
  local rect=$1 seconds=$2 colour=$3 what=$4 deadline code
  deadline=$((SECONDS + seconds))
  while ((SECONDS < deadline)); do
    code=0
    "$X_PROBE" has "$WIN" "$rect" "$colour" 2>/dev/null || code=$?
    [ "$code" -eq 0 ] && return 0
    if [ "$code" -eq 2 ]; then
      WIN=$(xdotool search --onlyvisible --name '^Monostabiln' 2>/dev/null | head -n1) || true
    fi
    sleep 0.2
  done
  fail "$what: no $colour in $rect of window ${WIN:-none} within $seconds s"
}

# Some pixel of the rectangle $1 of the window has the colour $2.
window_has() {
  "$X_PROBE" has "$WIN" "$1" "$2"
}

# A left click at window coordinates.
click() {
  xdotool mousemove --window "$WIN" "$1" "$2" click 1
  sleep 0.3
}

# Waits up to $1 seconds for the program started in the background as PROGRAM_PID to end,
# and sets EXIT_CODE to its exit code.
wait_program_exit() {
  local seconds=$1 deadline
  deadline=$((SECONDS + seconds))
  while kill -0 "$PROGRAM_PID" 2>/dev/null && ((SECONDS < deadline)); do
    sleep 0.2
  done
  kill -0 "$PROGRAM_PID" 2>/dev/null && fail "the program did not end within $seconds s"
  EXIT_CODE=0
  wait "$PROGRAM_PID" || EXIT_CODE=$?
  PROGRAM_PID=
}

# Places of the window, in client coordinates.
PANEL2_FACE="32,30,4,12"           # inside START/STOP, left of its caption
PANEL2_CAPTION="30,27,53,19"
BUTTON5_MIDDLE="53 260"
R3_LOWER_ARROW="100 129"
C_LOWER_ARROW="100 169"
CHARGE_BAR_TOP="444,116,7,1"       # the top row of a full charge bar, 25 px high
UG_PULSE_ROWS="18,323,559,5"       # Ug's rows of the pulse top, sample 30
LABEL11="59,200,39,19"
BTN_FACE="236,233,216"
SILVER="192,192,192"
RED="255,0,0"
TRACE_BLUE="0,0,255"
BLACK="0,0,0"
