#!/bin/bash
# The real program prints nothing on standard output or standard error: in each unattended mode, and
# in a normal run ended with the window's close button.
# usage: nothing-printed.sh PATH_TO_THORNVEIL (on an X server with a window manager)
set -u
THORNVEIL=$1
source "$(dirname "$0")/../lib.sh"
limit=60
[ "${THORNVEIL_SANITIZED:-}" = 1 ] && limit=300

# start NAME ARGS...: the program in a folder of its own, its two streams kept apart
start() {
    local name=$1
    shift
    mkdir "$WORK/$name"
    (cd "$WORK/$name" && exec "$THORNVEIL" "$@" >"$WORK/$name.out" 2>"$WORK/$name.err") &
    LAUNCHER_PID=$!
}
# quiet NAME CODE [IGNORED]: the run ended with CODE and printed nothing but whole lines matching the
# extended regular expression IGNORED
quiet() {
    check "$1 ends with $2 (got $EXIT_CODE)" test "$EXIT_CODE" = "$2"
    check "$1 prints nothing on standard output" test ! -s "$WORK/$1.out"
    [ $# -lt 3 ] || sed -i -E "/^$3\$/d" "$WORK/$1.err"
    check "$1 prints nothing on standard error" test ! -s "$WORK/$1.err"
    cat "$WORK/$1.out" "$WORK/$1.err" | head -20 >&2
    LAUNCHER_PID=
}

for mode in --snapshot --check-motion --orndocs-review; do
    start "$mode" "$mode"
    wait_exit "$LAUNCHER_PID" "$limit"
    quiet "$mode" 0
done
check "the snapshot was written" test -s "$WORK/--snapshot/VELMORA_demo_ver_1.png"
check "the review wrote its report" test -s "$WORK/--orndocs-review/orndocs-review/runtime.json"

start closed
win=$(wait_window "$LAUNCHER_PID" Thornveil 30)
check "the launcher window appears" test -n "$win"
until_true "is_focused $win" 10
sleep 1 # a few ticks of the update and the glints
click_widget "$win" btnExit
wait_exit "$LAUNCHER_PID" 30
# Hiding a modal window, Qt's X11 plugin walks the window tree under the pointer, and the window
# manager may destroy its frame meanwhile: Qt then reports the race, about one close in ten.
quiet closed 0 'qt\.qpa\.xcb: QXcbConnection: XCB error: 3 \(BadWindow\), sequence: [0-9]+, resource id: [0-9]+, major code: 40 \(TranslateCoords\), minor code: 0'

finish
