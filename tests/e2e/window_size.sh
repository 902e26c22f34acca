#!/usr/bin/env bash
# A window resized past what the graphics device renders (here 32767 x 32767, as a
# client can do without a window manager) is made smaller again: the game goes on
# drawing without a graphics error and ends cleanly. Usage: window_size.sh GAME
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
game=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$game" --mute --level grass-tutorial 2> "$errors" &
pid=$!
window=$(find_game_window "$pid") || fail "no Brimfall window appeared"
xdotool windowsize "$window" 32767 32767
for _ in $(seq 300); do
    kill -0 "$pid" 2> /dev/null || fail "the game ended after the resize: $(cat "$errors")"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((WIDTH < 32767 && HEIGHT < 32767)) && break
    sleep 0.1
done
((WIDTH < 32767 && HEIGHT < 32767)) || fail "the window stayed ${WIDTH} x ${HEIGHT}"
# Frames at the largest size take a while on the software renderer.
sleep 5
kill -0 "$pid" 2> /dev/null || fail "the game ended at ${WIDTH} x ${HEIGHT}: $(cat "$errors")"
kill -TERM "$pid"
code=0
timeout 60 tail --pid "$pid" -f /dev/null || fail "SIGTERM did not end the game"
wait "$pid" || code=$?
[[ $code == 0 ]] || fail "the game ended with exit code $code"
[[ ! -s $errors ]] || fail "the game reported errors: $(cat "$errors")"
echo "a window resized to 32767 x 32767 was made ${WIDTH} x ${HEIGHT}, and the game drew on"
