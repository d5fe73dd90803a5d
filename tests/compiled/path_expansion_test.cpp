// Path expansion: where a point stands on an edge, the tip and the start
// point of a path, the polygon of a closed path, the starting edge and pair,
// the edge of least angle at an edge's far end, the closing test, the next
// edge of an open path and the expansion step itself.
#include "shape_fixture.h"

namespace path_expansion_test {

// Corners A (0,0), B (1,0), C (1,1), D (0,1); edges E1 = AB, E2 = BC,
// E3 = CD; the path records r1 (start, E1), r2 (E2), r3 (E3) below a root.
class PathExpansion : public ShapeTest {
 public:
  void SetUp() override {
    ShapeTest::SetUp();
    A = At(0, 0);
    B = At(1, 0);
    C = At(1, 1);
    D = At(0, 1);
    E1 = Edge(A, B);
    E2 = Edge(B, C);
    E3 = Edge(C, D);
    root = Obj();
    r1 = Rec(E1);
    r2 = Rec(E2);
    r3 = Rec(E3);
    Put(r1, 281350, 281350);
    Chain({root, r1, r2, r3});
  }
  static UL Rec(UL edge) {
    UL r = Obj();
    Put(r, 281195, 281195);
    Put(r, 269298, edge);
    return r;
  }
  // The cells of a new record linked from an object without successors,
  // with the common marks and the stores listed.
  static long RecordCells(std::vector<std::pair<double, double>> stores) {
    double v = sfNewRing();
    long link = StoreCells({{kLink, v}}, false);
    stores.insert(stores.begin(), {{105040, 112351}, {274764, 274764}});
    return link + StoreCells(stores);
  }
  // The cells that storing (a, v) again takes where it is held already.
  static long RenewCells(double a, double v) {
    double twin = sfNewRing();
    library::Store(twin, a, v);
    UL before = LiveCells();
    library::Store(twin, a, v);
    return (long)(LiveCells() - before);
  }
  UL A = 0, B = 0, C = 0, D = 0, E1 = 0, E2 = 0, E3 = 0, root = 0, r1 = 0, r2 = 0, r3 = 0;
};

TEST_F(PathExpansion, WherePointStandsOnAnEdge) {
  PointWords pw;
  SetLit(279707, 0);
  SetLit(278599, 0);
  const std::pair<UL, double> kConds[] = {{270509, 3}, {272884, 4}, {278795, 1}, {271068, 1}, {271947, 0}};
  for (const auto& [c, x] : kConds) SetLit(c, x);
  const UL atB = At(1, 0), far = At(9, 9), lone = Holding({A}, kEnds), bare = Obj();
  struct {
    UL p, e;
    double want;
    UL cond;
    const char* what;
  } const kCases[] = {
      {A, 0, 271384, 3, "no edge"},       {0, E1, 271384, 3, "no point"},
      {A, bare, 274793, 4, "no ends"},    {A, E1, 272797, 1, "at the first end"},
      {atB, E1, 268632, 1, "by position at the second end"},
      {far, E1, 272384, 0, "at neither"}, {far, lone, 272384, 0, "one end: then the ring's head"},
  };
  for (const auto& k : kCases) {
    EXPECT_EQ(Call(26694, {(double)k.p, (double)k.e}), k.want) << k.what;
    EXPECT_EQ(oifret, k.cond) << k.what;
  }
}

TEST_F(PathExpansion, TipOfThePath) {
  PointWords pw;
  const std::pair<UL, double> kCells[] = {{269348, 0}, {269798, 1}, {269923, 2}, {270298, 0}, {279707, 0},
                                          {278599, 0}, {278795, 1}, {271068, 1}, {271947, 0}};
  for (const auto& [c, x] : kCells) SetLit(c, x);
  const UL rev = Rec(Edge(C, B)), off = Rec(Edge(D, At(5, 5))), noEdge = Obj();
  PlantChain(kLink, {r1, rev});
  PlantChain(kLink, {r1, off});
  PlantChain(kLink, {noEdge, Rec(E2)});
  const UL afterNoEdge = Vals(noEdge, kLink)[0];
  struct {
    UL o;
    double want;
    const char* what;
  } const kCases[] = {
      {r2, (double)C, "the end away from the edge before"},
      {rev, (double)C, "the same, stored the other way round"},
      {off, 270423, "an edge that does not touch the one before"},
      {afterNoEdge, (double)C, "no edge before: the second end"},
      {root, 269473, "no predecessor"},
  };
  for (const auto& k : kCases) EXPECT_EQ(Call(26702, {(double)k.o}), k.want) << k.what;
}

TEST_F(PathExpansion, StartPointOfThePath) {
  ChainWords chain;
  const std::pair<UL, double> kCells[] = {{281327, 1}, {272745, 1}, {281425, 1}, {268520, 2}};
  for (const auto& [c, x] : kCells) SetLit(c, x);
  EXPECT_EQ(Call(26494, {(double)r3}), (double)A);
  EXPECT_EQ(Call(26494, {(double)r2}), (double)A);
  // a path that starts with two edges on the same two ends
  const UL s1 = Rec(Edge(A, B)), s2 = Rec(Edge(B, A));
  Put(s1, 281350, 281350);
  PlantChain(kLink, {s1, s2});
  EXPECT_EQ(Call(26494, {(double)s2}), 281403.0);
  // a path of one edge: there is no edge before it to share an end with
  EXPECT_EQ(Call(26494, {(double)r1}), 281403.0);
}

TEST_F(PathExpansion, PolygonOfAClosedPath) {
  ChainWords chain;
  SetLit(281204, 1);
  // r3 uses E3 already, under 269298
  const long kept = StoreCellsAfter({{269298, E3}}, {{281515, E1}, {281515, E2}, {281515, E3}}) +
                    StoreCells({{kEdges, E1}, {kEdges, E2}, {kEdges, E3}});
  const UL f = (UL)Call(25456, {(double)r3}, kept);
  EXPECT_EQ(Vals(r3, 281515), (std::vector<UL>{E1, E2, E3})) << "start first";
  EXPECT_EQ(Vals(f, kEdges), (std::vector<UL>{E1, E2, E3}));
  SetLit(281204, 281194);
  PlantWord(281506, "NoPolygons");
  EXPECT_EQ(Call(25456, {(double)r2}), 0.0);
  EXPECT_NE(Screen().find("NoPolygons"), std::string::npos);
  EXPECT_TRUE(Vals(r2, 281515).empty());
}

TEST_F(PathExpansion, CandidateEdgeByItsUsers) {
  ChainWords chain;
  const std::pair<UL, double> kCells[] = {{273445, 0}, {276775, 0}, {281008, 0}, {275651, 1}};
  for (const auto& [c, x] : kCells) SetLit(c, x);
  Holding({E1}, kEdges);
  Holding({E1, E3}, kEdges);
  Holding({E2}, kEdges);
  Put(root, 268345, E1);
  Put(root, 268345, E2);
  Put(root, 268345, E3);
  struct {
    UL o;
    double n, want;
    const char* what;
  } const kCases[] = {
      {r3, 1, (double)E2, "the first in the root's order"},
      {r2, 2, (double)E1, "two users"},
      {r2, 3, 281143, "none with three"},
  };
  for (const auto& k : kCases) EXPECT_EQ(Call(26566, {(double)k.o, k.n}), k.want) << k.what;
  const UL bare = Obj();
  Put(bare, 104140, 104140);
  EXPECT_EQ(Call(26566, {(double)bare, 1}), 281221.0) << "no candidates";
  const UL loose = Obj();
  EXPECT_EQ(Call(26566, {(double)loose, 1}), 269130.0) << "no root";
}

TEST_F(PathExpansion, EdgeOfLeastAngleAtTheFarEnd) {
  PointWords pw;
  SetLit(281622, 0);
  std::vector<UL> candidates;
  StandIn seen(26502, [&](const std::vector<double>& a) {
    candidates = Elems((UL)a[2]);
    EXPECT_EQ(a[0], (double)B);
    EXPECT_EQ(a[1], (double)E1);
    return 77.0;
  });
  const UL E4 = Edge(B, At(5, 5));
  EXPECT_EQ(Call(26531, {(double)A, (double)E1}), 77.0);
  EXPECT_EQ(candidates, (std::vector<UL>{E2, E4}));
  EXPECT_EQ(Call(26531, {(double)C, (double)E3}), 281178.0) << "nothing else at D";
  SetLit(281622, D);
  const UL E5 = Edge(D, At(3, 3));
  EXPECT_EQ(Call(26531, {(double)C, (double)E3}), 281627.0);
  (void)E5;
}

class StartingPair : public PathExpansion {
 public:
  void SetUp() override {
    PathExpansion::SetUp();
    const std::pair<UL, double> kCells[] = {{271720, 1}, {275125, 0}, {281192, 2}, {280827, 0},
                                            {276356, 2}, {281752, 1}, {281812, 2}, {281847, 0},
                                            {282037, 7}, {282072, 0}, {282157, 7}};
    for (const auto& [c, x] : kCells) SetLit(c, x);
    PlantWord(281092, "NotTwoEnds");
    xa = Obj();
    xb = Obj();
  }
  UL xa = 0, xb = 0;
};

TEST_F(StartingPair, FirstPairNotYetInAPolygon) {
  struct {
    double byOne, byTwo;  // the candidates of one and of two users
    double nextA, nextB;
    double usedA, usedB;  // 7: in no polygon yet
    double want;
    std::vector<UL> out;
    const char* what;
  } const kCases[] = {
      {(double)E2, 0, (double)xa, (double)xb, 7, 7, (double)E2, {E2, xa}, "from the first end"},
      {(double)E2, 0, (double)xa, (double)xb, 8, 7, (double)E2, {E2, xb}, "the first pair is used"},
      {(double)E2, 0, (double)xa, (double)xb, 8, 8, 282097, {}, "both pairs are used"},
      {(double)E2, 0, 0, (double)xb, 7, 7, 281917, {}, "nothing at the first end"},
      {(double)E2, 0, (double)xa, 0, 8, 7, 282132, {}, "nothing at the second end"},
      {0, (double)E3, (double)xa, (double)xb, 7, 7, (double)E3, {E3, xa}, "an edge of two users"},
      {0, 0, (double)xa, (double)xb, 7, 7, 266961, {}, "no candidate"},
  };
  for (const auto& k : kCases) {
    StandIn cand(26566, [&](const std::vector<double>& a) { return a[1] == 1 ? k.byOne : k.byTwo; });
    StandIn next(26531, [&](const std::vector<double>& a) {
      auto [p, q] = Ends(a[1]);
      return (UL)a[0] == p ? k.nextA : (UL)a[0] == q ? k.nextB : -1.0;
    });
    StandIn used(26541, [&](const std::vector<double>& a) {
      EXPECT_EQ(a[0], (double)r3);
      return (UL)a[2] == xa ? k.usedA : k.usedB;
    });
    const UL out = ListOf({Obj()});
    EXPECT_EQ(Call(26520, {(double)r3, (double)out}, Becomes(out, k.out.size())), k.want) << k.what;
    EXPECT_EQ(Elems(out), k.out) << k.what;
  }
}

TEST_F(StartingPair, StartingEdgeWithoutTwoEnds) {
  const UL odd = Holding({A, B, C}, kEnds);
  StandIn cand(26566, (double)odd);
  StandIn next(26531, 0.0);
  EXPECT_EQ(Call(26520, {(double)r3, (double)ListOf({})}), 281211.0);
  EXPECT_NE(Screen().find("NotTwoEnds"), std::string::npos);
  EXPECT_EQ(next.Calls(), 0u);
}

TEST_F(PathExpansion, ClosingTestAndNextEdge) {
  ChainWords chain;
  const std::pair<UL, double> kCells[] = {{283067, 1}, {283072, 2}, {283090, 1}, {283108, 0}, {282228, 0},
                                          {282576, 1}, {282736, 1}, {282761, 0}};
  for (const auto& [c, x] : kCells) SetLit(c, x);
  PlantWord(282541, "NoTip");
  PlantWord(282701, "ShortPath");
  {
    StandIn start(26494, (double)A), tip(26702, (double)A);
    EXPECT_EQ(Call(26806, {(double)r3}), 283095.0);
    EXPECT_EQ(oifret, 1u);
    EXPECT_EQ(Call(26806, {(double)r1}), 283077.0) << "a path of one edge";
    EXPECT_EQ(oifret, 2u);
  }
  {
    StandIn start(26494, (double)A), tip(26702, (double)D);
    EXPECT_EQ(Call(26806, {(double)r3}), 283115.0);
    EXPECT_EQ(oifret, 0u);
  }
  // the next edge: the least angle among the other edges at the tip
  const UL E4 = Edge(D, A), E5 = Edge(D, At(7, 7));
  std::vector<UL> candidates;
  StandIn least(26502, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[0], (double)D);
    EXPECT_EQ(a[1], (double)E3);
    candidates = Elems((UL)a[2]);
    return (double)E4;
  });
  {
    StandIn tip(26702, (double)D);
    EXPECT_EQ(Call(26815, {(double)r3}), (double)E4);
    EXPECT_EQ(candidates, (std::vector<UL>{E4, E5}));
    EXPECT_EQ(Call(26815, {(double)r1}), 282711.0);
    EXPECT_NE(Screen().find("ShortPath"), std::string::npos);
  }
  StandIn tip(26702, 0.0);
  EXPECT_EQ(Call(26815, {(double)r3}), 282551.0);
  EXPECT_NE(Screen().find("NoTip"), std::string::npos);
  EXPECT_EQ(least.Calls(), 1u);
}

