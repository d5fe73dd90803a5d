// The sentence file, the code file, and a rule of "tlrphrs.txt" applied to
// the sources as the system starts.
#include "sentence_fixture.h"

#include <algorithm>

#include "app/app.h"
#include "menus/menus.h"

namespace sentencefile_test {

std::vector<std::string> sentences;
std::vector<UL> switches;

// Stands in for the sources' verb: keeps the sentence it is given.
double KeepSentence(unsigned) {
  sentences.push_back((const char*)LineBuf);
  switches.push_back(RephrasingSw);
  return 1;
}

std::string Crlf(const std::string& s) {
  std::string o;
  for (char c : s) {
    if (c == '\n') o += '\r';
    o += c;
  }
  return o;
}

struct SentenceFileTest : SentenceTest {
  double (*keepVerbHook)(unsigned) = nullptr;
  void SetUp() override {
    SentenceTest::SetUp();
    sentences.clear();
    switches.clear();
    keepVerbHook = TLanVerbHook;
  }
  void TearDown() override {
    TLanVerbHook = keepVerbHook;
    TlanCodesDone = 0;
    CodeFileMode = 0;
    ReadPass = 2;
    SentenceTest::TearDown();
  }
  void CatchSentences() {
    Declare(W("ncRephrase1Rephrasee"), 4, 0);
    TLanVerbHook = KeepSentence;
  }
  // The main source (CR LF line ends) and empty included ones.
  static void Sources(const std::string& main) {
    for (int i = 1; i < 9; i++) WriteFileBytes(kTLanSources[i], "//^^");
    WriteFileBytes("tlaninA.txt", Crlf(main));
  }
};

TEST_F(SentenceFileTest, SentencesAreAppendedOneALine) {
  EXPECT_EQ(iSIW2SIWsFile("go a"), 1);
  EXPECT_EQ(iSIW2SIWsFile(std::string(120, 'x').c_str()), 1);
  EXPECT_EQ(iSIW2SIWsFile("end;"), 1);
  EXPECT_EQ(ReadFileBytes("JSIWs.txt"), "go a;\r\n" + std::string(100, 'x') + ";\r\nend;;\r\n");
}

TEST_F(SentenceFileTest, SentenceFileRunsEachSentenceInOrder) {
  CatchSentences();
  iDoSIWsFile();
  EXPECT_TRUE(Traced("EriDoSIWsFile.In "));
  EXPECT_TRUE(sentences.empty());
  WriteFileBytes("JSIWs.txt",
                 "go a;\r\nput b; // a note;\r\nmove c // dropped;\r\nd;\r\n\x83\x7c x;\r\nmark;;\r\nEND;\r\nlast;\r\n");
  iDoSIWsFile();
  EXPECT_EQ(sentences, (std::vector<std::string>{"go a;", "put b;", " move c d;", "\x83\x7c x;", "mark;", ";"}));
  EXPECT_EQ(switches, std::vector<UL>(sentences.size(), 1u));
  EXPECT_EQ(RephrasingSw, 0u);
  // to the file's end: reported
  sentences.clear();
  WriteFileBytes("JSIWs.txt", "one;\r\ntwo;");
  iDoSIWsFile();
  EXPECT_EQ(sentences, (std::vector<std::string>{"one;", "two;"}));
  EXPECT_TRUE(Traced("NotEriDoSIWsFile.FileEnd= "));
}

TEST_F(SentenceFileTest, MenuCommandRunsTheSentenceFile) {
  CatchSentences();
  WriteFileBytes("JSIWs.txt", "go a;\r\n");
  CFuncName = W("cDoSenFile");
  EXPECT_EQ(CFuncDispatch(), 1.0);
  EXPECT_EQ(sentences, (std::vector<std::string>{"go a;"}));
}

TEST_F(SentenceFileTest, StatementsOfTheSourcesAreRephrasedAtStartUp) {
  WriteFileBytes("tlrphrs.txt", "twice QQ := ( U1 U1 add ) ;\r\nEND");
  Sources("_LVERBP add 1;\n_TVERBP prnum 3;\n_VERBD sq;\n_REG sq seq ( ( twice 21 ) prnum );\n_EXE sq;\n"
          "_REG note twice x;\n//^^");
  StartTLanSystem();
  EXPECT_TRUE(Drawn(" 42.000000")) << Screen();
  // only "_REG ... seq" statements are rephrased
  EXPECT_TRUE(IsTripleByNames("note", "twice", "x"));
  // the program as stored: the rule's group, its extra bracket gone
  to = W("sq");
  ta = CdSeq;
  ASSERT_TRUE(tq3());
  std::vector<UL> prog = Elems(u1h);
  FreeTq3Rings();
  std::string text = Line(prog.data(), prog.size());
  EXPECT_EQ(text.find("twice"), std::string::npos) << text;
  EXPECT_EQ(std::count(prog.begin(), prog.end(), CdOpen), 2) << text;
}

TEST_F(SentenceFileTest, ARuleThatNeverSettlesGivesTheStatementUp) {
  WriteFileBytes("tlrphrs.txt", "grow := grow grow ;");
  Sources("_LVERBP add 1;\n_VERBD g;\n_REG g seq ( grow ) ;\n_VERBD h;\n_REG h seq ( 1 ret ) ;\n//^^");
  StartTLanSystem();
  to = W("g");
  ta = CdSeq;
  EXPECT_FALSE(tq3());
  FreeTq3Rings();
  EXPECT_TRUE(Drawn("Er.RephFail"));
}

TEST_F(SentenceFileTest, CodeFileRunsOncePerRun) {
  Sources("_LVERBP add 1;\n_TVERBP prnum 3;\n//^^");
  StartTLanSystem();
  WriteFileBytes("tlrphrs.txt", "twice QQ := ( U1 U1 add ) ;");
  WriteFileBytes("JTlanCodes.txt", Crlf("_VERBD cf;\n_REG cf seq ( ( twice 4 ) prnum );\n_EXE cf;\n"));
  gTextLog.clear();
  CFuncName = W("cDoCodeFile");
  EXPECT_EQ(CFuncDispatch(), 1.0);
  EXPECT_TRUE(Drawn(" 8.000000")) << Screen();
  EXPECT_EQ(TlanCodesDone, 1);
  EXPECT_EQ(CodeFileMode, 0u);
  EXPECT_EQ(RowText(0), "twice QQ := ( U1 U1 add ) ;");
  gTextLog.clear();
  iDoInterpreterFile();
  EXPECT_FALSE(Drawn(" 8.000000"));
}

}  // namespace sentencefile_test
