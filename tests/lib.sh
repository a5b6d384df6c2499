# Helpers for the scripts that drive the real program from outside (tests/e2e, tests/process,
# tests/sanitizers, tools/bench): checks and their summary, the program's runs and exit codes, and
# real input on the form through xdotool. They read only the screen, window state, exit codes and
# files. Source after with-x.sh has set DISPLAY; THORNVEIL names the program. Safe under set -e.
PASS=0 FAIL=0
WORK=$(mktemp -d /tmp/thornveil-test.XXXXXX)
DESKTOP='#3a6ea5'
LAUNCHER_PID=
# Only this shell cleans up: a child killed before it became the program runs the trap too.
LIB_SHELL=$BASHPID
trap '[ "$BASHPID" != "$LIB_SHELL" ] || { stop_launcher; rm -rf "$WORK"; }' EXIT

# check NAME COMMAND...: runs the command as one check, counted and printed
check() {
    local name=$1
    shift
    if "$@"; then
        PASS=$((PASS + 1))
        echo "PASS: $name"
    else
        FAIL=$((FAIL + 1))
        echo "FAIL: $name"
    fi
}
# require NAME COMMAND...: a check the rest of the script depends on; when it fails, the script ends
require() {
    local failed=$FAIL
    check "$@"
    [ "$FAIL" -eq "$failed" ] || finish
}
# expect_code WHAT GOT WANT: a check that WHAT ended with the exit code WANT
expect_code() { check "$1 ends with $3 (got $2)" test "$2" = "$3"; }
summary() { echo "$PASS passed, $FAIL failed"; [ "$FAIL" -eq 0 ]; }
# finish: the program's log when a check failed, the summary, and exit 0 only when all passed
finish() {
    [ "$FAIL" -eq 0 ] || show_log
    summary
    exit
}

# until_true CONDITION [SECONDS]: poll a shell condition, bounded (default 3 s)
until_true() {
    local cond=$1 n=$((${2:-3} * 20))
    for _ in $(seq "$n"); do
        eval "$cond" && return 0
        sleep 0.05
    done
    return 1
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The form's geometry in the window's coordinates: x y width height.
declare -A FORM=(
    [btnStartGame]="386 496 200 49" [btnStartStop]="757 504 126 32" [btnExit]="845 121 34 30"
    [btnHide]="806 121 39 30" [btnBatAuto]="243 504 128 32" [btnOpenAutoPK]="100 506 120 31"
    [btnOpenConfigDlg]="610 504 132 32" [webView]="411 242 469 138"
    [rbtnResolution1024]="455 394 205 30" [rbtnResolution800]="681 394 194 30"
    [statusArea]="377 437 483 54"
)
DIALOG_TITLE='Tùy chọn · Demo'

# start_launcher [arguments...]: the real program in the background, its stderr kept
start_launcher() {
    "$THORNVEIL" "$@" 2>>"$WORK/launcher.log" &
    LAUNCHER_PID=$!
}
stop_launcher() {
    [ -z "$LAUNCHER_PID" ] || { kill "$LAUNCHER_PID" 2>/dev/null && wait "$LAUNCHER_PID" 2>/dev/null; } || true
    LAUNCHER_PID=
}
# wait_exit PID SECONDS: sets EXIT_CODE to the exit code of a child, or "timeout" (and kills it)
wait_exit() {
    local pid=$1
    if until_true "! kill -0 $pid 2>/dev/null" "$2"; then
        EXIT_CODE=0
        wait "$pid" || EXIT_CODE=$?
    else
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        EXIT_CODE=timeout
    fi
}
# run_in DIR SECONDS [arguments...]: the program run to its end in DIR; its exit code in EXIT_CODE
run_in() {
    local dir=$1 limit=$2
    shift 2
    (cd "$dir" && exec "$THORNVEIL" "$@" 2>>"$WORK/launcher.log") &
    wait_exit $! "$limit"
}
# close_launcher WIN SECONDS: the window's close button; the exit code in EXIT_CODE
close_launcher() {
    until_true "is_focused $1" 5 || true
    click_widget "$1" btnExit
    wait_exit "$LAUNCHER_PID" "$2"
    LAUNCHER_PID=
}
show_log() { [ ! -s "$WORK/launcher.log" ] || tail -40 "$WORK/launcher.log" >&2; }

# visible windows of a process whose _NET_WM_NAME is exactly the given title
windows_titled() {
    local pid=$1 title=$2 w
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        [ "$(xprop -id "$w" _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME(UTF8_STRING) = \"$title\"" ] && echo "$w"
    done
}
# wait_window PID TITLE [SECONDS]: prints the window id once it is visible
wait_window() {
    local w
    until_true "w=\$(windows_titled $1 '$2' | head -1); [ -n \"\$w\" ]" "${3:-20}" && echo "$w"
}
# visible tooltip windows of a process
tooltips() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_TOOLTIP' && echo "$w"
    done
}
tooltip_count() { tooltips "$1" | wc -l; }

