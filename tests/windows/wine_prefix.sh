#!/usr/bin/env bash
# Makes the Wine prefix that the tests of the Windows program share, once: a fresh prefix takes
# Wine tens of seconds to set up. It lives in the build folder (WINEPREFIX, from ctest) and is
# marked complete only when Wine has finished with it.
set -euo pipefail
# shellcheck source=../support/script_checks.sh
source "$(dirname "$0")/../support/script_checks.sh"
[[ -n "${WINEPREFIX:-}" ]] || fail "WINEPREFIX is not set; run the tests through ctest"
need_commands --part windows-test "wine and wine64" wine wineserver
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
[[ -f "$WINEPREFIX/system.reg" ]] || fail "wineboot made no prefix in $WINEPREFIX"
touch "$ready"
echo "made the Wine prefix $WINEPREFIX in $(($(date +%s) - started)) s"
