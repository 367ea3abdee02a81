// The central meridian of Jupiter in Systems I, II and III, as Astronomy
// Engine (npm astronomy-engine 2.1.19) gives the pieces: Jupiter's
// geocentric place corrected for light time (VSOP87, J2000 equator), the
// IAU (WGCCRE) pole of Jupiter at the time the light left it, and the IAU
// rotations W = 67.1 + 877.900 d (System I), 43.3 + 870.270 d (System II) and
// 284.95 + 870.5360000 d (System III, Astronomy Engine's own spin angle).
// The meridian is W less the angle, along Jupiter's equator from its node on
// the J2000 equator, of the direction from Jupiter to the Earth: the west
// longitude of the sub-Earth point.
//
// Prints one row a line: the label, d (dynamical days from J2000.0 of the
// instant, as the ephemeris takes it), then the meridians in the three
// systems, degrees. In a scratch folder:
//   npm install astronomy-engine@2.1.19 && node rotation_references.mjs
import * as Astronomy from 'astronomy-engine';

const DEG = Math.PI / 180;
const systems = [[67.1, 877.900], [43.3, 870.270], [284.95, 870.5360000]];

function centralMeridians(time) {
    const geo = Astronomy.GeoVector(Astronomy.Body.Jupiter, time, false);
    const distance = Math.hypot(geo.x, geo.y, geo.z);
    const emitted = time.AddDays(-distance / Astronomy.C_AUDAY);
    const axis = Astronomy.RotationAxis(Astronomy.Body.Jupiter, emitted);
    const a0 = axis.ra * 15 * DEG;
    const d0 = axis.dec * DEG;
    const pole = [Math.cos(d0) * Math.cos(a0), Math.cos(d0) * Math.sin(a0), Math.sin(d0)];
    const node = [-Math.sin(a0), Math.cos(a0), 0];
    const east = [pole[1] * node[2] - pole[2] * node[1], pole[2] * node[0] - pole[0] * node[2],
                  pole[0] * node[1] - pole[1] * node[0]];
    const toEarth = [-geo.x / distance, -geo.y / distance, -geo.z / distance];
    const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    const phi = Math.atan2(dot(toEarth, east), dot(toEarth, node)) / DEG;
    return systems.map(([w0, rate]) => (((w0 + rate * emitted.tt - phi) % 360) + 360) % 360);
}

const instants = [
    ['1950-06-01T21:00Z'], ['1959-01-15T03:00Z'], ['1968-09-10T21:00Z'], ['1977-04-05T21:00Z'],
    ['1986-11-20T21:00Z'], ['1992-12-16T00:00Z'], ['1995-07-01T21:00Z'], ['2003-03-20T01:25Z'],
    ['2012-08-15T21:00Z'], ['2023-11-04T20:00Z'], ['2031-02-28T21:00Z'], ['2040-10-10T21:00Z'],
    ['2050-02-01T21:00Z'],
];
for (const [label] of instants) {
    const time = Astronomy.MakeTime(new Date(label));
    const cm = centralMeridians(time);
    console.log(label, time.tt.toFixed(6), cm.map((x) => x.toFixed(3)).join(' '));
}
