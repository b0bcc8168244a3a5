#!/usr/bin/env bash
# The installed software-centre description passes the validator offline, and its newest release
# is the version being built. Usage: metainfo_test.sh METAINFO_FILE VERSION
set -euo pipefail
metainfo=$1 version=$2

appstreamcli validate --no-net "$metainfo"
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n1)
[[ $newest == "$version" ]] || { echo "FAIL: newest release is '$newest', the build is $version" >&2; exit 1; }
echo "ok: newest release $newest"
