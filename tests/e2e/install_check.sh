#!/usr/bin/env bash
# The installed program, as a user gets it from the desktop's menu.
#
#   install_check.sh CMAKE BUILD_DIR SCREEN_CHECK
#
# Installs BUILD_DIR into a temporary prefix (cmake --install), checks the
# executable, the desktop entry (desktop-file-validate and the keys a menu
# reads) and the icon at every size of the hicolor theme, then starts the program as a
# desktop launcher does: the entry's Exec line (which asks for the user's
# data folder), the installed bin folder on PATH, the working directory the
# user's home folder (the entry has no Path key). The program must open its
# main window and create its three settings files in the data folder of that
# fresh home, ~/.local/share/Tavrel, and none in the home folder itself.
#
# Exit status: 0 passed, 1 failed, 77 when the install checks passed but no
# X server can start for the launch.
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 CMAKE BUILD_DIR SCREEN_CHECK" >&2
    exit 2
fi
cmake=$1
build=$2
screen_check=$3

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x_session.sh
source "$here/x_session.sh"

x_test_begin

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install failed"; }
echo "ok   installed into a temporary prefix"

[ -x "$prefix/bin/tavrel" ] || fail "bin/tavrel is not installed"
echo "ok   bin/tavrel"

entry="$prefix/share/applications/tavrel.desktop"
[ -f "$entry" ] || fail "share/applications/tavrel.desktop is not installed"
command -v desktop-file-validate >/dev/null 2>&1 ||
    fail "desktop-file-validate is missing (scripts/setup.sh installs desktop-file-utils)"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
echo "ok   the desktop entry validates"

# The value of a key of the [Desktop Entry] group.
key() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$entry" | head -n 1
}
[ "$(key Type)" = Application ] || fail "Type is not Application"
[ "$(key Name)" = Tavrel ] || fail "Name is not Tavrel"
[ "$(key Terminal)" = false ] || fail "Terminal is not false"
[ -z "$(key Path)" ] || fail "the entry sets Path; the desktop's working directory must be used"
icon=$(key Icon)
[ "$icon" = tavrel ] || fail "Icon is \"$icon\", not the theme name tavrel"
for size in 16 22 24 32 48 64 128 256; do
    "$screen_check" png "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png" \
        "$size" "$size" || fail "the ${size}x${size} icon"
done

exec_line=$(key Exec)
# Field codes (%f, %u, ...) stand for files the launcher passes: none here.
command_line=$(printf '%s' "$exec_line" | sed 's/ *%[a-zA-Z]//g')
[ -n "$command_line" ] || fail "the entry has no Exec line"
read -r -a argv <<<"$command_line"
[ "$(PATH="$prefix/bin:$PATH" command -v "${argv[0]}")" = "$prefix/bin/tavrel" ] ||
    fail "Exec=$exec_line does not start the installed program from the prefix's bin folder"
echo "ok   Exec=$exec_line names the installed program"

x_session_start "$work" || exit $?

home="$work/home"
mkdir -p "$home"
(cd "$home" && PATH="$prefix/bin:$PATH" exec_in_session "$home" "${argv[@]}") \
    >"$work/tavrel.log" 2>&1 &
tavrel_pid=$!
x_track "$tavrel_pid"

wait_for_window '^Tavrel: Orvenna - ' 15 >/dev/null ||
    fail "the program started from the entry shows no main window"
[ "$(readlink -f "/proc/$tavrel_pid/exe")" = "$(readlink -f "$prefix/bin/tavrel")" ] ||
    fail "the running program is not the installed one"
echo "ok   started from the entry, the main window is shown"

data="$home/.local/share/Tavrel"
for file in Imp.txt Colore.txt IOra.txt; do
    [ -s "$data/$file" ] || fail "the first start did not create $file in ~/.local/share/Tavrel"
done
left=$(find "$home" -maxdepth 1 -type f -printf '%f\n')
[ -z "$left" ] || fail "the first start left files in the home folder: $left"
echo "ok   the first start created Imp.txt, Colore.txt and IOra.txt in ~/.local/share/Tavrel"
echo "passed"
