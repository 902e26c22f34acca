#!/usr/bin/env bash
# "--soak NAME" runs 3600 steps of a level under a scripted player and ends with
# exit code 0, for every registered level; an unknown name lists the levels on
# standard error. Usage: soak_levels.sh GAME
set -euo pipefail
game=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

list=$("$game" --mute --soak no-such-level 2>&1 > /dev/null)
[[ $(head -n 1 <<< "$list") == "No level named 'no-such-level'. Levels are:" ]] || fail "unknown name: '$list'"
mapfile -t levels < <(tail -n +2 <<< "$list" | awk '{ print $2 }' | sed 's/\.xml$//' | sort -u)
((${#levels[@]} > 0)) || fail "no level listed"
# Three at a time: every run starts the whole game.
printf '%s\n' "${levels[@]}" | xargs -d '\n' -P 3 -I{} bash -c \
    'timeout 60 "$0" --mute --soak "$1" > /dev/null || { echo "FAIL: --soak $1 ended with exit code $?" >&2; exit 255; }' \
    "$game" {} || fail "a soak run failed"
echo "soaked ${#levels[@]} levels"
