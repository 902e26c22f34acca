#!/usr/bin/env bash
# Runs a command on a virtual X server of its own and stops the server afterwards.
# Xvfb picks a free display number itself (-displayfd), so servers started at the
# same moment by parallel tests never race for one. The command also gets the rest
# of what the game needs in a test, whoever started it: a data folder of its own
# (removed afterwards) and SDL's dummy audio driver. Usage: private_display.sh CMD...
set -euo pipefail
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> "$work/log" &
server=$!
trap 'kill "$server" 2> /dev/null || true; wait "$server" 2> /dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 300); do
    [[ -s $work/display ]] && break
    kill -0 "$server" 2> /dev/null || { cat "$work/log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[[ -s $work/display ]] || { echo "FAIL: Xvfb gave no display number" >&2; exit 1; }
code=0
mkdir "$work/data"
DISPLAY=:$(head -n 1 "$work/display") XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy BRIMFALL_PRIVATE_DISPLAY=1 \
    "$@" || code=$?
exit "$code"
