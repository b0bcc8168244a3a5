#!/usr/bin/env bash
# The menu of the real program worked by the keyboard alone: Tab to a category and a topic, open its
# article, close the viewer with Esc and open another from where the focus was left. The focus shows
# only once the keyboard is used, and a mouse press hides it again.
source "$(dirname "$0")/lib.sh"

capture_screen empty
start_program
menu=$(wait_window tobrelin)
wait_until "the menu is drawn" changed_since "$menu" empty
xdotool windowactivate --sync "$menu"

menu_has_focus() {
    [[ $(xdotool getwindowfocus) == "$menu" ]]
}
settles() { # id: true once two pictures of the window, a moment apart, agree
    local first
    first=$(picture_sum "$1")
    sleep 0.1
    [[ $(picture_sum "$1") == "$first" ]]
}
# Waits until the menu shows something else than the picture with the given sum, and prints its sum.
menu_after() { # sum
    local sum
    for _ in $(seq 1 100); do
        sum=$(picture_sum "$menu")
        [[ $sum != "$1" ]] && { echo "$sum"; return 0; }
        sleep 0.05
    done
    fail "the menu did not change"
}

# A mouse user sees no focus: the FAQ page chosen by a click.
click_at "$menu" 330 190 # the FAQ picture
wait_until "the FAQ page is drawn" settles "$menu"
mouse_only=$(picture_sum "$menu")
screenshot keyboard_mouse_only.png

# Seven forum links, then FAQ; Space chooses it again, which changes no label but shows the focus.
xdotool key --delay 30 Tab Tab Tab Tab Tab Tab Tab Tab space
focus_on_faq=$(menu_after "$mouse_only")
screenshot keyboard_focus_faq.png
echo "ok: the focus shows once the keyboard is used"

# Down the centre column to "Exit", Tab to the first topic, down to the last, and open it: the last
# FAQ article is the one pane of 680 × 445.
xdotool key --delay 30 Down Down Down Down Down Down Tab Down Down Down Down Down Down
wait_until "the menu draws the focus on the topic" settles "$menu"
screenshot keyboard_focus.png
xdotool key Return
viewer=$(wait_window "Tobrelin v4.0")
read -r x y w h < <(client_geometry "$viewer")
expect_eq "viewer opened by Enter on the seventh FAQ topic" "$w x $h" "680 x 445"

xdotool key Escape
wait_unmapped "$viewer"
kill -0 "$PROGRAM_PID" || fail "Esc in the viewer ended the program"
echo "ok: Esc closed the viewer"

# Back in the menu the focus is where it was: up one topic and Space opens the sixth article.
wait_until "the menu has the keyboard again" menu_has_focus
xdotool key Up space
viewer=$(wait_window "Tobrelin v4.0")
read -r x y w h < <(client_geometry "$viewer")
expect_eq "viewer opened by Space on the sixth FAQ topic" "$w x $h" "670 x 440"
xdotool key Escape
wait_unmapped "$viewer"

# A mouse press on the background hides the focus; the menu looks as a mouse user left it.
wait_until "the menu has the keyboard again" menu_has_focus
click_at "$menu" 640 40
wait_until "the menu looks as before the keyboard was used" eval '[[ $(picture_sum "$menu") == "$mouse_only" ]]'
[[ $focus_on_faq != "$mouse_only" ]] || fail "the focus never showed"
echo "ok: a mouse press hides the focus"

# Back up to ABOUT, closed by Esc; then Enter on Exit ends the program.
xdotool key --delay 30 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Up Return
about=$(wait_window "About Tobrelin")
xdotool key Escape
wait_unmapped "$about"
wait_until "the menu has the keyboard again" menu_has_focus
xdotool key Down Return
wait_exit "$PROGRAM_PID"
expect_eq "exit status after Enter on Exit" "$EXIT_STATUS" "0"
