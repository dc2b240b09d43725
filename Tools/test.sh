#!/usr/bin/env bash
# Installs what the build and the tests need (Tools/setup.sh --tests) and runs the whole test suite:
# the normal build with all tests, the AddressSanitizer build with all tests, the threaded tests
# under ThreadSanitizer, the host checks, the real-ALSA tests in a throwaway machine, each benchmark
# once, each fuzz target briefly, and the formatting check.
#
# Stages that do not depend on each other run side by side, in a few lanes (below). Each stage
# writes a log of its own (build/stages/<stage>.log); when it ends its log is printed whole with its
# time. The first stage that fails has its log printed, the other lanes are stopped and the command
# fails. At the end a line per stage gives its time, then the total, then the summary line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash Tools/setup.sh --tests

cores=$(nproc)
# A lane's share of the cores: the lanes overlap, so none takes them all.
share() { local n=$((cores * $1 / 8)); [ "$n" -ge 1 ] && echo "$n" || echo 1; }
# Fuzz time per target, in seconds; a target's own -max_total_time in Fuzz/options/<target> (the
# targets that stop finding new paths within seconds) wins unless TOLVA_FUZZ_SECONDS is given.
fuzz_seconds=${TOLVA_FUZZ_SECONDS:-20}
# Steps of each fixed soak seed: in full under ThreadSanitizer (where its races show), shorter in the
# normal and AddressSanitizer builds (the seeds are the same).
soak_steps_full=${TOLVA_SOAK_STEPS_FULL:-30}
soak_steps_short=${TOLVA_SOAK_STEPS_SHORT:-12}

logs=$PWD/build/stages
rm -rf "$logs"
mkdir -p "$logs"
started=$(date +%s)

# Runs one stage (a name, then a command) with its output in its log; records its time and status.
# A stage that fails ends its lane.
stage() {
  local name=$1 t0 rc
  shift
  t0=$(date +%s)
  echo "$(date -u +%H:%M:%S) started" >"$logs/$name.log"
  set +e
  ("$@") >>"$logs/$name.log" 2>&1 </dev/null
  rc=$?
  set -e
  echo "$(($(date +%s) - t0))" >"$logs/$name.time"
  echo "$rc" >"$logs/$name.rc"
  return "$rc"
}
# Waits until a stage of another lane has passed; false when it failed.
after() {
  until [ -f "$logs/$1.rc" ]; do sleep 2; done
  [ "$(cat "$logs/$1.rc")" = 0 ]
}

# ---- The stages.
format_check() { git ls-files '*.cpp' '*.h' | xargs -r clang-format --dry-run --Werror; }

# Stages run where errexit does not hold (a lane's list): each command's failure is returned.
build() {
  cmake --preset "$1" >/dev/null || return
  cmake --build --preset "$1" -j "$2"
}
# A build beside tests: it takes the cores the tests leave. The tests beside it (the throwaway
# machine's above all, which emulates its processor) wait for answers in real time.
build_beside() {
  cmake --preset "$1" >/dev/null || return
  nice -n 15 cmake --build --preset "$1" -j "$2"
}

