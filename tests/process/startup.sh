#!/bin/bash
# The program's start-up, switches, snapshot files and window drag, driven from outside.
# usage: startup.sh PATH_TO_THORNVEIL (on an X server with a window manager)
set -u
THORNVEIL=$1
source "$(dirname "$0")/../lib.sh"
mkdir "$WORK/cwd"
cd "$WORK/cwd" || exit 1

# Snapshot: first free number, gaps filled, never entering the event loop.
touch VELMORA_demo_ver_1.png VELMORA_demo_ver_3.png
run_in . 60 --snapshot
expect_code "snapshot" "$EXIT_CODE" 0
check "snapshot fills the gap at 2" [ -s VELMORA_demo_ver_2.png ]
run_in . 60 --snapshot
check "next snapshot is 4" [ -s VELMORA_demo_ver_4.png ]
check "snapshot is the 960x640 window with alpha" \
    [ "$(identify -format '%w %h %[channels]' VELMORA_demo_ver_2.png)" = "960 640 srgba" ]
# The total bar shows 32: its gold chunk ends about a third of the way along the bar.
bar() { convert VELMORA_demo_ver_2.png -format "%[fx:int(255*p{$1,447}.r)] %[fx:int(255*p{$1,447}.g)]" info:; }
read -r red_in green_in < <(bar 450)
read -r red_out green_out < <(bar 700)
check "total bar chunk is filled at x=450" [ "$red_in" -gt 200 -a "$green_in" -gt 100 ]
check "total bar is empty at x=700" [ "$red_out" -lt 100 -a "$green_out" -lt 60 ]

# Snapshot into a folder where nothing can be written: code 1, and no file.
run_in /proc 60 --snapshot
expect_code "snapshot that cannot be saved" "$EXIT_CODE" 1

# Only exact switches count: anything else runs the launcher normally.
for switch in --SNAPSHOT --snapshot=1 -snapshot --Check-Motion; do
    before=$(ls | wc -l)
    start_launcher "$switch"
    win=$(wait_window "$LAUNCHER_PID" Thornveil)
    check "$switch starts the launcher" [ -n "$win" ]
    check "$switch keeps running" kill -0 "$LAUNCHER_PID"
    check "$switch writes no snapshot" [ "$(ls | wc -l)" -eq "$before" ]
    stop_launcher
done

# A real drag: from the picture the window follows the pointer exactly; from a button or the
# news view it stays put.
start_launcher
win=$(wait_window "$LAUNCHER_PID" Thornveil)
check "window is 960x640" [ "$(win_size "$win")" = 960x640 ]
xdotool windowmove --sync "$win" 100 100
sleep 0.5
read -r x y < <(win_pos "$win")
drag $((x + 200)) $((y + 250)) 60 40
sleep 0.3
read -r x2 y2 < <(win_pos "$win")
check "drag from the picture moves by the pointer's delta" [ "$x2" -eq $((x + 60)) -a "$y2" -eq $((y + 40)) ]
drag $(at "$win" btnStartStop) 60 40
sleep 0.3
read -r x3 y3 < <(win_pos "$win")
check "drag from a button does not move" [ "$x3" -eq "$x2" -a "$y3" -eq "$y2" ]
drag $(at "$win" webView 200 120) 60 40 # below the news items, inside the view
sleep 0.3
read -r x4 y4 < <(win_pos "$win")
check "drag from the news view does not move" [ "$x4" -eq "$x2" -a "$y4" -eq "$y2" ]
check "launcher still runs" kill -0 "$LAUNCHER_PID"

finish
