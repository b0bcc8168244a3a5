#!/usr/bin/env bash
# Random input on the real program: a seeded mix of pointer moves, clicks of every button, double
# clicks, drags, wheel turns and keys, aimed mostly at the program's windows. The program must
# answer the window manager's ping within a second throughout, and may only end with status 0
# (its Exit button, or Alt+F4 on the menu window), after which it is started again.
#
# SOAK_EVENTS (1000) and SOAK_SECONDS (300) bound the run, SOAK_SEED (1) picks the sequence.
# Resident memory is recorded every 500 events into SOAK_RECORD (a file of the test's own when
# unset). Given four samples after the first SOAK_WARMUP (1000) events of a run of the program,
# its growth after the warm-up must stay under SOAK_MAX_GROWTH_KB (200) per 1,000 events.
# WM_PING is the ping helper.
source "$(dirname "$0")/lib.sh"

events=${SOAK_EVENTS:-1000}
seconds=${SOAK_SECONDS:-300}
warmup=${SOAK_WARMUP:-1000}
max_growth_kb=${SOAK_MAX_GROWTH_KB:-200}
ping_every=20
sample_every=500
RANDOM=${SOAK_SEED:-1}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
record=${SOAK_RECORD:-$work/rss.tsv}
E2E_LOG=$work/program.log

# Web addresses go to a recording stand-in, never to a browser: the toolkit asks xdg-open first,
# and the browser variables would take precedence over it.
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
SCRIPT
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
unset BROWSER DEFAULT_BROWSER

read -r screen_w screen_h < <(xdotool getdisplaygeometry)

# Sets R to a number from 0 to n-1. Not for a subshell: bash seeds RANDOM afresh in each.
pick() { # n
    R=$(((RANDOM << 15 | RANDOM) % $1))
}

# Whether the process is gone or a zombie, read without starting another process.
ended() { # pid
    local stat
    { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 0
    stat=${stat##*) }
    [[ ${stat%% *} == Z ]]
}

# Resident memory in KB: all of it, then its anonymous part (the heap among it), the pages of
# mapped files (libraries, fonts) and shared memory (window contents shared with the X server).
memory_kb() { # pid
    awk '/^(VmRSS|RssAnon|RssFile|RssShmem):/ {printf "%s%s", sep, $2; sep = "\t"} END {print ""}' \
        "/proc/$1/status" 2>/dev/null
}

launch() {
    start_program
    menu=$(wait_window tobrelin)
    # The largest cost of a first use, about 2 MB for the about window's picture and contents,
    # belongs in the warm-up rather than at some random point of the run.
    click_at "$menu" 330 262 # ABOUT
    wait_window "About Tobrelin" >/dev/null
    instance=$((instance + 1))
    instance_events=0
}

# Reaps the program after it ended: status 0 starts it again, anything else fails the run.
relaunch_after_exit() {
    EXIT_STATUS=0
    wait "$PROGRAM_PID" || EXIT_STATUS=$?
    ((EXIT_STATUS == 0)) || {
        tail -n 20 "$E2E_LOG" >&2
        fail "the program ended with status $EXIT_STATUS after event $sent (seed ${SOAK_SEED:-1})"
    }
    restarts=$((restarts + 1))
    launch
}

# The program's mapped windows as "x y width height", in one call of xdotool.
find_windows() {
    local key value x y w
    windows=()
    while IFS='=' read -r key value; do
        case $key in
        X) x=$value ;;
        Y) y=$value ;;
        WIDTH) w=$value ;;
        HEIGHT) windows+=("$x $y $w $value") ;;
        esac
    done < <(xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name '.' \
        getwindowgeometry --shell %@ 2>/dev/null)
}

