#!/usr/bin/env bash
# Fails when a text that the code translates has no finished zh_CN translation, or when the docs quote a text as the
# code writes it where en_US shows another.
# Usage: check.sh <lupdate> <lconvert> <work folder>
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
lupdate=$1 lconvert=$2 work=$3
mkdir -p "$work"

faults=0
# check <name> <folder of the .ts files> <every|some> <source folders…>: with "every", each text that the code
# translates needs a finished translation; with "some", as for en_US, which has only the texts that read otherwise
# than their source, none is needed. Either way a translation that the code no longer asks for in its context fails:
# its text has moved, and is shown untranslated where it went.
check() {
    local name=$1 folder=$2 kind=$3 ts=$work/$1.ts
    shift 3
    [[ -d $root/$folder ]] || return 0
    "$lconvert" -i "$root/$folder"/*.ts -o "$ts"
    (cd "$root" && "$lupdate" -silent -locations none -extensions cpp,h -I . -I src -I host -I opensdk "$@" -ts "$ts")
    # A new text comes in unfinished.
    if [[ $kind == every ]] &&
        grep -B1 -E '<translation type="unfinished">|<translation></translation>' "$ts" | grep '<source>'; then
        echo "$folder: the texts above have no finished translation" >&2
        faults=1
    fi
    if grep -B1 -E '<translation type="(vanished|obsolete)">' "$ts" | grep '<source>'; then
        echo "$folder: the code no longer translates the texts above in their context" >&2
        faults=1
    fi
}

check framework res/translations/zh_CN every src opensdk
check framework-en res/translations/en_US some src opensdk
check host res/shared/translations/zh_CN every host
check host-en res/shared/translations/en_US some host
check sample-native samples/sample-native/mui/zh_CN every samples/sample-native

# The texts whose en_US translation differs from the source, one a line.
shown_otherwise() {
    local po=$work/en_US.po
    mapfile -t files < <(find "$root/res" "$root/samples" -path '*/en_US/*.ts')
    ((${#files[@]})) || return 0
    "$lconvert" -i "${files[@]}" -of po -o "$po"
    awk '
        function text(line) { sub(/^[^"]*"/, "", line); sub(/"$/, "", line); gsub(/\\"/, "\"", line); return line }
        function done() { if (source != "" && shown != "" && source != shown) print source; source = shown = part = "" }
        /^msgctxt / { done(); next }
        /^msgid / { done(); part = "source"; source = text($0); next }
        /^msgstr / { part = "shown"; shown = text($0); next }
        /^"/ { if (part == "source") source = source text($0); else if (part == "shown") shown = shown text($0) }
        END { done() }' "$po" | sort -u
}

# A text in double quotes is what the user sees, so the docs quote a translated one as en_US shows it.
while IFS= read -r source; do
    if grep -rnF -- "\"$source\"" "$root/docs"; then
        echo "docs: the line above quotes \"$source\", which en_US shows otherwise" >&2
        faults=1
    fi
done < <(shown_otherwise)
exit $faults
