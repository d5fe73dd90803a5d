// The element table: merging, arcs and fillets of neighbouring elements, the
// plane constructions under them, and the finishing pass with its packing.
#include "bench_fixture.h"

namespace elements_test {

// A straight element appended from (x1, y1) to (x2, y2).
int32_t Line(double x1, double y1, double x2, double y2) { return plnappend(x1, y1, x2, y2, StraightMark, 0, 0); }

TEST_F(BenchTest, PlaneConstructionsOfTheTracer) {
  // Two perpendicular lines through (0, 0).
  gline1[0] = {5, 5};
  gline1[1] = {-3, -3};
  gline2[0] = {2, -2};
  gline2[1] = {-4, 4};
  lineint();
  EXPECT_EQ(gflag, 1);
  EXPECT_NEAR(gpt.x, 0, 1e-9);
  EXPECT_NEAR(gpt.y, 0, 1e-9);
  // Two lines that cross at (4, 1) at a slant.
  gline1[0] = {0, 1};
  gline1[1] = {10, 1};
  gline2[0] = {2, -3};
  gline2[1] = {5, 3};
  lineint();
  EXPECT_EQ(gflag, 1);
  EXPECT_NEAR(gpt.x, 4, 1e-9);
  EXPECT_NEAR(gpt.y, 1, 1e-9);
  // Parallel lines, and a line of one point.
  gline2[0] = {0, 3};
  gline2[1] = {7, 3};
  lineint();
  EXPECT_EQ(gflag, 0);
  gline2[1] = gline2[0];
  lineint();
  EXPECT_TRUE(std::isfinite(gpt.x) && std::isfinite(gpt.y));

  circle3(0, 0, 2, 0, 1, 1);
  EXPECT_EQ(gflag, 1);
  EXPECT_NEAR(gpt.x, 1, 1e-9);
  EXPECT_NEAR(gpt.y, 0, 1e-9);
  EXPECT_NEAR(gradius, 1, 1e-9);
  circle3(0, 0, 2, 0, 1, 0);   // three points in line: no circle
  EXPECT_EQ(gflag, 0);

  arcpoint({1, 0}, {0, 1}, {0, 0}, 0.5);
  EXPECT_NEAR(garc.x, 0.7071, 1e-4);
  EXPECT_NEAR(garc.y, 0.7071, 1e-4);

  // A line through the centre of the circle: no crossing reported.
  gcentre = {3, 3};
  gradius = 2;
  gpt = {3, 3};
  linecircle();
  EXPECT_EQ(gflag, 0);
  gpt = {3, 4};   // the foot one unit off the centre
  linecircle();
  EXPECT_EQ(gflag, 1);
  EXPECT_NEAR(std::hypot(gpt.x - 3, gpt.y - 3), 2, 1e-9);
  EXPECT_NEAR(std::hypot(gpt2.x - 3, gpt2.y - 3), 2, 1e-9);
}

TEST_F(BenchTest, TwoCollinearTouchingElementsMergeIntoOne) {
  Paint({"......", "......", "......"});
  for (int x = 1; x <= 5; x++) pltras[2 * pltw + x] = 2;   // the row y = 0
  int32_t b = Line(1, 0, 3, 0), a = Line(3, 0, 5, 0);
  ASSERT_TRUE(plnjoinable(a, b));
  ASSERT_EQ(plnmerge(a, b), 1);
  EXPECT_EQ(mergestate, 0);
  EXPECT_EQ(plnmergeapply(a, b), a);
  EXPECT_EQ(pln[a].x1, 5);
  EXPECT_EQ(pln[a].x2, 1);
  EXPECT_TRUE(plndeleted(b));
  EXPECT_EQ(plnlive(b), a);
  // Without ink between them they stay apart.
  Paint({"......", "......", "......"});
  PLNLEN = 1;
  b = Line(1, 0, 3, 0);
  a = Line(3, 0, 5, 0);
  EXPECT_EQ(plnmerge(a, b), 0);
}

TEST_F(BenchTest, ElementsThatDoNotMerge) {
  Paint(std::vector<std::string>(20, std::string(20, '#')));
  // At a right angle: not parallel at any limit below 1.
  int32_t a = Line(0, 0, 10, 0), b = Line(10, 0, 10, 10);
  for (double limit : {0.342, 0.707, 0.94, 0.999}) EXPECT_EQ(plnparallel(a, b, limit), 0) << limit;
  EXPECT_EQ(plnmerge(a, b), 0);
  // Far apart: the pair pass leaves them.
  PLNLEN = 1;
  a = Line(0, 0, 1, 0);
  b = Line(15, 0, 16, 0);
  plnpair(a, b);
  EXPECT_FALSE(plndeleted(a));
  EXPECT_FALSE(plndeleted(b));
  EXPECT_EQ(pln[a].x2, 1);
  // Contained: the one inside the other's box is dropped.
  PLNLEN = 1;
  a = Line(0, 5, 12, 5);
  b = Line(3, 5, 6, 5);
  ASSERT_EQ(plnmerge(a, b), 1);
  EXPECT_EQ(mergestate, 12);
  EXPECT_EQ(plnmergeapply(a, b), a);
  EXPECT_TRUE(plndeleted(b));
}

TEST_F(BenchTest, LiveSlotsFollowTheirLinks) {
  int32_t a = Line(0, 0, 1, 0), b = Line(1, 0, 2, 0), c = Line(2, 0, 3, 0);
  pln[a].y3 = DeletedMark;
  pln[a].link = b;
  pln[b].y3 = DeletedMark;
  pln[b].link = c;
  EXPECT_EQ(plnlive(a), c);
  pln[c].y3 = DeletedMark;
  pln[c].link = 0;
  EXPECT_EQ(plnlive(a), 0);
  EXPECT_EQ(plnlive(0), 0);
  EXPECT_EQ(plnlive(PLNLEN), 0);
  // A loop of links ends the walk.
  pln[c].link = a;
  EXPECT_EQ(plnlive(a), 0);
  // Below the first slot of the test the active walk stops.
  pln[c].y3 = 0;
  pln[b].link = c;
  plnfirst = 3;
  EXPECT_EQ(plnactive(a), 0);
  EXPECT_EQ(plnlive(a), c);
}

TEST_F(BenchTest, TwoElementsAtAnObtuseAngleOnInkBecomeAnArc) {
  // A quarter ring of ink of radius 8 about (0, 0).
  Paint(std::vector<std::string>(12, std::string(12, '.')));
  for (int k = 0; k <= 90; k++) {
    double t = k * M_PI / 180;
    int x = (int)std::lround(8 * std::cos(t)), y = (int)std::lround(8 * std::sin(t));
    pltras[(plth - y - 1) * pltw + x] = 2;
  }
  int32_t a = Line(8, 0, 6, 6), b = Line(6, 6, 0, 8);
  plt2ad2(a, b);
  EXPECT_FALSE(plnstraight(a));
  EXPECT_TRUE(plndeleted(b));
  EXPECT_EQ(pln[b].link, a);
  EXPECT_EQ(pln[a].x1, 8);
  EXPECT_EQ(pln[a].y2, 8);
  EXPECT_NEAR(std::hypot(pln[a].x3, pln[a].y3), 8, 1.0);
  // Off the ink nothing changes; an acute angle is not tried.
  PLNLEN = 1;
  memset(pltras, 0, sizeof pltras);
  a = Line(8, 0, 6, 6);
  b = Line(6, 6, 0, 8);
  plt2ad2(a, b);
  EXPECT_TRUE(plnstraight(a));
  EXPECT_FALSE(plndeleted(b));
}

TEST_F(BenchTest, AJoinRatioOfZeroStopsTheArcJoin) {
  Paint(std::vector<std::string>(12, std::string(12, '#')));
  int32_t a = Line(0, 0, 8, 0), b = Line(8, 0, 8, 8);
  joinratio = 0;
  plt2ad2(a, b);
  EXPECT_TRUE(Drew(" FatalErr:plt2ad2.01 "));
  EXPECT_TRUE(plnstraight(a));
  EXPECT_FALSE(plndeleted(b));
}

TEST_F(BenchTest, AGentleCornerIsRoundedByAFillet) {
  Paint(std::vector<std::string>(20, std::string(20, '#')));
  int32_t a = Line(0, 0, 10, 0), b = Line(10, 0, 18, 6);
  plncorner(a, b, 0.55);
  ASSERT_EQ(PLNLEN, 4);
  const PlnElem& k = pln[3];
  EXPECT_FALSE(plnstraight(3));
  // The fillet runs from the end of the shortened a to the end of the shortened b.
  EXPECT_EQ(k.x1, pln[a].x2);
  EXPECT_EQ(k.y1, pln[a].y2);
  EXPECT_EQ(k.x2, pln[b].x2);
  EXPECT_EQ(k.y2, pln[b].y2);
  EXPECT_NEAR(pln[a].x2, 5.5, 1e-9);   // both lose (1 - f) of the shorter, 4.5
  EXPECT_NEAR(plnlen(b), 10 - 4.5, 1e-9);
}

TEST_F(BenchTest, TheTableOverflowsIntoItsLastSlot) {
  for (int i = 1; i < PlnMax; i++) Line(i, 0, i, 1);
  EXPECT_EQ(PLNLEN, PlnMax - 1);
  EXPECT_EQ(pln[PlnMax - 1].x1, PlnMax - 1);
  Line(5000, 0, 5000, 1);
  EXPECT_EQ(PLNLEN, PlnMax - 1);
  EXPECT_EQ(pln[PlnMax - 1].x1, 5000);
  EXPECT_EQ(pln[PlnMax - 2].x1, PlnMax - 2);
  EXPECT_TRUE(Drew(" ov.pltrvp"));
}

TEST_F(BenchTest, PackingDropsDeletedSlotsOrLeavesAFullTableAsItIs) {
  int32_t a = Line(0, 0, 5, 0), b = Line(5, 0, 9, 0), c = Line(9, 0, 9, 9);
  pln[b].y3 = DeletedMark;
  pln[b].link = a;
  ASSERT_EQ(plncompact(), 1);
  EXPECT_EQ(PLNLEN, 3);
  EXPECT_EQ(pln[2].x1, 9);
  EXPECT_EQ(pln[2].y2, 9);
  (void)c;
  // 998 live elements: too many to pack; the table stays as it was.
  PLNLEN = 1;
  for (int i = 1; i <= 998; i++) Line(i, 0, i, 10);
  ASSERT_EQ(PLNLEN, 999);
  PlnElem keep[PlnMax];
  memcpy(keep, pln, sizeof pln);
  EXPECT_EQ(plncompact(), 0);
  EXPECT_EQ(PLNLEN, 999);
  EXPECT_EQ(memcmp(keep, pln, sizeof pln), 0);
  // The finishing pass says so and shifts nothing.
  OutShiftX = 7;
  plnfinish();
  EXPECT_TRUE(Drew("ov.PLNLEN-01 "));
  EXPECT_EQ(PLNLEN, 999);
  EXPECT_EQ(pln[1].x1, 1);
  EXPECT_EQ(pln[998].x2, 998);
}

TEST_F(BenchTest, FinishingRoundsDropsShortElementsAndShifts) {
  Paint(std::vector<std::string>(20, std::string(20, '.')));
  int32_t a = Line(0.4, 0.6, 10.5, 0.2), b = Line(3, 3, 5.2, 4);
  (void)a;
  (void)b;
  OutShiftX = 0x10003;   // read as 16 bits: 3
  OutShiftY = 0.5;
  plnfinish();
  ASSERT_EQ(PLNLEN, 2);   // b, of L1 length 3 after rounding, is dropped
  EXPECT_EQ(pln[1].x1, 0 + 3);
  EXPECT_EQ(pln[1].y1, 1 + 0.5);
  EXPECT_EQ(pln[1].x2, 11 + 3);
  EXPECT_EQ(pln[1].y2, 0 + 0.5);
}

TEST_F(BenchTest, InkWalksAlongALine) {
  Paint({"..........", "##########", ".........."});   // the row y = 1
  EXPECT_EQ(inkwalk(4, 4, 4, 4, 10, 1), 1);            // equal points: nothing to walk
  EXPECT_EQ(inkwalk(0, 1, 9, 1, 10, 1), 1);
  EXPECT_EQ(walkpt.x, 9);
  EXPECT_EQ(inkwalk(0, 2, 9, 2, 10, 2), 0);             // one row off: probes score 6
  EXPECT_EQ(inkwalk(0, 2, 9, 2, 6, 2), 1);
  EXPECT_EQ(inkextend(0, 1, 3, 1, 10), 6);              // on to the end of the row, 6 cells past 3
  EXPECT_EQ(walkpt.x, 9);
  EXPECT_EQ(inkextend(9, 1, 6, 1, 10), 5);              // backwards at most 5
  EXPECT_EQ(walkpt.x, 1);
}

TEST_F(BenchTest, TwoStrokesAcrossAGapMergeInThePairPass) {
  // Two strokes in one line with a gap of one cell: the tracer crosses it in
  // one stroke, so the strokes are set down as elements of their own.
  Paint({"#########.#########"});
  int32_t a = Line(0, 0, 8, 0), b = Line(10, 0, 18, 0);
  (void)a;
  (void)b;
  plnfinish();
  std::vector<Elem> v = Elements();
  ASSERT_EQ(v.size(), 1u) << Describe(v);
  EXPECT_EQ(std::min(v[0].x1, v[0].x2), 0);
  EXPECT_EQ(std::max(v[0].x1, v[0].x2), 18);
}

}  // namespace elements_test

