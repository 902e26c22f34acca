#!/usr/bin/env bash
# Frames a second of the whole game drawing one level at 1024 x 768 on Mesa's
# software renderer, on a private virtual X server: RUNS starts (default 3), each
# timing a fixed number of frames drawn back to back after a warm-up (see
# frame_rate_probe.cpp), then the median of the runs. The game is pinned to the
# processors in CORES (default "0,1"), the way a two-core machine runs it: the
# game sizes the renderer's threads to the processors it may use (an inherited
# LP_NUM_THREADS overrides). CORES=all leaves it unpinned.
# Usage: bench/frame_rate.sh BUILD_DIR [RUNS] [GAME OPTIONS...]
#   e.g. bench/frame_rate.sh build 5 --level grass-cars-that-go-boom
#        bench/frame_rate.sh build 3 --test
# A build configured with -DBRIMFALL_FRAME_TIMING=ON also prints where each frame's time goes.
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-3}
shift $(($# < 2 ? $# : 2))
cores=${CORES:-0,1}
probe=$build/bench/libframe_rate_probe.so

pin=()
[[ $cores == all ]] || pin=(taskset -c "$cores")
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
data_home=$(mktemp -d)
trap 'rm -rf "$data_home"' EXIT
export XDG_DATA_HOME=$data_home

rates=()
for run in $(seq "$runs"); do
    line=$(LD_PRELOAD=$probe xvfb-run -a -s "-screen 0 1280x1024x24" "${pin[@]}" "$build/bin/brimfall" --mute "$@" 2>&1 |
        tee >(grep -v '^frames ' >&2) | grep '^frames ' || true)
    [[ -n $line ]] || { echo "run $run: the game ended before the frames were counted" >&2; exit 1; }
    echo "run $run: $line"
    rates+=("$(sed 's/.*frames a second \([0-9.]*\).*/\1/' <<<"$line")")
done
median=$(printf '%s\n' "${rates[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
echo "median frames a second over $runs runs: $median"
