#!/usr/bin/env bash
# The Windows program under Wine, in an X server with a window manager: its one window at start, an
# article in the viewer, a forum link handed to the shell, and "Exit". Runs in the prefix WINEPREFIX,
# made anew.
source "$(dirname "$0")/../e2e/lib.sh"
"$MAKE_PREFIX" "$WINEBOOT" "$WINESERVER" "$WINEPREFIX"

start_program() {
    "$WINE" "$TOBRELIN" 2>>"${E2E_LOG:-/dev/null}" &
    PROGRAM_PID=$!
}

# Wine hands web addresses to the X side's opener, which records them.
record_opened_addresses
opener_dir=$E2E_WORK

# Windows' own view of a window of the program: "<outer left> <outer top>|<client size>|<style>".
native_window() { # title
    "$WINE" "$WINDOW_PROBE" | tr -d '\r' | sed -n "s/^$1|//p" | head -n1
}
# The style bits the creation hook decides: pop-up, border, dialog frame, system menu, sizing frame,
# minimize and maximize boxes.
hook_bits() { # style
    printf '%08x' $((0x$1 & 0x80CF0000))
}

capture_screen empty
start_program
menu=$(wait_window tobrelin)
wait_until "the menu is drawn" changed_since "$menu" empty
expect_eq "windows mapped at start" "$(visible_windows | paste -sd,)" "tobrelin"
IFS='|' read -r corner client style < <(native_window tobrelin)
expect_eq "menu outer corner" "$corner" "196 152"
expect_eq "menu client size" "$client" "690 x 450"
expect_eq "menu style: a pop-up with border and sizing frame, no dialog frame" "$(hook_bits "$style")" "808f0000"
expect_eq "menu outer corner on the X side" "$(outer_corner "$menu")" "196 152"
screenshot wine_menu.png

click_at "$menu" 330 190 # FAQ
click_at "$menu" 460 158 # "FAQ MySQL"
viewer=$(wait_window "Tobrelin v4.0")
wait_until "the viewer is drawn" changed_since "$viewer" empty
IFS='|' read -r corner client style < <(native_window "Tobrelin v4.0")
expect_eq "viewer outer corner" "$corner" "194 182"
expect_eq "viewer client size" "$client" "670 x 440"
expect_eq "viewer style: an ordinary top-level window with a title bar" "$(hook_bits "$style")" "00cf0000"
xprop -id "$viewer" _NET_WM_STATE | grep -q SKIP_TASKBAR || fail "the viewer has its own task-bar entry"
echo "ok: the viewer has no task-bar entry of its own"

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

xdotool windowactivate --sync "$menu"
screenshot wine_menu_faq.png
click_at "$menu" 340 281 # "Exit"
wait_exit "$PROGRAM_PID"
expect_eq "exit status" "$EXIT_STATUS" "0"
