// Small words on points: the point off a line (both twins, each with its own
// shifts and answers, the second line test seeing the point the first one
// left), the turn about an axis through that point, the unit normal, the
// plane check with its two failures in order, the frame matrix and the
// mapping of a point into a frame of three points and back.
#include <memory>
#include <vector>

#include "compiled/record_builders/record_builders.h"
#include "point_library_fixture.h"

namespace point_frames_test {

class PointFrames : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    message_ = std::make_unique<StandIn>(35851, 0.0);
  }
  void TearDown() override {
    message_.reset();
    PointLibrary::TearDown();
  }
  // Runs a word that answers a new point and gives its coordinates (the
  // point deleted), after checking that it kept only that point.
  Xyz PointOf(const std::function<double()>& word) {
    double p = Checked(word, poiCells_);
    EXPECT_TRUE(IsPoi(CodeOf(p)));
    Xyz v = XyzOf(p);
    sfDelPoi(p);
    return v;
  }
  std::unique_ptr<StandIn> message_;
};

// The cells of a twin: shifts s1, s2, s3, tolerance t, answers c1 and c2.
struct Twin {
  UL code, s1, t, c1, s2, c2, s3;
};
constexpr Twin kTwins[] = {
    {55100, 717805, 718637, 718299, 718924, 721049, 718715},
    {53787, 717461, 720881, 720537, 722046, 721939, 721884},
};

TEST_F(PointFrames, ThePointOffALineIsExactlyOneOfTheThreeShiftedPoints) {
  for (const Twin& w : kTwins) {
    SCOPED_TRACE(w.code);
    SetLit(w.s1, 10);
    SetLit(w.s2, 20);
    SetLit(w.s3, 30);
    SetLit(w.t, 0.25);
    SetLit(w.c1, 41);
    SetLit(w.c2, 42);
    struct Case {
      double first, second;
      Xyz want;
    } cases[] = {
        {0, 0, {11, 2, 3}},    // neither test moves it: the x shift
        {41, 0, {1, 22, 3}},   // the first test answers c1: the y shift
        {0, 42, {1, 2, 33}},   // only the second answers c2: the z shift
        {41, 42, {1, 2, 33}},  // both: the z shift, x and y back to a's
        {42, 41, {11, 2, 3}},  // each answer at the other's test moves nothing
    };
    for (const Case& c : cases) {
      // each test sees a, b, the current point and the tolerance
      std::vector<Xyz> seen;
      int k = 0;
      StandIn line(31140, [&](const std::vector<double>& a) {
        seen.push_back(XyzOf(a[2]));
        EXPECT_EQ(a[3], 0.25);
        return k++ == 0 ? c.first : c.second;
      });
      double a = Pt(1, 2, 3), b = Pt(5, 5, 5);
      double p = Checked([&] { return w.code == 55100 ? sf55100(a, b) : sf53787(a, b); }, poiCells_);
      EXPECT_TRUE(IsAt(p, c.want));
      if (IsPoi(CodeOf(p))) sfDelPoi(p);
      ASSERT_EQ(seen.size(), 2u);
      EXPECT_EQ(seen[0].x, 11);
      EXPECT_EQ(seen[0].y, 2);
      // the second test sees the point the first one left
      EXPECT_EQ(seen[1].x, c.first == 41 ? 1 : 11);
      EXPECT_EQ(seen[1].y, c.first == 41 ? 22 : 2);
      EXPECT_EQ(line.Args(0)[0], a);
      EXPECT_EQ(line.Args(0)[1], b);
      sfDelPoi(a);
      sfDelPoi(b);
    }
  }
}

TEST_F(PointFrames, OnlyTheFirstTwinTracesItsPoint) {
  SetLit(718697, 5);
  StandIn line(31140, 0.0);
  StandIn shown(26428, 0.0);
  double a = Pt(1, 2, 3), b = Pt(5, 5, 5);
  for (double gate : {4.0, 5.0}) {
    g86696 = gate;
    for (UL code : {55100u, 53787u}) {
      const UL before = shown.Calls();
      double p = Checked([&] { return code == 55100 ? sf55100(a, b) : sf53787(a, b); }, poiCells_);
      const bool traced = gate == 5 && code == 55100;
      EXPECT_EQ(shown.Calls(), before + (traced ? 1 : 0)) << code << " gate " << gate;
      if (traced) EXPECT_EQ(shown.Args(before)[0], p);
      sfDelPoi(p);
    }
  }
  g86696 = 0;
  sfDelPoi(a);
  sfDelPoi(b);
}

