#!/bin/sh
# Starts the game as a new user would, with the scripted player (--autoplay) on a fresh data folder: after
# its first run the play view's first-chest tutorial points at the chest in the first slot. The last
# frame's places (--places) hold the four highlight corners, each on its corner of that slot, and the
# bubble; the picture shows each corner's colour there. The run is quiet: no warning, error or
# sanitizer report.
# usage: TutorialCorners.sh <work folder> <png_pixel> <frames[,frames...]> <command...>
# The frames are tried in turn: the start-up waits for answers that threads give, so the moment of the
# step moves by some frames from one machine to the next.
set -u
work=$1
probe=$2
frame_counts=$3
shift 3
here=$(dirname "$0")
rm -rf "$work"
mkdir -p "$work"
. "$here/Places.sh"
picture=$work/tutorial.png
places=$work/tutorial.places
tutorial='TopUI/Tutorial(Clone)'
slot=PlayView/ChestSlots/Slot0

# place <path>: "x y w h" of the last place of that exact path.
place() {
    awk -v path="$1" '{ p = $0; for (f = 1; f <= 10; f++) sub(/^[^ ]+ /, "", p) } p == path { at = $2 " " $3 " " $4 " " $5 } END { if (at == "") exit 1; print at }' "$places"
}

for count in $(echo "$frame_counts" | tr ',' ' '); do
    (
        rm -rf "$work/data"
        mkdir -p "$work/data"
        "$@" --autoplay --frames "$count" --data-dir "$work/data" --screenshot "$picture" --places "$places" \
            >"$work/run.log" 2>&1
        code=$?
        if [ $code -ne 0 ]; then echo "the game exited with $code"; cat "$work/run.log"; exit 2; fi
        if grep -E -q '^\[(warning|error|exception)\]|runtime error|Sanitizer|^quarnis: ' "$work/run.log"; then
            echo "the run was not quiet:"
            grep -E '^\[(warning|error|exception)\]|runtime error|Sanitizer|^quarnis: ' "$work/run.log" | head -20
            exit 2
        fi
        grep -q " $tutorial/ButtonHelper/Corners/TopLeft\$" "$places" || { echo "no tutorial step after $count frames"; exit 1; }
        target=$(place "$slot") || { echo "no first chest slot in the places"; exit 1; }
        bubble=$(place "$tutorial/Bubble/Text") || { echo "the step shows no bubble"; exit 1; }
        # Each corner is the button art (232 149 40 where it is sampled) tinted with the corner's colour.
        for corner in TopLeft TopRight BottomLeft BottomRight; do
            at=$(place "$tutorial/ButtonHelper/Corners/$corner") || { echo "no $corner corner"; exit 1; }
            # The corner lies inside the slot, against its two sides of that corner, within a pixel.
            echo "$corner $at $target" | awk '
                { c = $1; x = $2; y = $3; w = $4; h = $5; sx = $6; sy = $7; sw = $8; sh = $9
                  left = (x - sx); top = (y - sy); right = (sx + sw) - (x + w); bottom = (sy + sh) - (y + h)
                  if (w < 20 || h < 20 || w > sw / 2 || h > sh / 2) exit 1
                  if (c ~ /Left/ && (left < -1 || left > 1)) exit 1
                  if (c ~ /Right/ && (right < -1 || right > 1)) exit 1
                  if (c ~ /Top/ && (top < -1 || top > 1)) exit 1
                  if (c ~ /Bottom/ && (bottom < -1 || bottom > 1)) exit 1 }' ||
                { echo "the $corner corner ($at) is not on that corner of the slot ($target)"; exit 1; }
            expect "$corner corner" image "^$(echo "$tutorial" | sed 's/[()]/\\&/g')/ButtonHelper/Corners/$corner\$" "232 149 40"
        done
        echo "the first-chest step after $count frames: corners on the slot at $target, the bubble at $bubble"
    ) >"$work/attempt.log" 2>&1
    status=$?
    cat "$work/attempt.log"
    [ $status -eq 0 ] && exit 0
    [ $status -eq 2 ] && exit 1
done
exit 1
