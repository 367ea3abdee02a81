// The instant of a Meridiano and the whole instant
// (tests/support/whole_instant.h), one after the other, with the
// shortcuts (the kept places and results, the exact rounding of the texts)
// against the plain computation, bit for bit, over thousands of instants in
// an order that keeps, reuses and replaces what the stores hold: minutes
// through evenings, an animation's steps across midnights, dates back and
// forth, sites and references taking turns on the same date, a date written
// two ways, and boxes far outside the calendar.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/whole_instant.h"

namespace {

using tavrel::test::InstantBoxes;
using tavrel::test::InstantSettings;
using tavrel::test::MeridianoInstant;
using tavrel::test::meridianoInstant;
using tavrel::test::WholeInstant;
using tavrel::test::wholeInstant;

constexpr float kTU = -1.0f, kTM = 0.0f, kOE = 1.0f;

/// Every number of an instant by its bits and every text, by name.
struct Flat {
    std::vector<std::pair<std::string, std::uint64_t>> numbers;
    std::vector<std::pair<std::string, std::string>> texts;

    void add(const std::string& name, double x) {
        numbers.emplace_back(name, std::bit_cast<std::uint64_t>(x));
    }
    void add(const std::string& name, const std::optional<double>& x) {
        add(name + " given", x.has_value() ? 1.0 : 0.0);
        if (x) add(name, *x);
    }
    void add(const std::string& name, const std::array<double, 4>& xs) {
        for (std::size_t i = 0; i < xs.size(); ++i)
            add(name + "[" + std::to_string(i) + "]", xs[i]);
    }
    void text(const std::string& name, std::string_view t) { texts.emplace_back(name, t); }

    void add(const std::string& name, const tavrel::eph::JupiterForSatellites& j) {
        for (const auto& [member, x] : {std::pair{"JD", j.JD},
                                        {"d", j.d},
                                        {"V", j.V},
                                        {"M", j.M},
                                        {"N", j.N},
                                        {"J", j.J},
                                        {"A", j.A},
                                        {"B", j.B},
                                        {"K", j.K},
                                        {"R", j.R},
                                        {"r", j.r},
                                        {"Delta", j.Delta},
                                        {"psi", j.psi},
                                        {"lambda", j.lambda},
                                        {"Ds", j.Ds},
                                        {"De", j.De}}) {
            add(name + " " + member, x);
        }
    }
    void add(const std::string& name, const tavrel::eph::SatelliteSet& s) {
        add(name + " u", s.u);
        add(name + " r", s.r);
        add(name + " X", s.X);
        add(name + " Y", s.Y);
        add(name + " w", s.w);
        add(name + " G", s.G);
        add(name + " H", s.H);
    }

