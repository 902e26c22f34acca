#!/usr/bin/env bash
# The game opens its 1024 x 768 "Brimfall" window and ends cleanly, with exit code 0,
# on Super+Q, on the window manager's close request, and on SIGTERM and SIGINT (in
# the empty screen of a start without options and in play). Works without a window
# manager. Usage: window_close.sh GAME SEND_CLOSE_REQUEST
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
game=$1
send_close_request=$2
prepare_game_start "$2"

# Starts the game with the given options and checks its window's size.
start_sized_game() {
    start_game "$game" "$@"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ $WIDTH == 1024 && $HEIGHT == 768 ]] || fail "window is ${WIDTH} x ${HEIGHT}, expected 1024 x 768"
}

start_sized_game
focus_game_window
xdotool key q
# Q alone is no way out: once the game has read it, it goes on.
await_input_read || fail "the game did not go on drawing after Q"
! game_ended || fail "Q alone ended the game"
quit_with_super_q

start_sized_game
"$send_close_request" "$window"
expect_clean_exit "the close request"

start_sized_game
kill -TERM "$pid"
expect_clean_exit "SIGTERM"

# A job started in the background inherits SIGINT as ignored; the game still ends on it.
start_sized_game --test
kill -INT "$pid"
expect_clean_exit "SIGINT in play"
echo "every way of closing ended the game cleanly"
