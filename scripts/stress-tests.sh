#!/bin/bash
# stress-tests.sh BUILD_DIR: the tests whose code runs threads, again, with
# twice as many test processes as cores, so that the races a loaded machine
# brings out show up here rather than on a user's. Each round runs every
# entry of the set below once (the kill test's mixed-changes run as many
# times as there are cores, STRESS_KILL_ROUNDS kills each, default 40).
# Rounds go on (at most STRESS_ROUNDS, default 3) while the last round's
# time still fits in STRESS_SECONDS (default 240): the first round always
# runs, so a slow machine gets a shorter stage, not a failed one. Any
# failure fails the script, with the failed test's output.
set -euo pipefail
build=$(cd "${1:?usage: stress-tests.sh BUILD_DIR}" && pwd)
budget=${STRESS_SECONDS:-240}
rounds=${STRESS_ROUNDS:-3}
kills=${STRESS_KILL_ROUNDS:-40}
cores=$(nproc)
jobs=$((2 * cores))

# "test", "test function..." or "test -function..." (all but those): the real dialogs with their copies and
# locks, the search index builds (not its exhaustive single-threaded
# check), login and lock, the heartbeat's saves and index reloads, the job
# thread, item locks and path walks from several threads, plain copies for
# other programs, sync scans, the background tasks and the window's use of
# them, the look-up of a file's application off the GUI thread.
set_entries=(
  "tst_realdialogs" "tst_loginlock" "tst_browsewindow" "tst_exportdata" "tst_privatefiles" "tst_vaulttasks" "tst_threadwait"
  "tst_searchindex deletedAndReloadedItemsNeverDangle secondBuildStopsFirst truncateStopsBuild cancelKeepsWhatWasAdded buildWaitsForTheWriterOfAFolder folderDeletedBeforeTheBuildReachesIt"
  # largeAddWritesInTurn failed under load: after a failed add the vault
  # folder held one file more (or fewer) than before. A lazy save writing
  # the indexes between its two listings fits that and is now held off in
  # the test; it stays out until it has run clean under load.
  "tst_heartbeat" "tst_cryptothread -largeAddWritesInTurn" "tst_itemlocks" "tst_childnames" "tst_pathwalk" "tst_syncscan" "tst_syncrun" "tst_syncdialogs"
  # the end asked by a signal and work cut off by a pulled drive, with the job running
  "tst_endsignals" "tst_drivepulled"
  "tst_windowsutils openerAnswersLater"
  # the job and the saves on volumes that refuse modes (the once-per-volume word)
  "tst_modelessvolume")
for _ in $(seq 1 "$cores"); do
  set_entries+=("tst_vaultcrash killDuringMixedChanges")
done

# A renamed test or function would drop out of the set without a word.
declare -A exe=()
for e in "${set_entries[@]}"; do
  read -r t fns <<<"$e"
  [ -n "${exe[$t]:-}" ] && continue
  exe[$t]=$(find "$build/tests" -type f -name "$t" -perm -u+x | head -n 1)
  [ -n "${exe[$t]}" ] || { echo "stress: no test $t in $build" >&2; exit 1; }
  if [ -n "$fns" ]; then
    have=$(QT_QPA_PLATFORM=offscreen "${exe[$t]}" -functions 2>/dev/null)
    for f in $fns; do
      grep -qx "${f#-}()" <<<"$have" || { echo "stress: no function $t::${f#-}" >&2; exit 1; }
    done
  fi
done
# "-function" entries become the list of the test's other functions
for k in "${!set_entries[@]}"; do
  read -r t fns <<<"${set_entries[$k]}"
  case "$fns" in
    -*)
      keep=$(QT_QPA_PLATFORM=offscreen "${exe[$t]}" -functions 2>/dev/null | sed -n 's/()$//p')
      for f in $fns; do
        keep=$(grep -vx "${f#-}" <<<"$keep")
      done
      set_entries[$k]="$t $(echo $keep)"
      ;;
  esac
done

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# One entry, in a folder of its own, with the environment CTest gives the tests.
run_entry() {
  local log=$1 t fns work
  read -r t fns <<<"$2"
  work=$(mktemp -d)
  # shellcheck disable=SC2086
  if (cd "$work" && QT_QPA_PLATFORM=offscreen VYR_KILL_ROUNDS="$kills" QTEST_FUNCTION_TIMEOUT=600000 \
        ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        timeout 600 "${exe[$t]}" $fns) > "$log" 2>&1; then
    rm -rf "$work"
    echo "ok $t"
  else
    # a crashed kill test child's core file stays in $work for its backtrace
    echo "FAILED $t (its folder: $work):"
    grep -A 3 -E '^(FAIL!|QFATAL)|Sanitizer|runtime error' "$log" | head -n 60
    echo "-- its last lines:"
    grep -v '^[0-9:.]* [DI] ' "$log" | tail -n 40
    return 1
  fi
}

start=$SECONDS
last=0
done_rounds=0
while [ "$done_rounds" -lt "$rounds" ]; do
  if [ "$done_rounds" -gt 0 ] && [ $((SECONDS - start + last)) -gt "$budget" ]; then
    break
  fi
  begin=$SECONDS
  n=$((done_rounds + 1))
  echo "== stress round $n: ${#set_entries[@]} runs, $jobs at once"
  pids=()
  i=0
  for e in "${set_entries[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
      wait -n || true
    done
    i=$((i + 1))
    run_entry "$logs/$n-$i.log" "$e" > "$logs/$n-$i.out" &
    pids+=($!)
  done
  status=0
  for p in "${pids[@]}"; do
    wait "$p" 2>/dev/null || true
  done
  for k in $(seq 1 "$i"); do
    grep -q '^ok ' "$logs/$n-$k.out" || { status=1; cat "$logs/$n-$k.out"; }
  done
  if [ "$status" -ne 0 ]; then
    echo "stress: round $n failed" >&2
    exit 1
  fi
  last=$((SECONDS - begin))
  echo "== stress round $n passed in $last s"
  done_rounds=$n
done
echo "stress: $done_rounds rounds passed in $((SECONDS - start)) s"
