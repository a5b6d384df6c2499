#!/bin/bash
# The snapshot on a file system without hard links (FAT sticks, some network shares), made so by
# strace refusing every link: the whole picture moves into place by a move that replaces nothing
# and is never written under its own name. Rule for every run: exit 0, one more whole file and
# nothing left beside it; a killed run leaves no cut picture under any number.
source "$(dirname "$0")/snapshot-lib.sh"

no_links=(-e trace=link,linkat,renameat2 -e inject=link,linkat:error=EPERM)

# refused NAME: the run's links were refused, as such a file system would
refused() { grep -qE '^[0-9]+ +link.* = -1 EPERM .*\(INJECTED\)$' "$WORK/$1.strace"; }
# moved NAME N: the run moved its picture to number N without replacing anything
moved() { grep -qE "^[0-9]+ +renameat2\(.*\"VELMORA_demo_ver_$2\.png\", RENAME_NOREPLACE\) = 0$" "$WORK/$1.strace"; }

mkdir -p "$WORK/plain"
start=$(now_ms)
traced plain "$WORK/plain" "${no_links[@]}"
wait
run_ms=$(($(now_ms) - start))
expect_run_code plain 0
expect_snapshots "$WORK/plain" "$(snapshots 1)"
require "plain: links were refused and the picture moved to number 1" eval 'refused plain && moved plain 1'
kb=$(($(stat -c %s "$WORK/plain/VELMORA_demo_ver_1.png") / 1024))

# Nor a move that replaces nothing: the picture is written under its number.
mkdir -p "$WORK/no-move"
traced no-move "$WORK/no-move" "${no_links[@]}" -e inject=renameat2:error=EINVAL

# A disk with room for one picture and a half: the move needs no second copy. The disk is a tmpfs
# in a mount namespace of the run's own, copied out before the namespace goes.
mkdir -p "$WORK/disk" "$WORK/disk-seen"
mount_namespace=(unshare --mount)
[ "$(id -u)" = 0 ] || mount_namespace+=(--map-root-user)
(
    "${mount_namespace[@]}" bash -c '
        disk=$1 size=$2
        shift 2
        mount -t tmpfs -o "size=$size" tmpfs "$disk/" || exit
        touch "$disk-mounted"
        (cd "$disk" && "$@")
        code=$?
        df -k --output=avail "$disk" | tail -1 | tr -d " " >"$disk-avail"
        cp -a "$disk/." "$disk-seen/"
        exit $code
    ' _ "$WORK/disk" "$((kb * 3 / 2))k" env ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
        timeout "$hold_limit" strace -f -o "$WORK/disk.strace" "${no_links[@]}" "$THORNVEIL" --snapshot \
        >"$WORK/disk.log" 2>&1
    echo $? >"$WORK/disk.rc"
) &

# Started together in one folder, each gets a number of its own.
together=8
mkdir -p "$WORK/together"
for i in $(seq $together); do traced "together-$i" "$WORK/together" "${no_links[@]}"; done

# A dangling link at number 1 and a folder at number 2: both skipped and left as they were.
mkdir -p "$WORK/in-the-way/VELMORA_demo_ver_2.png" "$WORK/outside"
echo kept >"$WORK/in-the-way/VELMORA_demo_ver_2.png/kept"
ln -s "$WORK/outside/gone.png" "$WORK/in-the-way/VELMORA_demo_ver_1.png"
traced in-the-way "$WORK/in-the-way" "${no_links[@]}"

# Killed at random moments, up to as long as a whole run takes, all in one folder.
killings=6
mkdir -p "$WORK/random"
for i in $(seq $killings); do
    (
        started_traced "random-$i" "$WORK/random" "${no_links[@]}"
        sleep "$(awk -v ms="$run_ms" -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.3f", rand() * ms / 1000 }')"
        kill_traced
    ) &
done

# Killed while its picture moves to number 1, or is written there.
mkdir -p "$WORK/killed"
killed_when_held killed "$WORK/killed" VELMORA_demo_ver_1.png -e trace=link,linkat,renameat2,write \
    -e inject=link,linkat:error=EPERM -e inject=renameat2,write:delay_enter=600000000
check "killed: its link was refused first" refused killed
expect_no_snapshot killed "$WORK/killed"
wait

expect_run_code no-move 0
expect_snapshots "$WORK/no-move" "$(snapshots 1)"
check "no-move: links were refused and so was the move" \
    grep -qE '^[0-9]+ +renameat2\(.* = -1 EINVAL .*\(INJECTED\)$' "$WORK/no-move.strace"

require "disk: a small tmpfs was mounted" test -e "$WORK/disk-mounted"
expect_run_code disk 0
expect_snapshots "$WORK/disk-seen" "$(snapshots 1)"
check "disk: links were refused and the picture moved" eval 'refused disk && moved disk 1'
check "disk: no room was left for a second copy ($(cat "$WORK/disk-avail") KiB free, the picture is $kb KiB)" \
    test "$(cat "$WORK/disk-avail")" -lt "$kb"

for i in $(seq $together); do expect_run_code "together-$i" 0; done
expect_snapshots "$WORK/together" $(snapshots $(seq $together))
all_refused() { local i; for i in $(seq $together); do refused "together-$i" || return 1; done; }
check "together: every run's links were refused" all_refused

expect_run_code in-the-way 0
expect_snapshots "$WORK/in-the-way" $(snapshots 1 2 3)
check "in-the-way: the picture moved past both to number 3" moved in-the-way 3
check "in-the-way: number 1 is the same dangling link" test "$(readlink "$WORK/in-the-way/VELMORA_demo_ver_1.png")" = "$WORK/outside/gone.png"
expect_listing "$WORK/in-the-way/VELMORA_demo_ver_2.png" kept
expect_listing "$WORK/outside" ""

expect_whole "$WORK/random"

finish
