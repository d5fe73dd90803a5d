// The triple journal: the statements written, and the journal run back,
// hand-edited and damaged ones included.
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "screen/screen.h"
#include "store_fixture.h"

namespace journal_test {

namespace fs = std::filesystem;

class JournalTest : public StoreTest {
 protected:
  UL blk, blk13, color, size, red, green;
  void SetUp() override {
    StoreTest::SetUp();
    iWn1stTx = 5;
    ClrWnTxt(5);
    iTFAns1 = iTFAns2 = iTFAns3 = 0;
    blk = WordCode("Blk12");
    blk13 = WordCode("Blk13");
    color = WordCode("cColor");
    size = WordCode("cSize");
    red = WordCode("cRed");
    green = WordCode("cGreen");
    AppendToRing(size, RingNumAtrs);  // cSize holds numbers
  }
  void TearDown() override {
    iWn1stTx = 0;
    StoreTest::TearDown();
  }
  static std::string Journal() { return ReadFileBytes("JTriplesNew.txt"); }
  static void SetJournal(const std::string& s) { WriteFileBytes("JTriplesNew.txt", s); }
  static std::string Window() { return WinText[5]; }
  static double NumberOf(UL var) {
    EXPECT_TRUE(GetVarNumber(var)) << var;
    return VarNumber;
  }
  std::vector<double> Sizes(UL o) {
    std::vector<double> v;
    for (UL x : Values(o, size)) v.push_back(NumberOf(x));
    return v;
  }
};

// ---------------------------------------------------------------------------
// Writing.

struct NumText {
  double x;
  const char* text;
};
const NumText kNumTexts[] = {
    {12.5, "13"}, {-0.4, "0"}, {1000000, "1000000"}, {2.4, "2"}, {-2.5, "-3"}, {0, "0"},
};

TEST_F(JournalTest, NumbersAreWrittenRounded) {
  for (const NumText& k : kNumTexts) {
    iClrTFile();
    EXPECT_EQ(RegTF(blk, size, k.x), 1);
    EXPECT_EQ(Journal(), std::string("regTF Blk12 cSize ") + k.text + ";\r\n") << k.x;
  }
  // an answer word passed as the value is journaled as the word
  iClrTFile();
  RegTF(blk, size, (double)WordCode("cTFAns2"));
  EXPECT_EQ(Journal(), "regTF Blk12 cSize cTFAns2;\r\n");
  // a value of another attribute is the word of its code
  iClrTFile();
  RegTF(blk, color, (double)red + 0.4);
  EXPECT_EQ(Journal(), "regTF Blk12 cColor cRed;\r\n");
}

TEST_F(JournalTest, EveryStatementForm) {
  iClrTFile();
  EXPECT_EQ(Q1TF(color, red), 1);
  EXPECT_EQ(Q3TF(blk, color), 1);
  EXPECT_EQ(DelTF(blk, color, red), 1);
  EXPECT_EQ(DelOATF(blk, color), 1);
  EXPECT_EQ(Journal(),
            "q1TF cColor cRed;\r\nq3TF Blk12 cColor;\r\ndelTF Blk12 cColor cRed;\r\n"
            "delOATF Blk12 cColor;\r\n");
  EXPECT_EQ(iStrToTF("regTF a b c"), 1);
  EXPECT_EQ(Journal().substr(Journal().size() - 14), "regTF a b c;\r\n");
  iClrTFile();
  EXPECT_EQ(Journal(), "");
}

// What does not fit, or would not read back as its words, is not written.
TEST_F(JournalTest, StatementsThatDoNotFitAreRefused) {
  iClrTFile();
  RegTF(blk, color, red);
  std::string before = Journal();
  UL longObj = WordCode(std::string(60, 'o').c_str());
  UL longAtr = WordCode(std::string(40, 'a').c_str());
  EXPECT_EQ(RegTF(longObj, longAtr, red), 0);
  EXPECT_TRUE(Traced("EriStrToTF.TooLong="));
  EXPECT_EQ(iStrToTF(std::string(101, 'x').c_str()), 0);
  EXPECT_EQ(iStrToTF(std::string(100, 'x').c_str()), 1);
  before = Journal();
  for (const char* bad : {"two words", "semi;colon", "a//b", "comma,word"}) {
    EXPECT_EQ(RegTF(blk, WordCode(bad), red), 0) << bad;
    EXPECT_EQ(Q3TF(WordCode(bad), color), 0) << bad;
  }
  EXPECT_EQ(DelTF(blk, color, 0), 0);            // a code without a word
  EXPECT_EQ(RegTF(blk, color, (double)onew()), 0);
  EXPECT_TRUE(Traced("EriStrToTF.NoWord.regTF"));
  EXPECT_EQ(Journal(), before);
}

TEST_F(JournalTest, FileThatCannotBeOpened) {
  fs::create_directory("JTriplesNew.txt");
  EXPECT_EQ(RegTF(blk, color, red), 0);
  EXPECT_TRUE(Traced("EriStrToTF.Out "));
  iClrTFile();
  EXPECT_TRUE(Traced("EriClrTFile "));
  fs::remove("JTriplesNew.txt");
  EXPECT_EQ(iDoTF(0, 0), 0);
  EXPECT_TRUE(Traced("EriDoTF.in "));
  EXPECT_EQ(Window(), "");
}

// A write that fails part-way leaves the journal as it was.
TEST_F(JournalTest, FailedWriteLeavesTheJournal) {
  iClrTFile();
  RegTF(blk, color, red);
  std::string before = Journal();
  TraceOpen();
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit lim = old;
  lim.rlim_cur = before.size() + 5;
  signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lim), 0);
  int r = RegTF(blk13, color, green);
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(Journal(), before);
  EXPECT_TRUE(Traced("EriStrToTF.FileEnd= "));
}

