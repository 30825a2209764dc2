#!/usr/bin/env bash
# The web page as a blind pupil hears it: Orca 43 in Czech reads the built page (build-web/) in
# chromium, keys come from xdotool a second or two apart, and each step checks what Orca sent
# to speech after its key (the SPEECH OUTPUT lines of Orca's debug log; for the signs that must
# never be spoken, also everything speech-dispatcher received).
#
# In the order a pupil goes: Tab onto the picture and S starts the run; the pulse cycle's texts
# in order, R cutting in and saying the latest again; F1 reads the window's key list; R3 and C
# with their units in words, one utterance per arrow, the highest value; the pulse length;
# Popis said once and Esc back on R3; Popisky off says nothing again; the repeat button; the
# list of keys pair by pair, closed by Esc after reading it; and no unit sign in the whole run.
#
# A check that fails is reported and the run goes on where the page still lets it (Orca's
# focus mode switched on by hand, as a pupil would). The test fails if any check failed and
# then keeps its logs and a transcript (speech.txt: each key and what Orca said after it) in
# $SCREENREADER_OUT.
#
# ctest hands over MONOSTABIL_SITE (build-web), MONOSTABIL_SOURCE (the checkout, for
# web/serve.mjs) and SCREENREADER_OUT.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=world.sh
source "$here/world.sh"

readonly python=/usr/bin/python3
started_at=$(now_ms)

for variable in MONOSTABIL_SITE MONOSTABIL_SOURCE SCREENREADER_OUT; do
  [[ -n "${!variable:-}" ]] || fail "$variable is not set; run the test through ctest"
done
keep_on_failure="$SCREENREADER_OUT"

