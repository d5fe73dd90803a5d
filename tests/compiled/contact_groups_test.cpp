// Object groups, link chains and contact-point records: group widening, the
// centre of mass of a linked set, the chain to the root, keyed records,
// contact groups by root and side, the point test and the trace dumps.
#include "compiled/startup/globals.h"
#include "point_body_fixture.h"

namespace contact_groups_test {

constexpr UL kGroup = 421590, kDensity = 107109, kKeyed = 423676, kKey = 107199;
constexpr UL kOwner = 432132, kContactPoint = 107175, kSide = 432107;
constexpr UL kRoot = 432102, kLower = 107157, kUpper = 107165, kLowerSide = 135113, kUpperSide = 135140;

class ContactGroups : public PointBodies {
 protected:
  void SetUp() override {
    PointBodies::SetUp();
    Words({kGroup, kDensity, kKeyed, kKey, kOwner, kContactPoint, kSide, kRoot, kLower, kUpper, kLowerSide,
           kUpperSide, 427219, 135084, 432049, 431939, 428412});
    for (UL a : {kDensity, kKey}) sfDeclNumAtr(a);
  }
  // A contact record: vertex owner, point, side.
  static UL Contact(UL owner, double p, UL side) {
    UL o = Obj();
    Put(o, kOwner, owner);
    Put(o, kContactPoint, CodeOf(p));
    Put(o, kSide, side);
    return o;
  }
};

TEST_F(ContactGroups, WideningByGroupMembersAddsOneLevel) {
  UL a = Obj(), b = Obj(), x = Obj(), y = Obj(), z = Obj();
  // no groups: the ring less its duplicates
  UL r = RingOf({(double)a, (double)b, (double)a});
  EXPECT_EQ(Call(31190, {(double)r}, -ValueCells()), r);
  EXPECT_EQ(Elems(r), (std::vector<UL>{a, b}));
  Put(a, kGroup, x);
  Put(a, kGroup, b);
  Put(x, kGroup, y);
  Put(y, kGroup, z);
  Call(31190, {(double)r}, ValueCells());
  EXPECT_EQ(Elems(r), (std::vector<UL>{a, b, x}));
  Call(31190, {(double)r}, ValueCells());
  EXPECT_EQ(Elems(r), (std::vector<UL>{a, b, x, y}));
  // a group that names itself in a cycle adds nothing more than its members
  Put(z, kGroup, a);
  Call(31190, {(double)r}, ValueCells());
  Call(31190, {(double)r}, 0);
  EXPECT_EQ(Elems(r), (std::vector<UL>{a, b, x, y, z}));
}

TEST_F(ContactGroups, CentreOfMassOfALinkedSet) {
  // zero, volume base, density tolerance, default density
  Lit(31356, 0, 0);
  SetLit(427176, 0);
  SetLit(427690, 0.01);
  SetLit(422070, 3);
  UL a = Block(1, "blkA", 0, 0, 0), b = Block(2, "blkB", 20, 0, 0);
  PlantChain(kLink, {a, b});
  sfBlkCenter(a);
  const double v = sPVb421();
  ASSERT_NE(v, 0);
  // both of density 0: the default density, the midpoint of (5, 5, 5) and (25, 5, 5)
  double c = Call(31356, {(double)a}, PointCells());
  EXPECT_XYZ(c, 15, 5, 5);
  EXPECT_NEAR(g89125, 2 * (0 - v) * 3, 1e-6);
  // b three times as dense as a
  PutNum(a, kDensity, 1);
  PutNum(b, kDensity, 3);
  c = Call(31356, {(double)a}, PointCells());
  EXPECT_XYZ(c, 20, 5, 5);
  // a group member of b counts too
  UL g = Block(3, "blkG", 0, 40, 0);
  PutNum(g, kDensity, 4);
  Put(b, kGroup, g);
  c = Call(31356, {(double)a}, PointCells());
  EXPECT_XYZ(c, (5 + 75 + 20) / 8.0, (5 + 15 + 45 * 4) / 8.0, 5);
}

TEST_F(ContactGroups, ChainUpToTheRootEndsAtTheLimitAndOnACycle) {
  // start, step, limit, none
  Lit(31284, 0, 0);
  SetLit(10289, 1);
  Lit(31284, 2, 100);
  Lit(31284, 3, 0);
  UL a = Obj(), b = Obj(), c = Obj(), root = Obj();
  PlantChain(kLink, {a, b, c});
  UL ring = sMakeRing();
  EXPECT_EQ(Call(31284, {(double)c, (double)ring}, 3 * ValueCells()), ring);
  EXPECT_EQ(Elems(ring), (std::vector<UL>{c, b, a}));
  Call(31284, {(double)root, (double)ring}, -2 * ValueCells());
  EXPECT_EQ(Elems(ring), std::vector<UL>{root});
  EXPECT_TRUE(Shown().empty());
  // the limit: what was collected before it
  Lit(31284, 2, 3);
  Call(31284, {(double)c, (double)ring}, ValueCells());
  EXPECT_EQ(Elems(ring), (std::vector<UL>{c, b}));
  EXPECT_EQ(Shown(), std::vector<UL>{432828});
  // a cycle ends where it comes back, with the same report
  Lit(31284, 2, 100);
  PlantChain(kLink, {c, a});
  Call(31284, {(double)a, (double)ring}, ValueCells());
  EXPECT_EQ(Elems(ring), (std::vector<UL>{a, c, b}));
  EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(ContactGroups, KeyedRecordFirstMatchOrNone) {
  SetLit(426681, 0);
  SetLit(426681, 0);
  UL a = Obj(), r1 = Obj(), r2 = Obj(), r3 = Obj();
  PutNum(r1, kKey, 4);
  PutNum(r2, kKey, 7);
  PutNum(r3, kKey, 7);
  for (UL r : {r1, r2, r3}) Put(a, kKeyed, r);
  EXPECT_EQ(Call(30788, {(double)a, 7}), r2);
  EXPECT_EQ(Call(30788, {(double)a, 4}), r1);
  EXPECT_EQ(Call(30788, {(double)a, 5}), 0);
  EXPECT_EQ(Call(30788, {(double)Obj(), 4}), 0);
}

TEST_F(ContactGroups, ContactGroupsByRootAndSide) {
  SetLit(432126, 4711);
  SetLit(432123, 0);  // the search's start: no group yet
  SetLit(432101, 0);
  UL o1 = Obj(), o2 = Obj(), o3 = Obj(), r1 = Obj(), r2 = Obj();
  // the roots of the owners' link trees
  StandIn roots(30981, [&](const std::vector<double>& a) { return (double)(CodeOf(a[0]) == o3 ? r2 : r1); });
  double p1 = Pt(1, 0, 0), p2 = Pt(2, 0, 0), p3 = Pt(3, 0, 0), p4 = Pt(4, 0, 0);
  UL a = RingOf({(double)Contact(o1, p1, kLowerSide), (double)Contact(o2, p2, kUpperSide),
                 (double)Contact(o3, p3, kLowerSide), (double)Contact(o1, p4, 999)});
  UL b = RingOf({(double)Obj()});  // emptied first
  // a point stored as a value takes its attribute and value cells: no
  // back-link goes into the point's ring, which stays three cells
  const long pointValue = 2;
  const long group = kNewRing + kTriple + ValueCells();
  const long kept = 2 * group + 3 * pointValue - ValueCells();
  EXPECT_EQ(Call(30992, {(double)a, (double)b}, kept), 4711);
  std::vector<UL> g = Elems(b);
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(ValuesOf(g[0], kRoot), std::vector<UL>{r1});
  EXPECT_EQ(ValuesOf(g[0], kLower), std::vector<UL>{CodeOf(p1)});
  EXPECT_EQ(ValuesOf(g[0], kUpper), std::vector<UL>{CodeOf(p2)});
  EXPECT_EQ(ValuesOf(g[1], kRoot), std::vector<UL>{r2});
  EXPECT_EQ(ValuesOf(g[1], kLower), std::vector<UL>{CodeOf(p3)});
  EXPECT_TRUE(ValuesOf(g[1], kUpper).empty());
}

TEST_F(ContactGroups, PointNearAContactPoint) {
  // not found, found, none, tolerance
  Lits(31092, {20, 21, 0, 0.5});
  UL bare = Obj();
  UL near = Contact(Obj(), Pt(1, 1, 1), kLowerSide);
  UL far = Contact(Obj(), Pt(5, 1, 1), kLowerSide);
  double a = Pt(1.25, 0.75, 1);
  EXPECT_EQ(Call(31092, {a, (double)sMakeRing()}), 20);
  EXPECT_EQ(oifret, 20u);
  EXPECT_EQ(Call(31092, {a, (double)RingOf({(double)bare, (double)far})}), 20);
  EXPECT_EQ(Call(31092, {a, (double)RingOf({(double)bare, (double)far, (double)near})}), 21);
  EXPECT_EQ(oifret, 21u);
}

TEST_F(ContactGroups, TraceDumpsChangeNothingButTheTrace) {
  Lit(31149, 0, 4711);
  Lit(31158, 0, 4712);
  StandIn roots(30981, [](const std::vector<double>& a) { return a[0]; });
  UL a = RingOf({(double)Contact(Obj(), Pt(1, 2, 3), kLowerSide), (double)Contact(Obj(), Pt(4, 5, 6), kUpperSide)});
  TraceFromHere();
  EXPECT_EQ(Call(31149, {(double)a}), 4711);
  std::string t = Trace();
  EXPECT_LT(t.find("1.000  2.000  3.000"), t.find("4.000  5.000  6.000")) << t;
  UL b = sMakeRing();
  SetLit(432126, 1);
  SetLit(432123, 0);  // the search's start: no group yet
  SetLit(432101, 0);
  sf30992(a, b);
  TraceFromHere();
  EXPECT_EQ(Call(31158, {(double)b}), 4712);
  t = Trace();
  EXPECT_NE(t.find("4.000  5.000  6.000"), std::string::npos) << t;
  EXPECT_EQ(Call(31158, {(double)sMakeRing()}), 4712);
}

}  // namespace contact_groups_test
