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

# A folder where no file can be made, even by root: the snapshot alone fails with 1, while with
# the motion check the code stays the check's.
run_in /proc 60 --snapshot
expect_code "--snapshot in a folder that takes no file" "$EXIT_CODE" 1
run_in /proc 60 --snapshot --check-motion
expect_code "--snapshot --check-motion there" "$EXIT_CODE" 0
finish
