// The support step and entry advance: the mode from the arguments; each
// contact group handed to the support word its point count and line test
// choose; the contact records and groups deleted; the entry stage after the
// support stage only in its mode; each object moved on to its next entry,
// the candidate on a new ring in the run list or on the object.
#include <vector>

#include "compiled/model_blocks/model_blocks.h"
#include "record_section_fixture.h"

namespace support_entries_test {

class SupportEntries : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({432102, 107157, 89534, 89063, 107193, 107208, 107219, 107235});
    MarkListRing(89534);
    MarkListRing(89063);
    sfDeclNumAtr(107193);
    SetLit(10289, 1);
    // d = 1 gives mode 10 (support), d = 2 mode 20 (entries) unless e = 5;
    // mode 10 goes on to the entries when cell 553570 holds 10 too
    SetLit(549553, 1);
    SetLit(551906, 10);
    SetLit(551941, 0);
    SetLit(552081, 2);
    SetLit(552011, 20);
    SetLit(551966, 5);
    SetLit(552051, 10);
    SetLit(553570, 99);
    SetLit(553491, 20);
    SetLit(553437, 21);
    // the trace level matches none of the trace cells
    g88669 = 0;
    for (UL c : {550843u, 552146u, 551991u, 551791u, 550793u, 550693u, 545955u, 553873u, 553827u, 553684u,
                 547124u, 551861u, 554017u})
      SetLit(c, 77);
    SetLit(553994, 1);
    SetLit(553971, 2);
    SetLit(553881, 4);
    SetLit(553928, 1);
    PlantZeros({549437, 544884, 553755, 553707});
    SetLit(551145, 5);  // candidates on the objects below level 5
    SetLit(546867, Sentinel(1));
    g90695 = 0;
  }
  // A contact group of block k with n points.
  static UL Group(UL k, int n) {
    UL g = Obj();
    Put(g, 432102, k);
    for (int i = 0; i < n; i++) Put(g, 107157, Obj());
    return g;
  }
};

TEST_F(SupportEntries, EachGroupGoesToItsSupportWord) {
  UL k1 = Obj(), k2 = Obj(), k3 = Obj(), k4 = Obj(), k5 = Obj();
  std::vector<UL> groups = {Group(k1, 1), Group(k2, 2), Group(k3, 3), Group(k4, 5), Group(k5, 3)};
  StandIn contacts(31006, 0.0);
  StandIn collect(30992, [&](const std::vector<double>& a) {
    for (UL g : groups) sfApndVal(g, a[1]);
    return 0.0;
  });
  // the line test holds for block k5's points only
  StandIn lineTest(31374, [&](const std::vector<double>& a) {
    return ElemsOf(a[0]) == ValuesOf(groups[4], 107157) ? 1.0 : 0.0;
  });
  StandIn single(31065, 0.0), line(31073, 1.0), area(31081, 0.0), delRecs(31027, 0.0), delGroups(31036, 0.0);
  EXPECT_EQ(Call(30704, {ArgRing({}), ArgRing({}), 0, 1, 0}), Sentinel(1));
  auto firsts = [](const StandIn& s) {
    std::vector<double> out;
    for (UL i = 0; i < s.Calls(); i++) out.push_back(s.Args(i)[0]);
    return out;
  };
  // one point: the single word; two, or a line: the line word, then the
  // single word on its answer 1; many: the area word
  EXPECT_EQ(firsts(line), (std::vector<double>{(double)k2, (double)k5}));
  EXPECT_EQ(firsts(single), (std::vector<double>{(double)k1, (double)k2, (double)k5}));
  EXPECT_EQ(firsts(area), (std::vector<double>{(double)k4}));
  EXPECT_EQ(delRecs.Calls(), 1u);
  EXPECT_EQ(delGroups.Calls(), 1u);
  // the switch e = 5 keeps d = 2 from choosing the entry mode
  AppendToRing(Obj(), 89534);
  StandIn entry(30788, 0.0);
  Call(30704, {ArgRing({}), ArgRing({}), 0, 2, 5});
  EXPECT_EQ(entry.Calls(), 0u);
  // the support mode goes on to the entries only when both cells agree
  Call(30704, {ArgRing({}), ArgRing({}), 0, 1, 0});
  EXPECT_EQ(entry.Calls(), 0u);
  SetLit(553570, 10);
  SetLit(553491, 10);
  Call(30704, {ArgRing({}), ArgRing({}), 0, 1, 0});
  EXPECT_EQ(entry.Calls(), 1u);
}

TEST_F(SupportEntries, ObjectsMoveOnToTheirNextEntries) {
  UL x = Obj(), y = Obj();
  AppendToRing(x, 89534);
  AppendToRing(y, 89534);
  PutNum(x, 107193, 2);
  UL e = Obj();
  Put(e, 107208, W("sel"));
  Put(e, 107219, W("pp"));
  Put(e, 107235, W("qq"));
  // x has a third entry; y has none
  StandIn entry(30788, [&](const std::vector<double>& a) { return a[0] == x ? (double)e : 0.0; });
  StandIn onObject(30578, 0.0);
  StandIn cand(31584, 0.0);
  EXPECT_EQ(sf30704(0, 0, 0, 2, 0), Sentinel(1));
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(entry.Args(0), (std::vector<double>{(double)x, 3}));
  EXPECT_EQ(NumsOf(x, 107193), (std::vector<double>{3}));
  EXPECT_TRUE(ValuesOf(y, 107193).empty());
  ASSERT_EQ(onObject.Calls(), 1u);
  EXPECT_EQ(onObject.Args(0), (std::vector<double>{(double)x, (double)W("sel"), (double)W("pp"), (double)W("qq")}));
  // at the ring level the candidate is owned by a new ring in the run list
  g90695 = 1;
  SetLit(551145, 1);
  SetLit(549646, 42);
  sf30704(0, 0, 0, 2, 0);
  ASSERT_EQ(cand.Calls(), 1u);
  EXPECT_EQ(cand.Args(0)[5], 42);
  EXPECT_EQ(Elems(89063), (std::vector<UL>{CodeOf(cand.Args(0)[4])}));
  EXPECT_EQ(NumsOf(x, 107193), (std::vector<double>{4}));
}

}  // namespace support_entries_test
