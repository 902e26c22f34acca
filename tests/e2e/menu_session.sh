#!/usr/bin/env bash
# A player's way through the menus with the real window, keyboard and mouse: the game
# started without options opens on the main menu; Start shows the campaign map, the
# first node starts its level, Escape pauses it, Y leaves it for the map, Escape
# returns to the main menu and Quit ends the game with exit code 0.
# Usage: menu_session.sh GAME SEND_CLOSE_REQUEST
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
game=$1
prepare_game_start "$2"

start_game "$game" --mute
focus_game_window

# The 800 x 600 screen fills the 1024 x 768 window: window pixels are 1.28 units.
at() { echo "$(($1 * 128 / 100)) $(($2 * 128 / 100))"; }

# In thousandths: the share of a region's pixels that are the title's bright yellow, of
# the light paper of a panel, and of the campaign map's brown frame. Regions in window pixels.
share() { convert "$1" -crop "$2" -fx "$3" -format '%[fx:int(1000*mean)]' info:; }
yellow() { share "$1" 640x130+190+20 '(r>0.7 && g>0.6 && b<0.45)'; }
paper() { share "$1" 256x90+384+330 '(r>0.75 && g>0.72 && b>0.6)'; }
frame() { share "$1" 5x700+0+40 'abs(r-0.43)<0.08 && abs(g-0.33)<0.08 && abs(b-0.2)<0.08'; }

# shot NAME TEST: screenshots until the test holds for the picture.
shot() {
    wait_for pictured "$work/$1.png" "$2" ||
        fail "$1: the screen did not show it (title $(yellow "$work/$1.png"), panel $(paper "$work/$1.png"), map frame $(frame "$work/$1.png"))"
}
# The map's frame tells it from the rest; its snowfield is as light as a panel.
shows_map() { (($(frame "$1") > 900)); }
shows_menu() { ! shows_map "$1" && (($(yellow "$1") > 150)); }
shows_pause() { ! shows_map "$1" && (($(yellow "$1") < 50 && $(paper "$1") > 400)); }
shows_play() { ! shows_map "$1" && (($(yellow "$1") < 50 && $(paper "$1") < 200)); }

shot menu shows_menu
xdotool mousemove --window "$window" $(at 400 171) click 1
shot map shows_map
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
