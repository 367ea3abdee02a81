// Settings files and printers that fail under the main window: one clear
// Italian message per fault however often the window computes, the window
// going on with what it could read, and the normal result again once the
// fault is mended.

#include <gtest/gtest.h>

#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "planet_view/vista_menu.h"
#include "runtime_surface/drawing_surface.h"
#include "settings/colore.h"
#include "settings/coordinate.h"
#include "tests/reliability/orvenna_fixture.h"
#include "tests/reliability/reliability_support.h"
#include "tests/support/doubles.h"
#include "tests/support/folder_contents.h"

namespace tavrel::reliability {
namespace {

using WindowFaultTest = OrvennaFixture;

// The execute bit is what lets a folder be entered again; on a plain file it does no harm to
// reading or writing.
constexpr QFileDevice::Permissions kOwnerAll =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Each fault is applied, met by five computations, mended and followed by a normal one. The
// message count must stay at one throughout, or at none where the file still starts with a whole
// record.
TEST_F(WindowFaultTest, ASettingsFaultIsToldOnceAndForgottenWhenMended) {
    struct Fault {
        const char* name;
        const char* file;
        std::function<void(const QString& path)> apply;
        QString told;  // the message, or empty for a quiet normal computation
        // Root reads a file whatever its permission bits say, so such a fault needs another
        // identity to be one.
        bool asUser;   // needs file permissions to bind
    };
    // The bytes are captured by value because the returned function is kept in the list and called
    // long after this call has ended.
    const auto put = [](const QByteArray& bytes) {
        return [bytes](const QString& path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        };
    };
    // Writes the start and then stretches the file, so everything after the start reads as NUL
    // bytes without 100 MB being written.
    const auto huge = [](const QByteArray& start) {
        return [start](const QString& path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(start);
            ASSERT_TRUE(file.resize(100LL * 1024 * 1024));  // sparse: NUL bytes
        };
    };
    const auto remove = [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); };
    // The file has to go first: a directory cannot be made under a name already in use.
    const auto directory = [](const QString& path) {
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir().mkdir(path));
    };
    // Only the write bit is left, so opening the file for reading is refused while the file still
    // exists, which sets this apart from the missing one.
    const auto unreadable = [](const QString& path) {
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    };
    std::vector<Fault> faults;
    // In the platform's own separators, as the message shows the folder to the user.
    const QString folder = QDir::toNativeSeparators(folder_.dir().absolutePath());
    for (const char* file : {"Imp.txt", "Colore.txt"}) {
        const QString name = QString::fromLatin1(file);
        // The number of items goes into the expected sentence: "65,12" has 2 of 6 in "Imp.txt" but
        // 2 of 4 in "Colore.txt".
        const int items = name == QStringLiteral("Imp.txt") ? 6 : 4;
        // Captures the name by reference, which holds because the function is called only within
        // the same pass and returns a finished text.
        const auto unread = [&name](const QString& reason) {
            return QStringLiteral("Impossibile leggere il file %1: %2.").arg(name, reason);
        };
        const auto damaged = [&name](const QString& reason) {
            return QStringLiteral(
                       "Il file %1 è danneggiato: %2; i valori mancanti o non numerici valgono 0.")
                .arg(name, reason);
        };
        const QString notANumber = damaged(QStringLiteral("il valore n. 1 non è un numero"));
        faults.push_back({"missing", file, remove,
                          unread(QStringLiteral("il file non esiste nella cartella ") + folder),
                          false});
        faults.push_back(
            {"empty", file, put(""),
             damaged(QStringLiteral("non contiene nessuno dei %1 valori attesi").arg(items)),
             false});
        faults.push_back(
            {"short", file, put("65,12\r\n"),
             damaged(QStringLiteral("contiene solo 2 dei %1 valori attesi").arg(items)), false});
        faults.push_back(
            {"garbage", file, put("la Macchia Rossa a 65 gradi\r\n"), notANumber, false});
        // The length of 11 is given because the bytes contain NULs; without it the array would end
        // at the first one, after four bytes.
        faults.push_back({"binary", file, put(QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF\x00", 11)),
                          notANumber, false});
        faults.push_back({"100 MB of NUL bytes", file, huge(""), notANumber, false});
        // The first record is whole, so the NUL bytes behind it must be ignored: no message, and
        // the normal result.
        faults.push_back({"100 MB after a whole record", file,
                          huge(std::string_view(file) == "Imp.txt" ? kImp : kColore), QString(),
                          false});
        faults.push_back({"a directory in its place", file, directory,
                          unread(QStringLiteral("al suo posto c'è una cartella")), false});
        faults.push_back({"no read permission", file, unreadable,
                          unread(QStringLiteral("accesso negato")), true});
    }

    // Taken before the first fault, so every later comparison is with a result from good files.
    const Normal normal = normalComputation();
    int covered = 0;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(std::string(fault.file) + ": " + fault.name);
        const QString name = QString::fromLatin1(fault.file);
        const QString path = folder_.path(name);
        messages_.messages.clear();
        // Applied under the test's own identity, before the scope below gives it up.
        fault.apply(path);
        {
            std::optional<UnprivilegedScope> user;
            if (fault.asUser) {
                user.emplace(folder_.dir());
                if (!user->active()) {
                    ADD_FAILURE() << "could not take a user's identity";
                    // Leaves the fault uncounted, so the total at the end fails as well.
                    continue;
                }
            }
            // Five computations read the faulty file again and again, yet one message is allowed;
            // a single one could not show that repeats are held back.
            for (int i = 0; i < 5; ++i) {
                setNormalInstant();
                click("Calcola");
                expectSoundTexts();
            }
        }
        if (!fault.told.isEmpty()) {
            // One Italian sentence naming the file and the cause; the folder
            // only where it is the cause.
            ASSERT_EQ(messages_.messages.size(), 1U);
            EXPECT_EQ(messages_.messages[0].text.toStdString(), fault.told.toStdString());
        } else {
            // With nothing to tell, the result must also be the normal one. Where a fault is told,
            // only the soundness of the texts is checked, since missing values count as 0 or
            // cannot be read.
            EXPECT_TRUE(messages_.messages.empty());
            expectNormal(normal);
        }

        // Mended: quiet and right at the next computation.
        QFile::setPermissions(path, kOwnerAll);
        // A directory needs its own call, as removing a file does not remove a directory. The
        // results of these steps are not checked because in the missing case there is nothing to
        // remove.
        if (QFileInfo(path).isDir()) QDir().rmdir(path);
        QFile::remove(path);
        folder_.put(name, name == QStringLiteral("Imp.txt") ? kImp : kColore);
        expectNormal(normal);
        // The count includes the mended computation just made, so a late or repeated message would
        // show here.
        EXPECT_EQ(messages_.messages.size(), fault.told.isEmpty() ? 0U : 1U);
        ++covered;
    }
    // Nine faults for each of the two files.
    EXPECT_EQ(covered, 18);
}

