# Sourced by the end-to-end scripts that drive the game's window.

# find_game_window PID: prints the id of the visible "Brimfall" window of the
# process, waiting up to 60 s, as a heavily loaded machine starts the game slowly.
# Searches are repeated rather than left to xdotool's --sync, which gives up when
# another test's window closes mid-search.
find_game_window() {
    local pid=$1 window=""
    for _ in $(seq 600); do
        window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Brimfall$' 2> /dev/null | head -n 1) || true
        [[ -n $window ]] && { echo "$window"; return 0; }
        kill -0 "$pid" 2> /dev/null || return 1
        sleep 0.1
    done
    return 1
}

# on_private_display "$@": called first by every script that starts the game; runs
# the script again on an X server of its own, in the environment private_display.sh
# gives. The game needs a display to start at all; on a shared server other tests'
# windows could cover this one or take its keyboard focus, and SDL forgets the
# modifier keys it has seen pressed when the focus moves.
on_private_display() {
    [[ -n ${BRIMFALL_PRIVATE_DISPLAY:-} ]] && return 0
    exec bash "$(dirname "${BASH_SOURCE[0]}")/private_display.sh" bash "$0" "$@"
}

# focus_game_window WINDOW: gives the window the keyboard focus, so that keys sent
# afterwards through the X server's test extension (xdotool without --window) reach
# it as a player's would, modifiers included.
focus_game_window() {
    xdotool windowfocus --sync "$1"
}

# mean_colour PNG [north|south]: prints the mean red, green and blue (0-255) of the
# picture, or of its quarter along that edge.
mean_colour() {
    convert "$1" ${2:+-gravity "$2" -crop 100%x25%+0+0} -resize 1x1\! \
        -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]\n' info:
}

# press_super_q_until_gone PID: presses Super+Q, again every 2 s, until the game
# ends (at most 20 s); fails when it does not. Under a heavily loaded machine the
# first press can reach the window before the game reads its events at all.
press_super_q_until_gone() {
    local pid=$1
    for _ in $(seq 10); do
        xdotool key super+q 2> /dev/null || true
        timeout 2 tail --pid "$pid" -f /dev/null && return 0
    done
    return 1
}
