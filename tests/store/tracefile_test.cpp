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

// Whatever the limit and wherever the flushes fall (mid-number too), the
// stopped file holds whole lines only, ends with the line that says it
// stopped, and is no longer than the limit.
TEST_F(TraceFileTest, TheStoppedFileEndsWithWholeLinesWithinTheLimit) {
  const std::string stop = "Trace stopped: the file reached its limit of ";
  for (uint64_t limit = 60; limit < 1400; limit += 37) {
    for (int flushEvery : {1, 3, 7}) {
      SCOPED_TRACE("limit " + std::to_string(limit) + ", a flush every " + std::to_string(flushEvery));
      SetTraceLimit(limit);
      TraceOpen();
      for (int i = 0; i < 200; i++) {
        TraceNewLine();
        TraceStr("report number ");
        if (i % flushEvery == 0) TraceFlush();  // the line is on the disk in part
        TraceStr(std::to_string(1000 + i * 7919 % 9000).c_str());
        if (i % flushEvery == 1) TraceFlush();
      }
      std::string t = Trace();
      EXPECT_LE(t.size(), limit);
      size_t at = t.rfind(stop);
      ASSERT_NE(at, std::string::npos) << t;
      EXPECT_EQ(t.substr(at + stop.size()), std::to_string(limit) + " bytes.\r\n");
      std::string before = t.substr(0, at);
      if (!before.empty()) EXPECT_EQ(before.back(), '\n') << before;
      // every line before it is a whole report, or the empty first line
      size_t from = 0;
      while (from < before.size()) {
        size_t end = before.find("\r\n", from);
        ASSERT_NE(end, std::string::npos);
        std::string line = before.substr(from, end - from);
        if (!line.empty()) {
          EXPECT_EQ(line.size(), 18u) << line;
          EXPECT_EQ(line.rfind("report number ", 0), 0u) << line;
        }
        from = end + 2;
      }
    }
  }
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
