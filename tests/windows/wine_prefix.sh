#!/usr/bin/env bash
# Makes the Wine prefix that the tests of the Windows program share, once (a fresh prefix takes
# Wine tens of seconds to set up), and the locales they start the program in. It lives in the build folder (WINEPREFIX, from ctest) and is
# marked complete only when Wine has finished with it.
set -euo pipefail
# shellcheck source=../support/script_checks.sh
source "$(dirname "$0")/../support/script_checks.sh"
[[ -n "${WINEPREFIX:-}" ]] || fail "WINEPREFIX is not set; run the tests through ctest"
need_commands --part windows-test "wine and wine64" wine wineserver
readonly ready="$WINEPREFIX/.monostabil-ready"

# The locales the tests start the program in (wine.sh): Wine takes the user's interface language
# from the locale, and a machine may have none generated but C, in which Wine speaks English.
# They are made beside the prefix with localedef, for LOCPATH.
readonly locales="$WINEPREFIX.locales"
for locale in cs_CZ sk_SK; do
  if [[ ! -d "$locales/$locale.UTF-8" ]]; then
    need_commands "localedef (the locales package)" localedef
    [[ -f "/usr/share/i18n/locales/$locale" ]] || fail "the $locale locale's source is missing"
    mkdir -p "$locales"
    localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8" ||
      fail "localedef could not make $locale.UTF-8"
  fi
done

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
