#!/bin/sh
# Plays as a new user would, the scripted player (--autoplay) on a fresh data folder, into the
# tutorial's first level-up window, and takes two pictures six frames apart: the window's first card is
# shown in both (--places), and along a row near its top, where the card shows only its face, the
# light of the sweep (white) is seen in one of them and stands elsewhere in the other. The cards are
# still growing in then, so the row is read at the same shares of the card's width in both. The runs
# are quiet: no warning, error or sanitizer report.
# usage: LevelUpSweep.sh <work folder> <png_pixel> <frames[,frames...]> <command...>
# The frames are tried in turn: the start-up waits for answers that threads give, so the moment of the
# window moves by some frames from one machine to the next.
set -u
work=$1
probe=$2
frame_counts=$3
shift 3
rm -rf "$work"
mkdir -p "$work"

# shot <name> <frames> <command...>: a run on a fresh data folder; 2 when it failed or was noisy.
shot() {
    name=$1
    frames=$2
    shift 2
    rm -rf "$work/data-$name"
    mkdir -p "$work/data-$name"
    "$@" --autoplay --frames "$frames" --data-dir "$work/data-$name" --screenshot "$work/$name.png" \
        --places "$work/$name.places" >"$work/$name.log" 2>&1
    code=$?
    if [ $code -ne 0 ]; then echo "the game exited with $code"; cat "$work/$name.log"; return 2; fi
    if grep -E -q '^\[(warning|error|exception)\]|runtime error|Sanitizer|^quarnis: ' "$work/$name.log"; then
        echo "the $name run was not quiet:"
        grep -E '^\[(warning|error|exception)\]|runtime error|Sanitizer|^quarnis: ' "$work/$name.log" | head -20
        return 2
    fi
    [ -s "$work/$name.png" ] || { echo "no screenshot was written"; return 2; }
    return 0
}

# The first card's place when it is shown (its alpha 255): "x y width height", else nothing.
card() {
    awk '$NF ~ /LevelUp\(Clone\)\/Panel\/Card0$/ && $9 == 255 { print $2, $3, $4, $5; exit }' "$1"
}

# Twenty-four points along the row a twentieth of the card's height below its top.
points() {
    echo "$1" | awk '{ y = int($2 + $4 / 20); for (i = 0; i < 24; i++) printf "%d,%d ", int($1 + 3 + i * ($3 - 6) / 23), y }'
}

# Which of the points are lit: one letter a point, "L" white, "-" otherwise.
lit() {
    awk '{ printf "%s", ($1 >= 250 && $2 >= 250 && $3 >= 250) ? "L" : "-" }'
}

for first in $(echo "$frame_counts" | tr ',' ' '); do
    second=$((first + 6))
    shot first "$first" "$@" || exit 1
    place=$(card "$work/first.places")
    [ -n "$place" ] || continue
    shot second "$second" "$@" || exit 1
    [ -n "$(card "$work/second.places")" ] || continue
    # shellcheck disable=SC2086
    before=$("$probe" "$work/first.png" $(points "$place") | lit) || exit 1
    # shellcheck disable=SC2086
    after=$("$probe" "$work/second.png" $(points "$(card "$work/second.places")") | lit) || exit 1
    echo "frames $first and $second: the light along the first card's top: $before, then $after"
    case "$before$after" in *L*) ;; *) echo "no light on the first card: no sweep"; exit 1 ;; esac
    if [ "$before" = "$after" ]; then
        echo "the light stands still on the first card"
        exit 1
    fi
    exit 0
done
echo "the level-up window's first card was shown at none of the frames $frame_counts (and six later)"
exit 1