# Sets px and py to a point in a random window of the program, frame and title bar included, or
# now and then anywhere on the screen.
aim() {
    local x=0 y=0 w=$screen_w h=$screen_h
    pick 20
    if ((${#windows[@]} > 0 && R > 0)); then
        pick ${#windows[@]}
        read -r x y w h <<<"${windows[R]}"
        x=$((x - 8)) y=$((y - 28)) w=$((w + 16)) h=$((h + 36))
    fi
    pick "$w"
    px=$((x + R < 0 ? 0 : x + R))
    pick "$h"
    py=$((y + R < 0 ? 0 : y + R))
}

keys=(ctrl+c ctrl+a Escape Tab shift+Tab Left Right Up Down Page_Down Page_Up Home End Return space)

# One random event, through xdotool; errors (a window that just went away) do not matter.
random_event() {
    local kind from_x from_y
    pick 1000
    kind=$R
    find_windows
    aim
    if ((kind < 250)); then
        xdotool mousemove "$px" "$py"
    elif ((kind < 450)); then
        xdotool mousemove "$px" "$py" click 1
    elif ((kind < 510)); then
        xdotool mousemove "$px" "$py" click 3
    elif ((kind < 550)); then
        xdotool mousemove "$px" "$py" click 2
    elif ((kind < 610)); then
        xdotool mousemove "$px" "$py" click --repeat 2 --delay 60 1
    elif ((kind < 690)); then
        from_x=$px from_y=$py
        aim
        xdotool mousemove "$from_x" "$from_y" mousedown 1 mousemove "$px" "$py" mouseup 1
    elif ((kind < 790)); then
        pick 5
        local turns=$((1 + R))
        pick 2
        xdotool mousemove "$px" "$py" click --repeat "$turns" $((4 + R))
    elif ((kind < 999)); then
        pick ${#keys[@]}
        xdotool key "${keys[R]}"
    else
        xdotool key alt+F4
    fi 2>/dev/null || true
}

# Whether the program still handles events; a program on its way out is reaped and restarted.
check_alive() {
    if ended "$PROGRAM_PID"; then
        relaunch_after_exit
        return
    fi
    "$WM_PING" "$menu" 1000 >/dev/null && return
    # No answer: either it is closing down, or it hangs.
    for _ in $(seq 1 40); do
        ended "$PROGRAM_PID" && { relaunch_after_exit; return; }
        sleep 0.05
    done
    fail "no answer to _NET_WM_PING within 1 s after event $sent (seed ${SOAK_SEED:-1})"
}

echo -e "events\trun\tseconds\trss_kb\tanon_kb\tfile_kb\tshmem_kb" >"$record"
instance=0 restarts=0 sent=0
launch
while ((sent < events && SECONDS < seconds)); do
    random_event
    sent=$((sent + 1))
    instance_events=$((instance_events + 1))
    ((sent % ping_every == 0)) && check_alive
    if ((sent % sample_every == 0)); then
        echo -e "$instance_events\t$instance\t$SECONDS\t$(memory_kb "$PROGRAM_PID")" >>"$record"
    fi
done
check_alive
echo "ok: $sent events in $SECONDS s, $restarts restarts after a normal exit"

# Every address handed to the opener is a web address.
if [[ -s $work/opened ]]; then
    grep -Ev '^https?://[^/@]+(/|$)' "$work/opened" && fail "a target that is no web address was opened"
    echo "ok: $(wc -l <"$work/opened") web addresses opened, nothing else"
fi

# Memory growth after the warm-up, by least squares within each run of the program (a restarted
# program starts afresh), from the runs with at least two samples after their warm-up.
awk -F'\t' -v warmup="$warmup" -v limit="$max_growth_kb" '
    NR > 1 && $1 > warmup { run[NR] = $2; x[NR] = $1; y[NR] = $4; n[$2]++; sx[$2] += $1; sy[$2] += $4 }
    END {
        for (i in run) {
            r = run[i]
            if (n[r] < 2) continue
            dx = x[i] - sx[r] / n[r]
            sxy += dx * (y[i] - sy[r] / n[r])
            sxx += dx * dx
            samples++
        }
        if (samples < 4) { print "ok: too short for a growth figure"; exit 0 }
        growth = sxy / sxx * 1000
        printf "resident memory growth after a warm-up of %d events: %.1f KB per 1,000 events (%d samples)\n",
            warmup, growth, samples
        exit (growth < limit) ? 0 : 1
    }' "$record" || fail "resident memory grows by more than $max_growth_kb KB per 1,000 events"
cat "$record"
