#!/bin/sh
# Makes the data folder of a player past the tutorial in <folder>/saves: a first launch on a folder whose
# first-start questions count as answered (FirstStartAnswered.sh), then the saves edited as
# docs/save-format.md shows, the tutorial completed. With HARD=1, Magic Forest is also finished and its
# hard world unlocked, as after a whole run of it. The decrypted stores (<store>.json) and the document's
# blocks (block1.sh reads a store's key, block3.sh writes a store back) stay in <folder> for further edits.
# usage: [HARD=1] PastPlayer.sh <folder> <quarnis executable> [game options of the first launch...]
set -eu
dir=$1
exe=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$dir/saves"
sh "$here/FirstStartAnswered.sh" "$dir/saves"
"$exe" --headless --frames 120 --data-dir "$dir/saves" "$@" >"$dir/first.log" 2>&1 ||
    { echo "the first launch failed"; cat "$dir/first.log"; exit 1; }
awk '/^```sh$/ { on = 1; n++; next } on && /^```$/ { on = 0; next } on { print > (dir "/block" n ".sh") }' \
    dir="$dir" "$here/../../docs/save-format.md"
DATA=$dir/saves OUT=$dir sh -c ". '$dir/block1.sh'; . '$dir/block2.sh'"
# write <store> <key word>: <folder>/<store>.json back into the data folder.
write() { DATA=$dir/saves STORE=$1 WORD=$2 JSON=$dir/$1.json sh -c ". '$dir/block1.sh'; . '$dir/block3.sh'"; }
python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); d["_tutorialCompleted"] = True; json.dump(d, open(sys.argv[1], "w"))' \
    "$dir/appdata.json"
write appdata moonlight
if [ "${HARD:-}" = 1 ]; then
    python3 -c '
import json, sys
d = json.load(open(sys.argv[1]))
worlds = d["_worldProgressData"]
worlds["Magic Forest"].update({"MaxRoomReached": 5, "FinalBossKilled": True})
worlds["Magic Forest Hard"] = {"MaxRoomReached": 0, "MaxRoomRewardClaimed": 0, "FinalBossKilled": False, "Unlocked": True}
json.dump(d, open(sys.argv[1], "w"))' "$dir/worldprogress.json"
    write worldprogress waterfall
fi
