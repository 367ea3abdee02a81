#!/usr/bin/env bash
# The program in a real window, driven as a user drives it.
#
#   real_window.sh TAVREL SCREEN_CHECK FIXTURES
#
# Starts TAVREL under a private X server in a fresh folder holding the
# settings files of FIXTURES, waits for the splash and the main window,
# closes the splash with a key, types a date and time into the five boxes,
# presses Enter in the last (which computes, as "Calcola" does), and checks
# what the screen shows: the satellite window with the title for that
# instant, the Great Red Spot in its colour where the ephemeris puts it, the
# twilight sky around the disk and behind the strip (SCREEN_CHECK). From the
# menu "Vista" it then turns the views by 180 degrees and mirrors them,
# switches night vision on and both back, checking the screen each time (the
# picture turned, the letters of the edges, no green or blue anywhere at
# night, the designed colours again at the end) and what "Vista.txt" holds.
# Then it opens both settings dialogs from the menu (Esc closes each) and the
# guide with F1 (Esc closes it too), starts the animation at its slowest and
# stops it with Esc (the frames stop, the boxes keep the last frame's
# instant), ticks "Segui l'orologio" (the view of now) and types an instant
# (which ends the following), moves the satellite window, and ends the
# program with "Chiudi", which keeps the window's place in "Finestre.txt".
#
# The instant: 4 November 2023, 21:00 Central European mean time, seen from
# Rome (12°29' E, 41°54' N), Delta T 69 s, the spot at System II 45°. Jupiter
# was at opposition that night: the central meridian is 43.5°, so the spot is
# just left of the middle of the disk; the Sun is 45° below the horizon
# (night); no satellite or shadow is on the disk or near the strip's Jupiter.
#
# Then it starts the program again in a second fresh folder whose
# "Lingua.txt" chooses English, computes the same instant and checks the
# English titles, the same screen by day and at night, the two dialogs, the
# guide and "Close".
#
# With TAVREL_SCREENSHOT_DIR set, the pictures of the main window, the
# satellite window, the two dialogs and the guide are kept there, with the
# main window turned, mirrored and at night; and the English ones, named
# with the suffix "-en": the main and satellite windows by day and at
# night, the two dialogs and the guide.
#
# Exit status: 0 passed, 1 failed, 77 skipped (no X server can start).
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 TAVREL SCREEN_CHECK FIXTURES" >&2
    exit 2
fi
tavrel=$1
screen_check=$2
fixtures=$3

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x_session.sh
source "$here/x_session.sh"

x_test_begin
tavrel_pid=""

for tool in xdotool import xdpyinfo; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (scripts/setup.sh installs it)"
done

x_session_start "$work" || exit $?

# The fresh settings folder: the program's working directory.
home="$work/home"
mkdir -p "$home"
cp "$fixtures/Imp.txt" "$fixtures/Colore.txt" "$fixtures/IOra.txt" "$home/"

day=4 month=11 year=2023 hour=21 minutes=0
title="Posizione dei satelliti per il giorno $day/$month/$year alle ore $hour:$minutes"

(cd "$home" && exec_in_session "$home" "$tavrel") >"$work/tavrel.log" 2>&1 &
tavrel_pid=$!
x_track "$tavrel_pid"

# Waits are bounded; a slower build (sanitizers) gets the longer ones.
splash=$(wait_for_window '^Tavrel$' 15) || fail "the splash window did not appear"
main=$(wait_for_window '^Tavrel: Orvenna - ' 10) || fail "the main window did not appear"
echo "ok   splash and main window shown"

