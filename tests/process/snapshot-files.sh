#!/bin/bash
# The snapshot's file is whole or absent: under file-size limits, with entries in the way of its
# names, and when snapshots race for one name. Rule for every run: exit 0 and one more whole file,
# or exit 1 and no new file.
source "$(dirname "$0")/snapshot-lib.sh"

mkdir -p "$WORK/plain"
review plain "$WORK/plain" -- --snapshot
wait
expect_run_code plain 0
expect_snapshots "$WORK/plain" "$(snapshots 1)"
kb=$(($(stat -c %s "$WORK/plain/VELMORA_demo_ver_1.png") / 1024))

# File-size limits (in KiB) far below the picture, inside its last kilobytes, and above it.
limits=("far-below 16 1" "last-kilobytes $((kb - 1)) 1" "above $((kb + 64)) 0")
for row in "${limits[@]}"; do
    read -r name limit code <<<"$row"
    mkdir -p "$WORK/$name"
    (trap '' XFSZ; ulimit -f "$limit"; review "$name" "$WORK/$name" -- --snapshot; wait) &
done

# Entries in the way of number 1: it is skipped and stays as it was; nothing outside changes.
mkdir -p "$WORK/outside"
echo target >"$WORK/outside/target.png"
ways=(dangling-link file-link self-link folder)
for way in "${ways[@]}"; do
    dir=$WORK/$way
    mkdir -p "$dir"
    case $way in
    dangling-link) ln -s "$WORK/outside/gone.png" "$dir/VELMORA_demo_ver_1.png" ;;
    file-link) ln -s "$WORK/outside/target.png" "$dir/VELMORA_demo_ver_1.png" ;;
    self-link) ln -s VELMORA_demo_ver_1.png "$dir/VELMORA_demo_ver_1.png" ;;
    folder) mkdir "$dir/VELMORA_demo_ver_1.png" && echo kept >"$dir/VELMORA_demo_ver_1.png/kept" ;;
    esac
    readlink "$dir/VELMORA_demo_ver_1.png" >"$WORK/$way.link"
    review "$way" "$dir" -- --snapshot
done

# Started together in one folder, each gets a number of its own.
together=6
mkdir -p "$WORK/together"
for i in $(seq $together); do review "together-$i" "$WORK/together" -- --snapshot; done

# The race made certain: the first run's claim of number 1 is held back until a second run has
# saved number 1; the first must then take number 2.
delay=5
[ "${THORNVEIL_SANITIZED:-}" = 1 ] && delay=20
mkdir -p "$WORK/race"
traced race-first "$WORK/race" -P VELMORA_demo_ver_1.png -e trace=link,linkat,openat \
    -e inject=link,linkat,openat:delay_enter=$((delay * 1000000))
review race-second "$WORK/race" -- --snapshot
wait

# A run killed while it puts the picture under number 1 leaves no cut picture there: its claim of
# the name, or any write to a file of that name, is held back and the run is killed meanwhile.
mkdir -p "$WORK/killed"
killed_when_held killed "$WORK/killed" VELMORA_demo_ver_1.png -e trace=link,linkat,write \
    -e inject=link,linkat,write:delay_enter=600000000
expect_no_snapshot killed "$WORK/killed"

for row in "${limits[@]}"; do
    read -r name limit code <<<"$row"
    expect_run_code "$name" "$code"
    if [ "$code" = 0 ]; then
        expect_snapshots "$WORK/$name" "$(snapshots 1)"
    else
        expect_snapshots "$WORK/$name"
    fi
done

for way in "${ways[@]}"; do
    dir=$WORK/$way
    expect_run_code "$way" 0
    expect_snapshots "$dir" $(snapshots 1 2)
    check "$way: number 1 is unchanged" test "$(readlink "$dir/VELMORA_demo_ver_1.png")" = "$(cat "$WORK/$way.link")"
done
check "self-link: the link stays a link" test -L "$WORK/self-link/VELMORA_demo_ver_1.png"
expect_listing "$WORK/folder/VELMORA_demo_ver_1.png" kept
expect_listing "$WORK/outside" target.png
check "the linked file outside is unchanged" cmp -s <(echo target) "$WORK/outside/target.png"

for i in $(seq $together); do expect_run_code "together-$i" 0; done
expect_snapshots "$WORK/together" $(snapshots $(seq $together))

expect_run_code race-first 0
expect_run_code race-second 0
expect_snapshots "$WORK/race" $(snapshots 1 2)
# The log holds only the held-back call, whole or split into "unfinished" and "resumed".
race_met() {
    grep -q 'link.*VELMORA_demo_ver_1.png' "$WORK/race-first.strace" && grep -q ' = -1 EEXIST .*(DELAYED)' "$WORK/race-first.strace" ||
        { cat "$WORK/race-first.strace"; false; }
}
check "race: the held-back claim of number 1 met the other run's file" race_met

finish
