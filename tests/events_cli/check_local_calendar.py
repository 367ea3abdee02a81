"""The calendar of tavrel-events on the local clock, read by Python's
icalendar and vobject (Debian python3-icalendar, python3-vobject) as other
programs read it: DTSTART and DTEND carry TZID=America/New_York, the
calendar holds that zone's VTIMEZONE, each entry is the same instant as in
the calendar in UTC, on UT-5 before the spring change of 10 March 2024
(7:00 UT) and UT-4 after it.

Usage: check_local_calendar.py TAVREL_EVENTS"""

import datetime
import subprocess
import sys

import icalendar
import vobject

NIGHT = ["nights", "--date", "2024-03-09", "--site", "-74,40.7", "--delta-t", "69",
         "--spot", "100", "--theory", "views", "--format", "ics"]
ZONE = "America/New_York"
CHANGE = datetime.datetime(2024, 3, 10, 7, 0, tzinfo=datetime.timezone.utc)


def check(condition, what):
    if not condition:
        sys.exit("FALLITO: " + what)


def calendar(program, extra):
    return subprocess.run([program] + NIGHT + extra, check=True, capture_output=True).stdout


def starts(data):
    """Each entry's UID and start, as icalendar reads them."""
    parsed = icalendar.Calendar.from_ical(data)
    return {str(e["UID"]): e.decoded("DTSTART") for e in parsed.walk() if e.name == "VEVENT"}


def main():
    program = sys.argv[1]
    utc = calendar(program, [])
    local = calendar(program, ["--reference", "local", "--zone", ZONE])
    check(b"TZID" not in utc, "the calendar in UTC names no zone")
    check(b"BEGIN:VTIMEZONE" in local and b"TZID:" + ZONE.encode() + b"\r\n" in local,
          "the zone's VTIMEZONE, its TZID the zone's name")
    check(b"DTSTART;TZID=" + ZONE.encode() + b":" in local, "DTSTART on the zone's clock")

    in_utc, in_zone = starts(utc), starts(local)
    check(in_utc.keys() == in_zone.keys() and len(in_utc) >= 5, "the same entries")
    offsets = set()
    for uid, start in in_zone.items():
        check(start.tzinfo is not None, "a start with its zone: " + uid)
        check(start == in_utc[uid], "the same instant: " + uid)
        hours = start.utcoffset() / datetime.timedelta(hours=1)
        check(hours == (-5 if start < CHANGE else -4), "the zone's offset at %s" % start)
        offsets.add(hours)
    check(offsets == {-5, -4}, "entries on both sides of the change")

    # vobject reads and validates it as well, the zone included.
    parsed = vobject.readOne(local.decode("utf-8"))
    parsed.validate()
    check(len(parsed.vtimezone_list) == 1, "one VTIMEZONE")
    for event in parsed.vevent_list:
        check(event.dtstart.value.utcoffset() is not None, "vobject: a start with its zone")
    print("ok: %d entries on the clock of %s" % (len(in_zone), ZONE))


if __name__ == "__main__":
    main()