namespace elements_test {

int32_t Arc(double x1, double y1, double x3, double y3, double x2, double y2) {
  return plnappend(x1, y1, x2, y2, x3, y3, 0);
}

TEST_F(BenchTest, CrossingsOfLinesAndArcs) {
  // The lines of two elements.
  int32_t a = Line(0, 0, 4, 0), b = Line(2, -3, 2, -1);
  ASSERT_EQ(lineint2(a, b), 1);
  EXPECT_EQ(gint[0], 2);
  EXPECT_EQ(gint[1], 0);
  int32_t c = Line(0, 2, 9, 2);
  EXPECT_EQ(lineint2(a, c), 0);   // parallel
  int32_t d = Line(7, 7, 7, 7);
  ASSERT_EQ(lineint2(a, d), 1);   // a point: itself
  EXPECT_EQ(gint[0], 7);

  // A line and an arc of the circle of radius 5 about (0, 0).
  int32_t up = Arc(3, 4, 0, 5, -3, 4);
  int32_t low = Line(-6, 1, 6, 1);
  gidx = up;   // either order: the straight one is taken first
  gidx2 = low;
  elemlinecircle();
  EXPECT_EQ(gflag, 1);
  EXPECT_EQ(gidx, low);
  EXPECT_NEAR(std::fabs(gpt.x), std::sqrt(24.0), 1e-9);
  EXPECT_NEAR(gpt.x, -gpt2.x, 1e-9);
  EXPECT_NEAR(gpt.y, 1, 1e-9);
  int32_t above = Line(-6, 6, 6, 6);   // passes 1 outside the circle: a near miss
  gidx = above;
  gidx2 = up;
  elemlinecircle();
  EXPECT_EQ(gflag, 2);
  EXPECT_NEAR(gpt.x, 0, 1e-9);
  EXPECT_NEAR(gpt.y, 6, 1e-9);
  int32_t far = Line(-6, 9, 6, 9);
  gidx = far;
  gidx2 = up;
  elemlinecircle();
  EXPECT_EQ(gflag, 0);

  // Two arcs.
  int32_t r1 = Arc(5, 0, 0, 5, -5, 0);
  int32_t r2 = Arc(13, 0, 8, 5, 3, 0);
  gidx = r1;
  gidx2 = r2;
  elemcirclecircle();
  EXPECT_EQ(gflag, 1);
  EXPECT_NEAR(gpt.x, 4, 1e-9);
  EXPECT_NEAR(gpt2.x, 4, 1e-9);
  EXPECT_NEAR(std::fabs(gpt.y), 3, 1e-9);
  EXPECT_NEAR(gpt.y, -gpt2.y, 1e-9);
  int32_t r3 = Arc(16, 0, 11, 5, 6, 0);   // 11 apart: within the gap
  gidx = r1;
  gidx2 = r3;
  elemcirclecircle();
  EXPECT_EQ(gflag, 2);
  EXPECT_NEAR(gpt.x, 5.5, 1e-9);
  int32_t r4 = Arc(5, 1, 0, 6, -5, 1);   // concentric with r1 but one up: not concentric
  (void)r4;
  int32_t r5 = Arc(4, 3, 0, 5, -4, 3);    // the same circle as r1
  gidx = r1;
  gidx2 = r5;
  elemcirclecircle();
  EXPECT_EQ(gflag, 0);
  EXPECT_EQ(gpt.x, StraightMark);

  // Extent of an arc and of a line.
  EXPECT_EQ(insector(r1, 0, 7), 1);
  EXPECT_EQ(insector(r1, 0, -7), 0);
  EXPECT_EQ(onelement(r1, 0, 5), 1);
  EXPECT_EQ(onelement(r1, 5, 0.5), 0);   // at its start
  EXPECT_EQ(onelement(low, 0, 1), 1);
  EXPECT_EQ(onelement(low, 0, 8), 0);
}

TEST_F(BenchTest, TheTipsOfTwoElementsAtARightAngleAreBridged) {
  std::vector<std::string> r(16, std::string(16, '.'));
  for (int k = 3; k <= 15; k++) {
    r[15 - 0][k] = '#';   // y = 0
    r[15 - k][0] = '#';   // x = 0
  }
  r[15 - 1][1] = r[15 - 1][2] = r[15 - 2][1] = '#';
  Paint(r);
  int32_t a = Line(3, 0, 15, 0), b = Line(0, 3, 0, 15);
  tipjoin = 1;
  pltips(a, b);
  ASSERT_EQ(PLNLEN, 4);
  EXPECT_TRUE(plnstraight(3));
  EXPECT_EQ(pln[3].x1, 3);
  EXPECT_EQ(pln[3].y1, 0);
  EXPECT_EQ(pln[3].x2, 0);
  EXPECT_EQ(pln[3].y2, 3);
  // Where the lines cross inside a chord nothing is bridged.
  PLNLEN = 1;
  a = Line(-3, 0, 15, 0);
  b = Line(0, 3, 0, 15);
  pltips(a, b);
  EXPECT_EQ(PLNLEN, 3);
  // Parallel elements have no tips to bridge.
  EXPECT_EQ(plntips(a, Line(3, 2, 15, 2)), 0);
}

TEST_F(BenchTest, TwoCrossingElementsAreSplitAndJoinedOnTheInk) {
  std::vector<std::string> r(11, std::string(11, '.'));
  for (int k = 0; k <= 10; k++) {
    r[10 - 5][k] = '#';
    r[10 - k][5] = '#';
  }
  Paint(r);
  int32_t a = Line(0, 5, 10, 5), b = Line(5, 0, 5, 10);
  crossjoin = 1;
  pltcross(a, b, 2);
  EXPECT_EQ(PLNLEN, 5);   // each split at (5, 5)
  for (int32_t i = 1; i < PLNLEN; i++) {
    EXPECT_TRUE(Ink(pln[i].x1, pln[i].y1)) << i;
    EXPECT_TRUE(Ink(pln[i].x2, pln[i].y2)) << i;
  }
  // An element that stops short of the other is carried over the crossing
  // along the ink, and walked back over it never shrinks to a point.
  PLNLEN = 1;
  a = Line(0, 5, 4, 5);
  b = Line(5, 0, 5, 10);
  pltcross(a, b, 2);
  EXPECT_EQ(PLNLEN, 4) << Describe(Elements());   // b split at (5, 5)
  EXPECT_EQ(pln[a].x1, 0);
  EXPECT_EQ(pln[a].x2, 10) << Describe(Elements());
  for (int32_t i = 1; i < PLNLEN; i++)
    EXPECT_GT(plnlen1(i), 0) << Describe(Elements());
}

}  // namespace elements_test

