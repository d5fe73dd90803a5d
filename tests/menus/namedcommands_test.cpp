// The named commands: the dispatcher over its hundred c-names, the register
// words, block names, the block builders registering through a TLan verb of a
// fixture source that records its calls, the point commands and the display
// text.
#include <cmath>
#include <set>
#include <cstring>
#include <string>
#include <vector>

#include "geometry/geo_fixture.h"
#include "menus/cfuncs.h"
#include "menus/menus.h"
#include "robot/robot.h"
#include "settings/settings.h"
#include "tlan/tlan_fixture.h"

namespace namedcommands_test {

// The fixture source: the registration verb prints 5555 on every call.
const char* const kVerbs =
    "_LVERBP add 1;\r\n_LVERBP setq 2;\r\n_TVERBP ret 21;\r\n_TVERBP prnum 3;\r\n"
    "_LVERBD lcRegNewBlkDirect;\r\n"
    "_REG lcRegNewBlkDirect seq ( d varin ) ( 5555 prnum ) ( 1 ret );\r\n"
    "_LVERBD lcTFSendRotBlkAngToDefaultFAMName;\r\n"
    "_REG lcTFSendRotBlkAngToDefaultFAMName seq ( s n x d e varin ) ( 7777 prnum ) ( x prnum ) ( 1 ret );\r\n"
    "_LVERBD lcRegCandBlkAndAxisEtcToFile;\r\n"
    "_REG lcRegCandBlkAndAxisEtcToFile seq ( b f varin ) ( 6661 prnum ) ( 1 ret );\r\n"
    "_LVERBD lcAddBlkFFAdditive;\r\n"
    "_REG lcAddBlkFFAdditive seq ( n f varin ) ( 6662 prnum ) ( 1 ret );\r\n"
    "_LVERBD lcRegRobotToActionAxFile;\r\n"
    "_REG lcRegRobotToActionAxFile seq ( b c varin ) ( 6663 prnum ) ( 1 ret );\r\n"
    "_LVERBD ncMultiProcA08;\r\n"
    "_REG ncMultiProcA08 seq ( 8888 prnum ) ( 1 ret );\r\n";

struct Named : TLanTest {
  void SetUp() override {
    TLanTest::SetUp();
    ClearScene();
    ResetGeoState();
    TrMsgLevel = 0;
    ErrPrintLevel = 0;
    for (int i = 1; i < 9; i++) WriteFileBytes(kTLanSources[i], "//^^");
    WriteFileBytes("tlaninA.txt", sources);
    StartTLanSystem();
    ForgetMissingVerbs();
    gTextLog.clear();
    TraceOpen();
    TraceSw = 1;
    RegUnset = 1000000.0;
    memset(PoiDef, 0, sizeof PoiDef);
    memset(BlkDef, 0, sizeof BlkDef);
    memset(VarDef, 0, sizeof VarDef);
    memset(VecDef, 0, sizeof VecDef);
    for (auto& f : FaceDef) f = (int32_t)RegUnset;
    memset(AnsArray, 0, sizeof AnsArray);
    memset(CFuncArgs, 0, sizeof CFuncArgs);
    FloatNumAccumlater = 0;
    ArgErrTraceSw = 1;
    iNextNewBlkNameNth = 1;
    iWn1stTx = 2;   // the current message window
  }
  void TearDown() override {
    TraceSw = 0;
    TLanTest::TearDown();
  }
  const char* sources = kVerbs;

