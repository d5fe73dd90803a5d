// Candidate orders and contact tests: six turns on their own rings, on one
// block when a and b are one; whether a ring has a record; whether a ring on
// RunList still has a turn to make (a waiting ring passed over, the walk
// settled once found); one value of a block's record; the records written
// to the trace, c's none value skipping d too; and the contact test, which
// sets the condition word and deletes its contact records on every path.
#include <memory>
#include <vector>

#include "compiled/literal_cells.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace candidate_orders_test {

constexpr UL kTaskList = 89063, kCandRing = 456073, kCandidates = 455882, kScene = 426252, kSceneList = 443202;
constexpr UL kChild = 472434, kOwner = 432132, kOther = 435901;

class CandidateOrders : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kCandRing, kCandidates, kScene, kSceneList, kChild, kOwner, kOther});
    PlantList(kTaskList, {});
  }
};

TEST_F(CandidateOrders, SixTurnsEachOnARingOfItsOwn) {
  const std::pair<UL, double> lits[] = {{597633, 1}, {592213, 2}, {592088, 3}, {591303, 4}, {591454, 5},
                                        {590579, 6}, {590079, 11}, {591053, 12}, {590428, 13}, {590178, 14},
                                        {590454, 15}, {586362, 16}, {590355, 41}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  StandIn cand(31584, 0.0);
  UL a = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf36673(a, a, 10, 20, 30, 40, 50, 60); }, 6 * (kNewRing + 1))), 41);
  std::vector<UL> rings = Elems(kTaskList);
  ASSERT_EQ(rings.size(), 6u);
  ASSERT_EQ(cand.Calls(), 6u);
  for (UL k = 0; k < 6; k++) {
    const std::vector<double>& x = cand.Args(k);
    EXPECT_EQ(x[0], a);
    EXPECT_NEAR(x[1], k + 1, 1e-6);
    EXPECT_EQ(x[2], 10.0 * (k + 1));
    EXPECT_EQ(x[3], x[2]);
    EXPECT_EQ(x[4], rings[k]);
    EXPECT_NEAR(x[5], 11 + k, 1e-6);
  }
}

TEST_F(CandidateOrders, WhetherARingHasARecord) {
  SetLit(604538, 0);
  SetLit(600537, 51);
  SetLit(601485, 52);
  UL ring = Obj(), rec = Obj(), bare = Obj();
  Put(rec, kCandRing, ring);
  EXPECT_EQ(R6(Checked([&] { return sf37303(ring); })), 52);
  EXPECT_EQ(oifret, 52u);
  EXPECT_EQ(R6(Checked([&] { return sf37303(bare); })), 51);
  EXPECT_EQ(oifret, 51u);
}

TEST_F(CandidateOrders, ARingWithATurnLeftIsFoundAndAWaitingRingPassedOver) {
  SetLit(604282, 61);
  SetLit(602655, 62);
  SetLit(601038, 9001);
  SetLit(603568, 0);
  g86728 = g88669 = 0;
  UL x = Obj(), y = Obj();
  Put(kScene, kSceneList, x);
  Put(kScene, kSceneList, y);
  UL waiting = Obj(), idle = Obj(), busy = Obj();
  Put(waiting, kChild, Obj());
  std::vector<UL> asked;
  StandIn turns(31692, [&](const std::vector<double>& a) {
    asked.push_back(CodeOf(a[0]));
    EXPECT_EQ(ElemsOf(a[1]), (std::vector<UL>{x, y}));
    return CodeOf(a[0]) == busy ? 1.0 : 0.0;
  });
  for (UL r : {waiting, idle}) AppendToRing(r, kTaskList);
  EXPECT_EQ(R6(Checked([] { return sf34058(); })), 61);
  EXPECT_EQ(asked, (std::vector<UL>{idle}));
  AppendToRing(busy, kTaskList);
  AppendToRing(Obj(), kTaskList);
  EXPECT_EQ(R6(Checked([] { return sf34058(); })), 62);
  // once found with the settled value, the rest is not asked
  SetLit(602655, 9001);
  asked.clear();
  EXPECT_EQ(R6(Checked([] { return sf34058(); })), 9001);
  EXPECT_EQ(asked, (std::vector<UL>{idle, busy}));
}

