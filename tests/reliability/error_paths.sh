#!/usr/bin/env bash
# The ways the real program can fail to start, and the one it must survive:
#   - no display, or one that does not answer: one clear line on stderr, exit code 1;
#   - no font at all, or only bitmap fonts: one clear line on stderr that says what to
#     install, exit code 1;
#   - no face for the typefaces the labels ask for, only one plain sans face installed: the
#     program falls back to it, shows its window with every text drawn and closes normally.
#
#   error_paths.sh PROGRAM X_PROBE
set -euo pipefail
PROGRAM=$1
X_PROBE=$2
source "$(dirname "$0")/real_program.sh"
SCRATCH=$(mktemp -d)

# Runs the program in the foreground for at most 60 s; sets CODE, OUT and ERR.
run_program() {
  CODE=0
  timeout 60 "$@" >"$SCRATCH/out" 2>"$SCRATCH/err" || CODE=$?
  OUT=$(cat "$SCRATCH/out")
  ERR=$(cat "$SCRATCH/err")
}

# The program ended with exit code 1 and said why in exactly one line that names `$1`.
expect_one_line_error() {
  local topic=$1 case_name=$2 lines
  lines=$(printf '%s' "$ERR" | grep -c '' || true)
  [ "$CODE" -eq 1 ] || fail "$case_name: exit code $CODE, expected 1 (stderr: $ERR)"
  [ -z "$OUT" ] || fail "$case_name: printed on stdout: $OUT"
  [ "$lines" -eq 1 ] || fail "$case_name: $lines lines on stderr, expected one: $ERR"
  [[ "$ERR" == monostabil:* ]] || fail "$case_name: the line does not name the program: $ERR"
  grep -qi "$topic" <<<"$ERR" || fail "$case_name: the line does not mention $topic: $ERR"
  echo "PASS: $case_name: $ERR"
}

# A fontconfig configuration that knows only the fonts in directory $1, with its cache in
# the scratch folder; prints the file's path.
fonts_conf() {
  local dir=$1 conf="$SCRATCH/fonts-$(basename "$1").conf"
  mkdir -p "$SCRATCH/cache"
  cat >"$conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$dir</dir>
  <cachedir>$SCRATCH/cache</cachedir>
</fontconfig>
CONF
  echo "$conf"
}

# No display at all, and one named that does not answer (a server that is gone).
run_program env -u DISPLAY -u WAYLAND_DISPLAY "$PROGRAM"
expect_one_line_error "display" "no display"
run_program env -u WAYLAND_DISPLAY DISPLAY=:4242 "$PROGRAM"
expect_one_line_error "display" "a display that does not answer"

start_xvfb

# A display, but no font anywhere.
mkdir -p "$SCRATCH/no-fonts"
run_program env FONTCONFIG_FILE="$(fonts_conf "$SCRATCH/no-fonts")" "$PROGRAM"
expect_one_line_error "font" "no font"
grep -q "apt-get install" <<<"$ERR" || fail "no font: the line does not say what to install: $ERR"

# A display, but only the bitmap faces of xfonts-base: they come in a few heights and the
# window needs any, so the program names what is missing and how to install it.
BITMAP_FACES=/usr/share/fonts/X11/misc
[ -f "$BITMAP_FACES/6x13.pcf.gz" ] || fail "xfonts-base is not installed"
run_program env FONTCONFIG_FILE="$(fonts_conf "$BITMAP_FACES")" "$PROGRAM"
expect_one_line_error "scalable font" "only bitmap fonts"
grep -q "apt-get install" <<<"$ERR" || fail "only bitmap fonts: the line does not say what to install: $ERR"

# A display and a single face, DejaVu Sans: nothing is called "Times New Roman", "Symbol"
# or "MS Sans Serif", so every label falls back to it.
FACE=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -f "$FACE" ] || fail "$FACE is not installed"
mkdir -p "$SCRATCH/one-face"
ln -s "$FACE" "$SCRATCH/one-face/"
FONTCONFIG_FILE="$(fonts_conf "$SCRATCH/one-face")" "$PROGRAM" >"$SCRATCH/out" 2>"$SCRATCH/err" &
PROGRAM_PID=$!
wait_window 60
wait_colour "$PANEL2_FACE" 30 "$BTN_FACE" "one face: the first frame"
window_has "$PANEL2_CAPTION" "$BLACK" ||
  fail "one face: the caption of START/STOP is not drawn"
window_has "$LABEL11" "$BLACK" || fail "one face: the pulse length is not drawn"
# The window still works: START turns the panel silver, STOP back.
click 56 36
wait_colour "$PANEL2_FACE" 30 "$SILVER" "one face: START"
click 30 36
wait_colour "$PANEL2_FACE" 30 "$BTN_FACE" "one face: STOP"
"$X_PROBE" close "$WIN" || fail "one face: the close request could not be sent"
wait_program_exit 60
[ "$EXIT_CODE" -eq 0 ] || fail "one face: exit code $EXIT_CODE after the close: $(cat "$SCRATCH/err")"
echo "PASS: one face: the window shows its texts in DejaVu Sans and closes with exit code 0"
