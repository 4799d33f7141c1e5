#!/bin/sh
# Plays as a player who has finished Magic Forest would (PastPlayer.sh with hard mode unlocked): the
# scripted player (--autoplay --hard) switches the play screen to Hard and presses Play, and the last
# frame shows a room of Magic Forest Hard whose floor tiles, where the render record put them
# (--places), have the hard world's background grading: its art's fill (104 84 120) at brightness -0.2,
# then saturation -0.5, is 79 71 86; Magic Forest's own floor would show 92 140 76. The run logs no
# error and no sanitizer report.
# usage: HardRoom.sh <work folder> <png_pixel> <quarnis executable> <frames[,frames...]> <command...>
# The executable makes the past player's data folder headless; the command plays it.
# The frames are tried in turn until one shows the room: the start-up waits for answers that threads
# give, so the moment of the run moves by some frames from one machine to the next.
set -u
work=$1
probe=$2
exe=$3
frame_counts=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
picture=$work/room.png
places=$work/places.txt
log=$work/run.log
rm -rf "$work"
mkdir -p "$work"
HARD=1 sh "$here/PastPlayer.sh" "$work/past" "$exe" || exit 1
. "$here/Places.sh"

for frames in $(echo "$frame_counts" | tr ',' ' '); do
    rm -rf "$work/data"
    cp -r "$work/past/saves" "$work/data"
    "$@" --autoplay --hard --frames "$frames" --data-dir "$work/data" --screenshot "$picture" --places "$places" \
        >"$log" 2>&1
    code=$?
    if [ $code -ne 0 ]; then echo "the game exited with $code"; cat "$log"; exit 1; fi
    if grep -E -q '^\[(error|exception)\]|runtime error|Sanitizer|^quarnis: ' "$log"; then
        echo "the run logged a problem:"
        grep -E '^\[(error|exception)\]|runtime error|Sanitizer|^quarnis: ' "$log" | head -20
        exit 1
    fi
    [ -s "$picture" ] || { echo "no screenshot was written"; exit 1; }
    tiles=$(grep -c -E ' DungeonScreen/Level/.*/Floor/Tile_[0-9]+_[0-9]+$' "$places")
    # The loading overlay fades over the room's first frames.
    if [ "$tiles" -lt 20 ] || awk '$NF ~ /^Game\/UIHub\/LevelLoadingOverlay/ && $9 > 0 { f = 1 } END { exit !f }' "$places"; then
        echo "no room shown after $frames frames"
        continue
    fi
    expect "graded floor" sprite '/Floor/Tile_[0-9]+_[0-9]+$' "79 71 86"
    exit 0
done
echo "no room of Magic Forest Hard was shown at any of the frames $frame_counts"
exit 1
