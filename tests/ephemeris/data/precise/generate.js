// Reference data for the precise satellite theory's tests, computed with
// astronomy-engine (its Jupiter-moon model follows the IMCCE's L1.2 theory;
// the planets its VSOP87 series). See README.md in this folder.
//
//   npm ci && node generate.js
//
// writes events.txt, planets.txt and meeus_example.txt next to this file.
// The output depends only on the pinned astronomy-engine and on the fixed
// seed below: running it again gives the same files.

'use strict';

const fs = require('fs');
const path = require('path');
const A = require('astronomy-engine');
const A_VERSION = JSON.parse(fs.readFileSync(
    path.join(__dirname, 'node_modules', 'astronomy-engine', 'package.json'), 'utf8')).version;

// ---------------------------------------------------------------------------
// Constants, the same as the C++ geometry's.

const J2000 = 2451545.0;
const AU_KM = 149597870.7;
const JUPITER_RADIUS_KM = 71492;       // equatorial, 1 bar
const POLAR_RATIO = 0.9351;            // polar / equatorial radius
const LIGHT_DAYS_PER_AU = 499.004783836 / 86400;
const STEP_SECONDS = 60;
const TOLERANCE_SECONDS = 0.01;

// Nights sampled over 1990-2040: 1990 January 1 to 2040 December 31, noon TT.
const FIRST_NIGHT = 2447893.0;
const LAST_NIGHT = 2466520.0;
const NIGHTS = 480;
const SEED = 20160107;

// ---------------------------------------------------------------------------
// Vectors in astronomy-engine's J2000 equatorial frame (EQJ), AU.

const add = (a, b) => [a[0] + b[0], a[1] + b[1], a[2] + b[2]];
const sub = (a, b) => [a[0] - b[0], a[1] - b[1], a[2] - b[2]];
const scale = (k, a) => [k * a[0], k * a[1], k * a[2]];
const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                         a[0] * b[1] - a[1] * b[0]];
const norm = (a) => Math.sqrt(dot(a, a));
const unit = (a) => scale(1 / norm(a), a);
const vec = (v) => [v.x, v.y, v.z];

const at = (jdTT) => A.AstroTime.FromTerrestrialTime(jdTT - J2000);
const helio = (body, jdTT) => vec(A.HelioVector(body, at(jdTT)));
const moons = (jdTT) => {
    const m = A.JupiterMoons(at(jdTT));
    return [m.io, m.europa, m.ganymede, m.callisto].map((s) => [s.x, s.y, s.z]);
};
const pole = (jdTT) => vec(A.RotationAxis(A.Body.Jupiter, at(jdTT)).north);

/// Offsets of a direction `d` from Jupiter's direction `u` (unit vectors
/// from the viewer) in units of Jupiter's apparent equatorial radius seen
/// from `distance` AU, with Jupiter's pole `p`: X west, Y north.
function skyOffsets(d, u, p, distance) {
    const north = unit(sub(p, scale(dot(p, u), u)));
    const west = cross(u, north);
    const tangent = scale(1 / dot(d, u), sub(d, scale(dot(d, u), u)));
    const radius = JUPITER_RADIUS_KM / (distance * AU_KM);
    return {X: dot(tangent, west) / radius, Y: dot(tangent, north) / radius,
            declination: Math.asin(-dot(p, u))};
}

function insideOutline(o) {
    const s = Math.sin(o.declination), c = Math.cos(o.declination);
    const polar = Math.sqrt(POLAR_RATIO * POLAR_RATIO * c * c + s * s);
    const y = o.Y / polar;
    return o.X * o.X + y * y < 1;
}

