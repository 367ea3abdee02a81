#pragma once
// The application's identity as the splash and About windows show it: the
// title, the version text and the platform the program runs on.

#include <QString>

namespace tavrel::startup {

/// The application's title: "Tavrel".
QString applicationTitle();

/// "Versione " followed by major, minor and revision joined by ".", each a
/// plain whole number without leading zeros or blanks: (10, 0, 23) gives
/// "Versione 10.0.23" (the version resource writes the same as 10.00.0023).
QString versionText(int major, int minor, int revision);

/// The version text of this build.
QString versionText();

/// The platform's name as the splash window shows it, from what Qt reports
/// (QSysInfo::kernelType() and QSysInfo::productType()): "Windows", "macOS",
/// "Linux", "FreeBSD"; any other system by its product or kernel name with a
/// capital first letter; "" when both are empty.
QString platformName(const QString& kernelType, const QString& productType);

/// The name of the platform this program runs on.
QString platformName();

}  // namespace tavrel::startup
