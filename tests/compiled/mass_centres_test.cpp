// Centre of mass of block sets (a ring of block objects and the fixed ring
// 488321, with the objects they carry) and the direction test of a held
// object against the fixed axis line.
#include "point_body_fixture.h"

namespace mass_centres_test {

constexpr UL kVolume = 107753, kDensity = 107109, kCarries = 421590, kHeld = 402043;
constexpr UL kAxis1 = 107867, kAxis2 = 107881, kBlockSet = 488321;

class MassCentreWords : public PointBodies {
 protected:
  void SetUp() override {
    PointBodies::SetUp();
    Words({kVolume, kDensity, kCarries, kHeld, kAxis1, kAxis2});
    for (UL a : {kVolume, kDensity, kAxis1, kAxis2}) sfDeclNumAtr(a);
    // sf31915: smallest volume and mass 0.5, smallest density 0.01, sums from
    // 0, no volume bound, default density 4, total mass 100
    PlantLits({485048, 485548, 487014, 488034, 487773, 486288, 484803, 472996, 475858, 489592},
              {0.5, 0.01, 0, 0, 0, 0, -1e9, 0, 4, 100});
    // sf31858: the same but a default density of 2
    PlantLits({485038, 485271, 485496, 488021, 488046, 488071, 488096, 488121, 488146, 488201},
              {0.5, 0.01, 0, 0, 0, 0, -1e9, 0, 2, 100});
  }
  static void PlantLits(std::initializer_list<UL> cells, std::initializer_list<double> xs) {
    const double* x = xs.begin();
    for (UL c : cells) SetLit(c, *x++);
  }
};

TEST_F(MassCentreWords, CentreWeighsStoredOrMeasuredVolumeByDensityAndTakesCarriedObjectsOnce) {
  // centres (5,5,5), (25,5,5) and (5,25,5); 10 x 10 x 10 blocks
  UL a = Block(1, "massA"), b = Block(2, "massB", 20), c = Block(3, "massC", 0, 20);
  PutNum(a, kVolume, 2), PutNum(a, kDensity, 3);  // 6
  PutNum(b, kDensity, 0.5);                       // its measured volume 1000: 500
  PutNum(c, kVolume, 1);                          // the default density 4: 4
  Put(a, kCarries, c);
  Put(b, kCarries, a);  // already in the ring
  UL ring = RingOf({(double)a, (double)b});
  UL before = LiveCells();
  double p = Checked([&] { return sf31915(ring); }, PointCells() + ValueCells());
  EXPECT_EQ(ElemsOf(ring), (std::vector<UL>{a, b, c})) << "the carried object stays in the caller's ring";
  const double W = 6 + 500 + 4;
  EXPECT_XYZ(p, (5 * 6 + 25 * 500 + 5 * 4) / W, (5 * 6 + 5 * 500 + 25 * 4) / W, 5);
  sfDelPoi(p);
  EXPECT_EQ(LiveCells(), before + ValueCells());
  EXPECT_TRUE(Shown().empty());
}

TEST_F(MassCentreWords, EmptySetDividesTheStartSumsByTheTotalMassLiteral) {
  SetLit(487014, 300), SetLit(488034, -200), SetLit(487773, 50);
  // a start mass at or above the smallest one divides the sums itself
  SetLit(486288, 2);
  UL ring = RingOf({});
  double p = Checked([&] { return sf31915(ring); }, PointCells());
  EXPECT_XYZ(p, 150, -100, 25);
  EXPECT_TRUE(Shown().empty());
  sfDelPoi(p);
  // below it the message is shown and the total-mass literal divides
  SetLit(486288, 0.1);
  TraceFromHere();
  p = Checked([&] { return sf31915(ring); }, PointCells());
  EXPECT_XYZ(p, 3, -2, 0.5);
  EXPECT_EQ(Shown(), (std::vector<UL>{486839}));
  sfDelPoi(p);
}

TEST_F(MassCentreWords, FixedSetIsWorkedOnACopyAndItsArgumentIgnored) {
  UL a = Block(1, "fixA", 0, 0, 40), b = Block(2, "fixB", 0, 0, 60);
  PutNum(a, kVolume, 1), PutNum(b, kVolume, 3);  // the default density 2: 2 and 6
  PlantList(kBlockSet, {a, b});
  double p = Checked([&] { return sf31858(12345); }, PointCells());
  EXPECT_XYZ(p, 5, 5, (45 * 2 + 65 * 6) / 8.0);
  EXPECT_EQ(Elems(kBlockSet), (std::vector<UL>{a, b}));
  sfDelPoi(p);
}

class HeldDirectionWords : public MassCentreWords {
 protected:
  void SetUp() override {
    MassCentreWords::SetUp();
    SetLit(480549, 0), SetLit(481174, 0), SetLit(483051, 0);
    // the reference direction U = (0, 2, 0); accepted from a cosine of 0.5
    SetLit(483226, 0), SetLit(483551, 2), SetLit(483901, 0), SetLit(489278, 0.5);
    // the axis line: the x axis through (0,0,0) and (10,0,0)
    PlantLine(245648, 0, 0, 0);
    PlantLine(247661, 10, 0, 0);
    // the object with the record; the fixed set, one block per case
    obj = Obj();
    PlantList(kBlockSet, {});
  }
  // A fixed point planted at a code: a ring of three numbers.
  static void PlantLine(UL code, double x, double y, double z) {
    PlantRing(code);
    for (double v : {x, y, z}) AppendToRing(Num(v), code);
  }
  UL Record(bool axis1 = true, bool axis2 = true) {
    UL r = Obj();
    Put(obj, kHeld, r);
    if (axis1) PutNum(r, kAxis1, sfNewPoi(0, 0, 0));
    if (axis2) PutNum(r, kAxis2, sfNewPoi(1, 0, 0));
    return r;
  }
  UL obj = 0;
};

TEST_F(HeldDirectionWords, CosineAgainstTheReferenceDecidesAndIsKept) {
  StandIn foot(30914, [](const std::vector<double>& a) {
    // the foot of c on the x axis
    return sfNewPoi(sfPoiX(a[2]), 0, 0);
  });
  Record();
  struct {
    double y, z, cosine;
    double verdict;
  } const kCases[] = {
      {5, 0, 1, 103510},                         // straight up
      {5, 5, std::sqrt(0.5), 103510},            // 45 degrees
      {5, -5 * std::sqrt(3.0), 0.5, 103510},      // at the bound
      {-5, 0, -1, 90337},                        // straight down
      {1, 5, 1 / std::sqrt(26.0), 90337},
  };
  int n = 0;
  for (const auto& k : kCases) {
    std::string name = "heldBlk" + std::to_string(++n);
    UL blk = Block(n, name.c_str(), 0, k.y - 1, k.z - 1, 10, 2, 2);  // centre (5, y, z)
    PutNum(blk, kVolume, 1);
    sfClearRing(kBlockSet);
    sfApndVal(blk, kBlockSet);
    g89029 = -7;
    EXPECT_EQ(Call(38704, {(double)obj, 0}), k.verdict) << k.y << "," << k.z;
    EXPECT_NEAR(g89029, k.cosine, 1e-6) << k.y << "," << k.z;
  }
}

TEST_F(HeldDirectionWords, MissingRecordOrAxisPointAcceptsAndLeavesTheCosine) {
  StandIn foot(30914, [](const std::vector<double>& a) { return sfNewPoi(sfPoiX(a[2]), 0, 0); });
  const bool kAxes[][2] = {{true, false}, {false, true}};
  g89029 = -7;
  // no record at all
  EXPECT_EQ(Call(38704, {(double)obj, 0}), 103510.0);
  UL prev = 0;
  for (const auto& k : kAxes) {
    if (prev != 0) Del(obj, kHeld, prev);
    prev = Record(k[0], k[1]);
    ASSERT_EQ(First(obj, kHeld), (double)prev);
    EXPECT_EQ(Call(38704, {(double)obj, 0}), 103510.0);
  }
  EXPECT_EQ(g89029, -7);
  EXPECT_EQ(foot.Calls(), 0u);
}

}  // namespace mass_centres_test
