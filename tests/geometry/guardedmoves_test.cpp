// Guarded moves: scenes of boxes moved along x by rbMoveParm, stopping short
// of walls and pushing the boxes in their way; MAT's fraction; settling onto
// the face below; the group bookkeeping; refused moves; and what every path
// leaves of the node count and the current motion.
#include <set>
#include <vector>

#include "geometry/geo_fixture.h"

namespace guardedmoves_test {

// One box of a scene: corner, sizes, scene group.
struct BoxSpec {
  int32_t blk;
  double x, y, z, a, b, c;
  int32_t grp;
};

// The current motion and the node count, compared bit for bit.
struct MotionState {
  double deg, xyz[3];
  int32_t cp[3];
  double pt[3][3];
  int32_t n;
  static MotionState Now() {
    MotionState m;
    m.deg = rbMoveDeg;
    memcpy(m.xyz, rbMoveXYZ, sizeof m.xyz);
    m.cp[0] = rbCenPoi1, m.cp[1] = rbCenPoi2, m.cp[2] = rbCenPoi3;
    for (int i = 0; i < 3; i++) memcpy(m.pt[i], NodeArea[m.cp[i]], sizeof m.pt[i]);
    m.n = rgh;
    return m;
  }
  bool operator==(const MotionState& o) const {
    return memcmp(&deg, &o.deg, sizeof deg) == 0 && memcmp(xyz, o.xyz, sizeof xyz) == 0 &&
           memcmp(cp, o.cp, sizeof cp) == 0 && memcmp(pt, o.pt, sizeof pt) == 0 && n == o.n;
  }
};

class Moves : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    // A motion set before the move, with its axis far from every scene, so
    // that no vertex is left out as lying at the turn axis.
    SetNode(rbCenPoi1, 90000, 90000, 90000);
    SetNode(rbCenPoi2, 90000, 90000, 90010);
    SetNode(rbCenPoi3, 90010, 90000, 90000);
    rbMoveDeg = 7;
    rbMoveXYZ[0] = 1, rbMoveXYZ[1] = 2, rbMoveXYZ[2] = 3;
    rbGrpCnt = 10;
    ClearRbgs();
    storeReady = false;
  }
  bool storeReady = false;

  // A box with its first frame at the middle of its bottom and its x axis
  // along world x, so that kind 0 shifts it along x.
  static void Box(const BoxSpec& s) {
    BoxAt(s.blk, s.x, s.y, s.z, s.a, s.b, s.c);
    const double o[3] = {s.x + s.a / 2, s.y + s.b / 2, s.z};
    for (int p = 1; p <= 4; p++)
      for (int i = 0; i < 3; i++) rbAxis[s.blk][p][i] = o[i] + (p >= 2 && i == p - 2 ? 100 : 0);
    SetBlkFaceGroup(s.grp, s.blk);
  }
  // A word of the store with the attribute's number: a block's name
  // ("cBlkNum") or a group's ("cGrpNumb").
  UL Named(const char* name, const char* attr, double x) {
    if (!storeReady) {
      ClearHashAr();
      ClearWordBuf();
      InitBase();
      storeReady = true;
    }
    UL v = NewEmptyRing();
    DefVar(v);
    PutVarNumber(v, x);
    to = WordCode(name);
    ta = WordCode(attr);
    tv = v;
    SetTrpLinkMode();
    StoreTriple();
    return WordCode(name);
  }
  static void Scene(const std::vector<BoxSpec>& boxes) {
    for (const BoxSpec& s : boxes) Box(s);
    CopyRbgToRbgnc();
  }
  static double MinX(int32_t blk) {
    double m = 1e300;
    for (int32_t f = 0; f < rbpfl; f++)
      if (rblay[f] == blk)
        for (int k = 0; k < FaceVertexCount(f); k++) m = std::fmin(m, rbpf[f][3 * k]);
    return m;
  }
  // No vertex of a block lies more than eps inside the box of another block.
  static ::testing::AssertionResult NoVertexInside(double eps = 1e-6) {
    for (int32_t a = 0; a < rbblknum; a++)
      for (int32_t b = 0; b < rbblknum; b++) {
        if (a == b || !IfBlkHasFace(a) || !IfBlkHasFace(b)) continue;
        double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
        for (int32_t f = 0; f < rbpfl; f++)
          if (rblay[f] == b)
            for (int k = 0; k < FaceVertexCount(f); k++)
              for (int i = 0; i < 3; i++) {
                lo[i] = std::fmin(lo[i], rbpf[f][3 * k + i]);
                hi[i] = std::fmax(hi[i], rbpf[f][3 * k + i]);
              }
        for (int32_t f = 0; f < rbpfl; f++) {
          if (rblay[f] != a) continue;
          for (int k = 0; k < FaceVertexCount(f); k++) {
            const double* v = rbpf[f] + 3 * k;
            bool in = true;
            for (int i = 0; i < 3; i++) in = in && v[i] > lo[i] + eps && v[i] < hi[i] - eps;
            if (in)
              return ::testing::AssertionFailure()
                     << "vertex (" << v[0] << ", " << v[1] << ", " << v[2] << ") of block " << a << " inside block " << b;
          }
        }
      }
    return ::testing::AssertionSuccess();
  }
};