# A key closes the splash; without a window manager the key goes to the
# window that has the input focus, so give it the splash first.
focus_window "$splash" || fail "the splash window cannot take the keyboard focus"
xdotool key space
gone() {  # window name regex, seconds: whether no such window shows by then
    local i
    for i in $(seq 1 $(($2 * 10))); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
gone '^Tavrel$' 5 || fail "a key press did not close the splash window"
echo "ok   a key closed the splash"

eval "$(xdotool getwindowgeometry --shell "$main")"
main_x=$X main_y=$Y main_w=$WIDTH main_h=$HEIGHT
# The client area (9510 x 6540 twips, 15 twips a pixel) lies below the menu
# bar: the window's height less the client area's is the menu bar's.
client_top=$((main_y + main_h - (6540 + 7) / 15))
click_twips() {  # left top width height (twips) of a control: click its middle
    local x=$((main_x + ($1 + $3 / 2) / 15)) y=$((client_top + ($2 + $4 / 2) / 15))
    xdotool mousemove --sync "$x" "$y" click 1
}
set_box() {  # left (twips) of a date/time box, then its text
    # The middle of the box's text part, left of its drop-down button.
    click_twips "$1" 480 600 315
    xdotool key ctrl+a
    xdotool type --delay 30 "$2"
}
focus_window "$main" || fail "the main window cannot take the keyboard focus"
set_box 600 "$day"
set_box 2400 "$month"
set_box 4200 "$year"
set_box 6000 "$hour"
set_box 7800 "$minutes"
xdotool key Return  # Enter in "Minuti" computes

satellites=""
for _ in $(seq 1 100); do
    satellites=$(xdotool search --onlyvisible --name '^Posizione dei satelliti per il giorno ' \
        2>/dev/null | head -n 1 || true)
    if [ -n "$satellites" ] && [ "$(xdotool getwindowname "$satellites")" = "$title" ]; then
        break
    fi
    sleep 0.1
done
[ -n "$satellites" ] || fail "the satellite window is not open"
shown=$(xdotool getwindowname "$satellites")
[ "$shown" = "$title" ] || fail "the satellite window's title is \"$shown\", not \"$title\""
echo "ok   Enter computed: satellite window titled \"$title\""

eval "$(xdotool getwindowgeometry --shell "$satellites")"
strip_geometry="$X,$Y,$WIDTH,$HEIGHT"
main_geometry="$main_x,$main_y,$main_w,$main_h"

# The title is set while the computation still draws: look until the picture
# is complete, a few times at most.
checked=1
for attempt in $(seq 1 10); do
    sleep 0.3
    import -window root "$work/screen.png"
    if "$screen_check" view "$work/screen.png" "$main_geometry" "$strip_geometry" "$home" \
        "$day" "$month" "$year" "$hour" "$minutes" >"$work/check.txt"; then
        checked=0
        break
    else
        checked=$?
    fi
    [ $checked -eq 1 ] || break
    echo "     (the screen is not complete yet, attempt $attempt)"
done
cat "$work/check.txt"
[ $checked -eq 0 ] || fail "the screen does not show the planet view for the instant"

shots="$work/shots"
mkdir -p "$shots"
import -window "$main" "$shots/Orvenna.png"
import -window "$satellites" "$shots/frmSatelliti.png"

# The menu "Vista" (Alt+V): Diritta, Capovolta, Speculare, a separator, then
# "Visione notturna"; the first item is the one taken by Return at once.
choose_view() {  # number of Down presses
    focus_window "$main" || fail "the main window cannot take the keyboard focus"
    xdotool key alt+v
    sleep 0.3
    if [ "$1" -gt 0 ]; then xdotool key --repeat "$1" Down; fi
    xdotool key Return
}
check_view() {  # orientation, night vision, what is expected
    local attempt status=1
    for attempt in $(seq 1 10); do
        sleep 0.3
        import -window root "$work/screen.png"
        if "$screen_check" view "$work/screen.png" "$main_geometry" "$strip_geometry" "$home" \
            "$day" "$month" "$year" "$hour" "$minutes" "$1" "$2" >"$work/check.txt"; then
            status=0
            break
        else
            status=$?
        fi
        [ $status -eq 1 ] || break
    done
    cat "$work/check.txt"
    [ $status -eq 0 ] || fail "the screen does not show $3"
    echo "ok   $3"
}
vista_holds() {  # the record expected in Vista.txt
    local held
    held=$(od -An -c "$home/Vista.txt" 2>/dev/null | tr -s ' ' || true)
    [ "$held" = "$2" ] || fail "Vista.txt holds \"$held\", not $1"
    echo "ok   Vista.txt holds $1"
}
choose_view 1
check_view 1 0 "the views turned by 180 degrees (Capovolta)"
vista_holds "1,0" " 1 , 0 \r \n"
import -window "$main" "$shots/Orvenna-Capovolta.png"
import -window "$satellites" "$shots/frmSatelliti-Capovolta.png"
choose_view 2
check_view 2 0 "the views mirrored east for west (Speculare)"
import -window "$main" "$shots/Orvenna-riflessa.png"
choose_view 3
check_view 2 1 "the mirrored views at night, nothing but red"
vista_holds "2,1" " 2 , 1 \r \n"
import -window "$main" "$shots/Orvenna-notte.png"
import -window "$satellites" "$shots/frmSatelliti-notte.png"
choose_view 3
choose_view 0
check_view 0 0 "the upright views in their designed colours again"
vista_holds "0,0" " 0 , 0 \r \n"

# The two settings dialogs from the menu "Impostazioni" (Alt+I): its first
# item, then the one after the separator.
open_dialog() {  # the menu's key, number of Down presses, title, picture name
    local id="" try
    for try in 1 2; do
        focus_window "$main" || fail "the main window cannot take the keyboard focus"
        xdotool key "$1"
        sleep 0.3
        if [ "$2" -gt 0 ]; then xdotool key --repeat "$2" Down; fi
        xdotool key Return
        if id=$(wait_for_window "^$3\$" 3); then break; fi
        xdotool key Escape
    done
    [ -n "$id" ] || fail "the dialog \"$3\" did not open from the menu"
    sleep 0.3
    import -window "$id" "$shots/$4.png"
    echo "ok   dialog \"$3\" opened from the menu"
    # Esc closes it.
    focus_window "$id" || fail "the dialog \"$3\" cannot take the keyboard focus"
    xdotool key Escape
    gone "^$3\$" 3 || fail "Esc did not close the dialog \"$3\""
    echo "ok   Esc closed it"
}
open_dialog alt+i 0 "Osservatore - Orvenna - Delta T" Coordinate
open_dialog alt+i 1 "Colore della Orvenna" Colore

# F1 opens the guide; Esc closes it.
open_guide() {  # the guide's title, picture name
    focus_window "$main" || fail "the main window cannot take the keyboard focus"
    xdotool key F1
    guide=$(wait_for_window "^$1\$" 5) || fail "F1 did not open the guide \"$1\""
    sleep 0.3
    import -window "$guide" "$shots/$2.png"
    focus_window "$guide" || fail "the guide cannot take the keyboard focus"
    xdotool key Escape
    gone "^$1\$" 3 || fail "Esc did not close the guide"
    echo "ok   F1 opened the guide \"$1\" and Esc closed it"
}
open_guide "Guida di Tavrel" frmAiuto

# The animation at its slowest (the wheel turned up over the speed bar until
# it stands at 1: a frame a second), stopped with Esc: the satellite
# window's title, which gives each frame's instant, moves while it runs and
# stands still after, a few frames after 21:00; and computing again (Enter)
# shows the same instant, the last frame's.
strip_title() { xdotool getwindowname "$satellites"; }
focus_window "$main" || fail "the main window cannot take the keyboard focus"
xdotool mousemove --sync $((main_x + (7800 + 127) / 15)) $((client_top + (3840 + 487) / 15))
xdotool click --repeat 40 --delay 30 4
click_twips 2520 5640 1095 495  # "Animazione"
sleep 1.5
first=$(strip_title)
sleep 1.5
second=$(strip_title)
[ "$first" != "$title" ] && [ "$second" != "$first" ] ||
    fail "the animation does not run a frame a second (\"$title\", \"$first\", \"$second\")"
xdotool key Escape
sleep 0.5
stopped=$(strip_title)
sleep 2.5
[ "$(strip_title)" = "$stopped" ] || fail "Esc did not stop the animation"
case "$stopped" in
    *" alle ore 21:"*) ;;
    *) fail "the animation did not run a frame a second: it stopped at \"$stopped\"" ;;
