#!/usr/bin/env bash
# Saves made while the game runs reach the file whatever happened to it meanwhile:
# the file replaced at its path (as a restore or a sync tool's copy-and-rename
# does), another program holding it locked across a save, a disk that was full when
# the game started, a link in place of the lock file in a save folder reached
# through a link, and a second copy of the game once the first has ended. One copy
# saves at a time, though a player deletes the lock file, and a soldier is never
# taken for another when two copies change one squad. Each save is the debug
# interface's "=" key, which marks one more level won and writes it through the
# path that every save takes, or a mission lost to a grenade thrown at one's own
# squad, which writes the squad. The file is read, and held locked, by
# campaign_session, beside the close-request helper.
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
started=()
holder=""
trap 'end_game; for other in "${started[@]}" $holder; do kill "$other" 2> /dev/null || true; done
    umount "$folder" 2> /dev/null || true; rm -rf "$root"' EXIT
export XDG_DATA_HOME=$root/data
folder="$XDG_DATA_HOME/Pellow Games/Brimfall"
file=$folder/Progress.db

# start_copy NAME OPTIONS...: starts a copy of the game in play (--test, or --level
# LEVEL) with the debug keys, its frames and standard error in the folder $root/NAME,
# and keeps it as NAME (keep_copy).
start_copy() {
    work=$root/$1
    mkdir -p "$work"
    start_game "$game" "${@:2}" --debug --mute
    started+=("$pid")
    keep_copy "$1"
}

# keep_copy NAME: remembers the copy in pid, window and work as NAME; use_copy NAME
# makes it the one the keys go to.
keep_copy() { printf -v "$1_pid" %s "$pid" && printf -v "$1_window" %s "$window" && printf -v "$1_work" %s "$work"; }
use_copy() {
    local p=$1_pid w=$1_window k=$1_work
    pid=${!p} window=${!w} work=${!k}
}

# The "=" key in the copy's window, read and acted on.
press_equals() {
    focus_game_window
    xdotool key equal
    await_input_read || fail "the game ($options) did not go on after the = key"
}

# said COUNT TEXT: the copy's standard error holds TEXT on COUNT lines.
said() { (($(grep -cF -- "$2" "$work/game.err" || true) == $1)); }

# The won levels the file holds, as start-up would load them; while a copy of the
# game runs this is a second copy, which only reads.
stored_wins() { "$session" show 2> /dev/null | grep -c '^progress' || true; }
stored_wins_are() { seen=$(stored_wins) && [[ $seen == "$1" ]]; }

# expect_stored_wins N WHAT
expect_stored_wins() {
    wait_for stored_wins_are "$1" || fail "$2: the file holds $seen won levels, expected $1: $(cat "$work/game.err")"
}

# The squad the file holds, a line "recruit ID RANK NAME" a soldier.
stored_squad() { "$session" show 2> /dev/null | grep '^recruit' || true; }
stored_squad_is_empty() { [[ -z $(stored_squad) ]]; }

# The save folder reached through a link, with a link in place of the lock file: the
# lock file's link is said once and followed nowhere, and once it is gone the game
# saves through the folder's link.
mkdir -p "$root/linked" "$root/elsewhere" "$(dirname "$folder")"
ln -s "$root/linked" "$folder"
ln -s "$root/elsewhere/Progress.db.lock" "$folder/Progress.db.lock"
start_copy linked --test
press_equals
[[ ! -e $root/elsewhere/Progress.db.lock ]] || fail "the game made the file the lock file's link points to"
said 1 "the lock file Progress.db.lock cannot be made (Too many levels of symbolic links)" ||
    fail "the link in place of the lock file was not said once: $(cat "$work/game.err")"
expect_stored_wins 0 "the save while a link stood in place of the lock file"
rm "$folder/Progress.db.lock"
press_equals
expect_stored_wins 2 "the save through the linked folder"

# The file replaced while the game runs.
cp "$file" "$root/copy"
mv "$root/copy" "$file"
press_equals
expect_stored_wins 3 "the save after the file was replaced"

