// The game's services start once and are never torn down, so every test needs a process of its
// own. CTest gives it one; when several tests are asked for at once, this does.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "tests/support/reports.h"

namespace {

// Takes whatever reports are left when a test ends, so a test that expects one must take it before
// then.
class FailOnReports : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (const std::string& report : test::TakeAllReports()) {
      ADD_FAILURE() << "Unexpected report: " << report;
    }
  }
};

class OneProcessEach : public ::testing::EmptyTestEventListener {
  void OnTestProgramStart(const ::testing::UnitTest& tests) override {
    // A child process selects a single test and returns here, so gtest runs it in that process and
    // no further children start.
    if (tests.test_to_run_count() <= 1) return;
    int failed = 0;
    for (int s = 0; s < tests.total_test_suite_count(); ++s) {
      const ::testing::TestSuite& suite = *tests.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        if (suite.GetTestInfo(t)->should_run() && !Passes(*suite.GetTestInfo(t))) ++failed;
      }
    }
    std::cout << tests.test_to_run_count() - failed << " passed, " << failed << " failed\n";
    // Leaves before gtest can run the tests in this process too.
    std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
  }

  static bool Passes(const ::testing::TestInfo& info) {
    const std::string name = std::string(info.test_suite_name()) + '.' + info.name();
    // The link is resolved here because in the shell /proc/self/exe would name the shell. The
    // output is held back and printed only when the test fails.
    const std::string command =
        "out=$('" + std::filesystem::read_symlink("/proc/self/exe").string() +
        "' --gtest_filter='" + name + "' 2>&1) || { echo \"$out\"; exit 1; }";
    const bool passed = std::system(command.c_str()) == 0;
    if (!passed) std::cout << "FAILED: " << name << std::endl;
    return passed;
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  test::CollectReports();
  ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
  // End events reach listeners from last to first, so failures added here count before the default
  // printer writes the test's result.
  listeners.Append(new FailOnReports);
  listeners.Append(new OneProcessEach);
  return RUN_ALL_TESTS();
}
