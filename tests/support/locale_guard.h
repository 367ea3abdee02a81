#pragma once
// The user's locale for the length of a test.

#include <QLocale>

namespace tavrel::test {

/// Makes `locale` the user's locale (QLocale()) for the life of the guard.
class LocaleGuard {
  public:
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(saved_); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

  private:
    QLocale saved_;
};

}  // namespace tavrel::test
