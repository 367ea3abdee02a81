#!/usr/bin/env python3
"""tavrel-events --format json read back by Python's json module, field by
field, for one night at Rome and for one mutual event.

The night: 7 January 2016 at Rome, Imp.txt's Delta T (69 s). Io's shadow
enters at 20:25 and leaves at 22:40 UT by the IMCCE's published phenomena
(whole minutes); the precise theory within a minute of each.

The night also lists its frame, each an instant: Jupiter's rise,
culmination and set, and the Sun at -6, -12 and -18 degrees evening and
morning (kind "twilight").

The mutual event: Ganymede occults Io on 1 November 2014, by
astronomy-engine 2.1.19 (tests/ephemeris/data/mutual/events.txt, the
first event of its span, Julian Day TT 2456962.5 + 29594.56 s first
contact, 29691.33 s maximum, 29788.20 s last contact); with Delta T 0 the
times are the same scale, and the contacts agree within half a minute.
"""

import datetime
import json
import pathlib
import subprocess
import sys
import tempfile

PROGRAM = str(pathlib.Path(sys.argv[1]).resolve())
ISO = "%Y-%m-%dT%H:%M:%SZ"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def answer(folder, *arguments):
    done = subprocess.run([PROGRAM, *arguments, "--format", "json"], cwd=folder,
                          capture_output=True, text=True, check=False)
    check(done.returncode == 0, f"{arguments}: exit {done.returncode}: {done.stderr}")
    check(done.stderr == "", f"{arguments}: standard error {done.stderr!r}")
    return json.loads(done.stdout)


def instant(text):
    check(isinstance(text, str) and text.endswith("Z") and len(text) == 20,
          f"not ISO 8601 UTC to the second: {text!r}")
    return datetime.datetime.strptime(text, ISO)


def near(text, expected, seconds, what):
    error = abs((instant(text) - expected).total_seconds())
    check(error <= seconds, f"{what}: {text} is {error:.0f} s from {expected}")


