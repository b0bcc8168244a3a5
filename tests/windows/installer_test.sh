#!/usr/bin/env bash
# The Windows packages under Wine, in the prefix WINEPREFIX, made anew: a silent install puts the
# program, its Start-menu entry and its uninstaller where they belong, the installed program starts
# and ends, and a silent uninstall leaves nothing behind. The portable archive holds the program,
# licence and read-me.
source "$(dirname "$0")/../e2e/lib.sh"

"$MAKE_PREFIX" "$WINEBOOT" "$WINESERVER" "$WINEPREFIX"

expect_eq "portable archive" "$(unzip -Z1 "$PORTABLE" | sort | paste -sd' ')" \
    "tobrelin-4.0.0-win64/ tobrelin-4.0.0-win64/LICENSE.txt tobrelin-4.0.0-win64/README.txt tobrelin-4.0.0-win64/tobrelin.exe"

# Everything the installer or uninstaller started has ended; fails the test after a minute.
wine_settles() {
    timeout 60 "$WINESERVER" --wait || fail "Wine's processes did not end within a minute"
}
files_under() { # folder
    (cd "$1" && find . -mindepth 1 | sort | paste -sd' ')
}
# Every file and folder of the prefix's drive, one a line, leaving out the user's temporary folder:
# the uninstaller runs from a copy there, which Windows removes at the next start.
drive_listing() {
    (cd "$WINEPREFIX/drive_c" && find . -mindepth 1 -not -path './users/*/Temp/*' | sort)
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tobrelin'
program_files="$WINEPREFIX/drive_c/Program Files"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tobrelin.lnk"

drive_listing >"$E2E_WORK/before"
"$WINE" "$INSTALLER" /S
wine_settles
expect_eq "installed files" "$(files_under "$program_files/Tobrelin")" \
    "./LICENSE.txt ./README.txt ./tobrelin.exe ./uninstall.exe"
[[ -f $shortcut ]] || fail "no Start-menu entry at $shortcut"
echo "ok: Start-menu entry"
uninstall=$("$WINE" reg query "$uninstall_key" /v UninstallString | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
expect_eq "uninstaller registered" "$uninstall" '"C:\Program Files\Tobrelin\uninstall.exe"'
display_name=$("$WINE" reg query "$uninstall_key" /v DisplayName | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
expect_eq "name among the installed programs" "$display_name" "Tobrelin"

TOBRELIN="C:\\Program Files\\Tobrelin\\tobrelin.exe"
"$WINE" "$TOBRELIN" 2>>"${E2E_LOG:-/dev/null}" &
PROGRAM_PID=$!
menu=$(wait_window tobrelin)
expect_eq "installed program's menu at its place" "$(outer_corner "$menu")" "196 152"
click_at "$menu" 340 281 # "Exit"
wait_exit "$PROGRAM_PID"
expect_eq "installed program's exit status" "$EXIT_STATUS" "0"

"$WINE" "C:\\Program Files\\Tobrelin\\uninstall.exe" /S
wine_settles
[[ ! -e $program_files/Tobrelin ]] || fail "left behind: $(files_under "$program_files/Tobrelin")"
[[ ! -e $shortcut ]] || fail "the Start-menu entry is left behind"
"$WINE" reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller is still registered"
drive_listing >"$E2E_WORK/after"
expect_eq "files the packages left on the drive" "$(comm -13 "$E2E_WORK/before" "$E2E_WORK/after" | paste -sd' ')" ""