TEST_F(CandidateOrders, OneValueOfABlocksRecordInARing) {
  SetLit(595558, 0);
  SetLit(594634, 71);
  UL a = Obj(), ring = Obj(), rec = Obj(), w = Obj();
  Put(rec, 2100001, w);
  PlantRing(2100001);
  double answer = rec;
  StandIn find(31603, [&](const std::vector<double>&) { return answer; });
  EXPECT_EQ(Checked([&] { return sf36886(a, ring, 2100001); }), w);
  answer = 0;
  EXPECT_EQ(R6(Checked([&] { return sf36886(a, ring, 2100001); })), 71);
}

TEST_F(CandidateOrders, TheRecordsOfObjectsGoToTheTraceOnly) {
  using literal_cells::TraceCell;
  SetLit(TraceCell(30), 7);
  SetLit(TraceCell(31), 7);
  SetLit(TraceCell(32), 7);
  SetLit(596199, 9001);
  SetLit(586175, 9002);
  g86707 = 7;
  StandIn traced(22805, 0.0);
  UL x = Obj(), y1 = Obj(), y2 = Obj();
  Put(x, kCandidates, y1);
  Put(x, kCandidates, y2);
  double objects = ArgRing({x});
  Checked([&] { return sf36894(objects, 2100001, 2100002, 2100003); });
  EXPECT_EQ(traced.Calls(), 2u * 2 * 3);  // two records, three lines of two words
  Checked([&] { return sf36894(objects, 2100001, 9001, 2100003); });
  EXPECT_EQ(traced.Calls(), 12u + 2 * 2);  // c's none value skips d as well
  Checked([&] { return sf36894(objects, 2100001, 2100002, 9002); });
  EXPECT_EQ(traced.Calls(), 16u + 2 * 2 * 2);
  g86707 = 0;
  Checked([&] { return sf36894(objects, 2100001, 2100002, 2100003); });
  EXPECT_EQ(traced.Calls(), 24u);
  EXPECT_EQ(ValuesOf(x, kCandidates), (std::vector<UL>{y1, y2}));
  oValiDelRing(CodeOf(objects));
}

TEST_F(CandidateOrders, TheContactTestSetsTheConditionWordAndDeletesItsRecords) {
  const std::pair<UL, double> lits[] = {{597502, 0},    {596476, 0},    {596897, 81},   {599463, 82},
                                        {599485, 9001}, {10289, 1},     {595627, 100},  {597941, 83},
                                        {599696, 0},    {599546, 0},    {595002, 84},   {595042, 85},
                                        {593691, 86},   {599615, 87},   {596046, 88},   {599622, 0},
                                        {592651, 0}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  UL a = Obj(), b = Obj(), other = Obj();
  auto contact = [&](UL o1, UL o2) {
    UL r = Obj();
    if (o1) Put(r, kOwner, o1);
    if (o2) Put(r, kOther, o2);
    return r;
  };
  std::vector<UL> records;
  StandIn fill(31006, [&](const std::vector<double>& v) {
    EXPECT_EQ(ElemsOf(v[0]), (std::vector<UL>{b}));
    EXPECT_EQ(ElemsOf(v[1]), (std::vector<UL>{a}));
    for (UL r : records) AppendToRing(r, CodeOf(v[2]));
    return 0.0;
  });
  StandIn drop(31027, 0.0);
  struct Case {
    std::vector<UL> recs;
    double want;
  } cases[] = {
      {{contact(a, other), contact(a, b)}, 86},
      {{contact(b, a)}, 87},
      {{contact(a, other)}, 88},
      {{}, 88},
      {{contact(0, b), contact(a, b)}, 85},  // a record without its first object ends the word
  };
  for (const Case& c : cases) {
    records = c.recs;
    UL drops = drop.Calls();
    EXPECT_EQ(R6(Checked([&] { return sf36406(a, b); })), c.want);
    EXPECT_EQ(oifret, c.want == 85 ? 84u : (UL)c.want);
    EXPECT_EQ(drop.Calls(), drops + 1);  // the contact records go on every path
  }
  records = {contact(a, b)};
  SetLit(595627, 1);
  EXPECT_EQ(R6(Checked([&] { return sf36406(a, b); })), 83);
  UL none = 0;
  EXPECT_EQ(R6(Checked([&] { return sf36406(none, b); })), 82);
  EXPECT_EQ(oifret, 81u);
}

}  // namespace candidate_orders_test
