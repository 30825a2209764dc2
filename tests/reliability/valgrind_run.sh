#!/usr/bin/env bash
# The real program under valgrind's memcheck in a virtual X server: START, one trigger pulse,
# STOP, then the window is closed. No invalid access and no definitely lost block may remain
# once the suppressions (system libraries only, each explained in the file) are applied.
#
#   valgrind_run.sh PROGRAM X_PROBE SUPPRESSIONS
set -euo pipefail
PROGRAM=$1
X_PROBE=$2
SUPPRESSIONS=$3
source "$(dirname "$0")/real_program.sh"

need_commands valgrind valgrind
SCRATCH=$(mktemp -d)
LOG="$SCRATCH/memcheck.log"
start_xvfb

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --error-exitcode=99 --num-callers=30 \
  --suppressions="$SUPPRESSIONS" --log-file="$LOG" "$PROGRAM" &
PROGRAM_PID=$!

# Under memcheck the fonts and pictures take seconds to prepare, minutes on a busy machine.
wait_window 300
wait_colour "$PANEL2_FACE" 300 "$BTN_FACE" "first frame"
# The shortest pulse, 100 kOhm and 10 uF, keeps the run under valgrind short.
click $R3_LOWER_ARROW
click $R3_LOWER_ARROW
for n in 1 2 3 4; do
  click $C_LOWER_ARROW
done
click 56 36
wait_colour "$PANEL2_FACE" 30 "$SILVER" "START"
wait_colour "$CHARGE_BAR_TOP" 60 "$RED" "the capacitor charging"
# A trigger in the very tick the bar fills starts the pulse late, and one this short would be
# over within that tick; a few more ticks let the circuit settle first.
sleep 1.5
click $BUTTON5_MIDDLE
wait_colour "$UG_PULSE_ROWS" 60 "$TRACE_BLUE" "the trigger pulse on Ug"
# The pulse of 0,7 s and the recovery are over in a few ticks.
wait_colour "$CHARGE_BAR_TOP" 60 "$RED" "the capacitor charged again"
click 56 36
wait_colour "$PANEL2_FACE" 30 "$BTN_FACE" "STOP"
"$X_PROBE" close "$WIN" || fail "the close request could not be sent"
wait_program_exit 120

echo "--- memcheck summary"
grep -E "definitely lost|indirectly lost|possibly lost|ERROR SUMMARY|suppressed" "$LOG" || true
if [ "$EXIT_CODE" -ne 0 ]; then
  echo "--- memcheck log"
  cat "$LOG"
  fail "the program under memcheck ended with $EXIT_CODE (99: memcheck found errors)"
fi
# The log also holds the summaries of helper processes the libraries start (dbus-launch):
# every one of them must be clean.
grep -q "ERROR SUMMARY: 0 errors" "$LOG" || fail "memcheck wrote no error summary"
if grep -q "ERROR SUMMARY: [1-9]" "$LOG"; then
  cat "$LOG"
  fail "memcheck counted errors"
fi
echo "PASS: START, pulse, STOP and close under memcheck without errors"
