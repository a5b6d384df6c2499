#!/bin/bash
# The review's files are whole or absent: under file-size limits and with entries in the way of
# its file names. Rule for every run: the expected code and files, every picture whole, nothing
# outside the folder changed.
source "$(dirname "$0")/review-lib.sh"
names=(frame-000.png frame-023.png snapshot.png window-icon.png runtime.json)

review plain "$WORK" ORNDOCS_REVIEW_OUTPUT="$WORK/plain" -- --orndocs-review
wait
expect_run_code plain 0
expect_listing "$WORK/plain" "$(complete_listing)"
expect_whole "$WORK/plain"
sizes=$(stat -c %s "$WORK"/plain/frame-*.png | sort -n)
smallest=$(($(echo "$sizes" | head -1) / 1024))
largest=$(($(echo "$sizes" | tail -1) / 1024))

# File-size limits (in KiB) far below a frame, inside the last kilobytes of every frame, above all.
limits=("far-below 16 3" "last-kilobytes $((smallest - 1)) 3" "above $((largest + 64)) 0")
for row in "${limits[@]}"; do
    read -r name limit code <<<"$row"
    (trap '' XFSZ; ulimit -f "$limit"; review "$name" "$WORK" ORNDOCS_REVIEW_OUTPUT="$WORK/$name" -- --orndocs-review; wait) &
done

# Entries in the way of the file names; links point into "outside", which must not change.
mkdir -p "$WORK/outside"
for n in "${names[@]}"; do echo target >"$WORK/outside/$n"; done
ways=(dangling-link file-link self-link frame-folder picture-folders)
for way in "${ways[@]}"; do
    dir=$WORK/$way
    mkdir -p "$dir"
    case $way in
    dangling-link) for n in "${names[@]}"; do ln -s "$WORK/outside/gone-$n" "$dir/$n"; done ;;
    file-link) for n in "${names[@]}"; do ln -s "$WORK/outside/$n" "$dir/$n"; done ;;
    self-link) for n in "${names[@]}"; do ln -s "$n" "$dir/$n"; done ;;
    frame-folder) mkdir -p "$dir/frame-005.png/kept" ;;
    picture-folders) mkdir -p "$dir/snapshot.png/kept" "$dir/window-icon.png/kept" ;;
    esac
    review "$way" "$WORK" ORNDOCS_REVIEW_OUTPUT="$dir" -- --orndocs-review
done
wait

for row in "${limits[@]}"; do
    read -r name limit code <<<"$row"
    expect_run_code "$name" "$code"
    if [ "$code" = 0 ]; then expect_listing "$WORK/$name" "$(complete_listing)"; else expect_listing "$WORK/$name" ""; fi
    expect_whole "$WORK/$name"
done

for way in dangling-link file-link self-link; do
    expect_run_code "$way" 0
    expect_listing "$WORK/$way" "$(complete_listing)"
    expect_whole "$WORK/$way"
    for n in "${names[@]}"; do
        check "$way: $n is a file of its own" eval '[ -f "$WORK/$way/$n" ] && [ ! -L "$WORK/$way/$n" ]'
    done
done
expect_run_code frame-folder 3
expect_listing "$WORK/frame-folder" "$(printf '%s\n' frame-00{0..5}.png snapshot.png)"
expect_listing "$WORK/frame-folder/frame-005.png" kept
expect_whole "$WORK/frame-folder"
expect_run_code picture-folders 0
expect_listing "$WORK/picture-folders" "$(complete_listing)"
expect_listing "$WORK/picture-folders/snapshot.png" kept
expect_listing "$WORK/picture-folders/window-icon.png" kept
expect_whole "$WORK/picture-folders"

expect_listing "$WORK/outside" "$(printf '%s\n' "${names[@]}" | LC_ALL=C sort)"
for n in "${names[@]}"; do check "outside/$n is unchanged" cmp -s <(echo target) "$WORK/outside/$n"; done

finish
