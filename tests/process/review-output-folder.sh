#!/bin/bash
# Where the review writes: the default folder, an empty variable, a relative path with missing
# parents, and names whose bytes are not UTF-8. The runs go in parallel.
source "$(dirname "$0")/review-lib.sh"
mkdir -p "$work/unset" "$work/empty" "$work/relative"
root_had_frame=no
[ -e /frame-000.png ] && root_had_frame=yes

review unset "$work/unset" -u ORNDOCS_REVIEW_OUTPUT -- --orndocs-review
review empty "$work/empty" ORNDOCS_REVIEW_OUTPUT= -- --orndocs-review
review relative "$work/relative" ORNDOCS_REVIEW_OUTPUT=deep/er/out -- --orndocs-review
# Names are bytes: never decoded into a look-alike (0xff would come back as U+FFFD, "\xef\xbf\xbd").
bad=$'bad\xff'
mkdir -p "$work/cwd/$bad" "$work/variable"
review bad-cwd "$work/cwd/$bad" -u ORNDOCS_REVIEW_OUTPUT -- --orndocs-review
review bad-variable "$work/variable" ORNDOCS_REVIEW_OUTPUT="$work/variable/$bad/out" -- --orndocs-review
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

expect_code bad-cwd 0
expect_listing "$work/cwd" "$bad"
expect_listing "$work/cwd/$bad/orndocs-review" "$(complete_listing)"

# Such a variable cannot be named exactly, so it is refused: nothing written anywhere.
expect_code bad-variable 3
expect_listing "$work/variable" ""

exit $((failures > 0))