win_pos() { xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'; }
win_size() { xdotool getwindowgeometry --shell "$1" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w "x" h}'; }
map_state() { xwininfo -id "$1" 2>/dev/null | awk '/Map State/{print $3}'; }
focused() { xdotool getwindowfocus 2>/dev/null; }
active_window() { xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | awk '{print $NF}'; }
# is_focused WIN: the input focus is on the window or on a child of it
is_focused() { local f; f=$(focused) && [ "$f" = "$1" ] || [ "$(printf '%d' "$(active_window)" 2>/dev/null)" = "$1" ]; }

# screen point of a spot in the window: at WIN WIDGET -> centre of the widget; at WIN WIDGET DX DY
# -> that offset from the widget's top-left corner; at WIN x y -> that point of the window
at() {
    local win=$1 wx wy x y w h
    read -r wx wy < <(win_pos "$win")
    case $# in
    2)
        read -r x y w h <<<"${FORM[$2]}"
        echo $((wx + x + w / 2)) $((wy + y + h / 2))
        ;;
    4)
        read -r x y w h <<<"${FORM[$2]}"
        echo $((wx + x + $3)) $((wy + y + $4))
        ;;
    *) echo $((wx + $2)) $((wy + $3)) ;;
    esac
}
# move_to X Y: "mousemove --sync" waits for the pointer to move, so never ask it for where it is
move_to() {
    [ "$(xdotool getmouselocation --shell | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')" = "$1 $2" ] ||
        xdotool mousemove --sync "$1" "$2"
}
click_at() { move_to "$1" "$2" && xdotool click 1; }
click_widget() { click_at $(at "$1" "$2"); }
# drag X Y DX DY: press, move in steps, release
drag() {
    local x=$1 y=$2 dx=$3 dy=$4
    move_to "$x" "$y"
    xdotool mousedown 1 \
        mousemove $((x + dx / 3)) $((y + dy / 3)) sleep 0.05 \
        mousemove $((x + 2 * dx / 3)) $((y + 2 * dy / 3)) sleep 0.05 \
        mousemove $((x + dx)) $((y + dy)) sleep 0.05 mouseup 1
}

screenshot() { import -window root "$1"; }
# crop_window SHOT WIN OUT [x y w h]: the window's area (or a part of it) of a screenshot
crop_window() {
    local wx wy x=0 y=0 w=960 h=640
    read -r wx wy < <(win_pos "$2")
    [ $# -ge 7 ] && { x=$4; y=$5; w=$6; h=$7; }
    convert "$1" -crop "${w}x${h}+$((wx + x))+$((wy + y))" +repage "$3"
}
# region_shot WIN WIDGET OUT: the screen inside one form rectangle, now
region_shot() {
    screenshot "$WORK/region-full.png"
    crop_window "$WORK/region-full.png" "$1" "$3" ${FORM[$2]}
}
# differing_pixels A B: how many pixels differ between two pictures of one size; fails, printing
# nothing, when they cannot be compared (compare exits 2 and says why)
differing_pixels() {
    local out
    out=$(compare -metric AE "$1" "$2" null: 2>&1)
    [ $? -le 1 ] && [[ $out =~ ^[0-9][0-9.e+]*$ ]] || { echo "  cannot compare: $out" >&2; return 1; }
    awk '{print int($1)}' <<<"$out"
}
# rgba_dump IMG: one line "r g b a" per pixel, row by row
rgba_dump() { convert "$1" -alpha on -depth 8 rgba:- | od -An -v -tu1 -w4; }
# opaque_points SNAPSHOT: points on the opaque picture, away from every widget, to drag from
opaque_points() {
    local xy x y a
    for xy in "200 300" "150 420" "300 200" "250 150" "120 250" "330 380" "600 180" "700 200"; do
        read -r x y <<<"$xy"
        a=$(convert "$1" -format "%[fx:int(255*p{$x,$y}.a)]" info: 2>/dev/null)
        [ "${a:-0}" -ne 255 ] || echo "$xy"
    done
}

# the "Đồng ý" button is the only bronze (#b98c42) area of the dialog
click_agree() { # click_agree DIALOG
    local DLG=$1
    local dx dy bx by
    read -r dx dy < <(win_pos "$DLG")
    screenshot "$WORK/dialog.png"
    read -r bx by < <(convert "$WORK/dialog.png" -crop "$(win_size "$DLG")+$dx+$dy" +repage \
        -fill white -fuzz 3% -opaque '#b98c42' -fill black +opaque white -depth 8 gray:- |
        od -An -v -tu1 -w1 | awk -v w="$(win_size "$DLG" | cut -dx -f1)" \
            '$1 == 255 { sx += (NR - 1) % w; sy += int((NR - 1) / w); n++ } END { if (n > 50) print int(sx / n), int(sy / n) }')
    [ -n "$bx" ] || { echo "  no Đồng ý button on screen"; return 1; }
    click_at $((dx + bx)) $((dy + by))
}

# rss_kb PID: resident memory of a process
rss_kb() { awk '/^VmRSS:/{print $2}' "/proc/$1/status" 2>/dev/null; }
