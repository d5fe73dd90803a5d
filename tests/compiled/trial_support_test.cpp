// Trial support words: the literal of each fixed object and of any other;
// the trace report asks for a lower axis only of an object with a block;
// the clean-up runs from the top of the chain down to the object.
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace trial_support_test {

constexpr UL kLink = 104685, kBlk = 108712;

class TrialSupport : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, kBlk});
    sfDeclNumAtr(kBlk);
  }
};

TEST_F(TrialSupport, EachFixedObjectHasItsLiteral) {
  const std::pair<UL, double> lits[] = {{643630, 1}, {643705, 2}, {644800, 3}, {644486, 4}, {644614, 5}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  struct Case {
    double object, want;
  } cases[] = {{434664, 1}, {479182, 2}, {357021, 3}, {516131, 4}, {4242, 5}};
  for (const Case& c : cases) EXPECT_EQ(R6(Checked([&] { return sf37469(c.object); })), c.want) << c.object;
}

TEST_F(TrialSupport, TheReportAsksForALowerAxisOnlyOfAnObjectWithABlock) {
  const std::pair<UL, double> lits[] = {{642845, 0}, {642865, 0}, {642885, 31}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  StandIn axis(31484, [](const std::vector<double>& v) { return sfNewPoi(v[1], v[2], 0); });
  StandIn point(26428, 0.0);
  std::vector<double> traced;
  StandIn codes(22805, [&](const std::vector<double>& v) {
    traced.push_back(v[0]);
    return 0.0;
  });
  PlantBlock(1);
  UL a = Obj(), b = Obj();
  PutNum(a, kBlk, 1);
  EXPECT_EQ(R6(Checked([&] { return sf37581(a, b, 0); })), 31);
  // a in the report, b in the report and again for its missing block
  EXPECT_EQ(traced, (std::vector<double>{(double)a, (double)b, (double)b}));
  EXPECT_EQ(point.Calls(), 3u);
}

TEST_F(TrialSupport, TheCleanUpRunsFromTheTopOfTheChainDown) {
  SetLit(644884, 41);
  UL x2 = Obj(), x1 = Obj(), a = Obj();
  Put(x2, kLink, x1);
  Put(x1, kLink, a);
  StandIn clean(37207, 0.0);
  EXPECT_EQ(R6(Checked([&] { return sf37494(a); })), 41);
  ASSERT_EQ(clean.Calls(), 3u);
  EXPECT_EQ(clean.Args(0)[0], x2);
  EXPECT_EQ(clean.Args(1)[0], x1);
  EXPECT_EQ(clean.Args(2)[0], a);
}

}  // namespace trial_support_test