  static UL Num(double x) { return MkNumVar(x); }
  // Runs a c-name with up to seven argument words.
  static double Cmd(const char* name, std::initializer_list<UL> args = {}) {
    memset(CFuncArgs, 0, sizeof CFuncArgs);
    int i = 1;
    for (UL a : args) CFuncArgs[i++] = a;
    CFuncType = W("cFType1");
    CFuncName = W(name);
    return CFuncDispatch();
  }
  static int Count(const std::string& s, const std::string& what) {
    int n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) n++;
    return n;
  }
  static int RegCalls() { return Count(Screen(), "5555"); }
  // A named block of the scene: (name, "cBlkNum", n) and ("cBlk", "cNames", name).
  static UL NameBlk(const char* name, double n) {
    UL w = W(name);
    to = w, ta = W("cBlkNum"), tv = Num(n);
    SetTrpLinkMode();
    StoreTriple();
    to = W("cBlk"), ta = W("cNames"), tv = w;
    SetTrpLinkMode();
    StoreTriple();
    VLinkSw = ALinkSw = 1;
    return w;
  }
  // A 10 x 10 square figure at z = 0.
  static void SquareFigure() {
    const double sq[4][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    memcpy(rbPoiWork, sq, sizeof sq);
    rbPoiWork[4][0] = PolyEnd;
  }
  static int FacesOf(int32_t b) {
    int n = 0;
    for (int32_t f = 0; f < rbpfl; f++)
      if (rblay[f] == b && rbft[f] == 0) n++;
    return n;
  }
};

TEST_F(Named, EveryCNameDispatchesToItsOwnRowAndAnUnknownOneGivesZero) {
  std::set<std::string> names;
  for (int n = 1; n <= NCFuncNames; n++) {
    const char* name = CFuncNameOfRow(n);
    ASSERT_NE(name, nullptr) << n;
    EXPECT_TRUE(names.insert(name).second) << name;
  }
  EXPECT_EQ(names.size(), 100u);
  EXPECT_EQ(CFuncNameOfRow(0), nullptr);
  EXPECT_EQ(CFuncNameOfRow(101), nullptr);
  EXPECT_STREQ(CFuncNameOfRow(1), "cColumnnizeBlk");
  EXPECT_STREQ(CFuncNameOfRow(100), "cTestRotBlk");

  // Every row runs with no arguments and gives its row's kind of result:
  // rows 88 to 100 always 1, the others their body's truncated result.
  for (int n = 1; n <= NCFuncNames; n++) {
    double r = Cmd(CFuncNameOfRow(n));
    EXPECT_TRUE(std::isfinite(r)) << CFuncNameOfRow(n);
    if (n == 1 || n >= 88) EXPECT_EQ(r, 1.0) << CFuncNameOfRow(n);
    else EXPECT_EQ(r, std::trunc(r)) << CFuncNameOfRow(n);
  }
  // One body, once: the trace label of the face display appears one time more.
  int before = Count(Trace(), "CFuncDispFaceAbc");
  EXPECT_EQ(Cmd("cDispFaceAbc"), 0.0);
  EXPECT_EQ(Count(Trace(), "CFuncDispFaceAbc"), before + 1);
  // A row's result: the counter set by its command.
  EXPECT_EQ(Cmd("ciNextNewBlkNameNth", {Num(7.6)}), 1.0);
  EXPECT_EQ(iNextNewBlkNameNth, 8);
  CFuncArgs[1] = Num(3.2);
  EXPECT_EQ(ciNextNewBlkNameNth(), 3.0);
  CFuncArgs[1] = W("BL00001");
  EXPECT_EQ(ciNextNewBlkNameNth(), 0.0);
  EXPECT_EQ(iNextNewBlkNameNth, 3);
  memset(AnsArray, 0, sizeof AnsArray);
  EXPECT_EQ(Cmd("cLengthOfiAnsAry"), 0.0);
  AnsArray[1] = 5, AnsArray[2] = 6;
  EXPECT_EQ(Cmd("cLengthOfiAnsAry"), 2.0);

  gTextLog.clear();
  std::string trace = Trace();
  EXPECT_EQ(Cmd("cNoSuchCommand"), 0.0);
  CFuncName = 0;
  EXPECT_EQ(CFuncDispatch(), 0.0);
  EXPECT_EQ(Trace(), trace);
  EXPECT_TRUE(gTextLog.empty());
}

TEST_F(Named, RegisterWordsNameTheirRegisters) {
  for (int e = 0; e < 9; e++) {
    PoiDef[e][0] = 100 + e, PoiDef[e][1] = 200 + e, PoiDef[e][2] = 300 + e;
    for (int i = 0; i < 6; i++) VecDef[e][i] = 10 * e + i;
    BlkDef[e] = 40 + e;
    FaceDef[e] = 60 + e;
    VarDef[e] = 1.5 + e;
  }
  const char letters[] = "abcdefghi";
  for (int e = 0; e < 9; e++) {
    std::string l(1, letters[e]);
    SCOPED_TRACE(l);
    ASSERT_EQ(GetABCPoiXYZ(W(("$p" + l).c_str())), 1);
    EXPECT_TRUE(Near3(ABCPoi, 100 + e, 200 + e, 300 + e));
    ASSERT_EQ(GetABCVecXYZ(W(("$v" + l).c_str())), 1);
    EXPECT_TRUE(Near3(ABCPoi, 10 * e, 10 * e + 1, 10 * e + 2));
    EXPECT_TRUE(Near3(ABCVecEnd, 10 * e + 3, 10 * e + 4, 10 * e + 5));
    EXPECT_EQ(GetABCBlk(W(("$b" + l).c_str())), 40u + e);
    EXPECT_EQ(GetABCFace(W(("$f" + l).c_str())), 60 + e);
    ASSERT_EQ(GetABCNum(W(("$n" + l).c_str())), 1);
    EXPECT_EQ(ABCNum, 1.5 + e);
  }
  // The accumulators: a block rounds, a face truncates.
  FloatNumAccumlater = 6.6;
  EXPECT_EQ(GetABCBlk(W("$a")), 7u);
  EXPECT_EQ(GetABCFace(W("$a")), 6);
  ASSERT_EQ(GetABCNum(W("$a")), 1);
  EXPECT_EQ(ABCNum, 6.6);
  PointAccumlater[0] = 1, PointAccumlater[1] = 2, PointAccumlater[2] = 3;
  ASSERT_EQ(GetABCPoiXYZ(W("$ap")), 1);
  EXPECT_TRUE(Near3(ABCPoi, 1, 2, 3));

  // Words a reader does not know, and the registers past I, fail; a register
  // word of another kind too.
  const char* const bad[] = {"$pj", "$p", "$ba", "BL00004", "$La", "$pab"};
  for (const char* w : bad) {
    SCOPED_TRACE(w);
    EXPECT_EQ(GetABCPoiXYZ(W(w)), 0);
  }
  EXPECT_EQ(GetABCBlk(W("BL00004")), 0u);
  EXPECT_TRUE(Traced("ErGetABCBlk.NoABC"));
  EXPECT_TRUE(Traced("BL00004"));
  FaceDef[1] = (int32_t)RegUnset;
  EXPECT_EQ(GetABCFace(W("$fb")), (int32_t)RegUnset);
  ArgErrTraceSw = 0;
  TraceOpen();
  EXPECT_EQ(GetABCBlk(W("BL00005")), 0u);
  EXPECT_FALSE(Traced("ErGetABCBlk"));
}

TEST_F(Named, ANumberWordIsConsumedByTheNumberReader) {
  UL v = Num(2.5);
  ASSERT_TRUE(IfVar(v));
  ASSERT_EQ(GetABCNum(v), 1);
  EXPECT_EQ(ABCNum, 2.5);
  EXPECT_EQ(ResultPoi2[1], 2.5);
  EXPECT_FALSE(IfVar(v));
  // The converter of the cFType2 form gives a fresh variable back.
  UL w = GetArgByCode(Num(4.25));
  ASSERT_TRUE(IfVar(w));
  EXPECT_EQ(GVC(w), 4.25);
}

TEST_F(Named, BlockNamesAndNumbersGoBothWays) {
  rbblknum = 10;
  UL bl4 = NameBlk("BL00004", 4);
  BlkDef[0] = 4;
  EXPECT_EQ(BlkName2Num(bl4), 4);
  EXPECT_EQ(BlkNameOrNum(W("$ba")), bl4);
  EXPECT_EQ(BlkNameOrNum(bl4), bl4);
  EXPECT_EQ(BlkNum2Name(W("cBlk"), W("cNames"), 4), bl4);
  BlkDef[0] = 6;   // a number no name carries
  EXPECT_EQ(BlkNameOrNum(W("$ba")), 0u);
  BlkDef[0] = 12;  // past the block count
  EXPECT_EQ(BlkNameOrNum(W("$ba")), 0u);
  EXPECT_EQ(BlkNum2Name(W("cBlk"), W("cNames"), 0), 0u);
  EXPECT_TRUE(Traced("WrBlkNum2Blk.BlkNum=0"));
}

TEST_F(Named, BlockNamesHaveFiveDigits) {
  const struct {
    int kind;
    uint32_t n;
    const char* name;
  } kCases[] = {{1, 4, "BL00004"}, {0, 123, "NM00123"}, {2, 99999, "NM99999"}, {1, 100004, "BL00004"},
                {1, 0, "BL00000"}};
  for (const auto& c : kCases) EXPECT_EQ(NumToBlkName(c.kind, c.n), W(c.name)) << c.name;
}

TEST_F(Named, AColumnIsNamedNumberedAndRegisteredThroughTheVerb) {
  rbblknum = 3;
  SquareFigure();
  PoiDef[5][0] = 20, PoiDef[5][1] = 0, PoiDef[5][2] = 10;
  double keepPoi[40][3];
  memcpy(keepPoi, PoiDef, sizeof keepPoi);
  const int32_t nodes = rgh;
  UL name = NumToBlkName(1, iNextNewBlkNameNth);
  EXPECT_EQ(Cmd("cColumnnizeBlk", {name, W("$pf")}), 1.0);
  EXPECT_EQ(rbblknum, 4);
  EXPECT_EQ(FacesOf(3), 6);
  EXPECT_EQ(BlkName2Num(W("BL00001")), 3);
  EXPECT_EQ(RegCalls(), 1);
  EXPECT_EQ(rgh, nodes);
  EXPECT_EQ(memcmp(keepPoi, PoiDef, sizeof keepPoi), 0);

  // The builders: a table, a cone and a wedge each make a new block.
  const struct {
    const char* cmd;
    int faces;
  } kBuilders[] = {{"cMakeTable", 6}, {"cMakeCone", 5}, {"cMakeWedge", 5}};
  for (const auto& b : kBuilders) {
    SCOPED_TRACE(b.cmd);
    SquareFigure();
    int32_t blk = rbblknum;
    UL nm = NumToBlkName(1, 50 + blk);
    double r = std::string(b.cmd) == "cMakeWedge" ? Cmd(b.cmd, {nm, W("$pf"), Num(0), Num(1)})
                                                   : Cmd(b.cmd, {nm, W("$pf"), Num(0.5)});
    EXPECT_EQ(r, 1.0);
    EXPECT_EQ(rbblknum, blk + 1);
    EXPECT_EQ(FacesOf(blk), b.faces);
    EXPECT_EQ(BlkName2Num(nm), blk);
  }
  EXPECT_EQ(RegCalls(), 4);
}

TEST_F(Named, ARefusedColumnGivesBackWhatItCounted) {
  SquareFigure();
  rbblknum = 195;
  const int32_t faces = rbpfl;
  EXPECT_EQ(iColumnize(1, 0, 0, 10), 0);
  EXPECT_TRUE(Drawn("EriColumnize.OvrBlkNum "));
  EXPECT_EQ(rbblknum, 195);
  EXPECT_EQ(rbpfl, faces);

  // A figure too small to sweep: no block, and the counts as they were.
  rbblknum = 3;
  rbPoiWork[2][0] = PolyEnd;
  EXPECT_EQ(iColumnize(1, 0, 0, 10), 0);
  EXPECT_EQ(rbblknum, 3);
  EXPECT_EQ(rbpfl, faces);

  // The face table near its end.
  SquareFigure();
  rbpfl = 1197;
  EXPECT_EQ(iColumnize(1, 0, 0, 10), 0);
  EXPECT_TRUE(Drawn("EriColumnize.OvrFaceNum "));
  EXPECT_EQ(rbblknum, 3);
  EXPECT_EQ(rbpfl, 1197);
}

TEST_F(Named, AVerbTheSourcesLackIsNamedOnce) {
  sources = "_LVERBP add 1;\r\n";
  TearDown();
  SetUp();
  rbblknum = 3;
  SquareFigure();
  PoiDef[0][2] = 10;
  EXPECT_EQ(Cmd("cColumnnizeBlk", {W("BL00009"), W("$pa")}), 1.0);
  SquareFigure();
  EXPECT_EQ(Cmd("cColumnnizeBlk", {W("BL00010"), W("$pa")}), 1.0);
  EXPECT_EQ(Count(Screen(), "ErNoVerb.lcRegNewBlkDirect"), 1);
  EXPECT_EQ(BlkName2Num(W("BL00010")), 4);
}

TEST_F(Named, ConnectingTakesOnlyTheFramesOfABlock) {
  rbblknum = 5;
  UL up = NameBlk("BL00001", 1), low = NameBlk("BL00002", 2);
  const struct {
    double axis;
    double result;
    int stored;
  } kCases[] = {{5.4, 1.0, 5}, {1, 1.0, 1}, {17, 1.0, 17}, {3, 0.0, 0}, {21, 0.0, 0}, {-1, 0.0, 0}, {0, 0.0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.axis);
    rbLowerAxis[2] = 0;
    rbLowerBlk[2] = 0;
    EXPECT_EQ(Cmd("cConnect2Blks", {up, Num(c.axis), low}), c.result);
    EXPECT_EQ(rbLowerAxis[2], c.stored);
    EXPECT_EQ(rbLowerBlk[2], c.result == 1.0 ? 1 : 0);
  }
  EXPECT_EQ(Cmd("cConnect2Blks", {up, W("BL00002"), low}), 0.0);
  EXPECT_TRUE(Traced("ErCFuncConnect2Blk2Arg2NotNum"));
}

TEST_F(Named, ATestTurnChecksItsArguments) {
  rbblknum = 3;
  UL b = NameBlk("BL00001", 1);
  const struct {
    UL name;
    UL axis;
    UL deg;
    const char* tag;
  } kCases[] = {{b, W("x"), Num(30), "Er.iCFTestRotBlk.Arg2NotNum"},
                {b, Num(2), W("y"), "Er.iCFTestRotBlk.Arg3NotNum"},
                {b, Num(4), Num(30), "Er.iCFTestRotBlk.Axis="},
                {b, Num(0), Num(30), "Er.iCFTestRotBlk.Axis="},
                {W("NoBlock"), Num(1), Num(30), "Er.iCFTestRotBlk.BlkName"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tag);
    TraceOpen();
    EXPECT_EQ(Cmd("cTestRotBlk", {c.name, c.axis, c.deg}), 1.0);   // row 100 always gives 1
    EXPECT_TRUE(Traced(c.tag));
    EXPECT_FALSE(Traced("iCFTestRotBlk.vBlk="));
  }
  TraceOpen();
  Cmd("cTestRotBlk", {b, Num(2), Num(30)});
  EXPECT_TRUE(Traced("iCFTestRotBlk.vBlk="));
}

TEST_F(Named, PointRegisterAOnTheLineOfBAndC) {
  const struct {
    const char* cmd;
    double arg;
    double B[3], C[3];
    double result;
    double A[3];
  } kCases[] = {
      {"cPoiAAtDistOnPoiBC", 10, {0, 0, 0}, {0, 0, 20}, 1.0, {0, 0, 10}},
      {"cPoiAAtRatioOnPoiBC", 0.5, {0, 0, 0}, {0, 20, 0}, 1.0, {0, 10, 0}},
      {"cPoiAAtRatioOnPoiBC", 0, {1, 2, 3}, {0, 20, 0}, 1.0, {1, 2, 3}},
      // B on C: no direction, refused, A stays
      {"cPoiAAtDistOnPoiBC", 10, {5, 5, 5}, {5, 5, 5}, 0.0, {-7, -7, -7}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.cmd);
    PoiDef[0][0] = PoiDef[0][1] = PoiDef[0][2] = -7;
    memcpy(PoiDef[1], c.B, sizeof c.B);
    memcpy(PoiDef[2], c.C, sizeof c.C);
    // the command's own result: rows 92 to 100 give 1 to the dispatcher
    CFuncArgs[1] = Num(c.arg);
    EXPECT_EQ(std::string(c.cmd) == "cPoiAAtDistOnPoiBC" ? cPoiAAtDistOnPoiBC() : cPoiAAtRatioOnPoiBC(), c.result);
    EXPECT_TRUE(Near3(PoiDef[0], c.A[0], c.A[1], c.A[2]));
    EXPECT_TRUE(std::isfinite(PoiDef[0][0]));
  }
  EXPECT_TRUE(Traced("Er.CFuncPoiAAtDist.PoiBEqC"));
}

TEST_F(Named, AxisPointsAndRegisterCopies) {
  rbblknum = 3;
  UL b = NameBlk("BL00001", 1);
  CFuncArgs[1] = b, CFuncArgs[3] = Num(1), CFuncArgs[4] = Num(2), CFuncArgs[5] = Num(3);
  const struct {
    double p;
    double result;
  } kAxis[] = {{20.4, 1.0}, {20.6, 0.0}, {-0.6, 0.0}, {0, 1.0}};
  for (const auto& c : kAxis) {
    CFuncArgs[2] = Num(c.p);
    EXPECT_EQ(cSetAxisPoi(), c.result) << c.p;
  }
  EXPECT_TRUE(Near3(rbAxis[1][20], 1, 2, 3));
  EXPECT_TRUE(Traced("ErCFSetAxP.Ovr.vp= 21.000"));

  PoiDef[0][0] = 9;
  EXPECT_EQ(Cmd("cMoveABC", {W("cPoi"), W("a"), W("c")}), 1.0);
  EXPECT_EQ(PoiDef[2][0], 9);
  EXPECT_EQ(Cmd("cMoveABC", {W("cPoi"), W("a"), W("z")}), 1.0);
  EXPECT_EQ(PoiDef[18][0], 9);
  BlkDef[1] = 1;
  EXPECT_EQ(Cmd("cGiveBlkAByBlkName", {W("$bb")}), 1.0);
  EXPECT_EQ(BlkDef[0], 1);
}

TEST_F(Named, TheDisplayParametersAsText) {
  IniDispSws();
  EXPECT_EQ(Cmd("cShowParametersOfDisplay"), 0.0);
  const std::string want =
      " BlkNum:DispAllBluChrOff BlkNum2:NotDispBluChrOff BlkAbc:DispAllGrnChrOn |"
      " Face:DispAllGrnChrOn  Link:DispAllGrnChrOn  Poi:DispAllRedChrOn |"
      " VecAbc:DispAllRedChrOn  AxisInBlk-a:NotDispRedChrOn  AxisInBlk-b:NotDisp" +
      std::to_string(AxisBSize) + "Grn|"
      " Baloon:NotDispGrnRDispOff Mass:NotDispBluMassDispOff Mesh:NotDispGrn|"
      " PoiOnMesh:NotDispRed";
  EXPECT_EQ(std::string(WinText[2]), want);

  const struct {
    int item, state, colour, kind;
    const char* text;
  } kItems[] = {{1, 17, 3, 0, " BlkNum:17BluChrOff"}, {10, 17, 2, 1, " Face:GrnChrOn "},
                {5, 2, 1, 1, " AxisInBlk-a:DispAllRedChrOn "}, {5, 3, 1, 1, " AxisInBlk-a:3RedChrOn "},
                {6, 0, 2, 2, " Baloon:NotDispGrnBlkName"}, {8, 1, 2, 2, " Mesh:DispGrn"},
                {3, 1, 8, 0, " Poi:DispAllNilChrOff"}, {3, 1, -1, 0, " Poi:DispAllNilChrOff"}};
  for (const auto& c : kItems) {
    ClrWnTxt(0);
    DispParamItem(0, c.item, c.state, c.colour, c.kind);
    EXPECT_EQ(std::string(WinText[2]), c.text);
  }
}

TEST_F(Named, TriplesAreStoredTestedAndListed) {
  VarDef[0] = 3.5;
  UL o = W("Obj1"), a = W("cColour");
  EXPECT_EQ(Cmd("cRegTrp", {o, a, W("$na")}), 1.0);
  to = o, ta = a;
  ASSERT_NE(otq3FirstVal(), 0u);
  EXPECT_EQ(FirstValIsVar, 1u);
  EXPECT_EQ(FirstValNum, 3.5);
  VLinkSw = ALinkSw = 1;

  EXPECT_EQ(Cmd("cRegTrp", {o, a, W("Red")}), 1.0);
  EXPECT_EQ(std::string(WinText[2]), "RegisteredTrp:Obj1 cColour Red");
  EXPECT_EQ(Cmd("cifExistTrp", {o, a, W("Red")}), 1.0);
  EXPECT_EQ(std::string(WinText[2]), "Yes ");
  EXPECT_EQ(Cmd("cDelTrp", {o, a, W("Red")}), 1.0);
  EXPECT_EQ(Cmd("cifExistTrp", {o, a, W("Red")}), 0.0);
  EXPECT_EQ(std::string(WinText[2]), "No ");

  // Nine objects with one value: a "|" after the fourth and the eighth.
  for (int i = 1; i <= 9; i++) {
    to = W(("K" + std::to_string(i)).c_str()), ta = W("cKind"), tv = W("cBox");
    SetTrpLinkMode();
    StoreTriple();
  }
  VLinkSw = ALinkSw = 1;
  EXPECT_EQ(Cmd("ctq1ToiAnsAry", {W("cKind"), W("cBox")}), 9.0);
  std::string t = WinText[2];
  EXPECT_EQ(t.find("TrpAtrVal:cKind cBox Ans:9:"), 0u) << t;
  EXPECT_EQ(Count(t, "|"), 2) << t;
  EXPECT_EQ(Cmd("cLengthOfiAnsAry"), 9.0);

  // The answers registered as triples through row 618, the slots kept.
  CFuncArgs[1] = 11, CFuncArgs[2] = 22;
  EXPECT_EQ(RegisterTrpByAnsAry(W("Group1"), W("cMember")), 9.0);
  EXPECT_EQ(CFuncArgs[1], 11u);
  EXPECT_EQ(CFuncArgs[2], 22u);
  EXPECT_EQ(Otq3ToiAnsAry(W("Group1"), W("cMember")), 9u);
  VLinkSw = ALinkSw = 1;
}

TEST_F(Named, AnswerArrayCopiesTakeOnlyTheirSwitches) {
  const struct {
    double sw;
    double result;
    const char* text;
  } kCases[] = {{0, 1.0, "TransferedToVarDef"}, {2, 1.0, ""}, {3, 0.0, "Sw must be 0(ToVarDef) or 1(FromVarDef). NoOperation "}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.sw);
    EXPECT_EQ(Cmd("cAnsAryToFromVarDefABC", {Num(c.sw)}), c.result);
    EXPECT_EQ(std::string(WinText[2]), c.text);
  }
  strcpy(WinText[2], "Shown");
  EXPECT_EQ(Cmd("cAnsAryToFromItsSave", {W("NotANumber")}), 0.0);
  EXPECT_EQ(std::string(WinText[2]), "Shown NoOperation ");
  for (uint32_t i = 1; i <= NAnsAry; i++) AnsArray[i] = 1000 + i;
  EXPECT_EQ(Cmd("cLengthOfiAnsAry"), 100.0);
  CmdEchoSw = 1;
  FloatNumAccumlater = 5;
  EXPECT_EQ(Cmd("cAccumlaterToFromAnsAryNth", {Num(0), Num(98)}), 0.0);
  EXPECT_EQ(std::string(WinText[2]), "TooBigNthNumberOrNegativeNumOrBadInput ");
}

