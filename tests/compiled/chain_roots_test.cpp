// The top of a link chain, the frame matrix of two point frames, the range
// correction of an angle, and the size classes.
#include <cmath>
#include <map>

#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace chain_roots_test {

using library_literals::LitCell;

constexpr UL kLink = 104685;

class ChainRoots : public RecordSection {
 protected:
  // The cells of nine numbers appended to a ring.
  static long NineNumbers() {
    static UL next = 1990030;
    UL r = PlantRing(next++, true);
    UL before = LiveCells();
    sfApndMatrix(r);
    long n = (long)LiveCells() - (long)before;
    sfDelSubRings(r);
    sfClearRing(r);
    return n;
  }
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink});
    PlantWord(418707, "chainRootOverLimit");
    // none 0, its result 11, start 0, limit 20, error 13
    const double l[] = {0, 11, 0, 20, 13};
    SetLit(418530, l[0]);
    SetLit(418320, l[1]);
    SetLit(LitCell(30981, 2), l[2]);
    SetLit(418485, l[3]);
    SetLit(418470, l[4]);
  }
};

TEST_F(ChainRoots, ClimbsToTheTopAndStopsOnACycle) {
  const UL root = Obj(), mid = Obj(), leaf = Obj(), lone = Obj(), x = Obj(), y = Obj();
  PlantChain(kLink, {root, mid, leaf});
  PlantChain(kLink, {x, y, x});
  struct Case {
    double start, top;
  } cases[] = {{(double)leaf, (double)root}, {(double)mid, (double)root}, {(double)root, (double)root},
               {(double)lone, (double)lone}, {0, 11}, {(double)x, 13}, {(double)y, 13}};
  for (const Case& c : cases) EXPECT_EQ(Call(30981, {c.start}), c.top) << c.start;
  EXPECT_TRUE(Drawn("chainRootOverLimit"));
}

TEST_F(ChainRoots, ALongChainEndsAtTheLimit) {
  std::vector<UL> chain;
  for (int i = 0; i < 25; i++) chain.push_back(Obj());
  for (size_t i = 0; i + 1 < chain.size(); i++) Put(chain[i], kLink, chain[i + 1]);
  EXPECT_EQ(Call(30981, {(double)chain.back()}), 13) << "24 steps up, over the limit of 20";
  EXPECT_EQ(Call(30981, {(double)chain[10]}), chain[0]);
}

TEST_F(ChainRoots, FrameMatrixLeavesTheEngineAsItWas) {
  for (int i = 0; i < 9; i++) rbe[i] = i + 0.5;
  double before[9];
  for (int i = 0; i < 9; i++) before[i] = rbe[i];
  struct Case {
    double a[6][3];
    double m[9];
  } cases[] = {
      // world axes against a frame turned a quarter about z
      {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}, {5, 6, 5}, {4, 5, 5}}, {0, -1, 0, 1, 0, 0, 0, 0, 1}},
      // a first frame of one point three times: no frame, the identity
      {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    UL pts = PlantRing(1990000 + (UL)(&c - cases), true);
    std::vector<double> heads;
    for (const auto& p : c.a) {
      heads.push_back(sfNewPoi(p[0], p[1], p[2]));
      sfApndNum(heads.back(), pts);
    }
    UL b = PlantRing(1990010 + (UL)(&c - cases), true);
    double count = sfNodeCount();
    // b keeps the nine numbers of the matrix
    Checked([&] { return sf25473(pts, b); }, NineNumbers());
    EXPECT_EQ(sfNodeCount(), count);
    std::vector<double> m = Nums(b);
    ASSERT_EQ(m.size(), 9u);
    for (int i = 0; i < 9; i++) EXPECT_NEAR(m[i], c.m[i], 1e-9) << i;
    for (int i = 0; i < 9; i++) EXPECT_EQ(rbe[i], before[i]) << i;
  }
}

