// Kind records, indexed entries and record utilities.
#include "compiled/block_axes/block_axes.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "ring_checks.h"
#include "translator/compiled_fixture.h"
#include "triple_reads.h"
#include "verb_recorder.h"

namespace kind_records_test {
class KindRecords : public CompiledTest {
 public:
  static constexpr long kTriple = 3, kNewObj = 2, kFreedObj = 1;
  // A further value of an attribute the object holds already: the value
  // cell and its back-link.
  static constexpr long kMoreValue = 2;
  // A number value: the attribute cell, the value cell and the number
  // variable (its head and four cells).
  static constexpr long kNumTriple = 2 + 5;
  static double FirstNum(UL o, UL a) {
    to = o;
    ta = a;
    tv = oque;
    oTP();
    return otq3ed();
  }
  static void PutNum(UL o, UL atr, double x) {
    to = o;
    ta = atr;
    stv = x;
    oTP();
    stkr0();
  }
  void SetUp() override {
    CompiledTest::SetUp();
    sfDeclNumAtr(108836);  // positions are numbers
    for (UL c : {101424u, 108864u, 94702u}) PlantRing(c);
  }
  // An indexed entry of object m: its name, its position and, when marked,
  // 108864 under 152521.
  static UL Indexed(UL m, UL name, double pos, bool marked) {
    UL f = onewNoHis();
    Put(m, 141316, f);
    Put(f, 100111, name);
    PutNum(f, 108836, pos);
    if (marked) Put(f, 152521, 108864);
    return f;
  }
};

TEST_F(KindRecords, KindRecordPositionsEntriesAndIndexedEntries) {
  SetLit(194831, 0);
  SetLit(190786, 4242);
  SetLit(189709, W("sortw"));
  SetLit(191125, 1);
  SetLit(10289, 1);
  UL p = W("p"), q = W("q"), vp = W("vp"), vq = W("vq"), d = W("def");
  UL B = ListOf({d}), P = ListOf({p, vp, q, vq});
  // K and I with their four triples; per pair an entry and an indexed entry
  // (the second pair's join K and I as further values)
  const long kPair = 2 * kNewObj + 5 * kTriple + 2 * kNumTriple;
  double K = Call(20818, {0, (double)B, (double)P}, 2 * kNewObj + 4 * kTriple + 2 * kPair - 2 * (kTriple - kMoreValue));
  UL I = FirstValOf(K, 101006);
  EXPECT_EQ(FirstValOf(K, 99806), 101424u);
  EXPECT_EQ(ValuesOf(K, 97179), (std::vector<UL>{d}));
  std::vector<UL> e = ValuesOf(K, 108930), f = ValuesOf(I, 141316);
  ASSERT_EQ(e.size(), 2u);
  ASSERT_EQ(f.size(), 2u);
  struct {
    UL entry;
    UL name, value;
    double pos;
  } const kWant[] = {{e[0], p, vp, 1}, {e[1], q, vq, 2}, {f[0], p, 0, 2}, {f[1], q, 0, 3}};
  for (const auto& w : kWant) {
    EXPECT_EQ(FirstValOf(w.entry, 100111), w.name);
    EXPECT_EQ(FirstNum(w.entry, 108836), w.pos) << "the indexed entry is one step higher";
    if (w.value) EXPECT_EQ(FirstValOf(w.entry, 100236), w.value);
  }
  // a lone last element is no pair; a ring of definitions of the count of
  // cell 194831 makes nothing
  UL odd = ListOf({p, vp, q});
  double K2 = Call(20818, {0, (double)B, (double)odd}, 2 * kNewObj + 4 * kTriple + kPair);
  EXPECT_EQ(ValuesOf(K2, 108930).size(), 1u);
  EXPECT_EQ(Call(20818, {0, (double)ListOf({}), (double)P}), 4242);
}

TEST_F(KindRecords, RunningAKindVerbOnArgumentValues) {
  UL verb = verb_recorder::PlantRecorder(*this);
  verb_recorder::Answer() = 5;
  SetLit(193110, 1);
  SetLit(10390, 0);
  SetLit(10402, 1);
  SetLit(10289, 1);
  SetLit(193735, 0);
  SetLit(192464, 5);
  std::vector<double> s = PlantSentinels({188935, 191464, 191735});
  UL K = W("kindrec"), n1 = W("n1"), n2 = W("n2"), n3 = W("n3"), a1 = W("a1"), a2 = W("a2");
  std::vector<UL> e = PlantRecord(K, {{n1, W("x")}, {n2, W("x")}, {n3, W("x")}});
  for (int i = 0; i < 3; i++) PutNum(e[i], 108836, i + 1);
  Put(K, 154831, verb);
  StandIn names(20827, [&](const std::vector<double>& a) {
    UL n[] = {0, n1, n2, n3, 0};
    return (double)n[std::min(4, (int)a[1])];
  });
  StandIn uniq(20765, 0.0);
  UL A = ListOf({a1, a2}), R = ListOf({W("stale")});
  // the call record stays: its head, its kind record, and per argument an
  // entry with a name, a value and a number position
  const long kEntry = kNewObj + kTriple + kTriple + kNumTriple;
  const long kCallRec = kNewObj + kTriple + 3 * kEntry + 3 * kTriple - 2 * (kTriple - kMoreValue);
  EXPECT_EQ(Call(20663, {(double)A, (double)K, (double)R}, kCallRec + Becomes(R, 6)), s[2]);
  ASSERT_EQ(verb_recorder::Calls().size(), 1u);
  EXPECT_EQ(verb_recorder::Calls()[0], (std::vector<double>{(double)a1, (double)a2, 94702}))
      << "the missing third value reads 0 and stands as the place-holder";
  EXPECT_EQ(Elems(R), (std::vector<UL>{n1, a1, n2, a2, n3, 0}));
  EXPECT_EQ(uniq.Calls(), 1u);
  // another answer: R stays empty, the call record is still made
  verb_recorder::Answer() = 6;
  EXPECT_EQ(Call(20663, {(double)A, (double)K, (double)R}, kCallRec + Becomes(R, 0)), s[0]);
  // no verb word
  UL K2 = W("kindrec2");
  SetLit(191214, 0);
  EXPECT_EQ(Call(20663, {(double)A, (double)K2, (double)R}, kNewObj + kTriple), s[1]);
}

TEST_F(KindRecords, IndexedEntryTests) {
  SetLit(191686, 0);
  SetLit(191711, 1);
  SetLit(191736, 99);  // any position
  SetLit(191781, 1);
  SetLit(191806, 98);  // no position
  SetLit(191831, 1);
  UL m = W("obj"), x = W("x"), y = W("y");
  Indexed(m, x, 1, false);
  Indexed(m, y, 2, false);
  struct {
    UL name;
    double pos, want;
  } const kCases[] = {{y, 99, 1}, {y, 2, 1}, {y, 1, 0}, {W("z"), 99, 0}, {x, 98, 0}};
  for (const auto& c : kCases) {
    EXPECT_EQ(Call(20708, {(double)c.name, c.pos, (double)m}), c.want) << c.pos;
    EXPECT_EQ(oifret, (UL)c.want);
  }
  // names tested against a ring of records
  SetLit(193056, 0);
  SetLit(194147, 1);
  SetLit(191685, W("noname"));
  SetLit(194172, 1);
  SetLit(193250, 1);
  Indexed(m, W("noname"), 3, false);
  UL recs = ListOf({W("r1")});
  StandIn has(20756, [&](const std::vector<double>& a) { return a[0] == y ? 1.0 : 0.0; });
  EXPECT_EQ(Call(20720, {(double)recs, (double)m}), 1);
  EXPECT_EQ(has.Calls(), 2u) << "the walk stops at y; the nameless entry is never reached";
}

TEST_F(KindRecords, MarkedIndexedEntries) {
  SetLit(187772, 0);
  SetLit(10289, 1);
  SetLit(190190, 4242);
  PlantZeros({190012, 189438});
  UL m = W("obj"), n1 = W("n1"), n3 = W("n3");
  UL e1 = Indexed(m, n1, 1, true);
  Indexed(m, W("n2"), 2, false);
  Indexed(m, n3, 3, true);
  struct {
    double one, want;
  } const k70[] = {{2, (double)n3}, {1, 4242}, {3, 4242}};
  for (auto c : k70) {
    SetLit(186180, c.one);
    EXPECT_EQ(Call(23170, {(double)m}), c.want) << "count cell " << c.one;
  }
  EXPECT_EQ(Call(23178, {(double)m}), (double)e1) << "always the first marked entry";
  UL bare = W("bare");
  Indexed(bare, n1, 1, false);
  SetLit(186180, 0);
  EXPECT_EQ(Call(23170, {(double)bare}), 4242) << "a count that matches with no name read";
  EXPECT_EQ(Call(23178, {(double)bare}), 0);

  // the names of the marked entries of a record's kind, with the mode test
  PlantZeros({186437, 185442, 187624, 182901});
  SetLit(186337, 5);
  SetLit(187790, 0);
  UL a = W("a"), k = W("k");
  Put(a, 97737, k);
  Put(k, 108596, m);
  StandIn guard(24892, 1.0);
  StandIn open(24624, [&](const std::vector<double>& args) {
    oifret = args[1] == n1 ? 1 : 0;
    return (double)oifret;
  });
  StandIn msg(22818, 0.0);
  UL r = ListOf({});
  g90695 = 0;
  EXPECT_EQ(Call(23137, {(double)a, (double)r}, Becomes(r, 2)), 2);
  EXPECT_EQ(Elems(r), (std::vector<UL>{n1, n3}));
  g90695 = 5;
  EXPECT_EQ(Call(23137, {(double)a, (double)r}, Becomes(r, 1)), 1);
  EXPECT_EQ(Elems(r), (std::vector<UL>{n3})) << "the fine mode passes an open entry";
  EXPECT_EQ(msg.Calls(), 1u);
  g90695 = 0;
}

TEST_F(KindRecords, PairRingOfARecord) {
  PlantZeros({182977, 184954});
  UL a = W("rec"), n = W("name"), t = W("kind"), s = W("sort");
  StandIn names(21430, [&](const std::vector<double>& args) {
    sfClearRing(args[1]);
    sfApndVal(n, args[1]);
    return 0.0;
  });
  StandIn value(18565, (double)W("val"));
  UL r = ListOf({W("stale")});
  Call(22861, {(double)a, (double)r}, Becomes(r, 2));
  EXPECT_EQ(Elems(r), (std::vector<UL>{n, W("val")})) << "no kinds: only the entry pairs";
  Put(a, 108574, t);
  Put(a, 108596, s);
  Call(22861, {(double)a, (double)r}, Becomes(r, 6));
  EXPECT_EQ(Elems(r), (std::vector<UL>{108574, t, 108596, s, n, W("val")}));
}

TEST_F(KindRecords, LinkRecords) {
  SetLit(187178, 0);
  SetLit(187598, 0);
  StandIn msg(22818, 0.0);
  UL x = W("x"), b = W("b"), c = W("c");
  Call(23110, {(double)x, (double)b, (double)c, 0}, kNewObj + 3 * kTriple);
  // a second link record after the warning
  Call(23110, {(double)x, (double)b, (double)c, 0}, kNewObj + kMoreValue + 2 * kTriple);
  std::vector<UL> links = ValuesOf(x, 158196);
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(FirstValOf(links[1], 159933), b);
  EXPECT_EQ(FirstValOf(links[1], 173700), c);
  EXPECT_EQ(msg.Calls(), 1u);
  EXPECT_EQ(msg.Args(0)[0], 185347);
  // for word 188891 through a record: the record's new kind object gets it
  PlantRing(188891);
  UL d = W("d"), k = W("k");
  Put(d, 97737, k);
  Call(23110, {188891, (double)b, (double)c, (double)d}, 2 * kNewObj + 4 * kTriple);
  UL N = FirstValOf(k, 108574);
  EXPECT_NE(FirstValOf(N, 158196), 0u);
  // no record: nothing stored, and the link record made for it goes
  Call(23110, {188891, (double)b, (double)c, (double)W("norec")}, kFreedObj);
  EXPECT_EQ(msg.Args(1)[0], 185550);
}

TEST_F(KindRecords, PartnerStructureRemoved) {
  SetLit(190280, 0);
  StandIn msg(22818, 0.0);
  for (UL atr : {108936u, 94652u, 94617u}) sfDeclNumAtr(atr);
  UL a = W("a"), p = W("p");
  const std::vector<UL> words = {W("w1"), W("w2"), W("w3"), W("w4"), W("w5")};
  UL before = LiveCells();
  Put(a, 99361, p);
  PutNum(a, 94652, 1.5);
  Put(a, 99811, words[0]);
  PutNum(p, 108936, 2.5);
  Put(p, 99486, words[1]);
  Put(p, 99636, words[2]);
  Put(p, 190136, words[3]);
  PutNum(p, 94617, 3.5);
  Put(p, 99999, words[4]);  // not part of the structure
  const long kOther = kTriple;
  Call(23118, {(double)a}, (long)before + kOther - (long)LiveCells());
  EXPECT_EQ(FirstValOf(p, 99999), words[4]);
  // without a partner: the message, nothing removed
  Call(23118, {(double)a});
  EXPECT_EQ(msg.Calls(), 1u);
}

TEST_F(KindRecords, RecordsToTheTrace) {
  StandIn rec(22845, 0.0);
  UL r = ListOf({W("r1"), W("r2")});
  Call(23212, {(double)r});
  ASSERT_EQ(rec.Calls(), 2u);
  EXPECT_EQ(rec.Args(1)[0], (double)W("r2"));
}

}  // namespace kind_records_test
