#!/usr/bin/env bash
# Runs a command inside a private X server (Xvfb, 1280x1024 unless X_SCREEN gives another size) with
# openbox as the window manager, and stops both afterwards. Usage: x_session.sh <command> [args...]
set -euo pipefail

workdir=$(mktemp -d)
cleanup() {
    [[ -n ${wm_pid:-} ]] && kill "$wm_pid" 2>/dev/null || true
    [[ -n ${x_pid:-} ]] && kill "$x_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

Xvfb -displayfd 1 -screen 0 "${X_SCREEN:-1280x1024}x24" -nolisten tcp -noreset >"$workdir/display" 2>"$workdir/xvfb.log" &
x_pid=$!
export X_SERVER_PID=$x_pid # for a test of losing the display
for _ in $(seq 1 100); do
    [[ -s $workdir/display ]] && break
    sleep 0.05
done
[[ -s $workdir/display ]] || { cat "$workdir/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$workdir/display")"

# OPENBOX_CONFIG, when set, replaces the window manager's usual configuration.
openbox --sm-disable ${OPENBOX_CONFIG:+--config-file "$OPENBOX_CONFIG"} >"$workdir/openbox.log" 2>&1 &
wm_pid=$!
export WINDOW_MANAGER_PID=$wm_pid # for a test of losing the window manager
# The window manager is ready once it has claimed the screen.
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
    || { cat "$workdir/openbox.log" >&2; echo "openbox did not start" >&2; exit 1; }

unset WAYLAND_DISPLAY QT_QPA_PLATFORM
"$@"