# Everything the test needs, named together in one line when anything is missing.
check_prerequisites() {
  local missing=() command
  for command in Xvfb dbus-daemon dbus-send openbox pulseaudio speech-dispatcher orca chromium \
    xdotool localedef node; do
    command -v "$command" >/dev/null || missing+=("$command")
  done
  [[ -x /usr/libexec/at-spi-bus-launcher ]] || missing+=(at-spi-bus-launcher)
  [[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ]] || missing+=(sd_espeak-ng)
  [[ -f /usr/share/i18n/locales/cs_CZ ]] || missing+=("the cs_CZ locale's source")
  "$python" -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
  ((${#missing[@]} == 0)) ||
    fail "missing: ${missing[*]} (bash scripts/setup.sh screen-reader-test installs them)"
  [[ -f "$MONOSTABIL_SITE/index.html" ]] ||
    fail "missing: $MONOSTABIL_SITE/index.html (./build-web.sh builds the page)"
}

# ---- Keys, and what Orca said after them ----

keys_file="$logs/keys.tsv"
since=0
heard=()

log_size() {
  stat -c %s "$orca_log"
}

# Presses one key (an xdotool key name) and notes where Orca's log stood, so what is read next
# is what Orca said from then on. WHAT names the step in the transcript.
press() {
  local key=$1 what=$2
  since=$(log_size)
  printf '%s\t%s: %s\n' "$since" "$key" "$what" >>"$keys_file"
  timeout 10 xdotool key --clearmodifiers "$key"
}

# Reads into `heard` the texts Orca has spoken since the last key (its cuts left out).
read_heard() {
  mapfile -t heard < <("$python" "$here/speech_log.py" texts "$orca_log" "$since" |
    grep -vx '\[cut\]' || true)
}

# Waits up to SECONDS for texts since the last key that match the REGEXes one after another,
# then reads all of them into `heard`; true when they came.
hear() {
  local seconds=$1 status=0
  shift
  "$python" "$here/speech_log.py" wait "$orca_log" "$since" "$seconds" "$@" >/dev/null ||
    status=1
  read_heard
  return "$status"
}

# Waits SECONDS, then reads what was spoken since the last key.
listen() {
  sleep "$1"
  read_heard
}

# What was heard, quoted, on one line for a message.
said() {
  ((${#heard[@]})) || {
    echo "(nothing)"
    return
  }
  local text out=""
  for text in "${heard[@]}"; do
    out+="${out:+ | }'$text'"
  done
  echo "$out"
}

# How many times REGEX (grep -E) occurs in what was heard.
occurrences() {
  printf '%s\n' "${heard[@]}" | grep -oE "$1" | wc -l
}

# Whether Orca cut its speech since the last key.
cut_since_key() {
  local texts
  texts=$("$python" "$here/speech_log.py" texts "$orca_log" "$since")
  grep -qx '\[cut\]' <<<"$texts"
}

# Every text Orca spoke from the start up to the last key, the short ones (states such as
# "zmáčknuto") left out.
texts_before_key() {
  head -c "$since" "$orca_log" >"$world/log-before"
  "$python" "$here/speech_log.py" texts "$world/log-before" 0 | grep -vx '\[cut\]' |
    awk 'length($0) >= 12'
}

orca_mode() {
  "$python" "$here/speech_log.py" mode "$orca_log" "$since"
}

focused() {
  timeout 20 "$python" "$here/page_tree.py"
}

# ---- Results ----

failures=()

# The words of a message may come as several arguments; they are joined by spaces.
pass() {
  echo "PASS: $*"
}

failed() {
  echo "FAIL: $*"
  failures+=("$*")
}

# Ends the run where nothing further can be reached.
give_up() {
  failed "$@"
  echo "The remaining checks were not reached."
  exit 1
}

# Tabs (Shift+Tabs when DIRECTION is "back") until the element with ID has the focus, at most
# LIMIT presses, and reads what Orca said on the last; ends the run otherwise. Where the focus
# is on it already, no key is pressed.
tab_to() {
  local id=$1 direction=${2:-forward} limit=${3:-12} key=Tab i now
  [[ "$direction" == back ]] && key=shift+Tab
  now=$(focused)
  for ((i = 0; i < limit; i++)); do
    [[ "$now" == *" #$id"* ]] && break
    press "$key" "towards #$id"
    sleep 0.7
    now=$(focused)
  done
  [[ "$now" == *" #$id"* ]] ||
    give_up "$key did not reach #$id within $limit presses (the focus is on: ${now:0:80})"
  listen 0.3
}

# ---- The world ----

start_world() {
  enter_world
  start_display
  start_buses
  start_audio
  start_speech
  start_orca
  # The page as built, copied, so that a rebuild while the test runs leaves it in place.
  cp -r "$MONOSTABIL_SITE" "$world/site"
  serve_page "$world/site" "$MONOSTABIL_SOURCE"
  since=$(log_size)
  start_chromium "$page_url"
  hear 40 'Dokončeno načítání' ||
    give_up "Orca did not say within 40 s that the page has loaded; it said: $(said)"
  wait_until 30 "the page's controls (#start-stop) on the accessibility bus" \
    timeout 20 "$python" "$here/page_tree.py" showing start-stop
  # Orca's own words on a loaded page (its summary) are over before the first key.
  sleep 2
  echo "The page is loaded in Orca's world ($DISPLAY) after $((($(now_ms) - started_at) / 1000)) s."
}

# ---- The checks ----

# From the page's start (Orca's Ctrl+Home), Tab reaches the picture (unless the page has put
# the focus there), where Orca switches to focus mode by itself, and S there starts the run.
check_start_on_picture() {
  local on_tab mode
  press ctrl+Home "the page's start"
  sleep 1.5
  tab_to screen forward 3
  hear 1 'obraz okna' || true
  on_tab=$(said)
  mode=$(orca_mode)
  press s "S on the picture"
  if hear 3 '^START'; then
    pass "Tab to the picture and S: $(said)"
    return
  fi
  failed "on the picture (from the page's start) Orca said $on_tab and is in $mode mode; after S" \
    "on the picture, expected speech starting 'START', got: $(said)"
  # What the page's list of keys tells a pupil to do then: focus mode by hand.
  press Insert+a "Orca's focus mode by hand"
  sleep 1.5
  press s "S on the picture again"
  hear 3 '^START' || give_up "S on the picture in focus mode gave no 'START' either: $(said)"
}

# The pulse cycle's texts in order after the trigger; a key in between cuts the speech, and R
# (on the picture) says the latest text again.
check_pulse_cycle() {
  local trigger_at flip
  hear 6 '^START' 'C je nabitý' ||
    failed "after START, expected 'C je nabitý...' within 6 s, got: $(said)"
  press i "I: the trigger"
  trigger_at=$since
  hear 4 '^Impuls přijat' '^Překlopeno' ||
    failed "after I with C charged, expected 'Impuls přijat.' and then 'Překlopeno...'," \
      "got: $(said)"
  flip=$(printf '%s\n' "${heard[@]}" | grep -m1 '^Překlopeno' || true)
  # R while the flip is being spoken.
  press r "R: the latest text again"
  if [[ -n "$flip" ]] && hear 3 'Překlopeno' && cut_since_key; then
    pass "R during the flip's text cuts it and says it again: $(said)"
  else
    failed "after R during the flip's text, expected the speech cut and '${flip:-Překlopeno...}'" \
      "said again, got: $(said)"
  fi
  since=$trigger_at
  if hear 25 '^Impuls přijat' '^Překlopeno' '^Konec impulsu' '^C je nabitý'; then
    pass "the pulse cycle in order: $(said)"
  else
    failed "after I, expected 'Impuls přijat.', 'Překlopeno...', 'Konec impulsu...'," \
      "'C je nabitý...' in this order within 25 s, got: $(said)"
  fi
}

# F1 on the picture opens the window's key list, and Orca reads it from its heading on.
check_window_keys() {
  press F1 "F1 on the picture"
  if hear 5 '^Klávesy okna' && [[ "${heard[0]}" == "Klávesy okna"* ]]; then
    pass "F1 on the picture reads the window's key list: $(said)"
  else
    failed "after F1 on the picture, expected the window's key list beginning 'Klávesy okna'," \
      "got: $(said)"
  fi
  press Escape "Esc closes the window's key list"
  sleep 1.5
}

# After an arrow on a spin button: exactly one utterance, holding UNIT.
one_utterance_with() {
  local unit=$1 what=$2
  if ((${#heard[@]} == 1)) && [[ "${heard[0]}" == *"$unit"* ]]; then
    return 0
  fi
  failed "after $what, expected one utterance with '$unit', got: $(said)"
  return 1
}

# R3 and C speak their values with units in words, one utterance per arrow, and R3 at its
# highest says so; the pulse length is in words too.
check_spin_buttons() {
  local value top first=""
  tab_to r3 forward 4
  read -r value top < <(timeout 20 "$python" "$here/page_tree.py" value)
  press Up "Up on R3"
  hear 3 'kiloohm|kΩ' && listen 1.2
  one_utterance_with kiloohmů "Up on R3 (${value} kΩ before)" && first=${heard[0]}
  # Up to the highest value, each press one utterance, then Up once more there.
  local presses=0 ok=1
  while read -r value top < <(timeout 20 "$python" "$here/page_tree.py" value) &&
    [[ "$value" != "$top" ]] && ((presses < 5)); do
    press Up "Up on R3 towards its highest"
    hear 3 'kiloohm|kΩ' && listen 1.2
    one_utterance_with kiloohmů "Up on R3 at ${value}" || ok=0
    presses=$((presses + 1))
  done
  [[ -n "$first" ]] && ((ok)) && pass "Up on R3: one utterance per press, in words: '$first'"
  press Up "Up on R3 at its highest"
  hear 3 'nejvyšší|kiloohm|kΩ' && listen 1.2
  if ((${#heard[@]} == 1)) && [[ "${heard[0]}" == *"$top"* ]] &&
    [[ "${heard[0]}" == *"nejvyšší hodnota"* ]]; then
    pass "Up on R3 at $top: '${heard[0]}'"
  else
    failed "after Up on R3 at its highest ($top), expected one utterance with '$top' and" \
      "'nejvyšší hodnota', got: $(said)"
  fi
  tab_to c forward 2
  press Up "Up on C"
  hear 3 'mikrofarad|µF|μF' && listen 1.2
  one_utterance_with mikrofaradů "Up on C" && pass "Up on C: '${heard[0]}'"
  tab_to pulse forward 2
  hear 2 'sekund' || true
  if (($(occurrences 'sekund(y|a)?\b') > 0)); then
    pass "the pulse length (#pulse) in words: $(said)"
  else
    failed "on the pulse length (#pulse), expected 'sekundy' or 'sekund' in words, got: $(said)"
  fi
}

# Popis (O) on R3: the description is said once, and Esc puts the focus back on R3, which
# Orca says.
check_description() {
  local now
  tab_to r3 back 3
  press o "O on R3: Popis"
  hear 8 'ovládací panel' && listen 3
  if (($(occurrences 'ovládací panel') == 1)); then
    local text
    text=$(printf '%s\n' "${heard[@]}" | grep -m1 'ovládací panel')
    pass "Popis is said once: '${text:0:100}…'"
  else
    failed "after O, expected the description said once, got it $(occurrences 'ovládací panel')" \
      "times: $(said)"
  fi
  press Escape "Esc in the description"
  hear 3 'R3' || true
  now=$(focused)
  if [[ "$now" == *" #r3"* ]] && (($(occurrences 'R3.*otáčecí tlačítko') > 0)); then
    pass "Esc puts the focus back on R3: $(said)"
  else
    failed "after O and Esc on R3, expected the focus on R3 and Orca saying its spin button, got" \
      "the focus on '${now:0:60}' and speech: $(said)"
  fi
}

# Popisky on and off: nothing said before is said again.
check_captions() {
  local before step repeated text
  tab_to captions forward 10
  for step in on off; do
    press Return "Popisky $step"
    listen 2.5
    before=$(texts_before_key)
    repeated=()
    for text in "${heard[@]}"; do
      grep -qxF -- "$text" <<<"$before" && repeated+=("$text")
    done
    if ((${#repeated[@]} == 0)); then
      pass "Popisky $step repeats nothing: $(said)"
    else
      failed "after Popisky $step, expected nothing said before to be said again, got: $(said)"
    fi
  done
}

# The toolbar's repeat button puts the latest text into the live region again, and Orca says
# it again.
check_repeat_button() {
  local region
  tab_to repeat forward 4
  press Return "Zopakovat hlášení"
  listen 2.5
  region=$(timeout 20 "$python" "$here/page_tree.py" text said | tail -1)
  if [[ -n "$region" ]] && printf '%s\n' "${heard[@]}" | grep -qxF -- "$region"; then
    pass "the repeat button says the latest text again: '$region'"
  else
    failed "after the repeat button (#repeat), expected the live region's latest text ('$region')" \
      "said again, got: $(said)"
  fi
}

# The page's list of keys: the pairs are told apart when it opens, read line by line one pair
# a line, and Esc after reading closes it back onto its button.
check_key_list() {
  local opening line i now
  tab_to keys-help forward 4
  press Return "Klávesy"
  hear 5 'START' && listen 1
  # Between one pair's meaning and the next pair, a stop (a list item, a full stop, a
  # semicolon or a new utterance), not a run-on chain "S START / STOP I, mezerník...".
  opening=$(printf '%s\n' "${heard[@]}")
  if grep -qzP 'START[^\n•.;]*?[\n•.;][^\n]*?impuls Ug[^\n•.;]*?[\n•.;][^\n]*?pozastavit' \
    <<<"$opening"; then
    pass "the list of keys opens with its pairs told apart: '${opening:0:160}…'"
  else
    failed "on opening the list of keys, expected its key–meaning pairs told apart, got: $(said)"
  fi
  for ((i = 0; i < 8; i++)); do
    press Down "reading the list of keys"
    hear 2 'START' && break
  done
  line=$(printf '%s\n' "${heard[@]}" | grep -m1 START || true)
  if [[ -n "$line" && "$line" != *"impuls Ug"* ]]; then
    press Down "the next line"
    hear 2 '.' || true
    if [[ "${heard[*]}" == *"impuls Ug"* && "${heard[*]}" != *START* ]]; then
      pass "the list of keys read line by line, one pair a line: '$line', $(said)"
    else
      failed "reading the list of keys line by line, expected the pair for I alone after the one" \
        "for S, got: $(said)"
    fi
  else
    failed "reading the list of keys line by line, expected the pair for S on a line of its own," \
      "got: $(said)"
  fi
  press Escape "Esc after reading the list of keys"
  hear 3 'Klávesy' || true
  now=$(focused)
  if ! "$python" "$here/page_tree.py" showing keys && [[ "$now" == *" #keys-help"* ]]; then
    pass "Esc after reading closes the list of keys onto its button: $(said)"
  else
    failed "after reading the list of keys and Esc, expected it closed and the focus on Klávesy," \
      "got the focus on '${now:0:60}' and speech: $(said)"
  fi
}

# No unit sign, no τ and no number with " s" in anything sent to speech in the whole run.
check_no_signs() {
  local signs='kΩ|kΩ|[µμ]F|τ|[0-9] ?s([^[:alpha:]]|$)' found
  found=$({
    "$python" "$here/speech_log.py" texts "$orca_log" 0
    "$python" "$here/speech_log.py" received "$logs/speechd/speech-dispatcher.log"
  } | LC_ALL=C.UTF-8 grep -E "$signs" | sort -u || true)
  if [[ -z "$found" ]]; then
    pass "no unit sign, τ or number with ' s' was sent to speech"
  else
    failed "sent to speech with signs not spoken as words:" \
      "$(head -5 <<<"$found" | sed "s/.*/'&'/" | paste -sd'|' | sed "s/|/ | /g")"
  fi
}

# ---- The run ----

finish() {
  local status=$?
  ((${#failures[@]} == 0)) || status=1
  if [[ -s "$keys_file" ]]; then
    "$python" "$here/speech_log.py" transcript "$orca_log" "$keys_file" >"$logs/speech.txt" || true
  fi
  if ((status == 0)); then
    echo "All checks passed in $((($(now_ms) - started_at) / 1000)) s."
  elif ((${#failures[@]})); then
    echo "${#failures[@]} check(s) failed; the logs and the transcript (speech.txt) are in" \
      "$SCREENREADER_OUT"
  else
    echo "The test could not run (see above); its logs are in $SCREENREADER_OUT"
  fi
  end_world "$status"
}
trap finish EXIT

check_prerequisites
start_world
check_start_on_picture
check_pulse_cycle
check_window_keys
check_spin_buttons
check_description
check_captions
check_repeat_button
check_key_list
check_no_signs
