#!/usr/bin/env bash
# Start-up and article opening of the program against the toolkit's floor, timed from the X
# server's side in a private X server with openbox. Builds what it needs in build/default (or
# BUILD_DIR); ROUNDS sets the number of interleaved rounds (32: medians of fewer
# move by a few hundredths of the ratio from run to run on a busy machine).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/default}
"$root/scripts/setup.sh"
[[ -f $build/CMakeCache.txt ]] || cmake --preset default >/dev/null
cmake --build "$build" --target tobrelin bare_window bare_label paint_probe >/dev/null

# A desktop session has a runtime directory; without one Qt warns on every start.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$root/tests/e2e/x_session.sh" python3 "$root/bench/rounds.py" --build "$build" \
    --form "$root/resources/forms/TForm2.ui" --rounds "${ROUNDS:-32}"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
