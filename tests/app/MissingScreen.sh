#!/bin/sh
# Runs the game headless on the shipped content less the play screen's file, with a save whose tutorial
# is done (edited with docs/save-format.md's commands), so that the start goes to the play screen: the
# error names the missing file, and the run exits non-zero instead of staying up with no screen.
# usage: MissingScreen.sh <quarnis executable> <work folder> <shipped assets folder> <save-format.md>
set -u
exe=$1
assets=$2/assets
data=$2/data
rm -rf "$2"
mkdir -p "$2"
# The first-start questions count as answered (terms accepted, personalised adverts declined, the
# registration declined), so that the start does not wait for a player.
sh "$(dirname "$0")/FirstStartAnswered.sh" "$data"
"$exe" --headless --frames 120 --data-dir "$data" >"$2/first.log" 2>&1 || { echo "the first run failed"; cat "$2/first.log"; exit 1; }
awk '/^```sh$/ { on = 1; n++; next } on && /^```$/ { on = 0; next } on { print > (dir "/block" n ".sh") }' dir="$2" "$4"
DATA=$data OUT=$2 sh -c ". '$2/block1.sh'; . '$2/block2.sh'" || { echo "the save could not be read"; exit 1; }
python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); d["_tutorialCompleted"] = True; json.dump(d, open(sys.argv[1], "w"))' "$2/appdata.json"
DATA=$data STORE=appdata WORD=moonlight JSON=$2/appdata.json sh -c ". '$2/block1.sh'; . '$2/block3.sh'" ||
  { echo "the save could not be written back"; exit 1; }
cp -R "$3" "$assets"
rm "$assets/scenes/PlayScreen.json"
log=$2/run.log
"$exe" --headless --frames 300 --assets "$assets" --data-dir "$data" >"$log" 2>&1
code=$?
if ls "$data" | grep -q '\.bkp$'; then echo "the edited save was set aside"; ls -la "$data"; exit 1; fi
if [ $code -eq 0 ]; then echo "the run without PlayScreen.json exited 0"; cat "$log"; exit 1; fi
if ! grep -q "scenes/PlayScreen.json" "$log"; then echo "no message names scenes/PlayScreen.json"; cat "$log"; exit 1; fi
echo "the missing screen file is named and the run failed with $code"
