// Kind-list words over attribute 100551: copying and widening lists, the
// kind test and the filters by it, and the small records made for the
// words listed under a record's kinds.
#include "record_section_fixture.h"

namespace kind_lists_test {

constexpr UL kList = 100551;

class KindLists : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kList, 108574, 135140, 181023});
    k1 = W("kindOne"), k2 = W("kindTwo"), y1 = W("listedOne"), y2 = W("listedTwo"), y3 = W("listedThree");
    Put(k1, kList, y1);
    Put(k1, kList, y2);
    Put(k2, kList, y2);
    Put(k2, kList, y3);
  }
  UL k1 = 0, k2 = 0, y1 = 0, y2 = 0, y3 = 0;
  // The (135140, 108574) values of the records of ring r.
  std::vector<std::pair<UL, UL>> Made(UL r) {
    std::vector<std::pair<UL, UL>> v;
    for (UL n : Elems(r)) v.push_back({(UL)First(n, 135140), (UL)First(n, 108574)});
    return v;
  }
};

TEST_F(KindLists, CopiesAndWidensLists) {
  UL out = ListOf({W("stale")});
  Call(27236, {(double)k1, (double)out}, 1);
  EXPECT_EQ(Elems(out), (std::vector<UL>{y1, y2}));
  Call(27236, {(double)W("unlisted"), (double)out}, -2);
  EXPECT_EQ(Elems(out), std::vector<UL>{});
  // each value once, in the order first met, a repeated one too
  UL r = ListOf({k1, k2, k1});
  Call(27288, {(double)r}, 2);
  EXPECT_EQ(Elems(r), (std::vector<UL>{k1, k2, y1, y2, y3}));
}

TEST_F(KindLists, KindTestAndFilters) {
  std::vector<double> s = PlantSentinels({319799, 319728, 319677});
  SetLit(319765, 0);
  SetLit(319641, 21), SetLit(319772, 1), SetLit(319712, 0);
  UL own = Obj(), unlisted = Obj(), listed = Obj(), unlisted2 = Obj();
  Put(own, 108574, 181023);
  Put(y1, kList, 181023);  // whatever lists exist
  Put(unlisted, 108574, W("lonelyKind"));
  Put(unlisted2, 108574, W("lonelyKind"));
  Put(listed, 108574, y2);  // y2 is listed by k1
  EXPECT_EQ(Call(27183, {(double)own}), s[0]);
  EXPECT_EQ(oifret, 21u);
  EXPECT_EQ(Call(27183, {(double)unlisted}), s[1]);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Call(27183, {(double)listed}), s[2]);
  EXPECT_EQ(oifret, 0u);
  // the filter keeps the records whose test is not 1
  StandIn test(27183, [&](const std::vector<double>& a) {
    UL x = (UL)a[0];
    return x == unlisted || x == unlisted2 ? 1.0 : 0.0;
  });
  UL r = ListOf({own, unlisted, listed, unlisted2});
  UL out1 = ListOf({W("stale")}), out2 = ListOf({});
  Call(27228, {(double)r, (double)out1, (double)out2}, 1 + 2);
  EXPECT_EQ(Elems(out2), (std::vector<UL>{own, listed}));
  EXPECT_EQ(Elems(out1), (std::vector<UL>{unlisted, unlisted2}));
  EXPECT_EQ(Elems(r).size(), 4u) << "r itself is not changed";
  Call(27216, {(double)r}, -2);
  EXPECT_EQ(Elems(r), (std::vector<UL>{own, listed}));
}

TEST_F(KindLists, RecordsForTheListedWordsOfACopy) {
  UL a = Obj(), d = Obj(), w = W("carried");
  Put(d, 135140, w);
  Put(d, 108574, k1);
  StandIn flat(21771, (double)d);
  std::vector<double> deleted;
  StandIn del(22037, [&](const std::vector<double>& x) {
    deleted.push_back(x[0]);
    return 0.0;
  });
  UL out = ListOf({W("already")});
  // two new records, each with two attributes, after what out holds
  Call(27244, {(double)a, (double)out}, 2 * (kNewRing + 2 * kTriple + 1));
  std::vector<UL> e = Elems(out);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0], W("already"));
  EXPECT_EQ(Made(ListOf({e[1], e[2]})), (std::vector<std::pair<UL, UL>>{{w, y1}, {w, y2}}));
  EXPECT_EQ(deleted, std::vector<double>{(double)d});
  // kind 181023: the lists of the attributes the selector admits
  Del(d, 108574, k1);
  Put(d, 108574, 181023);
  UL unlisted = W("unlisted");
  StandIn selector(24722, [&](const std::vector<double>& x) {
    EXPECT_EQ(CodeOf(x[1]), 165589u);
    sfClearRing(x[2]);
    sfApndVal(k2, x[2]);
    sfApndVal(unlisted, x[2]);
    return x[2];
  });
  UL out2 = ListOf({});
  Call(27244, {(double)a, (double)out2}, 2 * (kNewRing + 2 * kTriple + 1));
  EXPECT_EQ(Made(out2), (std::vector<std::pair<UL, UL>>{{w, y2}, {w, y3}}));
  // nothing listed: nothing made, the copy still deleted
  Del(d, 108574, 181023);
  Put(d, 108574, unlisted);
  deleted.clear();
  Call(27244, {(double)a, (double)out2}, 0);
  EXPECT_EQ(deleted, std::vector<double>{(double)d});
}

TEST_F(KindLists, RecordsForTheListedWordsWhoseVerbAgrees) {
  SetLit(317904, 1);
  UL x = Obj(), w = W("carried");
  Put(x, 135140, w);
  std::vector<UL> kinds;
  StandIn kindWords(23564, [&](const std::vector<double>& a) {
    sfClearRing(a[1]);
    for (UL k : kinds) sfApndVal(k, a[1]);
    return a[1];
  });
  std::vector<UL> run;
  StandIn verb(20670, [&](const std::vector<double>& a) {
    EXPECT_EQ(Elems((UL)a[0]), (std::vector<UL>{135140, w}));
    run.push_back((UL)a[1]);
    return (UL)a[1] == y3 ? 1.0 : 0.0;
  });
  kinds = {k1, k2};
  UL out = ListOf({W("stale")});
  Call(27280, {(double)x, (double)out}, -1 + kNewRing + 2 * kTriple + 1);
  EXPECT_EQ(run, (std::vector<UL>{y1, y2, y2, y3}));
  EXPECT_EQ(Made(out), (std::vector<std::pair<UL, UL>>{{w, y3}}));
  kinds = {W("unlisted")};
  run.clear();
  Call(27280, {(double)x, (double)out}, -1);
  EXPECT_TRUE(run.empty());
  EXPECT_EQ(Elems(out), std::vector<UL>{});
}

}  // namespace kind_lists_test
