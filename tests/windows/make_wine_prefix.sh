#!/usr/bin/env bash
# Makes a new Wine prefix and waits until Wine has finished setting it up and every Wine process of
# the prefix has ended, so that the next one starts with the display it is given. Made anew each
# run, so that nothing a previous run left behind (an installed copy, a changed setting) carries over.
# Usage: make_wine_prefix.sh WINEBOOT WINESERVER PREFIX
set -euo pipefail
wineboot=$1 wineserver=$2
export WINEPREFIX=$3
"$wineserver" -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
# No display: the prefix is the same either way, and Wine would otherwise ask to install Mono and Gecko.
WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY= "$wineboot" --init
# Frames and title bars drawn by Wine as Windows draws them, rather than by the X window manager,
# which gives every resizable window a title bar.
wine=${wineboot%boot}
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
"$wineserver" --wait
test -e "$WINEPREFIX/system.reg"
