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

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts the game with the given options and sets pid and window to its process
# and its window.
start_game() {
    "$game" "$@" &
    pid=$!
    window=$(find_game_window "$pid") ||
        fail "no Brimfall window appeared"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ $WIDTH == 1024 && $HEIGHT == 768 ]] || fail "window is ${WIDTH} x ${HEIGHT}, expected 1024 x 768"
}

# Waits up to ten seconds for the game to end and checks its exit code.
expect_clean_exit() {
    for _ in $(seq 100); do
        kill -0 "$pid" 2> /dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2> /dev/null; then
        kill "$pid"
        fail "$1 did not end the game"
    fi
    local code=0
    wait "$pid" || code=$?
    [[ $code == 0 ]] || fail "$1 ended the game with exit code $code"
}

start_game
focus_game_window "$window"
xdotool key q
sleep 0.5
kill -0 "$pid" 2> /dev/null || fail "Q alone ended the game"
# The window may be gone before xdotool's last key release reaches it.
xdotool key super+q 2> /dev/null || true
expect_clean_exit "Super+Q"

start_game
"$send_close_request" "$window"
expect_clean_exit "the close request"

start_game
kill -TERM "$pid"
expect_clean_exit "SIGTERM"

# A job started in the background inherits SIGINT as ignored; the game still ends on it.
start_game --test
kill -INT "$pid"
expect_clean_exit "SIGINT in play"
echo "every way of closing ended the game cleanly"
