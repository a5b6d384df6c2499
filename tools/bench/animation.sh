#!/bin/bash
# Animation benchmark: share of one core used by the running launcher over 20 s while its overlay
# animates, with the X server's and the compositor's shares beside it, and resident memory; on a
# private X server (openbox, xcompmgr), with the default environment and with
# QT_XCB_GL_INTEGRATION=none. Figures from /proc/PID/stat and /proc/PID/status.
# usage: tools/bench/animation.sh [BUILD-DIR (build)] [SECONDS (20)] [PROGRAM (app/thornveil)]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-20}
program=${3:-app/thornveil}
if [ -z "${BENCH_ON_X:-}" ]; then
    BENCH_ON_X=1 exec "$root/tests/with-x.sh" --wm openbox --comp xcompmgr -- bash "$0" "$build" "$seconds" "$program"
fi
source "$root/tests/lib.sh"
hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_mb() { awk '/^VmRSS:/{printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
# the X server and compositor that with-x.sh (our parent) started
xserver=$(pgrep -P "$PPID" -x Xvfb)
compositor=$(pgrep -P "$PPID" -x xcompmgr)

printf '%-26s %12s %12s %12s %10s\n' environment "program %" "Xvfb %" "xcompmgr %" "RSS MB"
for setting in "DEFAULT=1" "QT_XCB_GL_INTEGRATION=none"; do
    env -u QT_XCB_GL_INTEGRATION $setting "$build/$program" >/dev/null 2>&1 &
    LAUNCHER_PID=$!
    sleep 5 # start-up and first paints settle
    a0=$(cpu_ticks "$LAUNCHER_PID") x0=$(cpu_ticks "$xserver") c0=$(cpu_ticks "$compositor")
    sleep "$seconds"
    a1=$(cpu_ticks "$LAUNCHER_PID") x1=$(cpu_ticks "$xserver") c1=$(cpu_ticks "$compositor")
    rss=$(rss_mb "$LAUNCHER_PID")
    stop_launcher
    share() { awk -v d=$(($2 - $1)) -v hz="$hz" -v s="$seconds" 'BEGIN {printf "%.1f", 100 * d / hz / s}'; }
    printf '%-26s %12s %12s %12s %10s\n' "${setting/DEFAULT=1/default}" "$(share "$a0" "$a1")" \
        "$(share "$x0" "$x1")" "$(share "$c0" "$c1")" "$rss"
done
