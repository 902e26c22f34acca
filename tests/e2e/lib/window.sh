# Sourced by the end-to-end scripts that drive the game's window.

# find_game_window PID: prints the id of the visible "Brimfall" window of the
# process, waiting up to 30 s. Searches are repeated rather than left to
# xdotool's --sync, which gives up when another test's window closes mid-search.
find_game_window() {
    local pid=$1 window=""
    for _ in $(seq 300); do
        window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Brimfall$' 2> /dev/null | head -n 1) || true
        [[ -n $window ]] && { echo "$window"; return 0; }
        kill -0 "$pid" 2> /dev/null || return 1
        sleep 0.1
    done
    return 1
}
