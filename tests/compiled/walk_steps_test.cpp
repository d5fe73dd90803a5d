// One step of the walk over the robot's parts, and the current part and
// subject written down as SubjectRec records.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace walk_steps_test {

class WalkSteps : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({90194, 90875, 108596, 135140, 135113, 108574, 154831, 325067, 356966, 1901001, 1901002, 1901003, 1901004, 1901005});
    g90201 = g90229 = g90237 = g90695 = 0;
  }
  void TearDown() override {
    g90201 = g90229 = g90237 = g90695 = 0;
    RecordSection::TearDown();
  }
};

TEST_F(WalkSteps, StepMovesTheSubjectThenThePart) {
  std::vector<double> s = PlantSentinels({361573, 356972});
  SetLit(347413, 0), SetLit(357948, 11), SetLit(353667, 12), SetLit(361617, 13);
  SetLit(347918, 14), SetLit(344192, 15), SetLit(360923, 16);
  sfClearRing(90194);
  sfApndVal(1901003, 90194);
  sfApndVal(1901004, 90194);
  g90201 = 1901005;
  struct Case {
    double part, subject;          // before
    double nextSubject, nextPart;  // what the two searches answer
    double wantPart, wantSubject, want;
  } cases[] = {
      {0, 0, 1901003, 1901001, 1901001, 1901003, s[0]},        // not begun: the first part, its first subject
      {1901001, 1901003, 1901004, 99, 1901001, 1901004, s[0]},    // the next subject of the part
      {1901001, 1901004, 14, 1901002, 1901002, 1901004, s[0]},    // no subject left: the next part, from the start
      {1901002, 1901004, 14, 15, 15, 14, s[1]},          // no part left: the walk has ended
      {13, 1901004, 1901003, 1901002, 13, 1901004, s[0]},      // a walk held still changes nothing
  };
  for (const Case& c : cases) {
    g90229 = c.part;
    g90237 = c.subject;
    StandIn part(28205, c.nextPart);
    StandIn subject(43166, [&](const std::vector<double>& a) {
      EXPECT_EQ(Elems(CodeOf(a[2])), (std::vector<UL>{1901003, 1901004}));
      // after a part moved on, its candidates start again
      return a[1] == 16 ? 1901004 : (a[1] == 12 ? 1901003 : c.nextSubject);
    });
    EXPECT_EQ(Checked([&] { return sf28222(); }), c.want) << c.part;
    EXPECT_EQ(g90229, c.wantPart) << c.part;
    EXPECT_EQ(g90237, c.wantSubject) << c.part;
    if (part.Calls()) EXPECT_EQ(part.Args(0)[0], 1901005);
  }
}

class SubjectRecords : public WalkSteps {
 protected:
  void SetUp() override {
    WalkSteps::SetUp();
    lits = PlantSentinels({332849, 346898});
    SetLit(356786, 0);
    SetLit(358396, 3), SetLit(358076, 5), SetLit(351373, 3), SetLit(363677, 5);
    g90237 = 1901003;
    g90229 = 1901001;
  }
  std::vector<double> lits;
  // R1: head and new-object cell, three values; R2 the same; R3 one value;
  // two cells of ring 90875.
  static constexpr long kBoth = 2 * (kNewRing + 3 * kTriple) + kNewRing + kTriple + 2;
};

TEST_F(SubjectRecords, TwoRecordsHandedOnAndListed) {
  UL verb = Obj();
  Put(verb, 325067, 356966);
  StandIn rule(27208, 0.0), know(25371, 4444.0), reg(27192, 0.0);
  StandIn borrow(28817, [](const std::vector<double>&) {
    double old = g90229;
    g90229 = 1901002;
    return old;
  });
  struct Case {
    double level, partAfter;
    size_t borrows;
    UL stored;
  } cases[] = {{0, 1901001, 0, 1901001}, {3, 1901002, 2, 1901002}, {5, 1901001, 2, 1901002}};
  for (const Case& c : cases) {
    g90695 = c.level;
    g90229 = 1901001;
    UL a = Obj(), b = 1901004;
    sfClearRing(90875);
    size_t calls = borrow.Calls();
    EXPECT_EQ(Checked([&] { return sf28670(a, b); }, kBoth), lits[0]);
    EXPECT_EQ(borrow.Calls() - calls, c.borrows);
    EXPECT_EQ(g90229, c.partAfter) << c.level;
    std::vector<UL> listed = Elems(90875);
    ASSERT_EQ(listed.size(), 2u);
    UL R2 = listed[0];
    EXPECT_EQ(listed[1], a);
    const std::vector<double>& args = rule.Args(rule.Calls() - 1);
    UL R1 = CodeOf(args[2]);
    EXPECT_EQ(args[0], (double)a);
    EXPECT_EQ(args[1], (double)R2);
    EXPECT_EQ(First(R1, 108596), b);
    EXPECT_EQ(First(R1, 135140), 1901003);
    EXPECT_EQ(First(R1, 135113), c.stored);
    EXPECT_EQ(First(R2, 135140), 1901003);
    EXPECT_EQ(First(R2, 135113), c.stored);
    EXPECT_EQ(First(CodeOf(First(R2, 108574)), 154831), verb);
    EXPECT_EQ(reg.Args(reg.Calls() - 1)[0], 4444);
  }
}

TEST_F(SubjectRecords, MissingVerbWordEndsAfterTheFirstRecord) {
  StandIn rule(27208, 0.0), know(25371, 0.0), reg(27192, 0.0);
  UL a = Obj();
  EXPECT_EQ(Checked([&] { return sf28670(a, 1901004); }, 2 * kNewRing + 3 * kTriple), lits[1]);
  EXPECT_EQ(rule.Calls(), 0u);
  EXPECT_TRUE(Elems(90875).empty());
}

TEST_F(SubjectRecords, EveryElementOfARing) {
  StandIn one(28670, 0.0);
  UL a = Obj();
  UL b = PlantList(900600, {1901003, 1901004, 1901005});
  EXPECT_EQ(Checked([&] { return sf28705(a, b); }), 0);
  ASSERT_EQ(one.Calls(), 3u);
  for (UL k = 0; k < 3; k++) EXPECT_EQ(one.Args(k), (std::vector<double>{(double)a, (double)(1901003 + k)}));
  // the ring that collects the records can be the ring walked
  StandIn grow(28670, [](const std::vector<double>& x) {
    sfApndVal(x[1], 90875);
    return 0.0;
  });
  sfClearRing(90875);
  sfApndVal(1901003, 90875);
  Checked([&] { return sf28705(a, 90875); }, 1);
  EXPECT_EQ(grow.Calls(), 1u);
}

}  // namespace walk_steps_test