esac
click_twips 7800 480 600 315  # into "Minuti", as the frame left it
xdotool key Return
sleep 0.5
[ "$(strip_title)" = "$stopped" ] ||
    fail "the boxes did not keep the last frame's instant (\"$stopped\", \"$(strip_title)\")"
echo "ok   Esc stopped the animation at \"$stopped\""

# "Segui l'orologio", under "Tempo reale": the view of now at once, on the
# mean time clock (Universal Time + 1); typing into a box ends it, and
# Enter shows the instant typed.
now_title() {  # seconds from now: the satellite window's title then
    local date hour minute
    read -r date hour minute < <(date -u -d "@$(($(date +%s) + 3600 + $1))" '+%-d/%-m/%Y %-H %-M')
    echo "Posizione dei satelliti per il giorno $date alle ore $hour:$minute"
}
before=$(now_title 0)
click_twips 6120 6180 1935 255  # "Segui l'orologio"
followed=""
for _ in $(seq 1 30); do
    followed=$(strip_title)
    [ "$followed" = "$before" ] || [ "$followed" = "$(now_title 0)" ] && break
    sleep 0.1
done
[ "$followed" = "$before" ] || [ "$followed" = "$(now_title 0)" ] ||
    fail "\"Segui l'orologio\" did not show now (\"$followed\", not \"$before\")"
echo "ok   \"Segui l'orologio\" shows now: \"$followed\""
focus_window "$main" || fail "the main window cannot take the keyboard focus"
set_box 600 "$day"
set_box 2400 "$month"
set_box 4200 "$year"
set_box 6000 "$hour"
set_box 7800 "$minutes"
xdotool key Return
sleep 0.5
[ "$(strip_title)" = "$title" ] ||
    fail "typing an instant did not end the following (\"$(strip_title)\")"
echo "ok   typing an instant ended the following"

