// The engine wrappers of compiled code on a small scene: block 1 "BoxA" (100
// on a side at the origin) and block 2 "BoxB" (50 on a side at (300, 0, 0)).
#include "enginerows/enginerows.h"
#include "translator/compiled_fixture.h"

namespace wrappers_test {

class Wrappers : public CompiledTest {
 protected:
  UL boxA = 0, boxB = 0;
  void SetUp() override {
    CompiledTest::SetUp();
    boxA = PlantBlock(1, "BoxA", 100, 100, 100);
    boxB = PlantBlock(2, "BoxB", 50, 50, 50, 300, 0, 0);
    gTextLog.clear();
  }
  static void SetResult(double x, double y, double z) {
    ResultPoi[0] = x;
    ResultPoi[1] = y;
    ResultPoi[2] = z;
  }
  static ::testing::AssertionResult Res(double x, double y, double z) {
    const double r[3] = {sfResX(), sfResY(), sfResZ()};
    return Near3(r, x, y, z);
  }
  // The bounding box of a block's faces: min x, y, z, max x, y, z.
  static std::array<double, 6> BlkBox(int32_t blk) {
    std::array<double, 6> b = {1e9, 1e9, 1e9, -1e9, -1e9, -1e9};
    for (int32_t f = 0; f < rbpfl; f++) {
      if (rblay[f] != blk) continue;
      for (int k = 0; k < FaceVertexCount(f); k++)
        for (int i = 0; i < 3; i++) {
          b[i] = std::min(b[i], rbpf[f][3 * k + i]);
          b[3 + i] = std::max(b[3 + i], rbpf[f][3 * k + i]);
        }
    }
    return b;
  }
};

// A point read straight after the routine that left it; a word that names no
// block leaves the result point and still gives its code.
TEST_F(Wrappers, BlockCentreIntoTheResultPoint) {
  UL nothing = W("NoSuchBlock");
  W("cSenserName");
  UL live = LiveCells();
  SetResult(-1, -2, -3);
  EXPECT_EQ(Checked([&] { return sfBlkCenter((double)nothing); }), (double)nothing);
  EXPECT_TRUE(Res(-1, -2, -3));
  EXPECT_EQ(Checked([&] { return sfBlkCenter2((double)nothing); }), 0.0);
  EXPECT_TRUE(Res(-1, -2, -3));

  EXPECT_EQ(Checked([&] { return sfBlkCenter((double)boxB); }), (double)boxB);
  EXPECT_TRUE(Res(325, 25, 25));
  EXPECT_EQ(Checked([&] { return sfBlkCenter2((double)boxA); }), 1.0);
  EXPECT_TRUE(Res(50, 50, 50));
  EXPECT_NEAR(sfDistOfBlks(boxA, boxB), std::sqrt(275.0 * 275 + 2 * 25 * 25), 1e-9);
  EXPECT_NEAR(sfBlkVol(2), 25 * 2 * 1.4142, 1e-9);
  EXPECT_EQ(LiveCells(), live) << "the lookups free their answer rings";
}

TEST_F(Wrappers, FacesOfANamedBlock) {
  EXPECT_EQ(sfFaceCountOfBlk(boxA), 6.0);
  for (int k = 1; k <= 6; k++) {
    double f = Checked([&] { return sfNthFaceOfBlk(boxB, k); });
    ASSERT_NE(f, 1000000.0);
    EXPECT_EQ(sfFaceBlkNum(f), 2.0);
    EXPECT_EQ(sfFaceOrdInBlk(f), (double)k);
  }
  EXPECT_EQ(sfNthFaceOfBlk(boxB, 7), 1000000.0);
  EXPECT_EQ(sfNthFaceOfBlk(W("NoSuchBlock"), 1), 1000000.0);
}

TEST_F(Wrappers, FaceRowValues) {
  const double f = sfNthFaceOfBlk(boxA, 1);
  struct Case {
    double f, j, want;
  };
  const Case kCases[] = {
      {f, 0, rbpf[(int)f][0]},
      {f, 119, rbpf[(int)f][119]},
      {f, 120, 1e6},
      {(double)rbpfl, 0, 1e6},
      {1200, 0, 1e6},
      {f, NAN, 1e6},
  };
  for (const Case& c : kCases) EXPECT_EQ(sfFaceRowVal(c.f, c.j), c.want) << c.f << " " << c.j;
}

TEST_F(Wrappers, PrimitiveFromTheEngineParameters) {
  EXPECT_EQ(sfSetEngParm(30, 40, 50, 1, 2), 30.0);
  const int32_t faces = rbpfl;
  EXPECT_EQ(sfDefPrim(1, 5), 5.0);
  EXPECT_GT(rbpfl, faces);
  std::array<double, 6> b = BlkBox(5);
  EXPECT_NEAR(b[3] - b[0], 30, 1e-9);
  EXPECT_NEAR(b[4] - b[1], 40, 1e-9);
  EXPECT_NEAR(b[5] - b[2], 50, 1e-9);
  EXPECT_EQ(sfDefPrim(1, 200), 0.0);
  EXPECT_TRUE(Drawn("ErsfDefPrimOvr.blk=200"));
}

// A move from compiled code: the motion, the block, then the blocks that
// hang on it.
TEST_F(Wrappers, MoveCarriesTheBlocksAbove) {
  EXPECT_EQ(sfLinkBlk(1, 2, 5), 2.0);
  EXPECT_EQ(rbLowerBlk[2], 1);
  EXPECT_EQ(rbLowerAxis[2], 5);
  sfLocateArms(1);  // BoxB sits on its joint
  std::array<double, 6> a0 = BlkBox(1), b0 = BlkBox(2);
  EXPECT_EQ(sfSetMoveParm(0, 10, 20, 30), 1.0);
  EXPECT_EQ(Checked([] { return sfRbMoveBlock2(1, 0); }), 1.0);
  EXPECT_EQ(Checked([] { return sfLocateArms(1); }), 1.0);
  std::array<double, 6> a1 = BlkBox(1), b1 = BlkBox(2);
  const double shift[3] = {10, 20, 30};
  for (int i = 0; i < 6; i++) {
    EXPECT_NEAR(a1[i] - a0[i], shift[i % 3], 1e-6) << i;
    EXPECT_NEAR(b1[i] - b0[i], shift[i % 3], 1e-6) << i;
  }
  EXPECT_EQ(sfRbMoveBlock2(200, 0), 0.0);
  EXPECT_EQ(sfLocateArms(-2), 0.0);
}

// A face edit from compiled code: the row kept, the face offset, the kept
// row written into a face.
TEST_F(Wrappers, FaceEditKeepsTheRow) {
  const int32_t f = NthFaceOfBlk(boxA, 1), g = NthFaceOfBlk(boxB, 1);
  double before[FaceLen];
  memcpy(before, rbpf[f], sizeof before);
  EXPECT_EQ(sfSaveFaceRow(f), 1.0);
  EXPECT_EQ(sfFaceRowCalc(f, 5), 1.0);
  EXPECT_NE(memcmp(before, rbpf[f], sizeof before), 0);
  EXPECT_EQ(sfRestoreFaceRow(g), 1.0);
  EXPECT_EQ(memcmp(before, rbpf[g], sizeof before), 0);
  EXPECT_EQ(sfSaveFaceRow(1200), 0.0);
  EXPECT_EQ(sfRestoreFaceRow(1200), 0.0);
}

TEST_F(Wrappers, AxisPointsNormalsAndFootPoints) {
  rbAxis[1][6][0] = 66;
  EXPECT_EQ(sfGetAxisXYZ(1, 5, 1), 1.0);
  EXPECT_EQ(sfResX(), 66.0) << "point p + o";
  SetResult(-1, -1, -1);
  EXPECT_EQ(sfGetAxisXYZ(200, 1, 0), 0.0);
  EXPECT_TRUE(Res(-1, -1, -1));
  EXPECT_TRUE(Drawn("ErGetAxisXYZBlknum=200 "));

  PutFace(20, 3, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
  EXPECT_EQ(sfFaceNormal(20), 1.0);
  EXPECT_TRUE(Res(0, 0, 1));
  EXPECT_EQ(sfNewNodeTagged(3, 4, 9, 20), 1.0);
  EXPECT_TRUE(Res(3, 4, 0));
  EXPECT_EQ(sfSetFaceRowPoi(20, 3, 20, 0, 0), 1.0);
  EXPECT_EQ(sfFaceRowPoi(20, 1), 1.0);
  EXPECT_TRUE(Res(10, 0, 0));
  oifret = 0;
  EXPECT_EQ(sfPoiFaceTest(2, 2, 0, 20), 1.0);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(sfPoiFaceTest(2, 2, 0, 1200), 0.0);
  EXPECT_EQ(oifret, 0u);
  EXPECT_EQ(sfPoiNearFaceTest(2, 2, 10.5, 20), 0.0);
  EXPECT_EQ(sfPoiNearFaceTest(2, 2, 0, 20), 1.0);
}

// The counts are held to their tables; a refused count changes nothing.
TEST_F(Wrappers, CountSettersHeldToTheirTables) {
  struct Case {
    double (*set)(double);
    double (*get)();
    double n;
    bool ok;
  };
  const Case kCases[] = {
      {sfSetBlkCount, sfBlkCount, 200, true},     {sfSetBlkCount, sfBlkCount, 201, false},
      {sfSetBlkCount, sfBlkCount, -2, false},     {sfSetBlkCount, sfBlkCount, NAN, false},
      {sfSetFaceCount, sfFaceCount, 1200, true},  {sfSetFaceCount, sfFaceCount, 1201, false},
      {sfSetFaceCount, sfFaceCount, 1e12, false}, {sfSetNodeCount, sfNodeCount, 20000, true},
      {sfSetNodeCount, sfNodeCount, 20001, false}, {sfSetNodeCount, sfNodeCount, -3, false},
      {sfSetNodeCount, sfNodeCount, 9, true},
  };
  for (const Case& c : kCases) {
    const int16_t blk = rbblknum;
    const int32_t faces = rbpfl, nodes = rgh;
    double before = c.get();
    EXPECT_EQ(c.set(c.n), c.ok ? c.n : 0.0) << c.n;
    EXPECT_EQ(c.get(), c.ok ? c.n : before) << c.n;
    if (c.ok) continue;
    EXPECT_EQ(rbblknum, blk);
    EXPECT_EQ(rbpfl, faces);
    EXPECT_EQ(rgh, nodes);
  }
  EXPECT_TRUE(Drawn("ErsfSetBlkCountOvr.n=201"));
  EXPECT_TRUE(Drawn("ErsfSetFaceCountOvr.n=1201"));
  EXPECT_TRUE(Drawn("ErsfSetNodeCountOvr.n=20001"));
  sfSetFaceCount(7);
  EXPECT_EQ(rbpflBuilt, 7) << "the second face count follows";
  sfSetNodeCount(12);
  EXPECT_EQ(sfResetEngState(), 1.0);
  EXPECT_EQ(sfNodeCount(), 7.0);
  EXPECT_EQ(sfBlkCount(), 1.0);
}

// The interpreted row and the compiled wrapper of one engine routine check
// their places on one road: each refuses the same place out of its table,
// reports it with the number as given under its own name, and changes
// nothing.
TEST_F(Wrappers, TheRowAndTheWrapperRefuseAlike) {
  struct Case {
    PrimFn row;
    std::vector<double> args;
    const char* rowTag;
    std::function<double()> call;
    const char* sfTag;
  };
  const Case kCases[] = {
      {PvBlkVol, {-2}, "ErBlkVolOvr.blk=-2", [] { return sfBlkVol(-2); }, "ErsfBlkVolOvr.blk=-2"},
      {PvLocateArms, {200}, "ErLocateArmsOvr.blk=200", [] { return sfLocateArms(200); }, "ErsfLocateArmsOvr.blk=200"},
      {PvRbMoveBlock2, {250, 0}, "ErRbMoveBlock2Ovr.blk=250", [] { return sfRbMoveBlock2(250, 0); },
       "ErsfRbMoveBlock2Ovr.blk=250"},
      {PvFaceNormal, {1200}, "ErFaceNormalOvr.face=1200", [] { return sfFaceNormal(1200); },
       "ErsfFaceNormalOvr.face=1200"},
      {PvOffsetFace, {-5, 1}, "ErOffsetFaceOvr.face=-5", [] { return sfFaceRowCalc(-5, 1); },
       "ErsfFaceRowCalcOvr.face=-5"},
      {PvSetRbpfl, {1201}, "ErSetRbpflOvr.n=1201", [] { return sfSetFaceCount(1201); }, "ErsfSetFaceCountOvr.n=1201"},
      {PvCLRW, {30}, "ErCLRWOvr.wn=30", [] { return sfCLRW(30); }, "ErsfCLRWOvr.wn=30"},
      {PvDrawBlkAxisCrosses, {1, 200}, "ErDrawBlkAxisCrossesOvr.blk=200", [] { return sfDrawBlkAxisCrosses(1, 200); },
       "ErsfDrawBlkAxisCrossesOvr.blk=200"},
  };
  double pf[4][FaceLen];
  memcpy(pf, rbpf, sizeof pf);
  const int16_t blks = rbblknum;
  const int32_t faces = rbpfl;
  for (const Case& c : kCases) {
    gTextLog.clear();
    for (size_t k = 0; k < 19; k++) ArgSlots[k] = k < c.args.size() ? c.args[k] + 1.0 : 0.0;
    c.row(PrimCall{0, 0, 0, 0});
    EXPECT_TRUE(Drawn(c.rowTag)) << c.rowTag;
    EXPECT_EQ(Checked(c.call), 0.0) << c.sfTag;
    EXPECT_TRUE(Drawn(c.sfTag)) << c.sfTag;
  }
  EXPECT_EQ(memcmp(pf, rbpf, sizeof pf), 0);
  EXPECT_EQ(rbblknum, blks);
  EXPECT_EQ(rbpfl, faces);
}

// Every wrapper that indexes a face, block or window refuses a number out of
// its table and gives 0; the tables stay as they were.
TEST_F(Wrappers, IndexesOutOfTheirTablesRefused) {
  struct Case {
    const char* tag;
    std::function<double()> call;
  };
  const Case kCases[] = {
      {"ErsfFaceBlkNumOvr.face=1200", [] { return sfFaceBlkNum(1200); }},
      {"ErsfFaceNormalOvr.face=-2", [] { return sfFaceNormal(-2); }},
      {"ErsfFaceOrdInBlkOvr.face=1200", [] { return sfFaceOrdInBlk(1200); }},
      {"ErsfSetFaceRowPoiOvr.face=1200", [] { return sfSetFaceRowPoi(1200, 0, 1, 1, 1); }},
      {"ErPutFacePoiOvr.i=118", [] { return sfSetFaceRowPoi(0, 118, 1, 1, 1); }},
      {"ErsfFaceRowPoiOvr.face=5000", [] { return sfFaceRowPoi(5000, 1); }},
      {"ErsfFaceRowCalcOvr.face=1200", [] { return sfFaceRowCalc(1200, 1); }},
      {"ErsfNodeToFaceRowOvr.face=1200", [] { return sfNodeToFaceRow(1200, 0, 1, 2); }},
      {"ErsfNewNodeTaggedOvr.face=1200", [] { return sfNewNodeTagged(0, 0, 0, 1200); }},
      {"ErsfPoiNearFaceTestOvr.face=1200", [] { return sfPoiNearFaceTest(0, 0, 0, 1200); }},
      {"ErsfBlkNodeRecOvr.face=1200", [] { return sfBlkNodeRec(1200, 0, 1); }},
      {"ErsfSetEngWordOvr.face=1200", [] { return sfSetEngWord(1200); }},
      {"ErsfSetBlkFaceValOvr.blk=200", [] { return sfSetBlkFaceVal(200, 3); }},
      {"ErsfBlkVolOvr.blk=200", [] { return sfBlkVol(200); }},
      {"ErsfOrthoBlkAxisOvr.blk=200", [] { return sfOrthoBlkAxis(200, 1); }},
      {"ErSetLowerLinkOvr.blk=200", [] { return sfLinkBlk(1, 200, 5); }},
      {"ErsfSetBlkAxisPoisOvr.blk=200", [] { return sfSetBlkAxisPois(200, 1, 0); }},
      {"ErsfSetBlkAxisPoisOvr.poi=19", [] { return sfSetBlkAxisPois(1, 19, 0); }},
      {"ErsfCLRWOvr.wn=30", [] { return sfCLRW(30); }},
      {"ErsfDrawAllPlanesWinOvr.wn=-2", [] { return sfDrawAllPlanesWin(-2); }},
      {"ErsfDrawBlkAxisCrossesOvr.blk=200", [] { return sfDrawBlkAxisCrosses(1, 200); }},
      {"ErsfSetWinViewOvr.wn=30", [] { return sfSetWinView(30, 0, 0, 0, 1, 1, 1); }},
  };
  double pf[4][FaceLen];
  memcpy(pf, rbpf, sizeof pf);
  int32_t grp[FaceMax];
  memcpy(grp, rbg, sizeof grp);
  for (const Case& c : kCases) {
    EXPECT_EQ(Checked(c.call), 0.0) << c.tag;
    EXPECT_TRUE(Drawn(c.tag)) << c.tag;
  }
  EXPECT_EQ(memcmp(pf, rbpf, sizeof pf), 0);
  EXPECT_EQ(memcmp(grp, rbg, sizeof grp), 0);
}

TEST_F(Wrappers, AxisPointsFromARing) {
  std::vector<UL> nums;
  for (int i = 1; i <= 9; i++) nums.push_back(Num(i));
  UL ring = ListOf(nums);
  EXPECT_EQ(sfSetBlkAxisPois(3, 9, ring), 11.0);
  EXPECT_TRUE(Near3(rbAxis[3][9], 1, 2, 3));
  EXPECT_TRUE(Near3(rbAxis[3][11], 7, 8, 9));
  // a ring of four numbers: the head counts as 0.0 and the walk goes round
  UL shortRing = ListOf({nums[0], nums[1], nums[2], nums[3]});
  EXPECT_EQ(sfSetBlkAxisPois(4, 1, shortRing), 3.0);
  EXPECT_TRUE(Near3(rbAxis[4][2], 4, 0, 1));
  EXPECT_TRUE(Near3(rbAxis[4][3], 2, 3, 4));
  EXPECT_EQ(sfSetBlkAxisPois(4, 1, 7e6), 0.0);
}

TEST_F(Wrappers, NodesAndTheMatrix) {
  const int32_t keep = rgh;
  double a = sfNewNode(0, 0, 0), b = sfNewNode(10, 0, 0), c = sfNewNode(4, 3, 0);
  EXPECT_EQ(sfNodeX(c), 4.0);
  EXPECT_EQ(sfNodeY(c), 3.0);
  EXPECT_EQ(sfNodeDist(a, c), 5.0);
  double foot = sfPerpFoot(a, b, c);
  EXPECT_EQ(sfNodeX(foot), 4.0);
  EXPECT_EQ(sfNodeY(foot), 0.0);
  EXPECT_EQ(sfNodeCloserThan(c, a, b, 3.5), 1.0);
  EXPECT_EQ(sfNodeCloserThan(c, a, b, 2.5), 0.0);
  const int32_t n = rgh;
  sfNodeSideTest(c, a, b, c);
  EXPECT_EQ(rgh, n);
  EXPECT_EQ(sfNodeX(NAN), 0.0);

  // the matrix of two frames from a ring of node numbers, handed back as nine
  // numbers
  double d = sfNewNode(0, 1, 0), e = sfNewNode(-1, 0, 0);
  UL frames = ListOf({Num(a), Num(b), Num(d), Num(a), Num(d), Num(e)});
  EXPECT_EQ(sfRbeAxToAx(frames), (double)frames);
  UL out = ListOf(std::vector<UL>{});
  EXPECT_EQ(sfApndMatrix(out), (double)out);
  std::vector<double> m = Nums(out);
  ASSERT_EQ(m.size(), 9u);
  for (int i = 0; i < 9; i++) EXPECT_NEAR(m[i], rbe[i], 1e-12);
  // and the nine numbers back into the matrix
  UL nine = ListOf({Num(1), Num(2), Num(3), Num(4), Num(5), Num(6), Num(7), Num(8), Num(9)});
  EXPECT_EQ(sfAryToRbe(nine), (double)nine);
  for (int i = 0; i < 9; i++) EXPECT_EQ(rbe[i], i + 1.0);
  EXPECT_EQ(sfAryToRbe(0), 0.0);
  EXPECT_EQ(sfAryToRbe(out), (double)out);  // the rotation back, from its nine numbers
  for (int i = 0; i < 9; i++) EXPECT_EQ(rbe[i], m[i]);
  double p = sfNewNode(1, 0, 0);
  double q = sfRbconvxyz(p);
  EXPECT_NEAR(std::hypot(sfNodeX(q), sfNodeY(q)), 1.0, 1e-9);
  EXPECT_EQ(sfSetNodeCount(keep), (double)keep);
}

// The line through node d along the vector node e against the triangle of
// nodes a, b, c; the triangle is tested at the table's end and taken away
// again. A node not in use is refused.
TEST_F(Wrappers, AddFaceFromNodesTestsTheLineAgainstTheTriangle) {
  const int32_t keepNodes = rgh, keepFaces = rbpfl;
  const double a = sfNewNode(0, 0, 0), b = sfNewNode(100, 0, 0), c = sfNewNode(0, 100, 0);
  const double in = sfNewNode(10, 10, 50), out = sfNewNode(90, 90, 50), down = sfNewNode(0, 0, -1);
  EXPECT_EQ(Checked([&] { return sfAddFaceFromNodes(a, b, c, in, down); }), 1.0);
  EXPECT_EQ(Checked([&] { return sfAddFaceFromNodes(a, b, c, out, down); }), 0.0);
  EXPECT_EQ(rbpfl, keepFaces);
  EXPECT_EQ(rbpf[rbpfl][0], PolyEnd);
  EXPECT_EQ(Checked([&] { return sfAddFaceFromNodes(a, b, c, in, 19999); }), 0.0);
  EXPECT_TRUE(Drawn("ErsfAddFaceFromNodesOvr.node=19999"));
  EXPECT_FALSE(Traced("NotYetAvailable"));
  EXPECT_EQ(sfSetNodeCount(keepNodes), (double)keepNodes);
}

// The guarded move: BoxA goes 50 along its first axis (up); the value is
// the block, and a block out of the table is refused.
TEST_F(Wrappers, GuardedMove) {
  ClearRbgs();
  CopyRbgToRbgnc();
  rbGrpCnt = 3;
  EXPECT_EQ(Checked([] { return sfRbMoveParm(1, 1, 1, 0, 50, 1, 2); }), 1.0);
  EXPECT_NEAR(BlkBox(1)[2], 50, 1e-9);
  EXPECT_NEAR(BlkBox(2)[2], 0, 1e-9);
  EXPECT_EQ(Checked([] { return sfRbMoveParm(1, 1, 250, 0, 50, 1, 2); }), 0.0);
  EXPECT_TRUE(Drawn("ErsfRbMoveParmOvr.blk=250"));
  EXPECT_NEAR(BlkBox(1)[2], 50, 1e-9);
}

TEST_F(Wrappers, SmallStateWords) {
  EXPECT_EQ(sfVerbTrue(7.4, 0), 7.0);
  EXPECT_EQ(sfVerbFalse(7, 1, 2, 3), 0.0);
  EXPECT_EQ(sfFcCen(3), 0.0);
  EXPECT_TRUE(Drawn("ErNotYetFcCen"));
  EXPECT_EQ(sfLkCen(3, 4), 0.0);
  EXPECT_TRUE(Drawn("ErLkCen>PlsUse-ltpLinkCen"));
  jElimPoisLim = 4;
  EXPECT_EQ(sfResetCounter(), 1.0);
  EXPECT_EQ(jElimPoisLim, 0);
  EXPECT_EQ(sfSetEngWord(12), 1.0);
  EXPECT_EQ(rbColExclFace, 12);
  EXPECT_EQ(sfSetCollBlkLimit(6), 6.0);
  EXPECT_EQ(rbGrpCnt, 6u);
  EXPECT_EQ(sfSetBlkFaceVal(2, 9), 9.0);
  EXPECT_EQ(GroupOfBlk(2), 9);
  EXPECT_EQ(sfCopyFaceVals(), 1.0);
  EXPECT_EQ(rbgnc[NthFaceOfBlk(boxB, 1)], 9);
  EXPECT_EQ(sfResetFaceVals(), 1.0);
  EXPECT_EQ(rbgs[5], 1000000);
  rbft[1] = 2;
  EXPECT_EQ(sfClearFaceFlags(), 1.0);
  EXPECT_EQ(rbft[1], 0);
  EXPECT_EQ(sfMoveBlkByName(boxA, 0, 5), 0.0);
}

}  // namespace wrappers_test