// Scenes along x: the moved block 1 is [0, 100] in x, y and z; group 1 is
// its source group (what else is in it becomes the obstacle), other groups
// are loose boxes. Each row gives how far each block ends up along x.
struct PushCase {
  const char* name;
  std::vector<BoxSpec> boxes;
  double amount;
  std::vector<std::pair<int32_t, double>> moved;   // block, its shift along x
  std::vector<int32_t> links;                      // block hanging on block 1
};

const BoxSpec kMover = {1, 0, 0, 0, 100, 100, 100, 1};

const PushCase kPush[] = {
    {"free", {kMover}, 200, {{1, 200}}, {}},
    // The wall is 150 ahead: the first trial goes 50 deep of 200, the
    // fraction is 0.75 less the back-off step.
    {"wall", {kMover, {2, 250, -50, -50, 100, 200, 200, 1}}, 200, {{1, 0.73 * 200}, {2, 0}}, {}},
    // A box 50 ahead is laid against the mover and moves what it could not.
    {"push", {kMover, {2, 150, -20, -20, 100, 140, 140, 3}}, 100, {{1, 100}, {2, 50}}, {}},
    // Two boxes in a row, both pushed.
    {"row",
     {kMover, {2, 150, -20, -20, 100, 140, 140, 3}, {3, 260, -40, -40, 100, 180, 180, 4}},
     100,
     {{1, 100}, {2, 50}, {3, 40}},
     {}},
    {"row deeper",
     {kMover, {2, 150, -20, -20, 100, 140, 140, 3}, {3, 260, -40, -40, 100, 180, 180, 4}},
     150,
     {{1, 150}, {2, 100}, {3, 90}},
     {}},
    // The pushed box reaches the wall: both stop in front of it, together.
    {"push into wall",
     {kMover, {2, 150, -20, -20, 100, 140, 140, 3}, {3, 300, -50, -50, 100, 240, 240, 1}},
     150,
     {{1, 97}, {2, 47}, {3, 0}},
     {}},
    // A box hanging on the mover runs into a wall the mover itself misses.
    {"carried block",
     {kMover, {2, 0, 200, 0, 100, 100, 100, 5}, {3, 150, 150, -50, 100, 200, 200, 1}},
     100,
     {{1, 48}, {2, 48}, {3, 0}},
     {2}},
    // Boxes out of the way stay where they are.
    {"beside",
     {kMover, {2, 150, 300, 0, 100, 100, 100, 3}, {3, -300, 0, 0, 100, 100, 100, 4}},
     200,
     {{1, 200}, {2, 0}, {3, 0}},
     {}},
};

TEST_F(Moves, ScenesAlongX) {
  for (const PushCase& c : kPush) {
    SCOPED_TRACE(c.name);
    ClearScene();
    ResetGeoState();
    SetUp();
    Scene(c.boxes);
    for (int32_t b : c.links) rbLowerBlk[b] = 1;
    std::vector<double> x0;
    for (const auto& m : c.moved) x0.push_back(MinX(m.first));
    const std::vector<int32_t> groups(rbgnc, rbgnc + rbpfl);
    const MotionState before = MotionState::Now();
    rbMoveParm(1.0, 1, 1, 0, c.amount, 1, 2);
    for (size_t i = 0; i < c.moved.size(); i++)
      EXPECT_NEAR(MinX(c.moved[i].first) - x0[i], c.moved[i].second, 1e-6) << "block " << c.moved[i].first;
    EXPECT_TRUE(NoVertexInside());
    EXPECT_TRUE(MotionState::Now() == before);
    EXPECT_EQ(std::vector<int32_t>(rbg, rbg + rbpfl), groups);   // the scene's groups are back
    EXPECT_FALSE(Drawn("Er.rbMoveParm"));
  }
}

