#!/usr/bin/env bash
# The Windows program is one file with a graphical subsystem that needs no DLL beyond those every
# Windows has. Usage: imports_test.sh OBJDUMP EXE ALLOWED_LIST
set -euo pipefail
objdump=$1 exe=$2 allowed=$3

headers=$("$objdump" -p "$exe")
grep -q '^Subsystem[[:space:]]*00000002' <<<"$headers" || { echo "FAIL: not a Windows GUI program" >&2; exit 1; }
grep -q '^Magic[[:space:]]*020b' <<<"$headers" || { echo "FAIL: not a 64-bit program" >&2; exit 1; }

imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z' | sort -u)
[[ -n $imports ]] || { echo "FAIL: no imports found" >&2; exit 1; }
unexpected=$(comm -23 <(echo "$imports") <(grep -v '^#' "$allowed" | sort -u))
echo "imports: $(echo $imports)"
[[ -z $unexpected ]] || { echo "FAIL: imports DLLs that Windows does not ship: $(echo $unexpected)" >&2; exit 1; }
echo "ok: $(wc -l <<<"$imports") DLLs, all of Windows"
