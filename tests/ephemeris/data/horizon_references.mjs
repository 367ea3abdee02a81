// Recomputes the reference values of the horizon, twilight and diameter tests
// (test_horizon.cpp, test_twilight.cpp, test_diameter.cpp, and the Sun's
// altitudes of test_events.cpp) with an independent library, Astronomy Engine
// (npm astronomy-engine, VSOP87 planets, IAU 2006 precession and nutation),
// and prints them in the tests' units. How to run it, and how its figures
// compare with the committed ones, is in README.md beside this file.
//
// Conventions, as the tests take them: geometric altitudes (no refraction),
// geocentric places precessed to the date, clock times of the selected
// reference (Universal Time, Central European mean time UT+1, summer time
// UT+2), sites east and north positive.

import * as Astronomy from 'astronomy-engine';

const kRisingAltitude = -0.5667;  // the standard altitude of a planet's rising, degrees
const kScanSeconds = 30;

/// The instant `hours` after 0h UT of the civil date day/month/year.
function utInstant(year, month, day, hours) {
    return Astronomy.MakeTime(new Date(Date.UTC(year, month - 1, day) + hours * 3600e3));
}

function observerOf(longitude, latitude) {
    return new Astronomy.Observer(latitude, longitude, 0);
}

/// Geocentric equatorial place of the date (right ascension in hours,
/// declination in degrees, distance in AU).
function placeOfDate(body, time) {
    return Astronomy.Equator(body, time, new Astronomy.Observer(0, 0, 0), true, true);
}

/// Altitude, degrees, of a body at the instant from its place at `placeTime`
/// (the instant itself unless given) and the sidereal time of the instant.
function altitude(body, time, observer, placeTime = time) {
    const eq = placeOfDate(body, placeTime);
    return Astronomy.Horizon(time, observer, eq.ra, eq.dec).altitude;
}

function minutesText(minutes) {
    return minutes < 0 ? '-' : (Math.round(minutes * 2) / 2).toFixed(1);
}

/// Jupiter's rising, culmination and setting in the civil day of the
/// reference (offset hours from UT), scanned every 30 s, as minutes after the
/// civil midnight (-1 where there is none), and its altitude at the clock
/// hour `ore`.
function jupiterDay(year, month, day, longitude, latitude, offset, ore) {
    const observer = observerOf(longitude, latitude);
    const at = (clockMinutes) =>
        altitude(Astronomy.Body.Jupiter, utInstant(year, month, day, clockMinutes / 60 - offset),
                 observer);
    let rise = -1, set = -1, culm = -1, top = -Infinity;
    let previous = at(0);
    for (let s = kScanSeconds; s <= 86400; s += kScanSeconds) {
        const minutes = s / 60;
        const h = at(minutes);
        if (previous < kRisingAltitude && h >= kRisingAltitude) rise = minutes;
        if (previous >= kRisingAltitude && h < kRisingAltitude) set = minutes;
        if (h > top) {
            top = h;
            culm = minutes;
        }
        previous = h;
    }
    return {rise, culm, set, altitude: at(ore * 60)};
}