/// Whether the line from `source` through a satellite at `through` meets
/// Jupiter (centre `jup`, pole `p`) beyond the satellite at a point whose
/// side of the planet is turned to `target` (heliocentric vectors, AU). From
/// the Sun to the Earth: the satellite's shadow falls where the Earth sees
/// it; from the Earth to the Sun: the satellite stands before the disk as it
/// is lit. Worked out in Jupiter radii from its centre, stretched along the
/// pole by 1 / POLAR_RATIO: there the planet is the unit sphere, and a
/// stretch keeps lines straight, the planet's inside inside and its tangent
/// planes tangent, so the point met and the side of its tangent plane the
/// target is on stay what they are.
function meetsFacing(source, through, target, jup, p) {
    const radiusAu = JUPITER_RADIUS_KM / AU_KM;
    const stretch = (v) => {
        const r = scale(1 / radiusAu, sub(v, jup));
        return add(r, scale((1 / POLAR_RATIO - 1) * dot(r, p), p));
    };
    const from = stretch(source), sat = stretch(through), eye = stretch(target);
    const d = unit(sub(sat, from));
    // sat + t d on the unit sphere: t^2 + 2 b t + c = 0.
    const b = dot(sat, d), c = dot(sat, sat) - 1;
    const disc = b * b - c;
    if (c <= 0 || disc <= 0) return false;
    const t = -b - Math.sqrt(disc);
    if (t <= 0) return false;
    const q = add(sat, scale(t, d));
    // On the unit sphere the outward normal at q is q itself.
    return dot(q, sub(eye, q)) > 0;
}

/// The four tests of the four satellites for an observer at the Earth's
/// centre at the dynamical instant jdTT, with every light time solved.
function tests(jdTT) {
    const earth = helio(A.Body.Earth, jdTT);
    // Jupiter's centre when the light we see left it.
    const jup = jupiterFromEarth(jdTT).heliocentric;
    const tJ = jdTT - norm(sub(jup, earth)) * LIGHT_DAYS_PER_AU;
    const u = unit(sub(jup, earth));
    const p = pole(tJ);
    const jovian = moons(tJ);
    const out = [];
    for (let i = 0; i < 4; ++i) {
        // The satellite when the light we see left it.
        let ts = tJ, sat = add(jup, jovian[i]);
        for (let k = 0; k < 2; ++k) {
            ts = jdTT - norm(sub(sat, earth)) * LIGHT_DAYS_PER_AU;
            sat = add(helio(A.Body.Jupiter, ts), moons(ts)[i]);
        }
        const seen = skyOffsets(unit(sub(sat, earth)), u, p, norm(sub(jup, earth)));
        const behind = dot(sub(sat, jup), u) > 0;
        const onDisk = insideOutline(seen);
        // In transit before the disk as it is lit, as the published tables
        // time transits: the Earth's line through the satellite meets the
        // planet where the Sun is up.
        const transit = meetsFacing(earth, sat, [0, 0, 0], jup, p);

        // Its shadow on the disk at tJ, cast when the sunlight passed the
        // satellite: earlier by the light time between the two.
        let tc = tJ, casting = add(jup, jovian[i]);
        for (let k = 0; k < 2; ++k) {
            tc = tJ - (norm(jup) - norm(casting)) * LIGHT_DAYS_PER_AU;
            casting = add(helio(A.Body.Jupiter, tc), moons(tc)[i]);
        }
        const shadow = meetsFacing([0, 0, 0], casting, earth, jup, p);

        // The satellite as seen (at ts) in the shadow of Jupiter where the
        // sunlight passed the planet.
        let tp = ts, planet = helio(A.Body.Jupiter, ts);
        for (let k = 0; k < 2; ++k) {
            tp = ts - (norm(sat) - norm(planet)) * LIGHT_DAYS_PER_AU;
            planet = helio(A.Body.Jupiter, tp);
        }
        const beyond = norm(sat) > norm(planet);
        const eclipse = skyOffsets(unit(sat), unit(planet), p, norm(planet));

        out.push([transit, shadow,
                  beyond && insideOutline(eclipse), onDisk && behind]);
    }
    return out;
}

const KINDS = ['T', 'S', 'E', 'O'];  // transit, shadow transit, eclipse, occultation

