#!/usr/bin/env bash
# Each model's plug-in (the Tolva's, then the Nerimo's) in Qtractor, headless: a project whose MIDI
# track holds the plug-in with a known bank chunk (no instrument answers) is opened by Qtractor and
# saved (SIGUSR1, its own save-in-place), then the saved project is opened and saved by a fresh
# Qtractor again. Qtractor restores a project as many hosts do, the chunk first and then every
# automation parameter at the value it saved, so the second save is the one that shows whether a
# parameter set to the value the plug-in reported changes its state. After each save the plug-in's
# chunk in the project must be the project's own, byte for byte; a difference is listed (offset,
# before, after) with the parameter values Qtractor set after the chunk, and the check fails.
#   bash Tools/qtractor-check.sh <build folder>     (default build/default)
# Qtractor needs a JACK server (a dummy one is started) and the kernel's ALSA sequencer: where
# /dev/snd/seq is missing the check runs itself in the throwaway machine of Tools/alsa-vm.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build/default}")
# Each model: its module, its name, its model byte.
models=("TolvaPlugInEditor Tolva 1"
        "NerimoPlugInEditor Nerimo 9")
fixture_tool="$build/Source/Common/Plugin/tolva_chunk_fixture"
if ! command -v qtractor >/dev/null || ! command -v jackd >/dev/null; then
  echo "qtractor check SKIPPED: Qtractor is not installed (Tools/setup.sh --tests installs it)" >&2
  exit 0
fi
needed=("$fixture_tool")
for model in "${models[@]}"; do
  read -r module _ _ <<<"$model"
  needed+=("$build/Source/Common/Plugin/$module.so")
done
for built in "${needed[@]}"; do
  [ -f "$built" ] || { echo "qtractor check: $built is not built" >&2; exit 1; }
done

# Qtractor does not start its engine without the sequencer.
if [ ! -c /dev/snd/seq ]; then
  if [ -n "${TOLVA_QTRACTOR_IN_VM:-}" ]; then
    echo "qtractor check FAILED: no /dev/snd/seq in the machine" >&2
    exit 1
  fi
  echo "qtractor check: no /dev/snd/seq here, running in the throwaway ALSA machine"
  TOLVA_QTRACTOR_IN_VM=1 exec bash Tools/alsa-vm.sh --build "$build" --timeout 170 -- \
    bash Tools/qtractor-check.sh "$build"
fi

root=$(mktemp -d /tmp/tolva-qtractor-XXXXXX)
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "qtractor check FAILED: $*" >&2; exit 1; }
# Waits up to $2 seconds for the command in the remaining arguments to succeed.
wait_for() {
  local what=$1 limit=$2 start=$SECONDS
  shift 2
  until "$@"; do
    [ $((SECONDS - start)) -lt "$limit" ] || { echo "qtractor check: no $what after ${limit}s" >&2; return 1; }
    sleep 0.2
  done
}

# One X server and one dummy JACK server for all runs, both private to this check.
exec 5>"$root/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp >"$root/xvfb.log" 2>&1 &
pids+=($!)
exec 5>&-
wait_for "X display" 30 test -s "$root/display" || { cat "$root/xvfb.log"; fail "Xvfb did not start"; }
DISPLAY=":$(head -n 1 "$root/display")"
export DISPLAY
export JACK_DEFAULT_SERVER="tolva-qtractor-$$" JACK_NO_START_SERVER=1
jackd -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 1024 >"$root/jackd.log" 2>&1 &
pids+=($!)
jack_wait -w -t 30 >/dev/null 2>&1 || { cat "$root/jackd.log"; fail "the dummy JACK server did not start"; }

