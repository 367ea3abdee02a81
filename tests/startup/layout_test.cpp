// Every caption of the start-up windows fits its control in the fixed
// layouts, and every control lies within the window, with the program's
// default font.

#include <gtest/gtest.h>

#include "fakes.h"
#include "startup/frm_informazioni.h"
#include "startup/frm_splash.h"
#include "tests/support/captions.h"

namespace tavrel::startup {
namespace {

TEST(Layout, SplashCaptionsFitAfterLoad) {
    frmSplash splash([]() -> QWidget* { return nullptr; });
    splash.load();
    test::expectCaptionsFit(
        splash, {"Frame1", "imgLogo", "lblProductName", "lblPlatform", "lblVersion", "lblCredits"});
}

TEST(Layout, InformazioniCaptionsFitAfterLoad) {
    testing::FakeStore store;
    testing::FakeLauncher launcher;
    testing::RecordingSink sink;
    frmInformazioni window({&store, &launcher, &sink});
    window.setSettingsFolder(QStringLiteral("/home/observer/.local/share/Tavrel"));
    window.load();
    test::expectCaptionsFit(window, {"Image1", "lblTitle", "lblVersion", "lblDescription", "Line1",
                                     "cmdOK", "cmdSysInfo", "lblCartella"});
}

}  // namespace
}  // namespace tavrel::startup
