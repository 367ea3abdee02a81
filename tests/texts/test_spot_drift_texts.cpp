// The note of a stale measured position of the spot.

#include <gtest/gtest.h>

#include "texts/spot_drift_texts.h"

namespace {

using tavrel::eph::SpotMeasurement;
using tavrel::texts::staleMeasurementNote;

TEST(StaleMeasurementNote, SaysTheDateAndTheAgeOnlyWhenStale) {
    const SpotMeasurement measured{1, 1, 2024, 100, 1.5};
    const std::string tail =
        " della data mostrata:\nla sua longitudine può essersi scostata di alcuni gradi da quella "
        "prevista con la deriva;\nconviene misurarla di nuovo.";
    EXPECT_EQ(staleMeasurementNote(measured, 60), "");
    EXPECT_EQ(staleMeasurementNote(measured, -60), "");
    EXPECT_EQ(staleMeasurementNote(measured, 61),
              "La posizione della Orvenna è stata misurata il 1/1/2024, 61 giorni prima" + tail);
    EXPECT_EQ(staleMeasurementNote(measured, -366),
              "La posizione della Orvenna è stata misurata il 1/1/2024, 366 giorni dopo" + tail);
}

}  // namespace

TEST(DriftLongitudeNote, SaysTheMeasurementAsKeptInTheUsersSeparator) {
    const tavrel::eph::SpotMeasurement measured{15, 3, 2024, 105.5, -1.25};
    EXPECT_EQ(tavrel::texts::driftLongitudeNote(measured, ','),
              "Longitudine della data mostrata, dalla deriva (misurata 105,5° il 15/3/2024, "
              "deriva -1,25° al mese)");
    EXPECT_EQ(tavrel::texts::driftLongitudeNote(measured, '.'),
              "Longitudine della data mostrata, dalla deriva (misurata 105.5° il 15/3/2024, "
              "deriva -1.25° al mese)");
}
