# Helpers for the end-to-end tests; sourced by each test, which runs inside x_session.sh.
# TOBRELIN is the program under test.
set -euo pipefail

# How many times a wait looks, 0.05 s apart, before it fails the test: five seconds unless the
# test asks for longer.
E2E_TRIES=${E2E_TRIES:-100}

# Scratch space of the test, removed when it ends.
E2E_WORK=$(mktemp -d)
trap 'rm -rf "$E2E_WORK"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_eq() { # what, actual, expected
    [[ "$2" == "$3" ]] || fail "$1: got '$2', expected '$3'"
    echo "ok: $1 = $3"
}

# Runs a check every 0.05 s until it passes; fails the test when E2E_TRIES looks have gone by. The check
# runs in this shell, so it may set variables.
wait_until() { # what check [args...]
    local what=$1
    shift
    for _ in $(seq 1 "$E2E_TRIES"); do
        "$@" && return 0
        sleep 0.05
    done
    fail "gave up waiting until $what"
}

# Puts a mark on the clipboard, so that a copy made afterwards can be told from what was there.
mark_clipboard() {
    echo -n '-' | xclip -selection clipboard
}

# Prints the clipboard once a copy has replaced the mark; fails the test once the wait gives up.
copied_text() {
    wait_until "a copy replaces the clipboard's mark" copy_arrived
    echo "$COPIED"
}
copy_arrived() {
    COPIED=$(xclip -o -selection clipboard 2>/dev/null || true)
    [[ $COPIED != - ]]
}

# Puts a stand-in for the desktop's opener first on PATH: it records each address it is asked to
# open, a line each, in $E2E_WORK/opened.
record_opened_addresses() {
    cat >"$E2E_WORK/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$E2E_WORK/opened"
SCRIPT
    chmod +x "$E2E_WORK/xdg-open"
    export PATH="$E2E_WORK:$PATH"
}

# Starts the program in the background; sets PROGRAM_PID.
start_program() {
    "$TOBRELIN" 2>>"${E2E_LOG:-/dev/null}" &
    PROGRAM_PID=$!
}

# The window offers the window manager every 32-bit picture of the program's icon file. A window
# without a title bar offers it only once it has drawn itself, so this waits a little for it.
expect_program_icon() { # id what
    local icons wanted
    wanted=$(printf 'Icon (%s x %s) ' 16 16 24 24 32 32 48 48 64 64 72 72 96 96 128 128)
    for _ in $(seq 1 "$E2E_TRIES"); do
        icons=$(xprop -id "$1" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
        [[ $icons == "$wanted" ]] && break
        sleep 0.05
    done
    expect_eq "icon sizes $2 offers" "$icons" "$wanted"
}

# Waits until the program has a mapped window with the given name; prints its id.
wait_window() { # name [pid]
    local pid=${2:-$PROGRAM_PID} id
    for _ in $(seq 1 "$E2E_TRIES"); do
        id=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null | head -n1 || true)
        [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.05
    done
    fail "no window named '$1'"
}

# Waits until the window is unmapped (or gone).
wait_unmapped() { # id
    for _ in $(seq 1 "$E2E_TRIES"); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.05
    done
    fail "window $1 is still mapped"
}

# Keeps what the screen shows, to tell later whether a window has drawn itself since.
capture_screen() { # name
    import -window root "$E2E_WORK/$1.png"
}

# True once the window shows something other than what the screen showed in its place at the
# capture. Until the program draws a new window, it keeps the picture that lay beneath it.
changed_since() { # id name
    local x y w h
    read -r x y w h < <(client_geometry "$1")
    [[ $(convert "$E2E_WORK/$2.png" -crop "${w}x$h+$x+$y" +repage rgb:- | md5sum) != "$(import -window "$1" rgb:- | md5sum)" ]]
}

# A checksum of what the window shows.
picture_sum() { # id
    import -window "$1" rgb:- | md5sum | cut -d' ' -f1
}

# True while the program shows a pop-up, such as a context menu: an override-redirect window of its
# class, which the window manager does not frame.
popup_shown() {
    local id
    for id in $(xdotool search --onlyvisible --class '^tobrelin$' 2>/dev/null); do
        xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}

# Mapped top-level windows of the program, by name.
visible_windows() { # [pid]
    local id
    for id in $(xdotool search --all --onlyvisible --pid "${1:-$PROGRAM_PID}" --name '.' 2>/dev/null); do
        xdotool getwindowname "$id"
    done | sort
}

# The client area: "x y width height" in screen coordinates.
client_geometry() { # id
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

# The frame the window manager drew: "left right top bottom".
frame_extents() { # id
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ','
}

# The outer top-left corner of the window, frame included: "x y".
outer_corner() { # id
    local x y w h left right top bottom
    read -r x y w h < <(client_geometry "$1")
    read -r left right top bottom < <(frame_extents "$1")
    echo "$((x - left)) $((y - top))"
}

# Waits for a child process to end and sets EXIT_STATUS. Not to be called in a subshell.
wait_exit() { # pid
    for _ in $(seq 1 "$E2E_TRIES"); do
        [[ $(ps -o stat= -p "$1" 2>/dev/null) == Z* || -z $(ps -o pid= -p "$1") ]] && break
        sleep 0.05
    done
    [[ $(ps -o stat= -p "$1" 2>/dev/null) == Z* || -z $(ps -o pid= -p "$1") ]] || fail "process $1 is still running"
    EXIT_STATUS=0
    wait "$1" || EXIT_STATUS=$?
}

# Clicks at a point of a window's client area.
click_at() { # id x y [button]
    local x y w h
    read -r x y w h < <(client_geometry "$1")
    # No --sync: it waits for a motion that never comes when the pointer is already there.
    xdotool mousemove $((x + $2)) $((y + $3)) click "${4:-1}"
}

screenshot() { # file
    [[ -n ${E2E_SHOTS:-} ]] || return 0
    mkdir -p "$E2E_SHOTS"
    import -window root "$E2E_SHOTS/$1"
}
