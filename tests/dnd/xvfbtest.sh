#!/bin/sh
# Runs a test program on a virtual X display of its own; 77 (skipped) without Xvfb.
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb not found: skipped"
    exit 77
fi
export QT_QPA_PLATFORM=xcb
exec sh "$(dirname "$0")/../../scripts/with-xvfb.sh" -s "-screen 0 1024x768x24" "$@"
