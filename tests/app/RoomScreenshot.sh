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

# spot <kind> <path pattern>: "x,y path" of the centre of the last place of that kind whose path
# matches the pattern (an extended regular expression) and whose centre no later place covers (one
# of alpha 0 paints nothing and covers nothing).
spot() {
    awk -v kind="$1" -v pattern="$2" '
        { n++; k[n] = $1; x[n] = $2; y[n] = $3; w[n] = $4; h[n] = $5; a[n] = $9; p[n] = $0
          for (f = 1; f <= 9; f++) sub(/^[^ ]+ /, "", p[n]) }
        END {
            for (i = n; i >= 1; i--) {
                if (k[i] != kind || p[i] !~ pattern) continue
                cx = int(x[i] + w[i] / 2); cy = int(y[i] + h[i] / 2); covered = 0
                for (j = i + 1; j <= n && !covered; j++)
                    covered = a[j] > 0 && cx >= x[j] && cx < x[j] + w[j] && cy >= y[j] && cy < y[j] + h[j]
                if (!covered) { print cx "," cy " " p[i]; exit 0 }
            }
            exit 1
        }' "$places"
}
# tint <kind> <path> <r g b>: the art colour times the colour of that place.
tint() {
    awk -v kind="$1" -v path="$2" -v art="$3" '
        { p = $0; for (f = 1; f <= 9; f++) sub(/^[^ ]+ /, "", p) }
        $1 == kind && p == path { split(art, a, " "); printf "%d %d %d\n", a[1] * $6 / 255 + 0.5, a[2] * $7 / 255 + 0.5, a[3] * $8 / 255 + 0.5; exit }
    ' "$places"
}
# near "<r g b>" "<r g b>": within 3 per channel.
near() {
    echo "$1 $2" | awk '{ d = 0; for (i = 1; i <= 3; ++i) { e = $i - $(i + 3); if (e < 0) e = -e; if (e > d) d = e }
                          exit (d <= 3 ? 0 : 1) }'
}
# expect <what> <kind> <path pattern> <art colour>
expect() {
    found=$(spot "$2" "$3") || { echo "no uncovered $1 ($2 matching '$3') in the places:"; cat "$places"; exit 1; }
    at=${found%% *}
    path=${found#* }
    wanted=$(tint "$2" "$path" "$4")
    got=$("$probe" "$picture" "$at") || { echo "cannot read the picture at $at"; exit 1; }
    near "$got" "$wanted" || { echo "the $1 ($path) is $got at $at, not $wanted"; exit 1; }
    echo "$1 $path at $at: $got"
}

# The art's fill colours (scripts/make-art): a floor tile and the character. The fill of the health bar
# is drawn white, so that it shows its tint and nothing else.
expect "floor" sprite '/Floor/Tile_[0-9]+_[0-9]+$' "92 140 76"
expect "player character" sprite '/PlayerCharacter[^/]*/Avatar$' "66 135 245"
expect "health bar" image '/PlayerCharacter[^/]*/Bar/Fill$' "255 255 255"