# Another program holds the file locked, for reading too, across a press and well
# past the game's wait for a lock: that save fails, said once, and the next writes.
mkfifo "$root/release"
"$session" hold < "$root/release" > "$root/held" &
holder=$!
exec {release}> "$root/release"
held() { grep -q '^held$' "$root/held" || ! kill -0 "$holder" 2> /dev/null; }
wait_for held && grep -q '^held$' "$root/held" || fail "the file was not held locked: $(cat "$root/held")"
press_equals
exec {release}>&-
wait "$holder"
holder=""
press_equals
expect_stored_wins 4 "the save after another program held the file locked across one"
said 1 "another program holds the file locked; the game tries again when it next saves." ||
    fail "the lock was not said once: $(cat "$work/game.err")"
quit_with_super_q

# A full disk at start-up: tried again at the next save, once there is room.
if [[ -n ${BRIMFALL_MOUNT_NAMESPACE:-} ]]; then
    rm -rf "$folder"
    mkdir -p "$folder"
    mount -t tmpfs -o size=256k tmpfs "$folder"
    head -c 1M /dev/zero > "$folder/filler" 2> /dev/null || true
    start_copy full --test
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

rm -rf "$folder"

# Two copies: the second saves nothing while the first runs, and takes over once it
# has ended, without undoing the first's win.
start_copy first --test
start_copy second --test
grep -q "progress is being saved by another copy of the game" "$work/game.err" ||
    fail "the second copy did not say that another saves: $(cat "$work/game.err")"
use_copy first
press_equals
expect_stored_wins 1 "the first copy's save"
use_copy second
press_equals
expect_stored_wins 1 "the second copy's save while the first runs"
use_copy first
quit_with_super_q
use_copy second
press_equals
expect_stored_wins 3 "the second copy's save once the first had ended"
grep -q "this copy of the game now saves progress" "$work/game.err" ||
    fail "the second copy did not say that it now saves: $(cat "$work/game.err")"

# The lock file deleted while the second saves, taken for a stale one: a copy started
# then claims the path, and from then on it alone saves; the second says so once.
rm "$folder/Progress.db.lock"
start_copy third --test
use_copy second
press_equals
expect_stored_wins 3 "the save of the copy whose lock file was deleted"
said 2 "progress is being saved by another copy of the game" ||
    fail "the copy whose lock file was deleted did not say once that another saves: $(cat "$work/game.err")"
use_copy third
press_equals
expect_stored_wins 4 "the save of the copy that claimed the path"
quit_with_super_q
use_copy second
quit_with_super_q

# Two copies read one squad of three: A on a level whose squad stands still in a
# corner of the view (or on the tutorial, as given), B on the tutorial, which sends
# one soldier of the three. The debug interface's window is folded, so that the
# tutorial's soldier stands clear. Their worlds run at three times the speed, so that
# a grenade's fuse and the mission it loses pass sooner. Further arguments:
# "without-save-id", the file is one saved before save ids were kept; "lock-link", a
# link stands in place of the lock file as they start, so that neither claims the
# file then. Starting writes nothing to the file.
two_copies_read_one_squad() {
    rm -rf "$folder"
    "$session" win grass-2-05 > /dev/null
    [[ " ${*:2} " != *" without-save-id "* ]] || "$session" forget-save-id > /dev/null
    [[ " ${*:2} " != *" lock-link "* ]] || ln -sf "$root/nowhere" "$folder/Progress.db.lock"
    printf '[Window][Graphics resources]\nPos=60,60\nSize=420,320\nCollapsed=1\n' > "$folder/imgui.ini"
    cp "$file" "$root/before-start"
    start_copy a --level "${1:-grass-2-01}" --speed 3
    start_copy b --level grass-tutorial --speed 3
    cmp -s "$file" "$root/before-start" || fail "starting two copies of the game wrote to the save file"
}
# lose_to_a_grenade X Y: the pointer on a soldier (given in the view's units), one
# grenade more (the levels start without), and the grenade thrown. The window is
# raised first: the pointer's moves go to the window on top where it is.
lose_to_a_grenade() {
    xdotool windowraise "$window"
    focus_game_window
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH * $1 / 800)) $((HEIGHT * $2 / 600)) key g
    await_input_read || fail "the game ($options) did not go on after the g key"
    xdotool key space
}
# A loses its whole squad and stores that; B loses its one soldier and saves once A
# has ended. Each takes the claim at that save, so the file is read only once the copy
# says it saves: a reading of the file, which claims it while it reads, would keep the
# copy from saving if it came first.
saves_now() { said 1 "this copy of the game now saves progress" || game_ended; }
a_loses_its_squad() {
    use_copy a
    lose_to_a_grenade 545 388
    wait_for saves_now || fail "A saved nothing after its mission: $(cat "$work/game.err")"
    stored_squad_is_empty || fail "A's lost squad was not saved: $(stored_squad)"
}
b_loses_its_soldier_and_saves() {
    use_copy b
    lose_to_a_grenade 255 163
    wait_for saves_now && await_input_read || fail "B saved nothing after its mission: $(cat "$work/game.err")"
}
# expect_squad_of OTHERS COUNT WHAT: the file holds COUNT soldiers, OTHERS among them.
expect_squad_of() {
    local squad
    squad=$(stored_squad)
    [[ $(grep -c . <<< "$squad") == "$2" && $(grep -cxF -f <(echo "$1") <<< "$squad") == $(grep -c . <<< "$1") ]] ||
        fail "$3 left the squad '$squad', not $2 soldiers with '$1'"
}

