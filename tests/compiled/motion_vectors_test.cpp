// Motion records of axis points, motion vectors and load vectors: the
// record's axis points, the linear-vector test, the motion and load vectors
// of a point, the downward vector, pending own-axis turns in linked sets,
// the distance to the next multiple of the period, and the constant words.
#include "compiled/startup/globals.h"
#include "point_body_fixture.h"

namespace motion_vectors_test {

constexpr UL kRecords = 402043, kAxis1 = 107867, kAxis2 = 107881, kRate = 107379;
constexpr UL kLinX = 107449, kLinY = 107468, kLinZ = 107479, kScale = 107187, kMass = 107181;
constexpr UL kTurn1 = 107994, kTurn2 = 108005, kTurn3 = 108020, kScene = 426252, kPeriod = 107262;

// The interpreter's verb of the whole periods in q: q rounded to the nearest
// whole number.
static double WholePeriods(double q) { return std::floor(q + 0.5); }

class MotionVectors : public PointBodies {
 protected:
  void SetUp() override {
    PointBodies::SetUp();
    Words({kRecords, kAxis1, kAxis2, kRate, kLinX, kLinY, kLinZ, kScale, kMass, kTurn1, kTurn2, kTurn3, kScene,
           kPeriod});
    for (UL a : {kRate, kLinX, kLinY, kLinZ, kScale, kMass, kTurn1, kTurn2, kTurn3, kPeriod}) sfDeclNumAtr(a);
  }
  // Object a with a first motion record: linear vector, turn rate and the
  // axis points when given. The record.
  static UL Record(UL a, double x, double y, double z, double t = 0, double c1 = 0, double c2 = 0) {
    UL R = Obj();
    Put(a, kRecords, R);
    PutNum(R, kLinX, x);
    PutNum(R, kLinY, y);
    PutNum(R, kLinZ, z);
    PutNum(R, kRate, t);
    if (c1) Put(R, kAxis1, CodeOf(c1));
    if (c2) Put(R, kAxis2, CodeOf(c2));
    return R;
  }
};

TEST_F(MotionVectors, AxisPointsAreTheRecordsOwn) {
  // no record 0; the none answers of the first and the second axis point
  SetLit(426530, 0);
  SetLit(421608, 4711);
  SetLit(427130, 0);
  SetLit(423687, 4712);
  UL a = Obj(), bare = Obj();
  double c1 = Pt(1, 2, 3), c2 = Pt(4, 5, 6);
  Record(a, 0, 0, 0, 0, c1, c2);
  EXPECT_EQ(Call(30806, {(double)a}), c1);
  EXPECT_EQ(Call(30815, {(double)a}), c2);
  EXPECT_EQ(Call(30806, {(double)bare}), 4711);
  EXPECT_EQ(Call(30815, {(double)bare}), 4712);
}

TEST_F(MotionVectors, LinearVectorLongEnough) {
  // none, none result, threshold, yes, yes result, no, no result
  UL a = Obj(), bare = Obj();
  Record(a, 3, 4, 0);
  struct Case {
    double least, want;
    UL cond;
  } cases[] = {{5, 21, 2}, {4.9, 21, 2}, {5.1, 31, 3}};
  for (const Case& k : cases) {
    Lits(30797, {0, 4711, k.least, 2, 21, 3, 31});
    EXPECT_EQ(Call(30797, {(double)a}), k.want) << k.least;
    EXPECT_EQ(oifret, k.cond);
  }
  EXPECT_EQ(Call(30797, {(double)bare}), 4711);
  EXPECT_EQ(oifret, 1u);
}

TEST_F(MotionVectors, MotionVectorOfAPoint) {
  // none, the constant point, override, minimum, replacement
  Lit(30744, 0, 0);
  SetLit(426859, 7);
  SetLit(426868, 8);
  SetLit(426886, 9);
  SetLit(426883, 55);
  SetLit(426812, 0.5);
  SetLit(426876, 2);
  g89152 = 0;
  g89158 = 10;
  UL bare = Obj(), a = Obj(), turning = Obj();
  Record(a, 1, 1, 1);
  Record(turning, 1, 1, 1, 2, Pt(0, 0, 0), Pt(0, 0, 1));
  PutNum(a, kScale, 3);
  PutNum(turning, kScale, 3);
  double b = Pt(1, 0, 0);
  EXPECT_XYZ(Call(30744, {(double)bare, b}, PointCells()), 7, 8, 9);
  // no axis points: s times the linear vector
  EXPECT_XYZ(Call(30744, {(double)a, b}, PointCells()), 3, 3, 3);
  // the turn about the z axis at (1, 0, 0) adds t along y
  EXPECT_XYZ(Call(30744, {(double)turning, b}, PointCells()), 3, 5, 3);
  // a point on the axis: the linear part alone
  EXPECT_XYZ(Call(30744, {(double)turning, Pt(0, 0, 5)}, PointCells()), 3, 3, 3);
  EXPECT_TRUE(Shown().empty());
  // the override, then a scale number at the minimum
  g89152 = 55;
  EXPECT_XYZ(Call(30744, {(double)a, b}, PointCells()), 10, 10, 10);
  g89158 = 0.5;
  EXPECT_XYZ(Call(30744, {(double)a, b}, PointCells()), 2, 2, 2);
  EXPECT_EQ(Shown(), std::vector<UL>{426872});
}

TEST_F(MotionVectors, LoadVectorWithItsLinearTurningAndDownwardParts) {
  // tolerance, none 1, none 2, none, the constant V, k1, rate 1, rate 2,
  // turn base, k2, then G: x, y base, z
  SetLit(429682, 0.001);
  SetLit(429738, 4711);
  SetLit(429724, 4712);
  Lit(30958, 3, 0);
  SetLit(429704, 7);
  SetLit(429700, 8);
  SetLit(429685, 9);
  Lit(30958, 7, 1);
  SetLit(429664, 1);
  SetLit(429673, 1);
  SetLit(429665, 0);
  SetLit(429717, 1);
  SetLit(429644, 0);
  SetLit(429661, 0);
  SetLit(429641, 0);
  g89462 = 1;
  UL a = Obj();
  PutNum(a, kMass, 2);
  PutNum(a, kScale, 1);
  double c = Pt(0, 0, 0), d = Pt(0, 0, 1);
  UL R = Record(a, 1, 0, 0, 3);
  // F = 0 - (2 * 3 * 1) / 2 along unit((2, 0, 0) x (0, 0, 1)) = (0, -1, 0)
  EXPECT_XYZ(Call(30958, {(double)a, Pt(2, 0, 0), c, d}, PointCells()), 1, 2, 0);
  // b on the axis line: the linear part and the downward part
  EXPECT_XYZ(Call(30958, {(double)a, Pt(0, 0, 4), c, d}, PointCells()), 1, -1, 0);
  // c and d at one place: no axis to turn about, the same
  EXPECT_XYZ(Call(30958, {(double)a, Pt(2, 0, 0), c, Pt(0, 0, 0)}, PointCells()), 1, -1, 0);
  // a zero turn rate: the same
  sfDelAtr(R, kRate);
  PutNum(R, kRate, 0);
  EXPECT_XYZ(Call(30958, {(double)a, Pt(2, 0, 0), c, d}, PointCells()), 1, -1, 0);
  // no record: the constant point and the downward part
  UL plain = Obj();
  PutNum(plain, kMass, 2);
  PutNum(plain, kScale, 1);
  EXPECT_XYZ(Call(30958, {(double)plain, Pt(2, 0, 0), c, d}, PointCells()), 7, 7, 9);
  EXPECT_TRUE(Shown().empty());
  // refusals: no mass, then no scale number
  UL light = Obj(), flat = Obj();
  PutNum(flat, kMass, 2);
  EXPECT_EQ(Call(30958, {(double)light, Pt(2, 0, 0), c, d}), 4711);
  EXPECT_EQ(Shown(), (std::vector<UL>{429736, light}));
  EXPECT_EQ(Call(30958, {(double)flat, Pt(2, 0, 0), c, d}), 4712);
  EXPECT_EQ(Shown(), (std::vector<UL>{429736, light, 429732, flat}));
}

TEST_F(MotionVectors, DownwardVector) {
  // minimum, replacement, x, base, factor, z
  SetLit(418903, 1);
  SetLit(423847, 4);
  SetLit(422888, 7);
  SetLit(424247, 10);
  SetLit(419773, 2);
  SetLit(422864, 9);
  UL a = Obj(), small = Obj();
  PutNum(a, kScale, 3);
  EXPECT_XYZ(Call(30752, {(double)a}, PointCells()), 7, 14, 9);
  EXPECT_XYZ(Call(30752, {(double)small}, PointCells()), 7, 12, 9);
  EXPECT_EQ(Shown(), (std::vector<UL>{423437, small}));
}

TEST_F(MotionVectors, PendingOwnAxisTurnsInLinkedSets) {
  // none pending, tolerance, pending 1, 2, 3, stop
  Lits(30825, {40, 0.01, 41, 42, 43, 41});
  UL a = Obj(), b = Obj(), c = Obj(), lone = Obj();
  PutNum(a, kTurn1, 5);  // the member itself does not count
  PlantChain(kLink, {a, b, c});
  PutNum(c, kTurn2, 0.001);
  EXPECT_EQ(Call(30825, {(double)RingOf({(double)lone, (double)a})}), 40);
  EXPECT_EQ(oifret, 40u);
  PutNum(c, kTurn3, -3);
  EXPECT_EQ(Call(30825, {(double)RingOf({(double)a})}), 43);
  // b, then c: without the stop value the last object found decides
  PutNum(b, kTurn2, 1);
  EXPECT_EQ(Call(30825, {(double)RingOf({(double)a})}), 43);
  // with the stop value equal to every pending value, the first found ends it
  Lits(30825, {40, 0.01, 41, 41, 41, 41});
  EXPECT_NEAR(Call(30825, {(double)RingOf({(double)a})}), 41, 1e-6);
  // a cycle of links ends
  PlantChain(kLink, {c, a});
  EXPECT_NEAR(Call(30825, {(double)RingOf({(double)b})}), 41, 1e-6);
}

TEST_F(MotionVectors, DistanceToTheNextMultipleOfThePeriod) {
  static CompiledEntry words[1] = {
      CompiledEntry{11264, 1, WordCall<&WholePeriods>::params, &WordCall<&WholePeriods>::Call, "WholePeriods"}};
  static CompiledSection sec{"whole_periods", words, 1};
  static const int added = AddCompiledSection(&sec);
  EXPECT_EQ(added, 1);
  PlantWord(11264, "wholeperiods");
  UL verb = Def("wholeperiods", 5, "( a varin ) ( 0 ret )");
  Put(verb, W("cifTranslated"), W("cYes"));
  // default, off, off result, tolerance, no-period result, offset
  Lits(30712, {91, 92, 4711, 0.001, 4712, 0.5});
  EXPECT_EQ(Call(30712, {3, 92, 1}), 4711);
  EXPECT_EQ(Call(30712, {92, 91, 1}), 4711);  // the default takes a, which is off
  EXPECT_EQ(Call(30712, {3, 4, 1}), 4712);  // no period yet
  EXPECT_EQ(Shown(), std::vector<UL>{419600});
  PutNum(kScene, kPeriod, 5);
  UL warm = ListOf({});
  oANA(0.5, warm);
  oAA(11264, warm);
  EXPECT_EQ(sCallDVerb(warm), 1);  // the interpreter's first run enters what it needs
  sVS(warm);
  oDelRing(warm);
  struct Case {
    double a, b, c, want, sum;
  } cases[] = {
      {0, 4, 3, 3, 7},         // 7 is 3 short of 10
      {0, 6, 4, 5, 10},        // an exact multiple gives the period
      {0, 9, 0.9995, 5, 9.9995},  // short by less than the tolerance
      {2, 91, 0, 3, 2},        // the default takes a
  };
  for (const Case& k : cases) {
    EXPECT_NEAR(Call(30712, {k.a, k.b, k.c}), k.want, 1e-9) << k.b << " " << k.c;
    EXPECT_NEAR(g89520, k.sum, 1e-9);
  }
}

TEST_F(MotionVectors, ConstantWords) {
  Lit(30780, 0, 4711);
  Lits(30732, {2, 4712});
  EXPECT_EQ(Call(30780, {1, 2}), 4711);
  EXPECT_EQ(Call(30732, {1, 2, 3, 4}), 4712);
  EXPECT_EQ(oifret, 2u);
}

}  // namespace motion_vectors_test
