// The tracer over painted rasters: the elements it finishes with, the point
// chain of a stroke and the cell searches it is built on.
#include "bench_fixture.h"

namespace tracing_test {

using Raster = std::vector<std::string>;

const Raster kRing = {"....####....", "..##....##..", ".#........#.", ".#........#.", "#..........#", "#..........#",
                      "#..........#", "#..........#", ".#........#.", ".#........#.", "..##....##..", "....####...."};

TEST_F(BenchTest, PaintedShapesTraceIntoTheirElements) {
  struct Case {
    const char* name;
    Raster raster;
    std::vector<Elem> want;
  } const cases[] = {
      {"a row of 20 cells", {std::string(20, '#')}, {{0, 0, 19, 0, false}}},
      {"a row with a one-cell gap", {"###.###"}, {{0, 0, 6, 0, false}}},
      {"an L", {"#.........", "#.........", "#.........", "#.........", "#.........", "#.........", "##########"},
       {{2, 0, 0, 6, false}, {8, 0, 2, 0, false}}},
      {"a column", {"#", "#", "#", "#", "#", "#", "#", "#"}, {{0, 0, 0, 7, false}}},
      {"a single cell", {"...", ".#.", "..."}, {}},
      {"nothing", {"....", "...."}, {}},
  };
  for (const Case& c : cases) {
    Paint(c.raster);
    std::vector<Elem> got = Traced();
    ASSERT_EQ(got.size(), c.want.size()) << c.name << "\n" << Describe(got);
    for (size_t k = 0; k < got.size(); k++) {
      EXPECT_EQ(got[k].x1, c.want[k].x1) << c.name << " " << k;
      EXPECT_EQ(got[k].y1, c.want[k].y1) << c.name << " " << k;
      EXPECT_EQ(got[k].x2, c.want[k].x2) << c.name << " " << k;
      EXPECT_EQ(got[k].y2, c.want[k].y2) << c.name << " " << k;
      EXPECT_EQ(got[k].arc, c.want[k].arc) << c.name << " " << k;
    }
  }
}

// Two elements of an L meet in one point; the elements of a ring close up and,
// with the arc pass on, some of them are arcs.
TEST_F(BenchTest, ElementsMeetAndEveryEndLiesOnInk) {
  Paint({"#.........", "#.........", "#.........", "#.........", "#.........", "#.........", "##########"});
  std::vector<Elem> l = Traced();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_TRUE(l[0].x1 == l[1].x2 && l[0].y1 == l[1].y2) << Describe(l);

  for (int pass : {0, 1}) {
    Paint(kRing);
    joinpass1 = (int16_t)pass;
    std::vector<Elem> ring = Traced();
    ASSERT_GE(ring.size(), 2u);
    int arcs = 0;
    for (const Elem& e : ring) {
      EXPECT_TRUE(Ink(e.x1, e.y1)) << Describe(ring);
      EXPECT_TRUE(Ink(e.x2, e.y2)) << Describe(ring);
      arcs += e.arc;
    }
    if (pass == 1)
      EXPECT_GE(arcs, 1) << Describe(ring);
    else
      EXPECT_EQ(arcs, 0) << "no arc without the arc pass";
    // Each element begins where another ends.
    for (const Elem& e : ring) {
      bool joined = false;
      for (const Elem& f : ring) joined |= f.x2 == e.x1 && f.y2 == e.y1;
      EXPECT_TRUE(joined || &e == &ring.back()) << Describe(ring);
    }
  }
}

TEST_F(BenchTest, TheSameRasterTracesTheSameWayTwice) {
  const Raster r = {"..........#####.", ".........#......", "....######......", "...#............",
                    "..#.......###...", ".#..........#...", "#...........#...", "#############...", "................"};
  Paint(r);
  std::vector<Elem> first = Traced();
  PlnElem keep[PlnMax];
  memcpy(keep, pln, sizeof pln);
  const int32_t len = PLNLEN;
  // The first test leaves its cells visited: nothing is left to trace.
  EXPECT_TRUE(Traced().empty());
  Paint(r);
  std::vector<Elem> second = Traced();
  EXPECT_EQ(Describe(first), Describe(second));
  EXPECT_EQ(PLNLEN, len);
  EXPECT_EQ(memcmp(keep, pln, sizeof(PlnElem) * len), 0);
  for (const Elem& e : first) {
    EXPECT_TRUE(Ink(e.x1, e.y1)) << Describe(first);
    EXPECT_TRUE(Ink(e.x2, e.y2)) << Describe(first);
  }
}

TEST_F(BenchTest, AStrokeStartsAtTheRightEndOfItsRunAndWalksWest) {
  Paint({"......", ".####.", "......"});
  ASSERT_EQ(pltfind(), 1);
  EXPECT_EQ(px, 1);
  EXPECT_EQ(py, 1);
  pltrowend();
  EXPECT_EQ(px, 4);
  ASSERT_EQ(pltstart(), 1);
  EXPECT_EQ(plax[0], 3);
  EXPECT_EQ(plax[1], 4);
  EXPECT_EQ(plax[2], 3);
  EXPECT_EQ(plang[2], 500);   // west
  pltvisit(plax[1], play[1]);
  pltvisit(plax[2], play[2]);
  while (pltstep()) {
  }
  EXPECT_EQ(pltcandn, 0);
  ASSERT_EQ(plax[0], 5);
  EXPECT_EQ(plax[4], 1);
  EXPECT_EQ(plang[4], 500);
  EXPECT_EQ(pltcell(1, 1), 3);
}

TEST_F(BenchTest, GapsAndLoneCellsOfAStroke) {
  // Two cells two apart: the second is found at radius 2.
  Paint({"#.#"});
  ASSERT_EQ(pltfind(), 1);
  pltrowend();
  EXPECT_EQ(px, 0);
  ASSERT_EQ(pltstart(), 1);
  EXPECT_EQ(plax[2], 2);
  EXPECT_EQ(pltradius, 1);   // put back
  // A single cell: no candidate up to radius 4; marked visited.
  Paint({".....", ".....", "..#..", ".....", "....."});
  ASSERT_EQ(pltfind(), 1);
  EXPECT_EQ(pltstart(), 0);
  lonepoint = 1;
  plttrace();
  EXPECT_EQ(pltcell(2, 2), 3);
  EXPECT_EQ(PLNLEN, 1);   // nothing visited around it to tie it to
}

TEST_F(BenchTest, NeighbourCandidatesAndDirections) {
  // East, north and north-east ink: the diagonal is no candidate.
  Paint({".##", ".##", "..."});
  px = 1;
  py = 1;
  EXPECT_EQ(pltnbr(), 2);
  EXPECT_EQ(plx[0], 2);
  EXPECT_EQ(ply[0], 1);
  EXPECT_EQ(plx[1], 1);
  EXPECT_EQ(ply[1], 2);
  EXPECT_EQ(plx[2], -1);
  // Visited cells: all eight, north first.
  for (int i = 0; i < 9; i++) pltras[i] = 3;
  EXPECT_EQ(pltnbrv(), 8);
  EXPECT_EQ(plx[0], 1);
  EXPECT_EQ(ply[0], 2);
  // A ring takes every other cell of each run: 18 of the 32 at radius 4; at
  // radius 5 the list stops at 19.
  Paint(Raster(11, std::string(11, '#')));
  px = py = 5;
  pltradius = 4;
  EXPECT_EQ(pltnbr(), 18);
  pltradius = 5;
  EXPECT_EQ(pltnbr(), 19);
  EXPECT_EQ(plx[19], -1);
  pltradius = 1;
  pprevx = px = 3;
  pprevy = py = 3;
  EXPECT_EQ(pltdir(), 500);
  pltradius = 2;
  EXPECT_EQ(pltdir(), 750);
  px = 4;
  py = 4;
  EXPECT_NEAR(pltdir(), std::atan2(1.0, 1.0) * 499 / 3.1416 + 1, 1e-9);
  pltradius = 1;
  EXPECT_EQ(pltdir(), 125);
}

TEST_F(BenchTest, TheInkSearchAroundAPointScoresItsRing) {
  struct Case {
    int dx, dy, reach, score;
  } const cases[] = {
      {0, 0, 0, 10}, {1, 0, 0, 0}, {0, 1, 1, 5}, {-1, -1, 1, 5}, {2, 1, 1, 0}, {2, 1, 2, 3},
      {-1, 2, 2, 3}, {3, -3, 2, 0}, {3, -3, 3, 1}, {-3, 0, 3, 1}, {2, -3, 3, 1}, {4, 0, 3, 0},
  };
  for (const Case& c : cases) {
    memset(pltras, 0, sizeof pltras);
    pltw = plth = 20;
    pltras[(plth - (10 + c.dy) - 1) * pltw + 10 + c.dx] = 3;
    px = py = 0;
    EXPECT_EQ(pltnear(10, 10, c.reach), c.score) << c.dx << "," << c.dy << " reach " << c.reach;
    if (c.score > 0) {
      EXPECT_EQ(px, 10 + c.dx);
      EXPECT_EQ(py, 10 + c.dy);
    } else {
      EXPECT_EQ(px, 0);
    }
  }
}

TEST_F(BenchTest, ADirectedStepFindsInkAlongItsDirection) {
  Paint({"..........", "..........", "..........", "..........", "...#......", "..........", "..........",
         "..........", "..........", ".........."});
  // The ink cell (3, 5) from (0, 5) going east, 3 steps.
  EXPECT_EQ(pltdirstep(0, 5, 1, 3), 10);
  EXPECT_EQ(px, 3);
  // The same direction unwrapped past a turn: 1000 and -999 fold back to it.
  EXPECT_EQ(pltdirstep(0, 5, 1000, 3), 10);
  EXPECT_EQ(pltdirstep(0, 5, -998, 3), 10);
  // North-east by 2 from (1, 3) lands on it; from (1, 2) the probe above
  // (3, 4) finds it.
  EXPECT_EQ(pltdirstep(1, 3, 125, 2), 10);
  EXPECT_EQ(pltdirstep(1, 2, 125, 2), 4);
  EXPECT_EQ(pltdirstep(0, 0, 750, 3), 0);   // south: off the raster
}

TEST_F(BenchTest, ChainsThatOverflowKeepTheirLastPoint) {
  pltclear();
  for (int i = 0; i < ChainMax + 5; i++) {
    px = (int16_t)i;
    py = 0;
    pltaccum(1);
  }
  EXPECT_EQ(plax[0], ChainMax - 1);
  EXPECT_EQ(plax[ChainMax - 1], ChainMax + 4);
  EXPECT_TRUE(Drew(" ov.plax.pltaccum ret!"));
}

TEST_F(BenchTest, AveragesOfTheChainUnwrapAroundTheTurn) {
  pltclear();
  const int16_t dirs[] = {0, 0, 990, 10, 990, 10};   // indexes 1 to 5 hold directions
  for (int i = 1; i <= 5; i++) {
    plax[i] = play[i] = 0;
    plang[i] = dirs[i];
  }
  plax[0] = 6;
  // Before the window the direction 990: 10 is raised to 1008 and averaged.
  EXPECT_EQ(arcang(3), (10 + 990 + 1008) / 3);
  EXPECT_EQ(arcang2(3, 2), (10 + 990) / 2);
  EXPECT_EQ(arcang2(7, 2), -1);
  plax[0] = 3;
  EXPECT_EQ(arcang(3), 990);   // plang[2]
  plax[0] = 2;
  EXPECT_EQ(arcang(3), -1);
}

TEST_F(BenchTest, AStrokeOfThreePointsIsOneElement) {
  pltclear();
  const int pts[3][2] = {{0, 0}, {1, 0}, {2, 0}};
  for (const auto& p : pts) {
    plax[plax[0]] = (int16_t)p[0];
    play[plax[0]] = (int16_t)p[1];
    plang[plax[0]] = 1;
    plax[0]++;
  }
  Paint({"###"});
  pltseg();
  ASSERT_EQ(PLNLEN, 2);
  EXPECT_EQ(pln[1].x1, 0);
  EXPECT_EQ(pln[1].x2, 2);
  EXPECT_TRUE(plnstraight(1));
}

TEST_F(BenchTest, TheLargeRasterIsTracedWithinItsReach) {
  GridBenchLargeTest();
  EXPECT_EQ(pltw, 400);
  EXPECT_EQ(plth, 300);
  EXPECT_EQ(PLNLEN, 1);
  // The last reachable cell is traced (a lone cell), the byte past it never.
  pltras[65534] = 2;
  pltras[65535] = 2;
  for (int x = 0; x < 30; x++) pltras[400 * 10 + x] = 2;
  plnfirst = PLNLEN = 1;
  pltclrelem();
  plttrace();
  plnfinish();
  std::vector<Elem> v = Elements();
  ASSERT_EQ(v.size(), 1u) << Describe(v);
  EXPECT_EQ(v[0].y1, 300 - 10 - 1);
  EXPECT_EQ(pltcell(65534 % 400, 300 - 65534 / 400 - 1), 3);
  EXPECT_EQ(pltras[65535], 2);
  EXPECT_EQ(pltcell(65535 % 400, 300 - 65535 / 400 - 1), 0);
}

}  // namespace tracing_test

