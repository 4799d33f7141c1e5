#!/bin/sh
# The backend's registration offer of a first start counts as made and declined in a data folder, so
# that a start without a player does not wait on it: the app data store holds only that it was shown,
# written as docs/save-format.md shows for the folder's device identifier (a folder without one gets
# one first).
# usage: RegistrationOffered.sh <data folder>
set -eu
data=$1
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$data"
[ -s "$data/device-id" ] || echo 5b2e8c1d9f3a4e705b2e8c1d9f3a4e70 >"$data/device-id"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk '/^```sh$/ { on = 1; n++; next } on && /^```$/ { on = 0; next } on { print > (dir "/block" n ".sh") }' \
    dir="$work" "$here/../../docs/save-format.md"
printf '{"RegistrationDisplayed": true}\n' >"$work/appdata.json"
DATA=$data STORE=appdata WORD=moonlight JSON=$work/appdata.json sh -c ". '$work/block1.sh'; . '$work/block3.sh'"