// ---------------------------------------------------------------------------
// Running back.

TEST_F(JournalTest, WrittenJournalRunsBack) {
  iClrTFile();
  RegTF(blk, color, red);
  RegTF(blk, size, 12.5);
  Q3TF(blk, color);
  RegTF(blk13, color, (double)WordCode("cTFAns1"));
  ASSERT_EQ(iDoTF(0, 0), 1);
  EXPECT_EQ(Values(blk, color), (std::vector<UL>{red}));
  EXPECT_EQ(Sizes(blk), (std::vector<double>{13}));
  EXPECT_EQ(Values(blk13, color), (std::vector<UL>{red}));
  EXPECT_EQ(iTFAns1, (double)red);
  EXPECT_TRUE(Drawn("Msg.iDoTFFile.FileEndLine= 5"));
  EXPECT_TRUE(Traced("Msg.iDoTFFile.FileEndLine=  5.000"));
  EXPECT_EQ(Window(), "JTriplesNew.txt was executed.     ");
}

TEST_F(JournalTest, AnswersShiftWithEveryQuery) {
  Put(blk, color, red);
  Put(blk, color, green);
  SetJournal("q3TF Blk12 cColor;\r\n");
  iDoTF(0, 0);
  EXPECT_EQ(iTFAns1, (double)red);
  SetJournal("q1TF cColor cGreen;\r\n");
  iDoTF(0, 0);
  EXPECT_EQ(iTFAns1, (double)blk);
  EXPECT_EQ(iTFAns2, (double)red);
  // a numeric attribute gives the number; an answer word becomes a number variable
  to = blk;
  ta = size;
  stv = 4.5;
  SetTrpLinkMode();
  stkr0();
  SetJournal("q3TF Blk12 cSize;\r\nregTF Blk13 cSize cTFAns1;\r\nregTF Blk13 cSize cTFAns3;\r\n");
  iDoTF(0, 0);
  EXPECT_EQ(iTFAns1, 4.5);
  EXPECT_EQ(iTFAns3, (double)red);
  EXPECT_EQ(Sizes(blk13), (std::vector<double>{4.5, (double)red}));
}

TEST_F(JournalTest, DeletesRunBack) {
  Put(blk, color, red);
  Put(blk, color, green);
  Put(blk13, color, red);
  to = blk;
  ta = size;
  stv = 3;
  SetTrpLinkMode();
  stkr0();
  SetJournal("delTF Blk13 cColor cRed;\r\ndelOATF Blk12 cColor;\r\ndelOATF Blk12 cSize;\r\n");
  iDoTF(0, 0);
  EXPECT_TRUE(Values(blk13, color).empty());
  EXPECT_TRUE(Values(blk, color).empty());
  EXPECT_TRUE(Values(blk, size).empty());
}

TEST_F(JournalTest, HandEditedJournal) {
  SetJournal(
      "// regTF Blk12 cColor cGreen;\r\n"
      "regTF Blk12 cColor cRed; // the first colour\r\n"
      "regTF Blk13 cCol\r\nor cRed;\r\n"            // a line end inside a word joins it
      "regTF cSENDER cColor cGreen;\r\n"             // END inside a word does not end the read
      "regTF Blk13 cColor cGreen;END\r\n"
      "regTF Blk12 cColor cGreen;\r\n");
  ASSERT_EQ(iDoTF(0, 0), 1);
  EXPECT_EQ(Values(blk, color), (std::vector<UL>{red}));
  EXPECT_EQ(Values(blk13, color), (std::vector<UL>{red, green}));
  EXPECT_EQ(Values(WordCode("cSENDER"), color), (std::vector<UL>{green}));
  EXPECT_FALSE(Traced("Msg.iDoTFFile.FileEndLine"));
  EXPECT_EQ(Window(), "JTriplesNew.txt was executed.     ");
}

