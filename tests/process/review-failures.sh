#!/bin/bash
# The review's failures and its meeting with the other modes: a folder that cannot be made
# (exit 3, nothing written), a folder named runtime.json (exit 4 after all pictures), and the
# review with "--check-motion" and with "--snapshot" (folder made, nothing captured).
source "$(dirname "$0")/review-lib.sh"
mkdir -p "$WORK/blocked" "$WORK/taken" "$WORK/busy/out/runtime.json" "$WORK/motion" "$WORK/snap"
echo file >"$WORK/blocked/plain"
echo file >"$WORK/taken/plain"
echo inside >"$WORK/busy/out/runtime.json/inside.txt"

review below-file "$WORK/blocked" ORNDOCS_REVIEW_OUTPUT="$WORK/blocked/plain/out" -- --orndocs-review
review is-file "$WORK/taken" ORNDOCS_REVIEW_OUTPUT="$WORK/taken/plain" -- --orndocs-review
review busy "$WORK/busy" ORNDOCS_REVIEW_OUTPUT="$WORK/busy/out" -- --orndocs-review
review motion-alone "$WORK" -- --check-motion
review motion "$WORK/motion" -u ORNDOCS_REVIEW_OUTPUT -- --orndocs-review --check-motion
review snapshot "$WORK/snap" -u ORNDOCS_REVIEW_OUTPUT -- --snapshot --orndocs-review
if [ "$(id -u)" -ne 0 ]; then
    mkdir -p "$WORK/readonly/out" "$WORK/readonly/kept"
    echo earlier >"$WORK/readonly/kept/frame-000.png"
    chmod 555 "$WORK/readonly/out" "$WORK/readonly/kept"
    review readonly "$WORK/readonly" ORNDOCS_REVIEW_OUTPUT="$WORK/readonly/out" -- --orndocs-review
    # Files are replaced by new ones, so a folder that takes no new files cannot be written.
    review readonly-kept "$WORK/readonly" ORNDOCS_REVIEW_OUTPUT="$WORK/readonly/kept" -- --orndocs-review
fi
wait

expect_run_code below-file 3
expect_listing "$WORK/blocked" plain
check "below-file: the file in the way is unchanged" test "$(cat "$WORK/blocked/plain")" = file

expect_run_code is-file 3
expect_listing "$WORK/taken" plain
check "is-file: the file in the way is unchanged" test "$(cat "$WORK/taken/plain")" = file

if [ "$(id -u)" -ne 0 ]; then
    expect_run_code readonly 3
    expect_listing "$WORK/readonly/out" ""
    expect_run_code readonly-kept 3
    expect_listing "$WORK/readonly/kept" frame-000.png
    check "readonly-kept: frame-000.png is unchanged" cmp -s <(echo earlier) "$WORK/readonly/kept/frame-000.png"
    chmod 755 "$WORK/readonly/out" "$WORK/readonly/kept"
fi

expect_run_code busy 4
expect_listing "$WORK/busy/out" "$(complete_listing)"
check_pictures "$WORK/busy/out"
expect_listing "$WORK/busy/out/runtime.json" inside.txt

motion_code=$(code_of motion-alone)
check "--check-motion alone ends with 0 or 2 (got $motion_code)" eval '[ "$motion_code" = 0 ] || [ "$motion_code" = 2 ]'
expect_run_code motion "$motion_code"
expect_listing "$WORK/motion" orndocs-review
expect_listing "$WORK/motion/orndocs-review" ""

expect_run_code snapshot 0
expect_listing "$WORK/snap" "$(printf '%s\n' VELMORA_demo_ver_1.png orndocs-review)"
expect_listing "$WORK/snap/orndocs-review" ""

finish
