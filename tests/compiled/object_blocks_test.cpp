// The tie between scene blocks and store objects: definition with its slot
// limit, entry in the group list, removal, volume and the filter of objects
// with a block; the pooled cube and the traced block report call.
#include <vector>

#include "compiled/core_verbs/core_verbs.h"
#include "compiled/register_setters/register_setters.h"
#include "record_section_fixture.h"

namespace object_blocks_test {

constexpr UL kBlock = 108712, kGroupObj = 683789, kGroupList = 682330, kBlockObjs = 1048192;
constexpr UL kPool = 87827, kInUse = 586639;

class ObjectBlocks : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kBlock, kGroupObj, kGroupList, kBlockObjs, kInUse});
    sfDeclNumAtr(kBlock);
    SetLit(1410938, -1);  // the none value of the spare-block list
    SetLit(1410963, 190);  // a reserve that leaves slots below 10
    SetLit(1411228, Sentinel(1));
    PlantZeros({1411258, 1411333, 1411433, 1411663, 1411943});
    SetLit(1411493, 2);
    SetLit(1411528, 2);
    SetLit(1411588, 2);
    SetLit(1411888, 2);
    SetLit(10289, 1);
    PlantZeros({1413075, 1413635, 1408493});
    SetLit(1414033, Sentinel(2));
    g834643 = -1;
    g834160 = -1;
  }
  // A direct call that may add blocks: only the scratch-ring register is
  // checked.
  template <class F>
  static double Run(F&& f) {
    double r = f();
    EXPECT_TRUE(ScratchRegister().empty());
    return r;
  }
};

TEST_F(ObjectBlocks, DefinitionRefusesAtTheReserveAndSucceedsBelowIt) {
  StandIn msg(35851, 0.0);
  struct Case {
    double next;  // what the spare-block list gives
    double result;
    int16_t count;
  } cases[] = {
      {9, 9, 10},              // one below the limit
      {10, Sentinel(1), 10},   // at the limit: nothing built or counted
      {4, 4, 5},               // a reused number: the count falls to it + 1
  };
  rbblknum = 1;
  for (const Case& c : cases) {
    StandIn next(63992, c.next);
    UL o = Obj();
    const int32_t faces = rbpfl;
    EXPECT_EQ(Run([&] { return sf34289(o, 10, 20, 30, 4, 6, 8, 1); }), c.result) << c.next;
    EXPECT_EQ(rbblknum, c.count) << c.next;
    if (c.result == c.next) {
      EXPECT_EQ(First(o, kBlock), c.next);
      EXPECT_TRUE(Holds(kGroupObj, kGroupList, o));
      EXPECT_TRUE(Holds(kBlockObjs, kGroupList, o));
      EXPECT_GT(rbpfl, faces);
    } else {
      EXPECT_TRUE(ValuesOf(o, kBlock).empty());
      EXPECT_FALSE(Holds(kBlockObjs, kGroupList, o));
      EXPECT_EQ(rbpfl, faces);
      ASSERT_EQ(msg.Calls(), 1u);
      EXPECT_EQ(msg.Args(0)[0], 1411133);
    }
  }
}

TEST_F(ObjectBlocks, WithoutSpareNumbersBlocksTakeTheCount) {
  StandIn msg(35851, 0.0);
  StandIn next(63992, -1.0);
  rbblknum = 3;
  UL a = Obj(), b = Obj();
  EXPECT_EQ(Run([&] { return sf34289(a, 0, 0, 0, 2, 2, 2, 1); }), 3);
  EXPECT_EQ(Run([&] { return sf34289(b, 0, 0, 0, 2, 2, 2, 1); }), 4);
  EXPECT_EQ(rbblknum, 5);
  // the block sits with its centre at the point: shift = point - size / 2
  // the size measure of the engine: 2 x 1.4142 x the largest half edge
  EXPECT_NEAR(sfBlkVol(3), 2 * 1.4142 * 1, 1e-6);
  // a second definition for a: a second number, a stays listed once
  EXPECT_EQ(Run([&] { return sf34289(a, 0, 0, 0, 2, 2, 2, 1); }), 5);
  EXPECT_EQ(ValuesOf(a, kBlock).size(), 2u);
  EXPECT_EQ(ValuesOf(kBlockObjs, kGroupList), (std::vector<UL>{b, a}));
  EXPECT_EQ(ValuesOf(kGroupObj, kGroupList), (std::vector<UL>{a, b}));
  EXPECT_EQ(msg.Calls(), 0u);
}

TEST_F(ObjectBlocks, GroupEntryKeepsEachObjectOnceAtItsPlace) {
  UL a = W("entA"), b = W("entB"), c = W("entC");
  Put(kGroupObj, kGroupList, a);
  Put(kGroupObj, kGroupList, b);
  Checked([&] { return sf61669(a); });
  EXPECT_EQ(ValuesOf(kGroupObj, kGroupList), (std::vector<UL>{a, b}));
  Checked([&] { return sf61669(c); }, kVal);
  EXPECT_EQ(ValuesOf(kGroupObj, kGroupList), (std::vector<UL>{a, b, c}));
}

