#!/usr/bin/env bash
# "--mute" with a "--capture" path ends the game with exit code 1 and its message,
# in either order, before any window opens; a "--capture" without its path does not.
# Usage: launch_refusal.sh GAME
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
game=$1
expected="--mute and --capture cannot be combined: the recording is the mix on its way to the speakers, so muting it records silence."

expect_refusal() {
    local code=0 err
    err=$(timeout "$hang_limit" "$game" "$@" 2>&1 > /dev/null) || code=$?
    [[ $code == 1 ]] || fail "$* ended with exit code $code, expected 1"
    [[ $err == "$expected" ]] || fail "$* wrote '$err'"
}

expect_refusal --mute --capture clip.mp4
expect_refusal --capture clip.mp4 --mute
expect_refusal --here --capture clip.mp4 --level grass-2-01 --mute

# A value option as the last argument takes nothing: the game starts, muted, and
# ends on its own with --soak of a level that does not exist.
code=0
timeout "$hang_limit" "$game" --mute --soak no-such-level --capture > /dev/null 2>&1 || code=$?
[[ $code == 0 ]] || fail "--mute with a bare --capture ended with exit code $code"
echo "the refusal holds in every order"
