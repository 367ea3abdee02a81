#include "runtime_surface/shown_text.h"

#include <QCoreApplication>

namespace tavrel::runtime_surface {

namespace {

class InstalledCatalogues final : public texts::Catalogue {
  public:
    [[nodiscard]] std::string text(texts::Text text) const override {
        return shown(text).toStdString();
    }
};

}  // namespace

QString shown(texts::Text text) {
    return QCoreApplication::translate(text.context, text.source);
}

const texts::Catalogue& shownLanguage() {
    static const InstalledCatalogues installed;
    return installed;
}

}  // namespace tavrel::runtime_surface
