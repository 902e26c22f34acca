#!/usr/bin/env bash
# The save file between runs: a won level and its promoted squad are there when the
# campaign is loaded again, the game itself opens the file and leaves it whole, a
# process killed while saving leaves a file that opens, passes SQLite's integrity
# check and holds each win whole or not at all, and a second copy started while one
# saves writes nothing. The wins are played by
# campaign_session, the front end's campaign code without a window, beside the
# close-request helper. Usage: campaign_saves.sh GAME SEND_CLOSE_REQUEST
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
game=$1
session=$(dirname "$2")/campaign_session
prepare_game_start "$2"
churn=""
trap 'end_game; [[ -z $churn ]] || kill -KILL "$churn" 2> /dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data
file="$XDG_DATA_HOME/Pellow Games/Brimfall/Progress.db"

# A won level, then the campaign loaded by a new process.
"$session" win grass-2-05 > "$work/won"
"$session" show > "$work/loaded"
grep -qx "progress grass-2-05" "$work/loaded" || fail "the won level was not loaded again: $(cat "$work/loaded")"
(($(grep -c '^recruit [0-9]* 1 ' "$work/loaded") == 3)) || fail "the squad was not promoted: $(cat "$work/loaded")"
cmp -s "$work/won" "$work/loaded" || fail "the campaign loaded differs from the one saved"

# The game opens the same file at start-up and changes nothing.
start_game "$game" --test --mute
quit_with_super_q
! grep -q "progress will not be saved" "$work/game.err" || fail "the game could not use the file: $(cat "$work/game.err")"
"$session" show > "$work/after_game"
cmp -s "$work/won" "$work/after_game" || fail "the game changed the saved campaign"

# start_churn: starts a run of wins in the background, its lines in $work/churn, and
# waits until it has stored a win, so that it holds the save folder and a kill
# finds a win to keep.
start_churn() {
    # Emptied here, not by the child's redirection, which may come after the first
    # look at it and leave the last round's lines to be seen.
    : > "$work/churn"
    "$session" churn >> "$work/churn" &
    churn=$!
    wait_for churned || fail "the churn stored no win in $hang_limit s"
    grep -q '^won ' "$work/churn" || fail "the churn ended before it stored a win"
}
churned() { grep -q '^won ' "$work/churn" || ! kill -0 "$churn" 2> /dev/null; }

stop_churn() {
    kill -KILL "$churn"
    wait "$churn" 2> /dev/null || true
    churn=""
}

# Killed while saving, again and again.
rm -f "$file"
for round in 1 2 3 4 5 6; do
    start_churn
    # The kill lands at a random moment of the wins that follow, so that the rounds
    # cut saves at different steps: this sleep picks the moment and waits for nothing.
    sleep "0.$((RANDOM % 8))"
    stop_churn
    [[ -e $file-journal ]] && cut=$((${cut:-0} + 1))
    "$session" integrity > "$work/integrity" || true
    [[ $(cat "$work/integrity") == ok ]] || fail "round $round: integrity check: $(cat "$work/integrity")"
    "$session" show > "$work/round" || fail "round $round: the file does not open"
    wins=$(grep -c '^progress churn-' "$work/round" || true)
    ((wins > 0)) || fail "round $round: no win was saved"
    cmp -s <(grep '^progress churn-' "$work/round" | sort) <(seq "$wins" | sed 's/^/progress churn-/' | sort) ||
        fail "round $round: the $wins wins stored are not wins 1 to $wins"
    squad=$(grep '^recruit' "$work/round")
    [[ $squad == "recruit $wins 1 churn-$wins" ]] || fail "round $round: $wins wins stored with the squad '$squad'"
done
# A second copy beside one that saves: it says so and its win is not written.
start_churn
"$session" win grass-2-07 > /dev/null 2> "$work/second.err"
stop_churn
grep -q "progress is being saved by another copy" "$work/second.err" ||
    fail "the second copy did not say it saves nothing: $(cat "$work/second.err")"
! "$session" show | grep -qx "progress grass-2-07" || fail "the second copy's win was written"

echo "wins and squads survive a restart and a kill while saving (${cut:-0} of 6 kills cut a save short); a second copy saves nothing"
