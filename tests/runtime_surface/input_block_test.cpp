// The block of the user's input while the program works (the animation):
// which events it eats, the close boxes it refuses, the modal window and the
// chosen keys it lets through, the wait cursor, and everything back when it
// ends. Events are sent through the application as the window system's
// would be (spontaneous where the test says so).

#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointF>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "runtime_surface/input_block.h"
#include "tests/support/test_application.h"

namespace tavrel::ui {
namespace {

/// A widget that records the types of the events it receives.
class Recorder final : public QWidget {
  public:
    explicit Recorder(QWidget* parent = nullptr) : QWidget(parent) { setMouseTracking(true); }
    bool received(QEvent::Type type) const {
        return std::find(seen_.begin(), seen_.end(), type) != seen_.end();
    }
    void forget() { seen_.clear(); }

  protected:
    bool event(QEvent* event) override {
        seen_.push_back(event->type());
        return QWidget::event(event);
    }

  private:
    std::vector<QEvent::Type> seen_;
};

/// One kind of event, made afresh for each sending.
struct EventCase {
    const char* name;
    QEvent::Type type;
    std::function<std::unique_ptr<QEvent>()> make;
};

std::unique_ptr<QEvent> mouse(QEvent::Type type) {
    const QPointF at(5, 5);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                      ? Qt::NoButton
                                      : Qt::LeftButton;
    return std::make_unique<QMouseEvent>(type, at, at,
                                         type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                                         held, Qt::NoModifier);
}
std::unique_ptr<QEvent> key(QEvent::Type type, Qt::Key which) {
    return std::make_unique<QKeyEvent>(type, which, Qt::NoModifier);
}

const std::vector<EventCase>& inputEvents() {
    static const std::vector<EventCase> cases = {
        {"a mouse press", QEvent::MouseButtonPress, [] { return mouse(QEvent::MouseButtonPress); }},
        {"a mouse release", QEvent::MouseButtonRelease,
         [] { return mouse(QEvent::MouseButtonRelease); }},
        {"a double click", QEvent::MouseButtonDblClick,
         [] { return mouse(QEvent::MouseButtonDblClick); }},
        {"a mouse move", QEvent::MouseMove, [] { return mouse(QEvent::MouseMove); }},
        {"the wheel", QEvent::Wheel,
         [] {
             return std::make_unique<QWheelEvent>(QPointF(5, 5), QPointF(5, 5), QPoint(),
                                                  QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                                  Qt::NoScrollPhase, false);
         }},
        {"a key press", QEvent::KeyPress, [] { return key(QEvent::KeyPress, Qt::Key_A); }},
        {"a key release", QEvent::KeyRelease, [] { return key(QEvent::KeyRelease, Qt::Key_A); }},
        {"a shortcut's override", QEvent::ShortcutOverride,
         [] { return key(QEvent::ShortcutOverride, Qt::Key_A); }},
        {"the context menu", QEvent::ContextMenu,
         [] {
             return std::make_unique<QContextMenuEvent>(QContextMenuEvent::Mouse, QPoint(5, 5));
         }},
    };
    return cases;
}

/// Whether `event` reaches `receiver`, sent as the application sends it.
bool reaches(Recorder& receiver, const EventCase& c) {
    receiver.forget();
    const std::unique_ptr<QEvent> event = c.make();
    QCoreApplication::sendEvent(&receiver, event.get());
    return receiver.received(c.type);
}

/// A close box clicked: the window system's close of a window.
void closeBox(QWidget& window) {
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify() keeps the event spontaneous (sendEvent would clear it).
    QCoreApplication::instance()->notify(window.windowHandle(), &event);
}

class InputBlockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::application();
        for (QWidget* window : {static_cast<QWidget*>(&main_), static_cast<QWidget*>(&other_)}) {
            window->resize(100, 100);
            window->show();
        }
    }

    Recorder main_;
    Recorder other_;
};

TEST_F(InputBlockTest, EatsTheUsersInputWhileItLivesAndNothingElse) {
    for (const EventCase& c : inputEvents()) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(reaches(main_, c));
        {
            const InputBlock block(&main_);
            EXPECT_FALSE(reaches(main_, c));
            EXPECT_FALSE(reaches(other_, c));
        }
        // Not queued: nothing arrives late, and the next one arrives.
        main_.forget();
        QCoreApplication::processEvents();
        EXPECT_FALSE(main_.received(c.type));
        EXPECT_TRUE(reaches(main_, c));
    }
    // The program's own events go on.
    const InputBlock block(&main_);
    QEvent custom(QEvent::User);
    QCoreApplication::sendEvent(&main_, &custom);
    EXPECT_TRUE(main_.received(QEvent::User));
}

TEST_F(InputBlockTest, ShowsTheWaitCursorUntilTheLastNestedBlockEnds) {
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const EventCase& press = inputEvents().front();
    {
        const InputBlock outer(&main_);
        {
            const InputBlock inner(&main_);
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        EXPECT_FALSE(reaches(main_, press));
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(reaches(main_, press));
}

TEST_F(InputBlockTest, RefusesTheCloseBoxOfEveryWindowButTheMainOne) {
    Recorder third;
    third.show();
    {
        const InputBlock block(&main_);
        closeBox(other_);
        EXPECT_TRUE(other_.isVisible());
        EXPECT_FALSE(other_.close());  // the toolkit delivers it as a close box
        EXPECT_TRUE(other_.isVisible());
        // The main window closes, and then closes the others as the program
        // ends.
        closeBox(main_);
        EXPECT_FALSE(main_.isVisible());
        EXPECT_TRUE(other_.close());
        EXPECT_FALSE(other_.isVisible());
        closeBox(third);
        EXPECT_FALSE(third.isVisible());
    }
    // After the block, every close box works again.
    other_.show();
    {
        const InputBlock block(&main_);
        closeBox(other_);
        EXPECT_TRUE(other_.isVisible());
    }
    closeBox(other_);
    EXPECT_FALSE(other_.isVisible());
}

TEST_F(InputBlockTest, AModalWindowOpenedMeanwhileTakesItsInput) {
    const InputBlock block(&main_);
    QDialog message(&main_);
    message.setModal(true);
    auto* button = new Recorder(&message);
    message.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &message);
    for (const EventCase& c : inputEvents()) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(reaches(*button, c));
        EXPECT_FALSE(reaches(main_, c));
    }
}

TEST_F(InputBlockTest, ChosenKeysPassAndEveryOtherInputStaysBlocked) {
    const InputBlock block(&main_, {Qt::Key_Escape});
    for (const QEvent::Type type :
         {QEvent::KeyPress, QEvent::KeyRelease, QEvent::ShortcutOverride}) {
        const EventCase escape{"Esc", type, [type] { return key(type, Qt::Key_Escape); }};
        const EventCase enter{"Enter", type, [type] { return key(type, Qt::Key_Return); }};
        EXPECT_TRUE(reaches(main_, escape)) << type;
        EXPECT_TRUE(reaches(other_, escape)) << type;
        EXPECT_FALSE(reaches(main_, enter)) << type;
    }
    for (const EventCase& c : inputEvents()) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(reaches(main_, c));
    }
}

}  // namespace
}  // namespace tavrel::ui
