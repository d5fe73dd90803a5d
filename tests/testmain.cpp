// Test entry: every test runs in a fresh temporary working directory, since the
// system reads and writes its files in the working directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

void TraceFlush();

namespace testmain {

namespace fs = std::filesystem;

class FreshDir : public ::testing::EmptyTestEventListener {
  fs::path dir_;
  fs::path home_;
  void OnTestStart(const ::testing::TestInfo&) override {
    home_ = fs::current_path();
    std::string tmpl = (fs::temp_directory_path() / "vorn-test-XXXXXX").string();
    if (char* d = mkdtemp(tmpl.data())) {
      dir_ = d;
      fs::current_path(dir_);
    }
  }
  void OnTestEnd(const ::testing::TestInfo& info) override {
    TraceFlush();  // the test's trace goes to its own folder
    fs::current_path(home_);
    std::error_code ec;
    if (!dir_.empty() && info.result()->Passed()) fs::remove_all(dir_, ec);
    dir_.clear();
  }
};

}  // namespace testmain

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new testmain::FreshDir);
  return RUN_ALL_TESTS();
}
