#!/usr/bin/env bash
# Installs the build into a fresh prefix and compares the files there with the expected list.
# Usage: install_tree_test.sh BUILD_DIR PREFIX EXPECTED_LIST
set -euo pipefail
build=$1 prefix=$2 expected=$3

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
if ! diff -u <(LC_ALL=C sort "$expected") <(echo "$installed"); then
    echo "FAIL: the installed files differ from $expected (- expected, + installed)" >&2
    exit 1
fi
[[ -x $prefix/bin/tobrelin ]] || { echo "FAIL: bin/tobrelin is not executable" >&2; exit 1; }
echo "ok: $(echo "$installed" | wc -l) files where expected"
