// Test entry. The cases of a program run one after another in one process;
// each runs in a fresh temporary working directory (the system reads and
// writes its files there), with the once-only reports forgotten, and the
// store is checked when the case ends, so a case that damages it fails itself.
// A broken invariant (VORN_CHECK) fails the case in which it breaks.
//
// VORN_CASES and VORN_CASES_EXCLUDE (extended regular expressions on
// "Suite.Case") choose the cases to run; scripts/test sets them from -R and -E
// (and VORN_CASES_ALSO, a second expression a case must match as well).
// GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX split a program into shards that
// run side by side (CTest runs each shard as one test).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "store/store.h"

namespace testmain {

namespace fs = std::filesystem;

class FreshCase : public ::testing::EmptyTestEventListener {
  fs::path dir_;
  fs::path home_;
  void OnTestStart(const ::testing::TestInfo&) override {
    ForgetSaidOnce();
    home_ = fs::current_path();
    std::string tmpl = (fs::temp_directory_path() / "vorn-test-XXXXXX").string();
    if (char* d = mkdtemp(tmpl.data())) {
      dir_ = d;
      fs::current_path(dir_);
    }
  }
  // Runs before the result printer, so a damaged store is this case's failure.
  void OnTestEnd(const ::testing::TestInfo& info) override {
    TraceFlush();  // the case's trace goes to its own folder
    char why[160];
    if (!StoreWhole(why, sizeof why)) ADD_FAILURE() << "the case left the store damaged: " << why;
    fs::current_path(home_);
    std::error_code ec;
    if (!dir_.empty() && info.result()->Passed()) fs::remove_all(dir_, ec);
    dir_.clear();
  }
};

// The gtest filter that names the cases whose "Suite.Case" matches VORN_CASES
// and not VORN_CASES_EXCLUDE; false when neither is set.
static bool CaseFilter(std::string* filter) {
  auto env = [](const char* name) {
    const char* v = std::getenv(name);
    return std::string(v ? v : "");
  };
  const std::string in = env("VORN_CASES"), also = env("VORN_CASES_ALSO"), out = env("VORN_CASES_EXCLUDE");
  if (in.empty() && also.empty() && out.empty()) return false;
  const std::regex want(in.empty() ? ".*" : in, std::regex::extended);
  const std::regex want2(also.empty() ? ".*" : also, std::regex::extended);
  const std::regex drop(out.empty() ? "$^" : out, std::regex::extended);
  filter->clear();
  const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
  for (int s = 0; s < all.total_test_suite_count(); s++) {
    const ::testing::TestSuite& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); t++) {
      const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
      if (!std::regex_search(name, want) || !std::regex_search(name, want2)) continue;
      if (!out.empty() && std::regex_search(name, drop)) continue;
      if (!filter->empty()) *filter += ':';
      *filter += name;
    }
  }
  // A program run for one case by name keeps to it, if it is chosen.
  const std::string given = GTEST_FLAG_GET(filter);
  if (given.find_first_of("*?:-") == std::string::npos) {
    const std::string padded = ":" + *filter + ":";
    *filter = padded.find(":" + given + ":") != std::string::npos ? given : "";
  }
  if (filter->empty()) *filter = "-*";  // nothing matches: run nothing
  return true;
}

}  // namespace testmain

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  CheckHook = [](const char* tag, const char* file, int line) {
    ADD_FAILURE_AT(file, line) << "invariant broken: " << tag;
  };
  std::string filter;
  if (testmain::CaseFilter(&filter)) GTEST_FLAG_SET(filter, filter);
  // Listeners hear the end of a case in the reverse order of this list, so
  // the store check comes before the printer reports the case.
  ::testing::UnitTest::GetInstance()->listeners().Append(new testmain::FreshCase);
  return RUN_ALL_TESTS();
}