// The block moved by MoveBlkByName through its word, with the fraction
// rbMoveStep.
TEST_F(Moves, ByName) {
  Scene({kMover, {2, 150, -20, -20, 100, 140, 140, 3}});
  UL w = Named("MOVER", "cBlkNum", 1);
  rbMoveStep = 0.5;
  EXPECT_EQ(MoveBlkByName(w, 0, 200), 0);
  EXPECT_NEAR(MinX(1), 100, 1e-6);
  EXPECT_NEAR(MinX(2), 200, 1e-6);
  EXPECT_EQ(MoveBlkByName(WordCode("NOSUCHBLOCK"), 0, 200), 0);
  EXPECT_NEAR(MinX(1), 100, 1e-6);
  EXPECT_EQ(MoveBlkByName2(w, 0, 200), 0);   // MAT stops at box 2
  EXPECT_NEAR(MinX(1), 100, 1e-6);
  EXPECT_FALSE(Traced("NotYetAvailable"));
}

// A move that cannot be set up says so and changes nothing: faces, axes,
// groups, the node count and the motion.
TEST_F(Moves, RefusedMovesChangeNothing) {
  Scene({kMover, {2, 150, -20, -20, 100, 140, 140, 3}, {3, 0, 0, 500, 100, 100, 100, 1}});
  for (int p = 1; p <= 4; p++) memcpy(rbAxis[3][p], rbAxis[3][1], sizeof rbAxis[3][1]);   // no axis
  rbg[0] = 9;   // working groups as a previous move left them
  struct Refusal {
    const char* name;
    double t;
    int32_t b, k;
    double amount;
    int32_t g, h;
  };
  const Refusal kRefusals[] = {
      {"no axis", 1, 3, 0, 100, 1, 2},          {"no axis, turn", 1, 3, 2, 30, 1, 2},
      {"kind", 1, 1, 7, 100, 1, 2},             {"negative fraction", -0.5, 1, 0, 100, 1, 2},
      {"fraction NaN", NAN, 1, 0, 100, 1, 2},   {"amount infinite", 1, 1, 0, INFINITY, 1, 2},
      {"same groups", 1, 1, 0, 100, 2, 2},      {"block out of the table", 1, 250, 0, 100, 1, 2},
  };
  static double pf[FaceMax][FaceLen];
  memcpy(pf, rbpf, sizeof pf);
  static double ax[BlkMax][AxPoiMax][3];
  memcpy(ax, rbAxis, sizeof ax);
  const std::vector<int32_t> groups(rbg, rbg + FaceMax);
  const MotionState before = MotionState::Now();
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(r.name);
    ClearReports();
    rbMoveParm(r.t, 1, r.b, r.k, r.amount, r.g, r.h);
    EXPECT_TRUE(Drawn("Er.rbMoveParm"));
    EXPECT_EQ(rbMoveParmMAT(r.t, 1, r.b, r.k, r.amount, r.g, r.h), 0.0);
    EXPECT_EQ(memcmp(pf, rbpf, sizeof pf), 0);
    EXPECT_EQ(memcmp(ax, rbAxis, sizeof ax), 0);
    EXPECT_EQ(std::vector<int32_t>(rbg, rbg + FaceMax), groups);
    EXPECT_TRUE(MotionState::Now() == before);
  }
  // A full node area refuses before anything is tried.
  NodeCountSet(NodeMax - 20);
  const MotionState full = MotionState::Now();
  ClearReports();
  rbMoveParm(1, 1, 1, 0, 100, 1, 2);
  EXPECT_TRUE(Drawn("Er.OvrNodeArea "));
  EXPECT_TRUE(Drawn("Er.rbMoveParm"));
  EXPECT_EQ(rbMoveParmMAT(1, 1, 1, 0, 100, 1, 2), 0.0);
  EXPECT_EQ(memcmp(pf, rbpf, sizeof pf), 0);
  EXPECT_TRUE(MotionState::Now() == full);
}

// The kernel's own turn by name refuses a block that gives no motion, in
// place of turning it by the motion set before.
TEST_F(Moves, RotBlkRefusesWithoutAMotion) {
  Scene({kMover, {2, 0, 0, 300, 100, 100, 100, 3}});
  UL w = Named("ROOT", "cBlkNum", 2);
  static double pf[FaceMax][FaceLen];
  memcpy(pf, rbpf, sizeof pf);
  const int32_t n = rgh;
  EXPECT_EQ(RotBlk(w, 1, 30), 0);   // block 2 hangs on nothing
  EXPECT_TRUE(Drawn("Er.RotBlk"));
  EXPECT_EQ(memcmp(pf, rbpf, sizeof pf), 0);
  EXPECT_EQ(rgh, n);
}

