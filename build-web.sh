#!/usr/bin/env bash
# Builds the browser version into build-web/: the page (index.html with its scripts and the
# module inside, the manifest, icons and the service worker sw.js), ready to be copied to any
# static web server, and monostabil.html, the same page in one file that opens from a disk.
# Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh web

jobs=$(nproc 2>/dev/null || echo 2)

# The glyph atlas: every glyph the window can draw, rendered by the desktop build's FreeType,
# so the page's text is the desktop's to the pixel. Replaced only when it changed, so an
# unchanged atlas does not relink the module.
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target font_atlas app_icon form_facts catalogue \
  form_snapshot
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
  -DMONOSTABIL_FONT_ATLAS="$PWD/build-wasm/glyphs.atlas" \
  -DMONOSTABIL_CATALOGUE_TOOL="$PWD/build/bin/catalogue" >/dev/null
cmake --build build-wasm/cmake -j "$jobs" --target monostabil_web

# The icons of the installed page, drawn from the window's diagram.
mkdir -p build-wasm/icons
build/bin/app_icon build-wasm/icons 32 192 512

# The catalogue's languages for the page: each one's texts and the module's table of it
# (without the texts no program shows), and the window's facts in it (its list of keys).
rm -rf build-wasm/languages
mkdir -p build-wasm/languages
for po in po/*.po; do
  tag=$(basename "$po" .po)
  build/bin/catalogue json --for browser "build-wasm/languages/$tag.json" po/cs.po "$po"
  build/bin/form_snapshot "build-wasm/languages/form-$tag.json" language "$tag"
done

# The page, sized by the window's facts that the desktop build wrote (build/bin/form.json).
rm -rf build-web
node web/make-site.mjs build-wasm/cmake/web build-wasm/icons build/bin/form.json build-web \
  build-wasm/languages
echo "build-web/ holds the page; ./serve-web.sh shows it on this machine."
