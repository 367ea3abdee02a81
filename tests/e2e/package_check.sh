#!/usr/bin/env bash
# The Debian package, as a user installs it.
#
#   package_check.sh CPACK BUILD_DIR SCREEN_CHECK
#
# Builds the package of BUILD_DIR into a scratch folder (CPack's DEB
# generator, as `make package` does) and checks it: lintian reports no
# error and no warning; the unpacked tree (dpkg-deb -x into a scratch root)
# holds the program, a desktop entry that desktop-file-validate accepts, an
# AppStream description that `appstreamcli validate --no-net` accepts, the
# icon at every size of the hicolor theme from 16 to 256 and a manual page
# that groff formats without a warning. The unpacked program answers
# --version and refuses an unknown argument with status 2, without a
# display; started offscreen as the desktop entry starts it (its Exec line,
# the unpacked bin folder on PATH, a scratch home as HOME and working
# directory), it creates its settings files in the data folder of that
# home, ~/.local/share/Tavrel, and none in the home itself.
#
# Where packages may be installed (running as root, as CI does), the package
# is then installed with apt-get and removed with purge, and nothing of it
# may be left behind; without root that part is skipped, saying so.
#
# Exit status: 0 passed, 1 failed.
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 CPACK BUILD_DIR SCREEN_CHECK" >&2
    exit 2
fi
cpack=$1
build=$2
screen_check=$3

work=$(mktemp -d)
tavrel_pid=""
finish() {
    local status=$?
    if [ -n "$tavrel_pid" ] && kill -0 "$tavrel_pid" 2>/dev/null; then
        kill "$tavrel_pid" 2>/dev/null || true
        wait "$tavrel_pid" 2>/dev/null || true
    fi
    if [ $status -ne 0 ] && [ -s "$work/tavrel.log" ]; then
        echo "--- the program's output:"
        cat "$work/tavrel.log"
    fi
    rm -rf "$work"
    exit $status
}
trap finish EXIT

fail() {
    echo "FAIL $*"
    exit 1
}

need() {
    command -v "$1" >/dev/null 2>&1 || fail "$1 is missing (scripts/setup.sh installs $2)"
}
need lintian lintian
need dpkg-deb dpkg
need dpkg-shlibdeps dpkg-dev
need appstreamcli appstream
need desktop-file-validate desktop-file-utils
need groff groff-base

# --- The package, built as `make package` builds it.
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack could not build the package"; }
debs=("$work"/out/tavrel_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no tavrel_*.deb"
deb=${debs[0]}
echo "ok   built $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tavrel ] || fail "the package is not named tavrel"
[ "$(field Section)" = science ] || fail "the section is \"$(field Section)\", not science"
depends=$(field Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 liberfa1 libical3 libc6 qt6-qpa-plugins; do
    case ", $depends," in
    *", $library "* | *", $library,"*) ;;
    *) fail "Depends does not name $library: $depends" ;;
    esac
done
echo "ok   section science, dependencies from the libraries: $depends"

# lintian: no error, no warning (the informational tags are named in the
# README).
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian reports an error or a warning"; }
echo "ok   lintian: no error, no warning"

# --- Unpacked into a scratch root.
root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"
[ -x "$usr/bin/tavrel" ] || fail "usr/bin/tavrel is not in the package"

entry="$usr/share/applications/tavrel.desktop"
[ -f "$entry" ] || fail "usr/share/applications/tavrel.desktop is not in the package"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
echo "ok   the desktop entry validates"

metainfo="$usr/share/metainfo/io.github.tavrel.Tavrel.metainfo.xml"
[ -f "$metainfo" ] || fail "the AppStream description is not in the package"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "the AppStream description does not validate"; }
grep -q '<launchable type="desktop-id">tavrel.desktop</launchable>' "$metainfo" ||
    fail "the AppStream description does not launch tavrel.desktop"
echo "ok   the AppStream description validates"

for size in 16 22 24 32 48 64 128 256; do
    icon="$usr/share/icons/hicolor/${size}x${size}/apps/tavrel.png"
    "$screen_check" png "$icon" "$size" "$size" >/dev/null || fail "the ${size}x${size} icon"
done
echo "ok   the icon at 16, 22, 24, 32, 48, 64, 128 and 256 pixels"

page="$usr/share/man/man1/tavrel.1.gz"
[ -f "$page" ] || fail "the manual page tavrel(1) is not in the package"
zcat "$page" | groff -man -Tutf8 -ww -z 2>"$work/groff.log" ||
    fail "groff could not format tavrel(1)"
[ ! -s "$work/groff.log" ] || { cat "$work/groff.log"; fail "groff warns on tavrel(1)"; }
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES "EXIT STATUS"; do
    zcat "$page" | grep -q "^\.SH \"\\?$section\"\\?\$" || fail "tavrel(1) has no $section"
done
echo "ok   tavrel(1) formats without a warning"

# The Italian pages beside the English ones, where man looks for them under
# an it_* locale, in Italian and formatting without a warning.
for name in tavrel tavrel-events; do
    page="$usr/share/man/it/man1/$name.1.gz"
    [ -f "$page" ] || fail "the Italian manual page $name(1) is not in the package"
    zcat "$page" | groff -man -Tutf8 -ww -z 2>"$work/groff.log" ||
        fail "groff could not format the Italian $name(1)"
    [ ! -s "$work/groff.log" ] || { cat "$work/groff.log"; fail "groff warns on the Italian $name(1)"; }
    for section in NOME SINTASSI DESCRIZIONE OPZIONI FILE; do
        zcat "$page" | grep -q "^\.SH \"\\?$section\"\\?\$" ||
            fail "the Italian $name(1) has no $section"
    done