/// The contacts in (start, start + 1 day], seconds after start, found as
/// the C++ code finds them: a step of a minute, bisection to 0.01 s.
function nightEvents(start) {
    const f = (s) => tests(start + s / 86400);
    const events = [];
    let before = f(0);
    for (let k = 1; k <= 86400 / STEP_SECONDS; ++k) {
        const now = f(k * STEP_SECONDS);
        for (let i = 0; i < 4; ++i) {
            for (let j = 0; j < 4; ++j) {
                if (before[i][j] === now[i][j]) continue;
                let lo = (k - 1) * STEP_SECONDS, hi = k * STEP_SECONDS;
                while (hi - lo > TOLERANCE_SECONDS) {
                    const mid = 0.5 * (lo + hi);
                    if (f(mid)[i][j] === now[i][j]) hi = mid; else lo = mid;
                }
                events.push({s: hi, code: `${i}${KINDS[j]}${now[i][j] ? 'b' : 'e'}`});
            }
        }
        before = now;
    }
    events.sort((a, b) => a.s - b.s);
    return events;
}

// A small linear congruential generator, so that the nights are the same on
// every run.
function* nightsSample() {
    let x = SEED;
    const seen = new Set();
    while (seen.size < NIGHTS) {
        x = (1103515245 * x + 12345) % 2147483648;
        const night = FIRST_NIGHT + Math.floor((x / 2147483648) * (LAST_NIGHT - FIRST_NIGHT + 1));
        if (seen.has(night)) continue;
        seen.add(night);
        yield night;
    }
}

function writeEvents() {
    const lines = [
        '# Galilean satellite contacts by astronomy-engine ' + A_VERSION + ' (generate.js).',
        '# "night JD dT": a night from JD (TT, noon) to JD + 1; dT = TT - UT, seconds, as',
        '# astronomy-engine has it. Then one contact a line: satellite (0 Io .. 3 Callisto),',
        '# T transit, S shadow transit, E eclipse, O occultation, b begins / e ends,',
        '# and the seconds after the night\'s start (TT).',
    ];
    const nights = [...nightsSample()].sort((a, b) => a - b);
    for (const night of nights) {
        const t = at(night);
        lines.push(`night ${night.toFixed(1)} ${((t.tt - t.ut) * 86400).toFixed(2)}`);
        for (const e of nightEvents(night)) lines.push(`${e.code} ${e.s.toFixed(2)}`);
    }
    fs.writeFileSync(path.join(__dirname, 'events.txt'), lines.join('\n') + '\n');
}

/// Jupiter seen from the Earth's centre at jdTT: where it was when the light
/// left it, from the Earth and from the Sun.
function jupiterFromEarth(jdTT) {
    const earth = helio(A.Body.Earth, jdTT);
    let tau = 0, jup;
    for (let i = 0; i < 4; ++i) {
        jup = helio(A.Body.Jupiter, jdTT - tau);
        tau = norm(sub(jup, earth)) * LIGHT_DAYS_PER_AU;
    }
    return {geocentric: sub(jup, earth), heliocentric: jup};
}

function writePlanets() {
    const lines = [
        '# Jupiter by astronomy-engine ' + A_VERSION + ' (generate.js), AU, J2000 mean equator',
        '# (EQJ), for an observer at the Earth\'s centre at JD (TT), with the light time:',
        '# JD, the Earth-to-Jupiter vector x y z, Jupiter\'s heliocentric x y z; every 20',
        '# days over 1990-2040.',
    ];
    for (let jd = FIRST_NIGHT; jd <= LAST_NIGHT; jd += 20) {
        const j = jupiterFromEarth(jd);
        lines.push([jd.toFixed(1), ...j.geocentric.map((v) => v.toFixed(10)),
                    ...j.heliocentric.map((v) => v.toFixed(10))].join(' '));
    }
    fs.writeFileSync(path.join(__dirname, 'planets.txt'), lines.join('\n') + '\n');
}

function writeMeeusExample() {
    // Meeus, example 44.b: 1992 December 16, 0h UT, JDE 2448972.50068. The
    // geometric vector from the Earth to Jupiter with the light time, as the
    // book's VSOP87 gives it.
    const jde = 2448972.50068;
    const g = jupiterFromEarth(jde).geocentric;
    fs.writeFileSync(path.join(__dirname, 'meeus_example.txt'),
                     '# JDE, then the Earth-to-Jupiter vector with light time, AU, EQJ, by\n' +
                         '# astronomy-engine ' + A_VERSION + ' (generate.js).\n' +
                         [jde.toFixed(5), ...g.map((v) => v.toFixed(12))].join(' ') + '\n');
}

writeMeeusExample();
writePlanets();
writeEvents();
