#!/usr/bin/env bash
# Runs a command on a virtual X server of its own and stops the server afterwards.
# Xvfb picks a free display number itself (-displayfd), so servers started at the
# same moment by parallel tests never race for one. The command also gets the rest
# of what the game needs in a test, whoever started it: a data folder of its own
# (removed afterwards) and SDL's dummy audio driver. Usage: private_display.sh CMD...
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> "$work/log" &
server=$!
trap 'kill "$server" 2> /dev/null || true; wait "$server" 2> /dev/null || true; rm -rf "$work"' EXIT
# Xvfb writes the number once it takes connections.
numbered_or_ended() { [[ -s $work/display ]] || ! kill -0 "$server" 2> /dev/null; }
wait_for numbered_or_ended || fail "Xvfb gave no display number in $hang_limit s"
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/log")"
code=0
mkdir "$work/data"
DISPLAY=:$(head -n 1 "$work/display") XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy BRIMFALL_PRIVATE_DISPLAY=1 \
    "$@" || code=$?
exit "$code"