// MAT: the whole fraction without an obstacle; a tenth of t at most when
// the first sub-step meets one; never a fraction below 0.
TEST_F(Moves, MATFractions) {
  struct MatCase {
    const char* name;
    double gapX;   // where box 2 starts along x; the mover ends at 100
    double t, want;
    int done;
  };
  const MatCase kMat[] = {
      {"no obstacle", 10000, 1.0, 1.0, 0},
      {"half the fraction", 10000, 0.5, 0.5, 0},
      {"first sub-step", 105, 1.0, 0.05, 1},     // a sub-step of 10 goes 5 deep
      {"fourth sub-step", 135, 1.0, 0.35, 1},
      {"already inside", 97, 1.0, 0.0, 1},       // deeper than the sub-step
  };
  for (const MatCase& c : kMat) {
    SCOPED_TRACE(c.name);
    ClearScene();
    ResetGeoState();
    SetUp();
    Scene({kMover, {2, c.gapX, -20, -20, 100, 140, 140, 3}});
    RestoreRbgFromRbgnc();
    rbMoveDeg = 0;
    rbMoveXYZ[0] = 100, rbMoveXYZ[1] = rbMoveXYZ[2] = 0;
    rbColFace = 3, rbColVx = 6, rbColOther = 4;
    const MotionState before = MotionState::Now();
    double e = MAT(c.t, 1, 0);
    EXPECT_NEAR(e, c.want, 1e-9);
    EXPECT_GE(e, 0.0);
    EXPECT_NEAR(MinX(1), 100 * e, 1e-6);
    EXPECT_EQ(rbMATDone, c.done);
    EXPECT_EQ(rbMATBlk, c.done ? 1 : NotFound);
    EXPECT_EQ(rbMATGrp, c.done ? 3 : NotFound);
    EXPECT_TRUE(MotionState::Now() == before);
    EXPECT_EQ(rbColFace, 3);   // the collision record as it was
    EXPECT_EQ(rbColVx, 6);
    EXPECT_EQ(rbColOther, 4);
    if (c.done) EXPECT_EQ(rblay[rbMATColFace], 1);
  }
  // A group that owns no block: nothing moves, t comes back.
  EXPECT_EQ(MAT(0.7, 8, 0), 0.7);
  EXPECT_EQ(MAT(NAN, 1, 0), 0.0);
}

// A block resting on the face under it is not touched, bit for bit; a block
// that floats above or leans is laid flat on it.
TEST_F(Moves, Settling) {
  Scene({{1, -500, -500, -100, 1000, 1000, 100, 1},   // the floor, top at z = 0
         {2, 0, 0, 0, 100, 100, 100, 3},              // resting
         {3, 200, 0, 30, 100, 100, 100, 4},           // floating 30 above
         {4, -300, 0, 0, 100, 100, 100, 5},
         {5, -300, 300, 0, 100, 100, 100, 6}});
  // Blocks 4 and 5 lean, one either way: turned 10 degrees about a line
  // along y through their middles.
  for (int32_t blk : {4, 5}) {
    const double y = blk == 4 ? 50 : 350;
    int32_t a = N(-250, y - 1000, 50), b = N(-250, y + 1000, 50);
    for (int32_t f = 0; f < rbpfl; f++) {
      if (rblay[f] != blk) continue;
      for (int k = 0; k < FaceVertexCount(f); k++) {
        double* v = rbpf[f] + 3 * k;
        RotPoiAroundAxis(a, b, blk == 4 ? 10 : -10, v[0], v[1], v[2]);
        memcpy(v, rbRotPoi, sizeof rbRotPoi);
      }
    }
    NodeCountSet(NodeReserved);
  }
  static double pf[FaceMax][FaceLen];
  memcpy(pf, rbpf, sizeof pf);
  RestoreRbgFromRbgnc();
  const MotionState before = MotionState::Now();
  SettleBlocks(1, 2, 1.0);
  EXPECT_TRUE(MotionState::Now() == before);
  for (int32_t f = 0; f < rbpfl; f++)
    if (rblay[f] == 1 || rblay[f] == 2) EXPECT_EQ(memcmp(pf[f], rbpf[f], sizeof pf[f]), 0) << f;
  // The floating and the leaning blocks now stand on the floor.
  for (int32_t blk : {3, 4, 5}) {
    double lo = 1e300;
    for (int32_t f = 0; f < rbpfl; f++)
      if (rblay[f] == blk)
        for (int k = 0; k < FaceVertexCount(f); k++) lo = std::fmin(lo, rbpf[f][3 * k + 2]);
    EXPECT_NEAR(lo, 0, 1e-6) << blk;
    rbBlockVolumeCenter(blk);
    EXPECT_EQ(IfFacesCoplanar(BottomFaceOfBlk(blk, rbBlkCen[0], rbBlkCen[1], rbBlkCen[2]),
                              SupportFaceBelow(blk, rbBlkCen[0], rbBlkCen[1], rbBlkCen[2])),
              1)
        << blk;
  }
  // Settled once, a second settling changes nothing.
  memcpy(pf, rbpf, sizeof pf);
  SettleBlocks(1, 2, 1.0);
  EXPECT_EQ(memcmp(pf, rbpf, sizeof pf), 0);
}

