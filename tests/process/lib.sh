# Helpers for scripts that drive the real program from outside; sourced after with-x.sh has set DISPLAY.
passed=0 failed=0
check() {
    local name=$1
    shift
    if "$@"; then
        passed=$((passed + 1)); echo "PASS: $name"
    else
        failed=$((failed + 1)); echo "FAIL: $name"
    fi
}
# until_true CONDITION [SECONDS]: polls a shell condition, 20 times a second
until_true() {
    local n=$((${2:-5} * 20))
    for _ in $(seq "$n"); do
        eval "$1" && return 0
        sleep 0.05
    done
    return 1
}
# wait_window TITLE [SECONDS]: prints the id of the visible window with that exact title
wait_window() {
    local w
    until_true "w=\$(xdotool search --onlyvisible --name '^$1\$' 2>/dev/null | head -1); [ -n \"\$w\" ]" "${2:-15}" && echo "$w"
}
win_pos() { xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'; }
map_state() { xwininfo -id "$1" 2>/dev/null | awk '/Map State/{print $3}'; }
# drag X Y DX DY: presses the left button at (X, Y), moves in three steps by (DX, DY), releases
drag() {
    local x=$1 y=$2 dx=$3 dy=$4
    xdotool mousemove --sync "$x" "$y" mousedown 1 \
        mousemove $((x + dx / 3)) $((y + dy / 3)) sleep 0.05 \
        mousemove $((x + 2 * dx / 3)) $((y + 2 * dy / 3)) sleep 0.05 \
        mousemove $((x + dx)) $((y + dy)) sleep 0.1 mouseup 1
    sleep 0.2
}
# exit_code PID [SECONDS]: waits for the process and prints its exit code, or "timeout"
exit_code() {
    local pid=$1 n=$((${2:-20} * 20))
    for _ in $(seq "$n"); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            echo $?
            return
        fi
        sleep 0.05
    done
    echo timeout
}
summary() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
