#!/usr/bin/env bash
# A missing or damaged data file ends the game with exit code 1 and the report
# "<file> <reason>.\n\nMissing or damaged data files. Try reinstalling. (<path>)"
# on standard error. The game looks for its files beside itself, or with --here
# in the folder it was started from. Usage: asset_files.sh GAME
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
on_private_display "$@"
game=$1
assets=(textures.lz4 font_din.lz4 font_comic.lz4 audio_mono.ogg audio_stereo.ogg)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of the game and its files in a folder of its own.
fresh_install() {
    rm -rf "$work/game"
    mkdir -p "$work/game"
    cp "$game" "$work/game/"
    for f in "${assets[@]}"; do cp "$(dirname "$game")/$f" "$work/game/"; done
}

# expect_report FILE REASON [OPTIONS...]: the game, started from $work with the options,
# by default a soak of no level (which ends it right after its start), reports FILE
# with REASON.
expect_report() {
    local file=$1 reason=$2
    shift 2
    (($# > 0)) || set -- --soak no-such-level
    local code=0 err
    err=$(cd "$work" && timeout "$hang_limit" "$work/game/brimfall" "$@" 2>&1 > /dev/null) || code=$?
    [[ $code == 1 ]] || fail "$file: exit code $code, expected 1"
    [[ $err == *"$file $reason"*"

Missing or damaged data files. Try reinstalling. ($file)"* ]] || fail "$file: the report was '$err'"
}

fresh_install
rm "$work/game/textures.lz4"
expect_report textures.lz4 "cannot be opened."

fresh_install
head -c 1000 "$(dirname "$game")/font_comic.lz4" > "$work/game/font_comic.lz4"
expect_report font_comic.lz4 "decodes to"

fresh_install
head -c 5000 "$(dirname "$game")/audio_stereo.ogg" > "$work/game/audio_stereo.ogg"
expect_report audio_stereo.ogg ""

# A page damaged in the middle of a bank passes the start, which only opens the
# banks; the decoding finds it while the game runs and ends the game.
fresh_install
bank=$work/game/audio_mono.ogg
printf '\x5a' | dd of="$bank" bs=1 seek=$(($(stat -c %s "$bank") / 2)) conv=notrunc status=none
expect_report audio_mono.ogg "is truncated or corrupt." --test --mute

# With --here the files beside the game are not used: the start folder has none.
fresh_install
expect_report textures.lz4 "cannot be opened." --soak no-such-level --here
# Started from a folder that has since been removed: the files beside the game are
# found as usual, and with --here the missing files are reported, not a crash.
fresh_install
mkdir "$work/gone"
code=0
err=$(cd "$work/gone" && rmdir "$work/gone" && timeout "$hang_limit" "$work/game/brimfall" --soak no-such-level 2>&1 > /dev/null) ||
    code=$?
[[ $code == 0 ]] || fail "started from a removed folder: exit code $code: $err"
code=0
err=$(cd "$work" && mkdir gone && cd gone && rmdir "$work/gone" &&
    timeout "$hang_limit" "$work/game/brimfall" --soak no-such-level --here 2>&1 > /dev/null) || code=$?
[[ $code == 1 && $err == *"textures.lz4 cannot be opened."* ]] ||
    fail "--here from a removed folder: exit code $code: $err"
echo "missing and damaged files are reported"
