// Points: making, reading, changing and deleting them, the small geometry on
// them, the selections by centre point, and the primitive rows 272 to 285
// run through the executor.
#include <cmath>

#include "tlan_fixture.h"

namespace points_test {

struct PointTest : PrimTest {
  static void ExpectAt(UL p, double x, double y, double z) {
    ASSERT_TRUE(IsPoi(p)) << p;
    EXPECT_NEAR(PoiX(p), x, 1e-7);
    EXPECT_NEAR(PoiY(p), y, 1e-7);
    EXPECT_NEAR(PoiZ(p), z, 1e-7);
  }
  // An object whose centre point is (x, y, z).
  static UL Centred(const char* name, double x, double y, double z) {
    UL o = W(name);
    to = o, ta = W("cCenterPoi"), tv = NewPoi(x, y, z);
    SetTrpLinkMode();
    StoreTriple();
    VLinkSw = ALinkSw = 1;
    return o;
  }
};

TEST_F(PointTest, MadeReadChangedInPlaceAndDeletedWhole) {
  UL live = LiveCells();
  UL p = NewPoi(1, 2, 3);
  ExpectAt(p, 1, 2, 3);
  EXPECT_EQ(te[p], TeList);
  EXPECT_EQ(RingLen(p), 3u);
  UL x = NthVal(p, 1);
  SetPoi(p, 4, -5.5, 6);
  ExpectAt(p, 4, -5.5, 6);
  EXPECT_EQ(NthVal(p, 1), x) << "the same variables hold the new numbers";
  DelPoi(p);
  EXPECT_EQ(LiveCells(), live) << "the point and its three variables are gone";
  // a new number variable holds 0
  UL v = NewNumVar();
  ASSERT_NE(v, 0u);
  EXPECT_TRUE(IfVar(v));
  EXPECT_EQ(GVC(v), 0.0);
}

TEST_F(PointTest, Between) {
  const struct {
    double r, x, y, z;
  } kCases[] = {{0, 0, 10, -4}, {100, 10, 30, 4}, {50, 5, 20, 0}, {150, 15, 40, 8}, {-50, -5, 0, -8}};
  UL p = NewPoi(0, 10, -4), q = NewPoi(10, 30, 4);
  for (const auto& c : kCases) {
    UL m = PoiBetween(p, q, c.r);
    ExpectAt(m, c.x, c.y, c.z);
    EXPECT_NE(m, p);
    EXPECT_NE(m, q);
    DelPoi(m);
  }
  ExpectAt(p, 0, 10, -4);
  ExpectAt(q, 10, 30, 4);
}

TEST_F(PointTest, NearAndDistance) {
  UL p = NewPoi(1, 2, 2), same = NewPoi(1, 2, 2), off = NewPoi(1, 2, 2.5);
  EXPECT_EQ(PoiNear(p, same, 0), 1);
  EXPECT_EQ(PoiNear(p, off, 0), 0);
  EXPECT_EQ(PoiNear(p, off, 0.5), 1) << "a difference equal to d is near";
  EXPECT_EQ(PoiNear(p, off, 0.4), 0);
  EXPECT_NEAR(DistOf2Poi(p, off), 0.5, 1e-9);
  UL o = NewPoi(4, 6, 2);
  EXPECT_NEAR(DistOf2Poi(p, o), 5, 1e-9);
}

TEST_F(PointTest, MiddleOfThree) {
  UL a = NewPoi(0, 0, 0), b = NewPoi(1, 1, 1), c = NewPoi(2, 2, 2), d = NewPoi(1, 0, 0);
  UL live = LiveCells();
  EXPECT_EQ(PoiMid3(a, b, c), 0u) << "b lies in the middle";
  EXPECT_EQ(LiveCells(), live);
  UL m = PoiMid3(a, d, a);
  ExpectAt(m, -4, 0, 0);
  DelPoi(m);
  // within 0.1 on every axis still counts as the middle
  UL e = NewPoi(1, 0.05, 0), f = NewPoi(2, 0, 0);
  EXPECT_EQ(PoiMid3(a, e, f), 0u);
  UL ring = ListOf({a, NewPoi(1, 1, 0), f});
  m = PoiMid3OfRing(ring);
  ExpectAt(m, 1, -4, 0);
  DelPoi(m);
}

// The angle at the pushed-out middle point c between p - c and q - c is the
// arc cosine of their dot product over the product of their lengths.
TEST_F(PointTest, AngleAtTheMiddlePoint) {
  UL p = NewPoi(0, 0, 0), q = NewPoi(1, 1, 0), r = NewPoi(2, 0, 0);
  // c = (1, -4, 0): p - c = (-1, 4, 0), q - c = (0, 5, 0)
  UL live = LiveCells();
  double want = std::acos(20.0 / (std::sqrt(17.0) * 5.0));
  EXPECT_NEAR(AngleAtMid3(p, q, r), want, 1e-7);
  EXPECT_EQ(LiveCells(), live) << "the middle point it made is deleted";
  // no middle point made: 0
  EXPECT_EQ(AngleAtMid3(p, NewPoi(1, 0, 0), r), 0.0);
  // the angle never leaves [0, pi], even where rounding would take the
  // cosine past 1
  double a = AngleAtMid3(NewPoi(1e6, 0, 0), NewPoi(0, 0, 0), NewPoi(1e6, 1, 0));
  EXPECT_TRUE(a >= 0 && a <= M_PI) << a;
}

TEST_F(PointTest, NearTheCentrePoint) {
  UL o = Centred("centred", 10, 10, 10);
  EXPECT_EQ(IsNearPoi(o, 10.2, 10.2, 10.2), 1);
  EXPECT_EQ(IsNearPoi(o, 10.5, 10.5, 10), 0) << "a summed difference of exactly 1 is not near";
  EXPECT_EQ(IsNearPoi(o, 10.5, 9.75, 10), 1);
  EXPECT_EQ(IsNearPoi(W("nocentre"), 0, 0, 0), 0);
  EXPECT_EQ(IsNearPoi(0, 0, 0, 0), 0);
  // the values of an attribute into a ring, the program's answer rings kept
  UL keep = u1h;
  UL ring = ListOf({W("old")});
  AtrValsToRing(o, W("cCenterPoi"), ring);
  ASSERT_EQ(Elems(ring).size(), 1u);
  EXPECT_TRUE(IsPoi(Elems(ring)[0]));
  EXPECT_EQ(u1h, keep);
}

TEST_F(PointTest, SelectionsByCentrePoint) {
  UL a = Centred("selA", 8.9, 0, 0), b = Centred("selB", 10, 0, 0), c = Centred("selC", 10.1, 0.1, 0);
  UL objs = ListOf({a, b, W("selNone"), c});
  UL p = NewPoi(10, 0, 0), q = NewPoi(15, 0, 0);
  UL out = ListOf({W("old")});
  // (6p - q) / 5 = (9, 0, 0): a fifth of the way beyond p, away from q
  SelNearCenter(objs, p, q, out);
  EXPECT_EQ(Elems(out), (std::vector<UL>{a}));
  SelNearPoi(objs, p, out);
  EXPECT_EQ(Elems(out), (std::vector<UL>{b, c}));
}

// Values that are no point: 0 gives the neutral value quietly, anything else
// is reported, and nothing is written or deleted through them.
TEST_F(PointTest, NoPointIsUsedAsOne) {
  UL words = ListOf({W("px"), W("py"), W("pz")});
  UL four = ListOf({Num(1), Num(2), Num(3), Num(4)});
  UL two = ListOf({Num(1), Num(2)});
  UL live = LiveCells();
  gTextLog.clear();
  EXPECT_EQ(PoiX(0), 0.0);
  EXPECT_EQ(DistOf2Poi(0, 0), 0.0);
  EXPECT_TRUE(gTextLog.empty()) << Screen();
  EXPECT_EQ(PoiX(words), 0.0);
  EXPECT_TRUE(Drawn("Er.PoiX.NotPoi=" + std::to_string(words)));
  SetPoi(four, 9, 9, 9);
  EXPECT_EQ(GVC(NthVal(four, 1)), 1.0);
  EXPECT_TRUE(Drawn("Er.SetPoi.NotPoi="));
  EXPECT_EQ(PoiBetween(four, four, 50), 0u);
  EXPECT_EQ(PoiX(6000000), 0.0);
  EXPECT_EQ(PoiX(tzmx + 100), 0.0) << "a free cell";
  gTextLog.clear();
  DelPoi(two);
  EXPECT_TRUE(Drawn("Er.DelPoiNot3=" + std::to_string(two)));
  EXPECT_TRUE(Traced("ErDelPoiLt= 2"));
  // three words are no point: the words stay in the dictionary
  DelPoi(words);
  EXPECT_TRUE(Drawn("Er.DelPoi.NotPoi="));
  EXPECT_EQ(Elems(words), (std::vector<UL>{W("px"), W("py"), W("pz")}));
  EXPECT_NE(te[W("px")], TeFree);
  EXPECT_EQ(LiveCells(), live);
}

TEST_F(PointTest, FullStoreLeavesNoHalfPoint) {
  std::vector<UL> taken;
  while (iRoomFor(12)) {
    UL r = NewEmptyRing();
    if (r == 0) break;
    taken.push_back(r);
  }
  UL live = LiveCells();
  UL at = tz;
  EXPECT_EQ(NewPoi(1, 2, 3), 0u);
  EXPECT_EQ(LiveCells(), live);
  EXPECT_EQ(tz, at);
  for (UL h : taken) {
    tb = h;
    txch();
  }
  UL p = NewPoi(1, 2, 3);
  ExpectAt(p, 1, 2, 3);
}

// The rows run as the interpreter runs them: numbers arrive as number
// variables, points as their codes.
TEST_F(PointTest, PointRowsThroughTheExecutor) {
  UL p = Exec(272, {Num(1), Num(2), Num(3)});
  ExpectAt(p, 1, 2, 3);
  EXPECT_EQ(Exec(273, {p, Num(2), Num(4), Num(6)}), p);
  ExpectAt(p, 2, 4, 6);
  const struct {
    UL prim;
    double want;
  } kReads[] = {{274, 2}, {275, 4}, {276, 6}};
  for (const auto& r : kReads) EXPECT_NEAR(ExecNum(r.prim, {p}), r.want, 1e-9) << r.prim;
  UL q = NewPoi(2, 4, 8);
  UL m = Exec(279, {p, W("unread"), q, Num(50)});
  ExpectAt(m, 2, 4, 7);
  EXPECT_NEAR(ExecNum(280, {p, q}), 2, 1e-9);
  EXPECT_NEAR(ExecNum(281, {NewPoi(0, 0, 0), NewPoi(1, 1, 0), NewPoi(2, 0, 0)}),
              std::acos(20.0 / (std::sqrt(17.0) * 5.0)), 1e-7);
  EXPECT_EQ(Exec(282, {p, q, Num(2)}), 1u);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Exec(282, {p, q, Num(1.5)}), 0u);
  EXPECT_EQ(oifret, 0u);
  // 283 and 284 on three points with and without a middle point
  UL first = NewPoi(0, 0, 0);
  UL straight = ListOf({first, NewPoi(1, 0.05, 0), NewPoi(2, 0, 0)});
  UL bent = ListOf({first, NewPoi(1, 1, 0), NewPoi(2, 0, 0)});
  UL out = ListOf({W("old")});
  EXPECT_EQ(Exec(283, {straight, out}), 0u);
  EXPECT_EQ(Elems(out), (std::vector<UL>{first})) << "no middle point made: the first point";
  EXPECT_EQ(Exec(283, {bent, out}), 1u);
  ASSERT_EQ(Elems(out).size(), 1u);
  ExpectAt(Elems(out)[0], 1, -4, 0);
  UL live = LiveCells();
  EXPECT_EQ(Exec(284, {straight}), 1u);
  EXPECT_EQ(Exec(284, {bent}), 0u);
  EXPECT_EQ(LiveCells(), live) << "284 deletes the point it made";
  // selections
  UL a = Centred("rowA", 2, 4, 6);
  UL objs = ListOf({a, W("rowB")});
  out = ListOf({});
  EXPECT_EQ(Exec(278, {objs, p, out}), out);
  EXPECT_EQ(Elems(out), (std::vector<UL>{a}));
  UL far = NewPoi(7, 4, 6);  // (6p - far) / 5 = (1, 4, 6)
  EXPECT_EQ(Exec(277, {objs, p, far, out}), out);
  EXPECT_TRUE(Elems(out).empty());
  // deletion
  live = LiveCells();
  EXPECT_EQ(Exec(285, {m}), m);
  EXPECT_EQ(te[m], TeFree);
  EXPECT_LT(LiveCells(), live);
  // bad arguments give neutral results
  EXPECT_EQ(ExecNum(274, {W("plainword")}), 0.0);
  EXPECT_EQ(Exec(279, {0, 0, 0, Num(5)}), 0u);
  EXPECT_EQ(Exec(278, {objs, p, 6000000}), 6000000u);
  EXPECT_TRUE(Traced("Er.CellArg"));
}

}  // namespace points_test
