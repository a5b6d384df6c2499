#!/bin/bash
# One whole run of the program (by default the self-review) under LeakSanitizer, with no
# suppressions and full stacks: every leak whose allocation was made by our code, or by Qt on our
# code's direct call, fails the test. Leaks made deep inside the libraries are listed, not failed.
# Usage (sanitizer build, under with-x.sh): review-leaks.sh PATH-TO-THORNVEIL [ARGS...]
set -u
THORNVEIL=$1
shift
[ $# -gt 0 ] || set -- --orndocs-review
source "$(dirname "$0")/../lib.sh"
SRC=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "$(dirname "$(readlink -f "$THORNVEIL")")/.." && pwd)

# exitcode=0: leaks are judged here, so the program's own exit code stays visible.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:exitcode=0:fast_unwind_on_malloc=0:malloc_context_size=40:log_path=$WORK/asan"
export LSAN_OPTIONS="report_objects=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=86:log_path=$WORK/ubsan"
export ORNDOCS_REVIEW_OUTPUT=$WORK/review
run_in "$WORK" 600 "$@"
expect_code "the run under ASan" "$EXIT_CODE" 0
cat "$WORK"/asan.* "$WORK"/ubsan.* 2>/dev/null >"$WORK/report.txt"
check "no sanitizer error besides leaks" eval "! grep -E 'ERROR: AddressSanitizer|runtime error:' '$WORK/report.txt'"

# One line per leak: its size and whether our code made it, judged by the first four frames below
# the allocator (a frame is ours when its source file lies in our source or build tree).
awk -v src="$SRC/" -v build="$BUILD/" '
    function flush() { if (head != "") print (ours ? "OURS " : "LIB  ") head " | " where; head = "" }
    /(Direct|Indirect) leak of/ { flush(); head = $0; n = 0; ours = 0; where = ""; next }
    head != "" && /^ *#[0-9]+ / {
        if ($0 ~ /(__interceptor_|operator new|[^a-z]malloc|calloc|realloc|strdup)/ && n == 0) next
        n++
        if (n <= 4) {
            f = $0
            sub(/^ *#[0-9]+ 0x[0-9a-f]+ +(in )?/, "", f)
            where = where (where == "" ? "" : " < ") f
            if (index($0, src) || index($0, build)) ours = 1
        }
        next
    }
    head != "" && !/^ *#/ { flush() }
    END { flush() }' "$WORK/report.txt" >"$WORK/leaks.txt"
libs=$(grep -c '^LIB' "$WORK/leaks.txt")
echo "  leaks inside the libraries: $libs"
grep '^LIB' "$WORK/leaks.txt" | cut -c1-200 | sort | uniq -c | sort -rn | head -8
check "no leak made by our code" eval "! grep '^OURS' '$WORK/leaks.txt'"
[ "$FAIL" -eq 0 ] || grep '^OURS' "$WORK/leaks.txt" | head -20
finish
