#!/bin/sh
# Starts the game as a new user would and checks two pictures against the places of their last frame
# (--places): on a fresh data folder the terms question's panel over the loading
# screen, and, with the scripted player (--autoplay), the double-reward video it watches after its
# first run: the advert's full-screen panel and its bar's fill. Each shows its colour where its place
# is not covered. The runs are quiet: no warning, error or sanitizer report.
# usage: PopupScreenshot.sh <work folder> <png_pixel> <frames[,frames...]> <command...>
# The frames are those tried in turn for the advert: the start-up waits for answers that threads give,
# so the moment of the video moves by some frames from one machine to the next.
set -u
work=$1
probe=$2
frame_counts=$3
shift 3
here=$(dirname "$0")
rm -rf "$work"
mkdir -p "$work"

# run <name> <frames> <game options...>: a run on a fresh data folder; 2 when it failed or was noisy.
run() {
    name=$1
    frames=$2
    shift 2
    picture=$work/$name.png
    places=$work/$name.places
    rm -rf "$work/data-$name"
    mkdir -p "$work/data-$name"
    "$@" --frames "$frames" --data-dir "$work/data-$name" --screenshot "$picture" --places "$places" >"$work/$name.log" 2>&1
    code=$?
    if [ $code -ne 0 ]; then echo "the game exited with $code"; cat "$work/$name.log"; return 2; fi
    if grep -E -q '^\[(warning|error|exception)\]|runtime error|Sanitizer|^quarnis: ' "$work/$name.log"; then
        echo "the $name run was not quiet:"
        grep -E '^\[(warning|error|exception)\]|runtime error|Sanitizer|^quarnis: ' "$work/$name.log" | head -20
        return 2
    fi
    [ -s "$picture" ] || { echo "no screenshot was written"; return 2; }
    [ -s "$places" ] || { echo "no places were written"; return 2; }
    # Under a full-screen panel ($covered_by) nothing else is seen: only the panel's own texts are checked
    # (the game time an advert pauses leaves the HUD below caught mid-animation).
    if [ -n "${covered_by:-}" ]; then
        grep " $covered_by/\| $covered_by\$" "$places" >"$places.shown"
        inside "$places.shown" || return 2
    else
        inside "$places" || return 2
    fi
}

. "$here/Places.sh"

run consent 90 "$@" || exit 1
picture=$work/consent.png
places=$work/consent.places
expect "terms panel" image '^Consent/TermsPopup[^/]*/Panel$' "255 255 255"

# Only a frame that shows something else is tried again at the next count.
for count in $(echo "$frame_counts" | tr ',' ' '); do
    (
        covered_by=AdvertOverlay run advert "$count" "$@" --autoplay || exit 2
        picture=$work/advert.png
        places=$work/advert.places
        grep -q ' AdvertOverlay/Panel$' "$places" || { echo "no advert on screen after $count frames"; exit 1; }
        expect "advert panel" image '^AdvertOverlay/Panel$' "255 255 255"
        expect "advert bar fill" image '^AdvertOverlay/Bar/Fill$' "255 255 255"
        echo "the advert is drawn after $count frames"
    ) >"$work/attempt.log" 2>&1
    status=$?
    cat "$work/attempt.log"
    [ $status -eq 0 ] && exit 0
    [ $status -eq 2 ] && exit 1
done
exit 1
