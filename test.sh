#!/usr/bin/env bash
# Set-up, build and every test: the release build first, then the same suite under the
# address and undefined-behaviour sanitizers. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
# The browser test's packages too (emscripten, chromium), the Windows build's with Wine, and
# Orca with speech-dispatcher: the suite checks the web page, the Windows program and the page
# as a screen reader reads it.
bash scripts/setup.sh browser-test windows-test screen-reader-test

jobs=$(nproc 2>/dev/null || echo 2)
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

# Where chromium is installed, the browser build and its test's driver too: the release
# configure below then registers the browser test with CTest.
if [ -x /usr/bin/chromium ]; then
  echo "== web =="
  ./build-web.sh
  npm ci --prefix tests/web --no-audit --no-fund
fi

# Where mingw-w64 and Wine are installed, the Windows program too: the release configure below
# then registers its tests under Wine with CTest.
if command -v x86_64-w64-mingw32-g++-win32 >/dev/null && command -v wine >/dev/null; then
  echo "== windows =="
  ./build-windows.sh
fi

for preset in release asan; do
  echo "== $preset =="
  cmake --preset "$preset" -DMONOSTABIL_WERROR="$werror" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
echo "All tests passed."
