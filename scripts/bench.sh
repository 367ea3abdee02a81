#!/usr/bin/env bash
# Runs every benchmark of a build folder and prints one table: the benchmark,
# its median over five repetitions, its budget, and "OLTRE" where the median
# is over the budget. Budgets live in bench/budgets.txt.
set -euo pipefail
build=${1:-build-bench}
here=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
for exe in "$build"/bench/bench_*; do
  [ -x "$exe" ] || continue
  name=$(basename "$exe")
  QT_QPA_PLATFORM=offscreen "$exe" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=json \
    --benchmark_out="$out/$name.json" --benchmark_out_format=json >/dev/null
done
python3 "$here/scripts/bench_table.py" "$here/bench/budgets.txt" "$out"/*.json || status=$?
exit $status
