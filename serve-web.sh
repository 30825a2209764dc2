#!/usr/bin/env bash
# Builds the browser version (see build-web.sh) and serves build-web/ on this machine only,
# at http://127.0.0.1:8609/ (another port with PORT=...), gzipped where the browser takes it.
# Ctrl+C stops the server.
set -euo pipefail
cd "$(dirname "$0")"
./build-web.sh
echo "Open the address below in a browser; Ctrl+C stops the server."
exec node web/serve.mjs build-web "${PORT:-8609}"
