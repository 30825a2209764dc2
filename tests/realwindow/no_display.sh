#!/usr/bin/env bash
# Without any display the program says so in one line on stderr and exits with code 1; it
# neither hangs nor runs on without a window.
set -euo pipefail

[[ -n "${MONOSTABIL:-}" ]] || { echo "FAIL: MONOSTABIL is not set; run this test through ctest" >&2; exit 1; }
out="${REALWINDOW_OUT:?}"
rm -rf "$out"
mkdir -p "$out"

code=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$MONOSTABIL" \
  >"$out/stdout" 2>"$out/stderr" || code=$?
((code != 124)) || { echo "FAIL: still running 20 s after start without a display" >&2; exit 1; }

lines=$(wc -l <"$out/stderr")
echo "exit code $code; stderr:"
cat "$out/stderr"
failed=0
((code == 1)) || { echo "FAIL: exit code $code, not 1" >&2; failed=1; }
[[ "$lines" -eq 1 && "$(tail -c 1 "$out/stderr" | od -An -c | tr -d ' ')" == '\n' ]] ||
  { echo "FAIL: stderr holds $lines lines, not exactly one" >&2; failed=1; }
grep -qi 'no display' "$out/stderr" || { echo "FAIL: stderr does not say that there is no display" >&2; failed=1; }
[[ ! -s "$out/stdout" ]] || { echo "FAIL: something was printed on stdout" >&2; failed=1; }
exit "$failed"
