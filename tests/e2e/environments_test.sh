#!/usr/bin/env bash
# The real program started in the ways a desktop, a launcher or a shell may start it. In each, it
# either shows its menu within the deadline, opens every link of the menu and of the about window,
# and ends with status 0 on "Exit"; or, where it cannot work, it says why in one line and ends
# with status 1, without a signal.
source "$(dirname "$0")/lib.sh"

# A stand-in for the desktop's opener: records the addresses it is asked to open.
mkdir -p "$E2E_WORK/bin"
cat >"$E2E_WORK/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$E2E_WORK/opened"
SCRIPT
chmod +x "$E2E_WORK/bin/xdg-open"
export PATH="$E2E_WORK/bin:$PATH"
# And one that fails, as xdg-open does when it finds nothing to open the address with.
mkdir -p "$E2E_WORK/failing"
printf '#!/bin/sh\nexit 4\n' >"$E2E_WORK/failing/xdg-open"
chmod +x "$E2E_WORK/failing/xdg-open"
unset BROWSER DEFAULT_BROWSER

# A session bus that accepts connections and never answers, as a hung bus daemon does.
python3 -c '
import socket, sys, time
bus = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
bus.bind(sys.argv[1])
bus.listen(64)
held = []
while True:
    held.append(bus.accept()[0])
' "$E2E_WORK/dead_bus" &
dead_bus_pid=$!
# And a live one, whose accessibility service is missing, as on most desktops without a reader.
live_bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$E2E_WORK/live_bus_pid" | head -n1)
trap 'kill "$dead_bus_pid" "$(cat "$E2E_WORK/live_bus_pid")" 2>/dev/null; rm -rf "$E2E_WORK"' EXIT
wait_until "the dead bus listens" test -S "$E2E_WORK/dead_bus"

# Everything Qt would read from its command line, were it given one.
echo '* { background: red; }' >"$E2E_WORK/wreck.qss"
mkdir -p "$E2E_WORK/home" && chmod a-w "$E2E_WORK/home"
mkdir -m 700 "$E2E_WORK/runtime"

# How the program is started (a command line that ends in starting it), and what it must do. "runs"
# rows must show the menu within the five seconds wait_window gives; "notes" rows too, with a note
# beside each link that cannot open its page; "refuses" rows must end with status 1 and the message. The window
# manager's row is the last: the rest run under one.
rows=(
    'plain                  | "$TOBRELIN"                                                   | runs'
    'no DISPLAY             | env -u DISPLAY "$TOBRELIN"                                    | refuses: an X display is needed, and DISPLAY is not set'
    'display that is not    | env DISPLAY=:97 "$TOBRELIN"                                   | refuses: an X display is needed, and the display ":97" cannot be opened'
    'standard error closed  | env XDG_RUNTIME_DIR="$E2E_WORK/runtime" "$TOBRELIN" 2>&-      | runs'
    'all three closed, no runtime folder | env -u XDG_RUNTIME_DIR "$TOBRELIN" <&- >&- 2>&-  | runs'
    'live session bus       | env DBUS_SESSION_BUS_ADDRESS="$live_bus" "$TOBRELIN"         | runs'
    'silent session bus     | env DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_WORK/dead_bus" "$TOBRELIN" | runs'
    'address space of 100 MB | sh -c "ulimit -v 100000 && exec \"\$0\"" "$TOBRELIN"           | runs'
    'Qt options given       | "$TOBRELIN" -stylesheet "$E2E_WORK/wreck.qss" -qwindowtitle Renamed -platform offscreen -reverse | runs'
    'no opener              | env PATH="$E2E_WORK/nothing" "$TOBRELIN"                     | notes'
    'opener fails           | env PATH="$E2E_WORK/failing:$PATH" "$TOBRELIN"               | notes'
    'C locale               | env LANG=C LC_ALL=C "$TOBRELIN"                               | runs'
    'read-only home         | env HOME="$E2E_WORK/home" "$TOBRELIN"                         | runs'
    '16 descriptors         | sh -c "ulimit -n 16 && exec \"\$0\"" "$TOBRELIN"               | runs'
    'window manager killed  | "$TOBRELIN"                                                   | runs'
)

