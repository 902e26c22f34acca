#!/usr/bin/env bash
# On Mesa's software renderer the game runs two renderer threads for each processor
# it may use, none on a single processor (the renderer then draws on the game's own
# thread), and as many as LP_NUM_THREADS says when the user set it.
# Usage: renderer_threads.sh GAME SEND_CLOSE_REQUEST
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
game=$1
prepare_game_start "$2"

# The processors this script may use, one a line.
usable_processors() {
    local list range
    list=$(sed -n 's/^Cpus_allowed_list:\s*//p' /proc/self/status)
    for range in ${list//,/ }; do seq "${range%-*}" "${range#*-}"; done
}

# expect_renderer_threads N PROCESSORS [VARIABLE=VALUE...]: the game, pinned to
# PROCESSORS with LP_NUM_THREADS unset but for the given variables, runs N renderer
# threads once it draws.
expect_renderer_threads() {
    local expected=$1 processors=$2 threads
    shift 2
    start_game env -u LP_NUM_THREADS -u GALLIUM_DRIVER LIBGL_ALWAYS_SOFTWARE=1 "$@" \
        taskset -c "$processors" "$game" --mute
    threads=$(cat /proc/"$pid"/task/*/comm | grep -c '^llvmpipe-' || true)
    [[ $threads == "$expected" ]] ||
        fail "on processors $processors${*:+ with $*}: $threads renderer threads, expected $expected"
    end_game
    wait "$pid" 2> /dev/null || true
    pid=""
}

mapfile -t processors < <(usable_processors)
expect_renderer_threads 0 "${processors[0]}"
if ((${#processors[@]} >= 2)); then
    two="${processors[0]},${processors[1]}"
    expect_renderer_threads 4 "$two"
    expect_renderer_threads 3 "$two" LP_NUM_THREADS=3
fi
echo "the renderer's threads follow the processors, or the user's LP_NUM_THREADS"
