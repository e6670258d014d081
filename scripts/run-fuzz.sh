#!/bin/bash
# run-fuzz.sh <build dir> <seconds> [jobs]: runs every fuzz target over its
# seed corpus for <seconds>, as many targets at once as there are cores (or
# [jobs]): each target is one process on one core, so they take their full
# time each without waiting for the others.
set -euo pipefail
build=$1; secs=$2; jobs=${3:-$(nproc)}
root=$(cd "$(dirname "$0")/.." && pwd)

# one target: its corpus copied aside, its output in <build>/<name>.log
run_one() {
  local exe=$1 name work seeds
  name=$(basename "$exe")
  seeds="$root/fuzz/corpus/$name"
  work=$(mktemp -d)
  [ -d "$seeds" ] && cp -r "$seeds/." "$work/"
  local status=0
  ASAN_OPTIONS=detect_leaks=0 "$exe" -max_total_time="$secs" -rss_limit_mb=2048 "$work" > "$build/$name.log" 2>&1 || status=$?
  rm -rf "$work"
  echo "$status" > "$rcs/$name"
}

targets=$(find "$build/fuzz" -type f -name 'fuzz_*' -perm -u+x | sort)
rcs=$(mktemp -d)
trap 'rm -rf "$rcs"' EXIT
status=0
for exe in $targets; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  run_one "$exe" &
done
wait
# reported in order once all are done
for exe in $targets; do
  name=$(basename "$exe")
  echo "== $name for ${secs}s"
  if [ "$(cat "$rcs/$name" 2>/dev/null || echo 1)" -ne 0 ]; then
    tail -n 60 "$build/$name.log"; status=1
  else
    tail -n 2 "$build/$name.log"
  fi
done
exit $status