TEST_F(ChainRoots, AngleCorrectedOnceEachWay) {
  // below -180 add 360; at or above 180 subtract 360
  const double l[] = {-180, 360, 180, 360};
  for (UL k = 0; k < 4; k++) SetLit(LitCell(30159, k), l[k]);
  struct Case {
    double in, out;
  } cases[] = {{-181, 179}, {-180, -180}, {179.5, 179.5}, {180, -180}, {900, 540}, {-1000, -640}};
  for (const Case& c : cases) EXPECT_EQ(Call(30159, {c.in}), c.out) << c.in;
}

// ---------------------------------------------------------------------------
// Size classes.

class SizeClasses : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({108712});
    sfDeclNumAtr(108712);
  }
  void TearDown() override {
    for (double* g : {&g89776, &g89783, &g89789, &g89795, &g89801, &g89807}) *g = 0;
    RecordSection::TearDown();
  }
  static void Limits(std::initializer_list<double> l) {
    double* g[6] = {&g89776, &g89783, &g89789, &g89795, &g89801, &g89807};
    UL i = 0;
    for (double x : l) *g[i++] = x;
  }
};

TEST_F(SizeClasses, LimitsFromThreeHandParts) {
  // factors 2, 3, 0.5; result 66
  const double l[] = {2, 3, 0.5, 66};
  for (UL k = 0; k < 4; k++) SetLit(LitCell(30034, k), l[k]);
  std::map<double, double> vol = {{311469, 10}, {401370, 100}, {402367, 1000}};
  StandIn volume(24437, [&](const std::vector<double>& a) { return vol[a[0]]; });
  EXPECT_EQ(Call(30034), 66);
  EXPECT_EQ((std::vector<double>{g89776, g89783, g89789, g89795, g89801, g89807}),
            (std::vector<double>{10, 20, 60, 100, 1000, 500}));
  EXPECT_EQ(Call(29606, {311469}), 10);
}

TEST_F(SizeClasses, FirstBoundAtOrAboveWins) {
  for (UL k = 0; k < 6; k++) SetLit(LitCell(29621, k), 1);
  Limits({1, 2, 3, 4, 5, 6});
  struct Case {
    double x, word;
  } cases[] = {{0.5, 397122}, {1, 397122}, {1.01, 391922}, {3, 395221}, {4, 384260},
               {5, 393096},   {6, 375566}, {6.5, 389285}};
  for (const Case& c : cases) EXPECT_EQ(Call(29621, {c.x}), c.word) << c.x;
  // bounds that do not increase: a value above bound 1 but below bound 2
  // (which is above bound 3) takes class 2; with multipliers the bounds move
  Limits({1, 10, 2, 4, 5, 6});
  EXPECT_EQ(Call(29621, {3}), 391922);
  SetLit(LitCell(29621, 0), 4);
  EXPECT_EQ(Call(29621, {3}), 397122);
  // the volume of a block object: through sf29606
  StandIn volume(24437, 3.5);
  EXPECT_EQ(Call(29752, {123}), 397122);
}

TEST_F(SizeClasses, DistanceToThePartnerAndNoPartner) {
  for (UL k = 0; k < 6; k++) SetLit(LitCell(29621, k), 1);
  Limits({1, 2, 3, 4, 5, 6});
  SetLit(LitCell(29954, 0), 0);
  SetLit(LitCell(29954, 1), 77);
  StandIn del(29567, [](const std::vector<double>& a) {
    sfDelPoi(a[0]);
    return 0.0;
  });
  StandIn len(29713, [](const std::vector<double>& a) {
    return std::sqrt(sfPoiX(a[0]) * sfPoiX(a[0]) + sfPoiY(a[0]) * sfPoiY(a[0]) + sfPoiZ(a[0]) * sfPoiZ(a[0]));
  });
  {
    StandIn vec(29736, [](const std::vector<double>&) { return sfNewPoi(3, 4, 0); });
    EXPECT_EQ(Call(29954, {1}), 393096) << "distance 5, at bound 5";
  }
  // no partner: no vector to measure, the failure literal and no point
  // handed to the length
  StandIn vec(29736, 0.0);
  UL calls = len.Calls();
  EXPECT_EQ(Call(29954, {1}), 77);
  EXPECT_EQ(len.Calls(), calls);
}

}  // namespace chain_roots_test
