#!/bin/sh
# Two launches a day apart on one data folder, each with its device clock set (--clock): a player whose
# first launch started the daily rewards and who is past the tutorial (PastPlayer.sh) meets no daily rewards window on a launch a minute later, and on a launch
# the next day the play screen opens it with the first day's reward ready to claim and only that day
# highlighted (the places of the last frame, --places).
# usage: DayLater.sh <quarnis executable> <work folder>
set -u
exe=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
data=$work/saves
rm -rf "$work"
mkdir -p "$work"
first=2026-03-02T09:00:00

# launch <name> <clock> <frames>: a headless launch at that time, its places in $work/<name>.places.
launch() {
    "$exe" --headless --clock "$2" --frames "$3" --data-dir "$data" --places "$work/$1.places" >"$work/$1.log" 2>&1 ||
        { echo "the $1 launch failed"; cat "$work/$1.log"; exit 1; }
}
sh "$here/PastPlayer.sh" "$work" "$exe" --clock "$first" || exit 1

# drawn <places> <path suffix>: whether a place whose path ends so is drawn (alpha above 0).
drawn() { awk -v s="$2" 'index($NF, s) && substr($NF, length($NF) - length(s) + 1) == s && $9 > 0 { f = 1 } END { exit !f }' "$1"; }
window=DailyRewards\(Clone\)

launch minute 2026-03-02T09:01:00 240
grep -q "PlayView" "$work/minute.places" || { echo "the launch a minute later shows no play screen"; exit 1; }
if grep -q "$window" "$work/minute.places"; then echo "a minute later the daily rewards window opened"; exit 1; fi

launch day 2026-03-03T09:00:00 240
drawn "$work/day.places" "$window/Panel/Days/Day1/Highlight" || { echo "the next day no daily rewards window shows day 1 ready"; exit 1; }
drawn "$work/day.places" "$window/Panel/Claimable/Ready" || { echo "the next day's window says nothing can be claimed"; exit 1; }
if drawn "$work/day.places" "$window/Panel/Days/Day2/Highlight"; then echo "day 2 is highlighted before day 1 is claimed"; exit 1; fi
echo "a day later the daily rewards window opens with day 1 ready"
