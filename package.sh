#!/usr/bin/env bash
# Builds the Debian package of the desktop program: build/package/monostabil_<version>_<arch>.deb.
# Install it with `sudo apt-get install ./build/package/monostabil_*.deb`, remove it with
# `sudo apt-get remove monostabil` (or `purge`).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)"
cpack -G DEB --config build/CPackConfig.cmake -B build/package
ls -1 build/package/*.deb
