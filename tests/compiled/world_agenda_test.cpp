// World save and load around the agenda loop, and the agenda entry words.
#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace world_agenda_test {

using library_literals::LitCell;

class WorldSaves : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({416935, 416970, 417030, 417150, 418202, 418232, 418274, 418296, 418303});
    // text position 1 1; unset values 0 and 0; the saved 89671 is 4321;
    // windows 1 and 1
    const double s[] = {1, 1, 0, 0, 4321};
    SetLit(LitCell(30182, 0), s[0]);
    SetLit(LitCell(30182, 1), s[1]);
    SetLit(LitCell(30182, 2), s[2]);
    SetLit(LitCell(30182, 3), s[3]);
    SetLit(417040, s[4]);
    for (UL k = 0; k < 4; k++) SetLit(LitCell(30189, k), 1);
    for (UL k = 0; k < 2; k++) SetLit(LitCell(30196, k), 1);
    // the exchange rows of the globals the tests follow
    AddVarex(89762, VarexStaticBase + 1);
    AddVarex(89671, VarexStaticBase + 2);
  }
  // The save and load copy the globals and the scene between the store,
  // the exchange table and the snapshot files: a direct call, with the
  // register and the block count checked after it.
  static double Run(double (*word)()) {
    int16_t blocks = rbblknum;
    double r = word();
    EXPECT_TRUE(ScratchRegister().empty());
    EXPECT_EQ(rbblknum, blocks);
    return r;
  }
  void TearDown() override {
    g89671 = g89762 = g90229 = g90237 = g90695 = 0;
    RecordSection::TearDown();
  }
};

TEST_F(WorldSaves, LoadRestoresTheGlobalsOnceAfterASave) {
  StandIn agenda(23978, 0.0);
  g89762 = 1234;
  g89671 = 1;
  Put(418274, 418296, 418303);
  EXPECT_EQ(Run(&sf30182), 0);
  EXPECT_TRUE(Holds(417150, 418202, 418232));
  EXPECT_TRUE(ValuesOf(418274, 418296).empty());
  EXPECT_TRUE(ValuesOf(416935, 416970).empty()) << "90229 held its unset value";

  g89762 = 5;
  g89671 = 2;
  Run(&sf30189);
  EXPECT_EQ(g89762, 1234);
  EXPECT_EQ(g89671, 4321) << "the value the save gave it";
  EXPECT_FALSE(Holds(417150, 418202, 418232));
  EXPECT_EQ(agenda.Calls(), 1u);
  // a second load without a save: the geometry again, the globals stay
  g89762 = 6;
  Run(&sf30189);
  EXPECT_EQ(g89762, 6);
  EXPECT_EQ(agenda.Calls(), 2u);
  // resuming runs the loop alone
  Run(&sf30196);
  EXPECT_EQ(agenda.Calls(), 3u);
  EXPECT_EQ(g89762, 6);
}

TEST_F(WorldSaves, SetGlobalsReplaceTheirRecords) {
  StandIn agenda(23978, 0.0);
  UL part = Obj(), old = Obj();
  Put(416935, 416970, old);
  g90229 = part;
  Run(&sf30182);
  EXPECT_EQ(ValuesOf(416935, 416970), (std::vector<UL>{part}));
}

class Agenda : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({209698, 151214, 208992, 418567, 417302});
  }
  void TearDown() override {
    g90695 = g89685 = g89693 = g89703 = g89711 = 0;
    RecordSection::TearDown();
  }
};

TEST_F(Agenda, NewEntryGoesLastOnTheActiveList) {
  // stage 10, guard 1, report 0; the entry is handed back from stage 5 on
  const double l[] = {10, 1, 0};
  SetLit(407423, 5);
  SetLit(413127, l[0]);
  SetLit(413189, l[1]);
  SetLit(418306, l[2]);
  StandIn report(22853, 0.0), derive(22922, 0.0), topic(26893, 0.0);
  StandIn guard(24892, [](const std::vector<double>&) {
    oifret = 1;
    return 0.0;
  });
  Put(209698, 151214, Obj());
  for (double stage : {0.0, 10.0}) {
    g90695 = stage;
    UL e = Obj();
    StandIn make(18593, (double)e);
    EXPECT_EQ(Call(24020, {7, 8}, kVal + kTriple), stage >= 5 ? e : 0) << stage;
    EXPECT_EQ(ValuesOf(209698, 151214).back(), e);
    EXPECT_EQ(ValuesOf(e, 208992), (std::vector<UL>{418567}));
    EXPECT_EQ(derive.Args(derive.Calls() - 1), (std::vector<double>{(double)e, 8}));
  }
  EXPECT_EQ(topic.Calls(), 1u) << "only from the stage threshold on";
}

TEST_F(Agenda, ClosingTwiceBelowAndFromTheThreshold) {
  // report 0, stage 10, further stage 20
  const double l[] = {0, 10, 20};
  for (UL k = 0; k < 3; k++) SetLit(LitCell(24028, k), l[k]);
  StandIn report(22853, 0.0), close(18737, 0.0), msg(22818, 0.0), more(28949, 0.0);
  UL e = Obj();
  Call(24028, {(double)e}, kTriple);
  // an equal value beside the first: its own value cell, the back-link
  // already there
  Call(24028, {(double)e}, 1);
  EXPECT_EQ(ValuesOf(e, 208992), (std::vector<UL>{417302, 417302}));
  g90695 = 10;
  UL f = Obj();
  Call(24028, {(double)f}, kTriple);
  Call(24028, {(double)f}, 0);
  EXPECT_EQ(ValuesOf(f, 208992), (std::vector<UL>{417302}));
  EXPECT_EQ(more.Calls(), 0u);
  EXPECT_EQ(close.Calls(), 4u);
}

TEST_F(Agenda, RunWithEverythingOffOnlyTracesAndAsks) {
  // stages 10 10 10 10, guard 1, answer 55, switches on at 1, report 0
  const double l[] = {10, 10, 1, 10, 55, 10, 1, 1, 1, 1, 0};
  for (UL k = 0; k < 11; k++) SetLit(LitCell(24036, k), l[k]);
  StandIn report(22853, 0.0), msg(22818, 0.0), value(22997, 55.0);
  StandIn s1(28911, 0.0), s5(27844, 0.0), s6(22231, 0.0), s7(22207, 0.0), s8(22642, 0.0), s10(22975, 0.0);
  UL e = Obj();
  Put(e, 208992, 418567);
  Call(24036, {(double)e}, 0);
  EXPECT_EQ(value.Calls(), 1u);
  ASSERT_EQ(msg.Calls(), 2u);
  EXPECT_EQ(msg.Args(0)[0], 417757);
  EXPECT_EQ(msg.Args(1)[0], 417770);
  for (const StandIn* s : {&s1, &s5, &s6, &s7, &s8, &s10}) EXPECT_EQ(s->Calls(), 0u);
  EXPECT_TRUE(Holds(e, 208992, 418567));
  // switched on: each step with its own value
  g89685 = g89693 = g89703 = g89711 = 1;
  g90695 = 10;
  Call(24036, {(double)e}, -kTriple);
  for (const StandIn* s : {&s1, &s5, &s6, &s7, &s8, &s10}) EXPECT_EQ(s->Calls(), 1u);
  EXPECT_EQ(s6.Args(0), (std::vector<double>{(double)e, 55}));
  EXPECT_TRUE(ValuesOf(e, 208992).empty());
}

}  // namespace world_agenda_test
