"""The calendar the events window exports, read by Python's icalendar and
vobject (Debian python3-icalendar, python3-vobject), as other programs read
it: every entry parses, with its UID, stamp, start, text and place; a whole
phenomenon ends after it starts, an instant a minute after it; each UID
names the site; the texts come back unescaped.

Usage: read_calendar.py WRITER, the program that writes the calendar into
the file it is given (write_events_calendar)."""

import os
import subprocess
import sys
import datetime
import tempfile

import icalendar
import vobject

STRETCHES = (": transito", ": eclisse", ": occultazione")
PLACE = "12\u00b0 30' E, 45\u00b0 0' N"


def check(condition, what):
    if not condition:
        sys.exit("FALLITO: " + what)


def main():
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "eventi.ics")
        subprocess.run([sys.argv[1], path], check=True)
        with open(path, "rb") as f:
            data = f.read()

    calendar = icalendar.Calendar.from_ical(data)
    events = [c for c in calendar.walk() if c.name == "VEVENT"]
    check(len(events) >= 5, "at least five entries in three nights, got %d" % len(events))
    uids = set()
    stretches = 0
    for event in events:
        summary = str(event["SUMMARY"])
        for name in ("UID", "DTSTAMP", "DTSTART", "DESCRIPTION", "LOCATION"):
            check(name in event, "%s of %r" % (name, summary))
        uids.add(str(event["UID"]))
        check(str(event["UID"]).endswith("-12e30-45n0@tavrel"), "the site in the UID of %r" % summary)
        check(str(event["LOCATION"]) == PLACE, "the place of %r" % summary)
        check(event["DTSTAMP"].to_ical() == b"20240501T120000Z", "the stamp")
        start = event["DTSTART"].dt
        check(start.tzinfo is not None and start.utcoffset().total_seconds() == 0,
              "a start in UTC for %r" % summary)
        if summary.endswith(STRETCHES):
            check("DTEND" in event, "the end of %r" % summary)
            check(event["DTEND"].dt > start, "an end after the start of %r" % summary)
            check(str(event["DESCRIPTION"]).startswith("Inizio"), "the description of a stretch")
            stretches += 1
        else:
            check("DTEND" in event and event["DTEND"].dt - start == datetime.timedelta(minutes=1),
                  "a minute's entry for the instant %r" % summary)
        # The decimal comma came back from its escape.
        check("\\," not in str(event["DESCRIPTION"]), "an unescaped description")
        check("," in str(event["DESCRIPTION"]) or "--" in str(event["DESCRIPTION"]),
              "the altitude with its decimal comma in %r" % summary)
    check(len(uids) == len(events), "one UID for each entry")
    check(stretches >= 1, "at least one whole phenomenon")

    parsed = vobject.readOne(data.decode("utf-8"))
    others = parsed.contents.get("vevent", [])
    check(len(others) == len(events), "vobject reads as many entries as icalendar")
    for event in others:
        check(event.location.value == PLACE, "vobject reads the place")
        check(event.uid.value in uids, "vobject reads the same UIDs")
    print("%d voci lette da icalendar e da vobject, %d con inizio e fine" % (len(events), stretches))


if __name__ == "__main__":
    main()