# The plug-in's chunk in a Qtractor project: base64 of Qt's compressed form (the length as 4
# big-endian bytes, then zlib), wrapped over lines.
chunk_of() {
  perl -MCompress::Zlib -MMIME::Base64 -0777 -ne '
    m#<config key="chunk">([^<]*)</config># or die "no chunk in the project\n";
    my $c = decode_base64($1);
    my $d = uncompress(substr($c, 4));
    defined $d && length($d) == unpack("N", $c) or die "the chunk does not decompress\n";
    binmode STDOUT; print $d' "$1"
}
# A project holding one MIDI track with the plug-in ($2) and the chunk in file $3, no parameters.
write_project() {
  perl -MCompress::Zlib -MMIME::Base64 -0777 -e '
    my ($plugin, $file, $name) = @ARGV;
    open my $f, "<:raw", $file or die; local $/; my $d = <$f>;
    my $chunk = encode_base64(pack("N", length $d) . compress($d), "");
    print qq{<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE qtractorSession>\n},
      qq{<session version="0.9.31" name="check">\n <properties>\n  <sample-rate>48000</sample-rate>\n },
      qq{</properties>\n <tracks>\n  <track type="midi" name="$name">\n   <plugins>\n},
      qq{    <plugin type="VST2">\n     <filename>$plugin</filename>\n     <index>0</index>\n},
      qq{     <activated>1</activated>\n     <configs>\n      <config key="chunk">$chunk</config>\n},
      qq{     </configs>\n    </plugin>\n   </plugins>\n  </track>\n </tracks>\n</session>\n}' \
    "$2" "$3" "$4" >"$1"
}
# The automation parameters a project holds, as Qtractor sets them after the chunk: index, name, value.
params_of() {
  perl -ne 'next unless m#<param ([^>]*)>([^<]*)</param>#; my ($a, $v) = ($1, $2);
             my ($n) = $a =~ /name="([^"]*)"/; my ($i) = $a =~ /index="(\d+)"/;
             print "  #$i $n = $v\n"' "$1" | sort -t'#' -k2n
}
# Where two chunks differ: offset from 0 (decimal and hex), before, after.
differences() {
  local n=0 offset before after
  cmp -l "$1" "$2" >"$T/cmp.txt" 2>/dev/null || true
  while read -r offset before after; do
    n=$((n + 1))
    [ "$n" -le 40 ] || continue
    printf '  offset %d (0x%X): 0x%02X -> 0x%02X\n' $((offset - 1)) $((offset - 1)) $((8#$before)) $((8#$after))
  done <"$T/cmp.txt"
  [ "$n" -le 40 ] || echo "  ... $n bytes differ in all"
  local a b
  a=$(stat -c %s "$1")
  b=$(stat -c %s "$2")
  [ "$a" = "$b" ] || echo "  size: $a -> $b bytes"
}

# Whether the log ($2) holds the line ($1), or the process ($3) is gone.
logged() { grep -q "$1" "$2" 2>/dev/null || ! kill -0 "$3" 2>/dev/null; }
# Qtractor opens the project ($1), saves it in place on SIGUSR1 and closes on SIGTERM; its messages
# go to a log of its own for each run.
open_and_save() {
  local project=$1 log="$T/messages-$2.log"
  printf '[AutoSave]\nEnabled=false\n\n[Default]\nSessionBackup=false\n\n[Options]\n%s\n%s\n%s\n' \
    'Display\StdoutCapture=false' 'Logging\MessagesLog=true' "Logging\\MessagesLogPath=$log" \
    >"$XDG_CONFIG_HOME/rncbc.org/Qtractor.conf"
  (cd "$T/cwd" && exec qtractor "$project" >"$T/qtractor-$2.out" 2>&1) &
  local q=$!
  pids+=("$q")
  # Each wait ends early when Qtractor is gone.
  wait_for "opened project" 90 logged 'Open session:' "$log" "$q" || true
  if ! grep -q 'Open session:' "$log" 2>/dev/null; then
    cat "$log" "$T/qtractor-$2.out" 2>/dev/null || true
    fail "Qtractor did not open the project ($2)"
  fi
  kill -USR1 "$q"
  wait_for "save" 60 logged 'Save session:' "$log" "$q" || true
  if ! grep -q 'Save session:' "$log" 2>/dev/null; then
    cat "$log" "$T/qtractor-$2.out" 2>/dev/null || true
    fail "Qtractor did not save the project ($2)"
  fi
  kill -TERM "$q" 2>/dev/null || true
  wait_for "exit of Qtractor" 30 eval "! kill -0 $q 2>/dev/null" || kill -KILL "$q" 2>/dev/null || true
  wait "$q" 2>/dev/null || true
  if grep -q 'plugin not found' "$log"; then
    cat "$log"
    fail "Qtractor did not find the plug-in ($2)"
  fi
}

failed=()
for model in "${models[@]}"; do
  read -r module name pmid <<<"$model"
  echo "== $name Plug-In Editor"
  T="$root/$name"
  mkdir -p "$T/plugins" "$T/config/rncbc.org" "$T/cache" "$T/run" "$T/cwd" "$T/session"
  chmod 700 "$T/run"
  export HOME="$T" XDG_CONFIG_HOME="$T/config" XDG_CACHE_HOME="$T/cache" XDG_RUNTIME_DIR="$T/run" \
         TOLVA_LOCK_DIR="$T" VST_PATH="$T/plugins" LXVST_PATH="$T/plugins" VST2_PATH="$T/plugins"
  cp "$build/Source/Common/Plugin/$module.so" "$T/plugins/"
  "$fixture_tool" "$T/fixture.bin" "$pmid"
  project="$T/session/check.qtr"
  write_project "$project" "$T/plugins/$module.so" "$T/fixture.bin" "$name"
  for pass in 1 2; do
    params_of "$project" >"$T/restored.txt"
    open_and_save "$project" "$pass"
    grep -q '<plugin type="VST2">' "$project" || fail "the saved project holds no plug-in (pass $pass)"
    chunk_of "$project" >"$T/saved.bin" || fail "the saved project's chunk cannot be read (pass $pass)"
    if cmp -s "$T/fixture.bin" "$T/saved.bin"; then
      echo "open and save $pass: $(stat -c %s "$T/fixture.bin") bytes kept byte for byte"
    else
      echo "open and save $pass: the chunk changed:"
      differences "$T/fixture.bin" "$T/saved.bin"
      if [ -s "$T/restored.txt" ]; then
        echo "  the parameters Qtractor set after the chunk (as the project held them):"
        cat "$T/restored.txt"
      else
        echo "  the project held no parameters: Qtractor set none after the chunk"
      fi
      failed+=("$name, open and save $pass")
    fi
  done
  [ -z "$(ls -A "$T/cwd")" ] || { ls -la "$T/cwd"; fail "the host's folder holds files of the plug-in's"; }
done

if [ ${#failed[@]} -gt 0 ]; then
  list=$(printf '; %s' "${failed[@]}")
  fail "the project's chunk changed (${list#; })"
fi
echo "qtractor check passed: both models' chunks kept byte for byte across two opens and saves"
