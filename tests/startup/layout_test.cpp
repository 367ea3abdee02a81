// Every caption of the start-up windows fits its control in the fixed
// layouts, and every control lies within the window, with the program's
// default font, in each language the program speaks.

#include <gtest/gtest.h>

#include "fakes.h"
#include "startup/frm_informazioni.h"
#include "startup/frm_splash.h"
#include "tests/support/captions.h"
#include "tests/support/scoped_language.h"

namespace tavrel::startup {
namespace {

using translations::Language;

constexpr Language kLanguages[] = {Language::Italian, Language::English};

const char* nameOf(Language language) {
    return language == Language::Italian ? "Italian" : "English";
}

TEST(Layout, SplashCaptionsFitAfterLoad) {
    for (const Language language : kLanguages) {
        SCOPED_TRACE(nameOf(language));
        const test::ScopedLanguage spoken(language);
        frmSplash splash([]() -> QWidget* { return nullptr; });
        splash.load();
        test::expectCaptionsFit(splash, {"Frame1", "imgLogo", "lblProductName", "lblPlatform",
                                         "lblVersion", "lblCredits"});
    }
}

TEST(Layout, InformazioniCaptionsFitAfterLoad) {
    for (const Language language : kLanguages) {
        SCOPED_TRACE(nameOf(language));
        const test::ScopedLanguage spoken(language);
        testing::FakeStore store;
        testing::FakeLauncher launcher;
        testing::RecordingSink sink;
        frmInformazioni window({&store, &launcher, &sink});
        window.setSettingsFolder(QStringLiteral("/home/observer/.local/share/Tavrel"));
        window.load();
        test::expectCaptionsFit(window, {"Image1", "lblTitle", "lblVersion", "lblDescription",
                                         "Line1", "cmdOK", "cmdSysInfo", "lblCartella"});
    }
}

}  // namespace
}  // namespace tavrel::startup
