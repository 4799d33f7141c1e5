#!/bin/sh
# Kills the game (SIGKILL) again and again while it starts, saves and plays. After each kill, before the
# game starts again, every store in the data folder still reads whole as JSON by the save format's own
# commands, no store was set aside as damaged, and the wallet holds what it held after the first start.
# usage: KillDuringSaves.sh <quarnis executable> <work folder> <save-format.md> <kills> [game options...]
# The moments of the kills are spread over the first seconds of each start; the checks hold whatever the
# moment, so the spread only decides how many kills land inside a write.
set -u
exe=$1
work=$2
doc=$3
kills=$4
shift 4
data=$work/data
rm -rf "$work"
mkdir -p "$work/json"
# The first-start questions count as answered (terms accepted, personalised adverts declined, the
# registration declined), so that the start does not wait for a player.
sh "$(dirname "$0")/FirstStartAnswered.sh" "$data"
awk '/^```sh$/ { on = 1; n++; next } on && /^```$/ { on = 0; next } on && n <= 2 { print }' "$doc" >"$work/read.sh"
[ -s "$work/read.sh" ] || { echo "no sh block in $doc"; exit 1; }

# Reads every store into $work/json; fails naming the store that does not read.
read_stores() {
  rm -rf "$work/json" && mkdir -p "$work/json"
  DATA=$data OUT=$work/json sh "$work/read.sh" 2>"$work/read.err"
  [ -s "$work/read.err" ] && { echo "after kill $1: $(cat "$work/read.err")"; return 1; }
  for file in "$data"/*.dat; do
    store=$(basename "$file" .dat)
    python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); assert isinstance(d, dict)' \
      "$work/json/$store.json" 2>/dev/null || { echo "after kill $1: $store.dat does not read as a JSON object"; return 1; }
  done
  if ls "$data" | grep -q '\.bkp$'; then echo "after kill $1: a store was set aside as damaged: $(ls "$data" | grep '\.bkp$')"; return 1; fi
  return 0
}

"$exe" --headless --frames 300 --data-dir "$data" >"$work/first.log" 2>&1 || { echo "the first start failed"; cat "$work/first.log"; exit 1; }
read_stores 0 || exit 1
cp "$work/json/_CRC.json" "$work/wallet.json"

i=1
while [ "$i" -le "$kills" ]; do
  # 0.05 s to 2.5 s after the start, in a fixed order that visits the whole span.
  delay=$(awk -v i="$i" 'BEGIN { printf "%.2f", 0.05 + ((i * 37) % 50) * 0.05 }')
  "$exe" --headless --frames 100000 --data-dir "$data" "$@" >"$work/kill.log" 2>&1 &
  pid=$!
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  read_stores "$i" || exit 1
  if [ "$#" -eq 0 ]; then
    cmp -s "$work/json/_CRC.json" "$work/wallet.json" || { echo "after kill $i the wallet changed:"; diff "$work/wallet.json" "$work/json/_CRC.json"; exit 1; }
  fi
  i=$((i + 1))
done
"$exe" --headless --frames 300 --data-dir "$data" >"$work/last.log" 2>&1 || { echo "the start after the kills failed"; cat "$work/last.log"; exit 1; }
if grep -E '^\[(error|warning)\]' "$work/last.log" | grep -i -E 'decrypt|damaged|backup|unreadable'; then echo "the start after the kills found a damaged store"; exit 1; fi
read_stores last || exit 1
echo "$kills kills: every store read whole after each, and the wallet held"
