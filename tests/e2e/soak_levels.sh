#!/usr/bin/env bash
# "--soak NAME" runs 3600 steps of a level under a scripted player and ends with
# exit code 0, for every registered level; an unknown name lists the levels on
# standard error. Usage: soak_levels.sh GAME
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
game=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Libraries write to standard error too, so the message and the list are picked out of it.
list=$("$game" --mute --soak no-such-level 2>&1 > /dev/null)
grep -qx "No level named 'no-such-level'. Levels are:" <<< "$list" || fail "unknown name: '$list'"
mapfile -t levels < <(sed -nE 's/^ +[0-9]+  (.+)\.xml$/\1/p' <<< "$list" | sort -u)
((${#levels[@]} > 0)) || fail "no level listed"
# Three at a time: every run starts the whole game. A run takes about 10 s under the
# sanitizers; the limit only catches a hang, and a busy machine is several times slower.
printf '%s\n' "${levels[@]}" | xargs -d '\n' -P 3 -I{} bash -c \
    'timeout 240 "$0" --mute --soak "$1" > /dev/null || { echo "FAIL: --soak $1 ended with exit code $?" >&2; exit 255; }' \
    "$game" {} || fail "a soak run failed"
echo "soaked ${#levels[@]} levels"
