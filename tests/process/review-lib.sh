# Helpers for the review's process tests, on top of tests/lib.sh; sourced by review-*.sh, which get
# the program as $1. Runs go in parallel, each in its own folder.
set -u
THORNVEIL=$1
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
# Sanitized builds run several times slower.
run_limit=60
[ "${THORNVEIL_SANITIZED:-}" = 1 ] && run_limit=300

# review NAME CWD [VAR=VALUE...] -- [ARGS...]: runs the program in CWD in the background; its
# exit code ends up in $WORK/NAME.rc.
review() {
    local name=$1 cwd=$2
    shift 2
    local env=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do env+=("$1"); shift; done
    shift
    (cd "$cwd" && env "${env[@]}" timeout "$run_limit" "$THORNVEIL" "$@" >"$WORK/$name.log" 2>&1; echo $? >"$WORK/$name.rc") &
}

code_of() { cat "$WORK/$1.rc"; }

# expect_run_code NAME CODE: the run's exit code, with its output when it is another
expect_run_code() {
    expect_code "$1" "$(code_of "$1")" "$2"
    [ "$(code_of "$1")" = "$2" ] || cat "$WORK/$1.log" >&2
}

# The files of a complete run, in name order.
complete_listing() {
    for k in $(seq 0 23); do printf 'frame-%03d.png\n' "$k"; done
    printf '%s\n' runtime.json snapshot.png window-icon.png
}

listing() {
    if [ -d "$1" ]; then
        (cd "$1" && find . -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort)
    else
        echo "<no folder>"
    fi
}

# expect_listing DIR NAMES: the folder holds exactly these names, one a line
expect_listing() {
    local got
    got=$(listing "$1")
    check "${1#"$WORK"/} holds the expected files" test "$got" = "$2"
    [ "$got" = "$2" ] || echo "  it holds: $(echo $got); expected: $(echo $2)"
}

# Frames, snapshot and icon as a complete run leaves them.
check_pictures() {
    local dir=$1
    check "${dir#"$WORK"/}: snapshot.png is frame-000.png" cmp -s "$dir/frame-000.png" "$dir/snapshot.png"
    check "${dir#"$WORK"/}: 24 frames of 960x640 and a 64x64 icon, all PNG" python3 - "$dir" <<'PY'
import struct, sys
d = sys.argv[1]
def size(name):
    with open(f"{d}/{name}", "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", name + " is not a PNG"
    return struct.unpack(">II", head[16:24])
for k in range(24):
    assert size(f"frame-{k:03d}.png") == (960, 640), f"frame {k} size"
assert size("window-icon.png") == (64, 64), "icon size %r" % (size("window-icon.png"),)
PY
}

# whole_pngs FILE...: every file is a PNG whose chunks are all there, each with its checksum, up
# to IEND and nothing after it; names the first that is not.
whole_pngs() {
    python3 - "$@" <<'PY'
import struct, sys, zlib
for name in sys.argv[1:]:
    data = open(name, "rb").read()
    ok = data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, last = 8, b""
    while ok and pos + 12 <= len(data) and last != b"IEND":
        length, last = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 4:pos + 8 + length]
        ok = len(body) == length + 4 and data[pos + 8 + length:pos + 12 + length] == struct.pack(">I", zlib.crc32(body))
        pos += 12 + length
    if not (ok and last == b"IEND" and pos == len(data)):
        print(name)
        sys.exit(1)
PY
}

# expect_whole DIR [NAMES...]: each picture in the folder (or each of NAMES there) that is a plain
# file, not a link, is a whole PNG.
expect_whole() {
    local dir=$1 f bad= files=()
    shift
    [ $# -gt 0 ] || set -- $(cd "$dir" 2>/dev/null && ls -- *.png 2>/dev/null)
    for f in "$@"; do [ -f "$dir/$f" ] && [ ! -L "$dir/$f" ] && files+=("$dir/$f"); done
    [ ${#files[@]} -eq 0 ] || bad=$(whole_pngs "${files[@]}")
    check "${dir#"$WORK"/}: every picture is whole${bad:+ (${bad#"$WORK"/} is cut)}" test -z "$bad"
}
