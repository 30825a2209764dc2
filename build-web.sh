#!/usr/bin/env bash
# Builds the browser version into build-web/: index.html, monostabil-page.js, monostabil.js and
# monostabil.wasm, ready to be copied to any static web server. Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh web

jobs=$(nproc 2>/dev/null || echo 2)

# The glyph atlas: every glyph the window can draw, rendered by the desktop build's FreeType,
# so the page's text is the desktop's to the pixel. Replaced only when it changed, so an
# unchanged atlas does not relink the module.
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target font_atlas
mkdir -p build-wasm
build/bin/font_atlas build-wasm/glyphs.atlas.new
if cmp -s build-wasm/glyphs.atlas.new build-wasm/glyphs.atlas; then
  rm build-wasm/glyphs.atlas.new
else
  mv build-wasm/glyphs.atlas.new build-wasm/glyphs.atlas
fi

# The module. Emscripten's optimizer runs on node and needs acorn from Debian's node modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S . -B build-wasm/cmake -DCMAKE_BUILD_TYPE=Release \
  -DMONOSTABIL_FONT_ATLAS="$PWD/build-wasm/glyphs.atlas" >/dev/null
cmake --build build-wasm/cmake -j "$jobs" --target monostabil_web

rm -rf build-web
mkdir -p build-web
cp web/index.html web/monostabil-page.js \
   build-wasm/cmake/web/monostabil.js build-wasm/cmake/web/monostabil.wasm build-web/
echo "build-web/ holds the page; ./serve-web.sh shows it on this machine."
