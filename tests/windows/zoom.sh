#!/usr/bin/env bash
# The Windows program's zoom: on a desktop at 150 % (144 dpi) it opens at 150 %, the form drawn
# sharp bilinear and the icon loaded at that scale's sizes; Ctrl+minus shows 125 %, then the form 1:1, exactly the headless first look.
# Maximised, the window shows the form at the largest step that fits it (200 % here), and back
# at its size 1:1 again; Ctrl+0 brings back the desktop's 150 %. Ctrl+plus shows 200 %, every
# pixel an exact square, and one step more, which would not fit on the screen, changes nothing.
# F11 fills the screen, the form as large as it fits and centred on white; Esc and F11 each
# bring back the window at 200 %, where a click at START's doubled place presses START.
# shellcheck source=../realwindow/common.sh
source "$(dirname "$0")/../realwindow/common.sh"

readonly screen_width=1400 screen_height=1300
readonly desktop='HKCU\Control Panel\Desktop'

# The desktop's scale is Wine's setting of the prefix; it is put back whatever happens.
set_desktop_dpi() {
  env -u DISPLAY wine reg add "$desktop" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}
put_back_desktop_dpi() {
  env -u DISPLAY wine reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1 || true
}
trap 'end_started; put_back_desktop_dpi' EXIT

# Waits until the program's window has a client area of WIDTH x HEIGHT and sets client_left and
# client_top to its place on the screen.
await_client_size() {
  await_size "$1" "$2"
  find_client_area any-size >/dev/null
}

# Checks that the client area shows the headless frame REF at a zoom step, or fitted (`fit`),
# and saves it as NAME.png.
await_scaled() {
  local name=$1 reference=$2 how=$3 width=$4 height=$5 deadline=$(($(now_ms) + 10000)) result
  while :; do
    xwd -root -silent >"$out/$name.xwd"
    if result=$("$SCALED_CHECK" "$out/$name.xwd" "$client_left" "$client_top" "$width" "$height" \
      "$reference" $how save "$out/$name.png"); then
      echo "$result"
      return 0
    fi
    (($(now_ms) < deadline)) || fail "$name: $result"
    sleep 0.1
  done
}

key() {
  xdotool key --clearmodifiers "$1"
}

set_desktop_dpi 144
start_x_server 24 "${screen_width}x${screen_height}"
start_window_manager
headless_first_look
# Like every key the window reads, the first view key shows the trigger button's focus cue.
"$FORM_SNAPSHOT" "$out/focused_headless.png" keys tab || fail "form_snapshot could not write the cue"
"$FORM_SNAPSHOT" "$out/started_headless.png" run 0 || fail "form_snapshot could not write START"
launch_monostabil
started+=("$program")
await_window

# 609 x 577 at 150 % is 913 x 865.
await_client_size 913 865
await_scaled opened_at_150 "$out/first_headless.png" "step 1.5" 913 865
# The icon too is loaded at the sizes of 150 %: 48 and 24 px.
"$APP_ICON" "$out" 24 48 || fail "app_icon could not draw the icons"
xprop -notype -f _NET_WM_ICON 32c _NET_WM_ICON -id "$window" |
  "$WINDOW_ICON_CHECK" "$out/monostabil-48.png" "$out/monostabil-24.png" ||
  fail "the window's icons are not app_icon's pictures of 48 and 24 px"
xdotool windowfocus --sync "$window"

key ctrl+minus
await_client_size 761 721
await_scaled zoom_125 "$out/focused_headless.png" "step 1.25" 761 721
key ctrl+minus
await_client_size $client_width $client_height
await_look zoom_100 10000 equals "$out/focused_headless.png"

# openbox leaves 1281 rows of the 1300 to a maximised window's client area; the form takes
# 1218 x 1154 pixels of it from its corner.
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
await_client_size $screen_width 1281
view_zoom=2
await_look maximised 10000 equals "$out/focused_headless.png"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
await_client_size $client_width $client_height
view_zoom=1
await_look restored 10000 equals "$out/focused_headless.png"
xdotool windowfocus --sync "$window"

key ctrl+0
await_client_size 913 865
await_scaled desktop_scale "$out/focused_headless.png" "step 1.5" 913 865
key ctrl+plus
await_client_size 1218 1154
view_zoom=2
await_look zoom_200 10000 equals "$out/focused_headless.png"

# 250 % would need 1522 pixels across: the window stays at 200 %.
key ctrl+plus
sleep 0.5
await_client_size 1218 1154

key F11
await_client_size $screen_width $screen_height
await_scaled full_screen "$out/focused_headless.png" fit $screen_width $screen_height
key Escape
await_client_size 1218 1154
await_look escaped_to_200 10000 equals "$out/focused_headless.png"
key F11
await_client_size $screen_width $screen_height
key F11
await_client_size 1218 1154
await_look back_to_200 10000 equals "$out/focused_headless.png"

# START's middle, client (56, 36), at twice its place.
xdotool mousemove $((client_left + 2 * start_stop_x + 1)) $((client_top + 2 * start_stop_y + 1)) click 1
await_look zoom_200_started 5000 equals "$out/started_headless.png" $panel2_rect \
  lacks $button_face $panel2_inside
echo "ok: opened at the desktop's 150 %, steps down to 100 %, maximised and back, the desktop's"
echo "ok: scale again, 200 %, full screen and back, a click at 200 %"
