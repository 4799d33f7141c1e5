#!/bin/sh
# Draws the art afresh into a work folder and compares it with the committed art, file by file: a file
# that differs, is missing or is left over fails, named by its path inside the art folder.
# usage: ArtUnchanged.sh <make-art script> <committed art folder> <work folder>
set -u
script=$1
committed=$2
fresh=$3/art
rm -rf "$fresh"
mkdir -p "$3"
if ! python3 "$script" --out "$fresh" >"$3/make-art.log" 2>&1; then
    echo "make-art failed"; cat "$3/make-art.log"; exit 1
fi
status=0
for file in $(cd "$fresh" && find . -type f | sort); do
    name=${file#./}
    if [ ! -f "$committed/$name" ]; then echo "missing from the committed art: $name"; status=1
    elif ! cmp -s "$fresh/$name" "$committed/$name"; then echo "differs from a fresh drawing: $name"; status=1
    fi
done
for file in $(cd "$committed" && find . -type f | sort); do
    name=${file#./}
    if [ ! -f "$fresh/$name" ]; then echo "not drawn by make-art: $name"; status=1; fi
done
if [ $status -ne 0 ]; then echo "run scripts/make-art and commit assets/Art"; fi
exit $status
