#!/usr/bin/env bash
# Started where no display can be had, the game says so in one line on standard
# error, "Cannot open the window: " and why, and ends with exit code 1 instead of
# running unseen. Usage: no_display.sh GAME
set -euo pipefail
source "$(dirname "$0")/lib/checks.sh"
game=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect_refusal REASON [VARIABLE=VALUE...]: the game, started with neither display
# variable set but the given ones, ends with exit code 1 and the one line.
expect_refusal() {
    local reason=$1 code=0
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work" XDG_DATA_HOME="$work" \
        SDL_AUDIODRIVER=dummy "$@" timeout "$hang_limit" "$game" --mute > /dev/null 2> "$work/err" || code=$?
    [[ $code == 1 ]] || fail "with $*: exit code $code, expected 1"
    [[ $(cat "$work/err") == "Cannot open the window: $reason" ]] || fail "with $*: '$(cat "$work/err")'"
}

expect_refusal "there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set)"
expect_refusal "x11 not available; DISPLAY is ':65001'" DISPLAY=:65001
expect_refusal "wayland not available; WAYLAND_DISPLAY is 'no-such-compositor'" WAYLAND_DISPLAY=no-such-compositor
echo "a start without a display is refused in one line"
