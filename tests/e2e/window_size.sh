#!/usr/bin/env bash
# A window resized past what the graphics device renders (here 32767 x 32767, as a
# client can do without a window manager) is made smaller again: the game goes on
# drawing without a graphics error and ends cleanly.
# Usage: window_size.sh GAME SEND_CLOSE_REQUEST
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
game=$1
prepare_game_start "$2"

start_game "$game" --mute --level grass-tutorial
xdotool windowsize "$window" 32767 32767

shrunk() {
    game_ended && fail "the game ended after the resize: $(cat "$work/game.err")"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((WIDTH < 32767 && HEIGHT < 32767))
}
wait_for shrunk || fail "the window stayed ${WIDTH} x ${HEIGHT}"
# Frames drawn at the largest size: each is slow on the software renderer.
await_frames 3
game_ended && fail "the game ended at ${WIDTH} x ${HEIGHT}: $(cat "$work/game.err")"
kill -TERM "$pid"
expect_clean_exit "SIGTERM"
[[ ! -s $work/game.err ]] || fail "the game reported errors: $(cat "$work/game.err")"
echo "a window resized to 32767 x 32767 was made ${WIDTH} x ${HEIGHT}, and the game drew on"