with tempfile.TemporaryDirectory() as folder:
    pathlib.Path(folder, "Imp.txt").write_bytes(b"105,12,29,41,54,69\r\n")

    night = answer(folder, "nights", "--date", "2016-01-07")
    check(isinstance(night, list) and len(night) == 16, f"the night's rows: {len(night)}")
    shadows = [p for p in night
               if p["kind"] == "shadow-transit" and p["satellites"] == ["Io"]]
    check(len(shadows) == 1, "one shadow transit of Io")
    shadow = shadows[0]
    check(set(shadow) == {"kind", "satellites", "start", "end", "delta_t", "observable"},
          f"the shadow transit's fields: {sorted(shadow)}")
    near(shadow["start"], datetime.datetime(2016, 1, 7, 20, 25, 30), 60, "Io's shadow enters")
    near(shadow["end"], datetime.datetime(2016, 1, 7, 22, 40, 30), 60, "Io's shadow leaves")
    check(shadow["delta_t"] == 69, f"delta_t {shadow['delta_t']}")
    check(shadow["observable"] is True, "Io's shadow seen from Rome that evening")
    spots = [p for p in night if p["kind"] == "spot-transit"]
    check(len(spots) == 3, f"the spot's passages: {len(spots)}")
    for spot in spots:
        check(set(spot) == {"kind", "satellites", "instant", "delta_t", "observable"},
              f"a passage's fields: {sorted(spot)}")
        check(spot["satellites"] == [], "a passage names no satellite")
        check(isinstance(spot["observable"], bool), "observable a boolean")
    frame = [p for p in night if p["kind"] in ("rise", "culmination", "set", "twilight")]
    check([p["kind"] for p in frame if p["kind"] != "twilight"] == ["rise", "culmination", "set"],
          "Jupiter rises, culminates and sets once, in that order")
    check(len([p for p in frame if p["kind"] == "twilight"]) == 6, "six twilight crossings")
    for p in frame:
        check(set(p) == {"kind", "satellites", "instant", "delta_t", "observable"},
              f"a frame instant's fields: {sorted(p)}")
        check(p["satellites"] == [], "a frame instant names no satellite")
    rise = next((p for p in frame if p["kind"] == "rise"), None)
    check(rise is not None and rise["observable"] is False,
          "Jupiter at the horizon is not observable")
    times = [p.get("start") or p.get("instant") or p.get("end") for p in night]
    check(times == sorted(times), "the rows in time order")

    mutual = answer(folder, "mutual", "--from", "2014-11-01", "--to", "2014-11-01",
                    "--delta-t", "0")
    check(len(mutual) >= 1, "the mutual events of the day")
    event = mutual[0]
    check(set(event) == {"kind", "satellites", "start", "end", "peak", "delta_t", "drop",
                         "observable"}, f"the mutual event's fields: {sorted(event)}")
    check(event["kind"] == "mutual-occultation", f"kind {event['kind']}")
    check(event["satellites"] == ["Ganymede", "Io"], f"satellites {event['satellites']}")
    span = datetime.datetime(2014, 11, 1)
    near(event["start"], span + datetime.timedelta(seconds=29594.56), 30, "first contact")
    near(event["peak"], span + datetime.timedelta(seconds=29691.33), 30, "maximum")
    near(event["end"], span + datetime.timedelta(seconds=29788.20), 30, "last contact")
    check(event["delta_t"] == 0, f"delta_t {event['delta_t']}")
    check(isinstance(event["drop"], float) and 0 < event["drop"] < 1, f"drop {event['drop']}")
    check(event["observable"] is False, "08:14 UT is daytime at Rome")

    # A mutual eclipse carries its umbral contacts inside its penumbral ones.
    eclipses = [p for p in answer(folder, "mutual", "--from", "2026-11-01", "--to",
                                  "2026-11-10") if p["kind"] == "mutual-eclipse"]
    umbral = [p for p in eclipses if "umbra_start" in p]
    check(umbral, "an eclipse with umbral contacts in ten days of November 2026")
    for p in umbral:
        check(instant(p["start"]) <= instant(p["umbra_start"]) <= instant(p["peak"])
              <= instant(p["umbra_end"]) <= instant(p["end"]),
              f"the contacts of {p} in order")

    # The rare sights of early 2015: the triple of January 24 inside the
    # double shadow transit it belongs to, each with its middle; the fields
    # of each kind.
    rare = answer(folder, "rare", "--from", "2015", "--to", "2015", "--kinds",
                  "double-shadow,triple-shadow")
    triples = [p for p in rare if p["kind"] == "triple-shadow"]
    check(len(triples) == 1, f"one triple shadow transit in 2015: {len(triples)}")
    triple = triples[0]
    check(set(triple) == {"kind", "satellites", "start", "end", "peak", "delta_t",
                          "observable"}, f"the triple's fields: {sorted(triple)}")
    check(triple["satellites"] == ["Io", "Europa", "Callisto"],
          f"satellites {triple['satellites']}")
    check(instant(triple["start"]) < instant(triple["peak"]) < instant(triple["end"]),
          "the triple's middle inside it")
    holding = [p for p in rare if p["kind"] == "double-shadow"
               and instant(p["start"]) <= instant(triple["start"])
               and instant(triple["end"]) <= instant(p["end"])]
    check(len(holding) == 1, "the double shadow transit around the triple")
    check(isinstance(triple["delta_t"], float) and 60 < triple["delta_t"] < 75,
          f"delta_t {triple['delta_t']}")
    without = answer(folder, "rare", "--from", "2009", "--to", "2009", "--kinds",
                     "no-satellites")
    check(len(without) == 1 and set(without[0]) == {"kind", "satellites", "start", "end",
                                                    "delta_t", "observable"},
          f"Jupiter without satellites in 2009: {without}")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
