// Readers and writers of "Imp.txt", "Colore.txt" and "IOra.txt".

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QLocale>
#include <array>
#include <cmath>
#include <limits>

#include "settings/settings_files.h"
#include "tests/settings/test_support.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged_scope.h"

namespace tavrel::settings {
namespace {

using ::tavrel::test::FileSizeLimit;
using ::tavrel::test::UnprivilegedScope;
using test::LocaleGuard;
using test::TempFolder;

constexpr char kRecord[] = "65,12,30,45,0,64\r\n";

std::array<double, 6> asArray(const Impostazioni& r) {
    return {r.orvenna, r.longGradi, r.longPrimi, r.latGradi, r.latPrimi, r.deltaT};
}

// ---------------------------------------------------------------------------
// Text forms

struct RecordCase {
    const char* name;
    Impostazioni record;
    const char* bytes;
};

TEST(SettingsRecords, ImpostazioniIsOneLineWithPointDecimalsInAnyLocale) {
    // Italian: the user's decimal separator is a comma; the file never is.
    const LocaleGuard italian(QLocale(QLocale::Italian, QLocale::Italy));
    const RecordCase cases[] = {
        {"the documented record", {65, 12, 30, 45, 0, 64}, "65,12,30,45,0,64\r\n"},
        {"halves and negatives",
         {14.5, -3, -30, 40.5, -0.25, 69.184},
         "14.5,-3,-30,40.5,-0.25,69.184\r\n"},
        {"15 significant digits, no trailing zeros",
         {123456.789012345, 1.0 / 3.0, 0.1, 100, -0.0, 1e14},
         "123456.789012345,0.333333333333333,0.1,100,0,100000000000000\r\n"},
        {"exponent form outside plain range",
         {1.5e-7, 1e15, -2.5e20, 0, 0, 0},
         "1.5E-07,1E+15,-2.5E+20,0,0,0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(impostazioniRecord(c.record), QByteArray(c.bytes));
    }
}

TEST(SettingsRecords, NonFiniteValuesNeverWriteNanOrInf) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QByteArray text = impostazioniRecord({nan, inf, -inf, 0, 0, 0});
    EXPECT_EQ(text, QByteArray("0,1.79769313486232E+308,-1.79769313486232E+308,0,0,0\r\n"));
}

TEST(SettingsRecords, ColoreAndSceltaOraAreWholeNumbers) {
    const LocaleGuard italian(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(coloreRecord({255, 0, 0, 1}), QByteArray("255,0,0,1\r\n"));
    EXPECT_EQ(coloreRecord({255, 200, 180, 14}), QByteArray("255,200,180,14\r\n"));
    // Halves go to the even neighbour.
    EXPECT_EQ(coloreRecord({254.5, 40.5, 0.4, 3}), QByteArray("254,40,0,3\r\n"));
    EXPECT_EQ(sceltaOraRecord(0), QByteArray("0\r\n"));
    EXPECT_EQ(sceltaOraRecord(1), QByteArray("1\r\n"));
}

TEST(SettingsRecords, WrittenRealsReadBackWithin15Digits) {
    const double values[] = {1.0 / 3.0, -2.0 / 7.0,    1e-7,
                             -4.2e-300, 6.02214076e23, 359.999999999999};
    for (double x : values) {
        const auto back = readItems<1>(impostazioniRecord({x, 0, 0, 0, 0, 0}));
        EXPECT_NEAR(back[0], x, std::fabs(x) * 1e-14) << "value " << x;
    }
}

// ---------------------------------------------------------------------------
// Item reading

struct ItemsCase {
    const char* name;
    QByteArray text;
    std::array<double, 6> expected;
};

TEST(SettingsItems, ReadsItemsByCommaAndLineEnd) {
    const ItemsCase cases[] = {
        {"the documented record", kRecord, {65, 12, 30, 45, 0, 64}},
        {"blanks and tabs around items", " 65 ,\t12\t, 30,45 , 0 , 64 ", {65, 12, 30, 45, 0, 64}},
        {"LF line end only", "65,12,30,45,0,64\n", {65, 12, 30, 45, 0, 64}},
        {"one item a line", "65\r\n12\r\n30\r\n45\r\n0\r\n64\r\n", {65, 12, 30, 45, 0, 64}},
        {"CR line ends", "65\r12\r30\r45\r0\r64\r", {65, 12, 30, 45, 0, 64}},
        {"blank lines before the record", "\r\n  \r\n65,12,30,45,0,64", {65, 12, 30, 45, 0, 64}},
        {"comma ending a line", "65,12,30,\r\n45,0,64\r\n", {65, 12, 30, 45, 0, 64}},
        {"empty item between commas", "65,,30,45,0,64", {65, 0, 30, 45, 0, 64}},
        {"blank item between commas", "65, \t,30,45,0,64", {65, 0, 30, 45, 0, 64}},
        {"short record", "65,12\r\n", {65, 12, 0, 0, 0, 0}},
        {"empty file", "", {0, 0, 0, 0, 0, 0}},
        {"non-numeric and partly numeric items",
         "abc,12abc,4.5.6,-3,1 5,+7",
         {0, 12, 4.5, -3, 15, 7}},
        {"a comma decimal is two items", "40,5,12", {40, 5, 12, 0, 0, 0}},
        {"exponent forms",
         "1.5E-07,-2e+3,1e400,1e-400,.5,-.25",
         {1.5e-7, -2000, std::numeric_limits<double>::max(), 0, 0.5, -0.25}},
        {"extra items and lines ignored",
         "65,12,30,45,0,64,99,100\r\nanother line\r\n",
         {65, 12, 30, 45, 0, 64}},
        {"UTF-8 byte order mark",
         "\xEF\xBB\xBF"
         "65,12,30,45,0,64\r\n",
         {65, 12, 30, 45, 0, 64}},
        {"binary bytes", QByteArray("\x00\xff\x01,7,\x80\x81\r\n", 10), {0, 7, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto items = readItems<6>(c.text);
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_DOUBLE_EQ(items[i], c.expected[i]) << "item " << i + 1;
    }
}

TEST(SettingsItems, ReadsOnlyTheItemsAsked) {
    const auto one = readItems<1>("2,garbage\r\n");
    EXPECT_EQ(one[0], 2);
    const auto four = readItems<4>("255,160,100,10,extra");
    EXPECT_EQ(four, (std::array<double, 4>{255, 160, 100, 10}));
}

// ---------------------------------------------------------------------------
// Reading files

TEST(SettingsFolderRead, ReadsTheThreeFiles) {
    const TempFolder folder;
    ASSERT_TRUE(folder.valid());
    folder.put("Imp.txt", kRecord);
    folder.put("Colore.txt", "255,160,100,10\r\n");
    folder.put("IOra.txt", "2\r\n");
    const SettingsFolder settings = folder.settings();

    const auto imp = settings.readImpostazioni();
    EXPECT_EQ(imp.status, ReadStatus::Ok);
    EXPECT_TRUE(imp.message.isEmpty());
    EXPECT_EQ(asArray(imp.value), (std::array<double, 6>{65, 12, 30, 45, 0, 64}));

    const auto colore = settings.readColore();
    EXPECT_EQ(colore.status, ReadStatus::Ok);
    EXPECT_EQ(colore.value.r, 255);
    EXPECT_EQ(colore.value.g, 160);
    EXPECT_EQ(colore.value.b, 100);
    EXPECT_EQ(colore.value.opzione, 10);

    const auto ora = settings.readSceltaOra();
    EXPECT_EQ(ora.status, ReadStatus::Ok);
    EXPECT_EQ(ora.value, 2);  // returned as read; the caller selects nothing
}

TEST(SettingsFolderRead, MissingFilesReadZeroWithAMessageNamingTheFile) {
    const TempFolder folder;
    const SettingsFolder settings = folder.settings();
    const auto imp = settings.readImpostazioni();
    EXPECT_EQ(imp.status, ReadStatus::Missing);
    EXPECT_EQ(asArray(imp.value), (std::array<double, 6>{}));
    EXPECT_TRUE(imp.message.startsWith("Impossibile leggere il file Imp.txt:"))
        << imp.message.toStdString();
    EXPECT_TRUE(settings.readColore().message.contains("Colore.txt"));
    EXPECT_EQ(settings.readSceltaOra().status, ReadStatus::Missing);
    EXPECT_TRUE(settings.readSceltaOra().message.contains("IOra.txt"));
}

TEST(SettingsFolderRead, NamesMatchWithoutRegardToCase) {
    const char* spellings[] = {"IMP.TXT", "Imp.Txt", "imp.txt"};
    for (const char* spelling : spellings) {
        SCOPED_TRACE(spelling);
        const TempFolder folder;
        folder.put(spelling, kRecord);
        const auto imp = folder.settings().readImpostazioni();
        EXPECT_EQ(imp.status, ReadStatus::Ok);
        EXPECT_EQ(imp.value.orvenna, 65);
        EXPECT_EQ(folder.settings().impostazioniPath(), folder.path(spelling));
    }
    const TempFolder folder;
    folder.put("COLORE.TXT", "255,0,0,1\r\n");
    folder.put("iora.txt", "1\r\n");
    EXPECT_EQ(folder.settings().readColore().value.opzione, 1);
    EXPECT_EQ(folder.settings().readSceltaOra().value, 1);
}

TEST(SettingsFolderRead, TheExactSpellingWinsOverOthers) {
    const TempFolder folder;
    folder.put("IMP.TXT", "1,1,1,1,1,1\r\n");
    folder.put("Imp.txt", kRecord);
    folder.put("imp.TXT", "2,2,2,2,2,2\r\n");
    if (folder.entries().size() < 3) GTEST_SKIP() << "the file system ignores letter case";
    EXPECT_EQ(folder.settings().readImpostazioni().value.orvenna, 65);
}

TEST(SettingsFolderRead, ADirectoryOrPipeInTheFilesPlaceIsUnreadable) {
    const TempFolder folder;
    ASSERT_TRUE(folder.dir().mkdir("Imp.txt"));
    const auto imp = folder.settings().readImpostazioni();
    EXPECT_EQ(imp.status, ReadStatus::Unreadable);
    EXPECT_EQ(asArray(imp.value), (std::array<double, 6>{}));
    EXPECT_TRUE(imp.message.startsWith("Impossibile leggere il file Imp.txt:"));
    EXPECT_TRUE(imp.message.contains("cartella"));

    // Opening a pipe for reading would wait for a writer for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.path("Colore.txt")).constData(), 0600), 0);
    const auto colore = folder.settings().readColore();
    EXPECT_EQ(colore.status, ReadStatus::Unreadable);
    EXPECT_TRUE(colore.message.contains("Colore.txt"));
}

TEST(SettingsFolderRead, AFileWithoutReadPermissionIsUnreadable) {
    const TempFolder folder;
    folder.put("IOra.txt", "1\r\n");
    ASSERT_TRUE(QFile::setPermissions(folder.path("IOra.txt"), QFileDevice::WriteOwner));
    const UnprivilegedScope user(folder.dir());
    if (!user.active()) GTEST_SKIP() << "running as root and could not take a user's identity";
    const auto ora = folder.settings().readSceltaOra();
    EXPECT_EQ(ora.status, ReadStatus::Unreadable);
    EXPECT_EQ(ora.value, 0);
    EXPECT_TRUE(ora.message.contains("IOra.txt"));
}

TEST(SettingsFolderRead, OnlyABoundedPrefixIsRead) {
    const TempFolder folder;
    // An item that starts beyond the first kReadLimit bytes is not seen.
    folder.put("Imp.txt", "65," + QByteArray(kReadLimit, ' ') + "12\r\n");
    const auto imp = folder.settings().readImpostazioni();
    EXPECT_EQ(imp.status, ReadStatus::Damaged);  // one item of six within the prefix
    EXPECT_EQ(imp.value.orvenna, 65);
    EXPECT_EQ(imp.value.longGradi, 0);

    // A 100 MB file (sparse: cheap to make) reads its record at once.
    folder.put("Colore.txt", "255,40,0,3\r\n");
    QFile huge(folder.path("Colore.txt"));
    ASSERT_TRUE(huge.resize(100LL * 1024 * 1024));
    const auto colore = folder.settings().readColore();
    EXPECT_EQ(colore.status, ReadStatus::Ok);
    EXPECT_EQ(colore.value.g, 40);
    EXPECT_EQ(colore.value.opzione, 3);
}

// ---------------------------------------------------------------------------
// Writing files

TEST(SettingsFolderWrite, WritesTheRecordBytesAndReplacesTheWholeFile) {
    const TempFolder folder;
    const SettingsFolder settings = folder.settings();
    folder.put("Imp.txt", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\r\nold line\r\n");
    ASSERT_TRUE(settings.writeImpostazioni({65, 12, 30, 45, 0, 64}).ok);
    EXPECT_EQ(folder.get("Imp.txt"), QByteArray(kRecord));
    // A second save leaves the same single line, not two.
    ASSERT_TRUE(settings.writeImpostazioni({65, 12, 30, 45, 0, 64}).ok);
    EXPECT_EQ(folder.get("Imp.txt"), QByteArray(kRecord));

    ASSERT_TRUE(settings.writeColore({255, 0, 0, 1}).ok);
    EXPECT_EQ(folder.get("Colore.txt"), QByteArray("255,0,0,1\r\n"));
    ASSERT_TRUE(settings.writeSceltaOra(0).ok);
    EXPECT_EQ(folder.get("IOra.txt"), QByteArray("0\r\n"));
    ASSERT_TRUE(settings.writeSceltaOra(1).ok);
    EXPECT_EQ(folder.get("IOra.txt"), QByteArray("1\r\n"));
    EXPECT_EQ(folder.entries(), QStringList({"Colore.txt", "IOra.txt", "Imp.txt"}));
}

TEST(SettingsFolderWrite, ADifferentlySpelledFileIsReplacedByTheExactName) {
    const TempFolder folder;
    folder.put("IMP.TXT", "1,1,1,1,1,1\r\n");
    folder.put("Imp.Txt", "2,2,2,2,2,2\r\n");
    const SettingsFolder settings = folder.settings();
    ASSERT_TRUE(settings.writeImpostazioni({65, 12, 30, 45, 0, 64}).ok);
    EXPECT_EQ(folder.entries(), QStringList({"Imp.txt"}));
    EXPECT_EQ(folder.get("Imp.txt"), QByteArray(kRecord));
    EXPECT_EQ(settings.readImpostazioni().value.orvenna, 65);
}

TEST(SettingsFolderWrite, ADirectoryInTheFilesPlaceFailsAndIsKept) {
    const TempFolder folder;
    ASSERT_TRUE(folder.dir().mkdir("Colore.txt"));
    const auto written = folder.settings().writeColore({255, 0, 0, 1});
    EXPECT_FALSE(written.ok);
    EXPECT_TRUE(written.message.startsWith("Impossibile scrivere il file Colore.txt:"))
        << written.message.toStdString();
    EXPECT_TRUE(QFileInfo(folder.path("Colore.txt")).isDir());
    EXPECT_EQ(folder.entries(), QStringList({"Colore.txt"}));
}

TEST(SettingsFolderWrite, ADirectoryInTheExactPlaceKeepsAnotherSpelling) {
    // The write fails, so the old record under another spelling stays.
    const TempFolder folder;
    folder.put("IMP.TXT", kRecord);
    if (!folder.dir().mkdir("Imp.txt")) GTEST_SKIP() << "the file system ignores letter case";
    EXPECT_FALSE(folder.settings().writeImpostazioni({1, 2, 3, 4, 5, 6}).ok);
    EXPECT_EQ(folder.get("IMP.TXT"), QByteArray(kRecord));
}

TEST(SettingsFolderWrite, AFailedWriteKeepsThePreviousFileWhole) {
    const TempFolder folder;
    folder.put("Imp.txt", kRecord);
    WriteResult written;
    {
        const FileSizeLimit full(4);  // the new record is longer than 4 bytes
        written = folder.settings().writeImpostazioni({105, 12, 29, 41, 54, 69});
    }
    EXPECT_FALSE(written.ok);
    EXPECT_TRUE(written.message.contains("Imp.txt"));
    EXPECT_EQ(folder.get("Imp.txt"), QByteArray(kRecord));
    EXPECT_EQ(folder.entries(), QStringList({"Imp.txt"}));  // no temporary left behind
}

TEST(SettingsFolderWrite, AReadOnlyFileIsNotReplaced) {
    const TempFolder folder;
    folder.put("IOra.txt", "1\r\n");
    ASSERT_TRUE(QFile::setPermissions(folder.path("IOra.txt"), QFileDevice::ReadOwner));
    const UnprivilegedScope user(folder.dir());
    if (!user.active()) GTEST_SKIP() << "running as root and could not take a user's identity";
    const auto written = folder.settings().writeSceltaOra(0);
    EXPECT_FALSE(written.ok);
    EXPECT_TRUE(written.message.contains("IOra.txt"));
    EXPECT_TRUE(written.message.contains("sola lettura"));
    EXPECT_EQ(folder.get("IOra.txt"), QByteArray("1\r\n"));
}

TEST(SettingsFolderWrite, AReadOnlyFolderFails) {
    const TempFolder folder;
    folder.put("IOra.txt", "1\r\n");
    const QString path = folder.dir().absolutePath();
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    bool switched = false;
    {
        const UnprivilegedScope user(folder.dir());
        switched = user.active();
        if (switched) {
            const auto written = folder.settings().writeSceltaOra(0);
            EXPECT_FALSE(written.ok);
            EXPECT_TRUE(written.message.contains("IOra.txt"));
            EXPECT_EQ(folder.get("IOra.txt"), QByteArray("1\r\n"));
        }
    }
    // The folder's owner may write again, so that it can be removed.
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!switched) GTEST_SKIP() << "running as root and could not take a user's identity";
}

TEST(SettingsFolderWrite, AMissingFolderFails) {
    const TempFolder folder;
    const SettingsFolder settings(QDir(folder.path("no-such-folder")));
    const auto written = settings.writeImpostazioni({65, 12, 30, 45, 0, 64});
    EXPECT_FALSE(written.ok);
    EXPECT_TRUE(written.message.startsWith("Impossibile scrivere il file Imp.txt:"));
    EXPECT_TRUE(written.message.contains("la cartella non esiste"));
}

}  // namespace
}  // namespace tavrel::settings
