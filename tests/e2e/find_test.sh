#!/usr/bin/env bash
# Find across the collection on the real program: Ctrl+F in the menu opens the viewer with its find
# bar, and Enter walks through the matches of a word, article after article in the menu's order.
# Where each step should land is read from the article files with grep; where it landed is read
# back by closing the bar and copying the screen line that holds the selection.
source "$(dirname "$0")/lib.sh"

articles=$(dirname "$0")/../../resources/articles
word=registergameserver
# The menu's pages in order, each from the top, then the articles that no label opens.
order=(mf1 mf2 mf3 mf4 mf5 mf6 mf7 mk1 mk2 mk3 ms4 ms3 ms2 ms5 ms6 ms7 ms9 ms11 ms12 ms13
    mp1 mp5 mp6 mp7 mp8 mp9 mp10 mp11 mp12 mp13 mp14 mp15 mp16 mp17 mp18 mp19 mp20 mp21 mp22 mp23
    ms1 ms8 ms10 mp4 mp3 mp2)

# Every match as "article:line", up to the first match of the third article that holds the word.
expected=()
holding=0
for key in "${order[@]}"; do
    file=$articles/$key.txt
    (($(grep -o -i -- "$word" "$file" | wc -l) == $(grep -c -i -- "$word" "$file" || true))) \
        || fail "$key holds the word twice on a line, which a screen line cannot tell apart"
    lines=$(grep -n -i -- "$word" "$file" | cut -d: -f1 || true)
    [[ -n $lines ]] || continue
    holding=$((holding + 1))
    for line in $lines; do
        expected+=("$key:$line")
        if ((holding == 3)); then break 2; fi
    done
done
((holding == 3)) || fail "fewer than three articles hold '$word'"

capture_screen empty
start_program
menu=$(wait_window tobrelin)
wait_until "the menu is drawn" changed_since "$menu" empty
xdotool windowactivate --sync "$menu"
xdotool key ctrl+f
viewer=$(wait_window "Tobrelin v4.0")
xdotool windowactivate --sync "$viewer"
xdotool type --delay 20 "$word"

# Esc closes the bar and leaves the match selected; its screen line is copied, and the caret is
# left at that line's end, so that the next step goes on after it.
line_of_step() {
    xdotool key Escape Home shift+End
    mark_clipboard
    xdotool key ctrl+c
    copied_text
    xdotool key End
}

n=0
for spot in "${expected[@]}"; do
    n=$((n + 1))
    if ((n > 1)); then xdotool key ctrl+f; fi
    capture_screen "before_step_$n"
    xdotool key Return
    wait_until "step $n is drawn" changed_since "$viewer" "before_step_$n"
    if ((n == 1)); then screenshot find_bar.png; fi
    shown=$(line_of_step)
    [[ ${shown,,} == *$word* ]] || fail "step $n: the selection is not on a line with the word: '$shown'"
    sed -n "${spot#*:}p" "$articles/${spot%%:*}.txt" | grep -qF -- "$shown" \
        || fail "step $n: '$shown' is not on line $spot"
    echo "ok: step $n is on line $spot"
done
expect_eq "viewer title" "$(xdotool getwindowname "$viewer")" "Tobrelin v4.0"

# Esc with the bar closed closes the viewer; the menu stays.
xdotool key Escape
wait_unmapped "$viewer"
echo "ok: Esc closes the viewer"
kill "$PROGRAM_PID"
