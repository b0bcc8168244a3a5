#!/usr/bin/env bash
# The menu window of the real program: a category page, a forum link's cursor, "Copy" and click,
# "Exit".
source "$(dirname "$0")/lib.sh"

record_opened_addresses
opener_dir=$E2E_WORK

capture_screen empty
start_program
menu=$(wait_window tobrelin)
wait_until "the menu is drawn" changed_since "$menu" empty

column() { import -window "$menu" -crop 240x150+448+150 +repage "$opener_dir/$1.png"; }
column before
click_at "$menu" 330 190 # the FAQ picture
for _ in $(seq 1 40); do
    column after
    changed=$(compare -metric AE "$opener_dir/before.png" "$opener_dir/after.png" null: 2>&1 || true)
    (( changed > 500 )) && break
    sleep 0.05
done
screenshot menu_faq.png
(( changed > 500 )) || fail "the FAQ labels were not drawn ($changed pixels changed)"
echo "ok: FAQ page drawn ($changed pixels changed)"

# The pointer on a forum link shows the program's hand, 32 pixels with its hot spot at the
# fingertip; away from the links it does not.
pointer_shows() { # cursor
    [[ $("$POINTER_CURSOR") == "$1" ]]
}
pointer_is_not_the_hand() {
    [[ $("$POINTER_CURSOR") != "32x32 hot 5,0" ]]
}
xdotool mousemove --window "$menu" 20 20
wait_until "the pointer off the links is not the hand" pointer_is_not_the_hand
xdotool mousemove --window "$menu" 110 173
wait_until "the pointer on a link shows the hand" pointer_shows "32x32 hot 5,0"
echo "ok: the hand shows on a link"
xdotool mousemove --window "$menu" 20 20
wait_until "the hand goes off the link" pointer_is_not_the_hand

# "Copy" on the first forum link puts its caption on the clipboard.
click_at "$menu" 110 173 3
wait_until "the context menu shows" popup_shown
xdotool key --clearmodifiers Down Return
clipboard_filled() { [[ -n $(xclip -o -selection clipboard 2>/dev/null) ]]; }
wait_until "something is on the clipboard" clipboard_filled
expect_eq "clipboard after Copy" "$(xclip -o -selection clipboard)" "Уязвимости Lineage2"

# A left click hands the forum section to the desktop's opener.
click_at "$menu" 110 173
wait_until "the opener is called" test -s "$opener_dir/opened"
expect_eq "address opened" "$(cat "$opener_dir/opened" 2>/dev/null)" \
    "http://forum.l2v.example:81/forumdisplay.php?f=6"

# "Exit", where it overlaps the ABOUT picture, ends the program.
click_at "$menu" 340 273
wait_exit "$PROGRAM_PID"
expect_eq "exit status" "$EXIT_STATUS" "0"
