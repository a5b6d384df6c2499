#!/bin/bash
# Bounded soak: random real clicks, drags, restarts, dialogs, notices and link clicks on the running
# launcher from a fixed seed. The process must stay alive and answering, and its resident memory at
# the end must lie within SOAK_RSS_SLACK_KB of where it settled after the first ten seconds.
# Usage (under with-x.sh with openbox and xcompmgr): soak.sh PATH-TO-THORNVEIL
# Environment: SOAK_SECONDS (120), SOAK_SEED (6), SOAK_RSS_SLACK_KB (8192), SOAK_FIGURES (a file to
# append the figures to); THORNVEIL_SANITIZED=1 skips the memory check (ASan's quarantine grows).
# The slack: under input the allocator's working set drifts by up to about 5 MB in two minutes
# (docs/benchmarks.md); a leak in step with the input climbs past it.
set -u
THORNVEIL=$1
source "$(dirname "$0")/../lib.sh"
SECONDS_TOTAL=${SOAK_SECONDS:-120}
RANDOM=${SOAK_SEED:-6}
SLACK=${SOAK_RSS_SLACK_KB:-8192}
SCREEN_W=1280 SCREEN_H=1024

start_launcher
WIN=$(wait_window "$LAUNCHER_PID" Thornveil 30)
require "the launcher window appears" test -n "$WIN"
until_true "is_focused $WIN" 10
START=$(now_ms)

# points on the opaque picture, away from the widgets, to drag from (learnt from a snapshot)
run_in "$WORK" 60 --snapshot
mapfile -t GRIPS < <(opaque_points "$WORK/VELMORA_demo_ver_1.png")
check "the picture offers points to drag from" test ${#GRIPS[@]} -gt 0

in_rect() { # in_rect X Y WIDGET
    local x y w h
    read -r x y w h <<<"${FORM[$3]}"
    [ "$1" -ge "$x" ] && [ "$1" -lt $((x + w)) ] && [ "$2" -ge "$y" ] && [ "$2" -lt $((y + h)) ]
}
alive() { kill -0 "$LAUNCHER_PID" 2>/dev/null; }
# the window answers: a drag from the picture moves it by the pointer delta (toward the screen's middle)
answers() {
    local gx gy x0 y0 x1 y1 dx dy
    read -r gx gy <<<"${GRIPS[RANDOM % ${#GRIPS[@]}]}"
    read -r x0 y0 < <(win_pos "$WIN")
    dx=$((RANDOM % 61 - 30)) dy=$((RANDOM % 61 - 30))
    [ $((x0 + dx)) -lt 0 ] || [ $((x0 + dx)) -gt $((SCREEN_W - 960)) ] && dx=$(((SCREEN_W - 960) / 2 - x0))
    [ $((y0 + dy)) -lt 0 ] || [ $((y0 + dy)) -gt $((SCREEN_H - 640)) ] && dy=$(((SCREEN_H - 640) / 2 - y0))
    drag $(at "$WIN" "$gx" "$gy") "$dx" "$dy"
    until_true "[ \"\$(win_pos $WIN)\" = \"$((x0 + dx)) $((y0 + dy))\" ]" 5
}
close_dialog_if_open() {
    local dlg
    dlg=$(windows_titled "$LAUNCHER_PID" "$DIALOG_TITLE" | head -1)
    [ -n "$dlg" ] || return 0
    until_true "is_focused $dlg" 5
    if [ $((RANDOM % 2)) -eq 0 ]; then xdotool key Escape; else click_agree "$dlg"; fi
    until_true "[ -z \"\$(windows_titled $LAUNCHER_PID '$DIALOG_TITLE')\" ]" 5
}

steps=0 drags=0 dialogs=0 restarts=0 links=0 clicks=0 minimised=0 lost=0 settled=
rss_log=()
while [ $(($(now_ms) - START)) -lt $((SECONDS_TOTAL * 1000)) ] && alive; do
    elapsed=$(($(now_ms) - START))
    if [ -z "$settled" ] && [ "$elapsed" -ge 10000 ]; then settled=$(rss_kb "$LAUNCHER_PID"); fi
    if [ $((elapsed / 10000)) -ge ${#rss_log[@]} ]; then rss_log+=("$((elapsed / 1000))s:$(rss_kb "$LAUNCHER_PID")"); fi
    case $((RANDOM % 10)) in
    0 | 1 | 2)
        x=$((RANDOM % 960)) y=$((RANDOM % 640))
        if ! in_rect $x $y btnExit && ! in_rect $x $y btnHide && ! in_rect $x $y btnOpenConfigDlg; then
            click_at $(at "$WIN" $x $y)
            clicks=$((clicks + 1))
        fi
        ;;
    3 | 4)
        answers || { lost=$((lost + 1)); echo "  step $steps: a drag did not move the window"; }
        drags=$((drags + 1))
        ;;
    5)
        click_widget "$WIN" btnStartStop
        restarts=$((restarts + 1))
        ;;
    6)
        click_widget "$WIN" "$([ $((RANDOM % 2)) -eq 0 ] && echo btnBatAuto || echo btnOpenAutoPK)"
        [ $((RANDOM % 3)) -eq 0 ] && click_widget "$WIN" btnStartGame
        ;;
    7)
        click_widget "$WIN" btnOpenConfigDlg
        until_true "[ -n \"\$(windows_titled $LAUNCHER_PID '$DIALOG_TITLE')\" ]" 5 && dialogs=$((dialogs + 1))
        sleep 0.$((RANDOM % 5))
        ;;
    8)
        click_at $(at "$WIN" webView $((19 + RANDOM % 420)) $((14 + 28 * (RANDOM % 4))))
        links=$((links + 1))
        ;;
    9)
        if [ $((RANDOM % 3)) -eq 0 ]; then
            click_widget "$WIN" btnHide
            until_true "xprop -id $WIN WM_STATE | grep -q Iconic" 5
            xdotool windowactivate "$WIN" 2>/dev/null
            until_true "[ \"\$(map_state $WIN)\" = IsViewable ]" 5
            minimised=$((minimised + 1))
        fi
        ;;
    esac
    close_dialog_if_open
    # a press may have gone to a transparent corner; take the focus back before the next step
    xdotool windowactivate "$WIN" 2>/dev/null
    steps=$((steps + 1))
    sleep 0.$((1 + RANDOM % 3))
done
end_rss=$(rss_kb "$LAUNCHER_PID")
check "the launcher is alive after ${SECONDS_TOTAL}s of random input" alive
check "every drag moved the window ($drags drags, $lost lost)" test "$lost" -eq 0
check "the launcher still answers at the end" answers
figures="seed ${SOAK_SEED:-6}, ${SECONDS_TOTAL}s: $steps steps ($clicks clicks, $drags drags, $restarts restarts,"
figures+=" $dialogs dialogs, $links link clicks, $minimised minimise/restore); RSS settled ${settled:-?} kB, end ${end_rss:-?} kB"
echo "  $figures"
echo "  RSS over time: ${rss_log[*]}"
[ -n "${SOAK_FIGURES:-}" ] && echo "$figures" >>"$SOAK_FIGURES"
if [ "${THORNVEIL_SANITIZED:-0}" != 1 ]; then
    check "resident memory at the end within $SLACK kB of the settled figure" \
        test -n "$settled" -a -n "$end_rss" -a $((${end_rss:-0} - ${settled:-0})) -le "$SLACK"
fi
close_launcher "$WIN" 60
expect_code "closed by its button after the soak, the launcher" "$EXIT_CODE" 0
finish
