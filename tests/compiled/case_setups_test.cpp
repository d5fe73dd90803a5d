// Case set-up words: what each hands to the case builder, the globals it
// sets, that name lists are copied and never changed, that a second run only
// stamps what the first stored, and the number attributes of sf25105.
#include <map>

#include "compiled/traced_procedures/traced_procedures.h"
#include "entry_fixture.h"

namespace case_setups_test {

const UL kHeads[] = {94702,  98656,  99956,  100361, 101006, 101454, 108574, 108596, 108824, 108830, 108876,
                     108881, 125413, 135140, 148320, 174536, 174763, 174788, 174812, 174823, 174893, 174948,
                     174960, 174997, 175080, 175098, 175248, 175356, 175398, 175511, 175523, 175673, 175676,
                     175729, 175819, 175829, 175830, 175981, 176030, 176144, 176148, 176237, 176580, 176669,
                     176670, 176770, 176779, 176870, 176913, 176981, 177020, 177044, 177063, 177148, 177170,
                     177189, 177219, 177345, 177369, 178003, 178043, 178073, 178223, 178233, 178268, 178522,
                     178585, 108864, 152521};
const UL kLists[] = {175132, 177157, 175506, 175951, 175701, 175822, 175872, 178149,
                     176274, 177360, 175637, 176812, 178697, 179752, 179758};
const UL kLits[] = {174526, 174547, 174647, 174651, 174668, 174943, 175125, 175247, 175251, 175503, 175623,
                    175799, 175944, 176026, 176060, 176062, 176069, 176076, 176104, 176223, 176283, 176323,
                    176419, 176448, 176619, 176705, 176729, 176844, 176933, 177069, 177137, 177164, 177177,
                    177194, 177198, 177323, 177395, 177998, 178063, 178108, 178133, 178178, 178283, 178359,
                    178553, 178583, 178707, 179715, 179720, 179725, 179730, 179735, 179740, 179746, 179750};

class CaseSetups : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    for (UL c : kHeads) PlantRing(c);
    // each list holds two names of its own
    for (UL l : kLists) {
      std::string s = std::to_string(l);
      PlantList(l, {W(("name" + s + "a").c_str()), W(("name" + s + "b").c_str())});
    }
    // distinct small numbers in the literal cells
    double x = 101;
    for (UL c : kLits) SetLit(c, x++);
    for (UL a : {108824u, 108830u, 108876u, 108881u, 101454u}) sfDeclNumAtr(a);
    builder = std::make_unique<StandIn>(22650, [this](const std::vector<double>& v) {
      built.push_back({v[0], (double)Elems(CodeOf(v[1])).at(0), (double)Elems(CodeOf(v[2])).at(0), v[3]});
      return 0.0;
    });
    entries = std::make_unique<StandIn>(21137, [this](const std::vector<double>& v) {
      named.push_back({CodeOf(v[2]), Elems(CodeOf(v[2]))});
      return 0.0;
    });
    pairs = std::make_unique<StandIn>(21129, [this](const std::vector<double>& v) {
      named.push_back({CodeOf(v[1]), Elems(CodeOf(v[1]))});
      return 0.0;
    });
    find = std::make_unique<StandIn>(21211, [this](const std::vector<double>& v) {
      UL& e = found[{CodeOf(v[0]), CodeOf(v[2])}];
      if (e == 0) e = onewNoHis();
      return (double)e;
    });
    trace = std::make_unique<StandIn>(22805, 0.0);
  }
  void TearDown() override {
    builder.reset(), entries.reset(), pairs.reset(), find.reset(), trace.reset();
    EntryTest::TearDown();
  }
  static double Lit(UL c) { return oVC(c); }
  std::unique_ptr<StandIn> builder, entries, pairs, find, trace;
  std::vector<std::vector<double>> built;
  std::vector<std::pair<UL, std::vector<UL>>> named;
  std::map<std::pair<UL, UL>, UL> found;
};

struct CaseWord {
  UL code;
  std::vector<UL> lists;  // in the order the word uses them
  UL p, first, second, q;
  std::vector<std::pair<double*, UL>> globals;
};

