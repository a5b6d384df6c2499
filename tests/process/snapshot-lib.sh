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

# The numbers of the system calls the killed runs hold back, from the C library's headers; one this
# machine lacks (link on arm64) becomes "-".
read -r SYS_link SYS_linkat SYS_renameat2 SYS_write < <(printf '#include <sys/syscall.h>\n%s\n' \
    'SYS_link SYS_linkat SYS_renameat2 SYS_write' | cpp -P | tail -1 | sed 's/SYS_[a-z0-9]*/-/g')

# held PID DIR FILE: the process has stood still for a second, held by strace, in a call that puts
# its picture under FILE in DIR: a link or rename once the picture is whole beside it, or a write to
# FILE. A tracer that is merely slow (a loaded machine) can stop it anywhere else; that does not count.
held() {
    local pid=$1 dir=$2 file=$3 call nr fd
    call=$(cat "/proc/$pid/syscall" 2>/dev/null) && [ "$(cut -d' ' -f3 "/proc/$pid/stat")" = t ] || return 1
    read -r nr fd _ <<<"$call"
    case $nr in
    "$SYS_link" | "$SYS_linkat" | "$SYS_renameat2") compgen -G "$dir/VELMORA_demo_ver.png.*.part" >/dev/null || return 1 ;;
    "$SYS_write") [ "$(readlink "/proc/$pid/fd/$((fd))")" = "$dir/$file" ] || return 1 ;;
    *) return 1 ;;
    esac
    sleep 1
    [ "$(cat "/proc/$pid/syscall" 2>/dev/null)" = "$call" ] && [ "$(cut -d' ' -f3 "/proc/$pid/stat")" = t ]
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
        tracee=$(pgrep -P "$TRACER") && held "$tracee" "$cwd" "$file" && break
        tracee=
        sleep 0.2
    done
    check "$name: the run was held" test -n "$tracee"
    kill_traced
}
