// Hostile texts in every box of the observer dialog: "Salva" writes six finite
// numbers in the file's text form, and the dialog opened again shows them as
// short, finite texts. The spot colour dialog has no box to type into; a
// hostile "Colore.txt" is opened instead.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings/colore.h"
#include "settings/coordinate.h"
#include "settings/settings_files.h"
#include "tests/reliability/reliability_support.h"
#include "tests/settings/test_support.h"
#include "tests/support/folder_contents.h"
#include "texts/number_texts.h"

namespace tavrel::reliability {
namespace {

using settings::test::LocaleGuard;
using settings::test::RecordingSink;
using settings::test::TempFolder;

constexpr std::array<const char*, 6> kBoxes = {"Text1", "Text2", "Text3",
                                               "Text4", "Text5", "Text6"};
constexpr std::array<double, 6> kNormal = {65, 12, 30, 45, 0, 64};

QLineEdit& box(const QWidget& window, const char* name) {
    auto* found = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    if (found == nullptr) throw std::runtime_error(std::string("no box ") + name);
    return *found;
}

// Equal, or within 15 significant digits: what the file's text form keeps.
::testing::AssertionResult sameTo15Digits(double read, double expected) {
    if (read == expected || std::fabs(read - expected) <= 1e-14 * std::fabs(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "read " << read << ", expected " << expected;
}

class HostileDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        guiApplication();
        ASSERT_TRUE(folder.valid());
    }
    /// "Salva" with `hostile` in box k: six finite numbers in the written
    /// form, each as read (`comma`: the user's separator is a comma), or, for
    /// a Delta T no instant can have, the refusal and the file kept.
    void salvaHostileText(std::size_t k, const HostileText& hostile, bool comma) {
        // Six numbers in the written form: digits, ".", "E", signs; one line.
        static const QRegularExpression record(
            QStringLiteral("^(-?[0-9.]+(E[-+][0-9]+)?,){5}-?[0-9.]+(E[-+][0-9]+)?\\r\\n$"));
        folder.put("Imp.txt", "65,12,30,45,0,64\r\n");
        messages.messages.clear();
        {
            settings::Coordinate dialog(folder.settings(), {&messages, &question});
            box(dialog, kBoxes[k]).setText(hostile.text);
            dialog.findChild<QPushButton*>(QStringLiteral("Salva"))->click();
        }
        const double typed = comma ? hostile.comma : hostile.point;
        if (k == 5 && !(std::fabs(typed) <= settings::kMaxDeltaTSeconds)) {
            ASSERT_EQ(messages.messages.size(), 1U);
            EXPECT_TRUE(messages.messages[0].text.startsWith(QStringLiteral("Un Delta T di ")))
                << messages.messages[0].text.toStdString();
            EXPECT_EQ(folder.get("Imp.txt"), QByteArray("65,12,30,45,0,64\r\n"));
            return;
        }
        EXPECT_TRUE(messages.messages.empty());
        const QByteArray written = folder.get("Imp.txt");
        EXPECT_TRUE(record.match(QString::fromLatin1(written)).hasMatch()) << written.toStdString();
        const auto items = settings::readItems<6>(written);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const double expected = i == k ? typed : kNormal[i];
            EXPECT_TRUE(sameTo15Digits(items[i], expected)) << "item " << i + 1;
        }
        expectOpenedAgainShows(items, comma ? ',' : '.');
    }

    /// The dialog opened again: every box short and finite, and it reads
    /// back `items`, what the file holds, with `separator`.
    void expectOpenedAgainShows(const std::array<double, 6>& items, char separator) {
        settings::Coordinate again(folder.settings(), {&messages, &question});
        for (std::size_t i = 0; i < kBoxes.size(); ++i) {
            const QString shown = box(again, kBoxes[i]).text();
            EXPECT_EQ(textFault(shown), QString()) << kBoxes[i] << " " << shown.size();
            // Text4 shows item 4 as its default text; the others read it
            // back as their leading number first (see the dialog).
            const double back = texts::leadingNumber(shown.toStdString(), separator);
            EXPECT_TRUE(sameTo15Digits(back, items[i])) << kBoxes[i];
        }
        EXPECT_TRUE(messages.messages.empty());
    }

