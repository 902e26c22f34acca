#!/usr/bin/env bash
# What the player held when the window went is let go. In "--test" the fire button
# and space are held, the window is unmapped, both are released while it is unmapped
# (the X server sends those releases elsewhere), a space press is sent to the
# unmapped window, and the window is mapped again: the soldier neither fires on nor
# throws a grenade, and the next press of the fire button fires. Nobody else moves on
# the test level, so firing on shows as a picture that keeps changing, the next press's
# fire as light that was not there before, and a thrown grenade as a changed counter in
# the top left corner.
# Usage: hidden_window_input.sh GAME SEND_CLOSE_REQUEST
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
game=$1

on_private_display "$@"
prepare_game_start "$2"

# The grenade counter's corner of the window's picture.
counter_corner() { convert "$1" -crop 80x60+0+0 +repage "$2"; }

# The window's picture, taken into still.png, is the one taken there before, at
# least 15 frames earlier (time for two shots of the soldier's gun); the first
# call after removing still.png only takes it.
picture_still() {
    [[ -f $work/still.png ]] && mv "$work/still.png" "$work/earlier.png"
    await_frames 15
    import -window "$window" "$work/still.png"
    [[ -f $work/earlier.png ]] || return 1
    changed=$(compare -metric AE "$work/earlier.png" "$work/still.png" null: 2>&1 || true)
    [[ ${changed%% *} == 0 ]]
}

# Firing lights what it passes: the muzzle flash, the bullets and the dust they raise
# leave hundreds of pixels at least a tenth lighter than in still.png, while the earlier
# shots' scuffs fading from the grass change a few dozen by less.
picture_fired() {
    import -window "$window" "$work/now.png"
    lighter=$(convert "$work/still.png" "$work/now.png" -compose Minus_Dst -composite -colorspace gray \
        -threshold 10% -format '%[fx:int(mean*w*h+0.5)]' info:)
    ((lighter > 50))
}

start_game "$game" --test --mute
# A small window draws and is pictured sooner.
xdotool windowsize --sync "$window" 512 384
focus_game_window
# Aimed away from the squad, so that a grenade would not end the level.
xdotool mousemove --window "$window" 450 50
await_input_read || fail "the game ended after the pointer moved"
# The view leans toward the pointer; the counter's corner is taken once it stands still.
wait_for picture_still || fail "the test level did not stand still before the check: $changed pixels changed"
counter_corner "$work/still.png" "$work/counter_before.png"

xdotool mousedown 1 keydown space
await_input_read || fail "the game ended when the fire button and space were pressed"
xdotool windowunmap --sync "$window"
xdotool mouseup 1 keyup space
xdotool key --window "$window" space
xdotool windowmap --sync "$window"
await_input_read && ! game_ended || fail "the game did not go on drawing when its window showed again"
rm "$work/still.png" "$work/earlier.png"

wait_for picture_still || fail "the soldier fired on after the window showed again: $changed pixels changed"
counter_corner "$work/still.png" "$work/counter_after.png"
changed=$(compare -metric AE "$work/counter_before.png" "$work/counter_after.png" null: 2>&1 || true)
[[ ${changed%% *} == 0 ]] || fail "a grenade was thrown when the window showed again"

xdotool mousedown 1
wait_for picture_fired ||
    fail "the first press of the fire button after the window showed again did not fire: $lighter pixels lighter"
xdotool mouseup 1
quit_with_super_q
echo "what was held when the window went was let go, and the next press fired"
