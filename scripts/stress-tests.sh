#!/bin/bash
# stress-tests.sh BUILD_DIR: the tests whose code runs threads, again, with
# twice as many test jobs as cores, so that the races a loaded machine
# brings out show up here rather than on a user's. Each round runs every
# test of the set once; rounds go on (at most STRESS_ROUNDS, default 3)
# while the last round's time still fits in STRESS_SECONDS (default 240):
# the first round always runs, so a slow machine gets a shorter stage, not a
# failed one. Any failure fails the script at once.
set -euo pipefail
build=${1:?usage: stress-tests.sh BUILD_DIR}
budget=${STRESS_SECONDS:-240}
rounds=${STRESS_ROUNDS:-3}
jobs=$((2 * $(nproc)))

# The kill test's child (heartbeat, lazy saves, the job), the real dialogs
# with their copies and locks, the search index builds, login and lock, the
# heartbeat's saves and index reloads, the job thread, item locks and path
# walks from several threads, plain copies for other programs, sync scans.
tests=(tst_vaultcrash tst_realdialogs tst_searchindex tst_loginlock tst_heartbeat tst_cryptothread
       tst_itemlocks tst_pathwalk tst_exportdata tst_privatefiles tst_syncscan tst_syncrun tst_browsewindow)

cd "$build"
# A renamed test would drop out of the set without a word.
listed=$(ctest -N | sed -n 's/^ *Test *#[0-9]*: *//p')
for t in "${tests[@]}"; do
  grep -qx "$t" <<<"$listed" || { echo "stress: no test $t in $build" >&2; exit 1; }
done
pattern="^($(IFS='|'; echo "${tests[*]}"))\$"

start=$SECONDS
last=0
done_rounds=0
while [ "$done_rounds" -lt "$rounds" ]; do
  if [ "$done_rounds" -gt 0 ] && [ $((SECONDS - start + last)) -gt "$budget" ]; then
    break
  fi
  begin=$SECONDS
  echo "== stress round $((done_rounds + 1)): ${#tests[@]} tests, $jobs jobs"
  if ! QT_QPA_PLATFORM=offscreen ctest -R "$pattern" -j"$jobs" --output-on-failure; then
    echo "stress: round $((done_rounds + 1)) failed" >&2
    exit 1
  fi
  last=$((SECONDS - begin))
  done_rounds=$((done_rounds + 1))
done
echo "stress: $done_rounds rounds of ${#tests[@]} tests with $jobs jobs passed in $((SECONDS - start)) s"