# ctest counts a skipped test as passed: every test stage fails on a skip, naming it. What does not run
# here by design is left out by name or label instead, and listed (not_run_here), never skipped.
# - The tests labelled Alsa need the kernel's sequencer and sound cards: the real-ALSA stage runs them
#   in the throwaway machine.
# - The soak's developer runs (a replay of one list, more seeds) run only when asked (TOLVA_SOAK_*).
# (A parameterised test's name ends with a comment on its parameter: names end at a space too.)
by_design='^(SoakThreadedLong\.)'
# - The AddressSanitizer build counts no allocations of its own: the allocation tests run in the normal one.
by_design_asan="${by_design%)}|EngineTest\\.RenderPathAllocatesNothing( |\$))"
# What a stage of build folder $1 leaves out, the by-design names being those $2 matches; then, for
# each further triple (ctest's options that pick them, the last one's pattern, why), those tests too,
# by name. The options are one word each, split at spaces.
not_run_here() {
  local dir=$1
  echo "-- left out here: $(ctest --test-dir "$dir" -N -L '^Alsa$' | sed -n 's/^Total Tests: //p') tests" \
    "labelled Alsa (the real-ALSA stage runs them); not run by design:"
  ctest --test-dir "$dir" -N -R "$2" | sed -n 's/^ *Test *#[0-9]*: /   /p'
  shift 2
  while [ $# -ge 3 ]; do
    echo "-- left out here ($3):"
    # shellcheck disable=SC2086
    ctest --test-dir "$dir" -N $1 "$2" | sed -n 's/^ *Test *#[0-9]*: /   /p'
    shift 3
  done
}
# Fails when the ctest output ($1) shows a test skipped or not run.
no_skips() {
  local seen
  seen=$(grep -E '\*\*\*Skipped|Not Run' "$1" || true)
  [ -z "$seen" ] && return 0
  echo "$seen"
  echo "tests skipped or not run (above): a test that cannot run here must be left out by design, not skip" >&2
  return 1
}
# A host check ends with "SKIPPED" where its host is missing: that fails too.
no_skipped_check() {
  local out=$logs/$1.out
  shift
  "$@" 2>&1 | tee "$out" || return
  if grep -q 'SKIPPED' "$out"; then
    echo "a host check was skipped (above): its host must be installed (Tools/setup.sh --tests)" >&2
    return 1
  fi
}

# The soak's lists that run for minutes (label SoakLong) run in this stage only, started first.
normal_tests() {
  local out=$logs/normal-tests.out
  not_run_here build/default "$by_design"
  TOLVA_SOAK_STEPS=$soak_steps_short \
    ctest --test-dir build/default -j "$(share 4)" --output-on-failure --no-tests=error \
    -LE '^Alsa$' -E "$by_design" 2>&1 | tee "$out" || return
  no_skips "$out"
}

# The leak checker's tracer reads a loaded module's thread-local blocks wrongly in this compiler's
# runtime when a block happens to start at one offset in a page, and dies at exit ("Tracer caught
# signal 11"): its lookup of those blocks is turned off (leaks are still found).
asan_tests() {
  local out=$logs/asan-tests.out
  not_run_here build/asan "$by_design_asan" \
    -L '^SoakLong$' "label SoakLong: the soak's lists that run for minutes run in the normal build only"
  TOLVA_SOAK_STEPS=$soak_steps_short \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/asan -j "$(share 4)" --output-on-failure --no-tests=error \
    -LE '^(Alsa|SoakLong)$' -E "$by_design_asan" 2>&1 | tee "$out" || return
  no_skips "$out"
}

# The platform, link and simulated-instrument suites whole, the other threaded tests.
tsan_tests() {
  # ThreadSanitizer needs a narrower address-space layout than recent kernels give by default.
  # The mutex-kinds test unlocks an unheld mutex on purpose; ThreadSanitizer would stop it there.
  local out=$logs/tsan-tests.out
  tsan_ctest() {
    TOLVA_SOAK_STEPS=$soak_steps_full TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
      setarch "$(uname -m)" -R ctest --test-dir build/tsan -j "$(share 4)" --output-on-failure "$@" 2>&1 |
      tee -a "$out"
  }
  : >"$out"
  not_run_here build/tsan "$by_design" \
    -L '^SoakLong$' "label SoakLong: the soak's lists that run for minutes run in the normal build only" \
    -R '^ZbrMutex\.KindsBehaveAsTheirType$' "it unlocks an unheld mutex on purpose, where ThreadSanitizer stops" \
    "-E Threaded -LE" '^(Linux|Link|Sim|Alsa|SoakLong)$' \
    "outside the Linux, Link and Sim labels, without Threaded in the name: the normal and ASan stages run them"
  tsan_ctest -L '^(Linux|Link|Sim)$' -LE '^Alsa$' -E '^ZbrMutex\.KindsBehaveAsTheirType$' --no-tests=error || return
  tsan_ctest -R Threaded -LE '^(Linux|Link|Sim|Alsa|SoakLong)$' -E "$by_design" --no-tests=ignore || return
  no_skips "$out"
}

# Every test labelled Alsa, on the kernel's sequencer, virtual MIDI cables and the Dummy and
# Loopback cards. A machine that cannot start fails the stage; so does any test that skips there.
# Then the benchmarks that need the sequencer (a close during a send at a DIN interface's pace).
alsa_in_machine() {
  local log=$logs/alsa-machine.out
  bash Tools/alsa-vm.sh --build build/default --timeout 900 -- \
    sh -c 'test -c /dev/snd/seq || { echo "no /dev/snd/seq in the machine"; exit 1; }
           ctest --test-dir build/default -L "^Alsa$" -j 4 --output-on-failure --no-tests=error || exit
           exec build/default/Bench/bench_MidiLink --benchmark_filter=Alsa' \
    2>&1 | tee "$log" || return
  if grep -qE '\*\*\*Skipped|Not Run' "$log"; then
    echo "real ALSA: tests skipped inside the machine (see above); they must run there" >&2
    return 1
  fi
}

benchmarks() {
  local b
  for b in build/default/Bench/bench_*; do
    [ -x "$b" ] || continue
    echo "-- $b"
    "$b" --benchmark_min_time=0.01 || return
  done
}

# One fuzz target: its corpus, its seeds, its own libFuzzer flags (Fuzz/options/<target>, one line).
# Its progress lines go to a log; a failure prints its end, success its final stats.
fuzz_one() {
  local f=$1 name corpus seeds log dirs opts
  name=$(basename "$f")
  corpus="build/fuzz/corpus/${name#fuzz_}"
  mkdir -p "$corpus"
  seeds="Fuzz/seeds/${name#fuzz_}"
  log="build/fuzz/${name}.log"
  dirs=("$corpus")
  [ -d "$seeds" ] && dirs+=("$seeds")
  opts=()
  [ -f "Fuzz/options/${name#fuzz_}" ] && read -r -a opts <"Fuzz/options/${name#fuzz_}"
  [ -n "${TOLVA_FUZZ_SECONDS:-}" ] && opts+=("-max_total_time=$TOLVA_FUZZ_SECONDS")
  if ! "$f" -max_total_time="$fuzz_seconds" -print_final_stats=1 "${opts[@]}" "${dirs[@]}" >"$log" 2>&1; then
    echo "-- $name FAILED; the end of its log:"
    tail -n 80 "$log"
    return 1
  fi
  echo "-- $name: $(grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" | tr '\n' ' ')"
}
fuzz_targets() {
  local f pids=() names=() i rc=0 width
  width=$(share 2)
  for f in build/fuzz/Fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    # A few at a time (each uses one core), each with its output kept apart and printed in order.
    while [ "$(jobs -rp | wc -l)" -ge "$width" ]; do wait -n || true; done
    fuzz_one "$f" >"build/fuzz/$(basename "$f").result" 2>&1 &
    pids+=($!)
    names+=("$(basename "$f")")
  done
  for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || rc=1
    cat "build/fuzz/${names[$i]}.result"
  done
  return "$rc"
}

