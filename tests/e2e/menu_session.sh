#!/usr/bin/env bash
# A player's way through the menus with the real window, keyboard and mouse: the game
# started without options opens on the main menu; Start shows the campaign map, the
# first node starts its level, Escape pauses it, Y leaves it for the map, Escape
# returns to the main menu and Quit ends the game with exit code 0.
# Usage: menu_session.sh GAME SEND_CLOSE_REQUEST
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
source "$(dirname "$0")/lib/screens.sh"
on_private_display "$@"
game=$1
prepare_game_start "$2"

open_campaign_map "$game"
# The first node, grass-tutorial, at map point (27, 53); its level has no briefing.
xdotool mousemove --window "$window" $(at 20 40) click 1
shot play shows_play
xdotool key Escape
shot pause shows_pause
xdotool key y
shot map_again shows_map
xdotool key Escape
shot menu_again shows_menu
xdotool mousemove --window "$window" $(at 400 289) click 1
expect_clean_exit "Quit"
echo "the main menu leads into play and back out through the pause menu, and Quit ends the game"
