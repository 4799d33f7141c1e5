#!/bin/sh
# The README's pictures are what scripts/screenshots draws at this commit: each committed picture is
# drawn again with the built game and differs from it in at most a small share of its pixels.
# Usage: PicturesUnchanged.sh REPO APP PNG_DIFF WORKDIR MAX_SHARE
set -eu
repo=$1
app=$2
diff=$3
work=$4
max=$5
rm -rf "$work"
mkdir -p "$work"
APP=$app OUT=$work "$repo/scripts/screenshots" >"$work/made.log" 2>&1 || { cat "$work/made.log"; exit 1; }
status=0
for committed in "$repo"/docs/screenshots/*.png; do
    name=$(basename "$committed")
    if [ ! -f "$work/$name" ]; then
        echo "$name: committed but no longer drawn by scripts/screenshots"
        status=1
        continue
    fi
    share=$("$diff" "$committed" "$work/$name") || { status=1; continue; }
    if awk -v s="$share" -v m="$max" 'BEGIN { exit !(s > m) }'; then
        echo "$name: $share of its pixels differ from what scripts/screenshots draws now (at most $max); run scripts/screenshots"
        status=1
    else
        echo "$name: $share"
    fi
done
for made in "$work"/*.png; do
    [ -f "$repo/docs/screenshots/$(basename "$made")" ] || { echo "$(basename "$made"): drawn but not committed"; status=1; }
done
exit $status
