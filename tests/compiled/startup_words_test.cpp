// Start-up words: the globals they set, the number attributes they declare,
// the rings they empty and the facts they store.
#include <algorithm>

#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "translator/compiled_fixture.h"
#include "word_checks.h"

namespace startup_words_test {

class StartupGlobals : public CompiledTest {
 public:
  // How often code stands in the numeric-attribute ring.
  static long Declared(UL code) {
    std::vector<UL> v = Elems(RingNumAtrs);
    return std::count(v.begin(), v.end(), code);
  }
};

struct GlobalCase {
  double* global;
  UL cell;  // the literal cell it is set from
};
// From the first, middle and last steps.
const GlobalCase kGlobals[] = {
    {&g86649, 86657}, {&g86655, 86662}, {&g86672, 86680}, {&g86678, 86685}, {&g87041, 87061},
    {&g88690, 88692}, {&g89088, 89090}, {&g89685, 89720}, {&g90606, 90613}, {&g90637, 90639},
};
const GlobalCase kWordCodes[] = {{&g89762, 89770}, {&g90332, 90337}, {&g90623, 90631}, {&g90701, 90708}};
const UL kSomeRings[] = {87754, 88608, 89055, 90194, 90875};

TEST_F(StartupGlobals, FirstWordSetsGlobalsDeclaresAndEmpties) {
  StandIn more(35213, 0.0);
  double k = 0;
  for (const GlobalCase& c : kGlobals) SetLit(c.cell, 500 + (k += 1));
  for (UL r : kSomeRings) PlantList(r, {W("one"), W("two")});
  size_t before = Elems(RingNumAtrs).size();
  // 41 declarations kept, the 10 elements of the planted rings freed
  EXPECT_EQ(CallKeeping(18465, {}, 41 - 10), 0);
  k = 0;
  for (const GlobalCase& c : kGlobals) {
    EXPECT_NEAR(*c.global, 500 + (k += 1), 1e-3) << c.cell;
    EXPECT_EQ(*c.global, oVC(c.cell)) << c.cell;
  }
  for (const GlobalCase& c : kWordCodes) EXPECT_EQ(*c.global, c.cell);
  EXPECT_EQ(g86696, 86698) << "a literal cell not planted reads as its own code";
  for (UL r : kSomeRings) {
    EXPECT_TRUE(Elems(r).empty()) << r;
    EXPECT_NE(te[r], TeFree) << "the head stays " << r;
  }
  EXPECT_EQ(Elems(RingNumAtrs).size(), before + 41);
  EXPECT_EQ(Declared(87948), 2) << "declared twice";
  EXPECT_EQ(Declared(86775), 1);
  EXPECT_EQ(Declared(90875), 0) << "a ring, not an attribute";
  EXPECT_EQ(more.Calls(), 1u);
}

TEST_F(StartupGlobals, SecondRunDeclaresEveryCodeAgain) {
  StandIn more(35221, 0.0);
  for (UL c : {108574u, 108587u, 108596u, 108615u, 108930u, 94677u, 94702u}) PlantRing(c);
  // the declarations and nine new triples; then the declarations alone, the
  // triples being there already
  EXPECT_EQ(CallKeeping(18472, {}, 253), 0);
  EXPECT_EQ(CallKeeping(18472, {}, 233), 0);
  EXPECT_EQ(more.Calls(), 2u);
  EXPECT_EQ(Declared(106421), 4);
  EXPECT_EQ(Declared(108804), 4);
  EXPECT_EQ(Declared(106373), 2);
  EXPECT_EQ(Declared(108561), 2);
  EXPECT_EQ(sfTripleHolds(108574, 108587, 108587), 1);
  EXPECT_EQ(sfTripleHolds(108930, 108587, 108587), 1);
  EXPECT_EQ(sfTripleHolds(108596, 108587, 108596), 0);
}

TEST_F(StartupGlobals, SecondGroupKeepsTheLastValueOfAGlobalSetTwice) {
  for (UL c : {98656u, 98686u}) PlantRing(c);
  SetLit(98481, 1);
  SetLit(98531, 2);
  SetLit(98836, 3);
  SetLit(97577, 4);
  EXPECT_EQ(CallKeeping(18480, {}, 4), 0) << "one triple with its two back-links";
  EXPECT_EQ(g90768, 2);
  EXPECT_EQ(g89088, 3);
  EXPECT_EQ(g90762, 4);
  EXPECT_EQ(g90207, 98726) << "a word code";
  EXPECT_EQ(g90237, 98811);
  EXPECT_EQ(sfTripleHolds(98656, 98686, 98686), 1);
}

// The globals are rows of the variable exchange: saved into the store and
// loaded back.
TEST_F(StartupGlobals, GlobalsTravelThroughTheExchange) {
  AddVarex(86649, VarexStaticBase + 1);
  AddVarex(90701, VarexStaticBase + 2);
  g86649 = 31.5;
  g90701 = -2;
  sVx2VarStrAll(0);
  g86649 = 0;
  g90701 = 0;
  sVx2VarStrAll(1);
  EXPECT_EQ(g86649, 31.5);
  EXPECT_EQ(g90701, -2);
}
}  // namespace startup_words_test
