#!/usr/bin/env bash
# Runs a command under Orca on the session bus it is started in (dbus-run-session), the way a
# desktop starts the screen reader, with nothing of the user's: a speech server of its own whose
# only voice appends every utterance to a file, and Orca's settings, the desktop's settings and
# the runtime folder in a fresh folder. The command finds the utterances in ORCA_SPEECH_FILE and
# Orca's debug log in ORCA_DEBUG_LOG. Orca and the speech server are stopped by their ids.
# Exits 77 (skipped) when another Orca of this user runs: Orca starts only as the one, and this
# script never replaces the user's.
set -u

if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "SKIP: another Orca of this user is running"
  exit 77
fi

session=$(mktemp -d)
pids=()
stop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do
    # Orca can outlive a TERM while its buses go away under it.
    for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$session"
}
trap stop EXIT

# Polls a command every 50 ms until it succeeds or the seconds run out.
wait_until() {
  local tries=$(($1 * 20)) i
  shift
  for ((i = 0; i < tries; i++)); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

export HOME="$session/home" XDG_CONFIG_HOME="$session/config" XDG_DATA_HOME="$session/data"
export XDG_CACHE_HOME="$session/cache" XDG_RUNTIME_DIR="$session/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export ORCA_SPEECH_FILE="$session/speech.txt" ORCA_DEBUG_LOG="$session/orca.log"
: >"$ORCA_SPEECH_FILE"

# The voice: libao's null driver for the sound the module never makes, and a generic module
# whose synthesis appends the text.
echo "default_driver=null" >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 2
LogDir "$session"
AudioOutputMethod "libao"
AddModule "record" "sd_generic" "record.conf"
DefaultModule record
LanguageDefaultModule "en" "record"
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/record.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $ORCA_SPEECH_FILE"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "record"
CONF
speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
  --socket-path "$session/speechd.sock" >"$session/speechd.out" 2>&1 &
pids+=($!)
export SPEECHD_ADDRESS="unix_socket:$session/speechd.sock"
if ! wait_until 10 test -S "$session/speechd.sock"; then
  echo "FAIL: the speech server did not start"
  cat "$session/speechd.out"
  exit 1
fi

# A desktop turns the screen reader on in its settings; the accessibility bus's launcher reports
# that as org.a11y.Status ScreenReaderEnabled, which the game reads as it starts.
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true
orca --debug-file "$ORCA_DEBUG_LOG" >"$session/orca.out" 2>&1 &
pids+=($!)
# Orca says so once it listens to the bus and speaks.
if ! wait_until 60 grep -q "Screen reader on" "$ORCA_SPEECH_FILE"; then
  echo "FAIL: Orca did not start"
  cat "$session/orca.out"
  tail -n 20 "$ORCA_DEBUG_LOG"
  exit 1
fi

"$@"
