#!/usr/bin/env bash
# "--checklevels" spawns every registry level and writes one line per level with
# unresolved trigger links, "<file name> <count> UNRESOLVED", to standard output,
# and one per command of a level's generator programs and board scripts that does
# not parse; then one per name that a level, the campaign or a cut-scene asks the
# catalogue for in vain; the list must equal check_levels.expected beside this
# script. It ends the game normally. Usage: check_levels.sh GAME
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
game=$1
expected=$(dirname "$0")/check_levels.expected

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

code=0
output=$(timeout "$hang_limit" "$game" --mute --checklevels 2> "$errors") || code=$?
[[ $code == 0 ]] || fail "--checklevels ended with exit code $code"
diff <(echo -n "$output") <(echo -n "$(cat "$expected")") || fail "the level check differs from $expected"
# The check starts every level as play does, and play reports nothing of its levels.
[[ ! -s $errors ]] || fail "starting the levels wrote to standard error: $(cat "$errors")"
echo "the level check lists the expected levels, and the levels start silently"
