#!/usr/bin/env bash
# Runs every benchmark of a build folder and prints one table: the benchmark,
# its median over five repetitions, its budget, and "OLTRE IL BUDGET" where
# the median is over the budget. Budgets live in bench/budgets.txt.
#
# The budgets hold for one core: every benchmark program runs pinned to a
# single processor (taskset), so that no helper thread of the toolkit can
# borrow another one. The toolkit's messages go to a log that is shown only
# when a program fails.
set -euo pipefail
build=${1:-build-bench}
here=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The last processor this shell may run on.
cpu=$(python3 -c 'import os; print(max(os.sched_getaffinity(0)))')
pin=()
if command -v taskset >/dev/null; then pin=(taskset -c "$cpu"); fi
model=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
echo "Machine: ${model:-unknown CPU}, $(nproc) processors; each benchmark on processor ${cpu} alone"
echo

status=0
found=0
for exe in "$build"/bench/bench_*; do
  [ -f "$exe" ] && [ -x "$exe" ] || continue
  found=1
  name=$(basename "$exe")
  if ! QT_QPA_PLATFORM=offscreen "${pin[@]}" "$exe" --benchmark_repetitions=5 \
      --benchmark_report_aggregates_only=true \
      --benchmark_out="$out/$name.json" --benchmark_out_format=json \
      >/dev/null 2>"$out/$name.log"; then
    echo "$name failed:" >&2
    cat "$out/$name.log" >&2
    status=1
  fi
done
if [ "$found" -eq 0 ]; then
  echo "No benchmark programs in $build/bench" >&2
  exit 1
fi
shopt -s nullglob
results=("$out"/*.json)
python3 "$here/scripts/bench_table.py" "$here/bench/budgets.txt" "${results[@]}" || status=1
exit $status
