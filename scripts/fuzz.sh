#!/usr/bin/env bash
# Runs every fuzz target of a build folder for a bounded time, all at once,
# each from its seed corpus in tests/fuzz/corpus/<name>, and prints how many
# inputs each tried. Fails when any target finds a crash.
set -uo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
names=()
for exe in "$build"/tests/fuzz/fuzz_*; do
  [ -x "$exe" ] || continue
  name=$(basename "$exe")
  seeds="$here/tests/fuzz/corpus/${name#fuzz_}"
  mkdir -p "$work/$name"
  ( cd "$work" && "$exe" -max_total_time="$seconds" -max_len=12000 -timeout=10 \
      -print_final_stats=1 "$work/$name" "$seeds" >"$work/$name.log" 2>&1 ) &
  pids+=($!)
  names+=("$name")
done
status=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    status=1
    echo "${names[$i]}: FINDING"
    tail -n 40 "$work/${names[$i]}.log"
  fi
  runs=$(grep -E '^stat::number_of_executed_units' "$work/${names[$i]}.log" | awk '{print $2}')
  echo "${names[$i]}: ${runs:-0} inputs tried in ${seconds} s"
done
exit $status
