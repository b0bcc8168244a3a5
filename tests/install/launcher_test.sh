#!/usr/bin/env bash
# Starts the installed program the way a desktop does, from the launcher entry's Exec line with
# the prefix on PATH, and checks that the menu window carries the window class the entry names
# and the program's icon; takes the pictures of the menu and the viewer that the software centre
# shows. Runs inside x_session.sh. Usage: launcher_test.sh PREFIX APP_ID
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
expect_program_icon "$menu" "the menu window"

# Pictures for the software centre: the menu with the FAQ topics, and an article in the viewer.
window_sum() { import -window "$1" rgb:- | md5sum | cut -d' ' -f1; }
wait_change() { # id, sum before
    for _ in $(seq 1 100); do
        [[ $(window_sum "$1") != "$2" ]] && return 0
        sleep 0.05
    done
    fail "window $1 did not change"
}
settle() { # id: until two pictures in a row are the same
    local last="" now
    for _ in $(seq 1 100); do
        now=$(window_sum "$1")
        [[ $now == "$last" ]] && return 0
        last=$now
        sleep 0.05
    done
    fail "window $1 kept changing"
}
before=$(window_sum "$menu")
click_at "$menu" 330 190 # FAQ
wait_change "$menu" "$before"
[[ -z ${E2E_SHOTS:-} ]] || { mkdir -p "$E2E_SHOTS" && import -window "$menu" "$E2E_SHOTS/menu.png"; }
click_at "$menu" 460 158 # the first FAQ topic
viewer=$(wait_window "Tobrelin v4.0")
settle "$viewer"
[[ -z ${E2E_SHOTS:-} ]] || import -frame -window "$viewer" "$E2E_SHOTS/viewer.png"
kill "$PROGRAM_PID"
