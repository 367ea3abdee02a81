// The calendar of the night's events: a phenomenon whose start and end both
// lie in the nights is one entry over its stretch, an unmatched half or a
// spot passage an instant (a minute's entry), only what can be observed;
// the site as the entries' place; UIDs that name the night, the event's
// order and the site, so that an export made again after the spot's
// longitude changed updates the same entries and two sites' exports
// coexist.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "night_events/events_export.h"
#include "night_events/events_model.h"
#include "tests/support/event_nights.h"

namespace tavrel::planet {
namespace {

using eph::EventKind;

/// An instant's entry ends a minute after it, hours.
constexpr double kMinute = 1.0 / 60;

/// Night k's noon, 7 January 2016 + k, 12h UT, as a Julian Day.
constexpr double kNoon = 2457395.0;

eph::NightRequest night() {
    return test::january7Night(-1);
}

eph::EventRow row(double hoursAfterNoon, EventKind kind, int satellite, bool begins,
                  bool observable) {
    eph::EventRow r;
    r.jdUT = kNoon + hoursAfterNoon / 24;
    r.secondsAfterNoon = static_cast<int>(std::lround(hoursAfterNoon * 3600));
    r.kind = kind;
    r.satellite = satellite;
    r.begins = begins;
    r.observable = observable;
    r.jupiterAltitude = 30;
    r.band = eph::TwilightBand::Notte;
    return r;
}

/// Two nights of UT, each row's instant in hours after the first night's
/// noon.
EventsModel twoNights() {
    EventsModel model(night(), 2, eph::SatelliteTheory::Precise, {}, '.');
    model.setNight(0, EventsNight{model.nightRequest(0),
                                  {
                                      // Ganymede's eclipse began before the span.
                                      row(1, EventKind::Eclipse, 2, false, true),
                                      row(8, EventKind::Transit, 0, true, true),
                                      row(9, EventKind::ShadowTransit, 1, true, false),
                                      row(10, EventKind::Transit, 0, false, false),
                                      row(11, EventKind::ShadowTransit, 1, false, false),
                                      row(12, EventKind::SpotOnMeridian, -1, false, true),
                                      // Io's shadow runs past the night's end.
                                      row(23, EventKind::ShadowTransit, 0, true, false),
                                  },
                                  {}});
    model.setNight(1, EventsNight{model.nightRequest(1),
                                  {
                                      row(25, EventKind::ShadowTransit, 0, false, true),
                                      row(30, EventKind::SpotOnMeridian, -1, false, false),
                                      row(40, EventKind::SpotOnMeridian, -1, false, true),
                                      // Callisto's occultation ends after the span.
                                      row(47, EventKind::Occultation, 3, true, true),
                                  },
                                  {}});
    return model;
}

TEST(EventsCalendarEntries, PairTheHalvesAndKeepWhatCanBeObserved) {
    struct Expected {
        const char* uid;
        const char* summary;
        double start, end;  // hours after the first noon
    };
    const Expected expected[] = {
        {"20160107-eclisse-ganimede-fine-1-12e30-45n0@tavrel", "Ganimede: fine eclisse", 1,
         1 + kMinute},
        {"20160107-transito-io-1-12e30-45n0@tavrel", "Io: transito", 8, 10},
        {"20160107-orvenna-1-12e30-45n0@tavrel", "Orvenna al meridiano centrale", 12, 12 + kMinute},
        {"20160107-ombra-io-1-12e30-45n0@tavrel", "Ombra di Io: transito", 23, 25},
        {"20160108-orvenna-2-12e30-45n0@tavrel", "Orvenna al meridiano centrale", 40, 40 + kMinute},
        {"20160108-occultazione-callisto-1-12e30-45n0@tavrel", "Callisto: inizio occultazione", 47,
         47 + kMinute},
    };
    const EventsModel model = twoNights();
    const std::vector<calendar::CalendarEntry> entries = calendarEntries(model);
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const Expected& e = expected[k];
        SCOPED_TRACE(e.uid);
        EXPECT_EQ(entries[k].uid, e.uid);
        EXPECT_EQ(entries[k].summary, e.summary);
        EXPECT_NEAR((entries[k].startJD - kNoon) * 24, e.start, 1e-6);
        EXPECT_NEAR((entries[k].endJD - kNoon) * 24, e.end, 1e-6);
        EXPECT_EQ(entries[k].location, "12\xC2\xB0 30' E, 45\xC2\xB0 0' N");
    }
    // A stretch says which of its ends can be seen.
    EXPECT_EQ(entries[1].description.rfind("Inizio (osservabile): ", 0), 0U);
    EXPECT_NE(entries[1].description.find(" Fine: altezza"), std::string::npos);
    EXPECT_EQ(entries[0].description, "Altezza di Tavrel: 30.0\xC2\xB0. Cielo: Notte.");

