#!/bin/bash
# The real program under a window manager: its minimise button iconifies the window, and its close
# button ends the program with exit code 0. Clicks are real pointer input through xdotool.
set -u
prog=$1
fail() { echo "FAIL: $*" >&2; kill "$pid" 2>/dev/null; exit 1; }
poll() { for _ in $(seq 100); do eval "$1" >/dev/null 2>&1 && return 0; sleep 0.1; done; return 1; }

"$prog" &
pid=$!
poll 'win=$(xdotool search --pid "$pid" --onlyvisible --name "^Thornveil$" | head -1); [ -n "$win" ]' \
    || fail "no window"
poll '[ "$(xdotool getactivewindow)" = "$win" ]' || fail "window never active"
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" = 960 ] && [ "$HEIGHT" = 640 ] || fail "window is ${WIDTH}x${HEIGHT}"

# Button centres from the form: btnHide 806,121 39x30; btnExit 845,121 34x30.
xdotool mousemove $((X + 825)) $((Y + 136)) click 1
poll 'xprop -id "$win" WM_STATE | grep -q Iconic' || fail "minimise button did not iconify the window"
kill -0 "$pid" 2>/dev/null || fail "program ended on minimise"

xdotool windowactivate "$win" 2>/dev/null
poll 'xprop -id "$win" WM_STATE | grep -q Normal' || fail "window not restored"
poll '[ "$(xdotool getactivewindow)" = "$win" ]' || fail "restored window never active"
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove $((X + 862)) $((Y + 136)) click 1
poll '! kill -0 "$pid" 2>/dev/null' || fail "close button did not end the program"
wait "$pid"
code=$?
[ "$code" = 0 ] || fail "exit code $code"
echo "PASS"
