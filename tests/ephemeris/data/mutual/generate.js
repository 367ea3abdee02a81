// Reference mutual events of the Galilean satellites for the tests of
// ephemeris/mutual_events.h, computed with astronomy-engine (its
// Jupiter-moon model follows the IMCCE's L1.2 theory, its planets VSOP87).
// See README.md in this folder.
//
//   npm ci && node generate.js
//
// writes events.txt next to this file. The output depends only on the
// pinned astronomy-engine: running it again gives the same file.

'use strict';

const fs = require('fs');
const path = require('path');
const A = require('astronomy-engine');
const A_VERSION = JSON.parse(fs.readFileSync(
    path.join(__dirname, 'node_modules', 'astronomy-engine', 'package.json'), 'utf8')).version;

// ---------------------------------------------------------------------------
// Constants, the same as the C++ code's.

const J2000 = 2451545.0;
const AU_KM = 149597870.7;
const LIGHT_DAYS_PER_AU = 499.004783836 / 86400;
const RADIUS_KM = [1821.6, 1560.8, 2631.2, 2410.3];  // Io, Europa, Ganymede, Callisto
const SUN_RADIUS_KM = 695700;
const STEP_SECONDS = 60;
const TOLERANCE_SECONDS = 0.01;
const PAIRS = [[0, 1], [0, 2], [0, 3], [1, 2], [1, 3], [2, 3]];

// The spans, JD TT from and to: the 2014-2015 season and part of the
// 2026-2027 one.
const SPANS = [[2456962.5, 2457234.5],    // 2014 November 1 to 2015 July 31
               [2461376.5, 2461465.5]];   // 2026 December 1 to 2027 February 28

// ---------------------------------------------------------------------------
// Vectors in astronomy-engine's J2000 equatorial frame (EQJ), km.

const add = (a, b) => [a[0] + b[0], a[1] + b[1], a[2] + b[2]];
const sub = (a, b) => [a[0] - b[0], a[1] - b[1], a[2] - b[2]];
const scale = (k, a) => [k * a[0], k * a[1], k * a[2]];
const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
const norm = (a) => Math.sqrt(dot(a, a));
const vec = (v) => [v.x * AU_KM, v.y * AU_KM, v.z * AU_KM];

const at = (jdTT) => A.AstroTime.FromTerrestrialTime(jdTT - J2000);
const helio = (body, jdTT) => vec(A.HelioVector(body, at(jdTT)));
function moon(jdTT, i) {
    const m = A.JupiterMoons(at(jdTT));
    const s = [m.io, m.europa, m.ganymede, m.callisto][i];
    return [s.x * AU_KM, s.y * AU_KM, s.z * AU_KM];
}
/// Satellite i from the Sun at jdTT.
const satellite = (jdTT, i) => add(helio(A.Body.Jupiter, jdTT), moon(jdTT, i));

/// Satellite i as the Earth's centre sees it at jdTT: heliocentric where it
/// was when the light left it, with every light time solved.
function seen(jdTT, earth, i) {
    let t = jdTT, p = satellite(t, i);
    for (let k = 0; k < 3; ++k) {
        t = jdTT - norm(sub(p, earth)) * LIGHT_DAYS_PER_AU / AU_KM;
        p = satellite(t, i);
    }
    return {t, p};
}

/// The four satellites as the Earth's centre sees them at jdTT; the last
/// instant's kept, as a search asks for it once for each of twelve pairs
/// and kinds.
let lastState = null;
function state(jdTT) {
    if (lastState && lastState.jdTT === jdTT) return lastState;
    const earth = helio(A.Body.Earth, jdTT);
    lastState = {jdTT, earth, seen: [0, 1, 2, 3].map((i) => seen(jdTT, earth, i))};
    return lastState;
}

/// Occultation of the pair at jdTT: the target's offset from the actor's
/// line of sight at the target's distance and the contact distance, km.
function occultation(jdTT, pair) {
    const {earth, seen: s} = state(jdTT);
    const g = pair.map((i) => sub(s[i].p, earth));
    const firstNearer = norm(g[0]) < norm(g[1]);
    const [a, t] = firstNearer ? [0, 1] : [1, 0];
    const dt = norm(g[t]);
    const k = dt / dot(g[a], scale(1 / dt, g[t]));
    const separation = norm(sub(scale(k, g[a]), g[t]));
    return {actor: pair[a], target: pair[t], separation,
            outer: RADIUS_KM[pair[t]] + k * RADIUS_KM[pair[a]], inner: null};
}

/// Eclipse of the pair at jdTT: the target where it was when the light
/// reaching the Earth left it, the actor when the sunlight reaching the
/// target passed it.
function eclipse(jdTT, pair) {
    const all = state(jdTT).seen;
    const s = pair.map((i) => all[i]);
    const firstNearer = norm(s[0].p) < norm(s[1].p);
    const [a, t] = firstNearer ? [0, 1] : [1, 0];
    const target = s[t].p;
    let ta = s[t].t, actor = satellite(ta, pair[a]);
    for (let k = 0; k < 3; ++k) {
        ta = s[t].t - (norm(target) - norm(actor)) * LIGHT_DAYS_PER_AU / AU_KM;
        actor = satellite(ta, pair[a]);
    }
    const D = norm(actor);
    const axis = scale(1 / D, actor);
    const d = sub(target, actor);
    const behind = dot(d, axis);
    const separation = norm(sub(d, scale(behind, axis)));
    const ra = RADIUS_KM[pair[a]], rt = RADIUS_KM[pair[t]];
    const umbra = ra - behind * (SUN_RADIUS_KM - ra) / D;
    const penumbra = ra + behind * (SUN_RADIUS_KM + ra) / D;
    return {actor: pair[a], target: pair[t], separation, behind,
            outer: behind > 0 ? rt + penumbra : -1, inner: behind > 0 ? rt + Math.abs(umbra) : -1};
}

