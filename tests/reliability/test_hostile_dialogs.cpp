// Hostile texts in every box of the observer dialog: "Salva" writes six finite
// numbers in the file's text form, and the dialog opened again shows them as
// short, finite texts. The spot colour dialog has no box to type into; a
// hostile "Colore.txt" is opened instead.

#include <gtest/gtest.h>

#include <QByteArray>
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

#include "settings/colore.h"
#include "settings/coordinate.h"
#include "settings/settings_files.h"
#include "tests/reliability/reliability_support.h"
#include "tests/settings/test_support.h"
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

// A dialog opened on a saved file: every box short and finite, and each one
// reads back the item the file holds.
void expectBoxesReadBack(const QWidget& dialog, const std::array<double, 6>& items,
                         char separator) {
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        const QString shown = box(dialog, kBoxes[i]).text();
        EXPECT_EQ(textFault(shown), QString()) << kBoxes[i] << " " << shown.size();
        // Text4 shows item 4 as its default text; the others read it back as
        // their leading number first (see the dialog).
        const double back = texts::leadingNumber(shown.toStdString(), separator);
        EXPECT_TRUE(sameTo15Digits(back, items[i])) << kBoxes[i];
    }
}

class HostileDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        guiApplication();
        ASSERT_TRUE(folder.valid());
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
    // Six numbers in the written form: digits, ".", "E", signs; one line.
    const QRegularExpression record(
        QStringLiteral("^(-?[0-9.]+(E[-+][0-9]+)?,){5}-?[0-9.]+(E[-+][0-9]+)?\\r\\n$"));
    int cases = 0;
    for (const Locale& l : locales) {
        const LocaleGuard locale(l.locale);
        for (std::size_t k = 0; k < kBoxes.size(); ++k) {
            for (const HostileText& hostile : hostileTexts()) {
                SCOPED_TRACE(std::string(l.name) + ", " + kBoxes[k] + ": " + hostile.name);
                folder.put("Imp.txt", "65,12,30,45,0,64\r\n");
                messages.messages.clear();
                {
                    settings::Coordinate dialog(folder.settings(), {&messages, &question});
                    box(dialog, kBoxes[k]).setText(hostile.text);
                    dialog.findChild<QPushButton*>(QStringLiteral("Salva"))->click();
                }
                EXPECT_TRUE(messages.messages.empty());

                const QByteArray written = folder.get("Imp.txt");
                EXPECT_TRUE(record.match(QString::fromLatin1(written)).hasMatch())
                    << written.toStdString();
                const auto items = settings::readItems<6>(written);
                for (std::size_t i = 0; i < items.size(); ++i) {
                    const double expected =
                        i == k ? (l.comma ? hostile.comma : hostile.point) : kNormal[i];
                    EXPECT_TRUE(sameTo15Digits(items[i], expected)) << "item " << i + 1;
                }

                // Opened again: every box short and finite, and it reads back
                // what the file holds.
                const settings::Coordinate again(folder.settings(), {&messages, &question});
                expectBoxesReadBack(again, items, l.comma ? ',' : '.');
                EXPECT_TRUE(messages.messages.empty());
                ++cases;
            }
        }
    }
    EXPECT_EQ(cases, 2 * 6 * static_cast<int>(hostileTexts().size()));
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
