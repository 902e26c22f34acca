# Sourced by the end-to-end scripts that start the game.
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

# on_private_display "$@": called first by every script that starts the game; runs
# the script again on an X server of its own, in the environment private_display.sh
# gives. The game needs a display to start at all; on a shared server other tests'
# windows could cover this one or take its keyboard focus, and SDL forgets the
# modifier keys it has seen pressed when the focus moves.
on_private_display() {
    [[ -n ${BRIMFALL_PRIVATE_DISPLAY:-} ]] && return 0
    exec bash "$(dirname "${BASH_SOURCE[0]}")/private_display.sh" bash "$0" "$@"
}

# prepare_game_start SEND_CLOSE_REQUEST: readies a script for start_game: the frame
# observer built beside the close-request helper, a folder of its own in work, and
# on exit the end of a game still running and the folder's removal.
prepare_game_start() {
    frame_observer=$(dirname "$1")/libframe_observer.so
    work=$(mktemp -d)
    pid=""
    trap 'end_game; rm -rf "$work"' EXIT
}

end_game() { [[ -z $pid ]] || kill "$pid" 2> /dev/null || true; }

# start_game GAME [OPTIONS...]: starts the game in the background with the frame
# observer counting its presented frames in $work/frames and its standard error in
# $work/game.err, and waits for its first frame and its visible "Brimfall" window.
# Sets pid, window and options (the options, for messages); fails when the game
# ends first.
start_game() {
    [[ -f $frame_observer ]] || fail "no frame observer at '$frame_observer'"
    options="${*:2}"
    rm -f "$work/frames"
    BRIMFALL_FRAME_LOG=$work/frames LD_PRELOAD=$frame_observer "$@" 2> "$work/game.err" &
    pid=$!
    wait_for presented_or_ended 1 || fail "the game ($options) presented no frame in $hang_limit s"
    if (($(frames_presented) == 0)); then
        local code=0
        wait "$pid" || code=$?
        fail "the game ($options) ended with exit code $code before its first frame: $(cat "$work/game.err")"
    fi
    # Searches are repeated rather than left to xdotool's --sync, which gives up when
    # another window closes mid-search.
    wait_for visible_window || fail "the game ($options) showed no Brimfall window in $hang_limit s"
}

visible_window() {
    window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Brimfall$' 2> /dev/null | head -n 1) || true
    [[ -n $window ]]
}

# The frames the game has presented so far; a line the observer has not finished does not count.
frames_presented() {
    if [[ -e $work/frames ]]; then wc -l < "$work/frames"; else echo 0; fi
}

game_ended() { ! kill -0 "$pid" 2> /dev/null; }

# presented_or_ended N: the game has presented N frames, or has ended.
presented_or_ended() { (($(frames_presented) >= $1)) || game_ended; }

# await_frames N: waits until the game has presented N more frames, or has ended.
await_frames() { wait_for presented_or_ended $(($(frames_presented) + $1)); }

# await_input_read: waits until the game has read the keys and clicks sent so far
# and acted on them, or has ended. The first frame it presents from now may have
# read its events before they came; the second reads them after, and a quit among
# them ends the game before that frame is presented.
await_input_read() { await_frames 2; }

# focus_game_window: gives the window the keyboard focus, so that keys sent
# afterwards through the X server's test extension (xdotool without --window) reach
# it as a player's would, modifiers included.
focus_game_window() {
    xdotool windowfocus --sync "$window"
}

# expect_clean_exit WHAT: waits for the game to end after WHAT and fails unless it
# ended with exit code 0.
expect_clean_exit() {
    wait_for game_ended || fail "$1 did not end the game ($options) in $hang_limit s"
    local code=0
    wait "$pid" || code=$?
    pid=""
    [[ $code == 0 ]] || fail "$1 ended the game ($options) with exit code $code: $(cat "$work/game.err")"
}

# quit_with_super_q: presses Super+Q in the game's window; the game must end cleanly.
quit_with_super_q() {
    focus_game_window
    # The window may be gone before xdotool's last key release reaches it.
    xdotool key super+q 2> /dev/null || true
    expect_clean_exit "Super+Q"
}

# pictured PNG CHECK...: takes the window's picture into PNG, and CHECK passes on
# it. Waited for, it waits until the window shows what CHECK looks for.
pictured() { import -window "$window" "$1" && "${@:2}" "$1"; }

# mean_colour PNG [north|south]: prints the mean red, green and blue (0-255) of the
# picture, or of its quarter along that edge.
mean_colour() {
    convert "$1" ${2:+-gravity "$2" -crop 100%x25%+0+0} -resize 1x1\! \
        -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]\n' info:
}
