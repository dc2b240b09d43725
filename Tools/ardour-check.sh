#!/usr/bin/env bash
# Each model's plug-in (the Tolva's, then the Nerimo's) in a real host, headless, in two runs with a
# host environment of their own each:
#   1. the plug-in as built: Ardour's VST scanner loads, identifies and closes it; an Ardour session
#      keeps the plug-in's chunk byte for byte across fresh processes (no instrument answers).
#   2. the test build of the plug-in, whose MIDI reaches the simulated instrument: the scanner again;
#      a new session saved with the instrument connected holds the instrument's data, and a fresh
#      process that reopens it sends that state to the instrument and saves the same bytes back.
# In both, a fresh process that restores every parameter of the plug-in after its chunk (as many
# sequencers do) saves the same bytes back, and again after it restores them a second time. A new
# session whose host set two parameters with no instrument saves those knobs alone, byte for byte at
# every reopen; opened in the second run, it sends the instrument no dump of the editor's memory.
# Neither run leaves a file in the folder the host runs in.
#   bash Tools/ardour-check.sh <build folder>     (default build/default)
# With ARDOUR_CHECK_INSTALLED=1 only the first run is made, and the plug-in is not copied from the
# build folder but found where the host's own plug-in path finds an installed one.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
build=$(realpath -m "${1:-build/default}")
# Each model: its module, its test build, its unique id as the host writes it, its name, its model byte.
models=("TolvaPlugInEditor TolvaSimPlugin 1448365142 Tolva 1"
        "NerimoPlugInEditor NerimoSimPlugin 1447907916 Nerimo 9")
fixture_tool="$build/Source/Common/Plugin/tolva_chunk_fixture"
scanner=/usr/lib/ardour7/ardour-vst-scanner
if [ ! -x "$scanner" ] || ! command -v ardour7-lua >/dev/null; then
  echo "ardour check SKIPPED: Ardour 7 is not installed (Tools/setup.sh --tests installs it)" >&2
  exit 0
fi
installed=${ARDOUR_CHECK_INSTALLED:-}
needed=("$fixture_tool")
for model in "${models[@]}"; do
  read -r module sim _ _ _ <<<"$model"
  [ -n "$installed" ] || needed+=("$build/Source/Common/Plugin/$module.so" "$build/Tests/$sim.so")
done
for built in "${needed[@]}"; do
  [ -f "$built" ] || { echo "ardour check: $built is not built" >&2; exit 1; }
done

root=$(mktemp -d /tmp/tolva-ardour-XXXXXX)
trap 'rm -rf "$root"' EXIT
fail() { echo "ardour check FAILED: $*" >&2; exit 1; }
chunk_of() { perl -ne 'print $1 if m#<chunk[^>]*>([^<]*)</chunk>#' "$1"; }
# The session's state replaced by the bank chunk in file $1.
put_chunk() {
  base64 -w0 "$1" >"$T/put.b64"
  FIXTURE="$T/put.b64" perl -0pi -e \
    'BEGIN { open my $f, "<", $ENV{FIXTURE} or die; $b = <$f>; chomp $b } s#(<chunk[^>]*>)[^<]*(</chunk>)#$1$b$2#' "$xml"
}

