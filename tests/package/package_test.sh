#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks its control fields and its files.
# Usage: package_test.sh BUILD_DIR WORK_DIR VERSION EXPECTED_LIST
set -euo pipefail
build=$1 work=$2 version=$3 expected=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack did not build the package"; }
deb=$(find "$work" -maxdepth 1 -name 'tobrelin_*.deb')
[[ -n $deb ]] || fail "no tobrelin_*.deb in $work"

field() { dpkg-deb -f "$deb" "$1"; }
expect_field() { # name, expected value
    [[ $(field "$1") == "$2" ]] || fail "$1 is '$(field "$1")', expected '$2'"
    echo "ok: $1: $2"
}
expect_field Package tobrelin
expect_field Version "$version"
expect_field Architecture "$(dpkg --print-architecture)"
expect_field Section doc
expect_field Priority optional
expect_field Recommends xdg-utils
[[ $(basename "$deb") == "tobrelin_${version}_$(dpkg --print-architecture).deb" ]] \
    || fail "the file is named $(basename "$deb")"

# The faces by name, the libraries as the binary needs them.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort -u)
for package in fonts-dejavu-core fonts-dejavu-extra fonts-roboto-unhinted fonts-wine libc6 libstdc++6 \
    libjpeg62-turbo libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qx "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done
echo "ok: Depends: $(field Depends)"

description=$(field Description)
[[ $(head -n1 <<<"$description") == "handbook for running your own Lineage 2 server" ]] \
    || fail "the synopsis is '$(head -n1 <<<"$description")'"
(($(wc -l <<<"$description") > 3)) || fail "the description has no body"
[[ $(field Maintainer) =~ ^.+\ \<.+@.+\>$ ]] || fail "no maintainer address: $(field Maintainer)"

# The files the install puts under the prefix, owned by root, executable only the program.
listing=$(dpkg-deb -c "$deb" | grep -v '^d')
files=$(awk '{print $NF}' <<<"$listing" | sed 's|^\./usr/||' | LC_ALL=C sort)
diff -u <(LC_ALL=C sort "$expected") <(echo "$files") || fail "the package's files differ (- expected, + packed)"
awk '$2 != "root/root" {print; bad = 1} END {exit bad}' <<<"$listing" || fail "files not owned by root"
awk '($NF == "./usr/bin/tobrelin") != ($1 == "-rwxr-xr-x") {print; bad = 1}
     $1 != "-rwxr-xr-x" && $1 != "-rw-r--r--" {print; bad = 1} END {exit bad}' <<<"$listing" \
    || fail "unexpected file modes"
echo "ok: $(wc -l <<<"$files") files, owned by root, modes as expected"

# The program is shipped without its debugging information.
dpkg-deb -x "$deb" "$work/root"
file "$work/root/usr/bin/tobrelin" | grep -q ', stripped' || fail "the program is not stripped"
echo "ok: the program is stripped"
