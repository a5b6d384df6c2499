#!/bin/bash
# Start-up benchmark: the whole `thornveil --snapshot` run against the floor window run the same
# way, alternating, on one private X server (openbox, xcompmgr), with the default environment and
# with QT_XCB_GL_INTEGRATION=none. Prints median, min and max wall time and peak RSS.
# usage: tools/bench/startup.sh [BUILD-DIR (build)] [RUNS (15)]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-15}
if [ -z "${BENCH_ON_X:-}" ]; then
    BENCH_ON_X=1 exec "$root/tests/with-x.sh" --wm openbox --comp xcompmgr -- bash "$0" "$build" "$runs"
fi
source "$root/tests/lib.sh"
source "$(dirname "$0")/stats.sh"

# one_run ENV-SETTING PROGRAM: "wall-ms peak-rss-kB"
one_run() {
    local t0 t1
    rm -f "$WORK"/*.png
    t0=$(date +%s%N)
    (cd "$WORK" && env -u QT_XCB_GL_INTEGRATION $1 /usr/bin/time -f '%M' -o "$WORK/rss" "$2" --snapshot >/dev/null 2>&1)
    t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000000)) "$(cat "$WORK/rss")"
}

printf '%-26s %-10s %22s %24s\n' environment program "wall ms: median (min-max)" "peak RSS MB: median (min-max)"
for setting in "DEFAULT=1" "QT_XCB_GL_INTEGRATION=none"; do
    one_run "$setting" "$build/app/thornveil" >/dev/null # warm the page cache
    one_run "$setting" "$build/tools/bench/thornveil-floor" >/dev/null
    : >"$WORK/launcher" && : >"$WORK/floor"
    for _ in $(seq "$runs"); do
        one_run "$setting" "$build/app/thornveil" >>"$WORK/launcher"
        one_run "$setting" "$build/tools/bench/thornveil-floor" >>"$WORK/floor"
    done
    name=${setting/DEFAULT=1/default}
    for prog in launcher floor; do
        printf '%-26s %-10s %22s %24s\n' "$name" "$prog" "$(cut -d' ' -f1 "$WORK/$prog" | stats)" \
            "$(cut -d' ' -f2 "$WORK/$prog" | awk '{print $1 / 1024}' | stats)"
    done
    echo "ratio of medians (launcher / floor): $(cut -d' ' -f1 "$WORK/launcher" | median) / $(cut -d' ' -f1 "$WORK/floor" | median)" |
        awk '{printf "%s %.2f\n", $0, $(NF-2) / $NF}'
done
