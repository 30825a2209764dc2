#!/usr/bin/env bash
# Makes the Wine prefix that the tests of the Windows program share, once: a fresh prefix takes
# Wine tens of seconds to set up. It lives in the build folder (WINEPREFIX, from ctest) and is
# marked complete only when Wine has finished with it.
set -euo pipefail
[[ -n "${WINEPREFIX:-}" ]] || { echo "FAIL: WINEPREFIX is not set; run the tests through ctest" >&2; exit 1; }
command -v wine >/dev/null || { echo "FAIL: wine is not installed (scripts/setup.sh windows-test)" >&2; exit 1; }
readonly ready="$WINEPREFIX/.monostabil-ready"
if [[ -f "$ready" ]]; then
  echo "the Wine prefix $WINEPREFIX is there"
  exit 0
fi
rm -rf "$WINEPREFIX"
mkdir -p "$(dirname "$WINEPREFIX")"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
started=$(date +%s)
# Without a display Wine sets the prefix up with no window of its own.
env -u DISPLAY -u WAYLAND_DISPLAY wine wineboot --init
wineserver -w
[[ -f "$WINEPREFIX/system.reg" ]] || { echo "FAIL: wineboot made no prefix in $WINEPREFIX" >&2; exit 1; }
touch "$ready"
echo "made the Wine prefix $WINEPREFIX in $(($(date +%s) - started)) s"
