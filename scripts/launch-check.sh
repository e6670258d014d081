#!/bin/bash
# Starts the built program under Xvfb with a fresh home folder, waits for the
# end-user agreement window to appear by its title (at most 30 s) and ends
# the program again. Usage: scripts/launch-check.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
program="$build/src/app/vyrquillbox"
[ -x "$program" ] || { echo "launch-check: $program not built" >&2; exit 1; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cat > "$home/check.sh" <<'INNER'
#!/bin/bash
set -u
"$1" &
pid=$!
found=1
for _ in $(seq 1 60); do
  if xdotool search --name "End User License Agreement" >/dev/null 2>&1; then
    found=0
    break
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
exit $found
INNER
if env -i PATH="$PATH" HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
       XDG_RUNTIME_DIR= LANG=C.UTF-8 \
       sh scripts/with-xvfb.sh -s "-screen 0 1280x800x24" bash "$home/check.sh" "$(realpath "$program")"; then
  echo "launch-check: the agreement window appeared"
else
  echo "launch-check: no agreement window within 30 s" >&2
  exit 1
fi