// Each frame computes and so meets the fault again, which makes an animation the hardest trial of
// telling it once.
TEST_F(WindowFaultTest, AnAnimationOverAFaultyFileTellsItOnceNotOncePerFrame) {
    const Normal normal = normalComputation();
    struct Fault {
        const char* name;
        const char* file;
        std::function<void(const QString& path)> apply;
    };
    const Fault faults[] = {
        {"a directory in place of Imp.txt", "Imp.txt",
         [](const QString& path) {
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QDir().mkdir(path));
         }},
        {"a short Colore.txt", "Colore.txt",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write("255,40\r\n");
         }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        const QString name = QString::fromLatin1(fault.file);
        const QString path = folder_.path(name);
        messages_.messages.clear();
        fault.apply(path);
        // Starts the count over for each fault, so frames of the previous one cannot satisfy the
        // check below.
        framesPaused_ = 0;
        // The second run shows that a new animation does not make the window tell the same fault
        // again.
        for (int run = 0; run < 2; ++run) {
            setNormalInstant();
            click("Rotazione");
            expectSoundTexts();
        }
        EXPECT_GT(framesPaused_, 10);  // many frames, one message
        ASSERT_EQ(messages_.messages.size(), 1U);
        EXPECT_TRUE(messages_.messages[0].text.contains(name));

        // Has an effect only where a directory took the file's place; it fails on a plain file,
        // which the next line overwrites.
        QDir().rmdir(path);
        folder_.put(name, name == QStringLiteral("Imp.txt") ? kImp : kColore);
        setNormalInstant();
        click("Rotazione");
        // Still the one message from before the mending: the run over the good file adds none.
        EXPECT_EQ(messages_.messages.size(), 1U);
        expectNormal(normal);
    }
}