const references = {
    days: [
        // name, D, M, Y, longitude, latitude (degrees and minutes added), offset, ore
        ['Roma, 2024-03-15, TU', 15, 3, 2024, 12 + 30 / 60, 41 + 54 / 60, 0, 21],
        ['Milano, 2023-12-07, TU', 7, 12, 2023, 9 + 11 / 60, 45 + 28 / 60, 0, 22],
        ['Roma, opposition 2022-09-26, TM', 26, 9, 2022, 12 + 30 / 60, 41 + 54 / 60, 1, 23],
        ['Berlino, 2024-08-20, OE', 20, 8, 2024, 13 + 24 / 60, 52 + 31 / 60, 2, 5],
        ['London, minutes west, 2023-10-10, TU', 10, 10, 2023, -8 / 60, 51 + 30 / 60, 0, 23],
        ['Madrid, degrees and minutes west, 2021-08-20, TU', 20, 8, 2021, -3 - 42 / 60,
         40 + 25 / 60, 0, 2],
        ['Boise, culmination past midnight, 1995-10-01, TM', 1, 10, 1995, -115, 45, 1, 1],
        ['Tromso, always above the horizon, 2013-12-15, TU', 15, 12, 2013, 18 + 57 / 60,
         69 + 39 / 60, 0, 12],
        ['Tromso, never above the horizon, 2019-06-15, TU', 15, 6, 2019, 18 + 57 / 60,
         69 + 39 / 60, 0, 12],
        ['Roma, 2022-05-08 (right ascension through 0)', 8, 5, 2022, 12.5, 41.9, 0, 0],
        ['Roma, 2022-05-09', 9, 5, 2022, 12.5, 41.9, 0, 0],
        ['Roma, 2010-09-14, retrograde', 14, 9, 2010, 12.5, 41.9, 0, 0],
        ['Roma, 2010-09-15, retrograde', 15, 9, 2010, 12.5, 41.9, 0, 0],
    ],
    places: [
        ['1900 January 1', 1, 1, 1900],
        ['2022 September 26, opposition', 26, 9, 2022],
        ['2024 March 15', 15, 3, 2024],
        ['2050 January 1', 1, 1, 2050],
    ],
    // name, D, M, Y, clock hours, longitude, latitude, offset: the Sun's place
    // of 0h UT of the civil date, the sidereal time of the instant.
    sun: [
        ['Roma, solstice, local noon: high', 21, 6, 2024, 12 + 10 / 60, 12.5, 41.9, 1],
        ['Roma, solstice, afternoon', 21, 6, 2024, 13, 12.5, 41.9, 1],
        ['Roma, solstice, 1:00 TM: below the horizon', 21, 6, 2024, 1, 12.5, 41.9, 1],
        ['Roma, winter, 0:30 TM: deep night', 15, 1, 2024, 0.5, 12.5, 41.9, 1],
        ['Roma, equinox, 15:00 TM', 21, 3, 2024, 15, 12.5, 41.9, 1],
        ['Roma, equinox, 15:00 TU', 21, 3, 2024, 15, 12.5, 41.9, 0],
        ['New York, 18:30 TU', 15, 3, 2024, 18.5, -74, 40.7, 0],
        ['New York, 0:30 TM of the 15th (Sun of the 15th)', 15, 1, 2024, 0.5, -74, 40.7, 1],
    ],
    // name, Julian Day (UT), longitude, latitude: the Sun of the instant.
    sunAtInstant: [
        ['Roma, 2016 January 7, 22h UT', 2457395.416667, 12.5, 41.9],
        ['Roma, 2024 June 21, 19:30 UT, twilight', 2460483.3125, 12.5, 41.9],
        ['New York, 2024 March 15, 23h UT, sunset', 2460385.458333, -74, 40.7],
    ],
    diameters: [
        ['opposition 2022-09-26', 26, 9, 2022],
        ['conjunction 2023-04-11', 11, 4, 2023],
        ['opposition 2023-11-03', 3, 11, 2023],
    ],
};

console.log('Jupiter at the horizon: clock minutes of the reference, altitude at ore:00');
console.log('name | culmination | rising | setting | altitude');
for (const [name, D, M, Y, lon, lat, offset, ore] of references.days) {
    const r = jupiterDay(Y, M, D, lon, lat, offset, ore);
    console.log(`${name} | ${minutesText(r.culm)} | ${minutesText(r.rise)} | ` +
                `${minutesText(r.set)} | ${r.altitude.toFixed(2)}`);
}

console.log('\nJupiter at 0h UT: right ascension and declination of the date, distance');
for (const [name, D, M, Y] of references.places) {
    const eq = placeOfDate(Astronomy.Body.Jupiter, utInstant(Y, M, D, 0));
    console.log(`${name} | ${(eq.ra * 15).toFixed(3)} | ${eq.dec.toFixed(3)} | ` +
                `${eq.dist.toFixed(4)}`);
}

console.log('\nThe Sun with its place of 0h UT of the date, degrees');
for (const [name, D, M, Y, hours, lon, lat, offset] of references.sun) {
    const observer = observerOf(lon, lat);
    const instant = utInstant(Y, M, D, hours - offset);
    const h = altitude(Astronomy.Body.Sun, instant, observer, utInstant(Y, M, D, 0));
    console.log(`${name} | ${h.toFixed(3)}`);
}

console.log('\nThe Sun with its place of the instant, degrees');
for (const [name, jd, lon, lat] of references.sunAtInstant) {
    const time = Astronomy.MakeTime(jd - 2451545.0);
    console.log(`${name} | ${altitude(Astronomy.Body.Sun, time, observerOf(lon, lat)).toFixed(3)}`);
}

console.log('\nJupiter\'s equatorial diameter at 0h UT, 196.94" at 1 AU');
for (const [name, D, M, Y] of references.diameters) {
    const eq = placeOfDate(Astronomy.Body.Jupiter, utInstant(Y, M, D, 0));
    console.log(`${name} | ${(196.94 / eq.dist).toFixed(2)}`);
}
