#!/bin/bash
# bench-all.sh BUILD_DIR [quiet|loaded|both] [BENCH ...]: runs the benchmarks
# that give a goal and prints one line per figure: the mode, the benchmark
# and its own line with the ratio and the goal. "loaded" runs them beside as
# many busy loops as there are cores (a user's PC during a build or a scan),
# ended with the run; "both" (the default) runs each benchmark quiet and
# loaded in turn. BENCH_ROUNDS (default 5) rounds each where a benchmark
# takes them; WORK: the folder for the large files (default TMPDIR). The
# whole output of each run goes to BUILD_DIR/bench-all/.
set -uo pipefail
build=$(cd "${1:?usage: bench-all.sh BUILD_DIR [quiet|loaded|both] [BENCH ...]}" && pwd)
mode=${2:-both}
shift $(($# > 1 ? 2 : 1))
here=$(cd "$(dirname "$0")" && pwd)
rounds=${BENCH_ROUNDS:-5}
work=${WORK:-${TMPDIR:-/tmp}}
logs=$build/bench-all
mkdir -p "$logs"

# name, then its command line; the figures are its lines that name a goal
declare -a order=(job_many job_big browse_jobs deletemove dragout clipboard loginlock)
declare -A cmd=(
  [job_many]="bench/job/bench_job -n $rounds $work many"
  [job_big]="bench/job/bench_job -n $rounds -c 1 $work big"
  [browse_jobs]="bench/browse/bench_browse jobs"
  [deletemove]="bench/app/bench_deletemove"
  [dragout]="xvfb bench/dnd/bench_dragout $rounds"
  [clipboard]="bench/dnd/bench_clipboard $rounds"
  [loginlock]="bench/app/bench_loginlock"
)
[ $# -gt 0 ] && order=("$@")

loops=()
startLoad() {
  for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    loops+=($!)
  done
}
stopLoad() {
  for p in "${loops[@]}"; do
    kill "$p" 2>/dev/null
    wait "$p" 2>/dev/null
  done
  loops=()
}
trap stopLoad EXIT

runOne() { # mode name
  local m=$1 name=$2 line=${cmd[$2]:-}
  [ -n "$line" ] || { echo "bench-all: no benchmark $name" >&2; return 1; }
  local words=($line) prefix=() platform=offscreen
  if [ "${words[0]}" = xvfb ]; then
    # a drag needs the real X display, not the offscreen platform
    prefix=(sh "$here/with-xvfb.sh")
    platform=xcb
    words=("${words[@]:1}")
  fi
  local exe=$build/${words[0]}
  [ -x "$exe" ] || { echo "$m $name: not built ($exe)"; return 0; }
  local log=$logs/$name-$m.log
  [ "$m" = loaded ] && startLoad
  local load
  load=$(cut -d' ' -f1 /proc/loadavg)
  BENCH_ROUNDS=$rounds QT_QPA_PLATFORM=$platform "${prefix[@]}" "$exe" "${words[@]:1}" >"$log" 2>&1
  local rc=$?
  [ "$m" = loaded ] && stopLoad
  # a figure's line, or the heading line just above a group of figures
  grep -iE "goal|ratio" "$log" | grep -vE "^[0-9:.]+ [EIWD] " | while IFS= read -r figure; do
    printf '%-6s %-12s load %-5s %s\n' "$m" "$name" "$load" "$(echo "$figure" | sed 's/^ *//')"
  done
  [ $rc -eq 0 ] || echo "$m $name: exit status $rc (see $log)"
}

for name in "${order[@]}"; do
  case $mode in
    quiet | loaded) runOne "$mode" "$name" ;;
    both)
      runOne quiet "$name"
      runOne loaded "$name"
      ;;
    *) echo "bench-all: mode quiet, loaded or both" >&2; exit 2 ;;
  esac
done
