#!/usr/bin/env bash
# A minute of ticks in the real program keeps the 200 ms rhythm within 0.05 %: each tick ends a
# wait for the X connection that timed out, and strace times those waits' ends.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

readonly minute_s=60

need_commands strace strace

start_x_server
start_monostabil
click_at $start_stop_x $start_stop_y
await_look started 5000 pixel 32 30 $silver lacks $button_face $panel2_inside
# Every wait of the window's thread for a minute: its start (-ttt) and how long it lasted (-T).
strace -ttt -T -e trace=poll,ppoll -p "$program" -o "$out/waits.log" 2>"$out/strace.err" &
tracer=$!
started+=("$tracer")
sleep 1
grep -q . "$out/waits.log" || fail "strace could not follow the program: $(cat "$out/strace.err")"
sleep "$minute_s"
end_process "$tracer"
forget_started "$tracer"

# The end of every wait that timed out with a time limit: the moments the ticks fell due.
awk '/= 0 \(Timeout\)/ && match($0, /<[0-9.]+>/) {
       limit = $0; sub(/.*\], *[0-9]+, */, "", limit); sub(/\).*/, "", limit)
       if (limit + 0 > 0) printf "%.6f\n", $1 + substr($0, RSTART + 1, RLENGTH - 2)
     }' "$out/waits.log" >"$out/waits_ended.txt"
# SDL may wait a second time for the last millisecond its own clock has not yet counted, so
# one tick can end two timed-out waits a few milliseconds apart; the later one is the tick.
awk 'NR > 1 && $1 - previous > 0.05 { print previous } { previous = $1 }
     END { if (NR > 0) print previous }' "$out/waits_ended.txt" >"$out/ticks.txt"

# A busy machine can keep the program from running for longer than an interval; the ticks it
# missed then are by design never made up, and the rhythm starts afresh from the late tick. So
# the ticks are cut into stretches at every gap of more than one and a half intervals, and the
# rhythm is the slope of straight lines fitted to the stretches' ticks by least squares, one
# line per stretch with a common slope. A timer that counts each interval from when its tick
# was handled comes out slower by its handling delay in every stretch.
read -r count stretches period < <(awk '
  function close_stretch() {
    if (m > 1) { sxx += kk - k * k / m; sxy += kt - k * t / m; used += m; parts++ }
    m = 0; k = 0; t = 0; kk = 0; kt = 0
  }
  { now = $1 - 0
    if (m > 0 && now - last > 0.3) close_stretch()
    if (m == 0) t0 = now
    y = now - t0; k += m; t += y; kk += m * m; kt += m * y; m++; last = now }
  END { close_stretch(); if (sxx > 0) printf "%d %d %.6f\n", used, parts, sxy / sxx * 1000
        else print used + 0, parts + 0, 0 }' "$out/ticks.txt")
echo "$count ticks in $stretches stretches, $period ms apart on average"
((count >= minute_s * 4)) || fail "only $count ticks in stretches in $minute_s s (trace: $out/waits.log)"
awk -v p="$period" 'BEGIN { d = (p - 200) / 200; if (d < 0) d = -d; exit !(d <= 0.0005) }' ||
  fail "the ticks came $period ms apart on average, off 200 ms by more than 0.05 %"
