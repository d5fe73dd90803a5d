// Pair records and ring maps: making and deleting a pair, the first member
// of the pair of an agreeing record, and the two ring maps.
#include "record_section_fixture.h"

namespace pair_records_test {

class PairRecords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({318737, 318743});
  }
};

TEST_F(PairRecords, MakesAndDeletesPairs) {
  UL a = Obj(), b = Obj();
  Call(27137, {(double)a, (double)b}, kNewRing + 2 * kTriple);
  std::vector<UL> p = Objects(318743, b);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(First(p[0], 318737), (double)a);
  std::vector<double> deleted;
  StandIn del(22037, [&](const std::vector<double>& x) {
    deleted.push_back(x[0]);
    return 0.0;
  });
  SetLit(318878, 0);
  SetLit(319262, 0);
  Call(27145, {(double)p[0]}, -kNewRing - 2 * kTriple + 1);
  EXPECT_TRUE(Freed(p[0]));
  EXPECT_EQ(deleted, (std::vector<double>{(double)a, (double)b}));
  // a first member equal to the cell of none: only b is deleted
  deleted.clear();
  SetLit(318878, a);
  UL q = Obj();
  Put(q, 318737, a);
  Put(q, 318743, b);
  Call(27145, {(double)q}, -2 * kTriple - 1);
  EXPECT_EQ(deleted, std::vector<double>{(double)b});
}

TEST_F(PairRecords, FirstMemberOfThePairOfTheEarliestAgreeingRecord) {
  PlantZeros({319585, 318991});
  std::vector<double> s = PlantSentinels({319667});
  UL x = Obj(), y = Obj(), z = Obj(), A = W("memberA"), B = W("memberB");
  UL p1 = Obj(), p2 = Obj();
  Put(p1, 318737, A);
  Put(p1, 318743, y);
  Put(p2, 318737, B);
  Put(p2, 318743, x);
  std::vector<UL> agreeing;
  StandIn agree(22735, [&](const std::vector<double>& a) {
    sfClearRing(a[1]);
    for (UL r : agreeing) sfApndVal(r, a[1]);
    return a[1];
  });
  agreeing = {z, x, y};
  EXPECT_EQ(Call(27153, {(double)x}), (double)B);
  agreeing = {z, y, x};
  EXPECT_EQ(Call(27153, {(double)x}), (double)A);
  agreeing = {z};
  EXPECT_EQ(Call(27153, {(double)x}), s[0]) << "no pair names it";
}

TEST_F(PairRecords, RingMaps) {
  PlantZeros({319585, 318991});
  UL t = W("mapAtr"), a = Obj(), b = Obj(), c = Obj();
  Put(a, t, W("va"));
  Put(c, t, W("vc"));
  UL r = ListOf({a, b, c}), out = ListOf({W("stale")});
  Call(27160, {(double)r, (double)t, (double)out}, 1);
  EXPECT_EQ(Elems(out), (std::vector<UL>{W("va"), W("vc")})) << "an object without a value gives none";
  UL vals = ListOf({W("vc"), W("nobody"), W("va")});
  Call(27167, {(double)vals, (double)t, (double)out}, 0);
  EXPECT_EQ(Elems(out), (std::vector<UL>{c, a}));
  UL none = ListOf({});
  Call(27160, {(double)none, (double)t, (double)out}, -2);
  EXPECT_EQ(Elems(out), std::vector<UL>{});
  Call(27167, {(double)none, (double)t, (double)out});
  EXPECT_EQ(Elems(out), std::vector<UL>{});
  // out may be r itself
  Call(27160, {(double)r, (double)t, (double)r}, -1);
  EXPECT_EQ(Elems(r), (std::vector<UL>{W("va"), W("vc")}));
}

}  // namespace pair_records_test
