#!/bin/sh
# Runs the game with --screenshot and checks the picture: a PNG file of the expected width and height.
# usage: Screenshot.sh <expected width> <expected height> <work folder> <command...>
set -u
width=$1
height=$2
work=$3
shift 3
rm -rf "$work"
mkdir -p "$work"
picture=$work/frame.png
"$@" --frames 120 --data-dir "$work/data" --screenshot "$picture" >"$work/run.log" 2>&1
code=$?
if [ $code -ne 0 ]; then echo "the game exited with $code"; cat "$work/run.log"; exit 1; fi
grep -q "PlayScreen shown" "$work/run.log" || { echo "the game did not reach the play screen"; cat "$work/run.log"; exit 1; }
[ -s "$picture" ] || { echo "no screenshot was written"; exit 1; }
# The PNG signature, then the header chunk: width and height as 4-byte big-endian numbers at 16 and 20.
signature=$(od -An -tx1 -N8 "$picture" | tr -d ' \n')
[ "$signature" = "89504e470d0a1a0a" ] || { echo "not a PNG file: $signature"; exit 1; }
read_number() { od -An -tu1 -j"$1" -N4 "$picture" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'; }
got_width=$(read_number 16)
got_height=$(read_number 20)
if [ "$got_width" != "$width" ] || [ "$got_height" != "$height" ]; then
    echo "the screenshot is ${got_width} x ${got_height}, not ${width} x ${height}"
    exit 1
fi
echo "screenshot ${got_width} x ${got_height}"
