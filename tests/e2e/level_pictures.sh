#!/usr/bin/env bash
# "--level NAME" draws the named level around its squad: the tutorial's field is
# grass, "grass-2-19" starts its squad on the north bank of a river, with the water
# below, and "grass-2-20" on a raft in the middle of a lake. Three levels only:
# every picture starts the whole game.
# Usage: level_pictures.sh GAME
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
game=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
pid=""
trap '[[ -n $pid ]] && kill "$pid" 2> /dev/null; rm -rf "$work"' EXIT

# photograph LEVEL PNG: starts the level, waits until its picture is not dark any
# more, saves it and ends the game.
photograph() {
    "$game" --level "$1" --mute 2> /dev/null &
    pid=$!
    local window red green blue
    window=$(find_game_window "$pid") || fail "no Brimfall window appeared for $1"
    for _ in $(seq 30); do
        sleep 0.5
        import -window "$window" "$2"
        read -r red green blue < <(mean_colour "$2")
        ((red > 40 || green > 40 || blue > 40)) && break
    done
    focus_game_window "$window"
    press_super_q_until_gone "$pid" || fail "Super+Q did not end $1"
    pid=""
}

# expect_mostly LEVEL PNG COLOUR [north|south]: green or blue is the picture's (or
# that quarter's) strongest channel by a clear margin.
expect_mostly() {
    local red green blue
    read -r red green blue < <(mean_colour "$2" ${4:-})
    case $3 in
    green) ((green > red + 20 && green > blue + 20)) ;;
    blue) ((blue > red + 20 && blue > green + 20)) ;;
    esac || fail "$1${4:+ ($4)} is not mostly $3: mean colour $red $green $blue"
}

photograph grass-tutorial "$work/tutorial.png"
expect_mostly grass-tutorial "$work/tutorial.png" green
photograph grass-2-19 "$work/river.png"
expect_mostly grass-2-19 "$work/river.png" green north
expect_mostly grass-2-19 "$work/river.png" blue south
photograph grass-2-20 "$work/lake.png"
expect_mostly grass-2-20 "$work/lake.png" blue
echo "the tutorial, the river and the lake levels show their ground around the squad"