TEST_F(Named, TheNumericMarkGoesWithTheDuplicateMark) {
  UL a = W("cWeight");
  EXPECT_EQ(Cmd("cMakeNumAtr", {a}), 1.0);
  EXPECT_EQ(Cmd("cMakeDuplAtr", {a}), 1.0);
  ASSERT_EQ(IsNumericAttr(a), 1);
  EXPECT_EQ(Cmd("cMakeNonNumAtr", {a}), 1.0);
  EXPECT_EQ(IsNumericAttr(a), 0);
  to = a, ta = W("seqatr");
  EXPECT_EQ(otq3FirstVal(), 0u);
  VLinkSw = ALinkSw = 1;
  EXPECT_EQ(std::string(WinText[2]), "cWeight became NonNumAtr&NonDuplAtr.");
  // An attribute that carried neither mark: nothing to take, the same echo.
  EXPECT_EQ(Cmd("cMakeNonNumAtr", {W("cPlain")}), 1.0);
  EXPECT_EQ(std::string(WinText[2]), "cPlain became NonNumAtr&NonDuplAtr.");
}

// A try-play is a set of triples of its name; deleting it takes the mark
// that it was started too, so that the name can be started again.
TEST_F(Named, ATryPlayIsStartedRecordedShownAndDeleted) {
  UL t = W("cTrial1");
  UL started = Otq3ToiAnsAry(W("cTrialDataStr"), W("cTName"));
  VLinkSw = ALinkSw = 1;
  EXPECT_EQ(Cmd("cStartSettingTryPlay", {t}), (double)t);
  EXPECT_EQ(Cmd("cStartSettingTryPlay", {t}), 0.0);
  EXPECT_EQ(std::string(WinText[2]), "Yes ");

  // With no values the record shows its labels and separators only.
  EXPECT_EQ(Cmd("cDispTryPlay", {t}), 1.0);
  EXPECT_EQ(std::string(WinText[2]),
            "TryPlayName=cTrial1cTryPlaySSen|cTryPlayBaseRPVerb|cTryPlayAdjEval|cTryPlaySimilarRPVerbs|"
            "cTryPlayArgTheNthFromToDeltacTryPlayFAMBlk||");

  BlkDef[1] = 7;
  EXPECT_EQ(Cmd("cTryPlayFAMChange", {t, W("$bb"), Num(3), Num(-10), Num(10), Num(5)}), 1.0);
  EXPECT_EQ(std::string(WinText[2]).find("RegisteredTrp:cTrial1 cTryPlayFAMTheAxFromToDelta"), 0u) << WinText[2];
  EXPECT_EQ(Cmd("cTryPlaySSenBaseRPVerb", {t, W("cSen1"), W("cPutOn")}), 1.0);
  EXPECT_EQ(Cmd("cTryPlaySimilarVerb", {t, W("cPlaceOn")}), 1.0);
  EXPECT_EQ(Cmd("cDispTryPlay", {t}), 1.0);
  std::string shown = WinText[2];
  SCOPED_TRACE(shown);
  EXPECT_NE(shown.find("cTryPlaySSencSen1 |cTryPlayBaseRPVerbcPutOn |"), std::string::npos) << shown;
  EXPECT_NE(shown.find("cTryPlaySimilarRPVerbscPlaceOn |"), std::string::npos) << shown;
  // the register block word became its number; the four values keep their order
  EXPECT_NE(shown.find("cTryPlayFAMBlk7 |3 -10 10 |5 |"), std::string::npos) << shown;

  EXPECT_EQ(Cmd("cDelTryPlay", {t}), 1.0);
  EXPECT_EQ(Otq3ToiAnsAry(t, W("cTryPlayFAMTheAxFromToDelta")), 0u);
  EXPECT_EQ(Otq3ToiAnsAry(t, W("cTryPlaySSen")), 0u);
  VLinkSw = ALinkSw = 1;
  EXPECT_EQ(W("cTrial1"), t);   // the name word stays a word
  EXPECT_EQ(Otq3ToiAnsAry(W("cTrialDataStr"), W("cTName")), started);
  VLinkSw = ALinkSw = 1;
  EXPECT_EQ(Cmd("cStartSettingTryPlay", {t}), (double)t);
  EXPECT_EQ(Cmd("cDispTryPlay", {t}), 1.0);
  EXPECT_EQ(std::string(WinText[2]).find("TryPlayName=cTrial1cTryPlaySSen|"), 0u) << WinText[2];
}

