#!/bin/bash
# run-fuzz.sh <build dir> <seconds>: runs every fuzz target over its seed corpus.
set -euo pipefail
build=$1; secs=$2
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
for exe in $(find "$build/fuzz" -type f -name 'fuzz_*' -perm -u+x | sort); do
  name=$(basename "$exe")
  seeds="$root/fuzz/corpus/$name"
  work=$(mktemp -d)
  [ -d "$seeds" ] && cp -r "$seeds/." "$work/"
  echo "== $name for ${secs}s"
  if ! ASAN_OPTIONS=detect_leaks=0 "$exe" -max_total_time="$secs" -rss_limit_mb=2048 "$work" > "$build/$name.log" 2>&1; then
    tail -n 60 "$build/$name.log"; status=1
  else
    tail -n 2 "$build/$name.log"
  fi
  rm -rf "$work"
done
exit $status
