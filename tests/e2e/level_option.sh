#!/usr/bin/env bash
# "--level" with a name that is no level writes the message and the list of every
# level to standard error, then plays level 0. Usage: level_option.sh GAME SEND_CLOSE_REQUEST
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
game=$1
prepare_game_start "$2"

start_game "$game" --level "no such level" --mute
quit_with_super_q

mapfile -t lines < <(grep -v '^ALSA\|^No audio output' "$work/game.err")
[[ ${lines[0]} == "" ]] || fail "first line: '${lines[0]}'"
level0=$(awk '$1 == "0" { print $2 }' "$work/game.err")
[[ ${lines[1]} == "*** No level named 'no such level'. Loading '$level0' instead. Levels are:" ]] ||
    fail "message: '${lines[1]}'"
[[ ${lines[2]} == "" ]] || fail "no empty line after the message: '${lines[2]}'"
list=("${lines[@]:3}")
((${#list[@]} == 58)) || fail "${#list[@]} levels listed, expected 58"
[[ ${list[0]} == "   0  $level0" && ${list[57]} =~ ^\ \ 57\ \ [^\ ]+\.xml$ ]] || fail "level list: '${list[0]}' ... '${list[57]}'"
echo "an unknown level name lists the levels and plays level 0"
