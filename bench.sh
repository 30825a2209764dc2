#!/usr/bin/env bash
# Builds the release build and runs the benchmark suite; extra arguments go to the suite
# (for example --benchmark_min_time=2).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target monostabil_bench
exec build/bin/monostabil_bench "$@"
