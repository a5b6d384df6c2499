#!/bin/bash
# usage: tests/bench-review-run.sh PROGRAM [RUNS]
# Times whole review runs on a private X server against the start-up alone ("--snapshot", which
# starts up, saves one picture and returns), and reports when the first and last frames were
# written. Goal: a run within 10% of 3780 ms plus start-up.
set -eu
[ "${INSIDE_X:-}" = 1 ] || exec env INSIDE_X=1 QT_XCB_GL_INTEGRATION=none LC_ALL=C.UTF-8 \
    "$(dirname "$0")/with-x.sh" -- bash "$0" "$@"
program=$(realpath "$1")
runs=${2:-5}
work=$(mktemp -d /tmp/thornveil-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
now() { date +%s%N; }

for i in $(seq "$runs"); do
    mkdir -p "$work/snap$i"
    start=$(now)
    (cd "$work/snap$i" && "$program" --snapshot >/dev/null 2>&1)
    echo "snapshot $(( ($(now) - start) / 1000000 ))" >>"$work/times"

    start=$(now)
    ORNDOCS_REVIEW_OUTPUT="$work/run$i" "$program" --orndocs-review >/dev/null 2>&1 || echo "run $i: exit $?" >&2
    echo "review $(( ($(now) - start) / 1000000 )) $start $work/run$i" >>"$work/times"
done

python3 - "$work/times" <<'PY'
import os, statistics, sys
snap, wall, first, spacing = [], [], [], []
for line in open(sys.argv[1]):
    kind, ms, *rest = line.split()
    if kind == "snapshot":
        snap.append(int(ms))
        continue
    wall.append(int(ms))
    start, folder = int(rest[0]), rest[1]
    t0 = os.stat(f"{folder}/frame-000.png").st_mtime_ns
    t23 = os.stat(f"{folder}/frame-023.png").st_mtime_ns
    first.append((t0 - start) / 1e6)
    spacing.append((t23 - t0) / 1e6 / 23)
m = statistics.median
startup = m(snap)
print(f"runs: {len(wall)}")
print(f"whole review run, wall:       median {m(wall):.0f} ms (min {min(wall)}, max {max(wall)})")
print(f"start-up (--snapshot), wall:  median {startup:.0f} ms")
print(f"run minus start-up:           {m(wall) - startup:.0f} ms (floor 3780, goal <= {3780 * 1.1:.0f})")
print(f"frame-000 written after:      median {m(first):.0f} ms from launch")
print(f"frame spacing 000..023:       median {m(spacing):.1f} ms (timer 120)")
PY
