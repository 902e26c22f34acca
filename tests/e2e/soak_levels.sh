#!/usr/bin/env bash
# "--soak NAME" runs 3600 steps of a level under a scripted player and ends with
# exit code 0, for every registered level; an unknown name lists the levels on
# standard error. Every level starts the whole game, so the list is dealt into
# COUNT shards that run as separate tests; this one soaks shard SHARD (0-based).
# Usage: soak_levels.sh GAME [SHARD COUNT]
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
game=$1
shard=${2:-0}
count=${3:-1}

# Libraries write to standard error too, so the message and the list are picked out of it.
list=$("$game" --mute --soak no-such-level 2>&1 > /dev/null)
grep -qx "No level named 'no-such-level'. Levels are:" <<< "$list" || fail "unknown name: '$list'"
mapfile -t levels < <(sed -nE 's/^ +[0-9]+  (.+)\.xml$/\1/p' <<< "$list" | sort -u)
((${#levels[@]} > 0)) || fail "no level listed"
# A run takes about 10 s under the sanitizers; the hang limit only catches a hang.
soaked=0
for ((i = shard; i < ${#levels[@]}; i += count)); do
    code=0
    timeout "$hang_limit" "$game" --mute --soak "${levels[i]}" > /dev/null || code=$?
    ((code == 0)) || fail "--soak ${levels[i]} ended with exit code $code"
    soaked=$((soaked + 1))
done
echo "soaked $soaked of ${#levels[@]} levels"
