#!/bin/sh
# Boots the game twice on one fresh data folder, as a new user would: the first run logs the loaded
# items, starts the tutorial run and leaves the save files and the currency store; the second reads
# them (no file is set aside as unreadable) and, the tutorial not finished, starts it again. The
# analytics log of the data folder holds the real-user property of every start and the new user once.
# usage: BootTwice.sh <quarnis executable> <work folder>
set -u
exe=$1
data=$2/data
rm -rf "$data"
mkdir -p "$2"
# The first-start questions count as answered (terms accepted, personalised adverts declined, the
# registration declined), so that the start does not wait for a player.
sh "$(dirname "$0")/FirstStartAnswered.sh" "$data"

run() {
    log=$2/boot$1.log
    "$exe" --headless --frames 300 --data-dir "$data" >"$log" 2>&1
    code=$?
    if [ $code -ne 0 ]; then echo "run $1 exited with $code"; cat "$log"; exit 1; fi
    for wanted in "Loaded " "starting the tutorial run" "loading event 0"; do
        if ! grep -q "$wanted" "$log"; then echo "run $1 did not log \"$wanted\""; cat "$log"; exit 1; fi
    done
    # The log is plain text: the loading report's colour tags are for the screen only.
    if grep -q "<color=" "$log"; then echo "run $1 logged colour markup"; grep -m3 "<color=" "$log"; exit 1; fi
    # The run screen is loaded before any run can start, the tutorial run of a new player included.
    if grep -q "there is no run screen view" "$log"; then echo "run $1 started a run without its screen"; cat "$log"; exit 1; fi
}

# How many lines of the analytics log hold this text.
logged() { grep -c -F "$1" "$data/analytics.jsonl" 2>/dev/null || true; }
test_user='"kind":"user property","name":"test_user","value":"false"'
new_user='"kind":"event","name":"new_user"'

run 1 "$2"
[ "$(logged "$test_user")" = 1 ] || { echo "the first run did not log test_user once:"; cat "$data/analytics.jsonl"; exit 1; }
[ "$(logged "$new_user")" = 1 ] || { echo "the first run did not log new_user once:"; cat "$data/analytics.jsonl"; exit 1; }
for id in appdata offers rundata playerdata worldprogress timereward eventsdata talents equipment battlepass timetracker _CRC; do
    if [ ! -s "$data/$id.dat" ]; then echo "no save file $id.dat after the first run"; ls -la "$data"; exit 1; fi
done
run 2 "$2"
if ls "$data" | grep -q '\.bkp$'; then echo "the second run set a save file aside:"; ls -la "$data"; exit 1; fi
grep -q "Tutorial not completed" "$2/boot2.log" || { echo "second run took another branch"; cat "$2/boot2.log"; exit 1; }
[ "$(logged "$test_user")" = 2 ] || { echo "the second run did not add test_user:"; cat "$data/analytics.jsonl"; exit 1; }
[ "$(logged "$new_user")" = 1 ] || { echo "the second run logged new_user again:"; cat "$data/analytics.jsonl"; exit 1; }
echo "booted twice into the tutorial"