TEST_F(Named, ThePauseAndTheTreeOperation) {
  static std::vector<unsigned> delays;
  delays.clear();
  void (*keep)(unsigned) = DelayHook;
  DelayHook = [](unsigned n) { delays.push_back(n); };
  VarDef[2] = 2.6;
  EXPECT_EQ(Cmd("cFuncTimer", {W("$nc")}), 1.0);
  EXPECT_EQ(Cmd("cFuncTimer", {W("cNoNumber")}), 0.0);
  EXPECT_EQ(Cmd("cFuncTimer", {Num(-4)}), 1.0);
  DelayHook = keep;
  EXPECT_EQ(delays, std::vector<unsigned>{3});
  EXPECT_TRUE(Traced("ErCFuncTimerNoArg "));

  EXPECT_EQ(Cmd("cDoTrial"), 1.0);
  EXPECT_EQ(Cmd("cDoTreeOpe"), 1.0);
  EXPECT_EQ(Count(Screen(), "8888"), 1);
}

// The block turns about its axes 3 and 2 until its first axis points at the
// point; both turns go to the motion recording.
TEST_F(Named, ABlockTurnsSoThatItsFirstAxisPassesThroughThePoint) {
  rbblknum = 3;
  SquareFigure();
  PoiDef[5][0] = 0, PoiDef[5][1] = 0, PoiDef[5][2] = 40;
  UL name = NumToBlkName(1, 1);
  ASSERT_EQ(Cmd("cColumnnizeBlk", {name, W("$pf")}), 1.0);
  to = W("cBlk"), ta = W("cNames"), tv = name;
  SetTrpLinkMode();
  StoreTriple();
  VLinkSw = ALinkSw = 1;
  // The block's first frame: origin, then the ends of its x, y and z axes.
  const double frame[4][3] = {{5, 5, 0}, {6, 5, 0}, {5, 6, 0}, {5, 5, 1}};
  memcpy(rbAxis[3][1], frame, sizeof frame);
  // It turns on its joint with block 2.
  memcpy(rbAxis[2][1], frame, sizeof frame);
  rbLowerBlk[3] = 2, rbLowerAxis[3] = 1;
  rbVecAngMode = 1;
  BlkDef[0] = 3;
  PoiDef[6][0] = 300, PoiDef[6][1] = 400, PoiDef[6][2] = 500;
  const int32_t nodes = rgh;
  gTextLog.clear();
  EXPECT_EQ(Cmd("cRotBlkAsPassingPoi", {W("$ba"), W("$pg")}), 1.0);
  EXPECT_EQ(rgh, nodes);
  EXPECT_TRUE(Drawn("Atn-Need cBlk cNames .."));
  EXPECT_EQ(Count(Screen(), "7777"), 2);
  const double* o = rbAxis[3][1];
  const double* x = rbAxis[3][2];
  double u[3], v[3];
  for (int i = 0; i < 3; i++) u[i] = x[i] - o[i], v[i] = PoiDef[6][i] - o[i];
  double c[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  double lu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  double lv = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  ASSERT_GT(lu, 0);
  EXPECT_LT(std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / (lu * lv), 1e-3);
  EXPECT_GT(u[0] * v[0] + u[1] * v[1] + u[2] * v[2], 0);

  // Refusals: each writes the notice first, turns nothing and reports nothing.
  const struct {
    UL blk, poi;
    const char* tag;
  } kCases[] = {{W("cNoBlock"), W("$pg"), "ErCFRotBlkPasP.BlkName"},
                {W("$ba"), W("cNoPoint"), "ErCFRotBlkPasP.PoiABC"},
                {W("$bb"), W("$pg"), "ErCFRotBlkPasP.2,BlkName.Need,cBlkcNames="}};
  BlkDef[1] = 2;   // a block without a name word
  double keepAxis[AxPoiMax][3];
  memcpy(keepAxis, rbAxis[3], sizeof keepAxis);
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.tag);
    TraceOpen();
    gTextLog.clear();
    EXPECT_EQ(Cmd("cRotBlkAsPassingPoi", {k.blk, k.poi}), 0.0);
    EXPECT_TRUE(Drawn("Atn-Need cBlk cNames .."));
    EXPECT_TRUE(Traced("Atn-Need cBlk cNames .."));
    EXPECT_TRUE(Traced(k.tag));
    EXPECT_EQ(Count(Screen(), "7777"), 0);
    EXPECT_EQ(rgh, nodes);
  }
  EXPECT_EQ(memcmp(keepAxis, rbAxis[3], sizeof keepAxis), 0);
}

