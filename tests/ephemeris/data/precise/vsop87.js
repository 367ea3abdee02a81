// Writes out Jupiter's VSOP87 series as astronomy-engine 2.1.19 carries them,
// as the C++ tables of ephemeris/vsop87_jupiter.cpp (the lines after "The
// series"): node vsop87.js > series.txt. The library keeps them in a
// constant of its own source, which this reads without running the rest.
'use strict';
const fs = require('fs');
const source = fs.readFileSync(require('path').join(__dirname, 'node_modules', 'astronomy-engine', 'astronomy.js'), 'utf8');
const start = source.indexOf('const vsop = {') + 'const vsop = '.length;
let depth = 0;
let end = start;
for (; end < source.length; ++end) {
    if (source[end] === '{') ++depth;
    if (source[end] === '}' && --depth === 0) break;
}
// The constant is plain data: numbers in nested arrays.
const vsop = JSON.parse(
    source.slice(start, end + 1).replace(/([A-Za-z]+):/g, '"$1":').replace(/,(\s*[\]}])/g, '$1'));
const names = ['Longitude', 'Latitude', 'Radius'];
let out = '';
vsop.Jupiter.forEach((coordinate, c) => {
    coordinate.forEach((series, power) => {
        out += `constexpr Term k${names[c]}${power}[] = {\n`;
        for (const [amplitude, phase, frequency] of series)
            out += `    {${amplitude}, ${phase}, ${frequency}},\n`;
        out += '};\n';
    });
});
process.stdout.write(out);
