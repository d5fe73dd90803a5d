// Entry tables and record collections: the fixed table set-up, the readers
// of a table's keys and values, the keys of a record's table added to a word
// list, the referrers of a record with their weights, and the records of
// those referrers.
#include <map>

#include "triple_checks.h"

namespace entry_tables_test {

class EntryTables : public TripleTest {
 public:
  void SetUp() override {
    TripleTest::SetUp();
    kNone = W("knone");
    vNone = W("vnone");
    SetLit(201479, kNone);
    SetLit(198319, vNone);
    SetLit(201499, vNone);
    t = W("table");
    k1 = W("k1");
    k2 = W("k2");
    v1 = W("v1");
    v2 = W("v2");
    v3 = W("v3");
    for (auto [k, v] : {std::pair<UL, UL>{k1, v1}, {k2, v2}, {k1, v3}, {kNone, W("v4")}, {k2, vNone}}) Entry(t, k, v);
  }
  UL kNone = 0, vNone = 0, t = 0, k1 = 0, k2 = 0, v1 = 0, v2 = 0, v3 = 0;
  static void Entry(UL table, UL key, UL value) {
    UL e = onewNoHis();
    Put(table, 198817, e);
    Put(e, 198827, key);
    Put(e, 198856, value);
  }
  // A stand-in that fills ring args[ring] with the values and, when asked,
  // ring args[nums] with as many new number variables.
  static StandIn::Script Fills(std::map<UL, std::vector<UL>> by, int key, int ring, int nums = -1) {
    return [by, key, ring, nums](const std::vector<double>& a) {
      sfClearRing(a[ring]);
      if (nums >= 0) sfClearRing(a[nums]);
      auto it = by.find((UL)a[key]);
      if (it == by.end()) return 0.0;
      for (UL x : it->second) {
        sfApndVal(x, a[ring]);
        if (nums >= 0) sfApndNum(1.5, a[nums]);
      }
      return 0.0;
    };
  }
};

TEST_F(EntryTables, FixedTableSetUp) {
  for (UL c : {198798u, 198804u, 198822u, 198834u, 198876u}) PlantRing(c);
  const UL a = W("fa");
  Call(23547, {(double)a}, 5 * kTriple);
  EXPECT_EQ(ValuesOf(198798, 162909), (std::vector<UL>{a}));
  EXPECT_EQ(ValuesOf(198804, 198811), (std::vector<UL>{a}));
  EXPECT_EQ(ValuesOf(198804, 198817), (std::vector<UL>{198822}));
  EXPECT_EQ(ValuesOf(198822, 198827), (std::vector<UL>{198834}));
  EXPECT_EQ(ValuesOf(198822, 198856), (std::vector<UL>{198876}));
}

TEST_F(EntryTables, KeysAndValues) {
  struct {
    UL code;
    std::vector<double> args;
    std::vector<UL> want;
    const char* what;
  } const kCases[] = {
      {23299, {}, {v1, v2, v3, W("v4")}, "values, but the literal's"},
      {23408, {}, {k1, k2, k1, k2}, "keys, but the literal's"},
      {23397, {(double)k1}, {v1, v3}, "the values of one key"},
      {23397, {(double)k2}, {v2}, "a value of the literal is passed over"},
      {23397, {(double)W("knokey")}, {}, "a key that no entry has"},
  };
  for (const auto& k : kCases) {
    UL r = ListOf({W("stale")});
    std::vector<double> args{(double)t};
    args.insert(args.end(), k.args.begin(), k.args.end());
    args.push_back((double)r);
    EXPECT_EQ(Call(k.code, args, Becomes(r, k.want.size())), (double)r) << k.what;
    EXPECT_EQ(Elems(r), k.want) << k.what;
  }
  UL out = ListOf({});
  StandIn show(25150, 0.0);
  SetLit(199540, 5);
  SetLit(199695, 6);
  Call(23388, {(double)t, (double)ListOf({k2, k1}), (double)out}, 6);
  EXPECT_EQ(Elems(out), (std::vector<UL>{k2, v2, k1, v1, k1, v3}));
  Call(23388, {(double)t, (double)ListOf({}), (double)out}, -6);
  EXPECT_TRUE(Elems(out).empty());
  ASSERT_EQ(show.Calls(), 4u);
  EXPECT_EQ(show.Args(2), (std::vector<double>{199490, 5}));
  EXPECT_EQ(show.Args(3), (std::vector<double>{199685, 6})) << "both message words with no key";
  UL copy = ListOf({});
  EXPECT_EQ(Call(23377, {123, (double)ListOf({k1, k2}), (double)copy}, 2), (double)copy);
  EXPECT_EQ(Elems(copy), (std::vector<UL>{k1, k2}));
}

TEST_F(EntryTables, ReferrersAndTheirWeight) {
  const UL rec = W("rrec"), assoc = W("rassoc"), none = W("rnone"), x1 = W("rx1"), x2 = W("rx2");
  SetLit(201497, none);
  std::map<UL, UL> assocOf = {{rec, assoc}, {W("rlone"), none}};
  StandIn assoc23491(23491, [&](const std::vector<double>& a) { return (double)assocOf[(UL)a[0]]; });
  Put(x1, 162909, assoc);
  Put(x2, 162909, assoc);
  PutNum(x1, 108911, 4);
  PutNum(x2, 108911, 7);
  UL w = ListOf({W("stale")});
  Call(23572, {(double)rec, (double)w}, Becomes(w, 2));
  EXPECT_EQ(Elems(w), (std::vector<UL>{x1, x2}));
  UL kept = ListOf({x1, x2, x1});
  Call(23572, {(double)W("rlone"), (double)kept}, -1);
  EXPECT_EQ(Elems(kept), (std::vector<UL>{x1, x2})) << "the ring keeps what it held, each once";

  const std::vector<double> s = PlantSentinels({198742, 196968});
  SetLit(201030, 1);
  SetLit(198616, 0);
  SetLit(201005, 11);
  struct {
    UL rec;
    double start, want;
    UL cond;
    const char* what;
  } const kCases[] = {
      {rec, 0, s[0], 1, "4 + 7 reaches 11"},
      {rec, -1, s[1], 0, "10 falls short"},
      {W("rlone"), 11, s[0], 1, "no referrers: the start alone reaches the limit"},
      {W("rlone"), 10, s[1], 0, "no referrers: the start alone falls short"},
  };
  for (const auto& k : kCases) {
    SetLit(200980, k.start);
    EXPECT_EQ(Call(23307, {(double)k.rec}), k.want) << k.what;
    EXPECT_EQ(oifret, k.cond) << k.what;
  }
}

TEST_F(EntryTables, KeysOfARecordsTableAddedToWords) {
  const UL b = W("kb"), o = W("ko"), r = W("kr"), w1 = W("kw1");
  SetLit(196574, W("knorec"));
  PlantZeros({201423, 201180, 199321, 201418, 196789});
  Put(b, 97737, o);
  Put(o, 108574, W("kkind"));
  StandIn assoc(23491, (double)r);
  StandIn table(23290, (double)t);
  UL cond = 1;
  StandIn weight(23307, [&](const std::vector<double>&) {
    oifret = cond;
    return 0.0;
  });
  UL a = ListOf({w1, k1});
  UL out = ListOf({W("stale")});
  EXPECT_EQ(Call(23362, {(double)a, (double)b, (double)out}, Becomes(out, 3)), (double)out);
  EXPECT_EQ(Elems(out), (std::vector<UL>{k1, k2, w1})) << "the keys first, each value once";
  EXPECT_EQ(weight.Args(0)[0], (double)r);
  cond = 0;
  Call(23362, {(double)a, (double)b, (double)out}, -1);
  EXPECT_EQ(Elems(out), (std::vector<UL>{w1, k1})) << "a weight short of the limit";
  cond = 1;
  const UL calls = assoc.Calls();
  Call(23362, {(double)a, (double)W("knorec"), (double)out}, 0);
  EXPECT_EQ(Elems(out), (std::vector<UL>{w1, k1})) << "the record of the literal";
  EXPECT_EQ(assoc.Calls(), calls);
}

TEST_F(EntryTables, RecordsOfTheReferrers) {
  const UL rec = W("orec"), r = W("or"), y1 = W("oy1"), y2 = W("oy2"), m = W("om"), z = W("oz");
  SetLit(199208, 0);
  StandIn assoc(23491, (double)r);
  StandIn holdAll(22735, Fills({{rec, {m}}}, 0, 1));
  Put(y1, 162909, r);
  Put(y2, 162909, r);
  Put(z, 97837, m);
  Put(y1, 97837, m);
  UL out = ListOf({W("pre"), y2});
  Call(23749, {(double)rec, (double)out}, 2);
  EXPECT_EQ(Elems(out), (std::vector<UL>{W("pre"), y2, y1, z})) << "appended, each once";

  SetLit(201159, 31);
  SetLit(197695, 32);
  const UL ra = W("ora"), rb = W("orb"), rc = W("orc");
  StandIn list(22664, Fills({{y1, {ra, rb}}, {y2, {rb}}, {z, {rc}}}, 1, 4, 5));
  UL recs = ListOf({W("stale")});
  Call(23738, {(double)rec, (double)recs}, Becomes(recs, 3));
  EXPECT_EQ(Elems(recs), (std::vector<UL>{ra, rb, rc})) << "the number variables freed, each record once";
  EXPECT_EQ(list.Args(0)[0], 111894.0);
  EXPECT_EQ(list.Args(0)[2], 31.0);
  EXPECT_EQ(list.Args(0)[3], 32.0);
}

TEST_F(EntryTables, HowAnObjectsRecordsAreListed) {
  const std::vector<double> s = PlantSentinels({203815, 202532, 202562});
  const UL noObj = W("lnoobj"), noC = W("lnoc"), sel1 = W("lsel1"), sel2 = W("lsel2"), noN = W("lnon");
  SetLit(205932, noObj);
  SetLit(205756, noC);
  SetLit(204029, sel1);
  SetLit(200503, sel2);
  SetLit(205687, noN);
  for (auto [c, x] :
       {std::pair<UL, double>{205459, 1}, {201057, 2}, {203578, 3}, {205371, 4}, {200658, 5}, {202162, 6}})
    SetLit(c, x);
  PlantWord(201834, "NoListing");
  const UL a = W("la"), c = W("lc"), d = W("ld"), d2 = W("ld2"), n = W("ln"), c2 = W("lc2");
  Put(d, 100516, 202033);
  Put(c, 100666, n);
  Put(c2, 100666, noN);
  StandIn list(22664, [](const std::vector<double>& x) {
    sfClearRing(x[4]);
    sfClearRing(x[5]);
    sfApndVal(x[2], x[4]);
    sfApndNum(2.5, x[5]);
    return 100 + x[2];
  });
  StandIn other(21194, [](const std::vector<double>& x) {
    sfApndVal(x[0], x[2]);
    return 99.0;
  });
  struct {
    UL a, b, c, d;
    double want;
    std::vector<UL> out;
    const char* what;
  } const kCases[] = {
      {noObj, sel1, c, d, s[0], {}, "no object"},
      {a, sel1, noC, d, s[1], {}, "no c"},
      {a, sel1, c, d, 101, {1}, "the first selector"},
      {a, sel2, c, d, 103, {3}, "the second selector"},
      {a, W("lsel3"), c, d2, 105, {5}, "d without the word under 100516"},
      {a, W("lsel3"), c2, d, s[2], {}, "c's number is the literal's"},
      {a, W("lsel3"), c, d, 99, {n}, "the listing by c's number"},
  };
  for (const auto& k : kCases) {
    UL out = ListOf({W("stale")});
    EXPECT_EQ(
        Call(22688, {(double)k.a, (double)k.b, (double)k.c, (double)k.d, (double)out, 77}, Becomes(out, k.out.size())),
        k.want)
        << k.what;
    EXPECT_EQ(Elems(out), k.out) << k.what;
  }
  ASSERT_EQ(other.Calls(), 1u);
  EXPECT_EQ(other.Args(0)[3], 77.0) << "the passed value";
  EXPECT_EQ(other.Args(0)[1], (double)a);
  EXPECT_TRUE(Drawn("NoListing"));
}

}  // namespace entry_tables_test
