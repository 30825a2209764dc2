#!/usr/bin/env bash
# `cmake --install` into a prefix that does not exist yet installs exactly the files of the
# table below, with their modes: the program, its menu entry, its icon at every size of the
# icon theme, the AppStream metadata, the manual page and the package's documents.
#
# ctest hands over BUILD_DIR (the build tree to install from), APPSTREAM_ID and ICON_SIZES.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for variable in BUILD_DIR APPSTREAM_ID ICON_SIZES; do
  [[ -n "${!variable:-}" ]] || fail "$variable is not set; run this test through ctest"
done

work=$(mktemp -d /tmp/monostabil-install-tree.XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

expected=(
  "755 bin/monostabil"
  "644 share/applications/monostabil.desktop"
  "644 share/metainfo/$APPSTREAM_ID.metainfo.xml"
  "644 share/man/man1/monostabil.1.gz"
  "644 share/doc/monostabil/copyright"
  "644 share/doc/monostabil/changelog.gz"
)
for size in $ICON_SIZES; do
  expected+=("644 share/icons/hicolor/${size}x${size}/apps/monostabil.png")
done

cmake --install "$BUILD_DIR" --prefix "$prefix" >"$work/install.log" ||
  fail "cmake --install failed: $(cat "$work/install.log")"
[[ -d "$prefix" ]] || fail "cmake --install did not create the prefix $prefix"

# Every entry that is not a directory, with its permission bits; directories come with files.
found=$(cd "$prefix" && find . ! -type d -printf '%m %P\n' | sort -k2)
wanted=$(printf '%s\n' "${expected[@]}" | sort -k2)
if [[ "$found" != "$wanted" ]]; then
  echo "installed (mode, path) against the table; < table only, > installed only:"
  diff <(echo "$wanted") <(echo "$found") || true
  fail "cmake --install did not install exactly the files of the table"
fi
empty=$(cd "$prefix" && find . -mindepth 1 -type d -empty -printf '%P\n')
[[ -z "$empty" ]] || fail "cmake --install made empty folders: $empty"
echo "ok: exactly the ${#expected[@]} files of the table, with their modes"

# The program is the one built, and each icon is a PNG of the size its folder names.
cmp -s "$prefix/bin/monostabil" "$BUILD_DIR/bin/monostabil" ||
  fail "bin/monostabil is not the program of the build tree"
for size in $ICON_SIZES; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/monostabil.png"
  # A PNG starts with its 8-byte signature and the IHDR chunk: width and height at bytes 16..23.
  header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
  [[ "${header:0:16}" == 89504e470d0a1a0a ]] || fail "$icon is not a PNG"
  width=$((16#${header:32:8}))
  height=$((16#${header:40:8}))
  [[ "$width,$height" == "$size,$size" ]] || fail "$icon is ${width}x${height}, not ${size}x${size}"
done
echo "ok: the program is the one built; the icons are PNGs of ${ICON_SIZES// /, } px"
