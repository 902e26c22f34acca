#!/usr/bin/env bash
# "--report" prints the level report of the campaign to standard output, a line for
# each of its 61 steps after the title and the header, and the start goes on: with
# "--checklevels" the level check follows the report, then the game ends normally.
# Each line of level_report_rows.expected is a level's row as its level calls for
# it, after the row number (which depends on the levels before it), trailing blanks
# left out. Usage: level_report.sh GAME
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
game=$1
expected_check=$(dirname "$0")/check_levels.expected
expected_rows=$(dirname "$0")/level_report_rows.expected

code=0
output=$(timeout "$hang_limit" "$game" --mute --report --checklevels) || code=$?
[[ $code == 0 ]] || fail "--report --checklevels ended with exit code $code"
mapfile -t lines <<< "$output"

[[ ${lines[0]} == "level report: campaign 'brimfall' plays 53 levels and 8 scenes, of 58 levels imported" ]] ||
    fail "title line: '${lines[0]}'"
[[ ${lines[1]} == "  #  file                               title                     import  sqd  gen  sau  veh  tele  mine  crate  notes" ]] ||
    fail "header line: '${lines[1]}'"

# The row counter counts level rows only, from 1 on.
level_row='^ ([ 0-9][0-9])  '
other_step="^      [^ ].*  (NOT IMPORTED|scene '[^']+'(, opening)?)\$"
row=0
for i in $(seq 2 62); do
    line=${lines[$i]}
    if [[ $line =~ $level_row ]]; then
        row=$((row + 1))
        ((10#${BASH_REMATCH[1]// /} == row)) || fail "row $row is numbered '${BASH_REMATCH[1]}'"
    elif [[ ! $line =~ $other_step ]]; then
        fail "step line $((i - 1)): '$line'"
    fi
done

rows=$(sed -n 's/^ [ 0-9][0-9]  //p' <<< "$output" | sed 's/ *$//')
missing=$(grep -vxF -f <(echo "$rows") "$expected_rows" || true)
[[ -z $missing ]] || fail "no row $(head -n 1 <<< "$missing")"

# What follows the steps: the levels never played, then the level check's lines.
rest=$(printf '%s\n' "${lines[@]:63}" | grep -v '^  the campaign never plays: ' || true)
[[ $rest == "$(cat "$expected_check")" ]] || fail "after the report: '$rest'"
echo "the report lists the campaign's $row level rows and 61 steps"
