#!/usr/bin/env bash
# The window in Slovak, as a Slovak desktop starts it (LANG and LC_ALL; under Wine the locale
# sets the user's interface language): its first look is the headless window's in Slovak, its
# caption the Slovak one, and the list of keys, START and the pause show and read as the
# headless Slovak window does.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

# The headless Slovak window's look after the same keys, and its caption.
slovak_look() {
  local name=$1
  shift
  "$FORM_SNAPSHOT" "$out/${name}_headless.png" language sk "$@" ||
    fail "form_snapshot could not write the Slovak $name"
}
slovak_caption() {
  "$FORM_SNAPSHOT" "$out/facts.json" language sk "$@" ||
    fail "form_snapshot could not write the Slovak window's facts"
  sed -n 's/^  "caption": "\(.*\)",$/\1/p' "$out/facts.json"
}
caption_now() {
  xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}
await_caption() {
  local want=$1 deadline=$(($(now_ms) + 5000)) seen
  while :; do
    seen=$(caption_now)
    [[ "$seen" == "$want" ]] && break
    (($(now_ms) < deadline)) || fail "the caption is '$seen', not '$want'"
    sleep 0.05
  done
  echo "ok: the caption reads '$want'"
}

start_x_server
slovak_look first
"$FORM_SNAPSHOT" "$out/czech_first.png" || fail "form_snapshot could not write the first look"
cmp -s "$out/first_headless.png" "$out/czech_first.png" &&
  fail "the Slovak first look is the Czech one: the window has no Slovak to show"
first_caption=$(slovak_caption)
paused_caption=$(slovak_caption keys s p)
[[ -n "$first_caption" && "$first_caption" != "$paused_caption" ]] ||
  fail "form_snapshot gives no Slovak captions: '$first_caption', '$paused_caption'"

monostabil_env+=(LANG=sk_SK.UTF-8 LC_ALL=sk_SK.UTF-8)
start_monostabil
await_look first_look 10000 equals "$out/first_headless.png"
await_caption "$first_caption"
xdotool windowfocus --sync "$window"

slovak_look help keys f1
xdotool key --clearmodifiers F1
await_look help 5000 equals "$out/help_headless.png"
xdotool key --clearmodifiers F1
# A key shows the trigger button's focus rectangle, which the first look has not.
await_look help_hidden 5000 equals "$out/first_headless.png" $diagram_rect

# START/STOP reads STOP; paused, the window holds still and the caption says so in Slovak.
xdotool key --clearmodifiers s p
await_caption "$paused_caption"
slovak_look started keys s
await_look paused 5000 equals "$out/started_headless.png" $panel2_rect
echo "ok: the Slovak window, its list of keys and its captions"
