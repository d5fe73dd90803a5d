// Pair relations: each relation word of a pair is run once, answers passed
// over add nothing, the found relations are listed as quadruples, a record
// refused by the rotation list keeps its quadruple but not the result, word
// 433508 in the second list is passed over, and the switch off empties the
// result ring only. The candidate trace names the node and its holder.
#include <map>
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace pair_relations_test {

class PairRelations : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({447425, 443525, 440220, 433508, 456073, 455882});
    const std::pair<UL, double> lits[] = {{657819, 1}, {652773, 31}, {655898, 32}, {655006, 33}, {657532, 9001},
                                          {650852, 0}, {654756, 5},  {654881, 9002}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    g88594 = 1;
    g90695 = 0;
  }
};

TEST_F(PairRelations, FoundRelationsAreListedOnceAndPassedOverAnswersAreNot) {
  UL e = Obj(), f = Obj(), r1 = Obj(), r2 = Obj(), r3 = Obj(), ans = Obj();
  Put(e, 447425, r1);
  Put(e, 447425, r2);
  Put(f, 443525, r2);
  Put(f, 443525, r3);
  std::map<double, double> answers = {{(double)r1, 103510}, {(double)r2, (double)ans}, {(double)r3, 10802}};
  std::vector<double> ran;
  StandIn run(28370, [&](const std::vector<double>& a) {
    ran.push_back(a[2]);
    return answers[a[2]];
  });
  double a = ArgRing({e}), b = ArgRing({f, 433508}), c = ArgRing({Obj()});
  EXPECT_EQ(R6(sf31463(a, b, c)), 33);
  EXPECT_EQ(ran, (std::vector<double>{(double)r1, (double)r2, (double)r3}));  // r2 once
  EXPECT_EQ(ElemsOf(c), (std::vector<UL>{e, f, r2, ans}));
  // with the level reached a relation the rotation list refuses stays
  // listed but does not count
  g90695 = 5;
  StandIn record(31765, 9002.0);
  EXPECT_EQ(R6(sf31463(a, b, c)), 32);
  EXPECT_EQ(ElemsOf(c), (std::vector<UL>{e, f, r2, ans}));
  EXPECT_EQ(record.Args(0), (std::vector<double>{(double)e, (double)f, (double)r2, 103510}));
  // switched off: the ring is emptied and nothing runs
  g88594 = 0;
  EXPECT_EQ(R6(Checked([&] { return sf31463(a, b, c); }, -4)), 31);
  EXPECT_TRUE(ElemsOf(c).empty());
  for (double r : {a, b, c}) oValiDelRing(CodeOf(r));
}

TEST_F(PairRelations, EmptyListsGiveNothing) {
  double a = ArgRing({}), b = ArgRing({}), c = ArgRing({});
  EXPECT_EQ(R6(Checked([&] { return sf31463(a, b, c); })), 32);
  EXPECT_TRUE(ElemsOf(c).empty());
  for (double r : {a, b, c}) oValiDelRing(CodeOf(r));
}

TEST_F(PairRelations, TheCandidateTraceNamesTheNodeAndItsHolder) {
  const std::pair<UL, double> lits[] = {{651988, 41}, {655223, 9001}, {657397, 0}, {655205, 0}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  UL ring = Obj(), node = Obj(), holder = Obj();
  Put(node, 456073, ring);
  Put(holder, 455882, node);
  StandIn rings(22812, 0.0), codes(22805, 0.0);
  EXPECT_EQ(R6(Checked([&] { return sf37293(ring); })), 41);
  ASSERT_EQ(rings.Calls(), 2u);
  EXPECT_EQ(rings.Args(0)[0], ring);
  EXPECT_EQ(rings.Args(1)[0], node);
  EXPECT_EQ(codes.Args(0)[0], holder);
  EXPECT_EQ(R6(Checked([] { return sf37293(9001); })), 41);
  EXPECT_EQ(rings.Calls(), 2u);
}

}  // namespace pair_relations_test