class PathStep : public PathExpansion {
 public:
  void SetUp() override {
    PathExpansion::SetUp();
    const std::pair<UL, double> kCells[] = {{281790, 0}, {281176, 1}, {282060, 2}, {281542, 0}, {282033, 0},
                                            {282232, 0}, {282539, 1}, {282484, 2}, {282499, 5}};
    for (const auto& [c, x] : kCells) SetLit(c, x);
    PlantWord(282263, "NoStartingPair");
    PlantWord(281646, "NoRootOfPath");
    x1 = Obj();
    x2 = Obj();
  }
  // sf26520 answering `answer` with the pair x1, x2.
  StandIn::Script Pair(double answer) {
    return [this, answer](const std::vector<double>& a) {
      sfClearRing(a[1]);
      if (answer != 0) {
        sfApndVal(x1, a[1]);
        sfApndVal(x2, a[1]);
      }
      return answer;
    };
  }
  // o's successors are the start of a new path, x1 then x2.
  void ExpectNewPath(UL o) {
    std::vector<UL> s = Vals(o, kLink);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(Has(s[0], 281350, 281350));
    EXPECT_TRUE(Has(s[0], 281195, 281195));
    EXPECT_EQ(Vals(s[0], 269298), std::vector<UL>{x1});
    std::vector<UL> t = Vals(s[0], kLink);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_FALSE(Has(t[0], 281350, 281350));
    EXPECT_TRUE(Has(t[0], 281195, 281195));
    EXPECT_EQ(Vals(t[0], 269298), std::vector<UL>{x2});
  }
  long NewPathCells() {
    return RecordCells({{281350, 281350}, {281195, 281195}, {269298, x1}}) +
           RecordCells({{281195, 281195}, {269298, x2}});
  }
  UL x1 = 0, x2 = 0;
};