# A host environment of its own for one plug-in file, in $T: home, caches, settings, the lock folder,
# a plug-in folder holding only that file ($plugin), and the folder the host runs in ($T/cwd).
# Without a file, the installed plug-in that the host's plug-in path finds (its default unless
# LXVST_PATH is set).
host_for() {
  T="$root/$name-$1"
  mkdir -p "$T/plugins" "$T/cache" "$T/config" "$T/cwd"
  export HOME="$T" XDG_CACHE_HOME="$T/cache" XDG_CONFIG_HOME="$T/config" TOLVA_LOCK_DIR="$T" \
         SESSION_DIR="$T/session"
  if [ -n "${2:-}" ]; then
    cp "$2" "$T/plugins/"
    plugin="$T/plugins/$(basename "$2")"
    export LXVST_PATH="$T/plugins"
  else
    printf 'print("PATH=" .. ARDOUR.config():get_plugin_path_lxvst())\n' >"$T/path.lua"
    local search folder
    search=$(timeout 60 ardour7-lua "$T/path.lua" 2>/dev/null | sed -n 's/^PATH=//p')
    plugin=""
    IFS=: read -r -a folders <<<"$search"
    for folder in "${folders[@]}"; do
      if [ -f "$folder/$(basename "$so")" ]; then plugin="$folder/$(basename "$so")"; break; fi
    done
    [ -n "$plugin" ] || fail "the host's plug-in path ($search) holds no $(basename "$so")"
    echo "found by the host's plug-in path: $plugin"
  fi
  # The host ignores a cache entry written in the same second as the plug-in's modification time.
  touch -d '-1 minute' "$plugin"
  xml="$T/session/check.ardour"
  cd "$T/cwd"
}
host_done() {
  cd "$repo"
  [ -z "$(ls -A "$T/cwd")" ] || { ls -la "$T/cwd"; fail "the host's folder holds files of the plug-in's"; }
}
lua() { timeout 120 ardour7-lua "$repo/Tools/ardour/$1" >"$T/$2.log" 2>&1 || { cat "$T/$2.log"; fail "$2"; }; }

scan() {
  echo "-- scanner"
  LD_LIBRARY_PATH=/usr/lib/ardour7 timeout 60 "$scanner" -f "$plugin" >"$T/scan.log" 2>&1 ||
    { cat "$T/scan.log"; fail "the scanner did not finish cleanly"; }
  local cache
  cache=$(find "$T/cache" -name '*.v2i' | head -n 1)
  [ -n "$cache" ] || { cat "$T/scan.log"; fail "the scanner wrote no cache entry"; }
  for attribute in "id=\"$id\"" "name=\"$name Plug-In Editor\"" 'creator="VELK"' 'category="Instrument"' \
                   'n_outputs="2"' 'n_midi_inputs="1"' 'is_instrument="1"' 'has_editor="1"'; do
    grep -q "$attribute" "$cache" || { cat "$cache"; fail "the cache entry lacks $attribute"; }
  done
  [ ! -e "$T/$lock" ] || fail "the lock file outlived the scan"
  grep -o '<VST2Info[^>]*>' "$cache"
}

# Fresh processes reopen the session and save it, twice; each save must hold the chunk in file $1
# byte for byte ($2 names their logs, $3 the chunk).
reloaded_twice() {
  local pass
  for pass in 1 2; do
    lua reload.lua "$2-$pass"
    chunk_of "$xml" | base64 -d >"$T/saved.bin"
    cmp "$1" "$T/saved.bin" || fail "$3 changed on reload $pass"
  done
}

# A fresh process reopens the session, restores every parameter after the chunk and saves, twice
# over; each save must hold the chunk in file $1 byte for byte ($2 says how it was reopened).
restored_twice() {
  local pass saved
  rm -f "$SESSION_DIR/check.restore-1.ardour"
  TOLVA_CHECK_RESTORE_PARAMETERS=2 lua reload.lua restore
  for pass in 1 2; do
    saved=$xml
    [ "$pass" = 2 ] || saved="$SESSION_DIR/check.restore-1.ardour"
    [ -f "$saved" ] || { cat "$T/restore.log"; fail "the session saved after restore $pass is missing"; }
    chunk_of "$saved" | base64 -d >"$T/saved.bin"
    cmp "$1" "$T/saved.bin" || fail "the chunk changed on restore $pass $2"
  done
}