    void add(const tavrel::test::DiametroStep& d) {
        add("diameter", d.arcsec);
        text("DiametroA", d.text);
    }
    void add(const tavrel::test::TransitoStep& t) {
        add("passage", static_cast<double>(t.day.passage));
        add("culmination", t.day.culmination);
        add("rising", t.day.rising);
        add("setting", t.day.setting);
        add("altitude", t.day.altitude);
        text("Culmine", t.texts.culmine);
        text("Sorgere", t.texts.sorgere);
        text("Tramonto", t.texts.tramonto);
        text("Elevazione", t.texts.elevazione);
    }
    void add(const tavrel::test::CentralMeridianStep& cm) {
        for (const auto& [member, x] : {std::pair{"J", cm.jd.J},
                                        {"F", cm.jd.F},
                                        {"d", cm.jd.d},
                                        {"Dd", cm.jd.Dd},
                                        {"H_UT", cm.jd.H_UT},
                                        {"CM", cm.CM},
                                        {"theta", cm.spot.theta},
                                        {"asp", cm.spot.asp},
                                        {"offset", cm.spot.offset}}) {
            add(member, x);
        }
        text("MC", cm.mc);
    }
};

Flat flatten(const MeridianoInstant& w) {
    Flat f;
    f.add("Sole", w.sole.altitude);
    f.text("Visibilita", w.sole.caption);
    f.add("diagram", w.diagram.jup);
    f.add("diagram", w.diagram.sat);
    f.text("diagram De", w.diagram.de);
    f.text("diagram title", w.diagram.title);
    f.add(w.diametro);
    f.add(w.transito);
    f.add(w.centralMeridian);
    f.add("planet view", w.ombre.jup);
    f.add("planet view", w.ombre.sat);
    f.add("De used", w.ombre.deUsed);
    f.add("shadow Xs", w.ombre.shadows.Xs);
    f.add("shadow Ys", w.ombre.shadows.Ys);
    f.text("De", w.ombre.de);
    f.text("De shown", w.ombre.deShown);
    const auto& boxes = w.tempom.boxes;
    for (const auto& [member, x] : {std::pair{"Giorno", boxes.giorno},
                                    {"Mese", boxes.mese},
                                    {"Anno", boxes.anno},
                                    {"Ore", boxes.ore},
                                    {"Minuti", boxes.minuti}}) {
        f.add(member, x);
    }
    const auto& t = w.tempom.texts;
    for (const auto& [member, text] : {std::pair{"Giorno", &t.giorno},
                                       {"Mese", &t.mese},
                                       {"Anno", &t.anno},
                                       {"Ore", &t.ore},
                                       {"Minuti", &t.minuti}}) {
        f.text(std::string(member) + " text", *text);
    }
    return f;
}

/// The whole instant's numbers and texts after the Meridiano's, named apart.
void addWholeInstant(Flat& f, const WholeInstant& w) {
    Flat whole;
    whole.add(w.centralMeridian);
    whole.add("planet view", w.planetView.jup);
    whole.add("planet view with the theory's De", w.planetView.sat);
    whole.add(w.transito);
    whole.add("Sole", w.sunAltitude);
    whole.add(w.diametro);
    for (const auto& [name, bits] : whole.numbers) f.numbers.emplace_back("whole " + name, bits);
    for (const auto& [name, text] : whole.texts) f.texts.emplace_back("whole " + name, text);
}

/// What an instant computes: the Meridiano's steps, then the whole instant's.
Flat flatten(const InstantBoxes& b, const InstantSettings& s) {
    Flat f = flatten(meridianoInstant(b, s));
    addWholeInstant(f, wholeInstant(b, s));
    return f;
}

struct Instant {
    InstantBoxes boxes;
    InstantSettings settings;
};

const tavrel::eph::Site kRome{12, 30, 41, 54};
const tavrel::eph::Site kTromso{18, 57, 69, 39};  // Jupiter circumpolar or never up
const tavrel::eph::Site kSydney{151, 12, -33, -52};
/// On Rome's meridian, and on its parallel: a key that left out one of the
/// two would take one site for the other.
const tavrel::eph::Site kRomesMeridian{12, 30, 60, 0};
const tavrel::eph::Site kRomesParallel{-73, -30, 41, 54};

/// The instants, in the order they are computed.
std::vector<Instant> instants(char separator) {
    std::vector<Instant> out;
    auto at = [&](InstantBoxes b, const tavrel::eph::Site& site, float fuso) {
        out.push_back({b, InstantSettings{site, fuso, 69, 105, separator}});
    };
    // Minute after minute through an evening, as the minute buttons go.
    for (double m = 0; m < 600; ++m) at({26, 9, 2022, 18, m}, kRome, kOE);
    // An animation: steps of 8.27 minutes over four nights, the boxes
    // written back in normal form, so the dates change at midnight.
    InstantBoxes frame{30, 12, 2023, 20, 0};
    for (int n = 0; n < 700; ++n) {
        at(frame, kRome, kTM);
        const MeridianoInstant w = meridianoInstant(frame, out.back().settings);
        frame = {w.tempom.boxes.giorno, w.tempom.boxes.mese, w.tempom.boxes.anno,
                 w.tempom.boxes.ore, w.tempom.boxes.minuti + 8.273294495};
    }
    // Dates forward and back a day at a time, and back to one seen before.
    for (double day : {10.0, 11.0, 12.0, 11.0, 10.0, 9.0, 12.0, 30.0, 10.0}) {
        for (double m = 0; m < 60; m += 12) at({day, 3, 2003, 21, m}, kRome, kOE);
    }
    // Sites and references taking turns on one date: one instant after the
    // other differs in the reference alone, in the latitude alone, in the
    // longitude alone.
    const std::array<float, 3> references{kTU, kTM, kOE};
    const std::array<const tavrel::eph::Site*, 6> sites{&kRome,          &kRomesMeridian, &kRome,
                                                        &kRomesParallel, &kTromso,        &kSydney};
    for (int round = 0; round < 10; ++round) {
        const double minutes = round * 7;
        for (const tavrel::eph::Site* site : sites) {
            for (const float fuso : references) at({20, 6, 2024, 23, minutes}, *site, fuso);
        }
        for (const tavrel::eph::Site* site : sites) at({20, 6, 2024, 23, minutes}, *site, kOE);
    }
    // The same day written as 1 February and as 32 January, and the days
    // around the end of February of a leap year.
    for (int i = 0; i < 40; ++i) {
        at({i % 2 == 0 ? 1.0 : 32.0, i % 2 == 0 ? 2.0 : 1.0, 2016, 3, static_cast<double>(i)},
           kSydney, kTU);
        at({28.0 + i % 3, 2, 2016, 3, static_cast<double>(i)}, kTromso, kTM);
    }
    // Boxes far outside the calendar, and a minute of -0.
    for (const InstantBoxes& b :
         {InstantBoxes{1, 1, 1e308, 0, 0}, InstantBoxes{0, 0, 0, 0, 0},
          InstantBoxes{1, 1, -4712, 12, 0}, InstantBoxes{31, 12, 99999, 23, 59},
          InstantBoxes{7, 3, 2003, 21, -0.0}, InstantBoxes{7, 3, 2003, 21, 0},
          InstantBoxes{1e15, 1e15, 2000, 1e15, 1e15}, InstantBoxes{7, 3, 2003, -1e9, 5}}) {
        at(b, kRome, kOE);
        at(b, kTromso, kTU);
    }
    return out;
}

TEST(WholeInstant, TheShortcutsGiveThePlainComputationsBitsAndTexts) {
    int compared = 0;
    for (const char separator : {',', '.'}) {
        for (const Instant& instant : instants(separator)) {
            const Flat kept = flatten(instant.boxes, instant.settings);
            const Flat plain = flatten(instant.boxes, instant.settings);
            const InstantBoxes& b = instant.boxes;
            SCOPED_TRACE(testing::Message()
                         << b.giorno << "/" << b.mese << "/" << b.anno << " " << b.ore << ":"
                         << b.minuti << " latitude " << instant.settings.site.latGradi
                         << " reference " << instant.settings.fuso << " separator " << separator);
            ASSERT_EQ(kept.numbers.size(), plain.numbers.size());
            for (std::size_t i = 0; i < kept.numbers.size(); ++i) {
                ASSERT_EQ(kept.numbers[i], plain.numbers[i]) << kept.numbers[i].first;
            }
            ASSERT_EQ(kept.texts, plain.texts);
            ++compared;
        }
    }
    EXPECT_GT(compared, 3000);
}

}  // namespace
