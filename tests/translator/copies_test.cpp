// The copies of the generated files with their store sets, the back-up
// copies, and the verb-name header.
#include <filesystem>

#include "translation_fixture.h"

namespace copies_test {

namespace fs = std::filesystem;

struct Copies : TranslationTest {
  void TearDown() override {
    MultiFileMode[0] = 0;
    TranslationTest::TearDown();
  }
};

TEST_F(Copies, ACopyEndsAtTheEndMarkAndWritesOne) {
  WriteFileBytes("TrOut.cpp", "abc?def");
  WriteFileBytes("TrOut1.cpp", "old");
  oCopyFile(W("F0"), W("F1"));
  EXPECT_EQ(File("TrOut1.cpp"), "abc?");
  WriteFileBytes("TrOut.cpp", "no mark at all");
  oCopyFile(W("F0"), W("F1"));
  EXPECT_EQ(File("TrOut1.cpp"), "no mark at all?") << "a source without \"?\" is copied whole";
}

TEST_F(Copies, ACopyStopsAtTenMillionBytes) {
  WriteFileBytes("TrOut2.cpp", std::string(10000005, 'x'));
  oSaveTrOut(W("F2"));
  EXPECT_TRUE(Drawn("Er.CopyOvrFile"));
  std::string back = File("TrOut2Back.cpp");
  EXPECT_EQ(back.size(), 10000001u);
  EXPECT_EQ(back.back(), '?');
}

TEST_F(Copies, BackUpsAndTheirFailures) {
  WriteFileBytes("TrOut2Back.cpp", "kept?");
  oSaveTrOut(W("F2"));
  EXPECT_TRUE(Drawn("Er.SvFile.NotOpen.In=2"));
  EXPECT_EQ(File("TrOut2Back.cpp"), "kept?") << "a missing source leaves the back-up";
  WriteFileBytes("TrVarex.cpp", "vx?");
  oSaveTrOut(W("VX"));
  EXPECT_EQ(File("TrVarexBack.cpp"), "vx?");
  WriteFileBytes("TrVarex.cpp", "vx2");
  CopyTrVarexBack();
  EXPECT_EQ(File("TrVarexBack.cpp"), "vx2?");
  oSaveTrOut(W("B1"));
  EXPECT_TRUE(Drawn("Er.SvTrOut.NotOpen "));
  oLoadTrOut(W("Q9"));
  EXPECT_TRUE(Drawn("Er.LdTrOut.NotOpen "));
  WriteFileBytes("TrOut1B.cpp", "blank1?");
  WriteFileBytes("TrOut1.cpp", "work?");
  oLoadTrOut(W("B1"));
  EXPECT_EQ(File("TrOut1.cpp"), "blank1?");
  WriteFileBytes("TrJump3.cpp", "j3?");
  oLoadTrOut(W("J3"));
  EXPECT_EQ(File("TrJump.cpp"), "j3?");
  // a target that cannot be replaced is reported and stays
  fs::create_directory("TrOut1.cpp.tmp");
  WriteFileBytes("TrOut1Back.cpp", "back1?");
  oLoadTrOut(W("F1"));
  EXPECT_TRUE(Drawn("Er.LdFile.NotOpen.Out=11 "));
  EXPECT_EQ(File("TrOut1.cpp"), "blank1?");
  fs::remove_all("TrOut1.cpp.tmp");
}

TEST_F(Copies, SetWordsAndTheirReports) {
  struct Case {
    const char* from;
    const char* to;
    bool multi;
    const char* message;  // nullptr: nothing reported
  };
  const Case kCases[] = {
      {"F1", "F1", false, "Er.CopyFile.Same1File "},
      {"F4", "F1", false, "Er.CopyFile.NotOpen.In.Bfr.lb=0"},
      {"F0", "F9", false, "Er.CopyFile.NotOpen.Out=0 "},
      {"FB", "F1", true, "Er.CopyJmpFile.NotOpen.In "},
      {"F3", "F2", false, "Er.CopyFile.NotOpen.In=5 "},
      {"FT", "FT", false, nullptr},
  };
  for (const Case& c : kCases) {
    WriteFileBytes("TrOutB.cpp", "blank?");
    MultiFileMode[0] = c.multi;
    gTextLog.clear();
    oCopyFile(W(c.from), W(c.to));
    if (c.message) EXPECT_TRUE(Drawn(c.message)) << c.from << " " << c.to << Screen();
    else EXPECT_EQ(Screen(), "") << c.from << " " << c.to;
  }
  EXPECT_EQ(File("TrOut1.cpp"), "") << "multi-file mode copies no generated file";
  MultiFileMode[0] = 0;
  oCopyFile(W("FB"), W("F1"));
  EXPECT_EQ(File("TrOut1.cpp"), "blank?");
}

TEST_F(Copies, ProgressIsShownAtMessageLevelOne) {
  WriteFileBytes("TrOut.cpp", "p?");
  oCopyFile(W("F0"), W("F1"));
  EXPECT_FALSE(Drawn("oCopyFile"));
  TrCopyLevels.msg = 1;
  oCopyFile(W("F0"), W("F1"));
  oSaveTrOut(W("F1"));
  TrCopyLevels.msg = 0;
  EXPECT_TRUE(Drawn("oCopyFile"));
  EXPECT_TRUE(Drawn("oSaveTrOut"));
  EXPECT_TRUE(Traced("oCopyFile"));
}

TEST_F(Copies, AWorkingTranslationTakesItsStoreSetAlong) {
  ASSERT_EQ(SaveAll(), 1);
  WriteFileBytes("TrOut.cpp", "zero?");
  oCopyFile(W("F0"), W("F2"));
  EXPECT_EQ(File("TrOut2.cpp"), "zero?");
  EXPECT_TRUE(fs::exists("ohd2.b"));
  EXPECT_EQ(File("ohd2.b"), File("ohd.b"));
  // in multi-file mode the jump file goes with the store set
  WriteFileBytes("TrJump.cpp", "jump?");
  WriteFileBytes("TrOut3.cpp", "three?");
  MultiFileMode[0] = 1;
  oCopyFile(W("F0"), W("F3"));
  EXPECT_EQ(File("TrJump3.cpp"), "jump?");
  EXPECT_EQ(File("TrOut3.cpp"), "three?") << "no generated file in multi-file mode";
  EXPECT_TRUE(fs::exists("ohd3.b"));
}

TEST_F(Copies, DirectivesOfTheSources) {
  WriteFileBytes("TrOut.cpp", "t0?");
  Sources(Decls() + "_COPYFILE F0 F2;\n_LDTROUTN B1;\n//^^");
  WriteFileBytes("TrOut1B.cpp", "b1?");
  StartTLanSystem();
  EXPECT_EQ(File("TrOut2.cpp"), "t0?");
  EXPECT_EQ(File("TrOut1.cpp"), "") << "back-up copies belong to the multi-file mode";
  Sources(Decls() + "_MULTIFILE F1 F1;\n_LDTROUTN B1;\n_SVTROUTN F3;\n//^^");
  StartTLanSystem();
  EXPECT_EQ(File("TrOut1.cpp"), "b1?");
  EXPECT_TRUE(Drawn("Er.SvFile.NotOpen.In=3"));
}

TEST_F(Copies, DeclarationLinesGoToTheVerbNameHeader) {
  Sources("_ASMVERBNAMES;\n_VERBD one 1;\n_LVERBD two;\n_VERBP three 5;\n_REG x y z;\n//^^");
  StartTLanSystem();
  EXPECT_EQ(File("TrVerbNames.h"), "_VERBD one 1;\r\n_LVERBD two;\r\n");
  EXPECT_FALSE(Holds("x", "y", "z")) << "nothing of the read is stored";
  EXPECT_EQ(KindOfWord(W("one")), 0);
}

}  // namespace copies_test