TEST_F(ObjectBlocks, RemovalUntiesAndVolumeAndFilterSeeTheTie) {
  StandIn msg(35851, 0.0);
  PlantBlock(2, nullptr, 2, 3, 4);
  UL o = Obj(), bare = Obj();
  PutNum(o, kBlock, 2);
  Put(kGroupObj, kGroupList, o);
  Put(kBlockObjs, kGroupList, o);
  // the engine's size measure of a 2 x 3 x 4 block: 2 x 1.4142 x 2
  EXPECT_NEAR(Checked([&] { return sf59529(o); }), 2 * 1.4142 * 2, 1e-6);
  EXPECT_EQ(Checked([&] { return sf59529(bare); }), Sentinel(2));
  // the filter drops bare with a message and keeps o
  double r = (double)sMakeRing();
  sfApndVal(bare, r);
  sfApndVal(o, r);
  sfApndVal(bare, r);
  Checked([&] { return sf71125(r); }, -2);
  EXPECT_EQ(Elems(CodeOf(r)), (std::vector<UL>{o}));
  EXPECT_EQ(msg.Calls(), 2u);
  // removal of a block-less object changes nothing
  Checked([&] { return sf58666(bare); });
  EXPECT_EQ(msg.Calls(), 3u);
  EXPECT_EQ(msg.Args(2)[0], 1408821);
  // removal of o: faces gone, untied, out of both lists, count kept
  const int16_t count = rbblknum;
  sf58666(o);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(rbblknum, count);
  EXPECT_TRUE(ValuesOf(o, kBlock).empty());
  EXPECT_FALSE(Holds(kGroupObj, kGroupList, o));
  EXPECT_FALSE(Holds(kBlockObjs, kGroupList, o));
  // filter of an empty ring: empty, no message
  sfClearRing(r);
  Checked([&] { return sf71125(r); });
  EXPECT_EQ(RingLen(CodeOf(r)), 0u);
  EXPECT_EQ(msg.Calls(), 3u);
  oValiDelRing(CodeOf(r));
}

// ---------------------------------------------------------------------------
// The pooled cube and the traced block report call.

class PooledCubes : public ObjectBlocks {
 protected:
  void SetUp() override {
    ObjectBlocks::SetUp();
    PlantRing(kPool);
    SetLit(1366504, 0);  // the no-object answer of the pool scan
    g87910 = -1;
    g86707 = -1;
  }
};

TEST_F(PooledCubes, EmptyPoolMakesANewMarkedCubeEachCall) {
  StandIn msg(35851, 0.0);
  StandIn scan(46944, 0.0);
  StandIn define(34289, [](const std::vector<double>&) { return 7.0; });
  std::vector<UL> made;
  for (double b : {1.0, 99.0}) {
    double o = Run([&] { return sf46933(5, b); });
    made.push_back(CodeOf(o));
    EXPECT_EQ(First(CodeOf(o), kInUse), 10802);
  }
  EXPECT_NE(made[0], made[1]);
  EXPECT_EQ(Elems(kPool), made);
  EXPECT_EQ(msg.Calls(), 2u);
  EXPECT_EQ(msg.Args(0)[0], 1366804);
  ASSERT_EQ(define.Calls(), 2u);
  EXPECT_EQ(define.Args(0)[4], 5);
  EXPECT_EQ(define.Args(0)[6], 5);
}

TEST_F(PooledCubes, FreeMemberIsHandedOutWithoutABlock) {
  StandIn msg(35851, 0.0);
  StandIn define(34289, 0.0);
  UL member = Obj();
  StandIn scan(46944, (double)member);
  for (double a : {1.0, 50.0})
    EXPECT_EQ(Checked([&] { return sf46933(a, 3); }), member);
  EXPECT_EQ(msg.Calls(), 0u);
  EXPECT_EQ(define.Calls(), 0u);
  EXPECT_TRUE(Elems(kPool).empty());
}

TEST_F(PooledCubes, RefusedDefinitionWritesNoAxisPoints) {
  StandIn msg(35851, 0.0);
  StandIn scan(46944, 0.0);
  StandIn define(34289, Sentinel(1));
  gTextLog.clear();
  double o = Run([&] { return sf46933(5, 0); });
  EXPECT_EQ(Elems(kPool), (std::vector<UL>{CodeOf(o)}));
  EXPECT_FALSE(Drawn("Ovr"));
}

TEST_F(PooledCubes, ReportCallPassesEverythingOn) {
  SetLit(1360140, 3);
  UL a = Obj(), g = Obj();
  StandIn report(46919, 42.0);
  for (double sw : {-1.0, 3.0}) {
    g86707 = sw;
    EXPECT_EQ(Checked([&] { return sf51200(a, 2, 3, 4, 5, 6, g); }), 42);
  }
  ASSERT_EQ(report.Calls(), 2u);
  EXPECT_EQ(report.Args(1), (std::vector<double>{(double)a, 2, 3, 4, 5, 6, (double)g}));
}

}  // namespace object_blocks_test
