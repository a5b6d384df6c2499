#!/bin/bash
# Where the review writes: the default folder, an empty variable, a relative path with missing
# parents. The runs go in parallel.
source "$(dirname "$0")/review-lib.sh"
mkdir -p "$work/unset" "$work/empty" "$work/relative"
root_had_frame=no
[ -e /frame-000.png ] && root_had_frame=yes

review unset "$work/unset" -u ORNDOCS_REVIEW_OUTPUT -- --orndocs-review
review empty "$work/empty" ORNDOCS_REVIEW_OUTPUT= -- --orndocs-review
review relative "$work/relative" ORNDOCS_REVIEW_OUTPUT=deep/er/out -- --orndocs-review
wait

expect_code unset 0
expect_listing "$work/unset" orndocs-review
expect_listing "$work/unset/orndocs-review" "$(complete_listing)"

expect_code empty 0
expect_listing "$work/empty" orndocs-review
expect_listing "$work/empty/orndocs-review" "$(complete_listing)"
[ $root_had_frame = yes ] || [ ! -e /frame-000.png ] || fail "an empty variable wrote to the root folder"

expect_code relative 0
expect_listing "$work/relative" deep
expect_listing "$work/relative/deep/er/out" "$(complete_listing)"
check_pictures "$work/relative/deep/er/out"

exit $((failures > 0))
