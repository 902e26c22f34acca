#!/usr/bin/env bash
# Saves made while the game runs reach the file whatever happened to it meanwhile:
# the file replaced at its path (as a restore or a sync tool's copy-and-rename
# does), a disk that was full when the game started, and a second copy of the game
# once the first has ended. Each save is the debug interface's "=" key, which marks
# one more level won and writes it through the path that every save takes. The
# file is read by campaign_session, beside the close-request helper.
# Usage: saves_while_running.sh GAME SEND_CLOSE_REQUEST
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
# The full disk is a small file system of the check's own. The check runs in a
# mount namespace of its own, where it may mount one without touching the machine's.
if [[ -z ${BRIMFALL_MOUNT_NAMESPACE:-} ]] && unshare -rm true 2> /dev/null; then
    exec env BRIMFALL_MOUNT_NAMESPACE=1 unshare -rm bash "$0" "$@"
fi
game=$1
session=$(dirname "$2")/campaign_session
prepare_game_start "$2"
root=$work
first_pid=""
trap 'end_game; [[ -z $first_pid ]] || kill "$first_pid" 2> /dev/null || true; umount "$folder" 2> /dev/null || true
    rm -rf "$root"' EXIT
export XDG_DATA_HOME=$root/data
folder="$XDG_DATA_HOME/Pellow Games/Brimfall"
file=$folder/Progress.db

# start_copy NAME: starts a copy of the game in play with the debug keys, its frames
# and standard error in the folder $root/NAME.
start_copy() {
    work=$root/$1
    mkdir -p "$work"
    start_game "$game" --test --debug --mute
}

# The "=" key in the copy's window, read and acted on.
press_equals() {
    focus_game_window
    xdotool key equal
    await_input_read || fail "the game ($options) did not go on after the = key"
}

# The won levels the file holds, as start-up would load them; while a copy of the
# game runs this is a second copy, which only reads.
stored_wins() { "$session" show 2> /dev/null | grep -c '^progress' || true; }
stored_wins_are() { seen=$(stored_wins) && [[ $seen == "$1" ]]; }

# expect_stored_wins N WHAT
expect_stored_wins() {
    wait_for stored_wins_are "$1" || fail "$2: the file holds $seen won levels, expected $1: $(cat "$work/game.err")"
}

# The file replaced while the game runs.
start_copy replaced
press_equals
expect_stored_wins 1 "the first save"
cp "$file" "$root/copy"
mv "$root/copy" "$file"
press_equals
expect_stored_wins 2 "the save after the file was replaced"
quit_with_super_q

# A full disk at start-up: tried again at the next save, once there is room.
if [[ -n ${BRIMFALL_MOUNT_NAMESPACE:-} ]]; then
    rm -rf "$folder"
    mkdir -p "$folder"
    mount -t tmpfs -o size=256k tmpfs "$folder"
    head -c 1M /dev/zero > "$folder/filler" 2> /dev/null || true
    start_copy full
    grep -q "database or disk is full; the game tries again when it next saves" "$work/game.err" ||
        fail "the full disk at start-up was not reported as tried again: $(cat "$work/game.err")"
    rm "$folder/filler"
    press_equals
    expect_stored_wins 1 "the save once the disk had room"
    quit_with_super_q
    umount "$folder"
    full_disk="a full disk at start-up"
else
    full_disk="no full disk (no mount namespace here)"
fi

# Two copies: the second saves nothing while the first runs, and takes over once it
# has ended, without undoing the first's win.
rm -rf "$folder"
start_copy first
first_pid=$pid first_window=$window first_work=$work
start_copy second
grep -q "progress is being saved by another copy of the game" "$work/game.err" ||
    fail "the second copy did not say that another saves: $(cat "$work/game.err")"
second_pid=$pid second_window=$window second_work=$work
pid=$first_pid window=$first_window work=$first_work
press_equals
expect_stored_wins 1 "the first copy's save"
pid=$second_pid window=$second_window work=$second_work
press_equals
expect_stored_wins 1 "the second copy's save while the first runs"
pid=$first_pid window=$first_window work=$first_work
quit_with_super_q
first_pid=""
pid=$second_pid window=$second_window work=$second_work
press_equals
expect_stored_wins 3 "the second copy's save once the first had ended"
grep -q "this copy of the game now saves progress" "$work/game.err" ||
    fail "the second copy did not say that it now saves: $(cat "$work/game.err")"
quit_with_super_q

echo "saves reached the file after it was replaced, after $full_disk, and from a second copy once the first had ended"
