#!/bin/bash
# Where the review writes: the default folder, an empty variable, a relative path with missing
# parents. The runs go in parallel.
source "$(dirname "$0")/review-lib.sh"
mkdir -p "$WORK/unset" "$WORK/empty" "$WORK/relative"
root_had_frame=no
[ -e /frame-000.png ] && root_had_frame=yes

review unset "$WORK/unset" -u ORNDOCS_REVIEW_OUTPUT -- --orndocs-review
review empty "$WORK/empty" ORNDOCS_REVIEW_OUTPUT= -- --orndocs-review
review relative "$WORK/relative" ORNDOCS_REVIEW_OUTPUT=deep/er/out -- --orndocs-review
wait

expect_run_code unset 0
expect_listing "$WORK/unset" orndocs-review
expect_listing "$WORK/unset/orndocs-review" "$(complete_listing)"

expect_run_code empty 0
expect_listing "$WORK/empty" orndocs-review
expect_listing "$WORK/empty/orndocs-review" "$(complete_listing)"
check "an empty variable writes nothing to the root folder" eval '[ $root_had_frame = yes ] || [ ! -e /frame-000.png ]'

expect_run_code relative 0
expect_listing "$WORK/relative" deep
expect_listing "$WORK/relative/deep/er/out" "$(complete_listing)"
check_pictures "$WORK/relative/deep/er/out"

finish
