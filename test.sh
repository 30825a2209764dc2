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
require_all=OFF
if [ "${CI:-}" = "true" ]; then
  werror=ON
  # Under CI every test set runs: the configure fails where one cannot.
  require_all=ON
fi

# The page, its tests' node modules and the Windows program, built afresh from these sources:
# the release configure below registers their tests, and says which test sets are on.
echo "== web =="
./build-web.sh
npm ci --prefix tests/web --no-audit --no-fund
echo "== windows =="
./build-windows.sh

for preset in release asan; do
  echo "== $preset =="
  cmake --preset "$preset" -DMONOSTABIL_WERROR="$werror" -DMONOSTABIL_REQUIRE_ALL_TESTS="$require_all"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
echo "All tests passed."
