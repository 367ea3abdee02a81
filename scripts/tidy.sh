#!/usr/bin/env bash
# Runs clang-tidy, as the repository's .clang-tidy says (bugprone-*,
# performance-*, readability-function-cognitive-complexity at 25), over every
# C++ source file git tracks, and fails on any finding. The same clang-tidy
# major version everywhere, so that the check means the same on every
# machine.
#
# Usage: tidy.sh BUILD [FUZZBUILD]
#
# BUILD is a configured and built folder with every target (the clang build:
# its compile database and the files the toolkit's code generators make);
# FUZZBUILD, when given, a built fuzz folder for the fuzz targets' sources,
# which only a fuzz build compiles. A tracked source file that neither
# database compiles fails the check, so that none goes unchecked.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ] || ! build=$(cd "$1" 2>/dev/null && pwd); then
  echo "tidy.sh: no build folder ${1:-}" >&2
  exit 1
fi
fuzzbuild=
if [ -n "${2:-}" ]; then
  if ! fuzzbuild=$(cd "$2" 2>/dev/null && pwd); then
    echo "tidy.sh: no fuzz build folder $2" >&2
    exit 1
  fi
fi
jobs=${JOBS:-$(nproc)}
runner=run-clang-tidy-14
tidy=clang-tidy-14
for tool in "$runner" "$tidy"; do
  if ! command -v "$tool" >/dev/null; then
    echo "tidy.sh: $tool not found (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done

cd "$here"
mapfile -t sources < <(git ls-files '*.cpp')

# The sources each database compiles, by their path in the repository; of
# them, the tracked ones (the files the build generates are not).
in_database() {
  python3 - "$1" "$here" <<'PY'
import json, os, sys
build, here = sys.argv[1], sys.argv[2]
with open(os.path.join(build, "compile_commands.json")) as f:
    for entry in json.load(f):
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if path.startswith(here + os.sep):
            print(os.path.relpath(path, here))
PY
}
tracked() {
  grep -xF -f <(printf '%s\n' "${sources[@]}") || true
}
mapfile -t main_files < <(in_database "$build" | tracked | sort -u)
fuzz_files=()
if [ -n "$fuzzbuild" ]; then
  mapfile -t fuzz_files < <(in_database "$fuzzbuild" | tracked | grep '^tests/fuzz/' | sort -u)
fi

unchecked=()
for f in "${sources[@]}"; do
  if ! printf '%s\n' "${main_files[@]}" "${fuzz_files[@]}" | grep -qxF "$f"; then
    unchecked+=("$f")
  fi
done
if [ ${#unchecked[@]} -gt 0 ]; then
  echo "tidy.sh: not compiled by the build's database, so not checked:" >&2
  printf '  %s\n' "${unchecked[@]}" >&2
  if [ -z "$fuzzbuild" ]; then
    echo "(the fuzz targets' sources need the fuzz build: tidy.sh BUILD FUZZBUILD)" >&2
  fi
  exit 1
fi

# One regular expression naming the files exactly, for run-clang-tidy.
regex_of() {
  python3 -c 'import re, sys; print("^(" + "|".join(re.escape(sys.argv[1] + "/" + f) for f in sys.argv[2:]) + ")$")' "$here" "$@"
}

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$runner" -clang-tidy-binary "$tidy" -p "$build" -quiet -j "$jobs" \
  "$(regex_of "${main_files[@]}")" >"$log" 2>&1 || status=1
if [ ${#fuzz_files[@]} -gt 0 ]; then
  "$runner" -clang-tidy-binary "$tidy" -p "$fuzzbuild" -quiet -j "$jobs" \
    "$(regex_of "${fuzz_files[@]}")" >>"$log" 2>&1 || status=1
fi

# Every finding names its file, line and column first; colours off.
mapfile -t findings < <(sed 's/\x1b\[[0-9;]*m//g' "$log" |
  grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' | sed "s|^$here/||" | sort -u)
if [ ${#findings[@]} -gt 0 ]; then
  echo "clang-tidy: ${#findings[@]} findings:"
  printf '%s\n' "${findings[@]}"
  status=1
elif [ "$status" -ne 0 ]; then
  sed 's/\x1b\[[0-9;]*m//g' "$log" >&2
fi
if [ "$status" -eq 0 ]; then
  echo "clang-tidy: $(( ${#main_files[@]} + ${#fuzz_files[@]} )) files, no finding"
fi
exit $status
