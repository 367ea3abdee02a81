#include "startup/identity.h"

#include <QSysInfo>

#include "runtime_surface/shown_text.h"
#include "startup/version.h"
#include "texts/catalogue.h"

namespace tavrel::startup {

namespace {

/// The version line of the splash and About windows; %1 the version's
/// numbers.
constexpr texts::Text kVersione = TAVREL_TEXT("frmSplash", "Versione %1");

}  // namespace

QString applicationTitle() {
    return QStringLiteral("Tavrel");
}

QString versionText(int major, int minor, int revision) {
    // QString::number writes whole numbers without grouping or locale.
    return runtime_surface::shown(kVersione).arg(
        QString::number(major) + u'.' + QString::number(minor) + u'.' + QString::number(revision));
}

QString versionText() {
    return versionText(kVersionMajor, kVersionMinor, kVersionRevision);
}

QString platformName(const QString& kernelType, const QString& productType) {
    const QString kernel = kernelType.toLower();
    const QString product = productType.toLower();
    if (kernel == u"winnt" || product == u"windows") return QStringLiteral("Windows");
    if (product == u"macos" || product == u"osx") return QStringLiteral("macOS");
    if (kernel == u"linux") return QStringLiteral("Linux");
    if (kernel == u"freebsd") return QStringLiteral("FreeBSD");
    QString name = product.isEmpty() || product == u"unknown" ? kernel : product;
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

QString platformName() {
    return platformName(QSysInfo::kernelType(), QSysInfo::productType());
}

}  // namespace tavrel::startup
