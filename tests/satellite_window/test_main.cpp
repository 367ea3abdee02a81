// The widget tests need one QApplication for the whole run. They run on the
// offscreen platform unless another one is asked for (test discovery runs
// the program without ctest's environment).
#include <gtest/gtest.h>
#include <QApplication>
#include <QtGlobal>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