# 1. No instrument: the host's state is kept as it was handed over.
session_without_instrument() {
  echo "-- session, no instrument"
  lua create.lua create
  grep -q '<lxvst' "$xml" || { cat "$T/create.log"; fail "the session holds no instance of the plug-in"; }
  # No instrument answered and nothing was handed over: the empty state, 4 zero bytes.
  [ "$(chunk_of "$xml")" = "AAAAAA==" ] ||
    { grep -o '<chunk[^>]*>[^<]\{0,80\}' "$xml" || true; fail "the new session's chunk is not the empty state"; }
  # Reopened and saved by fresh processes (the host chooses program 0 before it hands the empty state
  # back): still the empty state, never the editor's initial memory, which a later reopen with the
  # instrument on would send over the instrument's own.
  for pass in 1 2; do
    lua reload.lua "reload-empty-$pass"
    [ "$(chunk_of "$xml")" = "AAAAAA==" ] ||
      { grep -o '<chunk[^>]*>[^<]\{0,80\}' "$xml" || true; fail "the empty session's chunk changed on reload $pass"; }
  done

  # The project's state replaced by a known bank chunk, then reloaded and saved by fresh processes.
  "$fixture_tool" "$T/fixture.bin" "$pmid"
  put_chunk "$T/fixture.bin"
  reloaded_twice "$T/fixture.bin" reload "the chunk"
  # Reopened by a host that restores every parameter after the chunk, at the value it reports, and
  # saves; then restores them again and saves (one session carries both).
  restored_twice "$T/fixture.bin" "with every parameter restored"
  # With another instance holding the lock the host keeps the project's state as it was.
  flock "$T/$lock" -c "timeout 120 ardour7-lua $repo/Tools/ardour/reload.lua" \
    >"$T/locked.log" 2>&1 || true
  chunk_of "$xml" | base64 -d >"$T/saved.bin"
  cmp "$T/fixture.bin" "$T/saved.bin" || fail "the chunk changed while another instance held the lock"
  echo "session round trip: $(stat -c %s "$T/fixture.bin") bytes kept byte for byte"
}

# 1b. No instrument, a new session whose host sets two parameters (CUTOFF 0.8, RESO/HPF 0.2) and
# saves: the chunk holds those knobs and nothing nobody made (a few hundred bytes, not the initial
# memory), and reopened, with its parameters restored or not, it is saved byte for byte. Kept for the
# second run, which opens it with the instrument on.
knobs_without_instrument() {
  echo "-- knobs set, no instrument"
  rm -rf "$SESSION_DIR"
  lua create.lua create-knobs
  TOLVA_CHECK_SET_PARAMETERS="0=0.8,1=0.2" lua reload.lua knobs
  chunk_of "$xml" | base64 -d >"$T/knobs.bin"
  local size
  size=$(stat -c %s "$T/knobs.bin")
  [ "$(head -c 4 "$T/knobs.bin")" = "Ccnk" ] && [ "$size" -lt 2000 ] ||
    fail "the knobs' session holds $size bytes: the initial memory, or nothing ($(head -c 4 "$T/knobs.bin" | od -An -c))"
  reloaded_twice "$T/knobs.bin" knobs-reload "the knobs' chunk"
  restored_twice "$T/knobs.bin" "with the knobs' parameters restored"
  cp "$T/knobs.bin" "$root/knobs-$name.bin"
  echo "knobs' session: $size bytes kept byte for byte"
}

