# The clock and the ending of processes that the test scripts start. Sourced by the scripts.

now_ms() {
  date +%s%3N
}

# Asks a process to end and kills it if it has not ended within three seconds.
end_process() {
  local pid=$1 deadline
  kill "$pid" 2>/dev/null || return 0
  deadline=$(($(now_ms) + 3000))
  while kill -0 "$pid" 2>/dev/null && (($(now_ms) < deadline)); do
    sleep 0.05
  done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
