#!/bin/sh
# Starts the game on a fresh data folder with the scripted player, as a new user would
# (--autoplay --frames N --screenshot F), and checks that the last frame shows a room where its render
# record put the room's objects (--places): a floor tile, the player character and a bar of the run
# screen each show their colour (their art's fill tinted by the entry's colour) at the centre of a
# place that nothing drawn later covers. The run is quiet: no warning, error or sanitizer report.
# usage: RoomScreenshot.sh <work folder> <png_pixel> <frames> <command...>
set -u
work=$1
probe=$2
frames=$3
shift 3
rm -rf "$work"
mkdir -p "$work"
picture=$work/room.png
places=$work/places.txt
log=$work/run.log

"$@" --autoplay --frames "$frames" --data-dir "$work/data" --screenshot "$picture" --places "$places" >"$log" 2>&1
code=$?
if [ $code -ne 0 ]; then echo "the game exited with $code"; cat "$log"; exit 1; fi
if grep -E -q '^\[(warning|error|exception)\]|runtime error|Sanitizer|^quarnis: ' "$log"; then
    echo "the autoplay run was not quiet:"
    grep -E '^\[(warning|error|exception)\]|runtime error|Sanitizer|^quarnis: ' "$log" | head -20
    exit 1
fi
[ -s "$picture" ] || { echo "no screenshot was written"; exit 1; }
[ -s "$places" ] || { echo "no places were written"; exit 1; }

. "$(dirname "$0")/Places.sh"

# The art's fill colours (scripts/make-art): a floor tile and the character. The fill of the health bar
# is drawn white, so that it shows its tint and nothing else.
expect "floor" sprite '/Floor/Tile_[0-9]+_[0-9]+$' "92 140 76"
expect "player character" sprite '/PlayerCharacter[^/]*/Avatar$' "66 135 245"
expect "health bar" image '/PlayerCharacter[^/]*/Bar/Fill$' "255 255 255"