// Choosing and storing are checked apart: the window must take the new reference even though the
// file keeps the old one.
TEST_F(WindowFaultTest, ATimeReferenceThatCannotBeStoredIsToldOnceAndStillChosen) {
    struct Fault {
        const char* name;
        std::function<void()> apply, mend;
        bool asUser;
        bool fullDisk;
        // Each cause has its own wording, and only the refusal by the folder names the folder.
        QString reason;  // what the message says after the file's name
    };
    const QString iora = folder_.path(QStringLiteral("IOra.txt"));
    const QString folder = folder_.dir().absolutePath();
    const Fault faults[] = {
        {"a read-only folder",
         [&] {
             ASSERT_TRUE(
                 QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
         },
         [&] { QFile::setPermissions(folder, kOwnerAll); }, true, false,
         QStringLiteral("accesso negato alla cartella ") + QDir::toNativeSeparators(folder)},
        {"a read-only file",
         [&] { ASSERT_TRUE(QFile::setPermissions(iora, QFileDevice::ReadOwner)); },
         [&] { QFile::setPermissions(iora, QFileDevice::ReadOwner | QFileDevice::WriteOwner); },
         true, false, QStringLiteral("accesso negato: il file è di sola lettura")},
        {"a disk that fills during the write", [] {}, [] {}, false, true,
         QStringLiteral("disco pieno")},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        messages_.messages.clear();
        fault.apply();
        {
            // Declared inside the block so that the limit and then the identity end before the
            // mending, which needs neither in force.
            std::optional<UnprivilegedScope> user;
            if (fault.asUser) user.emplace(folder_.dir());
            std::optional<FileSizeLimit> full;
            if (fault.fullDisk) full.emplace(1);
            // Without the identity the clicks are left out, but the mending below still runs; the
            // message count of zero then ends the test.
            if (user && !user->active()) {
                ADD_FAILURE() << "could not take a user's identity";
            } else {
                click("OE");
                // The second try fails like the first and must add no message. This differs from
                // the dialogs, where each click is answered.
                click("OE");
            }
        }
        fault.mend();
        // One message however often the user tries; the choice takes effect;
        // the stored choice is whole and unchanged, and no temporary is left.
        ASSERT_EQ(messages_.messages.size(), 1U);
        EXPECT_EQ(messages_.messages[0].text.toStdString(),
                  ("Impossibile scrivere il file IOra.txt: " + fault.reason + ".").toStdString());
        EXPECT_EQ(window_->fuso(), 1.0F);
        EXPECT_EQ(folder_.get("IOra.txt"), kIOra);
        // The exact list catches a temporary file left behind by a write that broke off.
        EXPECT_EQ(folder_.entries(), QStringList({"Colore.txt", "IOra.txt", "Imp.txt"}));

        // Mended: stored quietly.
        click("TM");
        click("OE");
        EXPECT_EQ(folder_.get("IOra.txt"), QByteArray("1\r\n"));
        EXPECT_EQ(messages_.messages.size(), 1U);
        // Puts the stored choice back to the fixture's bytes, so the next fault starts from the
        // same file.
        click("TM");
        EXPECT_EQ(folder_.get("IOra.txt"), kIOra);
    }
}

TEST_F(WindowFaultTest, APrinterThatRefusesIsToldAndChangesNothingElse) {
    const Normal normal = normalComputation();
    // A PDF printer whose file cannot be created: the folder does not exist.
    const QString nowhere = folder_.path(QStringLiteral("no-such-folder/stampa.pdf"));
    // The path is captured by value, so the function needs nothing from this scope when a print
    // asks for a printer. The printer itself is valid; it is the start of printing that fails.
    printers_.make = [nowhere] {
        auto pdf = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        pdf->setOutputFormat(QPrinter::PdfFormat);
        pdf->setOutputFileName(nowhere);
        return pdf;
    };
    for (const char* item : {"mStampa", "mSatelliti2"}) {
        SCOPED_TRACE(item);
        messages_.messages.clear();
        // Counted for each menu item: exactly one request means that a refusal is not followed by
        // a second try.
        printers_.asked = 0;
        trigger(item);
        EXPECT_EQ(printers_.asked, 1);
        ASSERT_EQ(messages_.messages.size(), 1U);
        // Only the beginning is compared, so the reason that follows may vary.
        EXPECT_TRUE(messages_.messages[0].text.startsWith(QStringLiteral("Impossibile stampare")))
            << messages_.messages[0].text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(nowhere));
        expectSoundTexts();
        // The next computation is the normal one, the picture's border back.
        expectNormal(normal);
        // Checked after the computation, because printing takes the border off and the next
        // computation restores it.
        EXPECT_TRUE(window_->picture().hasBorder());
        EXPECT_EQ(messages_.messages.size(), 1U);
    }
    // After "Stampa Tavrel" alone the border stays off; nothing else moves.
    setNormalInstant();
    click("Calcola");
    // Taken after a computation, with the border on. The border is checked on its own below, and
    // the snapshot must come out equal although the border has gone.
    const Snapshot before = snapshot();
    trigger("mStampa");
    EXPECT_FALSE(window_->picture().hasBorder());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(WindowFaultTest, APrintoutToAFullDiskKeepsTheOldFileWholeAndSaysSo) {
    const Normal normal = normalComputation();
    const QByteArray old = "%PDF-1.4 the printout of last night, whole\n";
    const QString file = folder_.path(QStringLiteral("Tavrel.pdf"));
    printers_.make = [file] {
        auto pdf = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        pdf->setOutputFormat(QPrinter::PdfFormat);
        pdf->setOutputFileName(file);
        return pdf;
    };
    for (const bool existing : {true, false}) {
        for (const char* item : {"mStampa", "mSatelliti2"}) {
            SCOPED_TRACE(std::string(item) + (existing ? " over an old file" : " to a new file"));
            QFile::remove(file);
            if (existing) folder_.put("Tavrel.pdf", old);
            const auto before = test::folderContents(folder_.dir());
            messages_.messages.clear();
            {
                const FileSizeLimit full(64);
                trigger(item);
            }
            ASSERT_EQ(messages_.messages.size(), 1U);
            EXPECT_EQ(messages_.messages[0].text.toStdString(),
                      "Impossibile stampare sul file Tavrel.pdf: disco pieno.");
            // The old file whole, or no file at all; no temporary left.
            EXPECT_EQ(test::folderContents(folder_.dir()), before);
            expectNormal(normal);
        }
    }
    // With room, the printout replaces the old file whole.
    messages_.messages.clear();
    trigger("mStampa");
    EXPECT_TRUE(messages_.messages.empty());
    EXPECT_TRUE(folder_.get("Tavrel.pdf").startsWith("%PDF-"));
    EXPECT_TRUE(folder_.get("Tavrel.pdf").endsWith("%%EOF\n"));
}

TEST_F(WindowFaultTest, NoPrinterOrACancelledChoicePrintsNothingAndSaysNothing) {
    const Normal normal = normalComputation();
    // No printer and a cancelled choice both reach the window as a null pointer, so one function
    // stands for the two.
    printers_.make = [] { return nullptr; };
    for (const char* item : {"mStampa", "mSatelliti2"}) {
        SCOPED_TRACE(item);
        printers_.asked = 0;
        trigger(item);
        // The request must have been made: silence alone would also come from a menu item that
        // does nothing.
        EXPECT_EQ(printers_.asked, 1);
        EXPECT_TRUE(messages_.messages.empty());
        expectNormal(normal);
    }
    EXPECT_EQ(folder_.entries(), QStringList({"Colore.txt", "IOra.txt", "Imp.txt"}));
}

// Two programs on one folder: B chose a view after A read "Vista.txt"; A's
// next choice asks before it writes over B's, and does what the answer says.
TEST_F(WindowFaultTest, AViewChosenOverAnotherProgramsIsAskedFirst) {
    struct Case {
        const char* name;
        bool otherChose;
        ui::SaveAnswer answer;
        QByteArray after;     // Vista.txt afterwards
        const char* checked;  // the orientation ticked afterwards
        bool night;           // night vision afterwards
    };
    const Case cases[] = {
        {"nobody else chose", false, ui::SaveAnswer::Cancel, "1,0\r\n", "mCapovolta", false},
        {"A writes its own", true, ui::SaveAnswer::Save, "1,0\r\n", "mCapovolta", false},
        {"B's view kept and taken", true, ui::SaveAnswer::Discard, "2,1\r\n", "mSpeculare", true},
        {"cancelled: the choice taken back", true, ui::SaveAnswer::Cancel, "2,1\r\n", "mDiritta",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(folder_.path(QStringLiteral("Vista.txt")));
        window_.reset();
        window_ = std::make_unique<planet::Orvenna>(
            planet::OrvennaServices{settings_.get(), &clock_, &messages_, &printers_});
        window_->load();
        test::ScriptedQuestion asked;
        asked.answer = c.answer;
        window_->vista().setQuestion(asked);
        if (c.otherChose) {
            // Program B, with its own view of the folder.
            ASSERT_TRUE(settings::SettingsFolder(folder_.dir()).writeVista({2, true}).ok);
        }
        trigger("mCapovolta");
        EXPECT_EQ(asked.asked, c.otherChose ? 1 : 0);
        if (c.otherChose) {
            EXPECT_EQ(asked.text.toStdString(),
                      "Il file Vista.txt è stato cambiato da un altro programma dopo che questa "
                      "finestra lo ha letto: sovrascriverlo con i valori di questa finestra?");
        }
        EXPECT_EQ(folder_.get("Vista.txt").toStdString(), c.after.toStdString());
        for (const char* item : {"mDiritta", "mCapovolta", "mSpeculare"}) {
            EXPECT_EQ(test::control<QAction>(*window_, item)->isChecked(),
                      std::string(item) == c.checked)
                << item;
        }
        EXPECT_EQ(window_->vista().nightVision(), c.night);
        EXPECT_TRUE(messages_.messages.empty());
        // A's own choice is not another program's: the next asks nothing.
        asked.asked = 0;
        trigger("mDiritta");
        EXPECT_EQ(asked.asked, 0);
    }
}

// A settings folder that can be read but not written: what the windows store
// again right after reading it (the start its time reference, the colour
// dialog its option, "Salva" the boxes as loaded) is already in the file, by
// its record whatever its line ends, so nothing is written and nothing is
// told; a change still is told.
TEST(ReadOnlySettingsFolder, StoringAgainWhatTheFileHoldsWritesNothingAndSaysNothing) {
    guiApplication();
    enum class Action { Start, ColourDialog, SalvaAsLoaded };
    struct Case {
        const char* name;
        QByteArray imp, iora, colore;
        Action action;
        const char* toldFile;  // the file a message names, or nullptr for none
    };
    // The designed files as an editor on Unix saves them: LF line ends.
    const QByteArray impLf = QByteArray(kImp).replace("\r\n", "\n");
    const Case cases[] = {
        {"the start with summer time stored", kImp, "1\r\n", kColore, Action::Start, nullptr},
        {"the start with mean time stored", kImp, "0\r\n", kColore, Action::Start, nullptr},
        {"the colour dialog marking the stored option", kImp, kIOra, "255,160,100,10\r\n",
         Action::ColourDialog, nullptr},
        {"Salva of the boxes as loaded", kImp, kIOra, kColore, Action::SalvaAsLoaded, nullptr},
        // The same records with other line ends, or none: unchanged records.
        {"the start with a time reference ended by LF", impLf, "1\n", "255,160,100,10\n",
         Action::Start, nullptr},
        {"the start with a time reference without a line end", kImp, "1", kColore, Action::Start,
         nullptr},
        {"the colour dialog with the option ended by LF", impLf, "1\n", "255,160,100,10\n",
         Action::ColourDialog, nullptr},
        {"Salva of the boxes as loaded from a file ended by LF", impLf, kIOra, kColore,
         Action::SalvaAsLoaded, nullptr},
        // Not the record the option writes: the dialog brings the shade back,
        // which a read-only folder refuses.
        {"a colour to bring back to its option's shade", kImp, kIOra, "10,20,30,3\r\n",
         Action::ColourDialog, "Colore.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings::test::TempFolder folder;
        ASSERT_TRUE(folder.valid());
        folder.put("Imp.txt", c.imp);
        folder.put("Colore.txt", c.colore);
        folder.put("IOra.txt", c.iora);
        const auto before = test::folderContents(folder.dir());
        const QString path = folder.dir().absolutePath();
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        settings::SettingsFolder store(folder.dir());
        test::FixedClock clock;
        test::RecordingSink messages;
        test::NoPrinters printers;
        {
            const UnprivilegedScope user(folder.dir());
            ASSERT_TRUE(user.active()) << "could not take a user's identity";
            switch (c.action) {
                case Action::Start: {
                    planet::Orvenna window({&store, &clock, &messages, &printers});
                    window.load();
                    EXPECT_EQ(window.fuso(), c.iora.startsWith('1') ? 1.0F : 0.0F);
                    break;
                }
                case Action::ColourDialog: {
                    const settings::Colore dialog(store, messages);
                    break;
                }
                case Action::SalvaAsLoaded: {
                    test::ScriptedQuestion question;
                    const settings::Coordinate dialog(store, {&messages, &question});
                    test::click(dialog, "Salva");
                    break;
                }
            }
        }
        QFile::setPermissions(path, kOwnerAll);
        runDeferredDeletes();
        if (c.toldFile == nullptr) {
            EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text.toStdString();
        } else {
            ASSERT_EQ(messages.messages.size(), 1U);
            EXPECT_EQ(messages.messages[0].text.toStdString(),
                      "Impossibile scrivere il file " + std::string(c.toldFile) +
                          ": accesso negato alla cartella " +
                          QDir::toNativeSeparators(path).toStdString() + ".");
        }
        EXPECT_EQ(test::folderContents(folder.dir()), before);
    }
}

}  // namespace
}  // namespace tavrel::reliability
