#!/usr/bin/env bash
# A minute of ticks in the real program keeps the 200 ms rhythm within 0.05 %: each tick ends a
# wait for the X connection that timed out, and strace times those waits' ends.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

readonly start_stop_x=56 start_stop_y=36
readonly panel2_inside=30,27,53,19
readonly silver=192,192,192
readonly button_face=236,233,216
readonly minute_s=60

command -v strace >/dev/null || fail "strace is not installed (scripts/setup.sh installs it)"

start_x_server
start_monostabil
click_at $start_stop_x $start_stop_y
await_look started 5000 pixel 32 30 $silver lacks $button_face $panel2_inside
# Traces a minute of waits and sets `count` (ticks seen), `stalls` (gaps of more than two
# intervals: the machine kept the program from running, and the ticks it missed are by design
# never made up) and `period` (ms per tick, the slope of a straight line fitted to the ticks'
# times by least squares, so that one tick woken late, the first while strace takes hold,
# hardly counts).
trace_minute() {
  local name=$1
  # Every wait of the window's thread: its start (-ttt) and how long it lasted (-T).
  strace -ttt -T -e trace=poll,ppoll -p "$program" -o "$out/$name.log" 2>"$out/strace.err" &
  local tracer=$!
  started+=("$tracer")
  sleep 1
  grep -q . "$out/$name.log" || fail "strace could not follow the program: $(cat "$out/strace.err")"
  sleep "$minute_s"
  end_process "$tracer"
  forget_started "$tracer"
  # The end of every wait that timed out with a time limit: the moments the ticks fell due.
  awk '/= 0 \(Timeout\)/ && match($0, /<[0-9.]+>/) {
         limit = $0; sub(/.*\], *[0-9]+, */, "", limit); sub(/\).*/, "", limit)
         if (limit + 0 > 0) printf "%.6f\n", $1 + substr($0, RSTART + 1, RLENGTH - 2)
       }' "$out/$name.log" >"$out/$name.ticks"
  read -r count stalls period < <(awk '{ t = $1 - 0; if (n == 0) t0 = t; else if (t - last > 0.4) s++
      last = t; x = n; y = t - t0; n++; sx += x; sy += y; sxx += x * x; sxy += x * y }
    END { if (n > 2) printf "%d %d %.6f\n", n, s, (n * sxy - sx * sy) / (n * sxx - sx * sx) * 1000
          else print n, s + 0, 0 }' "$out/$name.ticks")
  echo "$name: $count ticks, $stalls stalls, $period ms apart on average"
}

# A minute with stalls says more about the machine than about the timer: it is traced once more.
trace_minute first_minute
if ((stalls > 0)); then
  trace_minute second_minute
fi
((stalls == 0)) || fail "the machine is not idle: it stalled the program $stalls times in the minute"
((count >= minute_s * 5 - 10)) || fail "only $count timed-out waits in $minute_s s (traces in $out)"
awk -v p="$period" 'BEGIN { d = (p - 200) / 200; if (d < 0) d = -d; exit !(d <= 0.0005) }' ||
  fail "the ticks came $period ms apart on average, off 200 ms by more than 0.05 %"
