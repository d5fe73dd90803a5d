// Start-up from TLan sources: the merge, the two reading passes, the
// directives, bad input, and running a sentence from native code.
#include "tlan_fixture.h"
#include "settings/settings.h"
#include "translator/translator.h"

#include <cstdio>
#include <filesystem>

namespace reader_test {

std::string Crlf(const std::string& s) {
  std::string o;
  for (char c : s) {
    if (c == '\n') o += '\r';
    o += c;
  }
  return o;
}

struct ReaderTest : TLanTest {
  void SetUp() override {
    TLanTest::SetUp();
    TrMsgLevel = 0;
    ErrPrintLevel = 0;
  }
  // Writes the main source (CR LF line ends) and empty included sources.
  static void Sources(const std::string& main) {
    for (int i = 1; i < 9; i++) WriteFileBytes(kTLanSources[i], "//^^");
    WriteFileBytes("tlaninA.txt", Crlf(main));
  }
  // A base declaration set the statements of the tests use.
  static std::string Decls() {
    return "_LVERBP add 1;\n_LVERBP setq 2;\n_TVERBP ret 21;\n_TVERBP prnum 3;\n_LVERBP sub 4;\n_LVERBP mul 5;\n"
           "_LVERBP lt 20;\n";
  }
  static bool Holds(const char* o, const char* a, const char* v) { return IsTripleByNames(o, a, v) != 0; }
  static UL KindValue(const char* w) {
    UL c = W(w);
    return (c && IsKindCell(tp[c])) ? tc[tp[c]] : 99999;
  }
};

TEST_F(ReaderTest, SampleLibraryStartsAndRunsItsProgram) {
  namespace fs = std::filesystem;
  for (const char* n : kTLanSources) fs::copy_file(fs::path(VORN_SOURCE_DIR) / "data" / n, n);
  fs::copy_file(fs::path(VORN_SOURCE_DIR) / "data" / "tlrphrs.txt", "tlrphrs.txt");
  StartTLanSystem();
  std::string s = Screen();
  EXPECT_NE(s.find("Please wait 20 seconds."), std::string::npos);
  EXPECT_NE(s.find("Pass1Finished"), std::string::npos);
  EXPECT_NE(s.find("VornReady"), std::string::npos);
  EXPECT_NE(s.find(" 610.000000"), std::string::npos) << s;
  EXPECT_NE(s.find(" 144.000000"), std::string::npos);
  EXPECT_NE(s.find("system"), std::string::npos) << "the query's answer";
  EXPECT_NE(s.find("tzmx="), std::string::npos);
  EXPECT_EQ(s.find("AftPass1"), std::string::npos);
  EXPECT_EQ(KindOfWord(W("fib")), 6);
  EXPECT_EQ(KindOfWord(W("add")), 2);
  EXPECT_EQ(KindValue("add"), 1u);
  EXPECT_TRUE(Holds("vorn", "is", "system"));
  EXPECT_TRUE(Holds("vorn", "language", "TLan"));
  EXPECT_EQ(ReadPass, 2u);
  EXPECT_TRUE(HasProgram(W("hello")));
  // "<" ... ">" became one list ring
  UL kinds = FirstValCellOf(W("TLan"), W("kind"));
  ASSERT_NE(kinds, 0u);
  EXPECT_EQ(Elems(tc[kinds]), (std::vector<UL>{W("verbs"), W("programs"), W("facts")}));
  // a second start begins again from an empty store
  UL mx = tzmx;
  StartTLanSystem();
  EXPECT_EQ(tzmx, mx);
  EXPECT_EQ(CountProcesses(), 0u);
}

TEST_F(ReaderTest, ProgressMessagesFollowTheMessageLevel) {
  Sources("_REG a b c;\n//^^");
  TrMsgLevel = 1;
  StartTLanSystem();
  EXPECT_TRUE(Drawn("AftMergeFile"));
  EXPECT_TRUE(Drawn("AftPass1.ve=1"));
  EXPECT_TRUE(Drawn("AftPass2.ve=1"));
  TrMsgLevel = 0;
}

// Statement forms: what reaches the pass-2 handler, seen through "_REG".
struct FormCase {
  const char* text;
  std::vector<std::array<const char*, 3>> stored, absent;
};

TEST_F(ReaderTest, StatementForms) {
  const FormCase kCases[] = {
      {"_REG a b c; _REG d e f;\n", {{"a", "b", "c"}, {"d", "e", "f"}}, {}},
      {"_REG a b // c; not the end\nd;\n", {{"a", "b", "d"}}, {{"a", "b", "c"}}},
      {"/* _REG x y z; */ _REG a b c;\n", {{"a", "b", "c"}}, {{"x", "y", "z"}}},
      {"$_REG a b c;\n", {{"a", "b", "c"}}, {}},
      {"_REG a b c;\nEND\n_REG x y z;\n", {{"a", "b", "c"}}, {{"x", "y", "z"}}},
      {"#JUMP A1;\n_REG x y z;\n#LABEL A1;\n_REG a b c;\n", {{"a", "b", "c"}}, {{"x", "y", "z"}}},
      {"#LABEL A1;_REG a b c;\n", {{"a", "b", "c"}}, {}},
      {"#comment _REG x y z;\n_REG a b c;\n", {{"a", "b", "c"}}, {{"x", "y", "z"}}},
      {"  END;\n_REG a b c;\n", {{"a", "b", "c"}}, {}},
      {"_REG a /* ; */ b c;\n", {{"a", "b", "c"}}, {}},
  };
  for (const FormCase& c : kCases) {
    Sources(std::string(c.text) + "//^^");
    StartTLanSystem();
    for (auto& t : c.stored) EXPECT_TRUE(Holds(t[0], t[1], t[2])) << c.text << " " << t[2];
    for (auto& t : c.absent) EXPECT_FALSE(Holds(t[0], t[1], t[2])) << c.text << " " << t[2];
  }
}

TEST_F(ReaderTest, VerbDeclarations) {
  Sources(
      "_NVERBP fast 321 s;\n_TVERBP fast 5;\n_VERBD one 1;\n_LVERBD zero;\n_TVERBP bad 7 x;\n"
      "_TVERBP plain 7  n;\n//^^");
  StartTLanSystem();
  EXPECT_EQ(KindOfWord(W("fast")), 1);
  EXPECT_EQ(KindValue("fast"), 321u);
  EXPECT_TRUE(Holds("fast", "cifSFuncExist", "cYes"));
  EXPECT_EQ(KindOfWord(W("one")), 4);
  EXPECT_EQ(KindValue("one"), 1u);
  EXPECT_EQ(KindOfWord(W("zero")), 5);
  EXPECT_EQ(KindValue("zero"), 0u);
  EXPECT_EQ(KindOfWord(W("bad")), 0);
  EXPECT_TRUE(Drawn("ErDefVerb-sf"));
  EXPECT_EQ(KindOfWord(W("plain")), 3);
  EXPECT_FALSE(Holds("plain", "cifSFuncExist", "cYes"));
}

TEST_F(ReaderTest, TranslatorAndDisplayDirectives) {
  Sources(Decls() +
          "_SHOWLINECHARS;\n_TRANSLATERON;\n_VERBD tv;\n_REG tv seq ( 1 ret );\n_TRANSLATEROFF;\n"
          "_VERBD plainv;\n_REG plainv seq ( 2 ret );\n_COPYFILE F1 F2;\n_COPYFILE FT F4;\n"
          "_INTRMOD;\n//^^");
  UL intr = IntrMode;
  StartTLanSystem();
  EXPECT_TRUE(Drawn("Er._SHOWLINECHARS"));
  EXPECT_TRUE(Holds("tv", "cifTranslated", "cYes"));
  EXPECT_FALSE(Holds("plainv", "cifTranslated", "cYes"));
  EXPECT_TRUE(Drawn("sErOpen2 ")) << "the run finds no output to carry forward";
  EXPECT_FALSE(std::filesystem::exists("TrOut.cpp")) << "and leaves none half-written";
  EXPECT_TRUE(Drawn("Er.CopyFile.NotOpen.In=3 ")) << "F1 has no generated file to copy";
  EXPECT_FALSE(Drawn("Er.CopyFileFT")) << "FT and F4 name store sets";
  EXPECT_EQ(IntrMode, 1u);
  EXPECT_EQ(TrSwitch, 0u);
  IntrMode = intr;
}

// A display setting past 32 bits is held to the nearest end of the range.
TEST_F(ReaderTest, DisplaySettingsOutOfRangeAreHeld) {
  struct Setting {
    const char* text;
    UL* var;
    UL want;
  };
  const Setting kSettings[] = {
      {"_SHOWLINECHARS 1e30;", &ShowCharsLine, 0xFFFFFFFFu},
      {"_SHOWLINEWORDS -1e30;", &ShowWordsLine, 0x80000000u},
      {"_SHOWLINECODES 1e99999;", &ShowCodesLine, 0xFFFFFFFFu},
      {"_SHOWLINECHARS 4294967000;", &ShowCharsLine, 4294967000u},
      {"_SHOWLINEWORDS -3;", &ShowWordsLine, (UL)-3},
      {"_SHOWLINECODES 12.4;", &ShowCodesLine, 12u},
      {"_ERRPRINTLEVEL 1e30;", &ErrPrintLevel, 0xFFFFFFFFu},
  };
  for (const Setting& k : kSettings) {
    Sources(std::string(k.text) + "\n_REG ok x y;\n//^^");
    *k.var = 1;
    StartTLanSystem();
    EXPECT_EQ(*k.var, k.want) << k.text;
    EXPECT_TRUE(Holds("ok", "x", "y")) << k.text;
    ShowCharsLine = ShowWordsLine = ShowCodesLine = 0;
    ErrPrintLevel = 0;
  }
}

TEST_F(ReaderTest, ProgramsStoreTheirClosingSemicolonAndRun) {
  Sources(Decls() +
          "_VERBD five;\n_REG five seq ( 2 add 3 ) ;\n_REG five seq ( ( 2 3 add ) ret );\n"
          "_REG p q r;\n_DEL p q r;\n_VERBD sq;\n_REG sq seq ( ( 7 7 mul ) prnum );\n_EXE sq;\n"
          "_EXE nothing;\n//^^");
  StartTLanSystem();
  EXPECT_TRUE(HasProgram(W("five")));
  EXPECT_NEAR(RunNum(W("five")), 5, 1e-9);
  EXPECT_FALSE(Holds("p", "q", "r"));
  EXPECT_TRUE(Drawn(" 49.000000"));
  EXPECT_EQ(CountProcesses(), 0u);
}

TEST_F(ReaderTest, MergeCopiesSectionsAndStopsAtTheEndMark) {
  for (int i = 1; i < 9; i++) WriteFileBytes(kTLanSources[i], "");
  WriteFileBytes("tlaninPlus2.txt", "one//^^two//^^");
  WriteFileBytes("tlaninA.txt", "x#IN2 y#IN2 z#IN2 #IN8 #INC//^^after");
  ASSERT_EQ(MergeFile(), 1);
  EXPECT_EQ(ReadFileBytes("tlaninC.txt"), "x#IN2\none//^^ y#IN2\ntwo//^^ z#IN2\n #IN8 #INC\n//^^");
}

TEST_F(ReaderTest, FailedMergeReadsNothing) {
  for (int missing = 0; missing < 9; missing++) {
    Sources("_REG a b c;\n//^^");
    WriteFileBytes("tlaninC.txt", "_REG stale x y;");
    std::remove(kTLanSources[missing]);
    gTextLog.clear();
    StartTLanSystem();
    EXPECT_FALSE(Holds("stale", "x", "y")) << kTLanSources[missing];
    EXPECT_FALSE(Holds("a", "b", "c")) << kTLanSources[missing];
    EXPECT_EQ(ReadFileBytes("tlaninC.txt"), "_REG stale x y;");
    EXPECT_TRUE(Drawn("sMergeFile")) << kTLanSources[missing];
    EXPECT_FALSE(Drawn("Pass1Finished"));
  }
}

TEST_F(ReaderTest, UnwritableMergedFileIsReported) {
  Sources("_REG a b c;\n//^^");
  std::filesystem::create_directory("tlaninC.txt.tmp");
  std::filesystem::create_directory("tlaninC.txt.tmp/x");
  StartTLanSystem();
  EXPECT_TRUE(Drawn("sMergeFileC "));
  EXPECT_FALSE(Holds("a", "b", "c"));
}

// Bad sources: each gives its report, and the statement after the trouble
// spot (or a later start) still works.
struct BadCase {
  std::string text;
  const char* report;
  bool laterReadsOn;  // "_REG ok x y;" after the bad part is stored
};

TEST_F(ReaderTest, BadSourcesAreReportedAndTheSystemGoesOn) {
  std::string longStmt = "_REG a b " + std::string(32100, 'x') + ";\n";
  std::string manyWords = "_REG a b";
  for (int i = 0; i < 4100; i++) manyWords += " w";
  manyWords += ";\n";
  std::string longWord = "_REG a b " + std::string(100, 'y') + ";\n";
  const BadCase kCases[] = {
      {"_REG ok x y;\n_REG a b c", "Warn.EndOfFileInStatement", true},
      {longStmt + "_REG ok x y;\n", "Er.InputFileLineCharsOvr", false},
      {manyWords + "_REG ok x y;\n", "Er.TooManyWordsIn1Line", true},
      {"_REG ok x y;\n/* _REG a b c;\n", "Warn.EndOfFileInStatement", true},
      {"_REG ok x y;\n#JUMP Q9;\n_REG a b c;\n", "Warn.EndOfFileInStatement", true},
      {"_ERRPRINTLEVEL 1;\n_REG a seq ( ( b ;\n_REG ok x y;\n", "Er.BadBallanceOf({[]})", true},
      {"_REG a b < c d;\n_REG ok x y;\n", "Er.GWSA3", true},
      {longWord + "_REG ok x y;\n", "Er.DWSTLen", true},
      {"_REG ok x y;\n_REG a b c;// c\n_REG d e f;\n", "Warn.LineEndWithoutCR", true},
      {"_REG ok x y;\n_REG a b \xff c;\n", "Er.BadInputFile", false},
  };
  for (const BadCase& c : kCases) {
    for (int i = 1; i < 9; i++) WriteFileBytes(kTLanSources[i], "//^^");
    // LF-only line ends: the comment never ends
    std::string text = c.text;
    WriteFileBytes("tlaninA.txt", std::string(c.report) == "Warn.LineEndWithoutCR" ? text : Crlf(text));
    gTextLog.clear();
    StartTLanSystem();
    EXPECT_TRUE(Drawn(c.report)) << c.report << "\n" << Screen().substr(0, 400);
    EXPECT_EQ(Holds("ok", "x", "y"), c.laterReadsOn) << c.report;
    EXPECT_EQ(CountProcesses(), 0u);
  }
  // and a good start afterwards
  Sources("_REG a b c;\n//^^");
  StartTLanSystem();
  EXPECT_TRUE(Holds("a", "b", "c"));
}

TEST_F(ReaderTest, StoreFillingUpDuringTheReadIsReported) {
  Sources("_REG a b c;\n//^^");
  StartTLanSystem();
  std::string text;
  for (int i = 0; i < 400; i++) text += "_REG o" + std::to_string(i) + " a < v w >;\n";
  WriteFileBytes("tlaninC.txt", Crlf(text));
  // take almost every free cell, then read (pass 2 only)
  std::vector<UL> taken;
  while (iRoomFor(40)) {
    UL r = NewEmptyRing();
    if (r == 0) break;
    taken.push_back(r);
  }
  gTextLog.clear();
  ReadPass = 2;
  EXPECT_EQ(dReadFW(), 1);
  EXPECT_TRUE(Drawn("FatalEr.NotEnoughDataBaseSize") || Drawn("Er.Readin")) << Screen().substr(0, 300);
  EXPECT_EQ(CountProcesses(), 0u);
  for (UL h : taken) {
    tb = h;
    txch();
  }
  EXPECT_EQ(dReadFW(), 1);
  EXPECT_TRUE(Holds("o399", "a", "c") || FirstValCellOf(W("o399"), W("a")) != 0);
}

TEST_F(ReaderTest, SentenceFromNativeCodeRunsNested) {
  Sources(Decls() +
          "_TVERBD fib;\n_REG fib seq ( n varin ) ( n arg1 setq ) if ( n 2 lt ) then ( n ret ) "
          "else ( ( ( ( n 1 sub ) fib ) ( ( n 2 sub ) fib ) add ) ret );\n//^^");
  StartTLanSystem();
  UL s = ListOf({CdOpen, Num(12), W("fib"), CdClose, W("ret")});
  EXPECT_NEAR(sCallDVerb(s), 144, 1e-9) << Screen();
  EXPECT_EQ(CountProcesses(), 0u);
  // the first run prepared fib's program; later runs leave nothing behind
  UL live = LiveCells();
  EXPECT_NEAR(sCallDVerb(s), 144, 1e-9);
  EXPECT_EQ(LiveCells(), live);
  ExpectNoRunLeft();
  // a sentence whose ring is broken is stored short and never run
  UL bad = ListOf({Num(3), W("fib")});
  UL keep = tp[tp[bad]];
  tp[tp[bad]] = 0;
  EXPECT_EQ(RunTLanVerb(bad), 0.0);
  EXPECT_TRUE(Drawn("Er.RunVerbNested.ProgramNotWhole"));
  EXPECT_EQ(CountProcesses(), 0u);
  tp[tp[bad]] = keep;
}

struct ProgRegTest : TLanTest {};

TEST_F(ProgRegTest, ProgramFromARingKeepsTheKindCellFirstAndIsPreparedAgain) {
  UL v = Prog("pr", "( 1 ret )");
  EXPECT_NEAR(RunNum(v), 1, 1e-9);  // prepared now
  // a new program in front of the old one
  UL ring = ListOf({CdOpen, Num(7), W("ret"), CdClose, CdSemi});
  RegProgByAry(v, ring);
  EXPECT_EQ(KindOfWord(v), 4) << "the kind cell stays right after the head";
  EXPECT_FALSE(HasPreparedProgram(v));
  EXPECT_NEAR(RunNum(v), 7, 1e-9);
  ExpectNoRunLeft();
}

TEST_F(ProgRegTest, AtMost999Words) {
  UL v = W("long999");
  Declare(v, 4, 0);
  UL ring = NewListRing();
  for (int i = 0; i < 1000; i++) AppendToRing(W("x"), ring);
  RegProgByAry(v, ring);
  EXPECT_TRUE(Drawn("Er.RegProgByAry "));
  UL n = 0;
  for (UL c = FirstValCellOf(v, CdSeq); c && te[c] == TeVal; c = tp[c]) n++;
  EXPECT_EQ(n, 999u);
}

TEST_F(ProgRegTest, NestedRunWithoutAStackLeavesTheProcessTable) {
  Def("seven", 4, "( 7 ret )");
  UL s = ListOf({W("seven")});
  for (int i = 0; i < TtLines; i++) TryTable[i][0] = 1;  // every try-table line taken
  UL procs = CountProcesses();
  UL live = LiveCells();
  EXPECT_EQ(RunTLanVerb(s), 0.0);
  EXPECT_TRUE(Drawn("Er.RunVerbNested.NoStack"));
  EXPECT_EQ(CountProcesses(), procs);
  EXPECT_EQ(LiveCells(), live) << "the temporary verb is deleted";
  for (int i = 0; i < TtLines; i++) TryTable[i][0] = 0;
  EXPECT_NE(RunTLanVerb(ListOf({CdOpen, W("seven"), CdClose, W("ret")})), 0.0);
}

}  // namespace reader_test
