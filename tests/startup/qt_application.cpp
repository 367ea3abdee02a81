// One QApplication for every test of the start-up windows, set up as the
// program's main sets it up (its name, version, icon and default font), so
// that the layouts are measured and the windows shown as they are at a start.

#include <gtest/gtest.h>
#include <QApplication>
#include <memory>

#include "startup/program.h"

namespace {

class QtApplication final : public testing::Environment {
  public:
    void SetUp() override {
        application_ = std::make_unique<QApplication>(argc_, argv_);
        tavrel::startup::setUpApplication();
    }
    void TearDown() override { application_.reset(); }

  private:
    int argc_ = 1;
    char name_[14] = "startup_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