const KINDS = {O: occultation, E: eclipse};

/// Bisection to TOLERANCE_SECONDS of the sign change of f between lo and hi
/// (seconds after `start`).
function bisect(f, lo, hi) {
    const flo = f(lo) < 0;
    while (hi - lo > TOLERANCE_SECONDS) {
        const mid = 0.5 * (lo + hi);
        if ((f(mid) < 0) === flo) lo = mid; else hi = mid;
    }
    return 0.5 * (lo + hi);
}

/// Golden-section search of the least of f in [lo, hi].
function least(f, lo, hi) {
    const r = (Math.sqrt(5) - 1) / 2;
    let a = hi - r * (hi - lo), b = lo + r * (hi - lo), fa = f(a), fb = f(b);
    while (hi - lo > TOLERANCE_SECONDS) {
        if (fa < fb) { hi = b; b = a; fb = fa; a = hi - r * (hi - lo); fa = f(a); }
        else { lo = a; a = b; fa = fb; b = lo + r * (hi - lo); fb = f(b); }
    }
    return 0.5 * (lo + hi);
}

/// The scan of one pair and kind: the contacts where the separation crosses
/// the contact distances between minute samples, and the least separation
/// between the first and last contact.
class PairScan {
    constructor(start, code, pair) {
        this.code = code;
        this.g = (s) => KINDS[code](start + s / 86400, pair);
        this.before = null;
        this.open = null;
        this.events = [];
    }

    add(k) {
        const now = this.g(k * STEP_SECONDS);
        const before = this.before;
        this.before = now;
        if (!before) return;
        const lo = (k - 1) * STEP_SECONDS, hi = k * STEP_SECONDS;
        const outer = (s) => { const x = this.g(s); return x.separation - x.outer; };
        const inner = (s) => { const x = this.g(s); return x.separation - x.inner; };
        const wasIn = before.separation < before.outer, isIn = now.separation < now.outer;
        if (!wasIn && isIn) this.open = {first: bisect(outer, lo, hi), umbra: [], samples: []};
        if (!this.open) return;
        if (this.code === 'E') {
            const wasU = before.separation < before.inner, isU = now.separation < now.inner;
            if (wasU !== isU) this.open.umbra.push(bisect(inner, lo, hi));
        }
        if (isIn) this.open.samples.push([hi, now.separation]);
        if (wasIn && !isIn) this.close(bisect(outer, lo, hi));
    }

    close(last) {
        const open = this.open;
        this.open = null;
        // A golden-section search about the least of the minute samples.
        let best = open.first, bestSep = Infinity;
        for (const [s, x] of open.samples) if (x < bestSep) { bestSep = x; best = s; }
        const m = least((s) => this.g(s).separation, Math.max(open.first, best - STEP_SECONDS),
                        Math.min(last, best + STEP_SECONDS));
        const x = this.g(m);
        this.events.push({code: this.code, actor: x.actor, target: x.target, first: open.first,
                          last, umbra: open.umbra, maximum: m, separation: x.separation,
                          outer: x.outer});
    }
}

function spanEvents(from, to) {
    const scans = [];
    for (const code of ['O', 'E']) for (const pair of PAIRS) scans.push(new PairScan(from, code, pair));
    const steps = Math.round((to - from) * 86400 / STEP_SECONDS);
    for (let k = 0; k <= steps; ++k) for (const scan of scans) scan.add(k);
    // An event open at the span's end, or begun before its start, is left out.
    const all = [];
    for (const scan of scans) all.push(...scan.events.filter((e) => e.first > 0));
    return all.sort((a, b) => a.maximum - b.maximum);
}

function main() {
    const lines = [
        '# Mutual events of the Galilean satellites by astronomy-engine ' + A_VERSION +
            ' (generate.js).',
        '# "span FROM TO": Julian Days TT. Then one event a line: O occultation or E eclipse,',
        '# actor and target (0 Io .. 3 Callisto), first and last contact (an eclipse\'s:',
        '# the penumbra\'s), the maximum, all in seconds TT after the span\'s start, the least',
        '# separation and the contact distance then, km, and an eclipse\'s umbral contacts',
        '# (seconds) where it has them.',
    ];
    for (const [from, to] of SPANS) {
        lines.push(`span ${from.toFixed(1)} ${to.toFixed(1)}`);
        for (const e of spanEvents(from, to)) {
            const umbra = e.umbra.length === 2 ? ` ${e.umbra[0].toFixed(2)} ${e.umbra[1].toFixed(2)}` : '';
            lines.push(`${e.code} ${e.actor} ${e.target} ${e.first.toFixed(2)} ${e.last.toFixed(2)} ` +
                       `${e.maximum.toFixed(2)} ${e.separation.toFixed(1)} ${e.outer.toFixed(1)}${umbra}`);
        }
    }
    fs.writeFileSync(path.join(__dirname, 'events.txt'), lines.join('\n') + '\n');
}

main();
