# The world a screen-reader test runs in, all of it under one temporary folder: its own X
# display, session bus and accessibility bus, a window manager, a null audio sink,
# speech-dispatcher with espeak-ng, a Czech locale, Orca and chromium. Sourced by the test.
# Nothing outside the folder is written (no file under /usr or the user's home), and every
# process started here is ended when the test exits, on failure too.
#
# Every process is started with a marker in its environment (MONOSTABIL_SR_WORLD=<folder>),
# which the daemons each one starts inherit: at the end the processes are ended by the ids
# recorded at their start, and then any still carrying the marker (a daemon that detached
# from its parent) by its id found under /proc.

# shellcheck disable=SC2034
set -euo pipefail

# fail, need_commands, now_ms and end_process.
# shellcheck source=../support/script_checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/script_checks.sh"
# shellcheck source=../support/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"

world=$(mktemp -d "${TMPDIR:-/tmp}/monostabil-orca.XXXXXX")
mkdir -p "$world"/{home/.config,home/.local/share,home/.cache,run,logs/speechd,locale} \
  "$world/profile/Default"
chmod 700 "$world/run"
logs="$world/logs"
readonly marker="MONOSTABIL_SR_WORLD=$world"
# Czech for the processes started here (the shell itself cannot take a locale from LOCPATH,
# which glibc reads when a program starts).
readonly czech=(LOCPATH="$world/locale" LANG=cs_CZ.UTF-8 LANGUAGE=cs)

# The processes started here, ended newest first.
started=()

# The ids of the processes whose environment holds the marker (read by bash alone, so the
# search starts no process of its own that would carry it).
marked_processes() {
  local environ pid entry
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [[ "$pid" != "$$" ]] || continue
    while IFS= read -r -d '' entry; do
      if [[ "$entry" == "$marker" ]]; then
        echo "$pid"
        break
      fi
    done 2>/dev/null <"$environ" || true
  done
}

# Ends every process and removes the folder. A run that failed first keeps its logs in
# $keep_on_failure when the test names one; a run that passed leaves nothing there.
end_world() {
  local status=${1:-$?} i pid
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    end_process "${started[i]}"
  done
  for pid in $(marked_processes); do
    end_process "$pid"
  done
  if [[ -n "${keep_on_failure:-}" ]]; then
    rm -rf "$keep_on_failure"
    if ((status != 0)); then
      mkdir -p "$keep_on_failure"
      cp -r "$logs"/. "$keep_on_failure"/ 2>/dev/null || true
    fi
  fi
  rm -rf "$world"
  exit "$status"
}
trap end_world EXIT
trap 'exit 130' INT TERM

# Starts a command in a session of its own with the marker, its output to logs/NAME.log, and
# records its id.
launch() {
  local name=$1
  shift
  setsid env "$marker" "${czech[@]}" "$@" >"$logs/$name.log" 2>&1 &
  started+=("$!")
}

# Waits up to SECONDS for the command after them to succeed; fails with WHAT otherwise.
wait_until() {
  local seconds=$1 what=$2 deadline
  shift 2
  deadline=$(($(now_ms) + seconds * 1000))
  until "$@" >/dev/null 2>&1; do
    (($(now_ms) < deadline)) || fail "$what did not happen within $seconds s"
    sleep 0.1
  done
}

# The environment every process of the world shares. The Czech locale is made meanwhile (see
# czech_locale_made).
enter_world() {
  localedef -i cs_CZ -f UTF-8 "$world/locale/cs_CZ.UTF-8" >"$logs/localedef.log" 2>&1 &
  localedef_pid=$!
  started+=("$localedef_pid")
  export HOME="$world/home" XDG_RUNTIME_DIR="$world/run" XDG_CONFIG_HOME="$world/home/.config"
  export XDG_DATA_HOME="$world/home/.local/share" XDG_CACHE_HOME="$world/home/.cache"
  export NO_AT_BRIDGE=0 GTK_A11Y=atspi
  export PULSE_SERVER="unix:$world/run/pulse/native"
  unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS DBUS_SESSION_BUS_PID
  unset LC_ALL LC_MESSAGES LC_CTYPE
  # The shell itself counts characters, not bytes, when it shortens a text (not exported).
  LC_CTYPE=C.UTF-8
}

# Waits for Czech, as a pupil's desktop speaks it, made into the world's folder: the speech
# and everything started after it speak Czech.
czech_locale_made() {
  wait "$localedef_pid" ||
    fail "localedef could not make cs_CZ.UTF-8: $(cat "$logs/localedef.log")"
}

