#!/usr/bin/env bash
# Runs every fuzz target of a build folder for a bounded time, all at once,
# each from its seed corpus in tests/fuzz/corpus/<name>, and prints how many
# inputs each tried. Fails when any target finds a crash (its reproducer is
# kept in <build>/fuzz-findings/<name>) or when the folder holds no target.
set -uo pipefail
if ! build=$(cd "${1:-build-fuzz}" 2>/dev/null && pwd); then
  echo "fuzz.sh: no build folder ${1:-build-fuzz}" >&2
  exit 1
fi
seconds=${2:-60}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
names=()
for exe in "$build"/tests/fuzz/fuzz_*; do
  [ -f "$exe" ] && [ -x "$exe" ] || continue
  name=$(basename "$exe")
  seeds="$here/tests/fuzz/corpus/${name#fuzz_}"
  mkdir -p "$work/$name" "$work/$name.artifacts"
  ( cd "$work" && "$exe" -max_total_time="$seconds" -max_len=12000 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$work/$name.artifacts/" \
      "$work/$name" "$seeds" >"$work/$name.log" 2>&1 ) &
  pids+=($!)
  names+=("$name")
done
if [ ${#pids[@]} -eq 0 ]; then
  echo "fuzz.sh: no fuzz target in $build/tests/fuzz" >&2
  exit 1
fi
status=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if ! wait "${pids[$i]}"; then
    status=1
    echo "$name: FINDING"
    tail -n 40 "$work/$name.log"
    mkdir -p "$build/fuzz-findings/$name"
    cp "$work/$name.artifacts/"* "$build/fuzz-findings/$name/" 2>/dev/null || true
  fi
  runs=$(grep -E '^stat::number_of_executed_units' "$work/$name.log" | awk '{print $2}')
  echo "$name: ${runs:-0} inputs tried in ${seconds} s"
done
exit $status
