#!/bin/bash
# Replays script.txt through the driver and compares its output and every frame it writes with
# the checksums in frames.sha256, byte for byte. With --record it writes the checksums instead.
# Frames whose names end in _dated show today's date in the Top-10 table; that strip is blanked
# before they are summed.
# Usage: check.sh [--record] DRIVER FOLDER
set -euo pipefail
record=0
if [ "${1:-}" = --record ]; then
    record=1
    shift
fi
driver="$1"
here="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && "$driver" --clock 1000 <"$here/script.txt" >output.txt)

# The Top-10 table's date column, in pixels of the play area.
dated_strip="rectangle 400,140 500,395"
sums="$work/sums"
: >"$sums"
printf '%s  %s\n' "$(sha256sum <"$work/output.txt" | cut -d' ' -f1)" output.txt >>"$sums"
while IFS= read -r line; do
    case "$line" in
        "screenshot "*) name="${line#screenshot }" ;;
        *) continue ;;
    esac
    file="$work/$name"
    if [ ! -f "$file" ]; then
        echo "frames: $name was not written" >&2
        exit 1
    fi
    if [[ "$name" == *_dated.png ]]; then
        sum=$(/usr/bin/convert "$file" -fill black -draw "$dated_strip" rgba:- | sha256sum | cut -d' ' -f1)
    else
        sum=$(/usr/bin/convert "$file" rgba:- | sha256sum | cut -d' ' -f1)
    fi
    printf '%s  %s\n' "$sum" "$name" >>"$sums"
done <"$here/script.txt"

if [ "$record" -eq 1 ]; then
    cp "$sums" "$here/frames.sha256"
    echo "frames: recorded $(wc -l <"$sums") checksums"
    exit 0
fi
if ! diff -u "$here/frames.sha256" "$sums" >"$work/diff"; then
    echo "frames: these differ from the recording (scripts/record-frames.sh records anew):" >&2
    grep '^[-+][0-9a-f]' "$work/diff" | awk '{print $1, $2}' | sort -k2 -u >&2
    exit 1
fi
echo "frames: ok"