# Xvfb on a display number it finds free itself.
start_display() {
  local display_file="$world/display" pid deadline
  : >"$display_file"
  setsid env "$marker" Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset \
    3>"$display_file" >"$logs/xvfb.log" 2>&1 &
  pid=$!
  started+=("$pid")
  deadline=$(($(now_ms) + 15000))
  until [[ "$(tail -c 1 "$display_file" | od -An -c | tr -d ' ')" == '\n' ]]; do
    kill -0 "$pid" 2>/dev/null || fail "Xvfb ended at start: $(cat "$logs/xvfb.log")"
    (($(now_ms) < deadline)) || fail "Xvfb did not report a display within 15 s"
    sleep 0.05
  done
  export DISPLAY=":$(tr -dc '0-9' <"$display_file")"
}

# The session bus, the accessibility bus on it (switched on, as a desktop with a screen reader
# has it) and openbox.
start_buses() {
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$world/run/bus"
  launch dbus dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS"
  wait_until 10 "the session bus's start" dbus-send --session --reply-timeout=2000 \
    --dest=org.freedesktop.DBus --print-reply / org.freedesktop.DBus.GetId
  launch at-spi-bus /usr/libexec/at-spi-bus-launcher --launch-immediately
  wait_until 10 "the accessibility bus's start" dbus-send --session --reply-timeout=2000 \
    --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress
  dbus-send --session --reply-timeout=2000 --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null
  launch openbox openbox --sm-disable
}

# PulseAudio with a null sink only, so speech takes as long as it would aloud.
start_audio() {
  launch pulseaudio pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --disallow-exit -L "module-null-sink sink_name=nullsink" -L module-native-protocol-unix \
    -L module-always-sink
  wait_until 10 "PulseAudio's start" test -S "$world/run/pulse/native"
}

# speech-dispatcher with the system's configuration copied, espeak-ng in Czech, and a log of
# every message it plays (level 5).
start_speech() {
  local conf="$XDG_CONFIG_HOME/speech-dispatcher"
  czech_locale_made
  mkdir -p "$conf"
  cp -r /etc/speech-dispatcher/. "$conf"/
  sed -i -e 's/^LogLevel .*/LogLevel 5/' -e "s|^LogDir .*|LogDir \"$logs/speechd\"|" \
    "$conf/speechd.conf"
  cat >>"$conf/speechd.conf" <<'CONF'
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "cs"
CONF
  launch speech-dispatcher speech-dispatcher --run-single --timeout 0 --config-dir "$conf" \
    --socket-path "$world/run/speech-dispatcher/speechd.sock"
  wait_until 10 "speech-dispatcher's start" test -S "$world/run/speech-dispatcher/speechd.sock"
}

# Orca with its default settings in the world's home but two: it neither reads the whole page
# aloud when it has loaded nor echoes each key, so what follows a key is the page's answer to
# it. Its debug log (line-buffered) goes to logs/. Waits until it has greeted.
orca_log="$logs/orca-debug.out"
start_orca() {
  local here
  here=$(dirname "${BASH_SOURCE[0]}")
  mkdir -p "$HOME/orca-prefs"
  cat >"$HOME/orca-prefs/user-settings.conf" <<'CONF'
{"general": {"enableKeyEcho": false, "sayAllOnLoad": false},
 "profiles": {"default": {"profile": ["Default", "default"],
                          "enableKeyEcho": false, "sayAllOnLoad": false}},
 "pronunciations": {}, "keybindings": {}}
CONF
  : >"$orca_log"
  launch orca /usr/bin/python3 "$here/orca_line_buffered.py" -u "$HOME/orca-prefs" \
    --debug-file="$orca_log"
  /usr/bin/python3 "$here/speech_log.py" wait "$orca_log" 0 30 . >/dev/null ||
    fail "Orca said nothing within 30 s of its start; its output: $(tail -5 "$logs/orca.log")"
}

# The page served on 127.0.0.1 from SITE; sets page_url.
serve_page() {
  local site=$1 repo=$2
  launch serve node "$repo/web/serve.mjs" "$site" 0
  wait_until 10 "the page server's start" grep -q '^http' "$logs/serve.log"
  page_url=$(grep -m1 -o 'http[^ ]*' "$logs/serve.log")
}

# chromium with a fresh profile showing URL, as a pupil's browser would (no translation bar).
start_chromium() {
  local url=$1
  echo '{"translate":{"enabled":false},"intl":{"accept_languages":"cs,en"}}' \
    >"$world/profile/Default/Preferences"
  launch chromium chromium --force-renderer-accessibility --no-sandbox --no-first-run \
    --no-default-browser-check --disable-gpu --password-store=basic --disable-sync \
    --disable-background-networking --disable-component-update --lang=cs \
    --user-data-dir="$world/profile" --window-position=0,0 --window-size=1500,950 "$url"
}