    TempFolder folder;
    RecordingSink messages;
    ::tavrel::test::ScriptedQuestion question;
};

TEST_F(HostileDialogTest, CoordinateSavesFiniteNumbersForAnyTextInAnyBox) {
    struct Locale {
        const char* name;
        QLocale locale;
        bool comma;
    };
    const Locale locales[] = {
        {"decimal point", QLocale::c(), false},
        {"Italian decimal comma", QLocale(QLocale::Italian, QLocale::Italy), true},
    };
    int cases = 0;
    for (const Locale& l : locales) {
        const LocaleGuard locale(l.locale);
        for (std::size_t k = 0; k < kBoxes.size(); ++k) {
            for (const HostileText& hostile : hostileTexts()) {
                SCOPED_TRACE(std::string(l.name) + ", " + kBoxes[k] + ": " + hostile.name);
                salvaHostileText(k, hostile, l.comma);
                ++cases;
            }
        }
    }
    EXPECT_EQ(cases, 2 * 6 * static_cast<int>(hostileTexts().size()));
}

// The digits of every script are saved as the numbers they show, in ASCII
// with "."; a box whose digits would read as no number is refused by its
// role, and the file is left as it was.
TEST_F(HostileDialogTest, CoordinateSavesTheDigitsOfEveryScriptAndRefusesABoxThatHidesIts) {
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    struct Case {
        const char* name;
        QLocale locale;
        std::vector<QString> typed;  // by box from Text1; empty or missing: as loaded
        QByteArray written;          // the file afterwards, byte for byte
        QString message;             // empty: none
    };
    const QByteArray normal = "65,12,30,45,0,64\r\n";
    const Case cases[] = {
        {"Arabic-Indic digits in an Italian locale",
         italian,
         {QStringLiteral("١٠٥"), QStringLiteral("١٢")},
         "105,12,30,45,0,64\r\n",
         {}},
        {"Persian digits and the Arabic decimal separator in the C locale",
         QLocale::c(),
         {QStringLiteral("۱۰۵٫۵"), {}, {}, {}, {}, QStringLiteral("۶۹")},
         "105.5,12,30,45,0,69\r\n",
         {}},
        {"full-width digits with the Italian comma",
         italian,
         {{}, {}, {}, QStringLiteral("４１"), QStringLiteral("５３，５"), {}},
         "65,12,30,41,53.5,64\r\n",
         {}},
        {"Devanagari digits with a minus sign",
         italian,
         {{}, QStringLiteral("\u2212७४"), QStringLiteral("\u2212३०")},
         "65,-74,-30,45,0,64\r\n",
         {}},
        {"a Delta T after letters",
         QLocale::c(),
         {{}, {}, {}, {}, {}, QStringLiteral("DT 69")},
         normal,
         QStringLiteral("Non si legge come numero: Delta T «DT 69». Il numero va scritto "
                        "all'inizio della casella. Nulla è stato salvato.")},
        {"two boxes after letters, with Arabic-Indic digits",
         italian,
         {QStringLiteral("L=١٠٥"), {}, {}, {}, QStringLiteral("p5")},
         normal,
         QStringLiteral("Non si leggono come numeri: longitudine della Orvenna «L=١٠٥», primi "
                        "della latitudine dell'osservatore «p5». Il numero va scritto all'inizio "
                        "della casella. Nulla è stato salvato.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LocaleGuard locale(c.locale);
        folder.put("Imp.txt", normal);
        messages.messages.clear();
        {
            settings::Coordinate dialog(folder.settings(), {&messages, &question});
            for (std::size_t k = 0; k < kBoxes.size(); ++k) {
                if (k < c.typed.size() && !c.typed[k].isEmpty())
                    box(dialog, kBoxes[k]).setText(c.typed[k]);
            }
            dialog.findChild<QPushButton*>(QStringLiteral("Salva"))->click();
        }
        EXPECT_EQ(folder.get("Imp.txt").toStdString(), c.written.toStdString());
        EXPECT_EQ(folder.entries(), QStringList({"Imp.txt"}));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.messages.empty());
        } else {
            ASSERT_EQ(messages.messages.size(), 1U);
            EXPECT_EQ(messages.messages[0].text.toStdString(), c.message.toStdString());
        }
    }
}

// "Salva" writes "Imp.txt" and "Deriva.txt" both or neither: every file
// that would change is checked first, the message names each one refused
// with its cause, and the folder is left byte for byte as it was.
TEST_F(HostileDialogTest, CoordinateSavesBothFilesOrNeitherAndNamesEveryFileRefused) {
    const LocaleGuard locale(QLocale::c());
    const QByteArray imp = "65,12,30,45,0,64\r\n";
    const QByteArray deriva = "15,3,2024,105.5,1.25\r\n";
    const QString folderPath = QDir::toNativeSeparators(folder.dir().absolutePath());
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool measured;  // a measurement typed, else its boxes emptied
        bool asUser;
        QString message;    // empty: both saved
        int fileLimit = 0;  // bytes a file may hold, as a disk that fills; 0: no limit
    };
    const auto dangling = [this](const char* name) {
        QFile::remove(folder.path(name));
        ASSERT_TRUE(QFile::link(QStringLiteral("nowhere.txt"), folder.path(name)));
    };
    const Case cases[] = {
        {"both written", [] {}, true, false, {}},
        {"Deriva.txt a link to nothing", [&] { dangling("Deriva.txt"); }, true, false,
         QStringLiteral("Impossibile scrivere il file Deriva.txt: è un collegamento a "
                        "nowhere.txt, che non esiste. Nulla è stato salvato.")},
        {"both links to nothing",
         [&] {
             dangling("Imp.txt");
             dangling("Deriva.txt");
         },
         true, false,
         QStringLiteral("Impossibile scrivere il file Imp.txt: è un collegamento a nowhere.txt, "
                        "che non esiste. Impossibile scrivere il file Deriva.txt: è un "
                        "collegamento a nowhere.txt, che non esiste. Nulla è stato salvato.")},
        {"a folder in Imp.txt's place and Deriva.txt read-only",
         [&] {
             QFile::remove(folder.path("Imp.txt"));
             ASSERT_TRUE(folder.dir().mkdir(QStringLiteral("Imp.txt")));
             ASSERT_TRUE(QFile::setPermissions(folder.path("Deriva.txt"), QFileDevice::ReadOwner));
         },
         true, true,
         QStringLiteral("Impossibile scrivere il file Imp.txt: al suo posto c'è una cartella. "
                        "Impossibile scrivere il file Deriva.txt: accesso negato: il file è di "
                        "sola lettura. Nulla è stato salvato.")},
        {"a read-only folder, the measurement to remove",
         [&] {
             ASSERT_TRUE(QFile::setPermissions(folder.dir().absolutePath(),
                                               QFileDevice::ReadOwner | QFileDevice::ExeOwner));
         },
         false, true,
         QStringLiteral("Impossibile scrivere il file Imp.txt: accesso negato alla cartella ") +
             folderPath +
             QStringLiteral(". Impossibile eliminare il file Deriva.txt: accesso negato alla "
                            "cartella ") +
             folderPath + QStringLiteral(". Nulla è stato salvato.")},
        // The new Imp.txt (18 bytes) fits, the new Deriva.txt (21) does not:
        // the disk fills after the first write, which is put back.
        {"a disk that fills between the two writes", [] {}, true, false,
         QStringLiteral("Impossibile scrivere il file Deriva.txt: disco pieno. Nulla è stato "
                        "salvato."),
         20},
    };
    constexpr QFileDevice::Permissions kOwnerAll =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::setPermissions(folder.dir().absolutePath(), kOwnerAll);
        for (const QString& entry :
             folder.dir().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            QFile::setPermissions(folder.path(entry), kOwnerAll);
            if (!QFile::remove(folder.path(entry))) folder.dir().rmdir(entry);
        }
        folder.put("Imp.txt", imp);
        folder.put("Deriva.txt", deriva);
        messages.messages.clear();
        settings::Coordinate dialog(folder.settings(), {&messages, &question});
        box(dialog, "Text6").setText(QStringLiteral("69"));
        if (c.measured) {
            box(dialog, "DataMisura").setText(QStringLiteral("1/1/2025"));
            box(dialog, "Deriva").setText(QStringLiteral("-0.5"));
        } else {
            box(dialog, "DataMisura").clear();
            box(dialog, "Deriva").clear();
            box(dialog, "LongMisurata").clear();
        }
        c.arrange();
        const auto before = ::tavrel::test::folderContents(folder.dir());
        {
            std::optional<UnprivilegedScope> user;
            if (c.asUser) user.emplace(folder.dir());
            ASSERT_TRUE(!user || user->active()) << "could not take a user's identity";
            std::optional<FileSizeLimit> full;
            if (c.fileLimit > 0) full.emplace(static_cast<rlim_t>(c.fileLimit));
            dialog.findChild<QPushButton*>(QStringLiteral("Salva"))->click();
        }
        QFile::setPermissions(folder.dir().absolutePath(), kOwnerAll);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.messages.empty());
            EXPECT_EQ(folder.get("Imp.txt"), QByteArray("65,12,30,45,0,69\r\n"));
            EXPECT_EQ(folder.get("Deriva.txt"), QByteArray("1,1,2025,105.5,-0.5\r\n"));
            continue;
        }
        ASSERT_EQ(messages.messages.size(), 1U);
        EXPECT_EQ(messages.messages[0].text.toStdString(), c.message.toStdString());
        EXPECT_EQ(::tavrel::test::folderContents(folder.dir()), before);
    }
}

