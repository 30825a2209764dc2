#!/usr/bin/env bash
# Installs the Debian packages the build, the window and the tests need, when any is missing.
# Sourced by run.sh and test.sh; safe to run again.
set -euo pipefail

monostabil_packages=(
  build-essential cmake pkg-config
  libsdl2-dev libfreetype-dev libfontconfig-dev fonts-liberation2 libpng-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core
  xvfb xdotool x11-apps wmctrl
)

missing=()
for pkg in "${monostabil_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
