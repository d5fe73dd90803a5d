// Registration of objects in the group tree, of a block under a fresh name,
// of the register block's object, and the list of block objects rebuilt from
// the group list.
#include <vector>

#include "compiled/core_motion/core_motion.h"
#include "record_section_fixture.h"

namespace group_registration_test {

constexpr UL kBlock = 108712, kLink = 104685, kRefers = 98094, kMembers = 1283028;
constexpr UL kTop = 433508, kOrderObj = 1283297, kOrder = 1283046;
constexpr UL kGroupObj = 683789, kGroupList = 682330, kBlockObjs = 1048192;

class GroupRegistration : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kBlock, kLink, kRefers, kMembers, kTop, kOrderObj, kOrder, kGroupObj, kGroupList, kBlockObjs});
    sfDeclNumAtr(kBlock);
    // the initial tree: the top group lists itself, the order list ends
    // with it
    Put(kTop, kMembers, kTop);
    Put(kOrderObj, kOrder, W("headOne"));
    Put(kOrderObj, kOrder, kTop);
    PlantZeros({1582822, 1582872, 1576301, 1576366, 1583537, 1584014, 1583927, 1583464});
    PlantSentinels({1583162, 1576641, 1583597, 1583667});
    SetLit(1576921, 2);
    SetLit(1583453, 2);
    // no trace
    trace_ = std::make_unique<StandIn>(72106, -1.0);
  }
  void TearDown() override {
    trace_.reset();
    RecordSection::TearDown();
  }
  std::unique_ptr<StandIn> trace_;
};

TEST_F(GroupRegistration, RegistersAnObjectWithItsLinksOnceOnly) {
  UL a = W("grpA"), b = W("grpB"), c = W("grpC");
  Put(a, kLink, b);
  Put(b, kLink, c);
  Put(c, kLink, a);  // a cycle
  StandIn msg(35851, 0.0);
  // store cells: three values under 682330, three members under 1283028, a
  // under the top group, a in the order list (433508 removed and stored again);
  // b, which a already holds under its link, shares that back-link as a member
  EXPECT_EQ(Checked([&] { return sf74092(a); }, 8 * kVal + 2 * kAtr - 1), a);
  EXPECT_EQ(ValuesOf(kGroupObj, kGroupList), (std::vector<UL>{a, b, c}));
  EXPECT_EQ(ValuesOf(a, kMembers), (std::vector<UL>{a, b, c}));
  EXPECT_EQ(ValuesOf(kTop, kMembers), (std::vector<UL>{kTop, a}));
  EXPECT_EQ(ValuesOf(kOrderObj, kOrder), (std::vector<UL>{W("headOne"), a, kTop}));
  EXPECT_EQ(msg.Calls(), 0u);
  // a second registration is refused: a is listed under 1283028
  EXPECT_EQ(Checked([&] { return sf74092(a); }), Sentinel(1));
  ASSERT_EQ(msg.Calls(), 1u);
  EXPECT_EQ(msg.Args(0)[0], 1583007);
  EXPECT_EQ(ValuesOf(kOrderObj, kOrder), (std::vector<UL>{W("headOne"), a, kTop}));
}

TEST_F(GroupRegistration, LoneObjectGetsAMemberListOnlyWhenTheLimitAllows) {
  StandIn msg(35851, 0.0);
  // values: o in the group list, under the top group and in the order list,
  // with the group list's attribute new the first time; a member list of one
  // when the limit is 1
  struct Case {
    double limit;
    long kept;
  } cases[] = {{2, 3 * kVal + kAtr}, {1, 4 * kVal + kAtr}};
  for (const Case& c : cases) {
    const double limit = c.limit;
    SetLit(1576921, limit);
    UL o = Obj();
    EXPECT_EQ(Checked([&] { return sf74092(o); }, c.kept), o) << limit;
    EXPECT_EQ(ValuesOf(o, kMembers).size(), limit <= 1 ? 1u : 0u);
    EXPECT_TRUE(Holds(kTop, kMembers, o));
    EXPECT_EQ(ValuesOf(kOrderObj, kOrder).back(), kTop);
  }
}

TEST_F(GroupRegistration, ReferredObjectIsRefused) {
  StandIn msg(35851, 0.0);
  UL o = Obj(), holder = Obj();
  Put(holder, kRefers, o);
  EXPECT_EQ(Checked([&] { return sf74092(o); }), Sentinel(1));
  EXPECT_TRUE(ValuesOf(kGroupObj, kGroupList).empty());
  EXPECT_EQ(ValuesOf(kTop, kMembers), (std::vector<UL>{kTop}));
}

TEST_F(GroupRegistration, BlockMovesToAFreshNameWord) {
  StandIn msg(35851, 0.0);
  UL a = Obj();
  PutNum(a, kBlock, 17);
  UL x = W("freshName1");
  StandIn fresh(61724, (double)x);
  // the number moves from a to x; x enters the group list, the top group
  // and the order list
  EXPECT_EQ(Checked([&] { return sf73768(a); }, kAtr + 3 * kVal), x);
  EXPECT_TRUE(ValuesOf(a, kBlock).empty());
  EXPECT_EQ(First(x, kBlock), 17);
  EXPECT_TRUE(Holds(kGroupObj, kGroupList, x));
  EXPECT_TRUE(Holds(kTop, kMembers, x));
  EXPECT_EQ(ValuesOf(kOrderObj, kOrder).back(), kTop);
}

// The fresh word is already a member of a group: the block number stays
// with the object instead of being lost.
TEST_F(GroupRegistration, RefusedFreshNameLeavesTheBlockWithTheObject) {
  StandIn msg(35851, 0.0);
  UL a = Obj();
  PutNum(a, kBlock, 23);
  UL used = W("usedName");
  Put(kTop, kMembers, used);
  StandIn fresh(61724, (double)used);
  EXPECT_EQ(Checked([&] { return sf73768(a); }), Sentinel(4));
  ASSERT_EQ(msg.Calls(), 1u);
  EXPECT_EQ(msg.Args(0)[0], 1583596);
  EXPECT_NEAR(First(a, kBlock), 23, 1e-6);  // read back through a number cell
  EXPECT_TRUE(ValuesOf(used, kBlock).empty());
}

TEST_F(GroupRegistration, RegisterBlockObjectIsCheckedFirst) {
  SetLit(1576032, 0);
  StandIn msg(35851, 0.0);
  StandIn reg(73768, 0.0);
  UL bare = Obj(), owner = Obj();
  PutNum(owner, kBlock, 5);
  for (auto [o, calls] : std::vector<std::pair<UL, UL>>{{0, 0}, {bare, 0}, {owner, 1}}) {
    StandIn regObj(67704, (double)o);
    Checked([] { return sf73761(); });
    EXPECT_EQ(reg.Calls(), calls) << o;
  }
  EXPECT_EQ(msg.Calls(), 2u);
  EXPECT_EQ(reg.Args(0)[0], owner);
}

TEST_F(GroupRegistration, BlockObjectListIsTheGroupListLessFiveWords) {
  UL a = W("objA"), b = W("objB");
  Put(kGroupObj, kGroupList, a);
  Put(kGroupObj, kGroupList, 973804);
  Put(kGroupObj, kGroupList, b);
  Put(kGroupObj, kGroupList, 1016172);
  Put(kBlockObjs, kGroupList, W("stale"));
  // the list goes from one value (stale) to two (a, b)
  Checked([] { return sf71057(); }, kVal);
  EXPECT_EQ(ValuesOf(kBlockObjs, kGroupList), (std::vector<UL>{a, b}));
}

}  // namespace group_registration_test