    // The calendar holds them all, stamped with the moment of the export.
    const calendar::CalendarText text =
        eventsCalendar(model, QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc()));
    EXPECT_EQ(text.events, 6);
    // Every entry has its end, an instant's a minute after its start.
    std::size_t ends = 0;
    for (std::size_t at = 0; (at = text.text.find("\r\nDTEND:", at)) != std::string::npos; ++at) {
        ++ends;
    }
    EXPECT_EQ(ends, 6U);
    EXPECT_NE(text.text.find("\r\nDTSTART:20160108T000000Z\r\nDTEND:20160108T000100Z\r\n"),
              std::string::npos);
    EXPECT_NE(text.text.find("\r\nDTSTAMP:20240501T120000Z\r\n"), std::string::npos);
    EXPECT_NE(text.text.find("\r\nPRODID:-//Tavrel//Eventi della notte//IT\r\n"),
              std::string::npos);
}

/// The UIDs of the calendar of three nights from 7 January 2016, with the
/// spot at `spot` degrees, by `theory`, at `site`.
std::set<std::string> uidsOf(double spot, eph::SatelliteTheory theory,
                             const eph::Site& site = night().site) {
    eph::NightRequest first = night();
    first.spotLongitude = spot;
    first.site = site;
    EventsModel model(first, 3, theory, {}, '.');
    for (int k = 0; k < model.nightCount(); ++k) {
        model.setNight(k, computeNight(model.nightRequest(k), theory));
    }
    std::set<std::string> uids;
    for (const calendar::CalendarEntry& e : calendarEntries(model)) uids.insert(e.uid);
    return uids;
}

TEST(EventsCalendarEntries, KeepTheirUidsWhenTheSpotsLongitudeChanges) {
    // Three degrees of drift move each spot passage by some five minutes;
    // each entry keeps its UID, so a calendar program updates it.
    for (const auto theory : {eph::SatelliteTheory::Views, eph::SatelliteTheory::Precise}) {
        const std::set<std::string> before = uidsOf(65, theory);
        EXPECT_GT(before.size(), 5U);
        EXPECT_EQ(uidsOf(68, theory), before);
    }
}

TEST(EventsCalendarEntries, NameTheirSiteSoThatTwoSitesCoexist) {
    // The same nights at 12° 30' E, 45° 0' N and at New York: each UID ends
    // with its site, and no entry of one calendar replaces one of the other.
    struct Case {
        const char* name;
        eph::Site site;
        const char* ending;
    };
    const Case cases[] = {
        {"12° 30' E, 45° 0' N", night().site, "-12e30-45n0@tavrel"},
        {"74° 0' O, 40° 42' N", eph::Site{-74, 0, 40, 42}, "-74o0-40n42@tavrel"},
        {"33° 52' S, 151° 12' E", eph::Site{151, 12, -33, -52}, "-151e12-33s52@tavrel"},
    };
    std::set<std::string> all;
    std::size_t count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::set<std::string> uids = uidsOf(65, eph::SatelliteTheory::Precise, c.site);
        EXPECT_GT(uids.size(), 3U);
        const std::string ending = c.ending;
        for (const std::string& uid : uids) {
            EXPECT_EQ(uid.substr(uid.size() - std::min(uid.size(), ending.size())), ending) << uid;
        }
        all.insert(uids.begin(), uids.end());
        count += uids.size();
    }
    EXPECT_EQ(all.size(), count);
}

}  // namespace
}  // namespace tavrel::planet
