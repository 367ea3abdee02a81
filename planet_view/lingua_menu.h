#pragma once
// The main window's menu "Lingua / Language", after the designed menus:
//
//   `mItaliano` "Italiano"   the designed language
//   `mEnglish`  "English"
//
// The two are exclusive; the one checked is the language of the next start
// (translations::startLanguage: the choice remembered in "Lingua.txt", else
// the locale's), which is the one spoken until a choice is made. Choosing
// the other one writes "Lingua.txt" and says, in the language chosen, that
// it is used from the next start: the windows already open keep their
// texts, so nothing is half in one language and half in the other.

#include <QDir>
#include <QObject>
#include <QString>

#include "translations/language.h"

class QAction;
class QMenu;
class QMenuBar;

namespace tavrel::planet {

class LinguaMenu final : public QObject {
    Q_OBJECT
  public:
    /// Adds the menu at the end of `bar` (the main window's); the choice is
    /// remembered in `settingsFolder`. The language spoken is the one
    /// installed now (translations::installedLanguage).
    LinguaMenu(QMenuBar& bar, const QDir& settingsFolder);

    /// The language of the next start, the one checked.
    translations::Language chosen() const { return chosen_; }

  signals:
    /// A choice was made: the title and the text of what to tell the user
    /// (the next start, the language already spoken, or why "Lingua.txt"
    /// could not be written).
    void told(const QString& title, const QString& text);

  private:
    void choose(translations::Language language);
    void showState();

    QDir folder_;
    translations::Language spoken_;
    translations::Language chosen_;
    QAction* mItaliano = nullptr;
    QAction* mEnglish = nullptr;
};

}  // namespace tavrel::planet