namespace tracing_test {

// Every optional stage switched on: the trace ends, the table stays within its
// slots and every element is made of finite points.
TEST_F(BenchTest, EveryStageSwitchedOnTracesToTheEnd) {
  const Raster shapes[] = {
      kRing,
      {"#####.#####", "....#.#....", "....#.#....", "###########", "....#.#....", "#####.#####"},
      {"#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#"},
      {"####################", "#..................#", "#..######..####....#", "#..#....#..#..#....#",
       "#..######..####....#", "####################"},
  };
  for (const Raster& r : shapes) {
    Paint(r);
    tipjoin = crossjoin = joinpass1 = joinpass2 = 1;
    nearsplit = lonepoint = 1;
    snapscore = 4;
    axisround = 10;
    segtol = 0;
    GridBenchTest();
    EXPECT_GE(PLNLEN, 1);
    EXPECT_LT(PLNLEN, PlnMax);
    for (int32_t i = plnfirst; i < PLNLEN; i++)
      for (double v : {pln[i].x1, pln[i].y1, pln[i].x2, pln[i].y2}) ASSERT_TRUE(std::isfinite(v)) << i;
    pltreset();
  }
}

}  // namespace tracing_test

namespace tracing_test {

// With segtol 0 a turn of 150 or more between two chain steps ends an element
// at the corner.
TEST_F(BenchTest, ASharpTurnEndsAnElementAtTheCornerWhenSegtolIsZero) {
  const int pts[][3] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {3, 1, 250}, {3, 2, 250}, {3, 3, 250},
                        {3, 4, 250}, {3, 5, 250}};
  Paint({"...#", "...#", "...#", "...#", "...#", "####"});
  pltclear();
  for (const auto& p : pts) {
    int n = plax[0];
    plax[n] = (int16_t)p[0];
    play[n] = (int16_t)p[1];
    plang[n] = (int16_t)p[2];
    plax[0] = (int16_t)(n + 1);
  }
  segtol = 0;
  segjoin = 0;
  pltseg();
  auto atCorner = [] {
    bool at = false;
    for (int32_t i = 1; i < PLNLEN; i++) at |= (pln[i].x2 == 3 && pln[i].y2 == 0) || (pln[i].x1 == 3 && pln[i].y1 == 0);
    return at;
  };
  EXPECT_TRUE(atCorner()) << Describe(Elements());
  // With the reset's segtol the segments grow over the corner and cut it.
  PLNLEN = 1;
  segtol = 4;
  pltseg();
  EXPECT_FALSE(atCorner()) << Describe(Elements());
  EXPECT_EQ(dirdiff(4, 5), 249);
  EXPECT_EQ(dirclose(990, 10, 30), 1);   // across the turn
  EXPECT_EQ(dirclose(990, 10, 10), 0);
}

}  // namespace tracing_test
