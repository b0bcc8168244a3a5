#!/usr/bin/env bash
# The X server goes away under the running program: the program ends by itself, with the status
# the toolkit gives a lost display, and no signal. Under the sanitizers it also leaves nothing
# behind, as a leak would change the status.
source "$(dirname "$0")/lib.sh"

# Under the sanitizers: full allocation stacks through the system libraries, which keep no frame
# pointers, so that the suppression of fontconfig's own configuration can see where it came from.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

start_program
menu=$(wait_window tobrelin)
click_at "$menu" 330 190 # the FAQ page: the pictures and fonts are in use
kill "$X_SERVER_PID"
wait_exit "$PROGRAM_PID"
expect_eq "exit status after losing the display" "$EXIT_STATUS" "1"