TEST_F(PathStep, FirstRecordStartsAPath) {
  ChainWords chain;
  const UL o = Rec(E1);
  Put(o, 282276, 282276);
  {
    StandIn pair(26520, Pair((double)x1));
    EXPECT_EQ(Call(25447, {(double)o}, NewPathCells()), 111237.0);
    ExpectNewPath(o);
  }
  const UL q = Rec(E1);
  Put(q, 282276, 282276);
  StandIn pair(26520, Pair(0));
  EXPECT_EQ(Call(25447, {(double)q}, StoreCells({{kOutcome, 90337}}, false)), 127809.0);
  EXPECT_EQ(Vals(q, kOutcome), std::vector<UL>{90337});
  EXPECT_TRUE(Vals(q, kLink).empty());
  EXPECT_NE(Screen().find("NoStartingPair"), std::string::npos);
}

TEST_F(PathStep, OpenPathGrowsByTheNextEdge) {
  ChainWords chain;
  StandIn closed(26806, 0.0);
  const UL E4 = Obj();
  {
    StandIn next(26815, (double)E4);
    EXPECT_EQ(Call(25447, {(double)r3}, RecordCells({{281195, 281195}, {269298, E4}})), 111237.0);
    std::vector<UL> s = Vals(r3, kLink);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(Vals(s[0], 269298), std::vector<UL>{E4});
    EXPECT_FALSE(Has(s[0], 281350, 281350));
  }
  StandIn none(26815, 0.0);
  EXPECT_EQ(Call(25447, {(double)r2}, StoreCells({{kOutcome, 90337}}, false)), 127809.0) << "no next edge";
  EXPECT_EQ(Vals(r2, kOutcome), std::vector<UL>{90337});
  EXPECT_EQ(Vals(r2, kLink), std::vector<UL>{r3}) << "no successor made";
}

