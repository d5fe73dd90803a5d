// The compiled-code entries of the built-in primitives: argument conversion,
// the use counters and their report, the dispatcher of 549 to 719, the
// interpreted rows against their entries, the bounds the entries hold, and
// the nested frames of compiled words.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <functional>

#include "app/app.h"
#include "enginerows/enginerows.h"
#include "menus/menus.h"
#include "robot/robot.h"
#include "translator/compiled_fixture.h"

namespace entries_test {

// Every entry by its number, called with its arguments from an array: the
// table names each entry, so an entry missing from the build fails to link.
using EntryCall = double (*)(const double*);
struct EntryRef {
  UL n;
  EntryCall call;
};
#define VE_A0
#define VE_A1 a[0]
#define VE_A2 VE_A1, a[1]
#define VE_A3 VE_A2, a[2]
#define VE_A4 VE_A3, a[3]
#define VE_A5 VE_A4, a[4]
#define VE_A6 VE_A5, a[5]
#define VE_A7 VE_A6, a[6]
#define VE_A8 VE_A7, a[7]
#define VE_A9 VE_A8, a[8]
const EntryRef kEntries[] = {
#define PRIM(n, name, fetch, fn)
#define LATER(n, name)
#define BODY(n, name, k, kinds, o, e) {n, [](const double* a) { (void)a; return sPVb##n(VE_A##k); }},
#define LATER_ENTRY(n, name, k, kinds) {n, [](const double* a) { (void)a; return sPVb##n(VE_A##k); }},
#include "tlan/primitives/primitives.def"
#undef PRIM
#undef LATER
#undef BODY
#undef LATER_ENTRY
};
#undef VE_A0
#undef VE_A1
#undef VE_A2
#undef VE_A3
#undef VE_A4
#undef VE_A5
#undef VE_A6
#undef VE_A7
#undef VE_A8
#undef VE_A9
static EntryCall EntryOf(UL n) {
  for (const EntryRef& e : kEntries)
    if (e.n == n) return e.call;
  return nullptr;
}

class Entries : public CompiledTest {
 protected:
  void SetUp() override {
    CompiledTest::SetUp();
    PlantBlock(1, "BoxA", 100, 100, 100);
    PlantBlock(2, "BoxB", 50, 50, 50, 300, 0, 0);
    gTextLog.clear();
  }
  // Runs primitive n as an interpreted statement on the numbers; leaves the
  // statement's result in ResultRegister.
  static void Interpret(UL n, const std::vector<double>& args) {
    std::vector<UL> codes;
    for (double x : args) codes.push_back(Num(x));
    UL ring = ListOf(codes);
    UL verb = ListOf({W("primverb")});
    ExecuteBuiltinVerb(2, tp[verb], n, ring, 0);
    oDelRing(verb);
  }
  static void ClearReports() {
    gTextLog.clear();
    TraceOpen();
  }
  static double InterpretNum(UL n, const std::vector<double>& args) {
    Interpret(n, args);
    return GVC(ResultRegister);
  }
};

// ---------------------------------------------------------------------------
// Arguments.

// An integer argument is the value plus 0.5, truncated toward zero; a
// truncating one loses its fraction only; a double passes as it is.
TEST_F(Entries, ArgumentsAreConvertedByTheirKind) {
  struct Case {
    double in, n, t;
  } const kCases[] = {
      {-1.0, 0, -1}, {0.5, 1, 0}, {1.4999, 1, 1}, {2.49, 2, 2}, {2.9999, 3, 2}, {12.9, 13, 12}, {-1.5, -1, -1},
  };
  for (const Case& c : kCases) {
    sPVb654(c.in);  // the next block name number, an integer
    EXPECT_EQ(sPVb653(), c.n) << c.in;
    EXPECT_EQ(sPVb688(c.in), c.t) << c.in;  // the seconds counter, truncated
    EXPECT_EQ(iTimerT, (int32_t)c.t);
    EXPECT_EQ(sPVb613(c.in), c.in) << c.in;  // the last register value, a double
    EXPECT_EQ(sPVb476(c.in), c.in);
    EXPECT_EQ(rbMoveDeg, c.in);
  }
  // the move axis truncates in both forms; the row gives it unsigned
  EXPECT_EQ(sPVb477(2.7), 2);
  EXPECT_NEAR(InterpretNum(477, {-1.5}), 4294967295.0, 10);  // through a number pair
  EXPECT_EQ(rbMoveAxisNum, -1);
  // a block by truncation: 2.9 clears block 2
  SetBlkAxisPoi(2, 3, 1, 2, 3);
  SetBlkAxisPoi(3, 3, 1, 2, 3);
  EXPECT_EQ(sPVb549(2.9), 1);
  EXPECT_EQ(rbAxis[2][3][0], 0);
  EXPECT_EQ(rbAxis[3][3][0], 1);
  // NaN and values past 32 bits name no place
  EXPECT_EQ(sPVb584(NAN), 0);
  EXPECT_EQ(sPVb584(1e300), 0);
  EXPECT_EQ(sPVb605(-1e300), 0);
}

// ---------------------------------------------------------------------------
// The use counters.

TEST_F(Entries, CompiledRunsCountInTheirOwnTableUpToAThousand) {
  sPVb413(10, 20);
  EXPECT_EQ(PVUseS[413], 1u);
  EXPECT_EQ(PVUseI[413], 0u);
  Interpret(413, {10, 20});
  EXPECT_EQ(PVUseS[413], 1u);
  EXPECT_EQ(PVUseI[413], 1u);
  // only 366 to 548 count their compiled runs
  sPVb613(1.0);
  sPVb719(1, 0, 1, 2, 3);
  EXPECT_EQ(PVUseS[613], 0u);
  EXPECT_EQ(PVUseS[719], 0u);
  sPVb414(1, 2);  // counted although its routine is not built
  EXPECT_EQ(PVUseS[414], 1u);
  for (int i = 0; i < 1500; i++) sPVb525();
  EXPECT_EQ(PVUseS[525], 1000u);
  CountPrimitiveUse(1000);
  CountPrimitiveUse(0xFFFFFFFFu);
}

TEST_F(Entries, TheUseReportWritesOneLinePerPrimitiveUsed) {
  ClearPrimitiveUse();
  TraceOpen();
  for (int i = 0; i < 3; i++) sPVb412();
  for (int i = 0; i < 5; i++) Interpret(412, {});
  TraceOpen();
  ChkPV();
  std::string t = Trace();
  EXPECT_NE(t.find("//fcd= 412.000 s= 3.000 i= 5.000 t= 8.000 "), std::string::npos) << t;
  // right after a clear: the three new lines and the two header labels only
  ClearPrimitiveUse();
  TraceOpen();
  ChkPV();
  t = Trace();
  EXPECT_EQ(t.find("//fcd="), std::string::npos);
  EXPECT_NE(t.find("//ChkPV===================== 1000.000 "), std::string::npos);
  EXPECT_NE(t.find("//  Bfr365-NotGive-sChkPVs()To-sfFunc 0.000 "), std::string::npos);
  // 544 runs the report, 543 the clear
  EXPECT_EQ(sPVb544(), -1);
  EXPECT_EQ(sPVb543(), -1);
  EXPECT_EQ(PVUseS[544], 0u);
}

// ---------------------------------------------------------------------------
// The dispatcher of 549 to 719.

TEST_F(Entries, TheDispatcherCopiesExactlyTheRowsArguments) {
  for (int i = 0; i < 9; i++) ArgSlots[i] = 100.0 + i;
  ArgSlots[9] = 0;
  for (int i = 0; i < 9; i++) SPFuncArgs[i] = -7;
  // above 719 and below 549: nothing runs, nothing is copied
  EXPECT_EQ(CallPrimitive549(720), 0);
  EXPECT_EQ(CallPrimitive549(413), 0);
  EXPECT_EQ(CallPrimitive549(0xFFFFFFFFu), 0);
  for (int i = 0; i < 9; i++) EXPECT_EQ(SPFuncArgs[i], -7);
  // a row of one argument, then a row of seven: the second gets all seven
  ArgSlots[0] = 1 + 3;  // number register 3
  EXPECT_EQ(CallPrimitive549(589), VarDef[3]);
  EXPECT_EQ(SPFuncArgs[0], 3);
  EXPECT_EQ(SPFuncArgs[1], -7);
  const double vec[7] = {1, 2, 3, 4, 5, 6, 7};
  for (int i = 0; i < 7; i++) ArgSlots[i] = vec[i] + 1;
  EXPECT_EQ(CallPrimitive549(592), 1);
  for (int i = 0; i < 6; i++) EXPECT_EQ(VecDef[7][i], vec[i]) << i;
  EXPECT_EQ(SPFuncArgs[7], -7);
  // the interpreter goes the same way and gives the entry's result
  EXPECT_EQ(InterpretNum(683, {}), 1000000);
  EXPECT_EQ(InterpretNum(684, {5}), 120);
  EXPECT_EQ(InterpretNum(665, {1, 2, 3, 4, 5, 6, 7, 8, 9}), 1);
}

// ---------------------------------------------------------------------------
// One body for both forms.

// The state the rows below may change, as one string of bytes.
static std::string EngineState() {
  std::string s;
  auto add = [&s](const void* p, size_t n) { s.append(static_cast<const char*>(p), n); };
  add(&rgh, sizeof rgh);
  add(NodeArea, sizeof(double) * 3 * (size_t)(rgh < 0 ? 0 : rgh));
  add(&rbpfl, sizeof rbpfl);
  add(rbpf, sizeof rbpf);
  add(rblay, sizeof rblay);
  add(rbft, sizeof rbft);
  add(rbAxis, sizeof rbAxis);
  add(ResultPoi, sizeof ResultPoi);
  add(rbMovePoiXYZ, sizeof rbMovePoiXYZ);
  add(ArmPoiTable, sizeof ArmPoiTable);
  add(&rbSkipTheElimRotPoi, sizeof rbSkipTheElimRotPoi);
  add(rbElimPar, sizeof rbElimPar);
  add(&rbMoveDeg, sizeof rbMoveDeg);
  add(&rbMoveAxisNum, sizeof rbMoveAxisNum);
  add(&rbMoveAxisOnly, sizeof rbMoveAxisOnly);
  add(&rbWord478, sizeof rbWord478);
  add(&rbVecAngMode, sizeof rbVecAngMode);
  add(rbBlnChkMark, sizeof rbBlnChkMark);
  add(rbBlnPoiMax, sizeof rbBlnPoiMax);
  add(BlkDef, sizeof BlkDef);
  add(PoiDef, sizeof PoiDef);
  add(VecDef, sizeof VecDef);
  add(VarDef, sizeof VarDef);
  add(&FloatNumAccumlater, sizeof FloatNumAccumlater);
  add(WinScale, sizeof WinScale);
  add(WinObReprPoi, sizeof WinObReprPoi);
  add(WinAxis, sizeof WinAxis);
  add(&iNextNewBlkNameNth, sizeof iNextNewBlkNameNth);
  add(&TraceSw, sizeof TraceSw);
  return s;
}

struct SameCase {
  UL prim;
  std::vector<double> args;
};

// Each row run interpreted on one scene and through its entry on the same
// scene made again: the same engine state after, and the same result in the
// forms the row gives.
TEST_F(Entries, TheInterpretedRowAndItsEntryAgree) {
  const SameCase kCases[] = {
      {367, {0, 10, 20, 30}},   {369, {5.5, 3}},           {371, {-2, -1}},        {382, {1, 2, 3}},
      {401, {}},                {402, {}},                 {404, {}},              {406, {0, 1, 0.25}},
      {429, {2, 4}},            {433, {0, 1, 2, 3}},       {436, {0.5}},           {436, {3}},
      {438, {1}},               {441, {4, 5}},             {452, {7.25}},          {454, {}},
      {456, {1, 2, 3}},         {458, {1, 2, 3}},          {476, {30.5}},          {477, {-1.5}},
      {478, {0}},               {479, {2.6}},              {484, {1}},             {484, {200}},
      {485, {1}},               {492, {}},                 {493, {}},              {494, {3, 1}},
      {494, {200, 1}},          {501, {1, 4}},             {517, {0}},             {521, {0, 3}},
      {522, {1000000, 1}},      {524, {1}},                {525, {}},              {530, {1, 2, 5, 6, 7}},
      {530, {200, 2, 5, 6, 7}}, {549, {1.9}},              {556, {3}},             {569, {}},
      {570, {2}},               {579, {7}},                {585, {2, 4}},          {587, {1, 2, 3, 6}},
      {589, {25}},              {605, {0}},                {613, {2.5}},           {635, {1, 4}},
      {666, {0, 3, 9, 8, 7}},   {679, {1, 5, 44}},         {680, {1, 9}},          {681, {1}},
      {682, {1, 1}},            {683, {}},                 {714, {3, 0}},          {714, {3, 2.5}},
      {716, {4, 1, 2, 3}},      {718, {4, 3}},             {719, {4, 2, 9, 8, 7}}, {719, {4, 4, 9, 8, 7}},
  };
  for (const SameCase& c : kCases) {
    const PrimRow& row = PrimRows[c.prim];
    ASSERT_NE(row.body, nullptr) << c.prim;
    ASSERT_EQ(row.count, c.args.size()) << c.prim;
    // the interpreted row
    ClearScene();
    ResetGeoState();
    PlantBlock(1, "BoxA", 100, 100, 100);
    TraceSw = 1;
    Interpret(c.prim, c.args);
    std::string stateI = EngineState();
    UL res = ResultRegister;
    double numI = GVC(res);
    // the entry
    ClearScene();
    ResetGeoState();
    PlantBlock(1, "BoxA", 100, 100, 100);
    double a[9] = {0};
    for (size_t i = 0; i < c.args.size(); i++) a[i] = c.args[i];
    EntryCall call = EntryOf(c.prim);
    ASSERT_NE(call, nullptr) << c.prim;
    TraceSw = 1;
    double r = call(a);
    EXPECT_TRUE(EngineState() == stateI) << "state after " << c.prim;
    TraceSw = 1;
    // the result in the row's forms; the body's own result where the entry
    // gives a constant
    double body = row.entryOut == EntryOut::Res ? r : RunPrimBody(row, a);
    // an interpreted number passes through a number pair
    auto same = [](double x, double y) { return std::fabs(x - y) <= 1e-7 * std::max(1.0, std::fabs(y)); };
    if (row.entryOut == EntryOut::M1) EXPECT_EQ(r, -1) << c.prim;
    if (row.entryOut == EntryOut::One) EXPECT_EQ(r, 1) << c.prim;
    switch (c.prim >= 549 ? PrimOut::Num : row.out) {
      case PrimOut::One: EXPECT_EQ(numI, 1) << c.prim; break;
      case PrimOut::Uns: EXPECT_TRUE(same(numI, body < 0 ? body + 4294967296.0 : body)) << c.prim; break;
      case PrimOut::Plain: EXPECT_EQ(res, BU(body)) << c.prim; break;
      default:
        if (std::isnan(body)) ADD_FAILURE() << c.prim << " gave NaN";
        EXPECT_TRUE(same(numI, body)) << c.prim << ": " << numI << " " << body;
    }
  }
}

// ---------------------------------------------------------------------------
// Indexes the entries check themselves.

TEST_F(Entries, ArmPointsAreHeldToTheirTable) {
  EXPECT_EQ(sPVb369(1.5, -1.5), -1);  // point i + 1: -1.5 is -1, which writes point 0
  EXPECT_EQ(ArmPoiTable[0][0], 1.5);
  EXPECT_EQ(sPVb370(2.5, 38), -1);
  EXPECT_EQ(ArmPoiTable[39][1], 2.5);
  std::string before(reinterpret_cast<const char*>(ArmPoiTable), sizeof ArmPoiTable);
  ClearReports();
  EXPECT_EQ(sPVb371(9, 39), -1);
  EXPECT_EQ(sPVb371(9, -3), -1);  // -3 is -2 after the rounding
  EXPECT_EQ(InterpretNum(369, {9, 1e12}), 1);
  EXPECT_EQ(before, std::string(reinterpret_cast<const char*>(ArmPoiTable), sizeof ArmPoiTable));
  EXPECT_TRUE(Traced("ErSetArmPoiZOvr.i="));
  EXPECT_TRUE(Traced("ErSetArmPoiXOvr.i="));
}

// A place past its table is refused with the row's report and the neutral
// result, and nothing is written.
TEST_F(Entries, PlacesPastTheirTablesAreRefused) {
  struct Case {
    const char* tag;
    std::function<double()> call;
    double want;
  } const kCases[] = {
      {"ErGetRblayOvr.face=", [] { return InterpretNum(443, {1200}); }, 0},
      {"ErLowerAxisNumOvr.blk=", [] { return sPVb484(200); }, 0},
      {"ErGetRbTimeDOvr.face=", [] { return sPVb556(1200); }, 0},
      {"ErDrawBlkAxisCrossesOvr.blk=", [] { return sPVb564(1, 200); }, 1},
      {"ErDrawBlkAxisCrossesOvr.wn=", [] { return sPVb564(30, 1); }, 1},
      {"ErDrawAllPlanesWinAtTOvr.wn=", [] { return sPVb562(-2, 0, 0, 0, 0, 0, 1, 0, 0); }, 1},
      {"ErPutFaceValOvr.face=", [] { return sPVb679(1200, 0, 5); }, 0},
      {"ErPutFaceValOvr.i=", [] { return sPVb679(0, 120, 5); }, 0},
      {"ErPutFaceBlkOvr.face=", [] { return sPVb680(-5, 2); }, 0},
      {"ErFaceKindOvr.face=", [] { return sPVb681(5000); }, 0},
      {"ErPutFaceKindOvr.face=", [] { return sPVb682(1200, 1); }, 0},
      {"sflpGetpn.Ovr1", [] { return sPVb685(60, 0); }, 0},
      {"sflppn.Ovr2", [] { return sPVb686(0, 3, 1); }, 1},
      {"ErWinScaleOvr.wn=", [] { return sPVb713(30); }, 0},
      {"ErSetWinScaleOvr.scale=", [] { return sPVb714(3, 0); }, 0},
      {"ErSetWinScaleOvr.wn=", [] { return sPVb714(31, 2); }, 0},
      {"ErWinObReprPoiOvr.wn=", [] { return sPVb715(30); }, 0},
      {"ErSetWinObReprPoiOvr.wn=", [] { return sPVb716(30, 1, 2, 3); }, 0},
      {"ErWinAxisPoiOvr.j=", [] { return sPVb718(3, 4); }, 0},
      {"ErSetWinAxisPoiOvr.j=", [] { return sPVb719(3, 4, 1, 2, 3); }, 0},
      {"ErSetWinAxisPoiOvr.wn=", [] { return sPVb719(-5, 0, 1, 2, 3); }, 0},
  };
  for (const Case& c : kCases) {
    std::string before = EngineState();
    ClearReports();
    double r = c.call();
    EXPECT_EQ(r, c.want) << c.tag;
    EXPECT_TRUE(Traced(c.tag)) << c.tag;
    if (std::string(c.tag).rfind("sflppn", 0) != 0) EXPECT_TRUE(EngineState() == before) << c.tag;
  }
  // a bad block stores no mark and still gives 1
  std::string before = EngineState();
  EXPECT_EQ(sPVb494(200, 2), 1);
  EXPECT_EQ(sPVb494(-5, 2), 1);
  EXPECT_TRUE(EngineState() == before);
  EXPECT_EQ(sPVb494(7, 2), 2);
  EXPECT_EQ(rbBlnChkMark[7], 2);
}

// Arc sine and cosine outside -1 to 1 are held to the range: no NaN comes back.
TEST_F(Entries, ArcSineAndCosineGiveNoNaN) {
  EXPECT_NEAR(sPVb436(1), M_PI / 2, 1e-12);
  EXPECT_NEAR(sPVb436(3), M_PI / 2, 1e-12);
  EXPECT_NEAR(sPVb436(-7), -M_PI / 2, 1e-12);
  EXPECT_EQ(sPVb436(NAN), 0);
  // interpreted results pass through number pairs
  EXPECT_NEAR(InterpretNum(437, {1}), 0, 1e-7);
  EXPECT_NEAR(InterpretNum(437, {-2}), M_PI, 1e-7);
  EXPECT_NEAR(InterpretNum(420, {-2.5}), 2.5, 1e-7);
}

// ---------------------------------------------------------------------------
// Entries whose routine is not built yet.

TEST_F(Entries, AnEntryNotBuiltYetSaysSoOnce) {
  EXPECT_EQ(sPVb582(), 0);
  EXPECT_TRUE(Traced("NotYetAvailable.OvrComAccum2DWords"));
  TraceOpen();
  EXPECT_EQ(sPVb582(), 0);
  EXPECT_EQ(InterpretNum(582, {}), 0);
  EXPECT_FALSE(Traced("NotYetAvailable.OvrComAccum2DWords"));
  EXPECT_EQ(CallPrimitive549(676), 0);
  EXPECT_TRUE(Traced("NotYetAvailable.iSBActionRegister"));
}

// ---------------------------------------------------------------------------
// What compiled words name is declared.

// The entries and engine wrappers that the compiled library calls: each is
// named here, so one that is not declared (or not defined) fails the build.
TEST_F(Entries, EveryEntryAndWrapperOfTheLibraryIsDeclared) {
  const UL kUsed[] = {
      366, 367, 368, 369, 370, 371, 372, 373, 375, 376, 377, 379, 380, 381, 389, 397, 401, 402, 403, 405, 407, 408,
      409, 410, 411, 413, 414, 416, 417, 419, 421, 422, 423, 424, 425, 426, 429, 433, 435, 436, 445, 453, 456, 457,
      459, 460, 461, 462, 463, 464, 465, 466, 468, 469, 470, 471, 472, 474, 475, 476, 478, 479, 480, 481, 482, 483,
      484, 488, 489, 490, 491, 492, 493, 496, 503, 504, 506, 519, 520, 521, 522, 523, 524, 525, 526, 528, 529, 530,
      531, 532, 533, 534, 535, 536, 537, 540, 541, 542, 543, 545, 549, 550, 551, 552, 553, 554, 555, 558, 559, 560,
      562, 565, 566, 567, 569, 572, 573, 575, 577, 578, 579, 580, 584, 585, 586, 587, 589, 590, 592, 597, 598, 601,
      607, 610, 611, 612, 619, 620, 621, 622, 625, 626, 635, 645, 647, 648, 649, 655, 657, 663, 666, 667, 669, 670,
      671, 672, 673, 674, 675, 676, 687, 688, 695, 696, 698, 699, 701, 702, 708, 710, 711, 712};
  EXPECT_EQ(sizeof kUsed / sizeof kUsed[0], 172u);
  for (UL n : kUsed) {
    EXPECT_NE(EntryOf(n), nullptr) << "sPVb" << n;
    EXPECT_TRUE(PrimRowOf(n) && PrimRowOf(n)->entry) << n;
  }
  EXPECT_EQ(sizeof kEntries / sizeof kEntries[0], 338u);
  const void* kWrappers[] = {
      (void*)&sfAddFaceFromNodes, (void*)&sfApndMatrix,     (void*)&sfAryToRbe,        (void*)&sfBlkCenter,
      (void*)&sfBlkCenter2,       (void*)&sfBlkCount,       (void*)&sfBlkNodeRec,      (void*)&sfBlkPairMove,
      (void*)&sfBlkVol,           (void*)&sfCLRW,           (void*)&sfClearFaceFlags,  (void*)&sfCopyFaceVals,
      (void*)&sfDefPrim,          (void*)&sfDelay,          (void*)&sfDrawAllPlanesWin, (void*)&sfFaceBlkNum,
      (void*)&sfFaceCount,        (void*)&sfFaceCountOfBlk, (void*)&sfFaceNormal,      (void*)&sfFaceOrdInBlk,
      (void*)&sfFacePlane,        (void*)&sfFaceRowCalc,    (void*)&sfFaceRowPoi,      (void*)&sfFaceRowVal,
      (void*)&sfGetAxisXYZ,       (void*)&sfLinkBlk,        (void*)&sfLocateArms,      (void*)&sfNewNode,
      (void*)&sfNewNodeTagged,    (void*)&sfNodeCloserThan, (void*)&sfNodeCount,       (void*)&sfNodeDist,
      (void*)&sfNodeSideTest,     (void*)&sfNodeToFaceRow,  (void*)&sfNodeX,           (void*)&sfNodeY,
      (void*)&sfNodeZ,            (void*)&sfNthFaceOfBlk,   (void*)&sfOrthoBlkAxis,    (void*)&sfPerpFoot,
      (void*)&sfPoiFaceTest,      (void*)&sfPoiNearFaceTest, (void*)&sfRbMoveBlock2,   (void*)&sfRbconvxyz,
      (void*)&sfRbeAxToAx,        (void*)&sfResX,           (void*)&sfResY,            (void*)&sfResZ,
      (void*)&sfResetCounter,     (void*)&sfResetEngState,  (void*)&sfResetFaceVals,   (void*)&sfRestoreFaceRow,
      (void*)&sfSaveFaceRow,      (void*)&sfSetBlkAxisPois, (void*)&sfSetBlkCount,     (void*)&sfSetBlkFaceVal,
      (void*)&sfSetEngParm,       (void*)&sfSetEngWord,     (void*)&sfSetFaceCount,    (void*)&sfSetFaceRowPoi,
      (void*)&sfSetMoveParm,      (void*)&sfSetNodeCount};
  EXPECT_EQ(sizeof kWrappers / sizeof kWrappers[0], 62u);
  for (const void* w : kWrappers) EXPECT_NE(w, nullptr);
}

// The bodies of the library as they are built: every entry they name is one
// the table declares.
TEST_F(Entries, TheLibrarysSourcesNameOnlyDeclaredEntries) {
  namespace fs = std::filesystem;
  const std::regex entry("sPVb([0-9]+)");
  UL files = 0;
  for (const fs::directory_entry& f : fs::recursive_directory_iterator(fs::path(VORN_SOURCE_DIR) / "compiled")) {
    if (!f.is_regular_file() || f.path().extension() != ".cpp") continue;
    files++;
    std::ifstream in(f.path());
    std::stringstream text;
    text << in.rdbuf();
    std::string t = text.str();
    for (std::sregex_iterator m(t.begin(), t.end(), entry), end; m != end; ++m) {
      UL n = std::stoul((*m)[1]);
      EXPECT_TRUE(PrimRowOf(n) && PrimRowOf(n)->entry) << f.path() << ": sPVb" << n;
    }
  }
  EXPECT_GT(files, 30u);
}

// ---------------------------------------------------------------------------
// Nested compiled words.

// A word's query, as generated code makes it: its five answer rings listed.
static void ListedQuery(UL o, UL a) {
  to = o;
  ta = a;
  tv = oque;
  oTP();
  sSrMod = 1;
  tq3();
  sSrMod = 0;
}

TEST_F(Entries, ANestedWordFreesItsOwnRingsAndLeavesItsCallers) {
  UL o = W("holder"), a = W("colour");
  Put(o, a, W("red"));
  UL inner = 0;
  auto nested = [&] {
    sCSR();
    ListedQuery(o, a);
    inner = (UL)ScratchRegister().size();
    sDSR();
    return 0.0;
  };
  UL outerListed = 0, afterNested = 0;
  Checked([&] {
    sCSR();
    ListedQuery(o, a);
    outerListed = (UL)ScratchRegister().size();
    nested();
    afterNested = (UL)ScratchRegister().size();
    ListedQuery(o, a);
    sDSR();
    return 0.0;
  });
  EXPECT_EQ(outerListed, 5u);
  EXPECT_EQ(inner, 10u);
  EXPECT_EQ(afterNested, 5u) << "the caller's rings stay listed";
  // three deep, the middle word without a query of its own
  Checked([&] {
    sCSR();
    ListedQuery(o, a);
    sCSR();
    nested();
    sDSR();
    sDSR();
    return 0.0;
  });
}

}  // namespace entries_test
