#!/usr/bin/env bash
# Installs the Debian packages the build, the window and the tests need, when any is missing.
# Sourced by run.sh and test.sh; safe to run again.
#   setup.sh               the desktop build and its tests
#   setup.sh web           also the browser build (build-web.sh, serve-web.sh)
#   setup.sh browser-test  also chromium, Firefox ESR and WebKitGTK's WebDriver, for the browser
#                          tests that test.sh runs when they are there
#   setup.sh windows       also the Windows build (build-windows.sh): mingw-w64 and zip
#   setup.sh windows-test  also Wine, for the tests of the Windows program that test.sh runs
#   setup.sh screen-reader-test  also Orca, speech-dispatcher with espeak-ng, PulseAudio and
#                          chromium, for the test of the page as Orca reads it
# Several of these may be given together.
set -euo pipefail

monostabil_packages=(
  build-essential cmake pkg-config
  libsdl2-dev libx11-dev libfreetype-dev libfontconfig-dev fonts-liberation2 libpng-dev
  libgtest-dev libbenchmark-dev valgrind
  fonts-dejavu-core xfonts-base
  xvfb xdotool x11-apps x11-utils wmctrl openbox strace
  # setxkbmap for the Czech keyboard; xrandr, xrdb and xmodmap for the screen and the desktop's scale.
  x11-xkb-utils x11-xserver-utils
  # The Debian package (package.sh) and its checks.
  dpkg-dev file lintian desktop-file-utils appstream
)
# Emscripten's optimizer runs on node and needs acorn; npm installs the browser test's driver.
# A node that brings its own npm (as NodeSource's does) must not get Debian's npm besides.
monostabil_web_packages=(emscripten node-acorn nodejs)
command -v npm >/dev/null 2>&1 || monostabil_web_packages+=(npm)
# WebKitGTK's page is driven through WebKitWebDriver in Xvfb, its zoom keys pressed by xdotool.
monostabil_browser_test_packages=(chromium firefox-esr webkit2gtk-driver)
# The Windows program is cross-built with mingw-w64 (its win32 thread model: no threads DLL)
# and run under Wine for its tests; Debian 12 runs 64-bit programs with wine64.
monostabil_windows_packages=(g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-win32 zip)
# Wine takes its interface language from the locale: the tests make the Czech and Slovak ones
# from the locales' sources.
monostabil_windows_test_packages=(wine wine64 locales)
# Orca reads the page in chromium, speaking through speech-dispatcher and espeak-ng into a null
# PulseAudio sink, on a display, session bus and window manager of the test's own.
monostabil_screen_reader_test_packages=(
  orca speech-dispatcher speech-dispatcher-espeak-ng dbus-x11 xvfb openbox xdotool chromium
  python3-pyatspi
)
# PulseAudio's recommends are a desktop's sound set-up, which the test does not want.
monostabil_no_recommends_packages=()

for part in "$@"; do
  case "$part" in
    web) monostabil_packages+=("${monostabil_web_packages[@]}") ;;
    browser-test)
      monostabil_packages+=("${monostabil_web_packages[@]}" "${monostabil_browser_test_packages[@]}")
      ;;
    windows) monostabil_packages+=("${monostabil_windows_packages[@]}") ;;
    windows-test)
      monostabil_packages+=("${monostabil_windows_packages[@]}" "${monostabil_windows_test_packages[@]}")
      ;;
    screen-reader-test)
      monostabil_packages+=("${monostabil_screen_reader_test_packages[@]}")
      monostabil_no_recommends_packages+=(pulseaudio)
      ;;
    *)
      echo "setup.sh: unknown part '$part'" >&2
      exit 2
      ;;
  esac
done

# The packages of the list named that are not installed yet.
missing_of() {
  local -n packages=$1
  local pkg
  for pkg in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
  done
}
mapfile -t missing < <(missing_of monostabil_packages)
mapfile -t missing_alone < <(missing_of monostabil_no_recommends_packages)

if ((${#missing[@]} + ${#missing_alone[@]})); then
  echo "Installing: ${missing[*]} ${missing_alone[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  if ((${#missing[@]})); then
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
  fi
  if ((${#missing_alone[@]})); then
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq \
      --no-install-recommends "${missing_alone[@]}"
  fi
fi