# What a run opens: the seven forum sections and the site of the menu's banner, then the portal's
# name and banner of the about window.
expected_addresses="http://forum.l2v.example:81/forumdisplay.php?f=6
http://forum.l2v.example:81/forumdisplay.php?f=9
http://forum.l2v.example:81/forumdisplay.php?f=130
http://forum.l2v.example:81/forumdisplay.php?f=50
http://forum.l2v.example:81/forumdisplay.php?f=7
http://forum.l2v.example:81/forumdisplay.php?f=108
http://forum.l2v.example:81/forumdisplay.php?f=54
http://l2v.example
http://l2v.example
http://l2v.example/"

kill_window_manager() {
    kill "$WINDOW_MANAGER_PID"
    wait_until "the window manager is gone" window_manager_gone
}
window_manager_gone() { ! kill -0 "$WINDOW_MANAGER_PID" 2>/dev/null; }

opened_count() { [[ $(wc -l <"$E2E_WORK/opened" 2>/dev/null || echo 0) -ge $1 ]]; }

# Clicks every link and the banner of the menu, then those of the about window, then "Exit".
use_every_link() { # row menu
    local menu=$2 about top
    for top in 168 184 200 216 232 248 264; do
        click_at "$menu" 100 $((top + 6))
    done
    click_at "$menu" 346 350 # the banner
    wait_until "the menu's eight addresses are opened" opened_count 8
    click_at "$menu" 330 262 # ABOUT
    about=$(wait_window "About Tobrelin")
    click_at "$about" 40 120 # the portal's name
    click_at "$about" 290 358 # the banner
    wait_until "the about window's two addresses are opened" opened_count 10
    expect_eq "$1: addresses opened" "$(cat "$E2E_WORK/opened")" "$expected_addresses"
    click_at "$about" 560 372 # "Close", as the about window lies over "Exit"
    wait_unmapped "$about"
    click_at "$menu" 340 279 # "Exit"
}

# Clicks a forum link and the banner, where no page can be opened, then "Exit".
note_every_failure() { # row menu
    local menu=$2
    click_at "$menu" 100 174 # the first forum link
    wait_until "a note shows beside the link" popup_shown
    screenshot link_not_opened.png
    click_at "$menu" 346 350 # the banner
    wait_until "a note shows beside the banner" popup_shown
    screenshot banner_not_opened.png
    [[ ! -e $E2E_WORK/opened ]] || fail "$1: an address was opened"
    click_at "$menu" 340 279 # "Exit"
}

for row in "${rows[@]}"; do
    IFS='|' read -r name command expected <<<"$row"
    name=$(echo $name)
    expected=$(echo $expected)
    if [[ $name == "address space of 100 MB" && -n ${TOBRELIN_SANITIZED:-} ]]; then
        echo "skipped: $name (the sanitizers reserve more address space than that)"
        continue
    fi
    [[ $name == "window manager killed" ]] && kill_window_manager
    rm -f "$E2E_WORK/opened" "$E2E_WORK/stderr"
    started=$(date +%s%N)
    eval "exec $command" 2>"$E2E_WORK/stderr" &
    PROGRAM_PID=$!
    if [[ $expected == runs || $expected == notes ]]; then
        menu=$(wait_window tobrelin)
        echo "ok: $name: menu mapped after $((($(date +%s%N) - started) / 1000000)) ms"
        if [[ $expected == runs ]]; then
            use_every_link "$name" "$menu"
        else
            note_every_failure "$name" "$menu"
        fi
        wait_exit "$PROGRAM_PID"
        expect_eq "$name: exit status" "$EXIT_STATUS" "0"
    else
        wait_exit "$PROGRAM_PID"
        expect_eq "$name: exit status" "$EXIT_STATUS" "1"
        expect_eq "$name: message" "$(cat "$E2E_WORK/stderr")" "tobrelin: ${expected#refuses: }"
    fi
done