TEST_F(JournalTest, EmptyJournal) {
  iClrTFile();
  ASSERT_EQ(iDoTF(0, 0), 1);
  EXPECT_TRUE(Drawn("Msg.iDoTFFile.FileEndLine= 1"));
  EXPECT_EQ(Window(), "JTriplesNew.txt was executed.     ");
}

TEST_F(JournalTest, TraceSwitch) {
  Put(blk, color, red);
  SetJournal("regTF Blk13 cColor cRed;\r\nq3TF Blk12 cColor;\r\ndelTF Blk13 cColor cRed;\r\n");
  iDoTF(0, 0);
  EXPECT_FALSE(Traced("DDtf"));
  iDoTF(1, 0);
  EXPECT_TRUE(Traced("DDtf.reg.NotNum.cd4="));
  EXPECT_TRUE(Traced("DDtf.q3"));
  EXPECT_TRUE(Traced("DDtf.q3.iTFAns3="));
  EXPECT_TRUE(Traced("DDtf.del"));
}

// Damaged journals: a bad statement is reported and does nothing; the run
// goes on with the statement after it.
struct BadJournal {
  const char* name;
  std::string text;
  const char* report;
};

const BadJournal kBadJournals[] = {
    {"EmptyLines", "\r\n\r\n;\r\n  ;\r\n\r\n", nullptr},
    {"MissingValue", "regTF Blk13 cColor;\r\n", "ErDoTF.Operands.Stmt= 1.000"},
    {"MissingAttribute", "q3TF Blk13;\r\n", "ErDoTF.Operands.Stmt= 1.000"},
    {"OperandTooMany", "delOATF Blk13 cColor cRed;\r\n", "ErDoTF.Operands.Stmt= 1.000"},
    {"ControlByte", "regTF Blk13 cCo\x01lor cRed;\r\n", "ErDoTF.BinaryByte.Stmt= 1.000"},
    {"NulByte", std::string("regTF\0 Blk13 cColor cRed;\r\n", 27), "ErDoTF.BinaryByte.Stmt= 1.000"},
    {"WordTooLong", "regTF " + std::string(120, 'w') + " cColor cRed;\r\n", "ErDoTF.BadStmt= 1.000"},
    {"NoKeyword", "Blk13 cColor cRed;\r\n", nullptr},
};

class BadJournalTest : public JournalTest, public ::testing::WithParamInterface<BadJournal> {};

TEST_P(BadJournalTest, StatementDoesNothing) {
  SetJournal(GetParam().text + "regTF Blk12 cColor cGreen;\r\n");
  EXPECT_EQ(iDoTF(0, 0), 1);
  EXPECT_TRUE(Values(blk13, color).empty());
  EXPECT_EQ(Values(blk, color), (std::vector<UL>{green}));  // the run went on
  if (GetParam().report) EXPECT_TRUE(Traced(GetParam().report)) << Trace();
  EXPECT_EQ(Window(), "JTriplesNew.txt was executed.     ");
}

INSTANTIATE_TEST_SUITE_P(Cases, BadJournalTest, ::testing::ValuesIn(kBadJournals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JournalTest, LineFeedEndings) {
  SetJournal("regTF Blk12 cColor cRed;\n// regTF Blk12 cColor cGreen;\nregTF Blk13 cColor cGreen; // note\n");
  ASSERT_EQ(iDoTF(0, 0), 1);
  EXPECT_EQ(Values(blk, color), (std::vector<UL>{red}));
  EXPECT_EQ(Values(blk13, color), (std::vector<UL>{green}));
}

TEST_F(JournalTest, LineTooLongStopsTheRun) {
  SetJournal("regTF Blk12 cColor cRed;\r\n" + std::string(40000, 'a') + ";\r\nregTF Blk13 cColor cRed;\r\n");
  EXPECT_EQ(iDoTF(0, 0), 0);
  EXPECT_TRUE(Traced("ErDoTFOvrWords="));
  EXPECT_EQ(Values(blk, color), (std::vector<UL>{red}));
  EXPECT_TRUE(Values(blk13, color).empty());
  EXPECT_EQ(Window(), "JTriplesNew.txt was stopped at statement 2.");
  EXPECT_TRUE(Traced("ErDoTF.StoppedAt= 2.000"));
}

}  // namespace journal_test
