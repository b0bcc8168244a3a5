#!/usr/bin/env bash
# Find across the collection on the real program: Ctrl+F in the menu opens the viewer with its find
# bar, and Enter walks through the matches of a word across three articles and round again. Where
# each step landed is read back by closing the bar and copying the line that holds the selection.
source "$(dirname "$0")/lib.sh"

capture_screen empty
start_program
menu=$(wait_window tobrelin)
wait_until "the menu is drawn" changed_since "$menu" empty
xdotool windowactivate --sync "$menu"
xdotool key ctrl+f
viewer=$(wait_window "Tobrelin v4.0")
xdotool windowactivate --sync "$viewer"
xdotool type --delay 20 "gmaccesslevel"

# The bar ends with Esc; the pane keeps the match selected. Its screen line is copied, and the caret
# is left at that line's end, so that the next step goes on after it.
line_of_step() {
    xdotool key Escape Home shift+End
    mark_clipboard
    xdotool key ctrl+c
    copied_text
    xdotool key End
}

steps=("mf1|задает GMAccessLevel в файле"
    "mf2|GMAccessLevel=100"
    "mf2|не меньше GMAccessLevel"
    "mf7|задаёт GMAccessLevel"
    "mf1 again|задает GMAccessLevel в файле")
n=0
for step in "${steps[@]}"; do
    n=$((n + 1))
    [[ $n -gt 1 ]] && xdotool key ctrl+f
    capture_screen "before_step_$n"
    xdotool key Return
    wait_until "step $n is drawn" changed_since "$viewer" "before_step_$n"
    ((n == 1)) && screenshot find_bar.png
    line=$(line_of_step)
    [[ $line == *"${step#*|}"* ]] || fail "step $n (${step%%|*}) selected in the line '$line'"
    echo "ok: step $n (${step%%|*})"
done
expect_eq "viewer title" "$(xdotool getwindowname "$viewer")" "Tobrelin v4.0"

# Esc with the bar closed closes the viewer; the menu stays.
xdotool key Escape
wait_unmapped "$viewer"
echo "ok: Esc closes the viewer"
kill "$PROGRAM_PID"