TEST_F(PointFrames, TheTurnAboutAnAxisTurnsTheBlockAboutTheOffLinePointAndDeletesIt) {
  SetLit(717805, 10);
  SetLit(719821, 77);
  StandIn line(31140, 0.0);
  Xyz third{0, 0, 0};
  StandIn turn(30527, [&](const std::vector<double>& a) {
    third = XyzOf(a[2]);
    return 0.0;
  });
  double a = Pt(1, 2, 3), b = Pt(1, 2, 9);
  EXPECT_EQ(Checked([&] { return sf55091(a, b, 0.5, 4321); }), 77);
  ASSERT_EQ(turn.Calls(), 1u);
  EXPECT_EQ(turn.Args(0)[0], a);
  EXPECT_EQ(turn.Args(0)[1], b);
  EXPECT_EQ(turn.Args(0)[3], 0.5);
  EXPECT_EQ(turn.Args(0)[4], 4321);
  EXPECT_EQ(third.x, 11);
  EXPECT_EQ(third.y, 2);
  EXPECT_EQ(third.z, 3);
  sfDelPoi(a);
  sfDelPoi(b);
}

TEST_F(PointFrames, TheUnitNormalOfTwoVectors) {
  double a = Pt(2, 0, 0), b = Pt(0, 3, 0);
  Xyz n = PointOf([&] { return sf54816(a, b); });
  EXPECT_NEAR(n.x, 0, 1e-9);
  EXPECT_NEAR(n.y, 0, 1e-9);
  EXPECT_NEAR(n.z, 1, 1e-9);
  n = PointOf([&] { return sf54816(b, a); });
  EXPECT_NEAR(n.z, -1, 1e-9);
  sfDelPoi(a);
  sfDelPoi(b);
}

TEST_F(PointFrames, TheUnitNormalOfParallelVectorsIsTheUnitWordsAnswerAndKeepsNothing) {
  StandIn unit(29642, 61.0);
  double a = Pt(2, 0, 0), b = Pt(4, 0, 0);
  EXPECT_EQ(Checked([&] { return sf54816(a, b); }), 61);
  sfDelPoi(a);
  sfDelPoi(b);
}

TEST_F(PointFrames, ThePlaneCheckFailsFirstOnAPointNearTheOriginThenOnALine) {
  const double origin = Pt(0, 0, 0);
  SetLit(720747, origin);
  SetLit(721631, 1);
  SetLit(718178, 81);
  SetLit(718503, 91);
  SetLit(718340, 92);
  SetLit(720499, 101);
  SetLit(718005, 102);
  SetLit(720262, 103);
  struct Case {
    Xyz b;
    double onLine;
    UL want, shown, kind;  // the answer's cell, the message word, its kind's cell
  } cases[] = {
      {{0.01, 0, 0}, 81, 720499, 718960, 718503},  // near the origin, also on a line: the first failure
      {{0.01, 0, 0}, 0, 720499, 718960, 718503},
      {{3, 0, 0}, 81, 718005, 719558, 718340},
      {{3, 0, 0}, 0, 720262, 0, 0},
  };
  for (const Case& c : cases) {
    StandIn line(31140, c.onLine);
    double a = Pt(5, 5, 5), b = Pt(c.b), p = Pt(1, 7, 2);
    const UL before = message_->Calls();
    EXPECT_EQ(Checked([&] { return sf54837(a, b, p, 0.1); }), oVC(c.want));
    if (c.shown == 0) {
      EXPECT_EQ(message_->Calls(), before);
    } else {
      ASSERT_EQ(message_->Calls(), before + 1);
      EXPECT_EQ(message_->Args(before), (std::vector<double>{(double)c.shown, oVC(c.kind)}));
    }
    // the line test is whether p lies near the line through a and b
    if (line.Calls() > 0) EXPECT_EQ(line.Args(0), (std::vector<double>{p, a, b, 0.1}));
    sfDelPoi(a);
    sfDelPoi(b);
    sfDelPoi(p);
  }
  sfDelPoi(origin);
}

