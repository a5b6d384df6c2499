#!/bin/bash
# usage: motioncheck.sh PROGRAM
# "--check-motion" ends with the check's code and wins over "--snapshot", which then writes nothing.
set -u
program=$1
dir=$(mktemp -d /tmp/thornveil-motion.XXXXXX)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }

timeout 60 "$program" --check-motion
code=$?
[ "$code" -eq 0 ] || fail "--check-motion exited with $code, expected 0"
[ -z "$(ls -A)" ] || fail "--check-motion wrote files: $(ls -A)"

timeout 60 "$program" --check-motion --snapshot
code=$?
[ "$code" -eq 0 ] || fail "--check-motion --snapshot exited with $code, expected 0"
[ -z "$(ls -A)" ] || fail "--check-motion --snapshot wrote files: $(ls -A)"

# A folder where no file can be made, even by root: the snapshot alone fails with 1, while with
# the motion check the code stays the check's.
(cd /proc && timeout 60 "$program" --snapshot)
code=$?
[ "$code" -eq 1 ] || fail "--snapshot in an unwritable folder exited with $code, expected 1"
(cd /proc && timeout 60 "$program" --snapshot --check-motion)
code=$?
[ "$code" -eq 0 ] || fail "--snapshot --check-motion exited with $code, expected 0"
echo "PASS"
