#!/bin/sh
# The play screen of a player who answered the consent questions, drawn headless at the layout's own
# 1080 x 1920 and in a 540 x 960 window: every sprite and UI graphic sits at half the place and half
# the size in the window, within a pixel, and every text at half the font size, so boxes and text keep
# their proportions; at both sizes every text's box lies inside the box of its nearest drawn parent.
# Usage: PlacesScale.sh WORKDIR CONSENT_PREFS XVFB_RUN APP
set -eu
. "$(dirname "$0")/Places.sh"
work=$1
prefs=$2
xvfb=$3
app=$4
rm -rf "$work"
mkdir -p "$work/headless" "$work/window"
cp "$prefs" "$work/headless/prefs.json"
cp "$prefs" "$work/window/prefs.json"
"$app" --headless --frames 120 --data-dir "$work/headless" --places "$work/headless.txt" >"$work/headless.log" 2>&1 ||
    { cat "$work/headless.log"; exit 1; }
"$xvfb" -a -s "-screen 0 1280x1024x24" "$app" --frames 120 --data-dir "$work/window" --places "$work/window.txt" \
    >"$work/window.log" 2>&1 || { cat "$work/window.log"; exit 1; }
awk '
    NR == FNR { kind[FNR] = $1; x[FNR] = $2; y[FNR] = $3; w[FNR] = $4; h[FNR] = $5; font[FNR] = $10; path[FNR] = $NF
                lines = FNR; next }
    {
        n = FNR
        if (n > lines || path[n] != $NF) { print "line " n ": " $NF " where the headless run drew " path[n]; bad = 1; next }
        if (kind[n] == "text" && font[n] <= 0) { print $NF ": a text without a font size"; bad = 1 }
        if (d(font[n] / 2, $10) > 0.6) { print $NF ": font size " $10 " in the window, " font[n] " headless"; bad = 1 }
        if (d(x[n] / 2, $2) > 1 || d(y[n] / 2, $3) > 1 || d(w[n] / 2, $4) > 1 || d(h[n] / 2, $5) > 1) {
            print $NF ": " $2 " " $3 " " $4 " " $5 " in the window, " x[n] " " y[n] " " w[n] " " h[n] " headless"
            bad = 1
        }
        seen = n
    }
    END {
        if (seen < 10) { print "only " seen " places drawn"; bad = 1 }
        if (seen != lines) { print "the window drew " seen " places, the headless run " lines; bad = 1 }
        exit bad
    }
    function d(a, b) { return a > b ? a - b : b - a }
' "$work/headless.txt" "$work/window.txt"

inside "$work/headless.txt"
inside "$work/window.txt"
