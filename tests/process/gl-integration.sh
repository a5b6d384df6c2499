#!/bin/bash
# Qt's X11 OpenGL integration stays unloaded in the running program unless the person running it
# chooses one with QT_XCB_GL_INTEGRATION.
# usage: gl-integration.sh PATH_TO_THORNVEIL (on an X server)
set -u
THORNVEIL=$1
source "$(dirname "$0")/../lib.sh"

# gl_libraries VAR-SETTING...: the GL integration and driver libraries a running launcher has loaded
gl_libraries() {
    (cd "$WORK" && echo "== $*" >>"$WORK/launcher.log" && exec env "$@" "$THORNVEIL" >>"$WORK/launcher.log" 2>&1) &
    LAUNCHER_PID=$!
    if [ -n "$(wait_window "$LAUNCHER_PID" Thornveil 30)" ]; then
        grep -oE 'lib(qxcb-[a-z]+-integration|GLX_[a-z]+|EGL_[a-z]+)\.so' "/proc/$LAUNCHER_PID/maps" | sort -u | tr '\n' ' '
    else
        echo "no window"
    fi
    stop_launcher
}

libs=$(gl_libraries -u QT_XCB_GL_INTEGRATION)
check "variable unset: no GL integration or driver loaded (got: $libs)" test -z "$libs"
libs=$(gl_libraries QT_XCB_GL_INTEGRATION=xcb_glx)
check "xcb_glx chosen: Qt's GLX integration loaded (got: $libs)" eval '[[ "$libs" == *libqxcb-glx-integration.so* ]]'
libs=$(gl_libraries QT_XCB_GL_INTEGRATION=)
check "set empty: Qt's own choice, GLX, loaded (got: $libs)" eval '[[ "$libs" == *libqxcb-glx-integration.so* ]]'
libs=$(gl_libraries QT_XCB_GL_INTEGRATION=none)
check "none chosen: nothing loaded (got: $libs)" test -z "$libs"

finish
