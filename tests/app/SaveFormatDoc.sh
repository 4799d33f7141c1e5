#!/bin/sh
# Follows docs/save-format.md on a folder the game saved: its reading commands give every store's JSON.
# usage: SaveFormatDoc.sh <quarnis executable> <work folder> <save-format.md>
set -u
exe=$1
data=$2/data
out=$2/json
rm -rf "$2"
mkdir -p "$out"
# The first-start questions count as answered (terms accepted, personalised adverts declined, the
# registration declined), so that the start does not wait for a player.
sh "$(dirname "$0")/FirstStartAnswered.sh" "$data"
"$exe" --headless --frames 300 --data-dir "$data" >"$2/run.log" 2>&1 || { echo "the game failed"; cat "$2/run.log"; exit 1; }
# The document's first two sh blocks: the key of a store, then the reading of every store.
awk '/^```sh$/ { on = 1; n++; next } on && /^```$/ { on = 0; next } on && n <= 2 { print }' "$3" >"$2/read.sh"
[ -s "$2/read.sh" ] || { echo "no sh block in $3"; exit 1; }
DATA=$data OUT=$out sh "$2/read.sh" || { echo "the document's commands failed"; exit 1; }
# Every store a first start saves (the timer store is written with the first timer), and any other.
stores=$( (echo appdata offers rundata playerdata worldprogress timereward eventsdata talents equipment battlepass \
  timetracker _CRC; ls "$data" | sed -n 's/\.dat$//p') | tr ' ' '\n' | sort -u)
for store in $stores; do
  [ -f "$data/$store.dat" ] || { echo "the game saved no $store.dat"; ls -la "$data"; exit 1; }
  python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); assert isinstance(d, dict), sys.argv[1]' "$out/$store.json" ||
    { echo "$store.json is not a JSON object"; exit 1; }
done
echo "every store read as JSON by the document's commands"
