#!/usr/bin/env bash
# A held Escape acts once, as a player means it. The campaign map's second node opens
# with a headquarters scene, then the level's briefing. Escape held there through the
# X server's key repeats skips the scene and stops at the briefing: its repeats skip
# neither the briefing to the map nor the map to the main menu.
# Usage: held_escape.sh GAME SEND_CLOSE_REQUEST
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
source "$(dirname "$0")/lib/screens.sh"
on_private_display "$@"
game=$1
prepare_game_start "$2"

open_campaign_map "$game"
# The second node, grass-positive-contact, at map point (90, 44).
xdotool mousemove --window "$window" $(at 83 31) click 1
shot scene shows_skippable_scene
# The server repeats a held key from 660 ms on, 25 times a second.
xdotool keydown Escape
sleep 1.5
xdotool keyup Escape
await_input_read || fail "the game ended while Escape was held"
settled() { shows_briefing "$1" || shows_map "$1" || shows_menu "$1"; }
shot after settled
shows_briefing "$work/after.png" || fail "a held Escape went past the briefing ($(measures "$work/after.png"))"
quit_with_super_q
echo "a held Escape skipped the scene and stopped at the briefing"
