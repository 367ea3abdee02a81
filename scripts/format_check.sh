#!/usr/bin/env bash
# Checks that every C++ source and header of the repository is laid out as
# .clang-format says; prints each file that is not and fails. `--fix` lays
# them out instead. The same clang-format major version everywhere, so that
# the check means the same on every machine.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=clang-format-14
if ! command -v "$formatter" >/dev/null; then
  echo "format_check: $formatter not found (scripts/setup.sh installs it)" >&2
  exit 1
fi

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  "$formatter" -i "${files[@]}"
  exit 0
fi

# One run over every file; each finding names its file first. A run that
# fails without naming a file (an unreadable .clang-format) fails the check.
status=0
report=$("$formatter" --dry-run --Werror "${files[@]}" 2>&1) || status=$?
mapfile -t unformatted < <(printf '%s\n' "$report" |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: .*clang-format-violations.*$/\1/p' | sort -u)
if [ "$status" -ne 0 ] && [ ${#unformatted[@]} -eq 0 ]; then
  printf '%s\n' "$report" >&2
  exit 1
fi
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not laid out as .clang-format says (scripts/format_check.sh --fix lays them out):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "format_check: ${#files[@]} files laid out as .clang-format says"
