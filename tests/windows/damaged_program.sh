#!/usr/bin/env bash
# A damaged copy of the Windows program (its compiled-in glyph atlas spoiled) cannot draw its
# text: it says so in a Czech message box titled with the program's name (in Slovak on a Slovak
# Windows), waits for the user, and ends with exit code 1 when the box is closed. No window of
# the simulator is shown.
# shellcheck source=../realwindow/common.sh
source "$(dirname "$0")/../realwindow/common.sh"

[[ -n "${GLYPH_ATLAS:-}" && -f "$GLYPH_ATLAS" ]] || fail "GLYPH_ATLAS does not name the atlas the program was built with"

# The atlas's first 16 bytes mark where it lies in the program; its first byte is spoiled.
pattern=$(head -c 16 "$GLYPH_ATLAS" | od -An -tx1 -v | tr -s ' \n' ' ' | sed 's/^ //; s/ $//; s/ /\\x/g')
damaged="$out/monostabil.exe"
cp "$MONOSTABIL" "$damaged"
offset=$(LC_ALL=C grep -obUaP "\\x$pattern" "$damaged" | head -n 1 | cut -d: -f1)
[[ -n "$offset" ]] || fail "the glyph atlas is not found inside $MONOSTABIL"
printf 'X' | dd of="$damaged" bs=1 seek="$offset" conv=notrunc status=none
MONOSTABIL=$damaged

start_x_server
launch_monostabil
started+=("$program")
# The message box is the program's only window.
await_window
box=$window
title=$(xprop -id "$box" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
[[ "$title" == "$caption" ]] || fail "the message box is titled '$title', not '$caption'"
echo "ok: a message box titled '$title'"
# A screenshot from the box's corner, for looking at it.
box_info=$(xwininfo -id "$box")
box_left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$box_info")
box_top=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$box_info")
xwd -root -silent >"$out/message_box.xwd"
"$SCREEN_CHECK" "$out/message_box.xwd" "$((box_left < 415 ? box_left : 415))" \
  "$((box_top < 191 ? box_top : 191))" save "$out/message_box.png" >/dev/null ||
  fail "screen_check could not save the screenshot"

# The box waits for the user.
sleep 1
kill -0 "$program" 2>/dev/null || fail "the program ended while its message box was open"
xdotool windowfocus --sync "$box"
closed_at=$(now_ms)
xdotool key Return
await_exit "$closed_at" 5000 || fail "the program still runs 5 s after its message box was closed"
((exit_code == 1)) || fail "exit code $exit_code, not 1"
echo "ok: exit code 1 after the message box"

# On a Slovak Windows the box speaks Slovak: titled with the Slovak window's caption.
"$FORM_SNAPSHOT" "$out/facts_sk.json" language sk ||
  fail "form_snapshot could not write the Slovak window's facts"
slovak_caption=$(sed -n 's/^  "caption": "\(.*\)",$/\1/p' "$out/facts_sk.json")
[[ -n "$slovak_caption" && "$slovak_caption" != "$caption" ]] ||
  fail "form_snapshot gives no Slovak caption ('$slovak_caption')"
monostabil_env+=(LC_ALL=sk_SK.UTF-8)
launch_monostabil
started+=("$program")
await_window
title=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
[[ "$title" == "$slovak_caption" ]] ||
  fail "in Slovak the message box is titled '$title', not '$slovak_caption'"
box_info=$(xwininfo -id "$window")
box_left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$box_info")
box_top=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$box_info")
xwd -root -silent >"$out/message_box_sk.xwd"
"$SCREEN_CHECK" "$out/message_box_sk.xwd" "$((box_left < 415 ? box_left : 415))" \
  "$((box_top < 191 ? box_top : 191))" save "$out/message_box_sk.png" >/dev/null ||
  fail "screen_check could not save the screenshot"
xdotool windowfocus --sync "$window"
closed_at=$(now_ms)
xdotool key Return
await_exit "$closed_at" 5000 || fail "the program still runs 5 s after its message box was closed"
echo "ok: in Slovak a message box titled '$title'"