# The file was saved before save ids were kept, and starting writes nothing, so it has
# none until a copy saves. It is touched, which moves its time and leaves its rows as
# both copies read them; A, which takes the claim once the lock file's link is gone,
# loses the squad and saves it into the file it read; a sync tool then puts a copy of
# the file in its place, and A ends; the campaign is played on, and its new recruits
# are saved; then B, which read the first squad, saves. B knows the file as the one it
# read, and the copy says what the file said, so the soldiers A lost stay lost, and
# the recruits B never knew stay: none took an id that A's lost soldiers had.
two_copies_read_one_squad "" without-save-id lock-link
rm "$folder/Progress.db.lock"
touch "$file"
a_loses_its_squad
cp "$file" "$root/copy"
mv "$root/copy" "$file"
quit_with_super_q
"$session" win grass-2-05 > /dev/null
recruits=$(stored_squad)
b_loses_its_soldier_and_saves
[[ $(stored_squad) == "$recruits" ]] ||
    fail "B's lost mission, after the file was copied over itself, left the squad '$(stored_squad)', not '$recruits'"
quit_with_super_q

# The file deleted while both run: the file at the path never knew B's soldiers, so
# B writes the two it did not send as they stand.
two_copies_read_one_squad
squad=$(stored_squad)
rm "$file"
use_copy a
quit_with_super_q
b_loses_its_soldier_and_saves
kept=$(stored_squad)
[[ $(grep -c . <<< "$kept") == 2 && $(grep -cvxF -f <(echo "$squad") <<< "$kept") == 0 ]] ||
    fail "B's save into the new file left the squad '$kept', not two of '$squad'"
quit_with_super_q

# Another player's file, of a campaign of its own, is copied over the file in place
# (the file keeps its inode and takes the other's bytes) while A and B play the
# tutorial on a squad read from a file saved before save ids were kept. The other
# file was saved so too, and takes the change counter of the file it is copied over,
# as two files saved alike have, so that only a save that opens the file anew reads
# it. Every new campaign draws the same names under the same ids, and the other squad
# won one mission more, so its ranks tell the two apart (a file without a save id
# equal row for row to the one a copy read is taken for that copy's own). A loses its
# soldier, and the file keeps the other squad and gains A's two others; then B, once
# A has ended, adds its two: a soldier stored twice rather than one lost.
two_copies_read_one_squad grass-tutorial without-save-id
XDG_DATA_HOME=$root/other "$session" win grass-2-06 > /dev/null
XDG_DATA_HOME=$root/other "$session" win grass-2-07 > /dev/null
XDG_DATA_HOME=$root/other "$session" forget-save-id > /dev/null
other="$root/other/Pellow Games/Brimfall/Progress.db"
for at in 24 92; do
    dd if="$file" of="$other" bs=1 skip=$at seek=$at count=4 conv=notrunc status=none
done
cmp --ignore-initial=24 --bytes=16 "$file" "$other" ||
    fail "the other player's file does not share the header's change counter, size and free list with the file"
cp "$other" "$file"
others=$(stored_squad)
use_copy a
lose_to_a_grenade 255 163
expect_stored_wins 3 "A's save into the other player's file"
expect_squad_of "$others" 5 "A's save into the other player's file"
quit_with_super_q
b_loses_its_soldier_and_saves
expect_squad_of "$others" 7 "B's save into the other player's file"
quit_with_super_q

echo "saves reached the file after it was replaced, after a lock, after $full_disk and through a linked folder, and" \
    "from one copy at a time, whose squads kept each other's soldiers apart, whatever became of the file and" \
    "wherever it came from"
