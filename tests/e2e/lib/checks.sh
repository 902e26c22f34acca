# Sourced by every end-to-end script: how a check fails, and how it waits.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The one bound on each wait for an event and on each run of the game that should
# end on its own, in seconds. It only ends a hang: a heavily loaded machine has taken
# over a minute to show the game's window, and running out is a failure, never a pass.
hang_limit=240

# wait_for COMMAND...: runs COMMAND again every tenth of a second until it succeeds;
# returns 1 when hang_limit seconds pass first. COMMAND runs in this shell, so a
# function may leave what it saw in a variable for the failure message.
wait_for() {
    local deadline=$((SECONDS + hang_limit))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
