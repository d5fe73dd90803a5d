// Steps of the record walk: up to the linking record (an action record
// without one hands its pending object on), down to a linked record by the
// first-open or the best rule, any other kind or direction to the none
// cell; the procedure of each kind, and 111237 for a kind without one.
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace walk_steps_test {

constexpr UL kLink = 104685, kClass = 105040;

class WalkSteps : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, kClass, 112378, 672350, 672367, 672382, 104736, 103635, 112351, 133222, 174154, 148287});
    const std::pair<UL, double> lits[] = {{672247, 9001}, {672252, 31}, {672338, 0},  {672352, 0}, {672257, 32},
                                          {672277, 1},    {672286, 2},  {672262, 3},  {672267, 4}, {673442, 9002}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    g88172 = 0;
  }
};

TEST_F(WalkSteps, UpToTheLinkingRecordAndDownByTheRule) {
  UL parent = Obj(), a = Obj();
  Put(parent, kLink, a);
  Put(a, kClass, 112351);
  EXPECT_EQ(Checked([&] { return sf32880(a, 196718); }), parent);
  // an action record without a linking record hands its pending object on
  UL root = Obj(), pending = Obj();
  Put(root, kClass, 104736);
  Put(root, 672350, pending);
  EXPECT_EQ(sf32880(root, 196718), 0);
  EXPECT_EQ(ValuesOf(pending, 672367), (std::vector<UL>{672382}));
  EXPECT_TRUE(ValuesOf(root, 672350).empty());
  // down: the first-open rule or the best one, with the kind's cells
  std::vector<double> firsts, bests;
  StandIn first(18526, [&](const std::vector<double>& v) {
    firsts.push_back(v[1]);
    return 50.0;
  });
  StandIn best(18517, [&](const std::vector<double>& v) {
    bests.push_back(v[1]);
    return 51.0;
  });
  Put(a, 112378, 148287);
  EXPECT_EQ(Checked([&] { return sf32880(a, 199146); }), 50);
  UL branch = Obj();
  Put(branch, kClass, 103635);
  EXPECT_EQ(Checked([&] { return sf32880(branch, 199146); }), 51);
  EXPECT_EQ(R6(firsts), (std::vector<double>{3}));
  EXPECT_EQ(R6(bests), (std::vector<double>{2}));
  // another kind, and the none record
  UL other = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf32880(other, 196718); })), 32);
  EXPECT_EQ(R6(Checked([] { return sf32880(9001, 196718); })), 31);
}

TEST_F(WalkSteps, EachKindRunsItsProcedure) {
  StandIn action(32744, 1.0), branch(32725, 2.0), kind3(33055, 3.0), kind4(19696, 4.0);
  const struct {
    UL kind;
    double want;
  } cases[] = {{104736, 1}, {103635, 2}, {133222, 3}, {174154, 4}, {112351, 111237}};
  for (const auto& c : cases) {
    UL a = Obj();
    Put(a, kClass, c.kind);
    EXPECT_EQ(Checked([&] { return sf32716(a); }), c.want) << c.kind;
  }
}

}  // namespace walk_steps_test
