#!/bin/bash
# usage: motioncheck.sh PROGRAM
# "--check-motion" ends with the check's code and wins over "--snapshot", which then writes nothing.
set -u
THORNVEIL=$1
source "$(dirname "$0")/../lib.sh"
mkdir "$WORK/cwd"
cd "$WORK/cwd" || exit 1

run_in . 60 --check-motion
expect_code --check-motion "$EXIT_CODE" 0
check "--check-motion writes no file ($(ls -A))" test -z "$(ls -A)"

run_in . 60 --check-motion --snapshot
expect_code "--check-motion --snapshot" "$EXIT_CODE" 0
check "--check-motion --snapshot writes no file ($(ls -A))" test -z "$(ls -A)"

# A snapshot name that exists for no one but cannot be written: the snapshot alone fails with 1,
# while with the motion check the code stays the check's.
ln -s "$WORK/cwd/missing/folder.png" VELMORA_demo_ver_1.png
run_in . 60 --snapshot
expect_code "--snapshot to an unwritable name" "$EXIT_CODE" 1
run_in . 60 --snapshot --check-motion
expect_code "--snapshot --check-motion" "$EXIT_CODE" 0
check "only the link stays ($(ls -A))" test "$(ls -A)" = VELMORA_demo_ver_1.png
finish
