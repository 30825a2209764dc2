#!/usr/bin/env bash
# Set-up, build and open the window.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target monostabil
exec build/bin/monostabil "$@"