# The satellite window moved: its place is kept at the end.
xdotool windowmove "$satellites" 50 60
sleep 0.3

# "Chiudi" ends the program at once.
focus_window "$main" || fail "the main window cannot take the keyboard focus"
click_twips 7800 5640 1095 495
for _ in $(seq 1 50); do
    kill -0 "$tavrel_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$tavrel_pid" 2>/dev/null; then fail "\"Chiudi\" did not end the program"; fi
status=0
wait "$tavrel_pid" || status=$?
[ $status -eq 0 ] || fail "the program ended with status $status"
echo "ok   \"Chiudi\" ended the program"
grep -q $'^Satelliti,50,60\r$' "$home/Finestre.txt" 2>/dev/null ||
    fail "Finestre.txt does not keep the satellite window's place ($(cat "$home/Finestre.txt" 2>&1))"
echo "ok   Finestre.txt keeps the moved satellite window's place"

# The same instant again in English, chosen in "Lingua.txt" of a second
# fresh folder: the windows' titles in English, the same sky on the screen
# (the layout's twips are the same in both languages), night vision, the
# two dialogs from the menu "&Settings" (Alt+S), the guide, and "Close"
# ends the program.
home="$work/home-en"
mkdir -p "$home"
cp "$fixtures/Imp.txt" "$fixtures/Colore.txt" "$fixtures/IOra.txt" "$home/"
printf 'en\r\n' >"$home/Lingua.txt"
title="Positions of the satellites on $day/$month/$year at $(printf '%d:%02d' "$hour" "$minutes")"

(cd "$home" && exec_in_session "$home" "$tavrel") >>"$work/tavrel.log" 2>&1 &
tavrel_pid=$!
x_track "$tavrel_pid"
splash=$(wait_for_window '^Tavrel$' 15) || fail "the English splash window did not appear"
main=$(wait_for_window '^Tavrel: Great Red Spot - ' 10) ||
    fail "the main window did not appear with its English title"
echo "ok   Lingua.txt \"en\": the main window titled in English"
focus_window "$splash" || fail "the splash window cannot take the keyboard focus"
xdotool key space
gone '^Tavrel$' 5 || fail "a key press did not close the English splash window"

eval "$(xdotool getwindowgeometry --shell "$main")"
main_x=$X main_y=$Y main_w=$WIDTH main_h=$HEIGHT
client_top=$((main_y + main_h - (6540 + 7) / 15))
focus_window "$main" || fail "the main window cannot take the keyboard focus"
set_box 600 "$day"
set_box 2400 "$month"
set_box 4200 "$year"
set_box 6000 "$hour"
set_box 7800 "$minutes"
xdotool key Return
satellites=$(wait_for_window "^$title\$" 10) ||
    fail "the satellite window is not titled \"$title\""
echo "ok   Enter computed: satellite window titled \"$title\""
eval "$(xdotool getwindowgeometry --shell "$satellites")"
strip_geometry="$X,$Y,$WIDTH,$HEIGHT"
main_geometry="$main_x,$main_y,$main_w,$main_h"
check_view 0 0 "the English window's planet view for the instant"
import -window "$main" "$shots/Orvenna-en.png"
import -window "$satellites" "$shots/frmSatelliti-en.png"
choose_view 3
check_view 0 1 "the English windows at night, nothing but red"
import -window "$main" "$shots/Orvenna-notte-en.png"
import -window "$satellites" "$shots/frmSatelliti-notte-en.png"
choose_view 3
check_view 0 0 "the English windows in their designed colours again"

open_dialog alt+s 0 "Observer - Great Red Spot - Delta T" Coordinate-en
open_dialog alt+s 1 "Great Red Spot colour" Colore-en
open_guide "Tavrel guide" frmAiuto-en

if [ -n "${TAVREL_SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$TAVREL_SCREENSHOT_DIR"
    cp "$shots"/*.png "$TAVREL_SCREENSHOT_DIR/"
    echo "     pictures kept in $TAVREL_SCREENSHOT_DIR"
fi

# "Close" ends the English program too, and the choice stays as it was.
focus_window "$main" || fail "the main window cannot take the keyboard focus"
click_twips 7800 5640 1095 495
for _ in $(seq 1 50); do
    kill -0 "$tavrel_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$tavrel_pid" 2>/dev/null; then fail "\"Close\" did not end the program"; fi
status=0
wait "$tavrel_pid" || status=$?
[ $status -eq 0 ] || fail "the English program ended with status $status"
[ "$(od -An -c "$home/Lingua.txt" | tr -s ' ')" = " e n \r \n" ] ||
    fail "Lingua.txt no longer holds \"en\""
echo "ok   \"Close\" ended the English program"
echo "passed"
