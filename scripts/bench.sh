#!/usr/bin/env bash
# Runs every benchmark of a build folder and prints one table: each
# benchmark's median, its ratio to the reference its budget names, timed by
# the same program in the same run, and the budget (bench/budgets.txt).
#
# Usage: bench.sh [BUILD [ROUNDS]]   (build-bench, 5 rounds)
#
# The programs run ROUNDS times, one round after the other, each program once
# a round: a program's references and its measured benchmarks alternate, so
# that a machine whose speed drifts from outside slows both alike, and each
# round's figure is divided by the reference of the same round.
#
# Every program runs pinned to a single processor (taskset), with whatever it
# starts (the start-up benchmark's X server and fresh processes), so that no
# helper thread of the toolkit can borrow another one. The toolkit's messages
# go to a log that is shown only when a program fails.
set -euo pipefail
build=${1:-build-bench}
rounds=${2:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The last processor this shell may run on.
cpu=$(python3 -c 'import os; print(max(os.sched_getaffinity(0)))')
pin=()
if command -v taskset >/dev/null; then pin=(taskset -c "$cpu"); fi
model=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
echo "Machine: ${model:-unknown CPU}, $(nproc) processors; each benchmark on processor ${cpu}" \
  "alone, ${rounds} rounds"
echo

programs=()
for exe in "$build"/bench/bench_*; do
  [ -f "$exe" ] && [ -x "$exe" ] && programs+=("$exe")
done
if [ ${#programs[@]} -eq 0 ]; then
  echo "No benchmark programs in $build/bench" >&2
  exit 1
fi

status=0
results=()
for round in $(seq 1 "$rounds"); do
  for exe in "${programs[@]}"; do
    name=$(basename "$exe")
    json="$out/$name.$round.json"
    if ! QT_QPA_PLATFORM=offscreen "${pin[@]}" "$exe" \
        --benchmark_out="$json" --benchmark_out_format=json \
        >/dev/null 2>"$out/$name.log"; then
      echo "$name failed in round $round:" >&2
      cat "$out/$name.log" >&2
      status=1
    fi
    results+=("$json")
  done
done
python3 "$here/scripts/bench_table.py" "$here/bench/budgets.txt" "${results[@]}" || status=1
exit $status
