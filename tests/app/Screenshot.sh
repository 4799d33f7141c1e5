#!/bin/sh
# Runs the game with --screenshot twice and checks the pictures: PNG files of the expected size, the
# loading screen's progress bar (anchored from 10 % to 13 % of the height, 10 % to 90 % of the width)
# in its track colour after the first frame, the terms question of a fresh data folder drawn over
# the loading screen, and (the questions answered) a frame of the new player's tutorial room that
# differs from the loading screen.
# usage: Screenshot.sh <expected width> <expected height> <work folder> <png_pixel> <command...>
set -u
width=$1
height=$2
work=$3
probe=$4
shift 4
here=$(dirname "$0")
rm -rf "$work"
mkdir -p "$work"

# take <frames> <name> <command...>: runs the game for that many frames and checks the picture's
# file and size. With $answered set the first-start questions count as answered.
take() {
    frames=$1
    picture=$work/$2.png
    shift 2
    mkdir -p "$work/data-$frames"
    if [ -n "${answered:-}" ]; then sh "$here/FirstStartAnswered.sh" "$work/data-$frames"; fi
    "$@" --frames "$frames" --data-dir "$work/data-$frames" --screenshot "$picture" >"$work/run-$frames.log" 2>&1
    code=$?
    if [ $code -ne 0 ]; then echo "the game exited with $code"; cat "$work/run-$frames.log"; exit 1; fi
    [ -s "$picture" ] || { echo "no screenshot was written after $frames frames"; exit 1; }
    # The PNG signature, then the header chunk: width and height as 4-byte big-endian numbers at 16 and 20.
    signature=$(od -An -tx1 -N8 "$picture" | tr -d ' \n')
    [ "$signature" = "89504e470d0a1a0a" ] || { echo "not a PNG file: $signature"; exit 1; }
    got_width=$(read_number "$picture" 16)
    got_height=$(read_number "$picture" 20)
    if [ "$got_width" != "$width" ] || [ "$got_height" != "$height" ]; then
        echo "the screenshot is ${got_width} x ${got_height}, not ${width} x ${height}"
        exit 1
    fi
}
read_number() { od -An -tu1 -j"$2" -N4 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'; }
# near "<r g b>" "<r g b>": within 2 per channel.
near() {
    echo "$1 $2" | awk '{ d = 0; for (i = 1; i <= 3; ++i) { e = $i - $(i + 3); if (e < 0) e = -e; if (e > d) d = e }
                          exit (d <= 2 ? 0 : 1) }'
}
pixel() {
    got=$("$probe" "$1" "$2") || { echo "cannot read $1 at $2"; exit 1; }
    echo "$got"
}

centre="$((width / 2)),$((height / 2))"
bar_y=$((height - height * 115 / 1000))
take 1 loading "$@"
bar=$(pixel "$work/loading.png" "$((width / 2)),$bar_y")
near "$bar" "64 69 102" || { echo "the progress bar's track is $bar at $((width / 2)),$bar_y, not 64 69 102"; exit 1; }
background=$(pixel "$work/loading.png" "$((width / 2)),$((bar_y + height * 5 / 100))")
near "$background" "20 23 41" || { echo "the loading screen's background under the bar is $background, not 20 23 41"; exit 1; }
loading_centre=$(pixel "$work/loading.png" "$centre")

# A fresh data folder waits on the terms question: its panel over the loading screen, left of its text.
take 90 consent "$@"
panel=$(pixel "$work/consent.png" "$((width / 10)),$((height / 2))")
near "$panel" "33 38 64" || { echo "the consent popup's panel is $panel at $((width / 10)),$((height / 2)), not 33 38 64"; exit 1; }
grep -q "starting the tutorial run" "$work/run-90.log" && { echo "the game started before the terms were answered"; exit 1; }

answered=1
take 132 play "$@"
grep -q "starting the tutorial run" "$work/run-132.log" || { echo "the game did not start the tutorial"; cat "$work/run-132.log"; exit 1; }
play_centre=$(pixel "$work/play.png" "$centre")
if near "$play_centre" "$loading_centre"; then
    echo "the tutorial room's frame looks like the loading screen's ($play_centre at $centre)"
    exit 1
fi
echo "screenshots ${width} x ${height}: bar $bar, loading $loading_centre, play $play_centre"
