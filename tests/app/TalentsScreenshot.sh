#!/bin/sh
# Starts the game on a fresh data folder with the scripted player (--autoplay --frames N --screenshot F
# --places P), the talents opened by the data folder's remote configuration, and checks that the last
# frame drew the talent screen under the upgrade window: every talent's cell image and the window's
# value texts are among the places, and every text lies inside its parent. The run is quiet: no
# warning, error or sanitizer report.
# usage: TalentsScreenshot.sh <work folder> <frames[,frames...]> <command...>
# The start-up waits for answers that threads give (the analytics SDK's check), so the frame of the
# purchase moves by some frames from one machine to the next: the run is tried at each frame count in
# turn, on a fresh data folder, until one draws the window.
set -u
work=$1
frame_counts=$2
shift 2
. "$(dirname "$0")/Places.sh"
picture=$work/talents.png
places=$work/places.txt
log=$work/run.log

attempt() {
frames=$1
shift
rm -rf "$work"
mkdir -p "$work/data"
# A condition that always holds (all of no conditions), and the run and energy prices the shipped defaults hold.
cat >"$work/data/appservices.json" <<'JSON'
{"values": {"talents_config": "{\"UnlockSystemCondition\": {\"$type\": \"CompoundCondition\", \"operator\": 0, \"conditions\": []}}", "run_pricing": "{\"normalRunCost\": {\"UID\": \"EnergyRegen\", \"V\": 5}, \"hardRunCost\": {\"UID\": \"EnergyRegen\", \"V\": 10}}", "energy_pricing": "{\"gemsPrice\": 20, \"gemsRewardAmount\": 20, \"adRewardAmount\": 10}", "floating_spirit_reward": "{\"$type\": \"Vanto.Rewards.CurrencyIntRewardDefinition\", \"_currencyDefinition\": \"Currencies/Diamond\", \"_value\": 10}", "floating_spirit_refresh_time": "3600", "battle_pass_seasons": "[]", "num_tutorial_timed_chest_offer": "2", "timed_chest_offer_gems_per_hour": "6", "hour_speedup_timed_chest_offer": "2", "battle_pass_data": "{\"skipTierPrice\": {\"_currencyDefinition\": \"Currencies/Diamond\", \"_value\": 30}}"}}
JSON

"$@" --autoplay --frames "$frames" --data-dir "$work/data" --screenshot "$picture" --places "$places" >"$log" 2>&1
code=$?
if [ $code -ne 0 ]; then echo "the game exited with $code"; cat "$log"; return 2; fi
if grep -E -q '^\[(warning|error|exception)\]|runtime error|Sanitizer|^quarnis: ' "$log"; then
    echo "the autoplay run was not quiet:"
    grep -E '^\[(warning|error|exception)\]|runtime error|Sanitizer|^quarnis: ' "$log" | head -20
    return 2
fi
[ -s "$picture" ] || { echo "no screenshot was written"; return 2; }
[ -s "$places" ] || { echo "no places were written"; return 2; }
inside "$places" || return 2
for talent in Strength Vitality Agility Precision Recovery HeadStart; do
    grep -q " TalentsView/Content/Cell$talent/Image\$" "$places" || { echo "no cell of $talent in the places:"; cat "$places"; return 1; }
done
for text in Prev Next; do
    grep -q "/TalentUpgrade(Clone)/Panel/Values/$text\$" "$places" || { echo "no value text $text in the places:"; cat "$places"; return 1; }
done
echo "the talent screen's six cells and the upgrade window's values are drawn after $frames frames"
}

# A run that fails, is not quiet or writes nothing ends the test at once; only a frame that shows
# something else is tried again at the next count.
for count in $(echo "$frame_counts" | tr ',' ' '); do
    attempt "$count" "$@" >"$work.attempt" 2>&1
    status=$?
    if [ $status -eq 0 ]; then cat "$work.attempt"; exit 0; fi
    if [ $status -eq 2 ]; then cat "$work.attempt"; exit 1; fi
done
cat "$work.attempt"
exit 1
