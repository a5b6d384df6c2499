#!/bin/bash
# usage: with-x.sh [--wm openbox|none] [--comp xcompmgr|none] [--] command [args...]
# Runs the command on a private Xvfb (the server picks a free display through -displayfd, so
# parallel tests never share one), with an optional window manager and compositor, over a blue
# desktop; tears everything down afterwards and exits with the command's status.
set -u
wm=none comp=none
while [ $# -gt 0 ]; do
    case "$1" in
    --wm) wm=$2; shift 2 ;;
    --comp) comp=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "with-x.sh: no command" >&2; exit 2; }

tmp=$(mktemp -d /tmp/thornveil-x.XXXXXX)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
poll() { for _ in $(seq 200); do eval "$1" >/dev/null 2>&1 && return 0; sleep 0.05; done; return 1; }

mkfifo "$tmp/displayfd"
# -noreset: by default the server resets when its last client leaves (xdpyinfo, hsetroot), and a
# program connecting meanwhile is refused.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/displayfd" 2>"$tmp/xvfb.log" &
pids+=($!)
read -r -t 30 display <"$tmp/displayfd" || { echo "with-x.sh: Xvfb did not start" >&2; cat "$tmp/xvfb.log" >&2; exit 3; }
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp"
unset WAYLAND_DISPLAY
poll "xdpyinfo" || { echo "with-x.sh: the X server does not answer" >&2; cat "$tmp/xvfb.log" >&2; exit 3; }

if [ "$wm" != none ]; then
    # On a loaded machine a window manager can fail its first connection; give it three tries.
    for try in 1 2 3; do
        "$wm" >"$tmp/wm.log" 2>&1 &
        pids+=($!)
        poll "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" && break
        [ "$try" -lt 3 ] || { echo "with-x.sh: $wm did not start" >&2; cat "$tmp/wm.log" >&2; exit 3; }
    done
fi
if [ "$comp" != none ]; then
    "$comp" >"$tmp/comp.log" 2>&1 &
    pids+=($!)
    poll "xwininfo -root -children | grep -q '\"$comp\"'" \
        || { echo "with-x.sh: $comp did not start" >&2; cat "$tmp/comp.log" >&2; exit 3; }
fi
hsetroot -solid '#3a6ea5' >/dev/null 2>&1 || true # after the window manager, which clears the root

"$@"