// Two programs on one folder: B saves after A read the files; A's "Salva"
// asks before it writes over B's, and does what the answer says.
TEST_F(HostileDialogTest, CoordinateAsksBeforeItWritesOverAnotherProgramsSave) {
    const LocaleGuard locale(QLocale::c());
    const QByteArray imp = "65,12,30,45,0,64\r\n";
    const QByteArray deriva = "15,3,2024,105.5,1.25\r\n";
    struct Case {
        const char* name;
        bool bSite, bDrift;  // what B saves: its site, its drift
        ui::SaveAnswer answer;
        QString question;        // empty: none asked
        QByteArray imp, deriva;  // the files afterwards
        QString text2, text6;    // A's boxes afterwards
    };
    const QString siteChanged = QStringLiteral(
        "Il file Imp.txt è stato cambiato da un altro programma dopo che questa finestra lo ha "
        "letto: sovrascriverlo con i valori di questa finestra?");
    const Case cases[] = {
        {"nobody else saved",
         false,
         false,
         ui::SaveAnswer::Cancel,
         {},
         "65,12,30,45,0,69\r\n",
         deriva,
         "12",
         "69"},
        {"B's site, A writes its own", true, false, ui::SaveAnswer::Save, siteChanged,
         "65,12,30,45,0,69\r\n", deriva, "12", "69"},
        {"B's site kept and shown", true, false, ui::SaveAnswer::Discard, siteChanged,
         "65,7,15,45,0,64\r\n", deriva, "7", "64"},
        {"cancelled: nothing written, A's boxes as typed", true, false, ui::SaveAnswer::Cancel,
         siteChanged, "65,7,15,45,0,64\r\n", deriva, "12", "69"},
        {"B's drift", false, true, ui::SaveAnswer::Cancel,
         QStringLiteral("Il file Deriva.txt è stato cambiato da un altro programma dopo che "
                        "questa finestra lo ha letto: sovrascriverlo con i valori di questa "
                        "finestra?"),
         imp, "15,3,2024,105.5,-2\r\n", "12", "69"},
        {"B's site and drift", true, true, ui::SaveAnswer::Save,
         QStringLiteral("I file Imp.txt e Deriva.txt sono stati cambiati da un altro programma "
                        "dopo che questa finestra li ha letti: sovrascriverli con i valori di "
                        "questa finestra?"),
         "65,12,30,45,0,69\r\n", deriva, "12", "69"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.put("Imp.txt", imp);
        folder.put("Deriva.txt", deriva);
        messages.messages.clear();
        ::tavrel::test::ScriptedQuestion asked;
        asked.answer = c.answer;
        settings::Coordinate a(folder.settings(), {&messages, &asked});
        {
            // Program B, with its own view of the folder.
            const settings::SettingsFolder other(folder.dir());
            settings::Coordinate b(other, {&messages, &question});
            if (c.bSite) {
                box(b, "Text2").setText(QStringLiteral("7"));
                box(b, "Text3").setText(QStringLiteral("15"));
            }
            if (c.bDrift) box(b, "Deriva").setText(QStringLiteral("-2"));
            b.findChild<QPushButton*>(QStringLiteral("Salva"))->click();
        }
        box(a, "Text6").setText(QStringLiteral("69"));
        a.findChild<QPushButton*>(QStringLiteral("Salva"))->click();
        EXPECT_EQ(asked.asked, c.question.isEmpty() ? 0 : 1);
        EXPECT_EQ(asked.text.toStdString(), c.question.toStdString());
        EXPECT_EQ(folder.get("Imp.txt").toStdString(), c.imp.toStdString());
        EXPECT_EQ(folder.get("Deriva.txt").toStdString(), c.deriva.toStdString());
        EXPECT_EQ(box(a, "Text2").text(), c.text2);
        EXPECT_EQ(box(a, "Text6").text(), c.text6);
        EXPECT_TRUE(messages.messages.empty());
        // A's own save is not another program's: the next asks nothing.
        if (c.answer != ui::SaveAnswer::Cancel || c.question.isEmpty()) {
            asked.asked = 0;
            box(a, "Text6").setText(QStringLiteral("70"));
            a.findChild<QPushButton*>(QStringLiteral("Salva"))->click();
            EXPECT_EQ(asked.asked, 0);
        }
    }
}

TEST_F(HostileDialogTest, ColoreOpensOnAHostileFileWithoutMarkingOrWritingAnything) {
    // Item 4 names no option, however it is spelled: nothing is marked and
    // the file stays as it is, never rewritten with something unreadable.
    const QByteArray files[] = {
        "1e308,-1e308,1e-320,1e308\r\n",
        "nan,inf,-inf,nan\r\n",
        "255,0,0,99999999999999999999\r\n",
        "255,0,0,0x1A\r\n",
        "255,0,0,-1\r\n",
        QByteArray("\x00\x01\x02,\xff", 5),
        "255,0,0," + QByteArray(10000, '7') + "\r\n",
    };
    for (const QByteArray& file : files) {
        SCOPED_TRACE(file.left(40).toStdString());
        folder.put("Colore.txt", file);
        messages.messages.clear();
        settings::Colore dialog(folder.settings(), messages);
        int marked = 0;
        for (const QRadioButton* option : dialog.findChildren<QRadioButton*>())
            marked += option->isChecked() ? 1 : 0;
        EXPECT_EQ(marked, 0);
        EXPECT_EQ(folder.get("Colore.txt"), file);
        EXPECT_TRUE(messages.messages.empty());
        // A choice replaces the damage with a whole record.
        dialog.findChild<QRadioButton*>(QStringLiteral("Option4"))->click();
        EXPECT_EQ(folder.get("Colore.txt"), QByteArray("255,40,100,4\r\n"));
    }
}

TEST_F(HostileDialogTest, AWriteThatFailsIsToldAtEachClickAndKeepsThePreviousFile) {
    struct Fault {
        const char* name;
        std::function<void()> apply, mend;
        bool asUser;
        bool fullDisk;
    };
    const QString folderPath = folder.dir().absolutePath();
    constexpr QFileDevice::Permissions kOwnerAll =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const auto readOnly = [](const QString& path) {
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    };
    const Fault faults[] = {
        {"a read-only folder", [&] { readOnly(folderPath); },
         [&] { QFile::setPermissions(folderPath, kOwnerAll); }, true, false},
        {"read-only files",
         [&] {
             readOnly(folder.path("Imp.txt"));
             readOnly(folder.path("Colore.txt"));
         },
         [&] {
             QFile::setPermissions(folder.path("Imp.txt"), kOwnerAll);
             QFile::setPermissions(folder.path("Colore.txt"), kOwnerAll);
         },
         true, false},
        {"a disk that fills during the write", [] {}, [] {}, false, true},
    };
    const QByteArray imp = "65,12,30,45,0,64\r\n";
    const QByteArray colore = "255,0,0,1\r\n";
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        folder.put("Imp.txt", imp);
        folder.put("Colore.txt", colore);
        messages.messages.clear();
        {
            settings::Coordinate observer(folder.settings(), {&messages, &question});
            settings::Colore colour(folder.settings(), messages);  // marks option 1, rewrites it
            ASSERT_TRUE(messages.messages.empty());
            fault.apply();
            std::optional<UnprivilegedScope> user;
            if (fault.asUser) user.emplace(folder.dir());
            std::optional<FileSizeLimit> full;
            if (fault.fullDisk) full.emplace(1);
            if (user && !user->active()) {
                ADD_FAILURE() << "could not take a user's identity";
                fault.mend();
                continue;
            }
            box(observer, "Text1").setText(QStringLiteral("70"));
            for (int i = 0; i < 2; ++i) {
                observer.findChild<QPushButton*>(QStringLiteral("Salva"))->click();
                colour.findChild<QRadioButton*>(QStringLiteral("Option5"))->click();
            }
        }
        fault.mend();
        // Each click is the user's own try: each is answered, once.
        ASSERT_EQ(messages.messages.size(), 4U);
        for (std::size_t i = 0; i < 4; ++i) {
            const char* file = i % 2 == 0 ? "Imp.txt" : "Colore.txt";
            EXPECT_TRUE(messages.messages[i].text.startsWith(
                QStringLiteral("Impossibile scrivere il file %1:").arg(QString::fromLatin1(file))))
                << messages.messages[i].text.toStdString();
        }
        EXPECT_EQ(folder.get("Imp.txt"), imp);
        EXPECT_EQ(folder.get("Colore.txt"), colore);
        EXPECT_EQ(folder.entries(), QStringList({"Colore.txt", "Imp.txt"}));
    }
}

}  // namespace
}  // namespace tavrel::reliability
