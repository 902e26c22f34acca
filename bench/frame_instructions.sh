#!/usr/bin/env bash
# Instructions a frame of the whole game drawing one level at 1024 x 768 on Mesa's
# software renderer: the game runs under callgrind with frame_rate.sh's probe, which
# counts only the frames it times. Unlike times, the count barely moves on a busy
# machine, so it compares two builds' drawing cost without interleaved runs; it
# covers every thread (the game's and the renderer's) and splits the count by
# function, the renderer's compiled shaders showing as unnamed addresses.
# Usage: bench/frame_instructions.sh BUILD_DIR [GAME OPTIONS...]
#   e.g. bench/frame_instructions.sh build --level grass-positive-contact
# BRIMFALL_BENCH_TOP (default 10) sets how far down the list of functions to print.
# BRIMFALL_BENCH_WARMUP (default 60) and BRIMFALL_BENCH_FRAMES (default 10) as for frame_rate.sh. The
# warm-up outlasts the sound banks' decoding, which runs on during the first frames
# and would otherwise be counted with them (25 M instructions a frame on hq).
set -euo pipefail
build=$(cd "$1" && pwd)
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} LP_NUM_THREADS=2
export BRIMFALL_BENCH_WARMUP=${BRIMFALL_BENCH_WARMUP:-60} BRIMFALL_BENCH_FRAMES=${BRIMFALL_BENCH_FRAMES:-10}
LD_PRELOAD=$build/bench/libframe_rate_probe.so xvfb-run -a -s "-screen 0 1280x1024x24" \
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/counts" \
    "$build/bin/brimfall" --mute "$@" >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
grep '^frames ' "$work/log" || { echo "the game ended before the frames were counted" >&2; exit 1; }
total=$(sed -n "s/^\(summary\|totals\): //p" "$work/counts" | sort -n | tail -1)
echo "instructions a frame: $((total / BRIMFALL_BENCH_FRAMES))"
callgrind_annotate "$work/counts" 2>/dev/null | sed -n '/file:function/,$p' | sed -n "3,${BRIMFALL_BENCH_TOP:-10}p"
