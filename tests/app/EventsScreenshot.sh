#!/bin/sh
# Starts the game on a fresh data folder with the scripted player (--autoplay), the events opened by the
# data folder's remote configuration, and checks a frame of its visit to the events screen against the
# places of that frame (--places): the day's task (Forest Rush, an easy task: two stars of five) shows
# its lit stars in their colour over their dim slots, the bar of its starts with one marker per start,
# and every text of the screen lies inside its parent. The run is quiet: no warning, error or sanitizer
# report.
# usage: EventsScreenshot.sh <work folder> <png_pixel> <frames[,frames...]> <command...>
# The start-up waits for answers that threads give, so the moment of the visit moves by some frames
# from one machine to the next: the run is tried at each frame count in turn until one draws the screen.
set -u
work=$1
probe=$2
frame_counts=$3
shift 3
. "$(dirname "$0")/Places.sh"
picture=$work/events.png
places=$work/places.txt
log=$work/run.log
task=EventsView/Tasks/ForestRush/Progress

attempt() {
frames=$1
shift
rm -rf "$work"
mkdir -p "$work/data"
# A condition that always holds (all of no conditions), and the run and energy prices the shipped defaults hold.
cat >"$work/data/appservices.json" <<'JSON'
{"values": {"events_config": "{\"UnlockSystemCondition\": {\"$type\": \"CompoundCondition\", \"operator\": 0, \"conditions\": []}}", "run_pricing": "{\"normalRunCost\": {\"UID\": \"EnergyRegen\", \"V\": 5}, \"hardRunCost\": {\"UID\": \"EnergyRegen\", \"V\": 10}}", "energy_pricing": "{\"gemsPrice\": 20, \"gemsRewardAmount\": 20, \"adRewardAmount\": 10}", "floating_spirit_reward": "{\"$type\": \"Vanto.Rewards.CurrencyIntRewardDefinition\", \"_currencyDefinition\": \"Currencies/Diamond\", \"_value\": 10}", "floating_spirit_refresh_time": "3600", "battle_pass_seasons": "[]", "battle_pass_data": "{\"skipTierPrice\": {\"_currencyDefinition\": \"Currencies/Diamond\", \"_value\": 30}}"}}
JSON

# A fixed day, so that the day's task is always Forest Rush.
"$@" --autoplay --clock 2026-03-02T09:00:00 --frames "$frames" --data-dir "$work/data" --screenshot "$picture" \
    --places "$places" >"$log" 2>&1
code=$?
if [ $code -ne 0 ]; then echo "the game exited with $code"; cat "$log"; return 2; fi
if grep -E -q '^\[(warning|error|exception)\]|runtime error|Sanitizer|^quarnis: ' "$log"; then
    echo "the autoplay run was not quiet:"
    grep -E '^\[(warning|error|exception)\]|runtime error|Sanitizer|^quarnis: ' "$log" | head -20
    return 2
fi
[ -s "$picture" ] || { echo "no screenshot was written"; return 2; }
[ -s "$places" ] || { echo "no places were written"; return 2; }
# The screen's own texts: the HUD's currency bar may be sliding away as the screen changes.
grep ' EventsView/' "$places" >"$work/screen-places.txt"
inside "$work/screen-places.txt" || return 2
grep -q " $task/Bar\$" "$places" || { echo "no events screen after $frames frames"; return 1; }
(
    for star in 1 2; do expect "lit star $star" image "^$task/Stars/Star$star\$" "$(star_art)"; done
    for slot in 3 4 5; do
        grep -q " $task/Stars/Star$slot\$" "$places" && { echo "star $slot of an easy task is lit"; exit 1; }
        expect "dim slot $slot" image "^$task/StarSlots/Slot$slot\$" "$(star_art)"
    done
    markers=$(grep -c " $task/Bar/Markers/[^/]*\$" "$places")
    [ "$markers" -eq 2 ] || { echo "$markers markers on the bar of a task of two starts:"; grep " $task/" "$places"; exit 1; }
) || return 2
echo "the events screen's stars and bar are drawn after $frames frames"
}

# The star's art: gold where its centre is.
star_art() { echo "242 196 48"; }

# A run that fails, is not quiet, writes nothing or draws the screen wrongly ends the test at once; only
# a frame that shows something else is tried again at the next count.
for count in $(echo "$frame_counts" | tr ',' ' '); do
    attempt "$count" "$@" >"$work.attempt" 2>&1
    status=$?
    if [ $status -eq 0 ]; then cat "$work.attempt"; exit 0; fi
    if [ $status -eq 2 ]; then cat "$work.attempt"; exit 1; fi
done
cat "$work.attempt"
exit 1
