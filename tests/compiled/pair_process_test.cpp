// The two-pair process's creator and small words: the creator registers
// the ticket and the record and runs the first step on a record holding
// every argument and global in place; the four fixed objects' axis points
// are traced and deleted; the distance test answers through the condition
// word, a distance equal to the limit not exceeding it.
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace pair_process_test {

class PairProcess : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({615238, 623633, 629733, 632037, 622543, 629661, 630693, 616368, 87158, 87164, 87146, 87152, 87140,
           87935, 87942, 88049, 597774, 600195, 600201});
    for (UL a : {87158u, 87164u, 87146u, 87152u, 87140u, 87935u, 87942u, 88049u}) sfDeclNumAtr(a);
  }
};

TEST_F(PairProcess, TheCreatorRegistersAndRunsTheFirstStep) {
  g87041 = 1;
  g87047 = 2;
  g87053 = 3;
  g87059 = 4;
  g87792 = 5;
  g87800 = 6;
  g87806 = 7;
  UL word = Obj();
  g89965 = word;
  UL a1 = Obj(), a2 = Obj(), b1 = Obj(), b2 = Obj(), e = Obj(), v = Obj(), ticket = Obj(), ring = Obj();
  StandIn reg(36868, 0.0);
  UL rec = 0;
  StandIn step(37384, [&](const std::vector<double>& x) {
    rec = CodeOf(x[0]);
    EXPECT_EQ(ValuesOf(rec, 629733), (std::vector<UL>{a1}));
    EXPECT_EQ(ValuesOf(rec, 629661), (std::vector<UL>{b2}));
    EXPECT_EQ(R6(NumsOf(rec, 87152)), (std::vector<double>{4}));
    EXPECT_EQ(R6(NumsOf(rec, 87140)), (std::vector<double>{8.5}));
    EXPECT_EQ(R6(NumsOf(rec, 88049)), (std::vector<double>{7}));
    EXPECT_EQ(ValuesOf(rec, 600201), (std::vector<UL>{ring}));
    return 55.0;
  });
  EXPECT_EQ(sf37375(a1, a2, b1, b2, e, v, ticket, ring, 8.5), 55);
  EXPECT_EQ(ValuesOf(615238, 623633), (std::vector<UL>{ticket}));
  EXPECT_EQ(reg.Args(0), (std::vector<double>{(double)word, (double)rec}));
}

TEST_F(PairProcess, TheFixedObjectsAreTracedAndTheirPointsDeleted) {
  SetLit(643845, 31);
  StandIn axis(31484, [](const std::vector<double>&) { return sfNewPoi(1, 2, 3); });
  StandIn point(26428, 0.0);
  EXPECT_EQ(R6(Checked([] { return sf37553(0, 0, 0, 0); })), 31);
  ASSERT_EQ(axis.Calls(), 4u);
  EXPECT_EQ(axis.Args(0)[0], 516131);
  EXPECT_EQ(axis.Args(3)[0], 479182);
}

TEST_F(PairProcess, TheDistanceTestAnswersThroughTheConditionWord) {
  const std::pair<UL, double> lits[] = {{644913, 9001}, {644622, 41}, {644347, 42}, {644799, 43}, {644675, 44}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  StandIn axis(31484, [](const std::vector<double>&) { return sfNewPoi(0, 0, 0); });
  double b = sfNewPoi(3, 4, 0);
  UL a = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf37562(a, b, 4.5); })), 43);
  EXPECT_EQ(oifret, 43u);
  EXPECT_EQ(R6(Checked([&] { return sf37562(a, b, 5); })), 44);  // equal: not exceeding
  EXPECT_EQ(oifret, 44u);
  EXPECT_EQ(R6(Checked([&] { return sf37562(9001, b, 5); })), 41);
  EXPECT_EQ(oifret, 42u);
  sfDelPoi(b);
}

}  // namespace pair_process_test
