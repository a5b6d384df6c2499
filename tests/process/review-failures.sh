#!/bin/bash
# The review's failures and its meeting with the other modes: a folder that cannot be made
# (exit 3, nothing written), a folder named runtime.json (exit 4 after all pictures), and the
# review with "--check-motion" and with "--snapshot" (folder made, nothing captured).
source "$(dirname "$0")/review-lib.sh"
mkdir -p "$work/blocked" "$work/taken" "$work/busy/out/runtime.json" "$work/motion" "$work/snap"
echo file >"$work/blocked/plain"
echo file >"$work/taken/plain"
echo inside >"$work/busy/out/runtime.json/inside.txt"

review below-file "$work/blocked" ORNDOCS_REVIEW_OUTPUT="$work/blocked/plain/out" -- --orndocs-review
review is-file "$work/taken" ORNDOCS_REVIEW_OUTPUT="$work/taken/plain" -- --orndocs-review
review busy "$work/busy" ORNDOCS_REVIEW_OUTPUT="$work/busy/out" -- --orndocs-review
review motion-alone "$work" -- --check-motion
review motion "$work/motion" -u ORNDOCS_REVIEW_OUTPUT -- --orndocs-review --check-motion
review snapshot "$work/snap" -u ORNDOCS_REVIEW_OUTPUT -- --snapshot --orndocs-review
if [ "$(id -u)" -ne 0 ]; then
    mkdir -p "$work/readonly/out" "$work/readonly/kept"
    echo earlier >"$work/readonly/kept/frame-000.png"
    chmod 555 "$work/readonly/out" "$work/readonly/kept"
    review readonly "$work/readonly" ORNDOCS_REVIEW_OUTPUT="$work/readonly/out" -- --orndocs-review
    # Files are replaced by new ones, so a folder that takes no new files cannot be written.
    review readonly-kept "$work/readonly" ORNDOCS_REVIEW_OUTPUT="$work/readonly/kept" -- --orndocs-review
fi
wait

expect_code below-file 3
expect_listing "$work/blocked" plain
[ "$(cat "$work/blocked/plain")" = file ] || fail "below-file: the file in the way changed"

expect_code is-file 3
expect_listing "$work/taken" plain
[ "$(cat "$work/taken/plain")" = file ] || fail "is-file: the file in the way changed"

if [ "$(id -u)" -ne 0 ]; then
    expect_code readonly 3
    expect_listing "$work/readonly/out" ""
    expect_code readonly-kept 3
    expect_listing "$work/readonly/kept" frame-000.png
    echo earlier | cmp -s - "$work/readonly/kept/frame-000.png" || fail "readonly-kept: frame-000.png changed"
    chmod 755 "$work/readonly/out" "$work/readonly/kept"
fi

expect_code busy 4
expect_listing "$work/busy/out" "$(complete_listing)"
check_pictures "$work/busy/out"
expect_listing "$work/busy/out/runtime.json" inside.txt

motion_code=$(code_of motion-alone)
case "$motion_code" in 0 | 2) ;; *) fail "--check-motion alone: exit $motion_code" ;; esac
expect_code motion "$motion_code"
expect_listing "$work/motion" orndocs-review
expect_listing "$work/motion/orndocs-review" ""

expect_code snapshot 0
expect_listing "$work/snap" "$(printf '%s\n' VELMORA_demo_ver_1.png orndocs-review)"
expect_listing "$work/snap/orndocs-review" ""

exit $((failures > 0))
