#!/bin/bash
# The launcher as a user meets it: window, drag, notices, update, settings, minimise, close.
# Usage (under with-x.sh with openbox and xcompmgr): launcher.sh PATH-TO-THORNVEIL
set -u
THORNVEIL=$1
source "$(dirname "$0")/../lib.sh"

# The window's own picture (alpha included) tells which of its pixels are see-through.
run_in "$WORK" 60 --snapshot
SNAP=$WORK/VELMORA_demo_ver_1.png
require "a snapshot to learn the window's shape from" test -f "$SNAP"

# 1. the window
start_launcher
WIN=$(wait_window "$LAUNCHER_PID" Thornveil 30)
require "window titled Thornveil appears" test -n "$WIN"
check "window is 960x640" test "$(win_size "$WIN")" = 960x640
check "window takes the focus" until_true "is_focused $WIN" 10
sleep 0.5

# transparent pixels of the picture show the blue desktop; opaque ones do not
see_through() {
    screenshot "$WORK/desk.png"
    crop_window "$WORK/desk.png" "$WIN" "$WORK/desk-win.png"
    read -r clear shown opaque hidden < <(paste -d' ' <(rgba_dump "$SNAP") <(rgba_dump "$WORK/desk-win.png") |
        awk -v dr=$((16#${DESKTOP:1:2})) -v dg=$((16#${DESKTOP:3:2})) -v db=$((16#${DESKTOP:5:2})) '
        function near(a, b) { return a - b <= 2 && b - a <= 2 }
        { desk = near($5, dr) && near($6, dg) && near($7, db) }
        $4 == 0 { c++; if (desk) s++ }
        $4 == 255 { o++; if (desk) h++ }
        END { print c + 0, s + 0, o + 0, h + 0 }')
    echo "  transparent pixels: $clear, showing the desktop: $shown; opaque: $opaque, desktop-coloured: $hidden"
    [ "$clear" -gt 1000 ] && [ "$opaque" -gt 100000 ] &&
        [ $((shown * 100)) -ge $((clear * 99)) ] && [ $((hidden * 100)) -le "$opaque" ]
}
check "the desktop shows through the transparent pixels only" see_through

# 2. dragging
moved_by() { # moved_by X Y DX DY EXPECT-DX EXPECT-DY
    local x0 y0 x1 y1
    read -r x0 y0 < <(win_pos "$WIN")
    drag "$1" "$2" "$3" "$4"
    sleep 0.3
    read -r x1 y1 < <(win_pos "$WIN")
    echo "  window moved from $x0,$y0 to $x1,$y1"
    [ $((x1 - x0)) -eq "$5" ] && [ $((y1 - y0)) -eq "$6" ]
}
if read -r px py < <(opaque_points "$SNAP"); then
    check "drag from the picture moves the window by the pointer delta" moved_by $(at "$WIN" "$px" "$py") 47 -31 47 -31
    check "drag back from the picture moves it back" moved_by $(at "$WIN" "$px" "$py") -47 31 -47 31
else
    check "the picture has an opaque point to drag from" false
fi
check "drag from a button does not move the window" moved_by $(at "$WIN" btnBatAuto) 40 -60 0 0
# below the four news items: the panel itself, not a link
check "drag from the news panel does not move the window" moved_by $(at "$WIN" webView 234 130) -50 40 0 0
move_to $(at "$WIN" "${px:-200}" "${py:-300}")
sleep 3 # let any notice from the presses above run out

# 3. notices
shows_one_notice() { # shows_one_notice X Y
    click_at "$1" "$2"
    until_true "[ \$(tooltip_count $LAUNCHER_PID) -eq 1 ]" 3 || { echo "  no notice"; return 1; }
    sleep 0.3
    [ "$(tooltip_count "$LAUNCHER_PID")" -eq 1 ] || { echo "  more than one notice"; return 1; }
    until_true "[ \$(tooltip_count $LAUNCHER_PID) -eq 0 ]" 8 || { echo "  the notice stays"; return 1; }
}
check "Auto Train shows one notice that goes away" shows_one_notice $(at "$WIN" btnBatAuto)
check "Auto PK shows one notice that goes away" shows_one_notice $(at "$WIN" btnOpenAutoPK)
move_to $(at "$WIN" "${px:-200}" "${py:-300}")
sleep 0.3
region_shot "$WIN" webView "$WORK/news-before.png"
# the first news item: the top row of the panel
check "a news link shows one notice that goes away" shows_one_notice $(at "$WIN" webView 119 14)
move_to $(at "$WIN" "${px:-200}" "${py:-300}")
sleep 0.5
region_shot "$WIN" webView "$WORK/news-after.png"
# A followed link blanks the whole panel; a focus ring round the clicked link stays well under 2%.
news_unchanged() {
    local d w h
    read -r _ _ w h <<<"${FORM[webView]}"
    d=$(differing_pixels "$WORK/news-before.png" "$WORK/news-after.png") || return 1
    echo "  news panel pixels changed: $d of $((w * h))"
    [ $((d * 50)) -lt $((w * h)) ]
}
check "the news page is unchanged after the link click" news_unchanged

# 4. the update stops on "Bắt Đầu" and runs again on "Chạy Lại"
# status_changes: 0 when the status area changed within a second, 1 when it stood still, 2 when the
# two shots could not be compared
status_changes() {
    region_shot "$WIN" statusArea "$WORK/status-1.png"
    sleep 1
    region_shot "$WIN" statusArea "$WORK/status-2.png"
    local d
    d=$(differing_pixels "$WORK/status-1.png" "$WORK/status-2.png") || return 2
    echo "  status area pixels changed in a second: $d"
    [ "$d" -gt 0 ]
}
status_stands_still() {
    local code=0
    status_changes || code=$?
    [ "$code" -eq 1 ]
}
click_widget "$WIN" btnStartGame
sleep 0.3
check "after Bắt Đầu the status area stands still" status_stands_still
click_widget "$WIN" btnStartStop
sleep 0.2
check "after Chạy Lại the status area moves again" status_changes

# 5. the settings dialog
open_dialog() {
    click_widget "$WIN" btnOpenConfigDlg
    DLG=$(wait_window "$LAUNCHER_PID" "$DIALOG_TITLE" 10)
    [ -n "$DLG" ] && until_true "is_focused $DLG" 5
}
dialog_gone() { until_true "[ -z \"\$(windows_titled $LAUNCHER_PID '$DIALOG_TITLE')\" ]" 5; }
check "Cấu Hình opens the dialog titled \"$DIALOG_TITLE\"" open_dialog
if [ -n "${DLG:-}" ]; then
    xdotool key Escape
    check "Escape closes the dialog" dialog_gone
    check "Cấu Hình opens the dialog again" open_dialog
    [ -n "${DLG:-}" ] && click_agree "$DLG"
    check "Đồng ý closes the dialog" dialog_gone
fi

# 6. minimise and restore
click_widget "$WIN" btnHide
check "the minimise button iconifies the window" \
    until_true "xprop -id $WIN WM_STATE | grep -q 'window state: Iconic'" 5
xdotool windowactivate "$WIN" 2>/dev/null
check "restored, the window is viewable" until_true "[ \"\$(map_state $WIN)\" = IsViewable ]" 5

# 7. close
close_launcher "$WIN" 30
expect_code "closed by its button, the process" "$EXIT_CODE" 0
finish
