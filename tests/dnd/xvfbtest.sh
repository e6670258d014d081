#!/bin/sh
# Runs a test program on a virtual X display; 77 (skipped) without xvfb-run.
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run not found: skipped"
    exit 77
fi
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$@"
