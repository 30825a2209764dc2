#!/usr/bin/env bash
# A stopped Windows program uses no CPU: for 10 s after its first look it gets not one clock
# tick of CPU time. The same while running is printed for comparison, and so is the Wine
# server's time, which every Windows call of the program goes through; Wine's own services
# keep the server at a few ticks in 10 s also beside a program that only waits for messages.
# shellcheck source=../realwindow/common.sh
source "$(dirname "$0")/../realwindow/common.sh"

readonly seconds=10
readonly trigger_x=53 trigger_y=260

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# The Wine server of this test's prefix: it works in a folder named after the prefix's device
# and inode.
wine_server_of_prefix() {
  local folder pid
  folder="server-$(stat -c %D "$WINEPREFIX")-$(printf %x "$(stat -c %i "$WINEPREFIX")")"
  for pid in $(pgrep wineserver); do
    if [[ "$(readlink "/proc/$pid/cwd")" == */"$folder" ]]; then
      echo "$pid"
      return 0
    fi
  done
  fail "no Wine server works for $WINEPREFIX ($folder)"
}

start_x_server
headless_first_look
start_monostabil
await_look first_look 10000 equals "$out/first_headless.png"
server=$(wine_server_of_prefix)
sleep 1

program_before=$(cpu_ticks "$program")
server_before=$(cpu_ticks "$server")
sleep $seconds
program_ticks=$(($(cpu_ticks "$program") - program_before))
server_ticks=$(($(cpu_ticks "$server") - server_before))
echo "stopped, $seconds s: the program $program_ticks ticks, the Wine server $server_ticks ticks" \
  "(a tick is $((1000 / $(getconf CLK_TCK))) ms)"

click_at $start_stop_x $start_stop_y
sleep 1.6
click_at $trigger_x $trigger_y
program_before=$(cpu_ticks "$program")
server_before=$(cpu_ticks "$server")
sleep $seconds
echo "running with a pulse, $seconds s: the program $(($(cpu_ticks "$program") - program_before))" \
  "ticks, the Wine server $(($(cpu_ticks "$server") - server_before)) ticks"

((program_ticks == 0)) || fail "the stopped program used $program_ticks ticks of CPU in $seconds s"
echo "ok: stopped, the program used no CPU"
