#!/bin/bash
# Review benchmark: wall time of whole `thornveil --orndocs-review` runs against their floor, the
# review's own schedule (900 ms + 24 frames 120 ms apart = 3780 ms) plus start-up, where start-up is
# the median whole `--snapshot` run measured alongside. Also the spacing of the frame files' write
# times, which stretches beyond 120 ms when a frame step overruns. Private X server (openbox,
# xcompmgr), QT_XCB_GL_INTEGRATION=none.
# usage: tools/bench/review.sh [BUILD-DIR (build)] [RUNS (7)]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-7}
if [ -z "${BENCH_ON_X:-}" ]; then
    BENCH_ON_X=1 exec "$root/tests/with-x.sh" --wm openbox --comp xcompmgr -- bash "$0" "$build" "$runs"
fi
THORNVEIL=$build/app/thornveil
source "$root/tests/lib.sh"
source "$(dirname "$0")/stats.sh"
export QT_XCB_GL_INTEGRATION=none

: >"$WORK/startup" && : >"$WORK/review" && : >"$WORK/gaps"
for _ in $(seq "$runs"); do
    rm -rf "$WORK/out" "$WORK"/*.png
    t0=$(now_ms)
    (cd "$WORK" && "$THORNVEIL" --snapshot >/dev/null 2>&1)
    echo $(($(now_ms) - t0)) >>"$WORK/startup"
    t0=$(now_ms)
    code=0
    ORNDOCS_REVIEW_OUTPUT=$WORK/out timeout 60 "$THORNVEIL" --orndocs-review >/dev/null 2>&1 || code=$?
    echo $(($(now_ms) - t0)) >>"$WORK/review"
    expect_code "review run" "$code" 0
    for i in $(seq 0 23); do stat -c '%.6Y' "$(printf '%s/out/frame-%03d.png' "$WORK" "$i")" 2>/dev/null; done |
        awk 'NR > 1 {printf "%d\n", 1000 * ($1 - p)} {p = $1}' >>"$WORK/gaps"
done
startup=$(median <"$WORK/startup")
echo "start-up (whole --snapshot run), ms:    $(stats <"$WORK/startup")"
echo "whole review run, ms:                   $(stats <"$WORK/review")"
echo "floor: 3780 + start-up median, ms:      $((3780 + ${startup%.*}))"
echo "review median / floor:                  $(awk -v r="$(median <"$WORK/review")" -v f=$((3780 + ${startup%.*})) 'BEGIN {printf "%.3f", r / f}')"
[ -s "$WORK/gaps" ] && echo "frame file spacing, ms (goal 120):      $(stats <"$WORK/gaps")"
summary