TEST_F(PathStep, ClosedPathMakesAPolygonAndStartsAnother) {
  ChainWords chain;
  StandIn closed(26806, 1.0);
  const UL f = Obj();
  StandIn polygon(25456, (double)f);
  {
    StandIn pair(26520, Pair((double)x1));
    const long kept = StoreCells({{282269, f}}, false) + StoreCells({{282254, f}}, false) + NewPathCells();
    EXPECT_EQ(Call(25447, {(double)r3}, kept), 111237.0);
    EXPECT_EQ(Vals(r3, 282269), std::vector<UL>{f});
    EXPECT_EQ(Vals(root, 282254), std::vector<UL>{f});
    ExpectNewPath(r3);
  }
  struct {
    double noPair, allDone;
    UL outcome;
  } const kCases[] = {{0, 0, 103510}, {0, 5, 90337}};
  for (const auto& k : kCases) {
    SetLit(282232, k.noPair);
    SetLit(282499, k.allDone);
    StandIn pair(26520, Pair(0));
    const UL o = Rec(E2);
    PlantChain(kLink, {r3, o});
    const long kept = StoreCells({{282269, f}}, false) + RenewCells(282254, f) +
                      StoreCells({{kOutcome, (double)k.outcome}}, false);
    EXPECT_EQ(Call(25447, {(double)o}, kept), 127809.0) << k.outcome;
    EXPECT_EQ(Vals(o, kOutcome), std::vector<UL>{k.outcome});
    EXPECT_TRUE(Vals(o, kLink).empty());
  }
}

