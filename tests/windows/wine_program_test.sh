#!/usr/bin/env bash
# The Windows program under Wine, in an X server with a window manager: its one window at start, an
# article in the viewer, a forum link handed to the shell, and "Exit".
source "$(dirname "$0")/../e2e/lib.sh"

start_program() {
    "$WINE" "$TOBRELIN" 2>>"${E2E_LOG:-/dev/null}" &
    PROGRAM_PID=$!
}

# Wine hands web addresses to the X side's opener; this stand-in records them.
opener_dir=$E2E_WORK
cat >"$opener_dir/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$opener_dir/opened"
SCRIPT
chmod +x "$opener_dir/xdg-open"
export PATH="$opener_dir:$PATH"

capture_screen empty
start_program
menu=$(wait_window tobrelin)
wait_until "the menu is drawn" changed_since "$menu" empty
expect_eq "windows mapped at start" "$(visible_windows | paste -sd,)" "Tobrelin"
read -r x y w h < <(client_geometry "$menu")
expect_eq "menu client size" "$w x $h" "690 x 450"
expect_eq "menu outer corner" "$(outer_corner "$menu")" "196 152"
read -r left right top bottom < <(frame_extents "$menu")
expect_eq "menu frame as thin at the top as at the sides" "$top" "$left"
screenshot wine_menu.png

click_at "$menu" 330 190 # FAQ
click_at "$menu" 460 158 # "FAQ MySQL"
viewer=$(wait_window "Tobrelin v4.0")
read -r left right top bottom < <(frame_extents "$viewer")
(( top > left )) || fail "the viewer has no title bar"
echo "ok: the viewer has a title bar"

# Select all and copy in the pane: Wine offers the Windows clipboard to X.
mark_clipboard
click_at "$viewer" 300 200
xdotool key --clearmodifiers ctrl+a ctrl+c
copied=$(copied_text | tr -d '\r')
expected=$(tr -d '\r' <"$(dirname "$0")/../../resources/articles/mf1.txt")
[[ $copied == "$expected" ]] || fail "the viewer's copy is not the article mf1 (${#copied} characters, expected ${#expected})"
echo "ok: the viewer holds the article mf1"
screenshot wine_viewer.png

# The first forum link goes to the shell's "open".
xdotool windowactivate --sync "$menu"
click_at "$menu" 110 173
wait_until "the opener is called" test -s "$opener_dir/opened"
expect_eq "address opened" "$(cat "$opener_dir/opened")" "http://forum.l2v.example:81/forumdisplay.php?f=6"

click_at "$menu" 340 273 # "Exit"
wait_exit "$PROGRAM_PID"
expect_eq "exit status" "$EXIT_STATUS" "0"
