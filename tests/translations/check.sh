#!/usr/bin/env bash
# Fails when a text that the code translates has no finished zh_CN translation.
# Usage: check.sh <lupdate> <lconvert> <work folder>
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
lupdate=$1 lconvert=$2 work=$3
mkdir -p "$work"

faults=0
# check <name> <folder of the .ts files> <source folders…>
check() {
    local name=$1 folder=$2 ts=$work/$1.ts
    shift 2
    "$lconvert" -i "$root/$folder"/*.ts -o "$ts"
    (cd "$root" && "$lupdate" -silent -locations none -extensions cpp,h -I . -I src -I host -I opensdk "$@" -ts "$ts")
    # A new text comes in unfinished. Texts that lupdate no longer finds are kept: their context is chosen at run time.
    if grep -B1 -E '<translation type="unfinished">|<translation></translation>' "$ts" | grep '<source>'; then
        echo "$folder: the texts above have no finished translation" >&2
        faults=1
    fi
}

check framework res/translations/zh_CN src opensdk
check host res/shared/translations/zh_CN host
check sample-native samples/sample-native/mui/zh_CN samples/sample-native
exit $faults
