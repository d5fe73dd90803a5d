// The polygon expansion step: the first record of an expansion, a record
// holding a polygon to carry, a record holding a carried polygon, and the
// records that close.
#include "shape_fixture.h"

namespace polygon_expansion_test {

class PolygonExpansion : public ShapeTest {
 public:
  void SetUp() override {
    ShapeTest::SetUp();
    SetLit(281081, 0);
    SetLit(285135, 1);
    SetLit(281277, 3);
    SetLit(282599, 0);
    const std::pair<UL, const char*> kWords[] = {
        {284890, "NoTreeRoot"},   {284920, "FirstRecord"}, {285125, "NothingToCarry"},
        {285290, "Carrying"},     {271930, "Joining"},     {268740, "JoinFailed"},
        {282849, "NoNeighbour"},  {282974, "Neighbour"},   {285225, "Successor"},
    };
    for (const auto& [c, n] : kWords) PlantWord(c, n);
    root = Obj();
    o = Obj();
    Chain({root, o});
  }
  bool Shown(const char* w) { return Screen().find(w) != std::string::npos; }
  // A new record of the expansion with a value under atr.
  static long RecordCells(double atr, double v) {
    return StoreCells({{105040, 112351}, {274764, 274764}, {285353, 285353}, {atr, v}});
  }
  UL root = 0, o = 0;
};

TEST_F(PolygonExpansion, FirstRecordGetsOneSuccessor) {
  ChainWords chain;
  const UL p1 = Obj(), p2 = Obj();
  Put(root, 285045, p1);
  Put(root, 285045, p2);
  for (bool both : {false, true}) {
    const UL first = Obj();
    PlantChain(kLink, {root, first});
    Put(first, 273334, 273334);
    if (both) Put(first, 285353, 285353);  // both marks: still a first record
    const long kept = StoreCells({{kLink, sfNewRing()}}, false) + RecordCells(275500, p1);
    EXPECT_EQ(Call(25421, {(double)first}, kept), 111237.0);
    std::vector<UL> s = Vals(first, kLink);
    ASSERT_EQ(s.size(), 1u) << "one successor, whatever the number of polygons";
    EXPECT_EQ(Vals(s[0], 275500), std::vector<UL>{p1});
    EXPECT_TRUE(Has(s[0], 285353, 285353));
    EXPECT_TRUE(Has(s[0], 274764, 274764));
  }
  EXPECT_TRUE(Shown("FirstRecord"));
  EXPECT_TRUE(Shown("Successor"));
}

TEST_F(PolygonExpansion, ClosingCasesStoreFailure) {
  ChainWords chain;
  StandIn carry(26755, [](const std::vector<double>& a) {
    sfClearRing(a[2]);
    return 0.0;
  });
  const UL loose = Obj();
  Put(loose, 273334, 273334);
  const UL first = Obj();
  PlantChain(kLink, {root, first});
  Put(first, 273334, 273334);
  const UL toCarry = Obj();
  PlantChain(kLink, {root, toCarry});
  Put(toCarry, 285353, 285353);
  Put(toCarry, 275500, Obj());
  const UL other = Obj();
  PlantChain(kLink, {root, other});
  struct {
    UL r;
    const char* shown;
  } const kCases[] = {
      {loose, "NoTreeRoot"}, {first, "NothingToCarry"}, {toCarry, "Carrying"}, {other, nullptr}};
  for (const auto& k : kCases) {
    EXPECT_EQ(Call(25421, {(double)k.r}, OutcomeCells(90337)), 127809.0) << k.r;
    EXPECT_EQ(Vals(k.r, kOutcome), std::vector<UL>{90337}) << k.r;
    EXPECT_TRUE(Vals(k.r, kLink).empty()) << k.r;
    if (k.shown) EXPECT_TRUE(Shown(k.shown)) << k.shown;
  }
  EXPECT_EQ(carry.Calls(), 1u);
}

TEST_F(PolygonExpansion, PolygonToCarryGetsOneSuccessorPerCarriedPolygon) {
  ChainWords chain;
  const UL v = Obj(), x1 = Obj(), x2 = Obj();
  Put(o, 285353, 285353);
  Put(o, 275500, v);
  StandIn carry(26755, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[0], (double)o);
    EXPECT_EQ(a[1], (double)v);
    sfClearRing(a[2]);
    sfApndVal(x1, a[2]);
    sfApndVal(x2, a[2]);
    return 0.0;
  });
  const long onO = StoreCells({{kLink, sfNewRing()}, {112378, 112342}, {kLink, sfNewRing()}, {112378, 112342}}, false);
  const long kept = onO + RecordCells(273134, x1) + RecordCells(273134, x2);
  EXPECT_EQ(Call(25421, {(double)o}, kept), 111237.0);
  std::vector<UL> s = Vals(o, kLink);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(Vals(s[0], 273134), std::vector<UL>{x1});
  EXPECT_EQ(Vals(s[1], 273134), std::vector<UL>{x2});
  EXPECT_EQ(Vals(o, 112378), std::vector<UL>{112342}) << "one value, however many successors";
}

TEST_F(PolygonExpansion, CarriedPolygonJoinsThenClosesOrMovesOn) {
  ChainWords chain;
  const UL n = Obj();
  struct {
    double join, neighbour;
    double want;
    UL outcome;
    UL composites;
    const char* shown;
  } const kCases[] = {
      {3, 0, 127809, 90337, 0, "JoinFailed"},
      {10, 0, 127809, 103510, 1, "NoNeighbour"},
      {10, (double)n, 111237, 0, 0, "Neighbour"},
  };
  for (const auto& k : kCases) {
    const UL r = Obj();
    PlantChain(kLink, {root, r});
    Put(r, 285353, 285353);
    Put(r, 273134, Obj());
    StandIn join(26797, k.join), choose(26729, k.neighbour), composite(26684, 0.0);
    const long kept = k.outcome ? OutcomeCells(k.outcome)
                                : StoreCells({{kLink, sfNewRing()}}, false) + RecordCells(275500, n);
    EXPECT_EQ(Call(25421, {(double)r}, kept), k.want) << k.shown;
    EXPECT_EQ(Vals(r, kOutcome), k.outcome ? std::vector<UL>{k.outcome} : std::vector<UL>{}) << k.shown;
    EXPECT_EQ(composite.Calls(), k.composites) << k.shown;
    EXPECT_EQ(choose.Calls(), k.join == 3 ? 0u : 1u) << k.shown;
    EXPECT_TRUE(Shown(k.shown)) << k.shown;
    if (!k.outcome) {
      std::vector<UL> s = Vals(r, kLink);
      ASSERT_EQ(s.size(), 1u);
      EXPECT_EQ(Vals(s[0], 275500), std::vector<UL>{n});
      EXPECT_FALSE(Has(s[0], 273134, 0));
    }
  }
  EXPECT_TRUE(Shown("Joining"));
}

}  // namespace polygon_expansion_test
