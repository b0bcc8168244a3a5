#!/usr/bin/env bash
# What a screen reader hears of the real program: a session bus and an accessibility bus of the
# test's own, the program with its accessibility on, and a client that reads and works it
# (screen_reader.py). The tree it reads is kept among the screenshots.
if [[ -z ${SCREEN_READER_SESSION:-} ]]; then
    exec env SCREEN_READER_SESSION=1 dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

/usr/libexec/at-spi-bus-launcher --launch-immediately 2>>"$E2E_WORK/bus.log" &
bus_launcher=$!
stop_all() {
    kill "$bus_launcher" ${PROGRAM_PID:-} 2>/dev/null || true
    rm -rf "$E2E_WORK"
}
trap stop_all EXIT
accessibility_bus_up() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
wait_until "the accessibility bus is up" accessibility_bus_up

capture_screen empty
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program
menu=$(wait_window tobrelin)
wait_until "the menu is drawn" changed_since "$menu" empty

tree=${E2E_SHOTS:-$E2E_WORK}/accessibility_tree.txt
mkdir -p "$(dirname "$tree")"
timeout 60 /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$PROGRAM_PID" "$tree"
viewer=$(wait_window "Tobrelin v4.0")
screenshot screen_reader_opened.png
echo "ok: the viewer opened by a link's accessibility action"
kill "$PROGRAM_PID"
wait_exit "$PROGRAM_PID"
