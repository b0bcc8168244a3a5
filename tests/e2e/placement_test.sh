#!/usr/bin/env bash
# The three windows on a screen too small for their designed places (a small screen, or a scale
# factor that doubles them): each keeps its place where it fits, moves the least distance that
# brings its frame inside the screen where it does not, and starts at the screen's left or top
# edge where it is larger than the screen. Run with X_SCREEN and QT_SCALE_FACTOR set by CTest.
source "$(dirname "$0")/lib.sh"

scale=${QT_SCALE_FACTOR:-1}
read -r screen_width screen_height < <(xwininfo -root | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h}')

# The outer corner the rule gives along one axis: designed place, outer size, screen size.
placed_along() {
    local designed=$1 size=$2 screen=$3
    if ((size >= screen)); then
        echo 0
    elif ((designed + size > screen)); then
        echo $((screen - size))
    else
        echo "$designed"
    fi
}

# Inside the screen along an axis, or from its start where larger (give or take the rounding of a
# frame of less than a unit): place, size, screen size.
inside_along() { (($1 >= 0 && ($1 + $2 <= $3 || $1 < scale))); }

distance() { local d=$(($1 - $2)); echo "${d#-}"; }

# The window's frame lies inside the screen (where it is not larger), at the place the rule gives for its designed corner
# (in units, so scaled here), give or take the rounding of a frame of less than a unit. Sets PLACE.
placed_by_the_rule() { # id designed_left designed_top
    local x y w h left right top bottom outer_x outer_y outer_w outer_h want_x want_y
    read -r x y w h < <(client_geometry "$1")
    read -r left right top bottom < <(frame_extents "$1")
    outer_x=$((x - left)) outer_y=$((y - top))
    outer_w=$((w + left + right)) outer_h=$((h + top + bottom))
    PLACE="${outer_w}x$outer_h at $outer_x,$outer_y"
    inside_along "$outer_x" "$outer_w" "$screen_width" && inside_along "$outer_y" "$outer_h" "$screen_height" \
        || return 1
    want_x=$(placed_along $(($2 * scale)) "$outer_w" "$screen_width")
    want_y=$(placed_along $(($3 * scale)) "$outer_h" "$screen_height")
    (($(distance "$outer_x" "$want_x") <= scale && $(distance "$outer_y" "$want_y") <= scale))
}
expect_placed() { # id what designed_left designed_top
    for _ in $(seq 1 100); do
        placed_by_the_rule "$1" "$3" "$4" && break
        sleep 0.05
    done
    placed_by_the_rule "$1" "$3" "$4" || fail "$2 is not where the rule places it: $PLACE"
    echo "ok: $2: $PLACE on ${screen_width}x$screen_height"
}

capture_screen empty
start_program
menu=$(wait_window tobrelin)
wait_until "the menu is drawn" changed_since "$menu" empty
screenshot "placement_menu_${screen_width}x${screen_height}_scale$scale.png"
expect_placed "$menu" "the menu" 196 152

click_at "$menu" $((330 * scale)) $((190 * scale)) # FAQ
click_at "$menu" $((460 * scale)) $((158 * scale)) # "FAQ MySQL"
viewer=$(wait_window "Tobrelin v4.0")
expect_placed "$viewer" "the viewer" 194 182

xdotool windowactivate --sync "$menu"
click_at "$menu" $((330 * scale)) $((262 * scale)) # ABOUT
about=$(wait_window "About Tobrelin")
expect_placed "$about" "the about window" 244 194
screenshot "placement_all_${screen_width}x${screen_height}_scale$scale.png"
kill "$PROGRAM_PID"
