#pragma once
// The stand-ins for the platform interfaces that every test of a window
// uses: a fixed clock, a message sink that records instead of showing,
// printers that write a PDF file or none, and a file chooser and a question
// about unsaved edits that answer as told. No test framework here, so the benchmarks use them too.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QPrinter>
#include <QString>
#include <QTime>
#include <QTimeZone>
#include <memory>
#include <utility>
#include <vector>

#include "runtime_surface/clock.h"
#include "runtime_surface/file_chooser.h"
#include "runtime_surface/message_sink.h"
#include "runtime_surface/printing.h"
#include "runtime_surface/save_question.h"

class QWidget;

namespace tavrel::test {

/// A date and time on a clock in Rome, Central European time (mean time in
/// winter, summer time in summer): what "Tempo reale" shows on the matching
/// reference.
inline QDateTime inRome(QDate date, QTime time) {
    return QDateTime(date, time, QTimeZone(QByteArrayLiteral("Europe/Rome")));
}

/// A clock that shows `now`: 7 March 2003, 21:05 in Rome (20:05 UT) unless
/// a test sets another instant, in any time zone.
class FixedClock final : public ui::Clock {
  public:
    FixedClock() = default;
    explicit FixedClock(QDateTime instant) : now(std::move(instant)) {}
    QDateTime now = inRome(QDate(2003, 3, 7), QTime(21, 5, 0));
    QDateTime utcNow() const override { return now.toUTC(); }
};

/// Records every warning a window would show, in order.
class RecordingSink final : public ui::MessageSink {
  public:
    struct Message {
        QWidget* parent = nullptr;
        QString title;
        QString text;
    };
    std::vector<Message> messages;

    void warn(QWidget* parent, const QString& title, const QString& text) override {
        messages.push_back({parent, title, text});
    }
    /// The warnings' texts alone, in order.
    std::vector<QString> texts() const {
        std::vector<QString> all;
        for (const Message& message : messages) all.push_back(message.text);
        return all;
    }
};

/// Prints into the PDF file `file`, or cancels as a user closing the dialog
/// would; counts the requests.
class PdfPrinters final : public ui::PrinterProvider {
  public:
    QString file;
    bool cancel = false;
    int asked = 0;
    std::unique_ptr<QPrinter> printer(QWidget*) override {
        ++asked;
        if (cancel) return nullptr;
        auto pdf = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        pdf->setOutputFormat(QPrinter::PdfFormat);
        pdf->setOutputFileName(file);
        return pdf;
    }
};

/// Answers the save dialog with `answer` ("" cancels) and records what it
/// was asked.
class ScriptedChooser final : public ui::FileChooser {
  public:
    QString answer;
    int asked = 0;
    QString title, suggested, filter, suffix;
    QString saveFileName(QWidget*, const QString& dialogTitle, const QString& suggestedName,
                         const QString& fileTypes, const QString& defaultSuffix) override {
        ++asked;
        title = dialogTitle;
        suggested = suggestedName;
        filter = fileTypes;
        suffix = defaultSuffix;
        return answer;
    }
};

/// Answers the question about unsaved edits with `answer` (Cancel unless
/// told) and records what it was asked.
class ScriptedQuestion final : public ui::SaveQuestion {
  public:
    ui::SaveAnswer answer = ui::SaveAnswer::Cancel;
    int asked = 0;
    QString title, text;
    ui::SaveAnswer ask(QWidget*, const QString& questionTitle,
                       const QString& questionText) override {
        ++asked;
        title = questionTitle;
        text = questionText;
        return answer;
    }
};

/// No printer, for tests that never print.
class NoPrinters final : public ui::PrinterProvider {
  public:
    std::unique_ptr<QPrinter> printer(QWidget*) override { return nullptr; }
};

}  // namespace tavrel::test
