#!/usr/bin/env bash
# Makes a new Wine prefix and waits until Wine has finished setting it up. Started anew each run, so
# that nothing a previous run left behind (an installed copy, a changed setting) carries over.
# Usage: make_wine_prefix.sh WINEBOOT WINESERVER PREFIX
set -euo pipefail
wineboot=$1 wineserver=$2 prefix=$3
WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null || true
rm -rf "$prefix"
# No display: the prefix is the same either way, and Wine would otherwise ask to install Mono and Gecko.
WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY= "$wineboot" --init
WINEPREFIX=$prefix "$wineserver" --wait
test -e "$prefix/system.reg"
