// "Vista.txt" (the orientation of the views and night vision) and
// "Deriva.txt" (a measured position of the spot with its drift): what is
// written, what is read back, and what a missing, damaged or unreadable file
// gives.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLocale>

#include "settings/settings_files.h"
#include "settings/settings_records.h"
#include "tests/settings/test_support.h"

namespace tavrel::settings {
namespace {

using test::LocaleGuard;
using test::TempFolder;

TEST(ViewAndDriftRecords, AreOneLineOfNumbersWithPointDecimalsInAnyLocale) {
    const LocaleGuard italian(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(vistaRecord({0, false}), QByteArray("0,0\r\n"));
    EXPECT_EQ(vistaRecord({2, true}), QByteArray("2,1\r\n"));
    EXPECT_EQ(derivaRecord({15, 3, 2024, 105.5, 1.25}), QByteArray("15,3,2024,105.5,1.25\r\n"));
    EXPECT_EQ(derivaRecord({1, 12, 1999, 0, -0.75}), QByteArray("1,12,1999,0,-0.75\r\n"));
}

TEST(ViewAndDriftFiles, WhatIsWrittenReadsBack) {
    const TempFolder folder;
    const SettingsFolder settings = folder.settings();
    for (const Vista vista : {Vista{1, false}, Vista{2, true}, Vista{0, true}}) {
        ASSERT_TRUE(settings.writeVista(vista).ok);
        const auto read = settings.readVista();
        EXPECT_EQ(read.status, ReadStatus::Ok);
        EXPECT_EQ(read.value.orientamento, vista.orientamento);
        EXPECT_EQ(read.value.notte, vista.notte);
    }
    ASSERT_TRUE(settings.writeDeriva({29, 2, 2024, 52.25, -1.5}).ok);
    EXPECT_EQ(folder.get("Deriva.txt"), QByteArray("29,2,2024,52.25,-1.5\r\n"));
    const auto deriva = settings.readDeriva();
    EXPECT_EQ(deriva.status, ReadStatus::Ok);
    ASSERT_TRUE(deriva.value.has_value());
    EXPECT_EQ(deriva.value->giorno, 29);
    EXPECT_EQ(deriva.value->mese, 2);
    EXPECT_EQ(deriva.value->anno, 2024);
    EXPECT_EQ(deriva.value->longitudine, 52.25);
    EXPECT_EQ(deriva.value->deriva, -1.5);
    // As the ephemeris takes it: 29/2/2024 at 52.25, -1.5 degrees a month.
    const eph::SpotMeasurement m = spotMeasurement(*deriva.value);
    EXPECT_EQ(m.day, 29);
    EXPECT_EQ(m.month, 2);
    EXPECT_EQ(m.year, 2024);
    EXPECT_EQ(m.longitude, 52.25);
    EXPECT_EQ(m.driftPerMonth, -1.5);
}

TEST(ViewAndDriftFiles, MissingFilesAreTheDesignedViewAndNoMeasurementQuietly) {
    const TempFolder folder;
    const SettingsFolder settings = folder.settings();
    const auto vista = settings.readVista();
    EXPECT_EQ(vista.status, ReadStatus::Missing);
    EXPECT_TRUE(vista.message.isEmpty());
    EXPECT_EQ(vista.value.orientamento, 0);
    EXPECT_FALSE(vista.value.notte);
    const auto deriva = settings.readDeriva();
    EXPECT_EQ(deriva.status, ReadStatus::Missing);
    EXPECT_TRUE(deriva.message.isEmpty());
    EXPECT_FALSE(deriva.value.has_value());
    EXPECT_TRUE(folder.entries().isEmpty());  // reading creates nothing
}

TEST(ViewAndDriftFiles, ADamagedVistaGivesTheDesignedViewWithOneMessage) {
    const struct {
        const char* name;
        const char* bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "non contiene nessuno dei 2 valori attesi"},
        {"one item", "1\r\n", "contiene un solo valore dei 2 attesi"},
        {"not a number", "x,1\r\n", "il valore n. 1 non è un numero"},
        {"no such orientation", "3,1\r\n", "il valore n. 1 non è 0, 1 o 2"},
        {"a fraction of an orientation", "1.5,0\r\n", "il valore n. 1 non è 0, 1 o 2"},
        {"night vision neither 0 nor 1", "1,2\r\n", "il valore n. 2 non è 0 o 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        folder.put("Vista.txt", c.bytes);
        const auto vista = folder.settings().readVista();
        EXPECT_EQ(vista.status, ReadStatus::Damaged);
        EXPECT_EQ(vista.value.orientamento, 0);
        EXPECT_FALSE(vista.value.notte);
        EXPECT_EQ(vista.message, QStringLiteral("Il file Vista.txt è danneggiato: %1; la vista è "
                                                "diritta, senza visione notturna.")
                                     .arg(QString::fromUtf8(c.reason)));
        EXPECT_EQ(folder.get("Vista.txt"), QByteArray(c.bytes));  // left as it is
    }
}

TEST(ViewAndDriftFiles, ADamagedDerivaGivesNoMeasurementWithOneMessage) {
    const struct {
        const char* name;
        const char* bytes;
        const char* reason;
    } cases[] = {
        {"short of the drift", "15,3,2024,105.5\r\n", "contiene solo 4 dei 5 valori attesi"},
        {"a longitude that is not a number", "15,3,2024,abc,1\r\n",
         "il valore n. 4 non è un numero"},
        {"the 31st of February", "31,2,2024,100,1\r\n", "la data 31/2/2024 non esiste"},
        {"the 29th of February of a common year", "29,2,2023,100,1\r\n",
         "la data 29/2/2023 non esiste"},
        {"month 13", "15,13,2024,100,1\r\n", "la data 15/13/2024 non esiste"},
        {"a fraction of a day", "1.5,3,2024,100,1\r\n", "la data 1.5/3/2024 non esiste"},
        {"a drift of 1e308", "15,3,2024,100,1e308\r\n",
         "la deriva di 1E+308 gradi al mese non è plausibile (al più 10 in valore assoluto)"},
        {"a drift just beyond 10 a month", "15,3,2024,100,-10.01\r\n",
         "la deriva di -10.01 gradi al mese non è plausibile (al più 10 in valore assoluto)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        folder.put("Deriva.txt", c.bytes);
        const auto deriva = folder.settings().readDeriva();
        EXPECT_EQ(deriva.status, ReadStatus::Damaged);
        EXPECT_FALSE(deriva.value.has_value());
        EXPECT_EQ(deriva.message,
                  QStringLiteral("Il file Deriva.txt è danneggiato: %1; la posizione misurata "
                                 "della Orvenna non è usata.")
                      .arg(QString::fromUtf8(c.reason)));
        EXPECT_EQ(folder.get("Deriva.txt"), QByteArray(c.bytes));
    }
}

TEST(ViewAndDriftFiles, TheDriftsPlausibleLimitIsReadAndAnImpossibleDeltaTIsToldAsOne) {
    const TempFolder folder;
    folder.put("Deriva.txt", "15,3,2024,100,-10\r\n");
    const auto deriva = folder.settings().readDeriva();
    EXPECT_EQ(deriva.status, ReadStatus::Ok);
    ASSERT_TRUE(deriva.value.has_value());
    EXPECT_EQ(deriva.value->deriva, -10);

    const struct {
        const char* name;
        const char* bytes;
        double deltaT;
        const char* message;  // empty: none
    } cases[] = {
        {"the largest possible", "65,12,30,45,0,1000000\r\n", 1e6, ""},
        {"1e308", "65,12,30,45,0,1e308\r\n", 0,
         "Il file Imp.txt è danneggiato: il Delta T di 1E+308 secondi non è possibile (al più "
         "1000000 in valore assoluto); il Delta T vale 0."},
        {"just beyond, negative", "65,12,30,45,0,-1000001\r\n", 0,
         "Il file Imp.txt è danneggiato: il Delta T di -1000001 secondi non è possibile (al più "
         "1000000 in valore assoluto); il Delta T vale 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.put("Imp.txt", c.bytes);
        const auto imp = folder.settings().readImpostazioni();
        EXPECT_EQ(imp.status, c.message[0] == '\0' ? ReadStatus::Ok : ReadStatus::Damaged);
        EXPECT_EQ(imp.message.toStdString(), c.message);
        EXPECT_EQ(imp.value.deltaT, c.deltaT);
        EXPECT_EQ(imp.value.latGradi, 45) << "the other items as read";
        EXPECT_EQ(folder.get("Imp.txt"), QByteArray(c.bytes));
    }
}

TEST(ViewAndDriftFiles, AFolderInTheFilesPlaceIsUnreadableAndCannotBeWritten) {
    const TempFolder folder;
    ASSERT_TRUE(folder.dir().mkdir("Vista.txt"));
    ASSERT_TRUE(folder.dir().mkdir("deriva.TXT"));  // any spelling of the name
    const SettingsFolder settings = folder.settings();
    const auto vista = settings.readVista();
    EXPECT_EQ(vista.status, ReadStatus::Unreadable);
    EXPECT_TRUE(vista.message.startsWith("Impossibile leggere il file Vista.txt:"));
    EXPECT_EQ(vista.value.orientamento, 0);
    const auto deriva = settings.readDeriva();
    EXPECT_EQ(deriva.status, ReadStatus::Unreadable);
    EXPECT_TRUE(deriva.message.startsWith("Impossibile leggere il file Deriva.txt:"));
    EXPECT_FALSE(deriva.value.has_value());
    const auto written = settings.writeVista({1, true});
    EXPECT_FALSE(written.ok);
    EXPECT_TRUE(written.message.contains("Vista.txt"));
}

}  // namespace
}  // namespace tavrel::settings