// The readers' trace switch, the builders' settings and the next block-name
// number travel with the scene snapshot.
TEST_F(Named, TheCommandSettingsComeBackWithTheScene) {
  ArgErrTraceSw = 1, TableRatio = 0.375, WedgeVtx1 = 2, WedgeVtx2 = 3, iNextNewBlkNameNth = 4711;
  ASSERT_EQ(SaveGeoFiles(), 1);
  ArgErrTraceSw = 0, TableRatio = 1.0, WedgeVtx1 = 0, WedgeVtx2 = 1, iNextNewBlkNameNth = 1;
  ASSERT_EQ(LoadGeoFiles(), 1);
  EXPECT_EQ(ArgErrTraceSw, 1);
  EXPECT_EQ(TableRatio, 0.375);
  EXPECT_EQ(WedgeVtx1, 2);
  EXPECT_EQ(WedgeVtx2, 3);
  EXPECT_EQ(iNextNewBlkNameNth, 4711);
  for (int tag : {SnapArgErrTraceSw, SnapTableRatio, SnapWedgeVtx1, SnapWedgeVtx2, SnapNextNewBlkName})
    EXPECT_EQ(SnapBound(tag), 1) << tag;

  // A wedge vertex that no figure has keeps no vertex: the wedge is swept
  // whole, with no write past the figure.
  WedgeVtx1 = 1 << 30, WedgeVtx2 = -5;
  SquareFigure();
  int32_t blk = rbblknum;
  EXPECT_EQ(iColumnize(4, 0, 0, 10), blk);
}

