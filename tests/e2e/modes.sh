#!/bin/bash
# The unattended modes as a calling script sees them: exit codes and files, and no stolen focus.
# Usage (under with-x.sh with openbox and xcompmgr): modes.sh PATH-TO-THORNVEIL
set -u
THORNVEIL=$1
source "$(dirname "$0")/../lib.sh"

run_in "$WORK" 60 --check-motion
expect_code --check-motion "$EXIT_CODE" 0

mkdir -p "$WORK/snap"
run_in "$WORK/snap" 60 --snapshot
expect_code --snapshot "$EXIT_CODE" 0
check "--snapshot writes VELMORA_demo_ver_1.png, 960x640" \
    test "$(identify -format '%m %wx%h' "$WORK/snap/VELMORA_demo_ver_1.png" 2>/dev/null)" = "PNG 960x640"
rm -f "$WORK/snap/VELMORA_demo_ver_1.png"
touch "$WORK/snap/VELMORA_demo_ver_1.png" "$WORK/snap/VELMORA_demo_ver_3.png"
run_in "$WORK/snap" 60 --snapshot
code=$EXIT_CODE
check "--snapshot fills the first free number (got $code, files: $(cd "$WORK/snap" && echo *))" \
    eval "[ '$code' = 0 ] && [ -s '$WORK/snap/VELMORA_demo_ver_2.png' ] && [ ! -s '$WORK/snap/VELMORA_demo_ver_3.png' ]"

# Review mode: a normal launcher holds the focus; the review must never take it.
start_launcher
HOLDER=$(wait_window "$LAUNCHER_PID" Thornveil 30)
check "a launcher to hold the focus appears and takes it" eval "[ -n '$HOLDER' ] && until_true 'is_focused $HOLDER' 10"
OUT=$WORK/review
ORNDOCS_REVIEW_OUTPUT=$OUT "$THORNVEIL" --orndocs-review 2>>"$WORK/launcher.log" &
REVIEW=$!
stolen=0 polls=0
declare -A owner=()
deadline=$(($(now_ms) + 90000))
while kill -0 "$REVIEW" 2>/dev/null && [ "$(now_ms)" -lt "$deadline" ]; do
    for w in $(focused) $(printf '%d' "$(active_window)" 2>/dev/null); do
        [ -n "${owner[$w]:-}" ] || owner[$w]=$(xdotool getwindowpid "$w" 2>/dev/null || echo none)
        if [ "${owner[$w]}" = "$REVIEW" ]; then
            stolen=$((stolen + 1))
            [ "$stolen" -le 3 ] && echo "  the review's window $w has the focus"
        fi
    done
    polls=$((polls + 1))
    sleep 0.05
done
wait_exit "$REVIEW" 1
echo "  focus polled $polls times during the review, on the review window $stolen times"
expect_code --orndocs-review "$EXIT_CODE" 0
check "the review window never takes the focus" test "$stolen" -eq 0 -a "$polls" -gt 5
check "the launcher has the focus after the review" is_focused "${HOLDER:-none}"
frames_ok() {
    local i
    for i in $(seq 0 23); do
        [ "$(identify -format '%m %wx%h' "$(printf '%s/frame-%03d.png' "$OUT" "$i")" 2>/dev/null)" = "PNG 960x640" ] || return 1
    done
    [ ! -e "$OUT/frame-024.png" ]
}
check "the review writes frame-000.png to frame-023.png, 960x640" frames_ok
check "the review writes snapshot.png" test "$(identify -format '%m' "$OUT/snapshot.png" 2>/dev/null)" = PNG
check "the review writes window-icon.png, 64x64" \
    test "$(identify -format '%m %wx%h' "$OUT/window-icon.png" 2>/dev/null)" = "PNG 64x64"
report_ok() {
    python3 - "$OUT/runtime.json" <<'EOF'
import json, sys
r = json.load(open(sys.argv[1], encoding="utf-8"))
keys = {"background_animated", "background_unique_frames", "font_families", "font_missing", "font_ok",
        "frames", "news_ok", "news_snippet", "visible_texts", "window_icon"}
sys.exit(0 if set(r) == keys and r["frames"] == 24 and r["background_animated"] is True else 1)
EOF
}
check "runtime.json holds the ten keys, 24 frames and an animated background" report_ok
stop_launcher
finish
