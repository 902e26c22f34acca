#!/usr/bin/env bash
# "--test" opens the game in play on the built-in test level: the window shows the
# grass field. Walked to the level's car, the soldier gets in when E is held there
# for 2 s, through the X server's key repeats, and stays in; a press of E gets him
# out. Holding D then walks the squad to the right, so the camera that follows it
# moves the picture. Space held as play resumes from the pause menu throws no grenade
# when let go, and fire held through the pause leaves a new press of space its
# grenade. Usage: play_screenshot.sh GAME SEND_CLOSE_REQUEST
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
source "$(dirname "$0")/lib/screens.sh"
game=$1

on_private_display "$@"
prepare_game_start "$2"

start_game "$game" --test --mute
# Grass: a picture that is neither black nor grey, with green above red and blue.
lit() {
    import -window "$window" "$work/before.ppm"
    read -r red green blue < <(mean_colour "$work/before.ppm")
    ((green > 40))
}
wait_for lit || fail "the play picture is too dark: mean colour $red $green $blue"
((green > red && green > blue)) || fail "the play picture is not a grass field: mean colour $red $green $blue"

# The rank badge above the player's soldier shows while he is on foot: some 180
# pixels of its dark slate, which the road's ruts and the car's shadow show a few of.
badge_pixels() {
    import -window "$window" "$work/badge.ppm"
    convert "$work/badge.ppm" -fuzz 3% -fill white -opaque '#232832' -fill black +opaque white \
        -format '%[fx:int(mean*w*h)]' info:
}
badge_shows() { badge=$(badge_pixels) && ((badge > 150)); }
# The car's hint shows on a panel of light paper at the top of the view's middle
# from the soldier's first touch of the car.
hint_shows() {
    import -window "$window" "$work/hint.ppm"
    (($(share "$work/hint.ppm" 200x20+412+290 "$light_paper") > 500))
}

# The car stands 314 units west of the soldier's start and 38 south: walking west,
# he touches it from 283 units on, for 62 units. The world's time runs at most 1.35
# times as fast as the clock and 8 of its steps (25 units of walking) a frame: A held
# for 0.6 s walks him at most some 230 units, though the game read its release a
# slow frame late; then steps of A held for 0.1 s, each under 50 units, bring him on
# until the hint shows. One xdotool sends each press and release, so that a busy
# machine does not stretch a hold. The pointer at the top leans the view north, so
# that the badge shows below the hint.
focus_game_window
xdotool mousemove --window "$window" 512 0
xdotool keydown a sleep 0.6 keyup a
await_input_read
step_west() {
    xdotool keydown a sleep 0.1 keyup a
    await_input_read && ! game_ended && hint_shows
}
wait_for step_west || fail "walking west, the soldier never touched the car"
badge_shows || fail "the soldier's badge did not show beside the car: $badge pixels"
on_foot=$badge
# The server repeats a held key from 660 ms on, 25 times a second.
xdotool keydown e
sleep 2
xdotool keyup e
await_input_read && ! game_ended || fail "the game did not go on drawing after E was held"
badge=$(badge_pixels)
((on_foot - badge > 120)) ||
    fail "after E was held for 2 s beside the car the soldier was not in it: $badge badge pixels, $on_foot before"
xdotool key e
wait_for badge_shows || fail "a press of E did not get the soldier out of the car: $badge badge pixels"

# D is held for 90 frames, a second and a half at 60 frames a second. The world
# advances by the time between frames, so slower frames on a busy machine walk at
# least as far.
import -window "$window" "$work/before.ppm"
xdotool keydown d
await_input_read && await_frames 90 && ! game_ended || fail "the game did not go on drawing while D was held"
xdotool keyup d
await_input_read && ! game_ended || fail "the game did not go on drawing after D was let go"
import -window "$window" "$work/after.ppm"
difference=$(compare -metric AE -fuzz 5% "$work/before.ppm" "$work/after.ppm" null: 2>&1 || true)
((${difference%% *} > 10000)) || fail "walking right changed only $difference pixels"

# Space pressed over the pause menu and held as N resumes play throws no grenade when
# let go: the counter at the top left, on its panel of paper, still shows the level's
# 9. A new press of space throws one and the counter changes, though the fire button,
# pressed in play before the pause, is still held: only what was held as play resumed
# waits for a new press. The pointer stays at the top, so the shots and the grenade
# fly away from the squad.
counter() { import -window "$window" -crop 44x34+29+28 +repage "$work/counter_$1.ppm"; }
counter_changed() {
    counter now
    changed=$(compare -metric AE -fuzz 10% "$work/counter_before.ppm" "$work/counter_now.ppm" null: 2>&1 || true)
    ((${changed%% *} > 20))
}
counter before
xdotool mousedown 1
await_input_read || fail "the game ended as fire was pressed"
xdotool key Escape
# The pause menu's question on its paper in the middle, where play shows none now.
question_shows() { (($(paper "$1") > 400)); }
wait_for pictured "$work/paused.ppm" question_shows || fail "Escape did not pause the game"
xdotool keydown space
await_input_read || fail "the game ended while space was held over the pause menu"
xdotool key n
await_input_read || fail "the game ended as N resumed play"
xdotool keyup space
await_input_read && await_frames 10 && ! game_ended || fail "the game did not go on drawing after space was let go"
! counter_changed || fail "space held as play resumed threw a grenade when let go: $changed counter pixels changed"
xdotool key space
wait_for counter_changed ||
    fail "a new press of space with fire held through the pause threw no grenade: $changed counter pixels changed"
xdotool mouseup 1
quit_with_super_q
echo "play shows the test level, a held E gets the soldier into the car once, the squad walks, space" \
    "held as play resumes throws no grenade, and fire held then leaves space its grenade"
