#!/bin/bash
# The real program under a window manager: its minimise button iconifies the window, and its close
# button ends the program with exit code 0. Clicks are real pointer input through xdotool.
set -u
THORNVEIL=$1
source "$(dirname "$0")/../lib.sh"
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

start_launcher
WIN=$(wait_window "$LAUNCHER_PID" Thornveil 10)
require "a window titled Thornveil appears" test -n "$WIN"
require "the window becomes active" until_true "active $WIN" 10
require "the window is 960x640" test "$(win_size "$WIN")" = 960x640

click_widget "$WIN" btnHide
require "the minimise button iconifies the window" until_true "xprop -id $WIN WM_STATE | grep -q Iconic" 10
require "the program runs on, minimised" kill -0 "$LAUNCHER_PID"

xdotool windowactivate "$WIN" 2>/dev/null
require "the window is restored" until_true "xprop -id $WIN WM_STATE | grep -q Normal" 10
require "the restored window becomes active" until_true "active $WIN" 10
close_launcher "$WIN" 10
expect_code "closed by its button, the program" "$EXIT_CODE" 0
finish
