#!/usr/bin/env bash
# "--report" prints each level's row with the counts and notes its level calls for:
# every line of level_report_rows.expected beside this script is the row of one
# level after its row number (which depends on the levels before it), trailing
# blanks left out. Usage: level_report_rows.sh GAME
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
game=$1
expected=$(dirname "$0")/level_report_rows.expected

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

code=0
output=$(timeout 60 "$game" --mute --report --checklevels) || code=$?
[[ $code == 0 ]] || fail "--report --checklevels ended with exit code $code"
rows=$(sed -n 's/^ [ 0-9][0-9]  //p' <<< "$output" | sed 's/ *$//')
missing=$(grep -vxF -f <(echo "$rows") "$expected" || true)
[[ -z $missing ]] || fail "the report has no row $(head -n 1 <<< "$missing")"
echo "the report prints the $(wc -l < "$expected") expected level rows"
