#!/usr/bin/env bash
# "--test" opens the game in play on the built-in test level: the window shows the
# grass field, and holding D walks the squad to the right, so the camera that
# follows it moves the picture. Usage: play_screenshot.sh GAME
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
game=$1

on_private_display "$@"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
"$game" --test --mute &
pid=$!
trap 'kill "$pid" 2> /dev/null || true; rm -rf "$work"' EXIT
window=$(find_game_window "$pid") ||
    fail "no Brimfall window appeared"
# Grass: a picture that is neither black nor grey, with green above red and blue. A
# busy machine may take a while to show the first frames.
for _ in $(seq 30); do
    sleep 0.5
    import -window "$window" "$work/before.png"
    read -r red green blue < <(mean_colour "$work/before.png")
    ((green > 40)) && break
done
((green > 40)) || fail "the play picture is too dark: mean colour $red $green $blue"
((green > red && green > blue)) || fail "the play picture is not a grass field: mean colour $red $green $blue"

focus_game_window "$window"
xdotool keydown d
sleep 1.5
xdotool keyup d
sleep 0.5
import -window "$window" "$work/after.png"
difference=$(compare -metric AE -fuzz 5% "$work/before.png" "$work/after.png" null: 2>&1 || true)
((${difference%% *} > 10000)) || fail "walking right changed only $difference pixels"
code=0
press_super_q_until_gone "$pid" || fail "Super+Q did not end the game"
wait "$pid" || code=$?
[[ $code == 0 ]] || fail "the game ended with exit code $code"
echo "play shows the test level and the squad walks"
