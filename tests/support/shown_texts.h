#pragma once
// Every text a window shows to a reader, gathered for the checks that run a
// window in English: the window's title, labels, buttons, group boxes,
// boxes' texts and lists, tabs, tooltips, the menus and their items, the
// cells and headers of item views, and the lines of text views.
//
//     const test::ScopedLanguage english(translations::Language::English);
//     ... make and load the window ...
//     test::expectNoItalianLeft(window);
//
// expectNoItalianLeft fails on each text that is an Italian source text of
// the catalogue (its placeholders filled or not) whose English differs,
// naming the control and the source; needs tavrel_test_catalogue(target).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QString>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>
#include <vector>

#include "tests/support/catalogue_files.h"

namespace tavrel::test {

struct ShownText {
    QString where;  ///< the control's object name and what of it
    QString text;
};

namespace detail {

inline void addText(std::vector<ShownText>& out, const QObject& owner, const char* what,
                    const QString& text) {
    if (text.trimmed().isEmpty()) return;
    out.push_back({owner.objectName() + u' ' + QString::fromLatin1(what), text});
}

inline void addLines(std::vector<ShownText>& out, const QObject& owner, const QString& text) {
    for (const QString& line : text.split(u'\n')) addText(out, owner, "line", line);
}

inline void addModel(std::vector<ShownText>& out, const QWidget& view,
                     const QAbstractItemModel& model) {
    constexpr int kMostRows = 400;  // enough to see every kind of row
    const int rows = std::min(model.rowCount(), kMostRows);
    for (int column = 0; column < model.columnCount(); ++column) {
        for (const int role : {int{Qt::DisplayRole}, int{Qt::ToolTipRole}}) {
            addText(out, view, "header", model.headerData(column, Qt::Horizontal, role).toString());
        }
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = model.index(row, column);
            addText(out, view, "cell", model.data(index, Qt::DisplayRole).toString());
            addText(out, view, "cell tooltip", model.data(index, Qt::ToolTipRole).toString());
        }
    }
}

inline void addActions(std::vector<ShownText>& out, const QWidget& widget) {
    for (const QAction* action : widget.actions()) {
        addText(out, *action, "item", action->text());
        if (action->toolTip() != QString(action->text()).remove(u'&'))
            addText(out, *action, "item tooltip", action->toolTip());
    }
}

inline void addWidget(std::vector<ShownText>& out, const QWidget& widget) {
    addText(out, widget, "tooltip", widget.toolTip());
    addActions(out, widget);
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        addLines(out, widget, label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        addText(out, widget, "caption", button->text());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        addText(out, widget, "title", group->title());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        for (int i = 0; i < combo->count(); ++i) addText(out, widget, "entry", combo->itemText(i));
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        addText(out, widget, "text", edit->text());
        addText(out, widget, "placeholder", edit->placeholderText());
    } else if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget)) {
        for (int i = 0; i < tabs->count(); ++i) addText(out, widget, "tab", tabs->tabText(i));
    } else if (const auto* menu = qobject_cast<const QMenu*>(&widget)) {
        addText(out, widget, "title", menu->title());
    } else if (const auto* text = qobject_cast<const QTextEdit*>(&widget)) {
        addLines(out, widget, text->toPlainText());
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) {
        addLines(out, widget, plain->toPlainText());
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
        if (view->model() != nullptr) addModel(out, widget, *view->model());
    }
}

}  // namespace detail

/// Every text `window` and its children show.
inline std::vector<ShownText> shownTexts(const QWidget& window) {
    std::vector<ShownText> out;
    detail::addText(out, window, "window title", window.windowTitle());
    detail::addWidget(out, window);
    for (const QWidget* child : window.findChildren<const QWidget*>()) {
        detail::addWidget(out, *child);
    }
    return out;
}

/// Fails on every text of `window` that is an Italian source text whose
/// English differs: a text the catalogue does not reach.
inline void expectNoItalianLeft(const QWidget& window) {
    static const ItalianSources sources;
    ASSERT_GT(sources.size(), 0U) << "the catalogue holds no Italian text to look for";
    for (const ShownText& shown : shownTexts(window)) {
        const QString source = sources.sourceOf(shown.text);
        EXPECT_TRUE(source.isEmpty())
            << shown.where.toStdString() << ": \"" << shown.text.toStdString()
            << "\" is the Italian \"" << source.toStdString() << "\"";
    }
}

}  // namespace tavrel::test
