#!/bin/bash
# The review's files are whole or absent: under file-size limits and with entries in the way of
# its file names. Rule for every run: the expected code and files, every picture whole, nothing
# outside the folder changed.
source "$(dirname "$0")/review-lib.sh"
names=(frame-000.png frame-023.png snapshot.png window-icon.png runtime.json)

# expect_whole DIR: every picture in the folder that is a plain file is a whole PNG.
expect_whole() {
    local pictures=() f bad
    for f in "$1"/*.png; do [ -f "$f" ] && [ ! -L "$f" ] && pictures+=("$f"); done
    [ ${#pictures[@]} -eq 0 ] || bad=$(whole_pngs "${pictures[@]}") || fail "$1: $bad is cut"
}

review plain "$work" ORNDOCS_REVIEW_OUTPUT="$work/plain" -- --orndocs-review
wait
expect_code plain 0
expect_listing "$work/plain" "$(complete_listing)"
expect_whole "$work/plain"
sizes=$(stat -c %s "$work"/plain/frame-*.png | sort -n)
smallest=$(($(echo "$sizes" | head -1) / 1024))
largest=$(($(echo "$sizes" | tail -1) / 1024))

# File-size limits (in KiB) far below a frame, inside the last kilobytes of every frame, above all.
limits=("far-below 16 3" "last-kilobytes $((smallest - 1)) 3" "above $((largest + 64)) 0")
for row in "${limits[@]}"; do
    read -r name limit code <<<"$row"
    (trap '' XFSZ; ulimit -f "$limit"; review "$name" "$work" ORNDOCS_REVIEW_OUTPUT="$work/$name" -- --orndocs-review; wait) &
done

# Entries in the way of the file names; links point into "outside", which must not change.
mkdir -p "$work/outside"
for n in "${names[@]}"; do echo target >"$work/outside/$n"; done
ways=(dangling-link file-link self-link frame-folder picture-folders)
for way in "${ways[@]}"; do
    dir=$work/$way
    mkdir -p "$dir"
    case $way in
    dangling-link) for n in "${names[@]}"; do ln -s "$work/outside/gone-$n" "$dir/$n"; done ;;
    file-link) for n in "${names[@]}"; do ln -s "$work/outside/$n" "$dir/$n"; done ;;
    self-link) for n in "${names[@]}"; do ln -s "$n" "$dir/$n"; done ;;
    frame-folder) mkdir -p "$dir/frame-005.png/kept" ;;
    picture-folders) mkdir -p "$dir/snapshot.png/kept" "$dir/window-icon.png/kept" ;;
    esac
    review "$way" "$work" ORNDOCS_REVIEW_OUTPUT="$dir" -- --orndocs-review
done
wait

for row in "${limits[@]}"; do
    read -r name limit code <<<"$row"
    expect_code "$name" "$code"
    if [ "$code" = 0 ]; then expect_listing "$work/$name" "$(complete_listing)"; else expect_listing "$work/$name" ""; fi
    expect_whole "$work/$name"
done

for way in dangling-link file-link self-link; do
    expect_code "$way" 0
    expect_listing "$work/$way" "$(complete_listing)"
    expect_whole "$work/$way"
    for n in "${names[@]}"; do
        [ -f "$work/$way/$n" ] && [ ! -L "$work/$way/$n" ] || fail "$way: $n is not a file of its own"
    done
done
expect_code frame-folder 3
expect_listing "$work/frame-folder" "$(printf '%s\n' frame-00{0..5}.png snapshot.png)"
expect_listing "$work/frame-folder/frame-005.png" kept
expect_whole "$work/frame-folder"
expect_code picture-folders 0
expect_listing "$work/picture-folders" "$(complete_listing)"
expect_listing "$work/picture-folders/snapshot.png" kept
expect_listing "$work/picture-folders/window-icon.png" kept
expect_whole "$work/picture-folders"

expect_listing "$work/outside" "$(printf '%s\n' "${names[@]}" | LC_ALL=C sort)"
for n in "${names[@]}"; do echo target | cmp -s - "$work/outside/$n" || fail "outside/$n changed"; done

exit $((failures > 0))
