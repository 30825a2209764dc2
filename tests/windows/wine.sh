# The Windows program under Wine, for the real-window tests: sourced by
# tests/realwindow/common.sh when REALWINDOW_HOST names this file, with MONOSTABIL the .exe and
# WINEPREFIX the tests' own Wine prefix (made once by wine_prefix.sh).
# The names set here are read by common.sh and the scripts that source it.
# shellcheck disable=SC2034

need_commands --part windows-test "wine and wine64" wine wineserver
[[ -n "${WINEPREFIX:-}" && -f "$WINEPREFIX/system.reg" ]] ||
  fail "WINEPREFIX does not name a Wine prefix; run the tests through ctest"
# Wine's own messages stay quiet; it never offers to install .NET or a web engine.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# Without a window manager Wine draws no frame but keeps the place of the one Windows has: a
# sizeable window's client area lies 4 pixels right of and 23 below its outer corner.
client_place_left=$((designed_left + 4))
client_place_top=$((designed_top + 23))

# `wine` becomes the program (exec), so its process id is the program's.
launch_monostabil() {
  # A Wine server left by an earlier start may serve an X display that is gone.
  wineserver -k 2>/dev/null || true
  wineserver -w
  # Czech, the program's own language, unless a test sets LC_ALL in monostabil_env: Wine's
  # interface language follows the locale, which wine_prefix.sh made beside the prefix.
  env LOCPATH="$WINEPREFIX.locales" LC_ALL=cs_CZ.UTF-8 "${monostabil_env[@]+"${monostabil_env[@]}"}" \
    wine "$MONOSTABIL" >"$out/monostabil.out" 2>"$out/monostabil.err" &
  program=$!
}
