// The window placement every top-level window of the program uses: centred
// on its screen when first shown, and left where the user puts it after;
// and the program's style, its base style but for the extension buttons'
// icons, made when first wanted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QPointer>
#include <QProxyStyle>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "runtime_surface/window_style.h"
#include "tests/support/test_application.h"

namespace tavrel::ui {
namespace {

TEST(WindowStyle, AWindowIsCentredAtItsFirstShowOnly) {
    test::application();
    QWidget window;
    window.resize(200, 100);
    window.move(0, 0);
    centreWhenFirstShown(window);
    window.show();
    QCoreApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);

    // Moved by the user, hidden and shown again: it stays where it was put.
    window.move(10, 20);
    window.hide();
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.pos(), QPoint(10, 20));
}

/// Fusion, counting how often it is asked for an extension button's icon.
class CountingFusion final : public QProxyStyle {
  public:
    CountingFusion() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton) {
            ++extensionIcons;
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
    mutable int extensionIcons = 0;
};

QImage pixels(const QIcon& icon, const QSize& size, double scale) {
    return icon.pixmap(size, scale).toImage();
}

TEST(WindowStyle, ExtensionIconsAreMadeOnFirstUseAndAreTheBaseStylesPixelForPixel) {
    test::application();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOption rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;
    QStyleOption leftToRight;
    leftToRight.direction = Qt::LeftToRight;
    struct Case {
        const char* name;
        QStyle::StandardPixmap which;
        const QStyleOption* option;
    };
    const Case cases[] = {
        {"menu bar's, no option", QStyle::SP_ToolBarHorizontalExtensionButton, nullptr},
        {"menu bar's, right to left", QStyle::SP_ToolBarHorizontalExtensionButton, &rightToLeft},
        {"vertical tool bar's, left to right", QStyle::SP_ToolBarVerticalExtensionButton,
         &leftToRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* counting = new CountingFusion;
        const std::unique_ptr<QStyle> style(makeWindowStyle(counting));
        const QIcon icon = style->standardIcon(c.which, c.option, nullptr);
        EXPECT_EQ(counting->extensionIcons, 0) << "made with the bar";

        const QIcon original = fusion->standardIcon(c.which, c.option, nullptr);
        ASSERT_FALSE(original.isNull());
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(counting->extensionIcons, 1);
        EXPECT_EQ(icon.availableSizes(), original.availableSizes());
        // The sizes it holds, one between them, and the same on a screen of
        // two and of one and a half device pixels per pixel.
        for (const QSize size : {QSize(8, 16), QSize(12, 12), QSize(16, 16), QSize(32, 64)}) {
            for (const double scale : {1.0, 1.5, 2.0}) {
                EXPECT_EQ(pixels(icon, size, scale), pixels(original, size, scale))
                    << size.width() << "x" << size.height() << " at " << scale;
            }
        }
        EXPECT_EQ(counting->extensionIcons, 1) << "made once";
    }
}

TEST(WindowStyle, TheIconOfAStyleGoneIsNull) {
    test::application();
    QIcon icon;
    {
        const std::unique_ptr<QStyle> style(makeWindowStyle(new CountingFusion));
        icon = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    }
    EXPECT_TRUE(icon.isNull());
    EXPECT_TRUE(icon.pixmap(16, 16).isNull());
}

/// The application under `style` while it lives, then under a new style of
/// the name it had before (Fusion when it had none: the program's style
/// has no name of its own).
class ApplicationStyle {
  public:
    explicit ApplicationStyle(QStyle* style) : before_(QApplication::style()->name()) {
        if (before_.isEmpty()) before_ = QStringLiteral("Fusion");
        QApplication::setStyle(style);
    }
    ~ApplicationStyle() { QApplication::setStyle(QStyleFactory::create(before_)); }
    ApplicationStyle(const ApplicationStyle&) = delete;
    ApplicationStyle& operator=(const ApplicationStyle&) = delete;

  private:
    QString before_;
};

/// A menu bar of twelve menus, `width` pixels wide, shown; the image of its
/// extension button when the menus do not fit, else a null image.
QImage extensionButtonOf(int width) {
    QWidget window;
    auto* bar = new QMenuBar(&window);
    for (int i = 1; i <= 12; ++i) bar->addMenu(QStringLiteral("Menu %1").arg(i));
    bar->setGeometry(0, 0, width, bar->sizeHint().height());
    window.resize(width, 100);
    window.show();
    QCoreApplication::processEvents();
    auto* button = bar->findChild<QToolButton*>();
    if (button == nullptr || !button->isVisible()) return {};
    return button->grab().toImage();
}

TEST(WindowStyle, AMenuBarAsksForTheExtensionIconOnlyWhenItsMenusDoNotFit) {
    test::application();
    const QImage fusionButton = [] {
        const ApplicationStyle fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        return extensionButtonOf(200);
    }();
    ASSERT_FALSE(fusionButton.isNull());

    auto* counting = new CountingFusion;
    const QPointer<QStyle> watched(counting);
    const ApplicationStyle style(makeWindowStyle(counting));
    EXPECT_TRUE(extensionButtonOf(2000).isNull());
    EXPECT_EQ(counting->extensionIcons, 0) << "every menu fits: no icon made";
    EXPECT_EQ(extensionButtonOf(200), fusionButton);
    ASSERT_FALSE(watched.isNull());
    EXPECT_GE(counting->extensionIcons, 1);
}

TEST(WindowStyle, TheProgramsStyleIsTheApplicationsOwnStyleBeneath) {
    test::application();
    const ApplicationStyle fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPointer<QStyle> before(QApplication::style());
    installWindowStyle();
    const auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    ASSERT_FALSE(before.isNull()) << "the application deleted the style the proxy draws with";
    EXPECT_EQ(proxy->baseStyle(), before.data());
    EXPECT_EQ(before->name(), QStringLiteral("fusion"));
}

}  // namespace
}  // namespace tavrel::ui