done
echo "ok   the Italian tavrel(1) and tavrel-events(1) are in man/it and format without a warning"

# --- The unpacked program: the command line needs no display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/tavrel" --version) ||
    fail "tavrel --version failed"
[ "$version" = "tavrel $(field Version)" ] ||
    fail "tavrel --version says \"$version\", the package is $(field Version)"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$usr/bin/tavrel" --no-such-option \
    >"$work/refused.out" 2>"$work/refused.err" || status=$?
[ $status -eq 2 ] || fail "an unknown option ends with status $status, not 2"
[ ! -s "$work/refused.out" ] || fail "an unknown option wrote on standard output"
grep -q -- '--no-such-option' "$work/refused.err" || fail "the refusal does not name the option"
echo "ok   --version says $version; an unknown option is refused with status 2"

# --- The command line tavrel-events, beside it, with its manual page: a
# night's phenomena from the unpacked program, without a display.
[ -x "$usr/bin/tavrel-events" ] || fail "usr/bin/tavrel-events is not in the package"
[ -f "$usr/share/man/man1/tavrel-events.1.gz" ] ||
    fail "the manual page tavrel-events(1) is not in the package"
env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/tavrel-events" nights --date 2016-01-07 \
    --site 12.5,41.9 --delta-t 69 --spot 45 --format json >"$work/nights.json" ||
    fail "tavrel-events nights failed"
grep -q '"kind": "shadow-transit"' "$work/nights.json" ||
    fail "tavrel-events lists no shadow transit on 7 January 2016"
echo "ok   tavrel-events and tavrel-events(1) are in the package and answer"

# --- Started as the desktop entry starts it, with a scratch home.
key() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$entry" | head -n 1
}
exec_line=$(key Exec)
command_line=$(printf '%s' "$exec_line" | sed 's/ *%[a-zA-Z]//g')
read -r -a argv <<<"$command_line"
[ "$(PATH="$usr/bin:$PATH" command -v "${argv[0]}")" = "$usr/bin/tavrel" ] ||
    fail "Exec=$exec_line does not start the unpacked program"

home="$work/home"
mkdir -p "$home/.runtime"
chmod 700 "$home/.runtime"
(cd "$home" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_DATA_DIRS -u DISPLAY \
    -u WAYLAND_DISPLAY HOME="$home" XDG_RUNTIME_DIR="$home/.runtime" QT_QPA_PLATFORM=offscreen \
    LC_ALL=C.UTF-8 PATH="$usr/bin:$PATH" "${argv[@]}") >"$work/tavrel.log" 2>&1 &
tavrel_pid=$!
data="$home/.local/share/Tavrel"
for _ in $(seq 1 200); do
    [ -s "$data/Imp.txt" ] && [ -s "$data/Colore.txt" ] && [ -s "$data/IOra.txt" ] && break
    kill -0 "$tavrel_pid" 2>/dev/null || fail "the program started from the entry ended early"
    sleep 0.1
done
for file in Imp.txt Colore.txt IOra.txt; do
    [ -s "$data/$file" ] || fail "started from the entry, it did not create ~/.local/share/Tavrel/$file"
done
kill -0 "$tavrel_pid" 2>/dev/null || fail "the program started from the entry ended early"
kill "$tavrel_pid"
wait "$tavrel_pid" 2>/dev/null || true
tavrel_pid=""
left=$(find "$home" -maxdepth 1 -type f -printf '%f\n')
[ -z "$left" ] || fail "started from the entry, it left files in the home folder: $left"
echo "ok   Exec=$exec_line: the settings created in ~/.local/share/Tavrel, none in the home"

# --- Installed and removed with the system's tools.
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP the installation with apt-get: it needs root (CI runs as root)"
    echo "passed"
    exit 0
fi
if dpkg-query -W -f='${Status}' tavrel 2>/dev/null | grep -q 'ok installed'; then
    echo "SKIP the installation with apt-get: a tavrel package is installed on this machine already"
    echo "passed"
    exit 0
fi
need apt-get apt
need flock util-linux
# Every trace of the package: its files and dpkg's records of it.
traces() {
    find /usr /etc /var/lib/dpkg/info \( -name '*tavrel*' -o -name '*Tavrel*' \) -print 2>/dev/null |
        sort
}
# One installation at a time on this machine, whatever runs in parallel.
exec 9>/tmp/tavrel-package-check.lock
flock 9
before=$(traces)
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout=300 "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get install could not install the package"; }
installed=$(dpkg-query -L tavrel)
for file in /usr/bin/tavrel /usr/share/applications/tavrel.desktop \
    /usr/share/man/man1/tavrel.1.gz "/usr/share/metainfo/io.github.tavrel.Tavrel.metainfo.xml"; do
    [ -f "$file" ] || { apt-get remove --purge -y -q tavrel >/dev/null 2>&1; fail "$file was not installed"; }
done
echo "ok   apt-get install ./$(basename "$deb")"
DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q -o DPkg::Lock::Timeout=300 tavrel \
    >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get remove --purge failed"; }
while IFS= read -r path; do
    [ -d "$path" ] && continue
    [ ! -e "$path" ] || fail "apt-get remove --purge left $path"
done <<<"$installed"
[ ! -d /usr/share/doc/tavrel ] || fail "apt-get remove --purge left /usr/share/doc/tavrel"
after=$(traces)
[ "$after" = "$before" ] || fail "apt-get remove --purge left: $(comm -13 <(echo "$before") <(echo "$after"))"
echo "ok   apt-get remove --purge left no file behind"
echo "passed"
