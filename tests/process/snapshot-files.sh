#!/bin/bash
# The snapshot's file is whole or absent: under file-size limits, with entries in the way of its
# names, and when snapshots race for one name. Rule for every run: exit 0 and one more whole file,
# or exit 1 and no new file.
source "$(dirname "$0")/review-lib.sh"
snapshots() { printf 'VELMORA_demo_ver_%s.png\n' "$@"; }

# expect_snapshots DIR FILES...: the folder holds exactly FILES (in name order), each snapshot a
# whole PNG.
expect_snapshots() {
    local dir=$1
    shift
    expect_listing "$dir" "$(printf '%s\n' "$@")"
    local pictures=() f bad
    for f in "$@"; do [ -f "$dir/$f" ] && [ ! -L "$dir/$f" ] && pictures+=("$dir/$f"); done
    [ ${#pictures[@]} -eq 0 ] || bad=$(whole_pngs "${pictures[@]}") || fail "$dir: $bad is cut"
}

mkdir -p "$work/plain"
review plain "$work/plain" -- --snapshot
wait
expect_code plain 0
expect_snapshots "$work/plain" "$(snapshots 1)"
kb=$(($(stat -c %s "$work/plain/VELMORA_demo_ver_1.png") / 1024))

# File-size limits (in KiB) far below the picture, inside its last kilobytes, and above it.
limits=("far-below 16 1" "last-kilobytes $((kb - 1)) 1" "above $((kb + 64)) 0")
for row in "${limits[@]}"; do
    read -r name limit code <<<"$row"
    mkdir -p "$work/$name"
    (trap '' XFSZ; ulimit -f "$limit"; review "$name" "$work/$name" -- --snapshot; wait) &
done

# Entries in the way of number 1: it is skipped and stays as it was; nothing outside changes.
mkdir -p "$work/outside"
echo target >"$work/outside/target.png"
ways=(dangling-link file-link self-link folder)
for way in "${ways[@]}"; do
    dir=$work/$way
    mkdir -p "$dir"
    case $way in
    dangling-link) ln -s "$work/outside/gone.png" "$dir/VELMORA_demo_ver_1.png" ;;
    file-link) ln -s "$work/outside/target.png" "$dir/VELMORA_demo_ver_1.png" ;;
    self-link) ln -s VELMORA_demo_ver_1.png "$dir/VELMORA_demo_ver_1.png" ;;
    folder) mkdir "$dir/VELMORA_demo_ver_1.png" && echo kept >"$dir/VELMORA_demo_ver_1.png/kept" ;;
    esac
    readlink "$dir/VELMORA_demo_ver_1.png" >"$work/$way.link"
    review "$way" "$dir" -- --snapshot
done

# Started together in one folder, each gets a number of its own.
together=6
mkdir -p "$work/together"
for i in $(seq $together); do review "together-$i" "$work/together" -- --snapshot; done

# The race made certain: the first run's creation of number 1 is held back until a second run has
# saved number 1; the first must then take number 2.
delay=5
[ "${THORNVEIL_SANITIZED:-}" = 1 ] && delay=20
mkdir -p "$work/race"
# LeakSanitizer cannot stop a process that is already traced.
(cd "$work/race" && ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" timeout "$run_limit" \
    strace -f -o "$work/race.strace" -P VELMORA_demo_ver_1.png -e trace=openat \
    -e inject=openat:delay_enter=$((delay * 1000000)) "$program" --snapshot >"$work/race-first.log" 2>&1
    echo $? >"$work/race-first.rc") &
review race-second "$work/race" -- --snapshot
wait

for row in "${limits[@]}"; do
    read -r name limit code <<<"$row"
    expect_code "$name" "$code"
    if [ "$code" = 0 ]; then
        expect_snapshots "$work/$name" "$(snapshots 1)"
    else
        expect_snapshots "$work/$name"
    fi
done

for way in "${ways[@]}"; do
    dir=$work/$way
    expect_code "$way" 0
    expect_snapshots "$dir" $(snapshots 1 2)
    [ "$(readlink "$dir/VELMORA_demo_ver_1.png")" = "$(cat "$work/$way.link")" ] || fail "$way: number 1 changed"
done
[ -L "$work/self-link/VELMORA_demo_ver_1.png" ] || fail "self-link: the link was replaced"
expect_listing "$work/folder/VELMORA_demo_ver_1.png" kept
expect_listing "$work/outside" target.png
echo target | cmp -s - "$work/outside/target.png" || fail "the linked file outside changed"

for i in $(seq $together); do expect_code "together-$i" 0; done
expect_snapshots "$work/together" $(snapshots $(seq $together))

expect_code race-first 0
expect_code race-second 0
expect_snapshots "$work/race" $(snapshots 1 2)
# The log holds only the held-back call, whole or split into "unfinished" and "resumed".
grep -q 'VELMORA_demo_ver_1.png.*O_EXCL' "$work/race.strace" && grep -q ' = -1 EEXIST .*(DELAYED)' "$work/race.strace" ||
    fail "race: the held-back creation of number 1 did not meet the other run's file: $(cat "$work/race.strace")"

exit $((failures > 0))
