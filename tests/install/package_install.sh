#!/usr/bin/env bash
# The Debian package as a school's administrator uses it: built with cpack, checked by lintian,
# installed with `apt-get install ./monostabil_<version>_<arch>.deb`, then `monostabil` on the
# PATH opens its window (caption, icon and window class the menu entry expects, the first look
# of the headless window), the menu entry and the AppStream metadata validate, the icon is
# there at every size, and removing and purging the package leaves the machine as it was.
#
# It changes the machine while it runs, so it needs root and takes a lock that other copies
# of the test (from other checkouts) wait for; whatever happens, the package is purged again
# on exit. A package left behind by a run that was killed is purged by the next run.
#
# ctest hands over BUILD_DIR, APPSTREAM_ID, ICON_SIZES, WINDOW_ICON_CHECK and
# what the real-window helpers need (common.sh; MONOSTABIL is set here to the installed one).

# shellcheck source-path=SCRIPTDIR
# shellcheck disable=SC2317  # cleanup runs from the exit trap
set -euo pipefail
readonly skip=77

if [[ "$(id -u)" -ne 0 ]]; then
  echo "SKIP: installing a package needs root"
  exit "$skip"
fi

export MONOSTABIL=/usr/bin/monostabil
# shellcheck source=../realwindow/common.sh
source "$(dirname "$0")/../realwindow/common.sh"

for variable in BUILD_DIR APPSTREAM_ID ICON_SIZES WINDOW_ICON_CHECK; do
  [[ -n "${!variable:-}" ]] || fail "$variable is not set; run this test through ctest"
done
need_commands "cmake, apt, dpkg, lintian, desktop-file-utils, appstream and util-linux" \
  cpack apt-get dpkg lintian desktop-file-validate appstreamcli flock

readonly package=monostabil
readonly marker=/var/lib/monostabil-package-test.installed
readonly lock=/var/lib/monostabil-package-test.lock
readonly apt_options=(-y -q -o DPkg::Lock::Timeout=600)

# Installed, or removed with its configuration kept: anything but gone.
installed() {
  local status
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) || return 1
  [[ -n "$status" && "$status" != not-installed ]]
}

purge_package() {
  if installed; then
    DEBIAN_FRONTEND=noninteractive apt-get purge "${apt_options[@]}" "$package" \
      >>"$out/purge.log" 2>&1 || echo "could not purge $package; see $out/purge.log" >&2
  fi
  rm -f "$marker"
}

cleanup() {
  end_started
  [[ -e "$marker" ]] && purge_package
  return 0
}
trap cleanup EXIT
# Stopped from outside (a timeout, ^C), it still purges: the exit trap runs on the way out.
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

exec 9>"$lock"
flock -w 1200 9 || fail "another run of this test held $lock for 20 minutes"

if installed; then
  [[ -e "$marker" ]] ||
    fail "$package is installed on this machine; this test installs and removes it, so" \
      "remove it first (apt-get purge $package)"
  echo "purging the package an interrupted run left behind"
  purge_package
fi

dpkg_state() {
  dpkg-query -W -f='${binary:Package} ${Version} ${db:Status-Abbrev}\n' | sort
}
dpkg_state >"$out/dpkg-before.txt"

# The package, as package.sh builds it.
cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$out/package" >"$out/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -20 "$out/cpack.log")"
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$BUILD_DIR/CPackConfig.cmake")
deb="$out/package/${package}_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || fail "cpack did not write $deb: $(ls "$out/package")"
echo "built $(basename "$deb") ($(stat -c %s "$deb") bytes)"

