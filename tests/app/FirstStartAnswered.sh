#!/bin/sh
# The first-start questions of a data folder count as answered, so that a start without a player does
# not wait on them: the consent (terms accepted, personalised adverts declined, in prefs.json) and the
# backend's registration offer (RegistrationOffered.sh).
# usage: FirstStartAnswered.sh <data folder>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
sh "$here/RegistrationOffered.sh" "$1"
cp "$here/ConsentAnswered.prefs.json" "$1/prefs.json"
