#!/usr/bin/env bash
# A window resized past what the graphics device renders (here 20000 x 20000, as a
# client can do without a window manager) is made smaller again: the game goes on
# drawing without a graphics error and ends cleanly. A frame drawn before the game
# hears of the resize meets the driver at the new size, and at 32767 pixels a side
# (32768 once Mesa's software renderer rounds it up to its tiles: a 4 GiB buffer)
# that renderer crashes, which no program can prevent; so the check stays below it.
# Usage: window_size.sh GAME SEND_CLOSE_REQUEST
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
game=$1
prepare_game_start "$2"

start_game "$game" --mute --level grass-tutorial
xdotool windowsize "$window" 20000 20000

shrunk() {
    game_ended && fail "the game ended after the resize: $(cat "$work/game.err")"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((WIDTH < 20000 && HEIGHT < 20000))
}
wait_for shrunk || fail "the window stayed ${WIDTH} x ${HEIGHT}"
# Frames drawn at the largest size: each is slow on the software renderer.
await_frames 3
game_ended && fail "the game ended at ${WIDTH} x ${HEIGHT}: $(cat "$work/game.err")"
kill -TERM "$pid"
expect_clean_exit "SIGTERM"
[[ ! -s $work/game.err ]] || fail "the game reported errors: $(cat "$work/game.err")"
echo "a window resized to 20000 x 20000 was made ${WIDTH} x ${HEIGHT}, and the game drew on"