// Laying a face on a face: a parallel face is only shifted; a tilted one is
// turned flat.
TEST_F(Moves, LayGroupFaceOnFace) {
  Scene({{1, -500, -500, -100, 1000, 1000, 100, 1}, {2, 0, 0, 40, 100, 100, 100, 3}});
  auto bottom = [](int32_t blk) {
    for (int32_t f = 0; f < rbpfl; f++)
      if (rblay[f] == blk && FaceNormal(f) && rbFaceNrm[2] < -0.9) return f;
    return -1;
  };
  auto top = [](int32_t blk) {
    for (int32_t f = 0; f < rbpfl; f++)
      if (rblay[f] == blk && FaceNormal(f) && rbFaceNrm[2] > 0.9) return f;
    return -1;
  };
  RestoreRbgFromRbgnc();
  const int32_t a = bottom(2), b = top(1);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  const int32_t n = rgh, c1 = rbCenPoi1;
  const double deg = rbMoveDeg;
  LayGroupFaceOnFace(3, a, b);
  EXPECT_NEAR(MinX(2), 0, 1e-9);   // only shifted down
  EXPECT_EQ(IfFacesCoplanar(a, b), 1);
  EXPECT_EQ(rgh, n);
  EXPECT_EQ(rbCenPoi1, c1);
  EXPECT_EQ(rbMoveDeg, deg);
  EXPECT_TRUE(Near3(rbMoveXYZ, 0, 0, -40));   // the last shift stays
  // Tilted about a line along x or along y, either way, and lifted: laid,
  // the face lies in z = 0 whichever end of it was the lower.
  struct Tilt {
    double x0, y0, x1, y1, deg;
  };
  const Tilt kTilts[] = {
      {-1000, 50, 1000, 50, 20}, {-1000, 50, 1000, 50, -20}, {50, -1000, 50, 1000, 12}, {50, -1000, 50, 1000, -12}};
  for (const Tilt& t : kTilts) {
    SCOPED_TRACE(t.deg);
    LayGroupFaceOnFace(3, a, b);
    int32_t p = N(t.x0, t.y0, 50), q = N(t.x1, t.y1, 50);
    for (int32_t f = 0; f < rbpfl; f++) {
      if (rblay[f] != 2) continue;
      for (int k = 0; k < FaceVertexCount(f); k++) {
        double* v = rbpf[f] + 3 * k;
        RotPoiAroundAxis(p, q, t.deg, v[0], v[1], v[2]);
        memcpy(v, rbRotPoi, sizeof rbRotPoi);
        v[2] += 60;
      }
    }
    NodeCountSet(n);
    LayGroupFaceOnFace(3, a, b);
    for (int k = 0; k < FaceVertexCount(a); k++) EXPECT_NEAR(rbpf[a][3 * k + 2], 0, 1e-6) << k;
    EXPECT_EQ(rgh, n);
  }
}

