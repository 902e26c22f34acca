#!/usr/bin/env bash
# "--level NAME" opens the game in play on the named level with the view on its
# squad. Levels of different ground: the tutorial's field is grass; grass-2-01,
# whose squad starts in a meadow, shows grass; grass-2-07, whose squad starts
# wading off an island, mostly open water with the island's grass; grass-2-04,
# whose squad starts on a raft on a lake, nothing but water; grass-2-15, whose
# squad starts in a pen on a tongue of land, grass and shore amid water under rain;
# grass-2-19 starts its squad on the north bank of a river, with the water below;
# and grass-2-20 on a raft in the middle of a lake. Every picture starts the whole
# game. Usage: level_screens.sh GAME SEND_CLOSE_REQUEST
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
game=$1

on_private_display "$@"
prepare_game_start "$2"

# The percentages of the picture where green and where blue clearly lead the other two.
ground_shares() {
    convert "$1" -resize 64x48\! -depth 8 txt:- |
        sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
        awk '{ n++; if ($2 > $1 + 20 && $2 > $3 + 20) g++; if ($3 > $1 + 20 && $3 > $2 + 20) b++ }
             END { printf "%d %d\n", 100 * g / n, 100 * b / n }'
}

# shares MIN_GREEN MAX_GREEN MIN_BLUE MAX_BLUE PNG: green and blue lead within those
# shares of the picture; what they lead in goes to $seen.
shares() {
    local green blue
    read -r green blue < <(ground_shares "$5")
    seen="green leads in $green% and blue in $blue% of the picture"
    ((green >= $1 && green <= $2 && blue >= $3 && blue <= $4))
}

# mostly COLOUR [north|south] PNG: green or blue is the picture's (or that
# quarter's) strongest channel by a clear margin; its mean colour goes to $seen.
mostly() {
    local colour=$1 quarter="" red green blue
    shift
    (($# == 2)) && quarter=$1 && shift
    read -r red green blue < <(mean_colour "$1" $quarter)
    seen="mean colour $red $green $blue ${quarter:+in the $quarter quarter }where $colour should lead"
    case $colour in
    green) ((green > red + 20 && green > blue + 20)) ;;
    blue) ((blue > red + 20 && blue > green + 20)) ;;
    esac
}

river() { mostly green north "$1" && mostly blue south "$1"; }

# photograph LEVEL CHECK...: starts the level and takes its picture until CHECK
# passes on it, then ends the game, which must exit cleanly.
photograph() {
    local level=$1 png="$work/$1.png" seen=""
    shift
    start_game "$game" --level "$level" --mute
    wait_for pictured "$png" "$@" || fail "$level: $seen"
    quit_with_super_q
    echo "$level: $seen"
}

photograph grass-tutorial mostly green
photograph grass-2-01 shares 70 100 0 5
photograph grass-2-07 shares 5 60 40 95
photograph grass-2-04 shares 0 5 85 100
photograph grass-2-15 shares 10 45 30 70
photograph grass-2-19 river
photograph grass-2-20 mostly blue
