#!/usr/bin/env bash
# The menu on a screen of two device pixels per unit against the same menu at one pixel per unit,
# enlarged: its text is sharper, and no topic label or forum link cuts off its caption.
source "$(dirname "$0")/lib.sh"

# Left, top and width of each label, in window units, page by page from the top row; all are 13 high.
declare -A pages=(
    [faq]="448 152 59 131 62 102 131 133 123"
    [client]="448 152 126 118 109"
    [server]="448 152 100 124 115 122 85 116 115 101 102 103"
    [other1]="448 152 102 43 50 82 82 56 91 106 101 112"
    [other2]="448 152 117 135 133 115 95 97 75 101 104 36"
)
forum_links="96 168 110 113 116 139 155 158 154"
# The picture that shows each page, at its middle.
declare -A page_buttons=([faq]="341 190" [client]="341 204" [server]="341 218" [other1]="341 233"
    [other2]="341 248")
# The parts of the menu that hold text: the topic column and the forum links, "width height left top".
text_areas=("146 164 444 148" "172 116 92 164")

# Starts the program at a scale, waits for its drawn menu and sets MENU.
start_at() { # scale
    capture_screen "empty_$1"
    QT_SCALE_FACTOR=$1 start_program
    MENU=$(wait_window tobrelin)
    wait_until "the menu is drawn at scale $1" changed_since "$MENU" "empty_$1"
}

# Shows a page and keeps the menu's picture once its labels are drawn.
show_page() { # scale page file
    local before=$E2E_WORK/before.png x y
    import -window "$MENU" "$before"
    read -r x y <<<"${page_buttons[$2]}"
    click_at "$MENU" $((x * $1)) $((y * $1))
    page_drawn() {
        import -window "$MENU" "$3"
        (($(compare -metric AE "$before" "$3" null: 2>&1 || true) > 500))
    }
    wait_until "the $2 page is drawn" page_drawn "$@"
}

quit_at() { # scale
    click_at "$MENU" $((344 * $1)) $((283 * $1)) # Exit
    wait_exit "$PROGRAM_PID"
    expect_eq "exit status at scale $1" "$EXIT_STATUS" 0
}

# The last column of an area, counted from its left edge, that holds a pixel darker than middle
# grey; -1 when none does.
last_ink_column() { # file width height left top
    convert "$1" -crop "$2x$3+$4+$5" +repage -colorspace Gray -threshold 50% -negate -scale "$2x1!" txt:- \
        | awk -F'[,:]' 'NR > 1 && !/#000000/ {last = $1} END {print (last == "" ? -1 : last)}'
}

# A label that cuts off its caption shows ink in its last column; one that shows nothing has not
# drawn it. Only the label's top ten rows count, above the line that underlines a link.
labels_show_whole_captions() { # file scale what left top width...
    local file=$1 scale=$2 what=$3 left=$4 top=$5 width last row=0
    shift 5
    for width; do
        last=$(last_ink_column "$file" $((width * scale)) $((10 * scale)) $((left * scale)) \
            $(((top + 16 * row) * scale)))
        ((last >= 0)) || fail "$what, row $row: no text"
        ((last < width * scale - 1)) || fail "$what, row $row: the caption reaches the edge of its label"
        row=$((row + 1))
    done
    echo "ok: $what: $row captions within their labels"
}

# Neighbouring pixels, across and down, whose grey levels differ by a quarter of the range or more.
sharp_edges() { # file
    local across down
    across=$(convert "$1" -colorspace Gray \( +clone -roll +1+0 \) -compose Difference -composite \
        -crop +1+0 +repage -threshold 25% -format '%[fx:round(mean*w*h)]' info:)
    down=$(convert "$1" -colorspace Gray \( +clone -roll +0+1 \) -compose Difference -composite \
        -crop +0+1 +repage -threshold 25% -format '%[fx:round(mean*w*h)]' info:)
    echo $((across + down))
}

start_at 1
show_page 1 faq "$E2E_WORK/faq_1.png"
screenshot menu_scale_1.png
quit_at 1

start_at 2
for page in faq client server other1 other2; do
    show_page 2 "$page" "$E2E_WORK/${page}_2.png"
    # shellcheck disable=SC2086
    labels_show_whole_captions "$E2E_WORK/${page}_2.png" 2 "page $page" ${pages[$page]}
done
# shellcheck disable=SC2086
labels_show_whole_captions "$E2E_WORK/faq_2.png" 2 "forum links" $forum_links
screenshot menu_scale_2.png
quit_at 2

for area in "${text_areas[@]}"; do
    read -r width height left top <<<"$area"
    convert "$E2E_WORK/faq_1.png" -crop "${width}x$height+$left+$top" +repage -resize 200% "$E2E_WORK/enlarged.png"
    convert "$E2E_WORK/faq_2.png" -crop "$((width * 2))x$((height * 2))+$((left * 2))+$((top * 2))" +repage \
        "$E2E_WORK/dense.png"
    enlarged=$(sharp_edges "$E2E_WORK/enlarged.png")
    dense=$(sharp_edges "$E2E_WORK/dense.png")
    ((dense * 10 >= enlarged * 12)) \
        || fail "text at ${left},${top}: $dense sharp edges at scale 2, $enlarged enlarged from scale 1"
    echo "ok: text at ${left},${top}: $dense sharp edges at scale 2, $enlarged enlarged from scale 1"
done
