#!/usr/bin/env bash
# "--level NAME" opens the game in play on the named level with the view on its
# squad. Levels of different ground: grass-2-01, whose squad starts in a meadow,
# shows grass; grass-2-07, whose squad starts wading off an island, mostly open
# water with the island's grass; grass-2-04, whose squad starts on a raft on a lake,
# nothing but water; grass-2-15, whose squad starts in a pen on a tongue of land,
# grass and shore amid water under rain. Usage: level_screens.sh GAME
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
game=$1

on_private_display "$@"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
pid=""
trap '[[ -n $pid ]] && kill "$pid" 2> /dev/null; rm -rf "$work"' EXIT

# The percentages of the picture where green and where blue clearly lead the other two.
ground_shares() {
    convert "$1" -resize 64x48\! -depth 8 txt:- |
        sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
        awk '{ n++; if ($2 > $1 + 20 && $2 > $3 + 20) g++; if ($3 > $1 + 20 && $3 > $2 + 20) b++ }
             END { printf "%d %d\n", 100 * g / n, 100 * b / n }'
}

# show LEVEL MIN_GREEN MAX_GREEN MIN_BLUE MAX_BLUE: the picture of the level settles
# within those shares; a busy machine may take a while to show the first frames.
show() {
    local level=$1 green=0 blue=0
    "$game" --level "$level" --mute 2> /dev/null &
    pid=$!
    local window
    window=$(find_game_window "$pid") || fail "$level: no Brimfall window appeared"
    for _ in $(seq 30); do
        sleep 0.5
        import -window "$window" "$work/$level.png"
        read -r green blue < <(ground_shares "$work/$level.png")
        ((green >= $2 && green <= $3 && blue >= $4 && blue <= $5)) && break
    done
    ((green >= $2 && green <= $3 && blue >= $4 && blue <= $5)) ||
        fail "$level: green leads in $green% and blue in $blue% of the picture"
    focus_game_window "$window"
    press_super_q_until_gone "$pid" || fail "$level: Super+Q did not end the game"
    local code=0
    wait "$pid" || code=$?
    pid=""
    [[ $code == 0 ]] || fail "$level: the game ended with exit code $code"
    echo "$level: green $green%, blue $blue%"
}

show grass-2-01 70 100 0 5
show grass-2-07 5 60 40 95
show grass-2-04 0 5 85 100
show grass-2-15 10 45 30 70
