#!/usr/bin/env bash
# The icon sizes the build draws come from the very drawing of the kept
# icons: drawn at 32, 48 and 256 pixels, tavrel_icon_sizes gives the
# pixels of assets/icon_32.png, icon_48.png and icon_256.png exactly; and a
# side that is not a small whole number is refused.
#
#   icon_sizes_check.sh TAVREL_ICON_SIZES ASSETS_DIR
#
# Exit status: 0 passed, 1 failed.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 TAVREL_ICON_SIZES ASSETS_DIR" >&2
    exit 2
fi
tool=$1
assets=$2
command -v compare >/dev/null 2>&1 ||
    { echo "FAIL compare is missing (scripts/setup.sh installs imagemagick)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tool" "$work" 32 48 256 || { echo "FAIL tavrel_icon_sizes could not draw"; exit 1; }
for size in 32 48 256; do
    # The number of pixels that differ, on standard error.
    differing=$(compare -metric AE "$work/icon_$size.png" "$assets/icon_$size.png" null: 2>&1) ||
        true
    [ "$differing" = 0 ] ||
        { echo "FAIL the drawn ${size}-pixel icon differs from the kept one: $differing"; exit 1; }
done
echo "ok   drawn at 32, 48 and 256 pixels, the icon is the kept files' pixel for pixel"

for side in 0 -16 1025 16px ""; do
    status=0
    "$tool" "$work/refused" "$side" 2>/dev/null || status=$?
    [ $status -eq 2 ] || { echo "FAIL the side \"$side\" ends with status $status, not 2"; exit 1; }
    [ -z "$(ls -A "$work/refused" 2>/dev/null)" ] ||
        { echo "FAIL the side \"$side\" left a file"; exit 1; }
done
echo "ok   sides 0, -16, 1025, 16px and none are refused"
echo "passed"
