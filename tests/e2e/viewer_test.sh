#!/usr/bin/env bash
# The article viewer of the real program: opening, placing, forty different articles, closing.
source "$(dirname "$0")/lib.sh"

capture_screen empty
start_program
menu=$(wait_window tobrelin)
wait_until "the menu is drawn" changed_since "$menu" empty

capture_screen menu
click_at "$menu" 330 190 # FAQ
wait_until "the FAQ page is drawn" changed_since "$menu" menu
capture_screen faq
click_at "$menu" 460 158 # "FAQ MySQL"
viewer=$(wait_window "Tobrelin v4.0")
wait_until "the viewer is drawn" changed_since "$viewer" faq
screenshot viewer_mf1.png
expect_eq "viewer title" "$(xdotool getwindowname "$viewer")" "Tobrelin v4.0"
read -r x y w h < <(client_geometry "$viewer")
expect_eq "viewer client size" "$w x $h" "670 x 440"
expect_eq "viewer outer corner" "$(outer_corner "$viewer")" "194 182"
read -r left right top bottom < <(frame_extents "$viewer")
(( top > left )) || fail "the viewer has no title bar"
xprop -id "$viewer" _NET_WM_STATE | grep -q SKIP_TASKBAR || fail "the viewer has its own task-bar entry"
echo "ok: viewer has a title bar and no task-bar entry of its own"
expect_program_icon "$viewer" "the viewer"

# Every label of every page opens an article of its own.
article_changed() { # sets sum to the viewer's picture once it differs from the previous one
    sum=$(picture_sum "$viewer")
    [[ $sum != "${previous:-}" ]]
}
pages=("330 190:7" "330 203:3" "330 217:10" "330 232:10" "330 247:10")
declare -A seen
opened=0
for page in "${pages[@]}"; do
    read -r px py <<<"${page%%:*}"
    rows=${page##*:}
    for ((row = 0; row < rows; ++row)); do
        xdotool windowactivate --sync "$menu"
        click_at "$menu" "$px" "$py"
        click_at "$menu" 452 $((158 + 16 * row))
        xdotool windowactivate --sync "$viewer"
        wait_until "article $((opened + 1)) is drawn" article_changed
        previous=$sum
        seen[$sum]=1
        opened=$((opened + 1))
        ((opened == 1)) && first_sum=$sum
        if ((opened == 7)); then
            screenshot viewer_mf7.png
            read -r x y w h < <(client_geometry "$viewer")
            expect_eq "client size with mf7" "$w x $h" "680 x 445"
        fi
    done
done
expect_eq "different articles shown" "${#seen[@]}" "40"

# Closing only hides; the next topic brings it back where the user left it, with the new article.
xdotool windowmove --sync "$viewer" 300 100
moved=$(outer_corner "$viewer")
xdotool windowactivate --sync "$viewer" key --clearmodifiers alt+F4
wait_unmapped "$viewer"
kill -0 "$PROGRAM_PID" || fail "closing the viewer ended the program"
xdotool windowactivate --sync "$menu"
click_at "$menu" 330 190 # FAQ
click_at "$menu" 460 158 # "FAQ MySQL" again
viewer=$(wait_window "Tobrelin v4.0")
expect_eq "viewer place after closing" "$(outer_corner "$viewer")" "$moved"
shows_first_article() { [[ $(picture_sum "$viewer") == "$first_sum" ]]; }
wait_until "the viewer shows the first article again, not the last one" shows_first_article
echo "ok: the new article replaced the old one"

# A copy from an article is plain text only, and pastes exactly the article's lines.
mark_clipboard
click_at "$viewer" 300 200
xdotool key --clearmodifiers ctrl+a ctrl+c
copied_text >/dev/null
plain_text_targets=" TARGETS MULTIPLE TIMESTAMP SAVE_TARGETS text/plain text/plain;charset=utf-8 UTF8_STRING STRING TEXT COMPOUND_TEXT "
for target in $(xclip -o -selection clipboard -t TARGETS); do
    [[ $plain_text_targets == *" $target "* ]] || fail "the clipboard offers $target besides plain text"
done
echo "ok: the clipboard offers plain text only"
xclip -o -selection clipboard >"$E2E_WORK/pasted.txt"
cmp "$E2E_WORK/pasted.txt" "$(dirname "$0")/../../resources/articles/mf1.txt" \
    || fail "the pasted article differs from its lines"
echo "ok: the pasted article is byte for byte its lines"
kill "$PROGRAM_PID"
