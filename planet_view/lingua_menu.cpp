#include "planet_view/lingua_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "runtime_surface/shown_text.h"
#include "texts/lingua_texts.h"
#include "translations/program_language.h"

namespace tavrel::planet {

using translations::Language;

LinguaMenu::LinguaMenu(QMenuBar& bar, const QDir& settingsFolder)
    : QObject(&bar),
      folder_(settingsFolder),
      spoken_(translations::installedLanguage()),
      chosen_(translations::startLanguage(settingsFolder)) {
    QMenu* mLingua = bar.addMenu(runtime_surface::shown(texts::kMenuLingua));
    mLingua->setObjectName(QStringLiteral("mLingua"));
    const auto item = [mLingua](const char* name, texts::Text caption) {
        QAction* action = mLingua->addAction(runtime_surface::shown(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        return action;
    };
    mItaliano = item("mItaliano", texts::kMenuItaliano);
    mEnglish = item("mEnglish", texts::kMenuEnglish);
    auto* languages = new QActionGroup(mLingua);
    languages->addAction(mItaliano);
    languages->addAction(mEnglish);
    showState();
    connect(mItaliano, &QAction::triggered, this, [this] { choose(Language::Italian); });
    connect(mEnglish, &QAction::triggered, this, [this] { choose(Language::English); });
}

void LinguaMenu::choose(Language language) {
    const QString title = runtime_surface::shown(texts::kMenuLingua);
    if (translations::rememberedLanguage(folder_) != language) {
        const ui::FileWriteResult written = translations::rememberLanguage(folder_, language);
        if (!written.ok) {
            showState();  // the next start keeps the language it had
            emit told(title, written.message);
            return;
        }
    }
    chosen_ = language;
    showState();
    emit told(title,
              translations::textIn(language, language == spoken_ ? texts::kLinguaGiaInUso
                                                                 : texts::kLinguaAlProssimoAvvio));
}

void LinguaMenu::showState() {
    mItaliano->setChecked(chosen_ == Language::Italian);
    mEnglish->setChecked(chosen_ == Language::English);
}

}  // namespace tavrel::planet