namespace elements_test {

TEST_F(BenchTest, SplitsAndFusesOfElements) {
  int32_t a = Line(0, 0, 10, 0);
  plnsplit(a);
  ASSERT_EQ(PLNLEN, 3);
  EXPECT_EQ(pln[a].x2, 5);
  EXPECT_EQ(pln[2].x1, 5);
  EXPECT_EQ(pln[2].x2, 10);
  // Two straight halves fuse back into one.
  plnfuse(a, 2, 1);
  EXPECT_EQ(std::fabs(pln[a].x2 - pln[a].x1), 10);
  EXPECT_TRUE(plndeleted(2));
  EXPECT_EQ(pln[2].link, 0);
  // An arc splits at its middle into two arcs of its circle, which join again.
  PLNLEN = 1;
  int32_t r = Arc(5, 0, 4, 3, 0, 5);   // a quarter of the circle of radius 5
  plnsplit(r);
  ASSERT_EQ(PLNLEN, 3);
  const double h = 5 / std::sqrt(2.0);
  EXPECT_NEAR(pln[r].x2, h, 1e-9);
  EXPECT_NEAR(pln[r].y2, h, 1e-9);
  EXPECT_NEAR(pln[2].x2, 0, 1e-9);
  EXPECT_NEAR(std::hypot(pln[2].x3, pln[2].y3), 5, 1e-9);
  plnarcjoin(r, 2, 0.01);
  EXPECT_TRUE(plndeleted(2));
  EXPECT_NEAR(std::hypot(pln[r].x1 - pln[r].x2, pln[r].y1 - pln[r].y2), 5 * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(pln[r].x3, h, 1e-9);   // through the joint
  // A full table splits nothing.
  PLNLEN = PlnMax;
  pln[r].x2 = 3;
  plnsplit(r);
  EXPECT_EQ(PLNLEN, PlnMax);
}

}  // namespace elements_test
