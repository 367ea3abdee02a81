// The pairing of the table's starts and ends: small sequences of rows, each
// showing one side of the rule.

#include <gtest/gtest.h>

#include <vector>

#include "ephemeris/event_pairs.h"

namespace {

using tavrel::eph::EventKind;
using tavrel::eph::EventRow;

EventRow row(EventKind kind, int satellite, bool begins) {
    EventRow r;
    r.kind = kind;
    r.satellite = satellite;
    r.begins = begins;
    return r;
}

constexpr int kIo = 0, kEuropa = 1;
const EventRow kIoTransitStart = row(EventKind::Transit, kIo, true);
const EventRow kIoTransitEnd = row(EventKind::Transit, kIo, false);
const EventRow kIoShadowStart = row(EventKind::ShadowTransit, kIo, true);
const EventRow kIoShadowEnd = row(EventKind::ShadowTransit, kIo, false);
const EventRow kEuropaTransitEnd = row(EventKind::Transit, kEuropa, false);
const EventRow kEuropaEclipseStart = row(EventKind::Eclipse, kEuropa, true);
const EventRow kEuropaOccultationEnd = row(EventKind::Occultation, kEuropa, false);
const EventRow kSpot = row(EventKind::SpotOnMeridian, tavrel::eph::kNoSatellite, false);

TEST(EventPairs, AStartIsClosedByTheNextRowOfItsSatelliteAndKindWhenThatIsAnEnd) {
    struct Case {
        const char* name;
        std::vector<const EventRow*> rows;
        std::vector<int> ends;
    };
    const Case cases[] = {
        {"a transit, start and end", {&kIoTransitStart, &kIoTransitEnd}, {1, -1}},
        {"two phenomena of one satellite interleaved",
         {&kIoShadowStart, &kIoTransitStart, &kIoShadowEnd, &kIoTransitEnd},
         {2, 3, -1, -1}},
        {"another satellite's end and the spot between",
         {&kIoTransitStart, &kEuropaTransitEnd, &kSpot, &kIoTransitEnd},
         {3, -1, -1, -1}},
        {"a start whose next row of its kind is a start stays alone",
         {&kIoTransitStart, &kIoTransitStart, &kIoTransitEnd},
         {-1, 2, -1}},
        {"an end before any start, then a whole transit",
         {&kIoTransitEnd, &kIoTransitStart, &kIoTransitEnd},
         {-1, 2, -1}},
        {"an eclipse that ends behind the disk, the occultation it ends in",
         {&kEuropaEclipseStart, &kEuropaOccultationEnd},
         {-1, -1}},
        {"a start whose end lies past the rows", {&kSpot, &kIoShadowStart}, {-1, -1}},
        {"a missing row pairs with nothing",
         {&kIoTransitStart, nullptr, &kIoTransitEnd},
         {2, -1, -1}},
        {"no rows", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tavrel::eph::endsOfStarts(c.rows), c.ends);
    }
}

}  // namespace