depends=$(dpkg-deb -f "$deb" Depends)
# The program calls Xlib itself only where it was built with its X11 repairs.
needed_packages=(libsdl2 libfreetype libfontconfig fonts-liberation2 fonts-dejavu-core)
[[ "${MONOSTABIL_X11:-ON}" == OFF ]] || needed_packages+=(libx11)
for needed in "${needed_packages[@]}"; do
  [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
echo "ok: Depends: $depends"

# lintian: no errors. Its warnings are printed for the record.
lintian_code=0
lintian --fail-on error --tag-display-limit 0 "$deb" >"$out/lintian.txt" 2>&1 || lintian_code=$?
sed 's/^/lintian: /' "$out/lintian.txt"
((lintian_code == 0)) || fail "lintian found errors in the package (exit code $lintian_code)"
echo "ok: lintian, no errors"

# apt reads a local package as its own unprivileged user; a copy it can read spares a notice.
chmod 0755 "$out" "$out/package"
chmod 0644 "$deb"
# What the package needs is installed already (scripts/setup.sh), so apt installs the package
# alone and downloads nothing; the test would not leave other packages behind.
apt-get install --simulate -q "$deb" >"$out/apt-simulate.log" 2>&1 ||
  fail "apt-get cannot install the package: $(tail -20 "$out/apt-simulate.log")"
others=$(sed -n 's/^Inst \([^ ]*\) .*/\1/p' "$out/apt-simulate.log" | grep -vx "$package" || true)
[[ -z "$others" ]] ||
  fail "installing the package would also install ${others//$'\n'/ }; install them first" \
    "(scripts/setup.sh)"
touch "$marker"
DEBIAN_FRONTEND=noninteractive apt-get install "${apt_options[@]}" "$deb" \
  >"$out/apt-install.log" 2>&1 || fail "apt-get install failed: $(tail -20 "$out/apt-install.log")"
installed || fail "apt-get install did not install $package"
[[ "$(command -v monostabil)" == /usr/bin/monostabil ]] ||
  fail "monostabil on the PATH is '$(command -v monostabil || true)', not /usr/bin/monostabil"
echo "ok: installed; monostabil on the PATH is /usr/bin/monostabil"

desktop=/usr/share/applications/monostabil.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$APPSTREAM_ID.metainfo.xml" ||
  fail "appstreamcli rejects the metainfo"
for size in $ICON_SIZES; do
  [[ -s "/usr/share/icons/hicolor/${size}x${size}/apps/monostabil.png" ]] ||
    fail "no icon of ${size}x${size} in the hicolor theme"
done
echo "ok: the menu entry and the metainfo validate; the icon is there at ${ICON_SIZES// /, } px"

# The installed program in a real window.
start_x_server
headless_first_look
start_monostabil
await_look first_look 10000 equals "$out/first_headless.png"
name=$(xprop -id "$window" -notype _NET_WM_NAME)
[[ "$name" == "_NET_WM_NAME = \"$caption\"" ]] || fail "the caption is $name"
class=$(xprop -id "$window" -notype WM_CLASS)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[[ "$class" == "WM_CLASS = \"$wm_class\", \"$wm_class\"" ]] ||
  fail "the window's class is $class; the menu entry expects $wm_class"
xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON >"$out/net_wm_icon.txt"
# The window's icon is the installed icon of its size, pixel for pixel.
icon_size=$(sed -n 's/^_NET_WM_ICON = \([0-9]*\), .*/\1/p' "$out/net_wm_icon.txt")
[[ -n "$icon_size" ]] || fail "the window has no _NET_WM_ICON: $(head -c 200 "$out/net_wm_icon.txt")"
icon="/usr/share/icons/hicolor/${icon_size}x${icon_size}/apps/monostabil.png"
[[ -f "$icon" ]] || fail "the window's icon is ${icon_size} px, a size the package does not install"
"$WINDOW_ICON_CHECK" "$icon" <"$out/net_wm_icon.txt" ||
  fail "_NET_WM_ICON is not the installed ${icon_size} px icon"
stop_monostabil
echo "ok: caption \"$caption\", WM_CLASS $wm_class, the first look; _NET_WM_ICON is the icon"

# Removing, then purging, leaves nothing of the package and the machine's packages as before.
dpkg-query -L "$package" >"$out/package-paths.txt"
DEBIAN_FRONTEND=noninteractive apt-get remove "${apt_options[@]}" "$package" \
  >"$out/apt-remove.log" 2>&1 || fail "apt-get remove failed: $(tail -20 "$out/apt-remove.log")"
left=()
while IFS= read -r path; do
  # Shared folders (/usr/bin, the icon theme's) stay; the files and the package's own folders go.
  if [[ -e "$path" && ! -d "$path" ]] || [[ -d "$path" && "$path" == */monostabil ]]; then
    left+=("$path")
  fi
done <"$out/package-paths.txt"
((${#left[@]} == 0)) || fail "removing the package left ${left[*]}"
purge_package
dpkg_state >"$out/dpkg-after.txt"
diff "$out/dpkg-before.txt" "$out/dpkg-after.txt" ||
  fail "the installed packages differ from those before the test"
! installed || fail "$package is still installed after the purge"
echo "ok: removed and purged; none of its $(wc -l <"$out/package-paths.txt") paths is left," \
  "the machine's packages are as before"
