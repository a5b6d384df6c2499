#!/bin/bash
# Where the review writes: the default folder, an empty variable, a relative path with missing
# parents, and names whose bytes are not UTF-8. The runs go in parallel.
source "$(dirname "$0")/review-lib.sh"
mkdir -p "$WORK/unset" "$WORK/empty" "$WORK/relative"
root_had_frame=no
[ -e /frame-000.png ] && root_had_frame=yes

review unset "$WORK/unset" -u ORNDOCS_REVIEW_OUTPUT -- --orndocs-review
review empty "$WORK/empty" ORNDOCS_REVIEW_OUTPUT= -- --orndocs-review
review relative "$WORK/relative" ORNDOCS_REVIEW_OUTPUT=deep/er/out -- --orndocs-review
# Names are bytes: never decoded into a look-alike (0xff would come back as U+FFFD, "\xef\xbf\xbd").
bad=$'bad\xff'
mkdir -p "$WORK/cwd/$bad" "$WORK/variable"
review bad-cwd "$WORK/cwd/$bad" -u ORNDOCS_REVIEW_OUTPUT -- --orndocs-review
review bad-variable "$WORK/variable" ORNDOCS_REVIEW_OUTPUT="$WORK/variable/$bad/out" -- --orndocs-review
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

expect_run_code bad-cwd 0
expect_listing "$WORK/cwd" "$bad"
expect_listing "$WORK/cwd/$bad/orndocs-review" "$(complete_listing)"

# Such a variable cannot be named exactly, so it is refused: nothing written anywhere.
expect_run_code bad-variable 3
expect_listing "$WORK/variable" ""

finish