# 2b. The knobs' session opened with the instrument on: the connection reads the instrument and sends
# it the knobs, never a dump of the editor's initial memory; the session saved then holds the
# instrument's data.
knobs_with_instrument() {
  echo "-- knobs' session, simulated instrument connected"
  rm -rf "$SESSION_DIR"
  lua create.lua create-knobs-on
  put_chunk "$root/knobs-$name.bin"
  export TOLVA_SIM_REPORT="$T/sim-report.txt"
  rm -f "$TOLVA_SIM_REPORT"
  TOLVA_CHECK_SETTLED=1 lua reload.lua knobs-on
  local sent
  grep -q 'memory_reads=[1-9]' "$TOLVA_SIM_REPORT" || { cat "$TOLVA_SIM_REPORT" || true; fail "the knobs' session never read the instrument"; }
  sent=$(sed -n 's/^received_bytes=//p' "$TOLVA_SIM_REPORT" 2>/dev/null || true)
  [ "${sent:-0}" -lt 20000 ] || { cat "$TOLVA_SIM_REPORT" || true; fail "the knobs' session sent the instrument data nobody made ($sent bytes)"; }
  chunk_of "$xml" | base64 -d >"$T/saved.bin"
  [ "$(stat -c %s "$T/saved.bin")" -gt 100000 ] || fail "the knobs' session saved with the instrument holds no data of it"
  unset TOLVA_SIM_REPORT
  echo "knobs' session with the instrument: $sent bytes sent"
}

# 2. The simulated instrument connected: the session holds its data and gives it back to it.
session_with_instrument() {
  echo "-- session, simulated instrument connected"
  export TOLVA_SIM_REPORT="$T/sim-report.txt"
  TOLVA_CHECK_CONNECTED=1 lua create.lua create
  grep -q 'inquiries=[1-9]' "$TOLVA_SIM_REPORT" || { cat "$TOLVA_SIM_REPORT" || true; fail "the instrument was never asked"; }
  chunk_of "$xml" | base64 -d >"$T/connected.bin"
  # A bank chunk of the instrument's data, not the empty state.
  [ "$(head -c 4 "$T/connected.bin")" = "Ccnk" ] && [ "$(stat -c %s "$T/connected.bin")" -gt 100000 ] ||
    { grep -o '<chunk[^>]*>[^<]\{0,80\}' "$xml" || true; fail "the session saved with the instrument holds no bank chunk"; }
  for pass in 1 2; do
    rm -f "$TOLVA_SIM_REPORT"
    # The reopened project is what the instrument holds (a new simulated instrument has the data the
    # project was saved from): the connection reads it and sends none of the project again, only its
    # requests (a bank of programs alone would be over 100,000 bytes).
    TOLVA_CHECK_SETTLED=1 lua reload.lua "reload-$pass"
    local sent
    grep -q 'inquiries=[1-9]' "$TOLVA_SIM_REPORT" || { cat "$TOLVA_SIM_REPORT" || true; fail "reload $pass never asked the instrument"; }
    sent=$(sed -n 's/^received_bytes=//p' "$TOLVA_SIM_REPORT" 2>/dev/null || true)
    [ "${sent:-0}" -lt 20000 ] || { cat "$TOLVA_SIM_REPORT" || true; fail "reload $pass sent the instrument what it already holds ($sent bytes)"; }
    chunk_of "$xml" | base64 -d >"$T/saved.bin"
    cmp "$T/connected.bin" "$T/saved.bin" || fail "the chunk changed on reload $pass with the instrument"
  done
  # Reopened by a host that restores every parameter after the chunk (twice, a save after each): the
  # instrument hears nothing of it, and the chunk stays.
  restored_twice "$T/connected.bin" "with the instrument and every parameter restored"
  unset TOLVA_SIM_REPORT
  echo "session round trip with the instrument: $(stat -c %s "$T/connected.bin") bytes kept byte for byte"
}

for model in "${models[@]}"; do
  read -r module sim id name pmid <<<"$model"
  so="$build/Source/Common/Plugin/$module.so"
  lock="com.velk.$module.lock"
  export TOLVA_CHECK_PLUGIN="$name Plug-In Editor"
  echo "== $TOLVA_CHECK_PLUGIN"
  if [ -n "$installed" ]; then
    host_for installed
  else
    host_for plugin "$so"
  fi
  scan
  session_without_instrument
  knobs_without_instrument
  host_done
  if [ -n "$installed" ]; then continue; fi

  host_for simulated "$build/Tests/$sim.so"
  scan
  session_with_instrument
  knobs_with_instrument
  host_done
done
