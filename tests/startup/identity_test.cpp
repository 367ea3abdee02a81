// The version text and the platform's name shown by the start-up windows.

#include <gtest/gtest.h>

#include "startup/identity.h"

namespace tavrel::startup {
namespace {

// Checks the two texts that identify the program: the version line, with given numbers and with
// the build's own, and the platform name derived from a kernel and product pair.
TEST(Identity, VersionTextWritesPlainWholeNumbers) {
    EXPECT_EQ(versionText(10, 0, 23), "Versione 10.0.23");  // not 10.00.0023
    EXPECT_EQ(versionText(), "Versione 10.0.23");           // this build
}

TEST(Identity, PlatformNameFromWhatQtReports) {
    struct Case {
        const char* kernel;
        const char* product;
        const char* expected;
    };
    // Both debian and android give Linux. A name without a special spelling only gets a capital,
    // as qnx becomes Qnx, and empty input stays empty.
    const Case cases[] = {
        {"winnt", "windows", "Windows"},
        {"darwin", "macos", "macOS"},
        {"linux", "debian", "Linux"},
        {"linux", "android", "Linux"},
        {"freebsd", "freebsd", "FreeBSD"},
        {"qnx", "unknown", "Qnx"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kernel) + "/" + c.product);
        EXPECT_EQ(platformName(c.kernel, c.product), c.expected);
    }
}

}  // namespace
}  // namespace tavrel::startup
