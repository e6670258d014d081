#!/bin/sh
# Runs a command on a virtual X display of its own and ends the display after it.
#   sh scripts/with-xvfb.sh [-s "Xvfb arguments"] command [arguments...]
# Xvfb picks a free display number itself (-displayfd), so runs side by side
# never take the same one (xvfb-run -a guesses a number first and collides with
# servers it cannot see, such as those of other containers sharing the
# abstract socket namespace). A fresh cookie keeps other users off the display.
# Exits with the command's status; 77 when Xvfb is not installed.
set -u
server_args="-screen 0 1280x800x24"
if [ "${1:-}" = "-s" ]; then
    server_args=$2
    shift 2
fi
[ $# -gt 0 ] || { echo "usage: with-xvfb.sh [-s ARGS] command..." >&2; exit 2; }
command -v Xvfb >/dev/null 2>&1 || { echo "with-xvfb: Xvfb not found" >&2; exit 77; }

work=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb.XXXXXX") || exit 1
xpid=""
finish() {
    if [ -n "$xpid" ]; then
        kill "$xpid" 2>/dev/null
        wait "$xpid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

auth=""
if command -v xauth >/dev/null 2>&1; then
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    # The server takes every cookie of its file, whatever display it names.
    xauth -q -f "$work/server" add :0 . "$cookie" 2>/dev/null && auth="-auth $work/server"
fi

# shellcheck disable=SC2086 # the arguments are words
Xvfb -displayfd 3 -nolisten tcp $auth $server_args 3>"$work/display" 2>"$work/xvfb.log" &
xpid=$!
display=""
tries=0
while [ -z "$display" ]; do
    if ! kill -0 "$xpid" 2>/dev/null; then
        echo "with-xvfb: Xvfb ended at start:" >&2
        cat "$work/xvfb.log" >&2
        xpid=""
        exit 1
    fi
    tries=$((tries + 1))
    if [ "$tries" -gt 600 ]; then
        echo "with-xvfb: Xvfb gave no display within 60 s" >&2
        exit 1
    fi
    sleep 0.1
    # The number is written with its newline once the server listens.
    [ "$(wc -l < "$work/display")" -ge 1 ] && display=$(head -n 1 "$work/display")
done

export DISPLAY=":$display"
if [ -n "$auth" ]; then
    export XAUTHORITY="$work/client"
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie" 2>/dev/null
fi
"$@"
status=$?
exit $status
