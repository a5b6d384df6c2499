# Helpers for the snapshot's process tests, on top of review-lib.sh; sourced by snapshot-*.sh,
# which get the program as $1.
source "$(dirname "${BASH_SOURCE[0]}")/review-lib.sh"

# Sanitized runs under strace are slower still.
hold_limit=$run_limit
[ "${THORNVEIL_SANITIZED:-}" = 1 ] && hold_limit=$((run_limit * 2))

# snapshots N...: the snapshot file names of these numbers, one a line
snapshots() { printf 'VELMORA_demo_ver_%s.png\n' "$@"; }

# expect_snapshots DIR FILES...: the folder holds exactly FILES (in name order), each snapshot a
# whole PNG.
expect_snapshots() {
    local dir=$1
    shift
    expect_listing "$dir" "$(printf '%s\n' "$@")"
    expect_whole "$dir" "$@"
}

# expect_no_snapshot NAME DIR: no entry in the folder has a snapshot's name
no_snapshot_in() { ! listing "$1" | grep -q '^VELMORA_demo_ver_[0-9]*\.png$'; }
expect_no_snapshot() { check "$1: no picture under any number ($(listing "$2" | tr '\n' ' '))" no_snapshot_in "$2"; }

# traced NAME CWD STRACE-OPTIONS...: like review with "--snapshot", the program under strace (its
# log in $WORK/NAME.strace). LeakSanitizer cannot stop a process that is already traced.
traced() {
    local name=$1 cwd=$2
    shift 2
    (cd "$cwd" && ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" timeout "$hold_limit" \
        strace -f -o "$WORK/$name.strace" "$@" "$THORNVEIL" --snapshot >"$WORK/$name.log" 2>&1
        echo $? >"$WORK/$name.rc") &
}

# held PID: the process has stood still in one system call for a second (strace holds it back)
held() {
    local before
    before=$(cat "/proc/$1/syscall" 2>/dev/null) && [ "$(cut -d' ' -f3 "/proc/$1/stat")" = t ] || return 1
    sleep 1
    [ "$(cat "/proc/$1/syscall" 2>/dev/null)" = "$before" ] && [ "$(cut -d' ' -f3 "/proc/$1/stat")" = t ]
}

# started_traced NAME CWD STRACE-OPTIONS...: "--snapshot" under strace in the background, strace's
# process id in TRACER. With a log file strace ignores SIGTERM unless told otherwise (-I 1).
started_traced() {
    local name=$1 cwd=$2
    shift 2
    (cd "$cwd" && ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" exec strace -I 1 -f -o "$WORK/$name.strace" \
        "$@" "$THORNVEIL" --snapshot >"$WORK/$name.log" 2>&1) &
    TRACER=$!
}

# kill_traced: kills the program that TRACER traces, then ends strace, and waits until both are gone
kill_traced() {
    local tracee
    tracee=$(pgrep -P "$TRACER") && kill -9 "$tracee" 2>/dev/null
    # strace holds a killed program until strace itself goes; asked to stop, it writes out its log.
    kill -TERM "$TRACER" 2>/dev/null
    wait "$TRACER" 2>/dev/null
    [ -z "$tracee" ] || until_true "! kill -0 $tracee 2>/dev/null" 10
}

# killed_when_held NAME CWD FILE STRACE-OPTIONS...: "--snapshot" under strace, traced only where
# it touches FILE in CWD, by name or through an open file (strace matches those by the full path);
# the options hold one such call back, and the run is killed once it stands still there. A check
# that it was held.
killed_when_held() {
    local name=$1 cwd=$2 file=$3 tracee=
    shift 3
    started_traced "$name" "$cwd" -P "$file" -P "$cwd/$file" "$@"
    for _ in $(seq "$hold_limit"); do
        tracee=$(pgrep -P "$TRACER") && held "$tracee" && break
        tracee=
        sleep 0.2
    done
    check "$name: the run was held" test -n "$tracee"
    kill_traced
}
