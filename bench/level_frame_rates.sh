#!/usr/bin/env bash
# frame_rate.sh for every level written so far (content/levels/, the test field
# aside), one line each, slowest first. The environment reaches frame_rate.sh.
# Usage: bench/level_frame_rates.sh BUILD_DIR [RUNS]
set -euo pipefail
here=$(dirname "$0")
build=$1
runs=${2:-3}
# Level records name their file as `fileName = "x.xml"`; the headquarters stages through `stage("x.xml", ...)`.
levels=$(grep -ho '\(fileName = \|stage(\)"[^"]*\.xml"' "$here"/../content/levels/*.cpp | sed 's/.*"\(.*\)\.xml"/\1/' |
    grep -vx test | sort)
results=()
while read -r level; do
    rate=$("$here/frame_rate.sh" "$build" "$runs" --level "$level" 2>/dev/null | sed -n 's/^median frames a second over .* runs: //p')
    echo "$level: $rate" >&2
    results+=("$rate $level")
done <<<"$levels"
echo "median frames a second over $runs runs, slowest first:"
printf '%s\n' "${results[@]}" | sort -n
