#!/usr/bin/env bash
# Builds the Windows program on this Debian machine: build-windows/monostabil.exe, one file
# that runs on 64-bit Windows 10 and 11 with nothing installed and no DLL beside it, and
# build-windows/monostabil-windows.zip, the program with a short text on how to use it in each of
# its languages.
# Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh windows

jobs=$(nproc 2>/dev/null || echo 2)
out=build-windows
mkdir -p "$out"

# Replaces a file only when its new content differs, so an unchanged one rebuilds nothing.
replace_if_changed() {
  local new=$1 target=$2
  if cmp -s "$new" "$target"; then
    rm "$new"
  else
    mv "$new" "$target"
  fi
}

# The glyph atlas (every glyph the window can draw, rendered by the desktop build's FreeType,
# so the Windows window is the Linux one to the pixel) and the icon at the sizes Windows shows
# it, from the desktop build's tools.
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target font_atlas app_icon catalogue
build/bin/font_atlas "$out/glyphs.atlas.new" >/dev/null
replace_if_changed "$out/glyphs.atlas.new" "$out/glyphs.atlas"
build/bin/app_icon "$out/new-monostabil.ico" 16 20 24 32 40 48 64 96 128 256
replace_if_changed "$out/new-monostabil.ico" "$out/monostabil.ico"

cmake -S . -B "$out/cmake" --toolchain cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DMONOSTABIL_FONT_ATLAS="$PWD/$out/glyphs.atlas" \
  -DMONOSTABIL_WINDOWS_ICON="$PWD/$out/monostabil.ico" \
  -DMONOSTABIL_CATALOGUE_TOOL="$PWD/build/bin/catalogue" >/dev/null
cmake --build "$out/cmake" -j "$jobs" --target monostabil
cp "$out/cmake/bin/monostabil.exe" "$out/monostabil.exe"

# The text on how to use it in each language of the catalogue, under the name the language
# gives it (NAVOD.txt in Czech), for Windows' Notepad: UTF-8 with a byte order mark, lines
# ending in CR LF.
package=$out/package
rm -rf "$package" "$out/monostabil-windows.zip"
mkdir -p "$package"
cp "$out/monostabil.exe" "$package/"
texts=(monostabil.exe)
for po in po/*.po; do
  name=$(build/bin/catalogue text - po/cs.po "$po" NavodFileName)
  [[ "$name" =~ ^[A-Za-z0-9_-]+\.txt$ && ! -e "$package/$name" ]] ||
    { echo "build-windows.sh: $po names its text '$name', not a new NAME.txt" >&2; exit 1; }
  {
    printf '\xef\xbb\xbf'
    build/bin/catalogue text - po/cs.po "$po" NavodText | sed 's/$/\r/'
  } >"$package/$name"
  texts+=("$name")
done
(cd "$package" && zip -q -X -9 ../monostabil-windows.zip "${texts[@]}")
echo "$out/monostabil.exe ($(stat -c %s "$out/monostabil.exe") bytes) and $out/monostabil-windows.zip are ready."