TEST_F(PathStep, ClosedPathWithoutRootKeepsItsPolygon) {
  ChainWords chain;
  StandIn closed(26806, 1.0);
  const UL f = Obj();
  StandIn polygon(25456, (double)f);
  StandIn pair(26520, Pair((double)x1));
  const UL loose = Rec(E1), o = Rec(E2);
  PlantChain(kLink, {loose, o});
  const long kept = StoreCells({{282269, f}}, false) + StoreCells({{kOutcome, 90337}}, false);
  EXPECT_EQ(Call(25447, {(double)o}, kept), 127809.0);
  EXPECT_EQ(Vals(o, 282269), std::vector<UL>{f}) << "recorded before the root is looked for";
  EXPECT_EQ(Vals(o, kOutcome), std::vector<UL>{90337});
  EXPECT_NE(Screen().find("NoRootOfPath"), std::string::npos);
  EXPECT_EQ(pair.Calls(), 0u);
}

TEST_F(PathStep, RecordOfNoPathFails) {
  const UL o = Obj();
  Put(o, 282276, 282276);  // without the path mark
  EXPECT_EQ(Call(25447, {(double)o}, StoreCells({{kOutcome, 90337}}, false)), 127809.0);
  EXPECT_EQ(Vals(o, kOutcome), std::vector<UL>{90337});
}

}  // namespace path_expansion_test