// SlideCorrection leaves a correction alone whose parts are all below t.
TEST_F(Moves, SmallCorrectionsDoNotSlide) {
  Scene({{1, -500, -500, -100, 1000, 1000, 100, 1}, {2, 0, 0, 0, 100, 100, 100, 3}, {3, 99.5, 0, 0, 50, 50, 50, 4}});
  RestoreRbgFromRbgnc();
  int32_t side = -1;   // block 2's face x = 100
  for (int32_t f = 0; f < rbpfl; f++)
    if (rblay[f] == 2 && FaceNormal(f) && rbFaceNrm[0] > 0.9) side = f;
  int32_t back = -1;   // block 3's face x = 99.5
  for (int32_t f = 0; f < rbpfl; f++)
    if (rblay[f] == 3 && FaceNormal(f) && rbFaceNrm[0] < -0.9) back = f;
  ASSERT_GE(side, 0);
  ASSERT_GE(back, 0);
  const double x0 = MinX(3);
  EXPECT_EQ(SlideCorrection(side, back, 0, 4, 0, 1.0), 0);   // 0.5 along x
  EXPECT_EQ(MinX(3), x0);
  EXPECT_EQ(SlideCorrection(side, back, 0, 4, 0, 0.25), 1);
  EXPECT_NEAR(MinX(3), 100, 1e-6);
  EXPECT_TRUE(Near3(rbSlideXYZ, 0.5, 0, 0));
}

// Attach, move, detach: an attached group travels with group 1 and gets its
// own faces back.
TEST_F(Moves, AttachedGroupsTravel) {
  Scene({kMover, {2, 0, 0, 100, 100, 100, 100, 6}});
  UL grp = Named("GRP6", "cGrpNumb", 6);
  EXPECT_EQ(RotBlkByFaceNum(grp), 0);
  for (int32_t f = 0; f < rbpfl; f++) {
    EXPECT_EQ(rbg[f], 1) << f;
    EXPECT_EQ(rbgs[f], rblay[f] == 2 ? 6 : NotFound) << f;
  }
  rbMoveParm(1, 1, 1, 0, 300, 1, 2);
  EXPECT_NEAR(MinX(1), 300, 1e-6);
  EXPECT_NEAR(MinX(2), 300, 1e-6);
  EXPECT_EQ(RotBlkByFaceNum2(grp), 0);
  for (int32_t f = 0; f < rbpfl; f++) EXPECT_EQ(rbgs[f], NotFound) << f;
  EXPECT_EQ(GroupOfBlk(2), 6);
  EXPECT_EQ(RotBlkByFaceNum2(WordCode("NOGROUP")), 0);
  EXPECT_FALSE(Traced("NotYetAvailable"));
}

// The bookkeeping: the move's groups and the scene's.
TEST_F(Moves, MoveGroups) {
  Scene({kMover, {2, 0, 0, 300, 100, 100, 100, 1}, {3, 0, 0, 600, 100, 100, 100, 1}, {4, 500, 0, 0, 50, 50, 50, 3}});
  rbLowerBlk[3] = 1;
  RestoreRbgFromRbgnc();
  SetMoveGroups(1, 1, 7, 8);
  EXPECT_EQ(GroupOfBlk(1), 7);
  EXPECT_EQ(GroupOfBlk(2), 8);   // the rest of the source group
  EXPECT_EQ(GroupOfBlk(3), 7);   // hangs on the moved block
  EXPECT_EQ(GroupOfBlk(4), 3);
  AttachGroup(3, 7);
  EXPECT_EQ(GroupOfBlk(4), 7);
  RestoreRbgFromRbgnc();
  EXPECT_EQ(GroupOfBlk(4), 3);
  AddAttachedToGroup(5);
  EXPECT_EQ(GroupOfBlk(4), 5);
  EXPECT_EQ(GroupOfBlk(1), 1);
}

// The face of a block facing a face at a shared vertex.
TEST_F(Moves, FacingFace) {
  Scene({kMover, {2, 100, 0, 0, 100, 100, 100, 3}});
  int32_t front = -1, back = -1;
  for (int32_t f = 0; f < rbpfl; f++) {
    if (!FaceNormal(f)) continue;
    if (rblay[f] == 1 && rbFaceNrm[0] > 0.9) front = f;
    if (rblay[f] == 2 && rbFaceNrm[0] < -0.9) back = f;
  }
  EXPECT_EQ(FacingFaceAtPoi(back, 1, 100, 0, 0), front);
  EXPECT_EQ(FaceHasVertexAt(front, 100.005, 0, 0), 1);
  EXPECT_EQ(FaceHasVertexAt(front, 100.02, 0, 0), 0);
  EXPECT_EQ(FacingFaceAtPoi(back, 1, 50, 50, 50), -1);   // no vertex there
  EXPECT_NE(FacingFaceAtPoi(front, 1, 100, 0, 0), front);   // its own face points along, not against
}

}  // namespace guardedmoves_test
