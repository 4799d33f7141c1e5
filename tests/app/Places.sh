# The helpers of the tests that check a screenshot against the places its last frame's record put
# (--places): sourced with $places (the places file), $picture (the screenshot) and $probe (png_pixel)
# set. A failed check prints why and exits 1.

# spot <kind> <path pattern>: "x,y path" of a point of the last place of that kind whose path matches
# the pattern (an extended regular expression) that no later place covers (one of alpha 0 paints
# nothing and covers nothing): its centre, else the first of a grid of points at an eighth, the half
# and seven eighths of its width and height.
spot() {
    awk -v kind="$1" -v pattern="$2" '
        { n++; k[n] = $1; x[n] = $2; y[n] = $3; w[n] = $4; h[n] = $5; a[n] = $9; p[n] = $0
          for (f = 1; f <= 10; f++) sub(/^[^ ]+ /, "", p[n]) }
        function uncovered(i, cx, cy,    j) {
            for (j = i + 1; j <= n; j++)
                if (a[j] > 0 && cx >= x[j] && cx < x[j] + w[j] && cy >= y[j] && cy < y[j] + h[j]) return 0
            return 1
        }
        END {
            split("4 1 7", at, " ")
            for (i = n; i >= 1; i--) {
                if (k[i] != kind || p[i] !~ pattern) continue
                for (u = 1; u <= 3; u++)
                    for (v = 1; v <= 3; v++) {
                        cx = int(x[i] + w[i] * at[u] / 8); cy = int(y[i] + h[i] * at[v] / 8)
                        if (uncovered(i, cx, cy)) { print cx "," cy " " p[i]; exit 0 }
                    }
            }
            exit 1
        }' "$places"
}
# tint <kind> <path> <r g b>: the art colour times the colour of that place.
tint() {
    awk -v kind="$1" -v path="$2" -v art="$3" '
        { p = $0; for (f = 1; f <= 10; f++) sub(/^[^ ]+ /, "", p) }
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

# inside FILE: every text whose nearest drawn parent has a place lies inside that place, within a pixel.
inside() {
    # Parents are drawn before their children, so the latest place of the parent's path is that parent,
    # also among siblings of one name.
    awk '
        { p = $0; for (f = 1; f <= 10; f++) sub(/^[^ ]+ /, "", p)
          n++; x[n] = $2; y[n] = $3; w[n] = $4; h[n] = $5
          if ($1 == "text") check(n, p)
          at[p] = n }
        function check(i, path,    q, j) {
            q = path
            while (sub(/\/[^\/]*$/, "", q)) {
                if (!(q in at)) continue
                j = at[q]
                if (x[i] < x[j] - 1 || y[i] < y[j] - 1 || x[i] + w[i] > x[j] + w[j] + 1 || y[i] + h[i] > y[j] + h[j] + 1) {
                    print FILENAME ": the text " path " (" x[i] " " y[i] " " w[i] " " h[i] ") leaves " q " (" x[j] " " y[j] " " w[j] " " h[j] ")"
                    bad = 1
                }
                return
            }
        }
        END { exit bad }' "$1"
}