# ---- The lanes. Each runs its stages in order; "after" waits for another lane's stage.
# Once the normal build is there (built with every core), the normal tests and both sanitizer
# builds share the cores, beside the throwaway machine (it emulates on up to 4) and the host checks
# (they mostly wait); then each sanitizer's tests follow its build, and the fuzz build and targets
# the normal tests.
#  main:  format check, normal build, normal tests, benchmarks, fuzz build, each fuzz target
#  hosts: (after the normal build) Ardour, install
#  alsa:  (after the normal build) real ALSA in a throwaway machine, Qtractor there too
#  asan:  (after the normal build) AddressSanitizer build and tests
#  tsan:  (after the normal build) ThreadSanitizer build and tests
lane_main() {
  stage "format check" format_check &&
    stage "normal build" build default "$cores" &&
    stage "normal tests" normal_tests &&
    stage "benchmarks, once each" benchmarks || return
  ls Fuzz/*.cpp >/dev/null 2>&1 || return 0
  stage "fuzz build" build_beside fuzz "$(share 4)" &&
    stage "fuzz targets, ${fuzz_seconds} s each unless their options say less" fuzz_targets
}
lane_hosts() {
  after "normal build" &&
    stage "the plug-in in Ardour, headless" no_skipped_check ardour bash Tools/ardour-check.sh build/default &&
    stage "install: layout, desktop entry, installed program and host, Debian package" \
      no_skipped_check install bash Tools/install-check.sh build/default
}
lane_alsa() {
  after "normal build" &&
    stage "real ALSA: sequencer and sound-card tests in a throwaway machine" alsa_in_machine &&
    stage "the plug-in in Qtractor, headless: a project opened and saved twice keeps its chunk" \
      no_skipped_check qtractor bash Tools/qtractor-check.sh build/default
}
lane_asan() {
  after "normal build" &&
    stage "AddressSanitizer + UndefinedBehaviorSanitizer build" build_beside asan "$(share 3)" &&
    stage "AddressSanitizer + UndefinedBehaviorSanitizer tests" asan_tests
}
lane_tsan() {
  after "normal build" &&
    stage "ThreadSanitizer build" build_beside tsan "$(share 3)" &&
    stage "ThreadSanitizer: platform, link, simulated instrument, threaded tests" tsan_tests
}

# Each lane in a process group of its own, so a failure stops the others whole.
set -m
lanes=(main hosts alsa asan tsan)
pids=()
for lane in "${lanes[@]}"; do
  # Its status in a file: the shell may have forgotten the process by the time it is asked.
  {
    s=0
    "lane_$lane" || s=$?
    echo "$s" >"$logs/lane-$lane.status"
  } >"$logs/lane-$lane.out" 2>&1 &
  pids+=($!)
done
set +m
stop_lanes() {
  local p
  for p in "${pids[@]}"; do kill -TERM -- "-$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
}
trap 'stop_lanes; exit 130' INT TERM

# Prints each stage's log whole as it ends; stops at the first failure.
shown=()
is_shown() {
  local s
  for s in "${shown[@]}"; do [ "$s" = "$1" ] && return 0; done
  return 1
}
running() {
  local p
  for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && return 0; done
  return 1
}
report_ended() {
  local rc_file name rc
  while read -r rc_file; do
    name=$(basename "$rc_file" .rc)
    is_shown "$name" && continue
    shown+=("$name")
    rc=$(cat "$rc_file")
    printf '\n==== %s (%s s)\n' "$name" "$(cat "$logs/$name.time")"
    cat "$logs/$name.log"
    if [ "$rc" != 0 ]; then
      echo
      echo "==== FAILED: $name (status $rc); the other stages are stopped" >&2
      stop_lanes
      exit 1
    fi
  done < <(ls -1tr "$logs"/*.rc 2>/dev/null || true)
}
while running; do
  report_ended
  sleep 2
done
report_ended
for lane in "${lanes[@]}"; do
  if grep -q . "$logs/lane-$lane.out" 2>/dev/null; then
    echo "==== lane $lane said:"
    cat "$logs/lane-$lane.out"
  fi
done
# A lane that ended without its last stage (an "after" whose stage never ran) fails too.
for lane in "${lanes[@]}"; do
  [ "$(cat "$logs/lane-$lane.status" 2>/dev/null)" = 0 ] ||
    { echo "==== FAILED: the $lane lane ended early" >&2; exit 1; }
done

echo
echo "==== stage times"
while read -r rc_file; do
  name=$(basename "$rc_file" .rc)
  printf '  %5s s  %s\n' "$(cat "$logs/$name.time")" "$name"
done < <(ls -1tr "$logs"/*.rc)
total=$(($(date +%s) - started))
printf '  total: %d s (%d min %d s)\n' "$total" $((total / 60)) $((total % 60))
# The last line is the summary of the whole run.
# Only what ran counts as passed: a skip fails its stage, and what no stage runs is counted apart.
count=$(ctest --test-dir build/default -N -E "$by_design" | sed -n 's/^Total Tests: //p')
left_out=$(ctest --test-dir build/default -N -R "$by_design" | sed -n 's/^Total Tests: //p')
echo
echo "tests: ${count} passed, 0 failed, 0 skipped; ${left_out} not run by design (named in the normal tests' log)"