// The block and robot file commands refuse what their templates left
// unfilled and numbers past the block files' limits, before any verb runs.
TEST_F(Named, FileCommandsRefuseBeforeAnyVerbRuns) {
  rbblknum = 10;
  UL b5 = NameBlk("BL00005", 5);
  BlkDef[2] = 9;   // a block register whose block has no name
  const struct {
    const char* cmd;
    std::vector<UL> args;
    const char* shown;
    int names = 0;   // the load has made a new name before it stops
  } kCases[] = {
      {"cAddBlkToFile", {W("$BlkName"), Num(1)}, "BadBlkName.CommandStop(AddBlkToFile)"},
      {"cAddBlkToFile", {b5, W("$BiasNumInFile")}, "BadBlkName.CommandStop(AddBlkToFile)"},
      {"cAddBlkToFile", {b5, W("x")}, "Er.BadArg2(NotNum)."},
      {"cAddBlkToFile", {W("cNoBlock"), Num(1)}, "Er.BlkNameHasNotBlkNum."},
      {"cAddBlkToFile", {b5, Num(192)}, "NotAddToFile.overRBAXISM=200 BlkNumF=197"},
      {"cAddBlkToFile", {b5, Num(-6)}, "NotAddToFile.overRBAXISM=200 BlkNumF=4294967295"},
      {"cAddBlkToFile", {b5, Num(1e300)}, "NotAddToFile.overRBAXISM=200 BlkNumF=2147483652"},
      {"cLoadBlkFromFile", {W("$BlkNameInFile")}, "BadBlkName.CommandStop(LoadBlkFromFile)"},
      {"cLoadBlkFromFile", {W("cNoBlock")}, "BlkWasNotLoadedFromFile(JAction.b&JAxis.b)2.BlkNumF=0,BlkNumJ=10", 1},
      {"cDelBlkInFile", {0}, "BadBlkName.CommandStop(DelBlkInFile)"},
      {"cDelBlkInFile", {W("cNoBlock")}, "Er.BlkNameHasNotBlkNum."},
      {"cAddRobotToFile", {W("$BaseBlkName"), Num(3)}, "BadBlkName.CommandStop(AddRobotToFile)"},
      {"cAddRobotToFile", {b5, W("$ActionNum")}, "BadBlkName.CommandStop(AddRobotToFile)"},
      {"cDelRobotInFile", {b5, W("$ActionNum")}, "Er.BadArg2(NotNum)."},
      {"cAddRobotToFile", {b5, Num(2)}, "CommandStop(AddRobotToFile).BadActionCode(>=3)=2"},
      {"cLoadRobotFromFile", {b5, Num(1.9)}, "CommandStop(LoadRobotFromFile).BadActionCode(>=3)=1"},
      {"cDelRobotInFile", {b5, Num(0)}, "CommandStop(DelRobotInFile).BadActionCode(>=3)=0"},
      {"cLoadRobotFromFile", {W("$bc"), Num(3)}, "BadBlkName.CommandStop(LoadRobotFromFile)"},
      {"cDelRobotInFile", {W("$bc"), Num(3)}, "BadBlkName.CommandStop(DelRobotInFile)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.shown);
    gTextLog.clear();
    WinText[2][0] = 0;
    const int32_t next = iNextNewBlkNameNth;
    memset(CFuncArgs, 0, sizeof CFuncArgs);
    for (size_t i = 0; i < c.args.size(); i++) CFuncArgs[i + 1] = c.args[i];
    CFuncName = W(c.cmd);
    EXPECT_EQ(CFuncDispatch(), 0.0);
    EXPECT_EQ(std::string(WinText[2]), c.shown);
    EXPECT_EQ(Count(Screen(), "666"), 0) << Screen();
    EXPECT_EQ(iNextNewBlkNameNth, next + c.names);
    EXPECT_EQ(rbblknum, 10);
  }
  EXPECT_EQ(ReadFileBytes("JAxis.b"), "");
  // The action-file commands are there and do nothing.
  for (const char* c : {"cAddActionToFile", "cLoadActionFromFile", "cDelActionInFile"}) EXPECT_EQ(Cmd(c), 0.0) << c;
  EXPECT_TRUE(Traced("AddActionToFile.NotYet09DEC14"));
}

TEST_F(Named, ABlockGoesToTheBlockFilesUnderItsBiasedNumber) {
  rbblknum = 10;
  UL b5 = NameBlk("BL00005", 5);
  iNextNewBlkNameNth = 30;
  // Bias 191.9 counts as 191: file number 196, the last that is taken.
  EXPECT_EQ(Cmd("cAddBlkToFile", {b5, Num(191.9)}), 1.0);
  EXPECT_EQ(Count(Screen(), "6661"), 1);
  EXPECT_EQ(Count(Screen(), "6662"), 1);
  EXPECT_EQ(iNextNewBlkNameNth, 31);
  // No verb put anything into the files here: the joint-file result stays 0.
  EXPECT_EQ(std::string(WinText[2]), "BlkWasNotAddedToFile(JAction.b&JAxis.b).BlkNameJ=BL00005,BlkNumF=196");
  EXPECT_NE(ReadFileBytes("JTriplesNew.txt").find("BL00030"), std::string::npos);
}

// Deleting a block of the block files keeps the others' records, and takes
// the candidate's triple only when the block was found.
TEST_F(Named, ABlockIsDeletedFromTheBlockFiles) {
  rbblknum = 10;
  ASSERT_EQ(ApAxF(3, 12, 2), 1);
  ASSERT_EQ(ApAxF(4, 13, 2), 1);
  const std::string both = ReadFileBytes("JAxis.b");
  ASSERT_EQ(both.size(), 2u * AxRecSize);
  UL cand = NameBlk("BL00012", 12);
  to = W("cCandBlks"), ta = W("cCandElem"), tv = cand;
  SetTrpLinkMode();
  StoreTriple();
  VLinkSw = ALinkSw = 1;

  EXPECT_EQ(Cmd("cDelBlkInFile", {cand}), 0.0);
  EXPECT_EQ(std::string(WinText[2]), "BlkWasDeletedInFile(JAction.b&JAxis.b).BlkNameF=BL00012,BlkNumF=12");
  EXPECT_EQ(ReadFileBytes("JAxis.b"), both.substr(AxRecSize));
  EXPECT_EQ(Otq3ToiAnsAry(W("cCandBlks"), W("cCandElem")), 0u);
  VLinkSw = ALinkSw = 1;

  // Again: nothing found, the file and the triples as they are.
  to = W("cCandBlks"), ta = W("cCandElem"), tv = cand;
  SetTrpLinkMode();
  StoreTriple();
  VLinkSw = ALinkSw = 1;
  EXPECT_EQ(Cmd("cDelBlkInFile", {cand}), 0.0);
  EXPECT_EQ(std::string(WinText[2]), "BlkWasNotDeletedInFile(JAction.b&JAxis.b).BlkNameF=BL00012,BlkNumF=12");
  EXPECT_EQ(ReadFileBytes("JAxis.b"), both.substr(AxRecSize));
  EXPECT_EQ(Otq3ToiAnsAry(W("cCandBlks"), W("cCandElem")), 1u);
  VLinkSw = ALinkSw = 1;

  // A block number of the file that a scene block's faces hold is not loaded;
  // the name counter has gone up all the same.
  rbblknum = 3;
  SquareFigure();
  PoiDef[5][2] = 10;
  ASSERT_EQ(Cmd("cColumnnizeBlk", {NumToBlkName(1, 90), W("$pf")}), 1.0);
  UL onScene = NameBlk("BL00002", 3);
  const int32_t next = iNextNewBlkNameNth;
  EXPECT_EQ(Cmd("cLoadBlkFromFile", {onScene}), 0.0);
  EXPECT_EQ(std::string(WinText[2]), "BlkNumExist.CommandStop(36)(LoadBlkFF).YouNeedToDelBlkInDataBaseBfrhands.");
  EXPECT_EQ(iNextNewBlkNameNth, next + 1);
  EXPECT_EQ(rbblknum, 4);
}

// The triple workers of the scroll boards and the sentence window: mode 0
// takes the codes as they are, mode 2 reads a number register word as its
// number; the quiet test echoes nothing.
TEST_F(Named, TripleWorkersTakeTheirCodesByMode) {
  VarDef[0] = 3.5;
  const UL o = W("Obj1"), a = W("cColour"), na = W("$na");
  EXPECT_EQ(RegTrp(0, o, a, na), 1.0);
  EXPECT_EQ(std::string(WinText[2]), "RegisteredTrp:Obj1 cColour $na");
  EXPECT_EQ(RegTrp(2, o, a, na), 1.0);
  to = o, ta = a;
  ASSERT_NE(otq3FirstVal(), 0u);
  VLinkSw = ALinkSw = 1;
  EXPECT_EQ(Otq3ToiAnsAry(o, a), 2u);
  VLinkSw = ALinkSw = 1;
  WinText[2][0] = 0;
  EXPECT_EQ(IfExistTrpQuiet(o, a, na), 1);
  EXPECT_EQ(IfExistTrpQuiet(o, a, W("Red")), 0);
  EXPECT_EQ(IfExistTrpQuiet(o, a, 0), 0);
  EXPECT_EQ(std::string(WinText[2]), "");
  EXPECT_EQ(IfExistAtr(0, o, a), 1.0);
  EXPECT_EQ(std::string(WinText[2]), "AtrExists. ");
  EXPECT_EQ(IfExistAtr(0, o, W("cSize")), 0.0);
  EXPECT_EQ(std::string(WinText[2]), "AtrDoesNtExist. ");
  EXPECT_EQ(DelTrp(0, o, a, na), 1.0);
  EXPECT_EQ(std::string(WinText[2]), "DeletedTrp:Obj1 cColour $na");
  EXPECT_EQ(IfExistTrpQuiet(o, a, na), 0);
  EXPECT_EQ(Otq3ToiAnsAry(o, a), 1u);   // the number stored in mode 2 stays
  VLinkSw = ALinkSw = 1;
  // A word is a TLan function when its first "cIfTLanFunc" is "cYes".
  const struct {
    const char* word;
    const char* value;
    int want;
  } kFuncs[] = {{"ncVerbA", "cYes", 1}, {"ncVerbB", "cNo", 0}, {"ncVerbC", nullptr, 0}};
  for (const auto& f : kFuncs) {
    if (f.value != nullptr) {
      to = W(f.word), ta = W("cIfTLanFunc"), tv = W(f.value);
      SetTrpLinkMode();
      StoreTriple();
      VLinkSw = ALinkSw = 1;
    }
    EXPECT_EQ(IfTLanFunc(W(f.word)), f.want) << f.word;
  }
  EXPECT_EQ(IfTLanFunc(0), 0);
  EXPECT_EQ(IfTLanFunc(4294967295u), 0);
}

// Sources that also hold the verbs of the candidates: the robot's load
// prints 6664 and 6000 plus the action code it was given, its removal from
// the scene 6665, the block's load 6666.
const std::string kRobotVerbs =
    std::string(kVerbs) +
    "_LVERBD lcRestoreRobotToJoeAreaFromFile;\r\n"
    "_REG lcRestoreRobotToJoeAreaFromFile seq ( b varin ) ( c varin ) ( b arg1 setq ) ( c arg2 setq ) "
    "( 6664 prnum ) ( ( c 6000 add ) prnum ) ( 1 ret );\r\n"
    "_LVERBD lcRestoreBlkAndAxisEtcToTempAreaFromFile;\r\n"
    "_REG lcRestoreBlkAndAxisEtcToTempAreaFromFile seq ( 6666 prnum ) ( 1 ret );\r\n"
    "_LVERBD tcDelRobotInJoe;\r\n"
    "_REG tcDelRobotInJoe seq ( b varin ) ( 6665 prnum ) ( 1 ret );\r\n";

struct Candidates : Named {
  Candidates() { sources = kRobotVerbs.c_str(); }
};

// A candidate robot is loaded under action code 4; the next one takes the
// place of the one shown before, and the block count follows the faces
// left. The call slots are the caller's again afterwards.
TEST_F(Candidates, ACandidateRobotReplacesTheOneShownBefore) {
  const UL r1 = W("Robo1"), r2 = W("Robo2");
  CFuncArgs[1] = 11, CFuncArgs[2] = 22;
  EXPECT_EQ(LoadCandRobot(2, r1), 0.0);   // the buttons show no robots
  EXPECT_TRUE(Traced("ErLoadCandRobot.iModeOfDrawButtons="));
  EXPECT_EQ(CurCandRobot, 0u);
  EXPECT_EQ(Count(Screen(), "6664"), 0);

  EXPECT_EQ(LoadCandRobot(3, r1), 1.0);
  EXPECT_EQ(CurCandRobot, r1);
  EXPECT_EQ(VarDef[0], 4.0);
  EXPECT_EQ(Count(Screen(), "6664"), 1);
  EXPECT_EQ(Count(Screen(), "6004"), 1) << Screen();
  EXPECT_EQ(Count(Screen(), "6665"), 0);
  EXPECT_EQ(CFuncArgs[1], 11u);
  EXPECT_EQ(CFuncArgs[2], 22u);

  // The scene holds faces of blocks 2 and 5; block 5's robot goes away.
  rbpfl = 0;
  PutFace(0, 2, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  PutFace(1, 5, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  rbblknum = 9;
  gTextLog.clear();
  EXPECT_EQ(LoadCandRobot(3, r2), 1.0);
  EXPECT_EQ(Count(Screen(), "6665"), 1);
  EXPECT_EQ(Count(Screen(), "6664"), 1);
  EXPECT_EQ(CurCandRobot, r2);
  EXPECT_EQ(rbblknum, 6);
  // Browsing keeps nothing of the store: the number variable that carried
  // the action code is gone again.
  const UL live = LiveCells();
  EXPECT_EQ(LoadCandRobot(3, r1), 1.0);
  EXPECT_EQ(LoadCandRobot(3, r2), 1.0);
  EXPECT_EQ(LiveCells(), live);
  // Taking a robot out by its base name alone.
  rblay[1] = 500;   // a face past the block table keeps the count inside it
  EXPECT_EQ(DelRobotInJoe(r2), 1.0);
  EXPECT_EQ(rbblknum, BlkMax);
}


// A candidate block: the faces of the one shown before are deleted before
// the next is loaded (the load gives the result code of its verb); when that
// does not bring the face count back, the candidate is forgotten and nothing
// is loaded.
TEST_F(Candidates, ACandidateBlockReplacesTheOneShownBefore) {
  rbblknum = 10;
  const UL c12 = NameBlk("BL00012", 12), c13 = NameBlk("BL00013", 13);
  CFuncArgs[1] = 11, CFuncArgs[2] = 22;
  EXPECT_EQ(LoadCandBlk(3, c12), 0.0);   // the buttons show no blocks
  EXPECT_TRUE(Traced("ErLoadCandBlk.iModeOfDrawButtons="));
  EXPECT_EQ(iCurBlk, 0u);

  EXPECT_NE(LoadCandBlk(2, c12), 0.0);
  EXPECT_EQ(Count(Screen(), "6666"), 1);
  EXPECT_EQ(iCurBlk, c12);
  EXPECT_EQ(iCurBlkRbpfl, 0);
  EXPECT_EQ(CFuncArgs[1], 11u);
  EXPECT_EQ(CFuncArgs[2], 22u);
  // What the load put into the scene goes before the next candidate comes.
  PutFace(0, 12, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  EXPECT_NE(LoadCandBlk(2, c13), 0.0);
  EXPECT_EQ(rbpfl, 0);
  EXPECT_EQ(iCurBlk, c13);
  EXPECT_EQ(Count(Screen(), "6666"), 2);

  // A face of another block came meanwhile.
  PutFace(0, 13, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  PutFace(1, 4, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  gTextLog.clear();
  EXPECT_EQ(LoadCandBlk(2, c12), 0.0);
  EXPECT_TRUE(Drawn("ErLoadCandBlk.iCurBlkRbpfl=0"));
  EXPECT_EQ(iCurBlk, 0u);
  EXPECT_EQ(iCurBlkRbpfl, 1);
  EXPECT_EQ(Count(Screen(), "6666"), 0);
  EXPECT_NE(LoadCandBlk(2, c12), 0.0);
  EXPECT_EQ(iCurBlkRbpfl, 1);

  // A candidate whose name has lost its block number is forgotten, and the
  // next call loads.
  DelTrpByObjAtr(c12, W("cBlkNum"));
  gTextLog.clear();
  EXPECT_EQ(LoadCandBlk(2, c13), 0.0);
  EXPECT_EQ(iCurBlk, 0u);
  EXPECT_NE(LoadCandBlk(2, c13), 0.0);
  EXPECT_EQ(Count(Screen(), "6666"), 1);
  // A word that names no block of the files: the load gives 0 and says so.
  gTextLog.clear();
  EXPECT_EQ(LoadCandBlk(2, W("cNoBlock")), 0.0);
  EXPECT_TRUE(Drawn("ErLoadCandBlk.Load"));
}

}  // namespace namedcommands_test
