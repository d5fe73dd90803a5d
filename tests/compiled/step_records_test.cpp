// Step records and the walk step: one step of the walk over the record tree,
// the choice of expansion by a record's marks, the root maker, the nearest
// record of a chain that holds a value, the word chosen by a global and the
// two-part record maker.
#include "shape_fixture.h"

namespace step_records_test {

class StepRecords : public ShapeTest {
 public:
  // The cells of a link from an object without successors to a new record.
  static long LinkCells() {
    double v = sfNewRing();
    return StoreCells({{kLink, v}}, false);
  }
};

class WalkStep : public StepRecords {
 public:
  void SetUp() override {
    StepRecords::SetUp();
    const std::pair<UL, double> kCells[] = {{282535, 0}, {283421, 7}, {281904, 0}, {283005, 1},
                                            {281562, 0}, {281086, 1}, {274625, 2}, {283038, 5},
                                            {283516, 0}, {283481, 0}};
    for (const auto& [c, x] : kCells) SetLit(c, x);
    PlantWord(282963, "RecordFails");
    PlantWord(283376, "MixedOutcomes");
    PlantWord(283346, "Halted");
    PlantWord(283591, "NoSuccessorPicked");
    p = Obj();
    o = Obj();
    s = Obj();
    Chain({p, o});
  }
  UL p = 0, o = 0, s = 0;
};

TEST_F(WalkStep, RecordWithSuccessors) {
  Put(o, kLink, s);
  struct {
    double decided, combined;
    UL stop;        // cell 283005
    UL noSucc3;     // cell 281904
    double want;    // 0: the predecessor
    UL outcome;     // stored on o, 0 for none
    const char* what;
  } const kCases[] = {
      {1, 103510, 1, 0, 0, 103510, "decided: the combined outcome, then up"},
      {1, 7, 1, 0, 0, 90337, "a mixed combination fails the record"},
      {0, 0, 1, 0, -1, 0, "undecided: the successor picked"},
      {0, 0, 132228, 0, 0, 90337, "the stop word fails the record"},
      {0, 0, 1, 1, 0, 90337, "the first successor is the fourth step's"},
  };
  for (const auto& k : kCases) {
    SetLit(283005, k.stop);
    SetLit(281904, k.noSucc3 ? (double)s : 0.0);
    SetLit(281562, 0);
    StandIn decided(26318, k.decided), combined(26334, k.combined), pick(26326, (double)s);
    const long kept = k.outcome ? OutcomeCells(k.outcome) : 0;
    double r = Call(26308, {(double)o, 1}, kept);
    EXPECT_EQ(r, k.want < 0 ? (double)s : (double)p) << k.what;
    EXPECT_EQ(Vals(o, kOutcome), k.outcome ? std::vector<UL>{k.outcome} : std::vector<UL>{}) << k.what;
    EXPECT_EQ(decided.Calls(), 1u) << k.what;
    sf18500(o, kOutcome);
  }
  const std::string scr = Screen();
  EXPECT_LT(scr.find("MixedOutcomes"), scr.find("RecordFails"));
}

TEST_F(WalkStep, RecordWithoutSuccessorsIsExpanded) {
  StandIn decided(26318, 0.0);
  StandIn pick(26326, (double)s);
  struct {
    double m, expansion;
    double want;
    const char* what;
  } const kCases[] = {
      {1, 282104, 282177, "the pairing step ends the walk"},
      {2, 282104, 282177, "the expansion ends the walk"},
      {2, 127809, -1, "closed: up to the predecessor"},
      {2, 5, 283456, "halted"},
      {2, 111237, (double)s, "expanded: the successor picked"},
      {3, 282104, (double)s, "another mode expands nothing"},
  };
  for (const auto& k : kCases) {
    StandIn pairing(26073, k.expansion), expand(25404, k.expansion);
    EXPECT_EQ(Call(26308, {(double)o, k.m}), k.want < 0 ? (double)p : k.want) << k.what;
    EXPECT_EQ(pairing.Calls(), k.m == 1 ? 1u : 0u) << k.what;
    EXPECT_EQ(expand.Calls(), k.m == 2 ? 1u : 0u) << k.what;
  }
  {
    StandIn expand(25404, 111237.0);
    StandIn none(26326, 0.0);
    EXPECT_EQ(Call(26308, {(double)o, 2}), 283601.0);
    EXPECT_NE(Screen().find("NoSuccessorPicked"), std::string::npos);
  }
  StandIn expand(25404, 127809.0);
  EXPECT_EQ(Call(26308, {(double)Obj(), 2}), 283446.0) << "a record without a predecessor";
}

TEST_F(StepRecords, ExpansionByMarks) {
  ChainWords chain;
  StandIn path(25447, 111237.0), polygon(25421, 127809.0);
  // a path root: one successor with the first-record marks
  const UL root = Obj();
  Put(root, 281195, 281195);
  Put(root, 104140, 104140);
  const long kept = LinkCells() + StoreCells({{105040, 112351}, {274764, 274764}, {282276, 282276}, {281195, 281195}});
  EXPECT_EQ(Call(25404, {(double)root}, kept), 111237.0);
  std::vector<UL> succ = Vals(root, kLink);
  ASSERT_EQ(succ.size(), 1u);
  EXPECT_TRUE(Has(succ[0], 282276, 282276));
  EXPECT_TRUE(Has(succ[0], 281195, 281195));
  EXPECT_TRUE(Has(succ[0], 274764, 274764));
  EXPECT_EQ(path.Calls(), 0u);

  struct {
    UL mark;
    double want;
    UL pathCalls, polygonCalls;
  } const kCases[] = {{281195, 111237, 1, 0}, {273334, 127809, 0, 1}, {285353, 127809, 0, 1}};
  UL pc = 0, gc = 0;
  for (const auto& k : kCases) {
    const UL r = Obj();
    Put(r, k.mark, k.mark);
    EXPECT_EQ(Call(25404, {(double)r}), k.want) << k.mark;
    pc += k.pathCalls;
    gc += k.polygonCalls;
    EXPECT_EQ(path.Calls(), pc) << k.mark;
    EXPECT_EQ(polygon.Calls(), gc) << k.mark;
  }
  const UL plain = Obj();
  Put(plain, 281195, 1);  // not its own word: no mark
  EXPECT_EQ(Call(25404, {(double)plain}, OutcomeCells(90337)), 127809.0);
  EXPECT_EQ(Vals(plain, kOutcome), std::vector<UL>{90337});
}

TEST_F(StepRecords, NewRoot) {
  SetLit(269595, 0);
  const UL e1 = Obj(), e2 = Obj(), v = Obj();
  const UL r = ListOf({e1, e2});
  const std::vector<std::pair<double, double>> marks = {
      {105040, 112351}, {104140, 104140}, {161949, 161949}, {274764, 274764}};
  for (UL value : {v, (UL)0}) {
    std::vector<std::pair<double, double>> stores = {{268345, e1}, {268345, e2}};
    if (value) stores.push_back({178344, value});
    stores.insert(stores.end(), marks.begin(), marks.end());
    UL o = (UL)Call(25396, {(double)r, (double)value}, StoreCells(stores));
    EXPECT_EQ(Vals(o, 268345), (std::vector<UL>{e1, e2}));
    EXPECT_EQ(Vals(o, 178344), value ? std::vector<UL>{v} : std::vector<UL>{});
    for (const auto& [a, w] : marks) EXPECT_TRUE(Has(o, (UL)a, (UL)w)) << a;
  }
}

// The root's edges are stored through the ring store, which must give each
// value its back-link whatever operand an earlier operation left behind: the
// holder queries of an edge (its users) find the root.
TEST_F(StepRecords, RingStoreLinksEveryValueBack) {
  const UL e1 = Obj(), e2 = Obj();
  const UL o = (UL)sfNewRing();
  tv = ListOf({});  // a list ring left as the value operand
  sf19567(o, 268345, ListOf({e1, e2}));
  EXPECT_EQ(library::FirstHolder(e1, 268345), (double)o);
  EXPECT_EQ(library::FirstHolder(e2, 268345), (double)o);
  SetLit(269595, 0);
  tv = ListOf({});
  const UL root = (UL)sf25396(ListOf({e2}), 0);
  EXPECT_EQ(library::FirstHolder(e2, 268345), (double)o) << "the first holder stays";
  std::vector<UL> users;
  to = oque;
  ta = 268345;
  tv = e2;
  oTP();
  tq1();
  users = Elems(u6h);
  FreeTq1Rings();
  EXPECT_EQ(users, (std::vector<UL>{o, root}));
}

TEST_F(StepRecords, NearestRecordHoldingAValue) {
  SetLit(277943, 5);
  SetLit(267749, 0);
  const UL root = Obj(), a = Obj(), b = Obj(), v = Obj(), w = Obj();
  Chain({root, a, b});
  Put(b, 150001, w);
  Put(a, 150001, v);
  Put(root, 150001, v);
  struct {
    UL o, v;
    double want;
  } const kCases[] = {{b, w, (double)b}, {b, v, (double)a}, {a, v, (double)a}, {b, Obj(), 271238}, {5, v, 272693}};
  for (const auto& k : kCases) EXPECT_EQ(Call(25439, {(double)k.o, 150001, (double)k.v}), k.want) << k.o;
}

TEST_F(StepRecords, NearestRecordOnACyclicChainEnds) {
  SetLit(277943, 5);
  SetLit(267749, 0);
  const UL x = Obj(), y = Obj(), z = Obj();
  PlantChain(kLink, {x, y, z, x});
  EXPECT_EQ(Call(25439, {(double)x, 150001, (double)Obj()}), 271238.0);
  EXPECT_NE(Screen().find("ChainValueOvr"), std::string::npos);
}

TEST_F(StepRecords, WordChosenByTheGlobal) {
  const UL kCellsOf[] = {268002, 268793, 278640, 278954, 278679, 269313};
  const double kWords[] = {276538, 269517, 277274, 274324, 275918, 271792};
  for (int i = 0; i < 6; i++) SetLit(kCellsOf[i], i + 1);
  SetLit(278679, 2);  // the same as the second: the first equal one wins
  for (int g = 1; g <= 7; g++) {
    g90534 = g;
    const UL r = ListOf({Obj(), Obj()});
    const double want = g == 7 ? 270369 : g == 5 ? 270369 : kWords[g - 1];
    EXPECT_EQ(Call(42125, {0, (double)r}, Becomes(r, 0)), want) << g;
    EXPECT_TRUE(Elems(r).empty()) << g;
  }
  g90534 = 2;
  EXPECT_EQ(Call(42125, {0, (double)ListOf({})}), 269517.0);
}

TEST_F(StepRecords, TwoPartRecord) {
  SetLit(283738, 0);
  SetLit(284295, 42);
  const UL a = Obj(), b = Obj(), c = Obj(), d = Obj(), e = Obj();
  for (UL extra : {e, (UL)0}) {
    std::vector<std::pair<double, double>> os = {{283749, sfNewRing()}, {283602, sfNewRing()}, {108501, 42}};
    if (extra) os.push_back({284490, extra});
    // the twins hold objects of their own: a holder query of a finds the word's part
    const long part = StoreCells({{285212, Obj()}, {284249, Obj()}});
    const long kept = StoreCells(os) + 2 * part;
    EXPECT_EQ(Call(26822, {(double)a, (double)b, (double)c, (double)d, (double)extra}, kept), 0.0);
    const UL x = (UL)library::FirstHolder(a, 284249);
    const UL o = (UL)library::FirstHolder(x, 283749);
    ASSERT_NE(o, 0u);
    const UL y = First(o, 283602);
    EXPECT_EQ(Vals(x, 285212), std::vector<UL>{b});
    EXPECT_EQ(Vals(y, 285212), std::vector<UL>{d});
    EXPECT_EQ(Vals(y, 284249), std::vector<UL>{c});
    EXPECT_EQ(library::Get(o, 108501), 42.0);
    EXPECT_EQ(Vals(o, 284490), extra ? std::vector<UL>{e} : std::vector<UL>{});
    // the next record is found from its own part
    sf18500(x, 284249);
  }
}

}  // namespace step_records_test
