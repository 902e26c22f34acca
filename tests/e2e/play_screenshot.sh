#!/usr/bin/env bash
# "--test" opens the game in play on the built-in test level: the window shows the
# grass field, and holding D walks the squad to the right, so the camera that
# follows it moves the picture. Usage: play_screenshot.sh GAME SEND_CLOSE_REQUEST
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
game=$1

on_private_display "$@"
prepare_game_start "$2"

start_game "$game" --test --mute
# Grass: a picture that is neither black nor grey, with green above red and blue.
lit() {
    import -window "$window" "$work/before.png"
    read -r red green blue < <(mean_colour "$work/before.png")
    ((green > 40))
}
wait_for lit || fail "the play picture is too dark: mean colour $red $green $blue"
((green > red && green > blue)) || fail "the play picture is not a grass field: mean colour $red $green $blue"

# D is held for 90 frames, a second and a half at 60 frames a second. The world
# advances by the time between frames, so slower frames on a busy machine walk at
# least as far.
focus_game_window
xdotool keydown d
await_input_read && await_frames 90 && ! game_ended || fail "the game did not go on drawing while D was held"
xdotool keyup d
await_input_read && ! game_ended || fail "the game did not go on drawing after D was let go"
import -window "$window" "$work/after.png"
difference=$(compare -metric AE -fuzz 5% "$work/before.png" "$work/after.png" null: 2>&1 || true)
((${difference%% *} > 10000)) || fail "walking right changed only $difference pixels"
quit_with_super_q
echo "play shows the test level and the squad walks"
