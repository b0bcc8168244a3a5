#!/usr/bin/env bash
# Showing a window again: a minimised viewer or about window comes back in front when the menu asks
# for it, and a closed viewer keeps its native window and is mapped once, at its place and final size.
source "$(dirname "$0")/lib.sh"

# Minimised, and the window manager's frame is gone from the screen (it is hidden after an animation).
iconic() {
    xprop -id "$1" WM_STATE | grep -q 'window state: Iconic' || return 1
    local frame
    frame=$(xwininfo -id "$1" -children | awk '/Parent window id:/ {print $4}')
    xwininfo -id "$frame" | grep -q IsUnMapped
}
viewable() { xwininfo -id "$1" | grep -q IsViewable; }
hex() { printf '0x%x' "$1"; }
active() { [[ $(xprop -root _NET_ACTIVE_WINDOW | awk '{print $NF}') == "$(hex "$1")" ]]; }
in_front() { [[ $(xprop -root _NET_CLIENT_LIST_STACKING | awk '{print $NF}') == "$(hex "$1")" ]]; }
withdrawn() { xwininfo -id "$1" -children | grep -q 'Parent window id: .*(the root window)'; }

# The window manager may still be playing the viewer's restore, with the window elsewhere than
# its place, so the pointer is moved again until it rests on the viewer's frame.
pointer_on_viewer() { # viewer frame
    local x y w h
    read -r x y w h < <(client_geometry "$1")
    xdotool mousemove $((x + 300)) $((y + 200))
    [[ $(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p') == "$2" ]]
}
# The first line of the article the viewer shows, as the clipboard gets it.
first_line() { # viewer
    mark_clipboard
    local frame
    frame=$(($(xwininfo -id "$1" -children | awk '/Parent window id:/ {print $4}')))
    wait_until "the pointer rests on the viewer" pointer_on_viewer "$1" "$frame"
    xdotool click 1 key --clearmodifiers ctrl+Home shift+End ctrl+c
    copied_text
}

capture_screen empty
start_program
menu=$(wait_window tobrelin)
wait_until "the menu is drawn" changed_since "$menu" empty

click_at "$menu" 330 262 # ABOUT
about=$(wait_window "About Tobrelin")
xdotool windowminimize "$about"
wait_until "the about window is minimised" iconic "$about"
wait_until "the menu is active" active "$menu"
# Away from the first click, which a click at the same place soon after would only double.
click_at "$menu" 370 262 # ABOUT again
wait_until "ABOUT brings the about window back" viewable "$about"
wait_until "the about window is active" active "$about"
in_front "$about" || fail "the about window is not in front"
echo "ok: ABOUT brings the minimised about window back, in front"
click_at "$about" 560 372 # "Close"
wait_unmapped "$about"

click_at "$menu" 330 190 # FAQ
click_at "$menu" 452 254 # "Установка С4 l2j севера": mf7, 680 x 445
viewer=$(wait_window "Tobrelin v4.0")
xdotool windowminimize "$viewer"
wait_until "the viewer is minimised" iconic "$viewer"
wait_until "the menu is active" active "$menu"
click_at "$menu" 330 203 # CLIENT
click_at "$menu" 452 158 # "Редактирование текстур": mk1
wait_until "the topic brings the viewer back" viewable "$viewer"
wait_until "the viewer is active" active "$viewer"
in_front "$viewer" || fail "the viewer is not in front"
read -r x y w h < <(client_geometry "$viewer")
expect_eq "client size of the restored viewer" "$w x $h" "670 x 440"
expect_eq "article shown in the restored viewer" "$(first_line "$viewer")" "Редактирование файла L2Font-e.utx"

# Closed with mf7 shown, opened with another article: one map, at the final size and place.
xdotool windowactivate --sync "$menu"
click_at "$menu" 360 190 # FAQ
click_at "$menu" 480 254 # mf7 again
wait_until "mf7 widens the viewer" eval '[[ $(client_geometry "$viewer" | cut -d" " -f3-) == "680 445" ]]'
xdotool windowactivate --sync "$viewer" key --clearmodifiers alt+F4
wait_unmapped "$viewer"
wait_until "the window manager lets the closed viewer go" withdrawn "$viewer"
xev -id "$viewer" -event structure -event property >"$E2E_WORK/events" &
xev_pid=$!
# xev listens once it reports a property change.
wait_until "xev listens" eval 'xprop -id "$viewer" -f _TOBRELIN_PROBE 8s -set _TOBRELIN_PROBE x;
    grep -q PropertyNotify "$E2E_WORK/events"'
click_at "$menu" 360 203 # CLIENT
click_at "$menu" 452 174 # "Руссификация клиента": mk2
reopened=$(wait_window "Tobrelin v4.0")
expect_eq "native window after closing and showing again" "$reopened" "$viewer"
wait_until "xev sees the viewer mapped" grep -q MapNotify "$E2E_WORK/events"
read -r x y w h < <(client_geometry "$viewer")
expect_eq "client size after showing again" "$w x $h" "670 x 440"
expect_eq "outer corner after showing again" "$(outer_corner "$viewer")" "194 182"
xprop -id "$viewer" _NET_WM_STATE | grep -q SKIP_TASKBAR || fail "the viewer shown again has a task-bar entry"
expect_program_icon "$viewer" "the viewer shown again"
kill "$xev_pid"
expect_eq "times the icon was offered again" "$(grep -c '(_NET_WM_ICON)' "$E2E_WORK/events")" "0"
expect_eq "times mapped" "$(grep -c '^MapNotify' "$E2E_WORK/events")" "1"
sizes=$(grep -A1 '^ConfigureNotify' "$E2E_WORK/events" | grep -o 'width [0-9]*, height [0-9]*' | sort -u)
expect_eq "sizes the window took" "$sizes" "width 670, height 440"
# Synthetic notices give the place on the screen.
places=$(grep -A1 '^ConfigureNotify.*synthetic YES' "$E2E_WORK/events" | grep -o '([0-9]*,[0-9]*)' | sort -u)
expect_eq "places the window took" "$places" "($x,$y)"
kill "$PROGRAM_PID"
