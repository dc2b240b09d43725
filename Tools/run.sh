#!/usr/bin/env bash
# Installs what building and running need, builds both models' programs and plug-ins (what
# `cmake --install build/default` installs), and opens the standalone program "Tolva Editor" with
# the built plug-in, in a window on the X display. Without a display it stops at once, before it
# installs or builds anything. No test package is installed and no test is built: the test command
# (Tools/test.sh) adds those.
# Extra arguments go to the program; TOLVA_AUDIO=fake plays to a fake device instead of ALSA.
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  cat >&2 <<'TEXT'
run: the editor opens its window on an X display, and none is set (DISPLAY is empty).
Start this from a terminal on your desktop, or log in with "ssh -X". Nothing was installed or built.
TEXT
  exit 1
fi
cd "$(dirname "$0")/.."
bash Tools/setup.sh
# The tests and benchmarks need GoogleTest and Google Benchmark, which only the test command
# installs; they are left out here. A later `cmake --preset default` (the test command, a build by
# hand) turns them on again in the same folder.
cmake --preset default -DTOLVA_TESTS=OFF -DTOLVA_BENCH=OFF >/dev/null
# One job per core, as the test command and the README's build by hand.
cmake --build --preset default -j "$(nproc)"
program=build/default/Source/Host/tolva-editor
plugin=build/default/Source/Common/Plugin/TolvaPlugInEditor.so
if [ ! -x "$program" ] || [ ! -f "$plugin" ]; then
  echo "run: the build did not produce $program and $plugin" >&2
  exit 1
fi
export TOLVA_PLUGIN="${TOLVA_PLUGIN:-$PWD/$plugin}"
exec "$program" "$@"