TEST_F(CaseSetups, EachCaseGoesToTheBuilderWithItsGlobals) {
  const CaseWord words[] = {
      {25027, {175132}, 176060, 98656, 175511, 176283, {}},
      {25036, {177157, 175506}, 178707, 174788, 174536, 176933, {}},
      {25088, {175951, 175701}, 174651, 175356, 175080, 175251, {{&g90647, 176076}, {&g90652, 176026}}},
      {25096, {175822, 175872}, 174547, 174823, 175248, 174647, {{&g90790, 175247}}},
      {25105,
       {178149, 176274, 177360, 175637, 176812, 178697},
       178178,
       177020,
       178043,
       177395,
       {{&g90578, 177998},
        {&g90583, 175799},
        {&g90588, 177164},
        {&g90563, 178553},
        {&g90568, 175503},
        {&g90573, 177177},
        {&g90790, 175125}}},
      {25113, {179752, 179758}, 179735, 175356, 175080, 179740, {{&g90647, 179746}, {&g90652, 179750}}},
  };
  for (const CaseWord& w : words) {
    SCOPED_TRACE(w.code);
    built.clear();
    named.clear();
    for (auto& g : w.globals) *g.first = 0;
    sJumpAndDoSF(w.code);
    EXPECT_TRUE(ScratchRegister().empty());
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0], (std::vector<double>{Lit(w.p), (double)w.first, (double)w.second, Lit(w.q)}));
    for (auto& g : w.globals) EXPECT_EQ(*g.first, Lit(g.second)) << g.second;
    ASSERT_EQ(named.size(), w.lists.size());
    for (size_t i = 0; i < named.size(); i++) {
      EXPECT_NE(named[i].first, w.lists[i]) << "a copy of the list";
      EXPECT_EQ(named[i].second, Elems(w.lists[i]));
      EXPECT_EQ(Elems(w.lists[i]).size(), 2u) << "the list itself is unchanged";
    }
  }
}

TEST_F(CaseSetups, SecondRunOnlyStampsWhatTheFirstStored) {
  // what one more number under a number attribute an object holds costs: a
  // number value is a new number variable each time it is stored
  UL o = onewNoHis();
  PutNum(o, 108824, 1);
  UL before = LiveCells();
  PutNum(o, 108824, 2);
  long number = (long)(LiveCells() - before);
  // per word: the numbers it stores, and the number attributes it declares
  // (each declaration appends one cell)
  const struct {
    UL code;
    long numbers, declared;
  } words[] = {{25027, 2, 0}, {25036, 0, 0}, {25088, 3, 0}, {25096, 4, 0}, {25105, 11, 3}, {25113, 3, 0}};
  for (const auto& w : words) {
    SCOPED_TRACE(w.code);
    sJumpAndDoSF(w.code);
    // the case builder stands in and keeps nothing: the second run adds only
    // the new numbers and declarations, and frees its working rings
    CallKeeping(w.code, {}, w.numbers * number + w.declared);
  }
}

TEST_F(CaseSetups, RangeEntriesAndSettings) {
  sf25088();
  UL e = found.at({175830, 135140});
  EXPECT_TRUE(Holds(e, 152521, 108864));
  EXPECT_EQ(First(e, 108824), Lit(176104));
  EXPECT_EQ(First(e, 108830), Lit(176729));
  EXPECT_EQ(First(175981, 101454), Lit(174526));
  EXPECT_EQ(First(175356, 108574), 175981);
  EXPECT_EQ(First(175080, 135140), 177189);
  sf25113();
  UL f = found.at({175981, 178522});
  EXPECT_EQ(First(f, 100361), 175830);
  std::vector<UL> bounds = ValuesOf(found.at({175830, 135140}), 108824);
  ASSERT_EQ(bounds.size(), 2u) << "the second case's bound is added";
  EXPECT_EQ(GVC(bounds[1]), Lit(179715));
}

TEST_F(CaseSetups, NumberAttributesAndTwoSubRecords) {
  sf25105();
  for (auto [a, cell] : {std::pair{176670u, 178063u}, {176770u, 178108u}, {176870u, 178133u}}) {
    EXPECT_EQ(sfIsNumAtr(a), 1) << a;
    EXPECT_TRUE(Holds(a, 148320, 148320)) << a;
    EXPECT_EQ(First(178043, a), Lit(cell)) << a;
  }
  EXPECT_EQ(ValuesOf(177020, 178223), (std::vector<UL>{177219, 177369}));
  EXPECT_EQ(First(177219, 108876), Lit(174943));
  EXPECT_EQ(First(177369, 108881), Lit(177069));
}

}  // namespace case_setups_test
