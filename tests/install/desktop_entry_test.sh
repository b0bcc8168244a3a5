#!/usr/bin/env bash
# The installed launcher entry passes desktop-file-validate without a single remark, and names an
# icon that the theme folders hold. Usage: desktop_entry_test.sh PREFIX APP_ID
set -euo pipefail
prefix=$1 id=$2
entry=$prefix/share/applications/$id.desktop

remarks=$(desktop-file-validate "$entry" 2>&1) || { echo "$remarks" >&2; exit 1; }
[[ -z $remarks ]] || { echo "FAIL: $remarks" >&2; exit 1; }
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -f $prefix/share/icons/hicolor/48x48/apps/$icon.png ]] || { echo "FAIL: no theme icon '$icon'" >&2; exit 1; }
echo "ok: $entry is valid and its icon '$icon' is installed"
