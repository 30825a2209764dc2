#!/usr/bin/env bash
# Set-up, build and every test: the release build first, then the same suite under the
# address and undefined-behaviour sanitizers. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

for preset in release asan; do
  echo "== $preset =="
  cmake --preset "$preset" -DMONOSTABIL_WERROR="$werror" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
echo "All tests passed."
