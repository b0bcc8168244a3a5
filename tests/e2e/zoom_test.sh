#!/usr/bin/env bash
# Zooming the article's text with Ctrl and plus, minus, 0 or the wheel: the lines grow and shrink,
# the top line stays, the pane keeps its size, and the zoom holds for other articles.
source "$(dirname "$0")/lib.sh"

# Selects the top line of the viewer's article by a triple click at a distance from its left edge, and
# prints it as the clipboard gets it.
top_line() { # viewer, left
    mark_clipboard
    local x y w h
    read -r x y w h < <(client_geometry "$1")
    xdotool mousemove $((x + $2)) $((y + 8)) click --repeat 3 --delay 60 1 key --clearmodifiers ctrl+c
    copied_text
}

# The height of the selection in the top left of the viewer, in pixel rows of the selection colour.
selection_height() { # viewer
    import -window "$1" -crop 200x120+0+0 "$E2E_WORK/top.png"
    # Lines of "x,y: (red,green,blue) ...": the selection is blue.
    convert "$E2E_WORK/top.png" txt:- | awk -F'[(),:]' 'NR > 1 && $6 - $4 > 80 { rows[$2] = 1 } END { print length(rows) }'
}

# Selects the top line and sets line (its text) and height (the selection's pixel rows). Each look
# clicks at another place on the line than the one before, so its clicks never continue those before.
left=40
look() { # viewer
    left=$((left == 12 ? 40 : 12))
    line=$(top_line "$1" "$left")
    height=$(selection_height "$1")
}

capture_screen empty
start_program
menu=$(wait_window tobrelin)
wait_until "the menu is drawn" changed_since "$menu" empty
click_at "$menu" 330 190 # FAQ
click_at "$menu" 452 174 # "FAQ Создание сервера l2j": mf2
viewer=$(wait_window "Tobrelin v4.0")
# Four notches of the wheel down from the top.
click_at "$viewer" 300 200
xdotool key --clearmodifiers ctrl+Home
for _ in 1 2 3 4; do click_at "$viewer" 300 200 5; done

look "$viewer"
[[ -n $line && $line != - ]] || fail "nothing selected on the top line"
defined=$height top=$line
echo "ok: top line '$top', $defined rows high"

# 8 points are the bitmap face in a 13-pixel cell; the outline face's lines are taller from 11 points.
xdotool key --clearmodifiers ctrl+plus ctrl+plus ctrl+plus ctrl+plus
look "$viewer"
expect_eq "top line after Ctrl+plus" "$line" "$top"
larger=$height
((larger > defined)) || fail "Ctrl+plus left the line $larger rows high, it was $defined"
echo "ok: Ctrl+plus made the line $larger rows high"
read -r x y w h < <(client_geometry "$viewer")
expect_eq "client size while zoomed" "$w x $h" "670 x 440"

xdotool keydown ctrl click 5 click 5 click 5 click 5 keyup ctrl
look "$viewer"
expect_eq "height after four notches of Ctrl+wheel back" "$height" "$defined"
expect_eq "top line after Ctrl+wheel" "$line" "$top"

xdotool keydown ctrl click 4 click 4 click 4 keyup ctrl key --clearmodifiers ctrl+plus
look "$viewer"
expect_eq "height after Ctrl+wheel forward and Ctrl+plus" "$height" "$larger"
xdotool key --clearmodifiers ctrl+minus
look "$viewer"
smaller=$height
((smaller < larger && smaller > defined)) || fail "Ctrl+minus made $larger rows $smaller"
echo "ok: Ctrl+minus made the line $smaller rows high"

# The zoom holds for the next article, until Ctrl+0.
xdotool windowactivate --sync "$viewer" key --clearmodifiers alt+F4
wait_unmapped "$viewer"
click_at "$menu" 452 158 # "FAQ MySQL": mf1
viewer=$(wait_window "Tobrelin v4.0")
look "$viewer"
expect_eq "top line of the next article" "$line" "Faq по Mysql:"
expect_eq "height in the next article" "$height" "$smaller"
xdotool key --clearmodifiers ctrl+0
look "$viewer"
expect_eq "height after Ctrl+0" "$height" "$defined"
kill "$PROGRAM_PID"
