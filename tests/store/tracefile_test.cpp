// The trace file as it is written: gathered and flushed, a line repeated in a
// row collapsed into its count, a size past which nothing more is written,
// and the file of the working directory found again when it was removed or
// the directory changed.
#include <filesystem>

#include "store_fixture.h"

namespace tracefile_test {

class TraceFileTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    TraceSw = 1;
  }
  void TearDown() override {
    SetTraceLimit(0);
    TraceOpen();
    StoreTest::TearDown();
  }

 public:
  // A report line as TraceLabelNumber writes it: the break first.
  static void Line(const std::string& s) {
    TraceNewLine();
    TraceStr(s.c_str());
  }
  static void Lines(const std::vector<std::string>& v) {
    for (const std::string& s : v) Line(s);
  }
  // The file as it is on disk, without a flush first.
  static std::string OnDisk() {
    std::ifstream f("TestOut.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
};

TEST_F(TraceFileTest, ALineRepeatedInARowIsCounted) {
  struct Case {
    std::vector<std::string> lines;
    const char* want;
  };
  const Case kCases[] = {
      {{"A", "A"}, "\r\nA\r\nA"},
      {{"A", "A", "A"}, "\r\nA\r\nA\r\nA"},  // the last line is not complete yet
      {{"A", "A", "A", "A", "B"}, "\r\nA\r\nA\r\n... the line above repeated 2 more times\r\nB"},
      {{"A", "B", "A", "B", "A"}, "\r\nA\r\nB\r\nA\r\nB\r\nA"},
      {{"A", "A", "A", "A", "B", "B", "B", "B", "B", "A"},
       "\r\nA\r\nA\r\n... the line above repeated 2 more times\r\nB\r\nB\r\n"
       "... the line above repeated 3 more times\r\nA"},
      {{"", "", "", "", "C"}, "\r\n\r\n... the line above repeated 3 more times\r\nC"},
      {{"R", "V", "R", "V", "R", "V", "R", "W"},
       "\r\nR\r\nV\r\nR\r\nV\r\n... the 2 lines above repeated 1 more times\r\nR\r\nW"},
  };
  for (const Case& c : kCases) {
    TraceOpen();
    Lines(c.lines);
    EXPECT_EQ(Trace(), c.want) << c.lines.size();
  }
}

TEST_F(TraceFileTest, AThousandReportsWithTheirVerbLogTakeSixLines) {
  ErrPrintLevel = 2;  // every report is followed by the verb log
  for (int i = 0; i < 1000; i++) ErMsg("FatalEr.Same");
  ErMsg("Er.Other");
  ErrPrintLevel = 0;
  EXPECT_EQ(Trace(),
            "\r\nFatalEr.Same 0.000 \r\nVerbLog:[]\r\nFatalEr.Same 0.000 \r\nVerbLog:[]\r\n"
            "... the 2 lines above repeated 998 more times\r\nEr.Other 0.000 \r\nVerbLog:[]");
}

TEST_F(TraceFileTest, AFlushInARunGivesTheCountSoFar) {
  Lines({"A", "A", "A", "A", "A"});
  TraceFlush();
  EXPECT_EQ(OnDisk(), "\r\nA\r\nA\r\n... the line above repeated 2 more times\r\nA");
  Lines({"A", "A", "A", "A", "A", "B"});
  TraceFlush();
  // ten lines of A in all: 2 + 2 + 1 (its break written later) + 1 + 4
  EXPECT_EQ(OnDisk(),
            "\r\nA\r\nA\r\n... the line above repeated 2 more times\r\nA"
            "\r\nA\r\n... the line above repeated 4 more times\r\nB");
}

TEST_F(TraceFileTest, CompleteAfterAFlushAndOnlyThen) {
  TraceLabelNumber("Er.First=", 1);
  TraceStr(std::string(250, 'x').c_str());
  TraceFlush();
  EXPECT_EQ(OnDisk(), "\r\nEr.First= 1.000 " + std::string(84, 'x') + "\r\n" + std::string(100, 'x') + "\r\n" +
                          std::string(66, 'x'));
  TraceStr("more");
  EXPECT_EQ(OnDisk().find("more"), std::string::npos);  // gathered, not yet written
  EXPECT_NE(Trace().find("more"), std::string::npos);
  // a large trace is written as it goes, in order
  TraceOpen();
  for (int i = 0; i < 20000; i++) Line("line " + std::to_string(i));
  EXPECT_GT(OnDisk().size(), 100000u);
  std::string t = Trace();
  EXPECT_EQ(t.rfind("line 19999"), t.size() - 10);
  EXPECT_LT(t.find("line 7\r\nline 8\r\n"), t.find("line 10000\r\n"));
}

TEST_F(TraceFileTest, NothingPastTheLimitButOneLine) {
  SetTraceLimit(1000);
  TraceOpen();
  for (int i = 0; i < 100; i++) Line("report number " + std::to_string(i));
  std::string t = Trace();
  const std::string stop = "Trace stopped: the file reached its limit of 1000 bytes.\r\n";
  ASSERT_GE(t.size(), stop.size());
  EXPECT_EQ(t.substr(t.size() - stop.size()), stop);
  EXPECT_LE(t.size(), 1000 + stop.size());
  EXPECT_NE(t.find("report number 10\r\n"), std::string::npos);
  EXPECT_EQ(t.find("report number 99"), std::string::npos);
  // stopped: more reports, flushes and steps add nothing
  for (int i = 0; i < 100; i++) ErMsg("Er.AfterTheStop");
  TraceFlush();
  EXPECT_EQ(Trace(), t);
  // an emptied file is written again
  TraceOpen();
  Line("fresh");
  EXPECT_EQ(Trace(), "\r\nfresh");
}

TEST_F(TraceFileTest, TheLimitCountsWhatTheFileHeldBefore) {
  remove("TestOut.txt");
  WriteFileBytes("TestOut.txt", std::string(900, 'o'));
  SetTraceLimit(1000);
  for (int i = 0; i < 10; i++) Line("twenty bytes of text" + std::to_string(i));
  std::string t = Trace();
  EXPECT_EQ(t.substr(0, 900), std::string(900, 'o'));  // appended to
  EXPECT_NE(t.find("Trace stopped"), std::string::npos);
  EXPECT_LE(t.size(), 1100u);
}

TEST_F(TraceFileTest, ARemovedFileOrAnotherFolderGetsTheNextText) {
  Line("first");
  TraceFlush();
  remove("TestOut.txt");
  Line("second");
  EXPECT_EQ(Trace(), "\r\nsecond");  // the break that ends "first" was written after the removal
  // another working directory: the text written there goes there
  auto home = std::filesystem::current_path();
  std::filesystem::create_directory("sub");
  std::filesystem::current_path("sub");
  Line("third");
  EXPECT_EQ(Trace(), "\r\nthird");
  std::filesystem::current_path(home);
  EXPECT_EQ(Trace(), "\r\nsecond");
}

}  // namespace tracefile_test
