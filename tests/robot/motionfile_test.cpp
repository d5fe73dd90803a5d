// The motion file: statements as they are written, replay by motion name
// through TLan verbs of a fixture source that record their calls, the END
// word, and the camera in hundredths.
#include <cstdio>
#include <string>

#include "menus/menus.h"
#include "robot/robot.h"
#include "settings/settings.h"
#include "tlan/tlan_fixture.h"
#include "translator/translator.h"

namespace motionfile_test {

// The fixture source: the replay's verbs print what they were given.
// lcDoFAMTrnsRotRobot prints its degrees after a 9000 mark, ncDraw12APR
// prints 7777.
const char* const kVerbs =
    "_LVERBP add 1;\r\n_LVERBP setq 2;\r\n_TVERBP ret 21;\r\n_TVERBP prnum 3;\r\n"
    "_LVERBD lcDoFAMTrnsRotRobot;\r\n"
    "_REG lcDoFAMTrnsRotRobot seq ( d varin ) ( d arg3 setq ) ( 9000 prnum ) ( d prnum ) ( 1 ret );\r\n"
    "_TVERBD ncDraw12APR;\r\n_REG ncDraw12APR seq ( 7777 prnum ) ( 1 ret );\r\n";

struct MotionFile : TLanTest {
  void SetUp() override {
    TLanTest::SetUp();
    TrMsgLevel = 0;
    ErrPrintLevel = 0;
    for (int i = 1; i < 9; i++) WriteFileBytes(kTLanSources[i], "//^^");
    WriteFileBytes("tlaninA.txt", kVerbs);
    StartTLanSystem();
    ForgetMissingFAM2Verbs();
    gTextLog.clear();
    TraceSw = 1;
    VarDef[16] = 0;
  }
  void TearDown() override {
    TraceSw = 0;
    TLanTest::TearDown();
  }
  // Records a statement under the active motion name.
  static int Rec(const char* motion, const char* blk, int axis, double deg, double velo = 300) {
    UL name = W(motion);
    VarDef[16] = name;
    return ApndF2(name, 0, W(blk), axis, deg, velo, 0);
  }
  // The degrees lcDoFAMTrnsRotRobot was called with, in call order.
  static std::string Calls() {
    std::string s = Screen(), out;
    for (size_t at = s.find(" 9000.000000"); at != std::string::npos; at = s.find(" 9000.000000", at + 1)) {
      size_t b = at + 13, e = s.find(' ', b + 1);
      out += s.substr(b, e == std::string::npos ? std::string::npos : e - b) + ";";
    }
    return out;
  }
};

TEST_F(MotionFile, StatementsAreWrittenAsRoundedWholeNumbers) {
  ASSERT_EQ(ClrFM2(), 1);
  EXPECT_EQ(Rec("Walk1", "RB4", 12, 45.0 * 100), 1);
  EXPECT_EQ(Rec("Walk1", "RB4", 12, -12.345 * 100, 0.4), 1);
  EXPECT_EQ(ApndF2End(), 1);
  EXPECT_EQ(ReadFileBytes("JFAM2.txt"),
            "FAM2 Walk1 0 RB4 12 4500 300 0;\r\nFAM2 Walk1 0 RB4 12 -1235 0 0;\r\nEND;\r\n");
}

TEST_F(MotionFile, ANameThatIsNotActiveWritesNothing) {
  ClrFM2();
  VarDef[16] = 0;
  EXPECT_EQ(ApndF2(5000, 0, W("RB4"), 12, 1, 1, 0), 0);
  EXPECT_EQ(ReadFileBytes("JFAM2.txt"), "");
  EXPECT_TRUE(Traced("ErApndF2.FAM2Name.VarDef16"));
  std::string longText(120, 'x');
  EXPECT_EQ(iStrToF2(longText.c_str()), 1);
  EXPECT_EQ(ReadFileBytes("JFAM2.txt"), std::string(100, 'x') + ";\r\n");
}

TEST_F(MotionFile, ReplayRunsOnlyTheStatementsOfItsMotionInOrder) {
  ClrFM2();
  Rec("MotA", "RB4", 12, 100);
  Rec("MotB", "RB4", 12, 200);
  Rec("MotA", "RB5", 13, 300);
  Rec("MotB", "RB5", 14, 400);
  Rec("MotB", "RB5", 21, 500);   // axis 21: read and skipped
  EXPECT_EQ(DoFAM2(W("MotB"), 0), 1);
  EXPECT_EQ(Calls(), "2.000000;4.000000;") << Screen();
}

TEST_F(MotionFile, EndEndsTheReplayOnlyAsAWordOfItsOwn) {
  ClrFM2();
  Rec("MotC", "BEND", 12, 100);
  Rec("MotC", "RB4", 12, 200);
  ApndF2End();
  Rec("MotC", "RB4", 12, 300);
  EXPECT_EQ(DoFAM2(W("MotC"), 0), 1);
  EXPECT_EQ(Calls(), "1.000000;2.000000;");
  EXPECT_TRUE(Traced("iReadFAM2.En"));
}

TEST_F(MotionFile, AFileWithoutEndRunsItsWholeStatements) {
  WriteFileBytes("JFAM2.txt", "FAM2 MotD 0 RB4 12 100 0 0;\r\nFAM2 MotD 0 RB4 12 200 0 0");
  EXPECT_EQ(DoFAM2(W("MotD"), 0), 1);
  EXPECT_EQ(Calls(), "1.000000;") << Screen();
  remove("JFAM2.txt");
  EXPECT_EQ(DoFAM2(W("MotD"), 0), 0);
  EXPECT_TRUE(Traced("ErDoFAM2NotFOpen"));
}

TEST_F(MotionFile, AVerbTheSourcesLackIsNamedOnceAndTheReplayGoesOn) {
  WriteFileBytes("JFAM2.txt",
                 "FAM2 MotE 0 RB4 5 100 0 0;\r\nFAM2 MotE 0 RB4 6 100 0 0;\r\nFAM2 MotE 0 FAM2DRAW 0 0 0 0;\r\n");
  EXPECT_EQ(DoFAM2(W("MotE"), 0), 1);
  std::string s = Screen();
  size_t at = s.find("ErNoVerbFAM2.tcAx123RefCood");
  EXPECT_NE(at, std::string::npos) << s;
  EXPECT_EQ(s.find("ErNoVerbFAM2.tcAx123RefCood", at + 1), std::string::npos);
  EXPECT_NE(s.find("ErNoVerbFAM2.ncAx123RefCoodDefault"), std::string::npos);
  EXPECT_NE(s.find(" 7777.000000"), std::string::npos) << "the draw statement after them ran";
}

TEST_F(MotionFile, TheCameraComesBackWhole) {
  CurGWin = 1;
  for (int c = 0; c < 3; c++) {
    WinAxis[1][0][c] = 10.25 + c;
    WinAxis[1][1][c] = -3.5 + c;
    WinAxis[1][2][c] = 7.75 * c;
    WinObReprPoi[1][c] = 100.5 - c;
  }
  WinScale[1] = 187.5;
  WinRollAng[1] = 0.3;
  ClrFM2();
  VarDef[16] = W("Cam");
  ASSERT_EQ(ApndF2Camera(), 1);
  double p0[3] = {WinAxis[1][0][0], WinAxis[1][0][1], WinAxis[1][0][2]};
  WinAxis[1][0][0] = WinAxis[1][0][1] = WinAxis[1][0][2] = 0;
  WinScale[1] = 1;
  WinRollAng[1] = 0;
  EXPECT_EQ(DoFAM2(W("Cam"), 0), 1);
  EXPECT_NEAR(WinAxis[1][0][0], p0[0], 0.006);
  EXPECT_NEAR(WinAxis[1][0][1], p0[1], 0.006);
  EXPECT_NEAR(WinAxis[1][0][2], p0[2], 0.006);
  EXPECT_NEAR(WinScale[1], 187.5, 1e-9);
  EXPECT_NEAR(WinRollAng[1], 0.3, 1e-9);
}

// Level 1 traces every character read, with its place in its statement;
// level 0 none. The third reader traces the first statement only.
TEST_F(MotionFile, CharacterTracesOfTheReplayAndTheFirstStatement) {
  const std::string file = "FAM2 MotF 0 RB4 21 0 0 0;\r\nFAM2 MotG 0 RB4 21 0 0 0;\r\n";
  WriteFileBytes("JFAM2.txt", file);
  auto count = [](const std::string& t, const std::string& w) {
    size_t n = 0;
    for (size_t at = t.find(w); at != std::string::npos; at = t.find(w, at + 1)) n++;
    return n;
  };
  TraceOpen();
  EXPECT_EQ(DoFAM2(W("MotF"), 0), 1);
  TraceFlush();
  EXPECT_EQ(count(Trace(), "DF2.vc="), 0u);
  TraceOpen();
  EXPECT_EQ(DoFAM2(W("MotF"), 1), 1);
  TraceFlush();
  std::string t = Trace();
  EXPECT_EQ(count(t, "DF2.vc="), file.size());
  EXPECT_NE(t.find("DF2.c= 25.000 DF2.vc= 59.000 "), std::string::npos) << "the first statement's \";\"";
  // CR and LF begin the next statement.
  EXPECT_NE(t.find("DF2.c= 2.000 DF2.vc= 10.000 "), std::string::npos);
  EXPECT_NE(t.find("DF2.c= 3.000 DF2.vc= 70.000 "), std::string::npos);

  TraceOpen();
  EXPECT_EQ(iDoFAM3(), 1);
  TraceFlush();
  t = Trace();
  EXPECT_EQ(count(t, "DFAM3.vc="), 25u);
  EXPECT_NE(t.find("DFAM3.c= 25.000 DFAM3.vc= 59.000 "), std::string::npos) << t;
  WriteFileBytes("JFAM2.txt", "FAM2 MotF");
  TraceOpen();
  EXPECT_EQ(iDoFAM3(), 1);
  TraceFlush();
  EXPECT_EQ(count(Trace(), "DFAM3.vc="), 9u);
  remove("JFAM2.txt");
  TraceOpen();
  EXPECT_EQ(iDoFAM3(), 0);
  EXPECT_TRUE(Traced("EriDoFAM3.in "));
}

}  // namespace motionfile_test