TEST_F(PointFrames, TheFrameMatrixGivesTheNineNumbersOfTheSixPointsInOrder) {
  SetLit(718180, 55);
  double p[6] = {Pt(0, 0, 0), Pt(1, 0, 0), Pt(0, 1, 0), Pt(0, 0, 0), Pt(0, 1, 0), Pt(-1, 0, 0)};
  double M = sMakeRing();
  EXPECT_EQ(Checked([&] { return sf54878(p[0], p[1], p[2], p[3], p[4], p[5], M); }, 9 * numCells_), 55);
  ASSERT_EQ(sfRingLen(M), 9);
  // the x axis of the first frame is the -y axis of the second, its y axis the x axis
  const double want[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  for (int k = 0; k < 9; k++) EXPECT_NEAR(sfNthNum(M, k + 1), want[k], 1e-9) << k;
  sfDelSubRings(M);
  oValiDelRing(CodeOf(M));
  for (double q : p) sfDelPoi(q);
}

class FrameMappings : public PointFrames {
 protected:
  void SetUp() override {
    PointFrames::SetUp();
    // the block's frame points: axis points 1, 2, 3
    const UL into[6] = {719597, 717736, 720669, 721469, 718564, 719189};
    const UL from[6] = {720503, 722583, 722588, 722593, 722598, 722603};
    for (int k = 0; k < 3; k++) {
      SetLit(into[2 * k], 1 + k);
      SetLit(into[2 * k + 1], 0);
      SetLit(from[2 * k], 1 + k);
      SetLit(from[2 * k + 1], 0);
    }
    const UL at[6] = {720468, 720448, 720428, 722608, 722613, 722618};
    for (int k = 0; k < 6; k++) SetLit(at[k], 1 + k % 3);
    g89762 = FrameBlock(1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  }
};

TEST_F(FrameMappings, AFrameOnTheBlocksAxesShiftsThePoint) {
  double a = Pt(4, 6, 8), b = Pt(1, 2, 3), c = Pt(2, 2, 3), d = Pt(1, 3, 3);
  Xyz in = PointOf([&] { return sf54857(a, b, c, d); });
  EXPECT_NEAR(in.x, 3, 1e-9);
  EXPECT_NEAR(in.y, 4, 1e-9);
  EXPECT_NEAR(in.z, 5, 1e-9);
  Xyz out = PointOf([&] { return sf54868(a, b, c, d); });
  EXPECT_NEAR(out.x, 5, 1e-9);
  EXPECT_NEAR(out.y, 8, 1e-9);
  EXPECT_NEAR(out.z, 11, 1e-9);
  for (double p : {a, b, c, d}) sfDelPoi(p);
}

TEST_F(FrameMappings, APointTakenIntoATurnedFrameComesBackFromIt) {
  // a frame at (1, 1, 1) turned a quarter about z
  double b = Pt(1, 1, 1), c = Pt(1, 2, 1), d = Pt(0, 1, 1);
  for (Xyz v : {Xyz{2, 1, 1}, Xyz{4, -3, 7}, Xyz{1, 1, 1}}) {
    double a = Pt(v);
    double in = Checked([&] { return sf54857(a, b, c, d); }, poiCells_);
    Xyz back = PointOf([&] { return sf54868(in, b, c, d); });
    EXPECT_NEAR(back.x, v.x, 1e-9);
    EXPECT_NEAR(back.y, v.y, 1e-9);
    EXPECT_NEAR(back.z, v.z, 1e-9);
    // in the frame, the point keeps its distance from the frame's origin
    Xyz i = XyzOf(in);
    EXPECT_NEAR(i.x * i.x + i.y * i.y + i.z * i.z,
                (v.x - 1) * (v.x - 1) + (v.y - 1) * (v.y - 1) + (v.z - 1) * (v.z - 1), 1e-9);
    sfDelPoi(in);
    sfDelPoi(a);
  }
  for (double p : {b, c, d}) sfDelPoi(p);
}

TEST_F(FrameMappings, ABlockObjectWithoutABlockNumberStillGivesAPointAndKeepsNothingElse) {
  g89762 = Obj();
  double a = Pt(4, 6, 8), b = Pt(1, 2, 3), c = Pt(2, 2, 3), d = Pt(1, 3, 3);
  PointOf([&] { return sf54857(a, b, c, d); });
  PointOf([&] { return sf54868(a, b, c, d); });
  for (double p : {a, b, c, d}) sfDelPoi(p);
}

}  // namespace point_frames_test
