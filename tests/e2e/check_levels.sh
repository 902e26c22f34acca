#!/usr/bin/env bash
# "--checklevels" spawns every registry level and writes one line per level with
# unresolved trigger links, "<file name> <count> UNRESOLVED", to standard output,
# then one per name that a level, the campaign or a cut-scene asks the catalogue
# for in vain; the list must equal check_levels.expected beside this script. It ends the game
# normally. Usage: check_levels.sh GAME
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
game=$1
expected=$(dirname "$0")/check_levels.expected

code=0
output=$(timeout "$hang_limit" "$game" --mute --checklevels) || code=$?
[[ $code == 0 ]] || fail "--checklevels ended with exit code $code"
diff <(echo -n "$output") <(echo -n "$(cat "$expected")") || fail "the unresolved links differ from $expected"
echo "the level check lists the expected levels"
