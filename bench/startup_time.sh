#!/usr/bin/env bash
# Start-up time of the game up to its first presented frame, the median of RUNS
# starts (default 5). Needs a display: run it under xvfb-run -a.
# Usage: bench/startup_time.sh BUILD_DIR [RUNS] [GAME OPTIONS...]
set -euo pipefail
build=$1
runs=${2:-5}
shift $(($# < 2 ? $# : 2))
probe=$build/bench/libfirst_frame_probe.so

times=()
for _ in $(seq "$runs"); do
    start=$(date +%s.%N)
    line=$(SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} LD_PRELOAD=$probe "$build/bin/brimfall" "$@" 2> /dev/null | grep '^first frame at ')
    times+=("$(echo "${line#first frame at } - $start" | bc -l)")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
printf 'start-up to first frame: %.3f s (median of %d: %s)\n' "$median" "$runs" "$(printf '%.3f ' "${times[@]}")"
