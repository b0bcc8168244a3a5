#!/usr/bin/env bash
# Starts the installed program the way a desktop does, from the launcher entry's Exec line with
# the prefix on PATH, and checks that the menu window carries the window class the entry names
# and the program's icon. Runs inside x_session.sh. Usage: launcher_test.sh PREFIX APP_ID
source "$(dirname "$0")/../e2e/lib.sh"
prefix=$1 id=$2
entry=$prefix/share/applications/$id.desktop

exec_line=$(sed -n 's/^Exec=//p' "$entry")
expected_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
PATH=$prefix/bin:$PATH $exec_line 2>>"${E2E_LOG:-/dev/null}" &
PROGRAM_PID=$!
menu=$(wait_window tobrelin)
class=$(xprop -id "$menu" WM_CLASS | sed -n 's/.*= "\([^"]*\)", "\([^"]*\)"/\2/p')
expect_eq "window class" "$class" "$expected_class"
icons=$(xprop -id "$menu" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
for size in 16 32; do
    [[ $icons == *"Icon ($size x $size)"* ]] || fail "the window offers no icon of $size pixels: $icons"
done
echo "ok: the window offers its icon for the title bar at one and two pixels per unit"
kill "$PROGRAM_PID"
