// Knowledge records and the tests of an object's record by its kind.
#include "record_fixture.h"

namespace know_records_test {
class KnowRecords : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    DeclareNumberAttrs();
    PlantMarkTest();
  }
};

TEST_F(KnowRecords, EntriesForARingOfNamesRunTheirPositionsFromTheStartCell) {
  SetLit(157634, 10);
  SetLit(10289, 2);
  UL rec = W("rec"), kind = W("kind"), n1 = W("colour"), n2 = W("size"), n3 = W("shape");
  // an empty ring of names changes nothing
  Call(21137, {(double)rec, (double)kind, (double)ListOf({})});
  EXPECT_TRUE(Entries(rec).empty());
  // per name: an entry and an indexed entry (two objects), the entry list
  // and the indexed list (a new run for the first, one value more after),
  // the two names and a position
  long perName = 2 * kObj + 2 * (kRun + kLink) + kRun + kNumVar;
  long lists = 2 * ((kRun + kLink) + 2 * (kMore + kLink));
  Call(21137, {(double)rec, (double)kind, (double)ListOf({n1, n2, n3})}, 3 * perName + lists);
  std::vector<UL> e = Entries(rec), idx = ValuesOf(kind, 141316);
  ASSERT_EQ(e.size(), 3u);
  ASSERT_EQ(idx.size(), 3u);
  EXPECT_EQ(NamesOf(e), (std::vector<UL>{n1, n2, n3}));
  EXPECT_EQ(NamesOf(idx), (std::vector<UL>{n1, n2, n3}));
  const double want[] = {12, 14, 16};  // the start plus one step, a step apart
  for (int i = 0; i < 3; i++) EXPECT_EQ(First(idx[i], 108836), want[i]) << i;
  for (UL x : e) EXPECT_TRUE(ValuesOf(x, 108836).empty()) << "entries of R carry no position";
  // a second call adds a second set
  Call(21137, {(double)rec, (double)kind, (double)ListOf({n1})}, perName + 2 * (kMore + kLink));
  EXPECT_EQ(Entries(rec).size(), 4u);
  EXPECT_EQ(First(ValuesOf(kind, 141316).back(), 108836), 12);
}

TEST_F(KnowRecords, BuildersStopWhenTheStoreIsFull) {
  UL rec = W("rec"), kind = W("kind"), a = W("obj"), names = ListOf({W("colour"), W("size")});
  Put(a, 97737, rec);
  PlantRecord(rec, {{W("colour"), W("red")}});
  UL keep = tz;
  tz = DDTC;  // no free cell left
  Call(21137, {(double)rec, (double)kind, (double)names});
  EXPECT_EQ(Call(21185, {(double)a}), 0) << "no record to give";
  EXPECT_EQ(Call(18645, {(double)a}), 0);
  tz = keep;
  EXPECT_TRUE(Drawn("Er.OvrArea.onew2"));
  EXPECT_EQ(Entries(rec).size(), 1u);
  EXPECT_TRUE(ValuesOf(kind, 141316).empty());
}

TEST_F(KnowRecords, RecordCopyWithCompanionKindLeavesPrivateNamesOut) {
  SetLit(157633, 0);
  SetLit(157658, 1);
  SetLit(157683, 100);
  SetLit(10289, 1);
  UL a = W("obj"), src = W("srcrec");
  UL n1 = W("colour"), priv = W("secret"), n3 = W("shape");
  UL v1 = W("red"), pv = W("hidden"), v3 = W("round");
  Put(a, 97737, src);
  PlantRecord(src, {{n1, v1}, {priv, pv}, {n3, v3}});
  Mark(priv, 108587);
  // six objects (N, M, two entries, two indexed entries); N's type word,
  // source, kind, two entries and object; per entry a name, a value and a
  // position; M's type word and two indexed entries; per indexed entry a
  // name and a position
  long kept = 6 * kObj + kRun + 4 * (kRun + kLink) + (kMore + kLink) + 2 * (2 * (kRun + kLink) + kRun + kNumVar) +
              kRun + (kRun + kLink) + (kMore + kLink) + 2 * ((kRun + kLink) + kRun + kNumVar);
  UL N = (UL)Call(21185, {(double)a}, kept);
  ASSERT_NE(N, 0u);
  EXPECT_EQ(First(N, 99806), 99084);
  EXPECT_EQ(First(N, 100306), (double)src);
  EXPECT_EQ(First(N, 100481), (double)a);
  UL M = (UL)First(N, 99956);
  EXPECT_EQ(First(M, 99961), 153603);
  std::vector<UL> e = Entries(N), idx = ValuesOf(M, 141316);
  EXPECT_EQ(NamesOf(e), (std::vector<UL>{n1, n3}));
  EXPECT_EQ(NamesOf(idx), (std::vector<UL>{n1, n3}));
  ASSERT_EQ(e.size(), 2u);
  ASSERT_EQ(idx.size(), 2u);
  EXPECT_EQ(First(e[0], 100236), (double)v1);
  EXPECT_EQ(First(e[1], 100236), (double)v3);
  EXPECT_EQ(First(e[0], 108836), 1);  // the entries from cell 157658 itself
  EXPECT_EQ(First(e[1], 108836), 2);
  EXPECT_EQ(First(idx[0], 108836), 100);  // the indexed entries from cell 157683
  EXPECT_EQ(First(idx[1], 108836), 101);

  // with cell 157633 holding word 151448 the new record gets no entries
  SetLit(157633, 151448);
  UL N2 = (UL)Call(21185, {(double)a}, 2 * kObj + kRun + 3 * (kRun + kLink) + kRun);
  EXPECT_TRUE(Entries(N2).empty());
  EXPECT_TRUE(ValuesOf((UL)First(N2, 99956), 141316).empty());
}

TEST_F(KnowRecords, IndexedEntryByName) {
  SetLit(157645, 0);
  SetLit(159779, 1);      // by name
  SetLit(159784, 10740);  // a hit ends the walk
  SetLit(159789, 10735);  // run off the end: not found
  std::vector<double> s = PlantSentinels({159798});
  UL kind = W("kind"), n1 = W("colour"), n2 = W("size"), n3 = W("shape");
  std::vector<UL> I = PlantIndexed(kind, {{n1, 1}, {n2, 2}, {n3, 3}});
  struct {
    double mode;
    UL kind, name;
    double want;
    UL cond;
    const char* what;
  } const kCases[] = {
      {1, kind, n2, (double)I[1], 0, "the entry named so"},
      {1, kind, n3, (double)I[2], 0, "the last entry"},
      {1, kind, W("weight"), s[0], 1, "no entry of the name"},
      {1, W("bare"), n1, s[0], 1, "a kind without indexed entries"},
      {7, kind, n1, s[0], 1, "another mode examines no entry and gives no unset entry"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Call(21211, {(double)c.kind, c.mode, (double)c.name}), c.want) << c.what;
    EXPECT_EQ(oifret, c.cond) << c.what;
  }
  // with a start flag that is not the not-found value, another mode still
  // answers the not-found value
  SetLit(157645, 55);
  EXPECT_EQ(Call(21211, {(double)kind, 7, (double)n1}), s[0]);
}

TEST_F(KnowRecords, NameAtAPosition) {
  SetLit(166173, 0);
  SetLit(166899, 5);  // the stop flag ...
  SetLit(168687, 5);  // ... is what a hit sets: the first hit stands
  std::vector<double> s = PlantSentinels({168777});
  UL kind = W("kind"), n1 = W("colour"), n2 = W("size"), n3 = W("shape");
  PlantIndexed(kind, {{n1, 1}, {n2, 2}, {n3, 2}});
  EXPECT_EQ(Call(18550, {(double)kind, 1}), (double)n1);
  EXPECT_EQ(Call(18550, {(double)kind, 2}), (double)n2) << "the first entry at the position";
  EXPECT_EQ(Call(18550, {(double)kind, 9}), s[0]);
  EXPECT_EQ(Call(18550, {(double)W("bare"), 1}), s[0]);
}

TEST_F(KnowRecords, NameListsOfKindsAndRecords) {
  UL kind = W("kind"), rec = W("rec"), n1 = W("colour"), n2 = W("size");
  SetLit(160864, n2);
  PlantIndexed(kind, {{n1, 1}, {n2, 2}, {n1, 3}});
  PlantRecord(rec, {{n1, W("red")}, {n2, W("big")}, {n1, W("blue")}});
  UL out = ListOf({W("stale"), W("old")});
  Call(21627, {(double)kind, (double)out}, Becomes(out, 2));
  EXPECT_EQ(Elems(out), (std::vector<UL>{n1, n1})) << "names equal to cell 160864 left out";
  Call(21430, {(double)rec, (double)out}, Becomes(out, 3));
  EXPECT_EQ(Elems(out), (std::vector<UL>{n1, n2, n1})) << "every name, repeats kept";
  Call(21430, {(double)W("bare"), (double)out}, Becomes(out, 0));
  EXPECT_TRUE(Elems(out).empty());
}

TEST_F(KnowRecords, EntryNamesOfTheKindsRecord) {
  PlantZeros({167456, 169235, 168631, 163635});
  UL n1 = W("colour"), n2 = W("size"), n3 = W("shape");
  SetLit(166103, n2);
  SetLit(169045, n1);
  UL k96 = W("kind96"), g96 = W("rec96"), k74 = W("kind74"), g74 = W("rec74");
  Put(g96, 99956, k96);
  PlantRecord(g96, {{n1, 0}, {n2, 0}, {n3, 0}});
  Put(g74, 101006, k74);
  PlantRecord(g74, {{n1, 0}, {n2, 0}, {n3, 0}});
  UL both = W("both"), only74 = W("only74"), unnamed = W("unnamed"), none = W("none");
  Put(both, 108596, k96);
  Put(both, 108574, k74);
  Put(only74, 108574, k74);
  Put(unnamed, 108596, W("nokindrec"));  // no record names this kind: 108574 is tried
  Put(unnamed, 108574, k74);
  struct {
    UL obj;
    std::vector<UL> want;
  } const kCases[] = {
      {both, {n1, n3}},     // through 108596 and 99956, without cell 166103's name
      {only74, {n2, n3}},   // through 108574 and 101006, without cell 169045's name
      {unnamed, {n2, n3}},  // the kind under 108596 has no record
      {none, {}},
  };
  UL out = ListOf({W("stale")});
  for (const auto& c : kCases) {
    Call(21742, {(double)c.obj, (double)out}, Becomes(out, c.want.size()));
    EXPECT_EQ(Elems(out), c.want) << c.obj;
  }
}

TEST_F(KnowRecords, KindOfAnObjectsRecord) {
  PlantZeros({160119, 158685, 158710});
  std::vector<double> s = PlantSentinels({158660, 158775});
  UL k96 = W("kind96"), k74 = W("kind74");
  UL r1 = W("r1"), r2 = W("r2"), r3 = W("r3");
  Put(r1, 108596, k96);
  Put(r1, 108574, k74);
  Put(r2, 108574, k74);
  UL a1 = W("a1"), a2 = W("a2"), a3 = W("a3"), a4 = W("a4");
  Put(a1, 97737, r1);
  Put(a2, 97737, r2);
  Put(a3, 97737, r3);
  struct {
    UL obj;
    double want;
  } const kCases[] = {{a1, (double)k96}, {a2, (double)k74}, {a3, s[1]}, {a4, s[0]}};
  for (const auto& c : kCases) {
    EXPECT_EQ(Call(21218, {(double)c.obj, 0}), c.want) << c.obj;
    EXPECT_EQ(Call(21218, {(double)c.obj, 12345}), c.want) << "the second argument is not read";
  }
}

TEST_F(KnowRecords, RecordOfAnObjectByKind) {
  PlantZeros({158997, 158146, 160508, 160548});
  std::vector<double> s = PlantSentinels({160424, 158640, 158916, 155997});
  UL r96 = W("r96"), r74 = W("r74");
  Put(r96, 108596, W("k96"));
  Put(r74, 108574, W("k74"));
  UL a96 = W("a96"), a74 = W("a74"), none = W("none");
  Put(a96, 97737, r96);
  Put(a74, 97737, r74);
  struct {
    UL code, obj;
    double want;
  } const kCases[] = {
      {21490, a96, (double)r96}, {21490, a74, s[1]}, {21490, none, s[0]},
      {21497, a74, (double)r74}, {21497, a96, s[3]}, {21497, none, s[2]},
  };
  for (const auto& c : kCases) EXPECT_EQ(Call(c.code, {(double)c.obj}), c.want) << c.code << " " << c.obj;
}

TEST_F(KnowRecords, CopyOfAnObjectTakesFirstValuesAndKinds) {
  PlantZeros({164057, 164062});
  UL a = W("obj"), priv = W("secret");
  Mark(priv, 108587);
  const UL x1 = 500001, x2 = 500002;  // attribute codes without rings of their own
  UL w1 = W("w1"), w2 = W("w2"), w3 = W("w3"), kind = W("kind");
  Put(a, x1, w1);
  Put(a, priv, W("hidden"));
  Put(a, x2, w2);
  Put(a, x2, w3);
  Put(a, 108574, kind);
  // N; its x1, x2 and kind (stored once, re-stamped by the kind copy); the
  // private attribute is not copied, nor the second value of x2
  UL N = (UL)Call(21945, {(double)a}, kObj + 3 * (kRun + kLink));
  EXPECT_EQ(ValuesOf(N, x1), (std::vector<UL>{w1}));
  EXPECT_EQ(ValuesOf(N, x2), (std::vector<UL>{w2}));
  EXPECT_EQ(ValuesOf(N, 108574), (std::vector<UL>{kind}));
  EXPECT_TRUE(ValuesOf(N, priv).empty());
  EXPECT_TRUE(ValuesOf(N, 108596).empty()) << "a kind equal to cell 164062 is not stored";
}

TEST_F(KnowRecords, RecordFlattenedIntoAnObject) {
  const UL n1 = 500001, n2 = 500002, n4 = 500004;
  UL priv = W("secret");
  Mark(priv, 108587);
  SetLit(164092, n2);
  PlantZeros({163147, 163272});
  UL rec = W("rec"), kind = W("kind"), w1 = W("w1"), w4 = W("w4");
  std::vector<UL> e = PlantRecord(rec, {{n1, 0}, {n2, 0}, {priv, 0}, {n4, 0}});
  Put(e[0], 136095, w1);
  Put(e[1], 136095, W("skipped"));
  Put(e[2], 136095, W("hidden"));
  Put(e[3], 136095, w4);
  Put(rec, 108596, kind);
  UL N = (UL)Call(21954, {(double)rec}, kObj + 3 * (kRun + kLink));
  EXPECT_EQ(ValuesOf(N, n1), (std::vector<UL>{w1}));
  EXPECT_EQ(ValuesOf(N, n4), (std::vector<UL>{w4}));
  EXPECT_TRUE(ValuesOf(N, n2).empty()) << "the name of cell 164092";
  EXPECT_TRUE(ValuesOf(N, priv).empty()) << "a private name";
  EXPECT_EQ(ValuesOf(N, 108596), (std::vector<UL>{kind}));
}

TEST_F(KnowRecords, SetAnEntryUpdatesOrAddsOneEntry) {
  StandIn single(21422, SetSingle);
  PlantRing(157534, true);
  AppendToRing(W("leftover"), 157534);
  SetLit(160220, 0);
  SetLit(160596, 1);  // start
  SetLit(155824, 2);  // stop ...
  SetLit(159469, 2);  // ... set by a hit: the first entry of the name only
  SetLit(160218, 1);  // no hit: add an entry
  UL rec = W("rec"), nm = W("colour"), numname = W("weight");
  Mark(numname, 148320);
  std::vector<UL> e = PlantRecord(rec, {{nm, W("red")}, {nm, W("blue")}});
  UL green = W("green");
  Call(21505, {(double)rec, (double)nm, (double)green}, -1);  // ring 157534 emptied
  EXPECT_TRUE(Elems(157534).empty());
  EXPECT_EQ(ValuesOf(e[0], 100236), (std::vector<UL>{green}));
  EXPECT_EQ(First(e[1], 100236), (double)W("blue")) << "the walk stops at the first entry of the name";
  EXPECT_EQ(single.Calls(), 2u) << "name again, then the word";
  EXPECT_EQ(single.Args(0), (std::vector<double>{(double)e[0], 100111, (double)nm}));
  // a name without an entry: one new entry, its datum by the number mark
  Checked([&] { return sf21505(rec, numname, 4.5); }, kObj + (kMore + kLink) + (kRun + kLink) + kRun + kNumVar);
  std::vector<UL> now = Entries(rec);
  ASSERT_EQ(now.size(), 3u);
  EXPECT_EQ(First(now[2], 100111), (double)numname);
  EXPECT_EQ(First(now[2], 108842), 4.5);
  EXPECT_TRUE(ValuesOf(now[2], 100236).empty());
  // the no-name value sets nothing
  SetLit(160220, numname);
  Call(21505, {(double)rec, (double)numname, 9});
  EXPECT_EQ(First(now[2], 108842), 4.5);
  // a start flag other than the no-hit value adds no entry
  SetLit(160220, 0);
  SetLit(160596, 7);
  Call(21505, {(double)rec, (double)W("absent"), 1});
  EXPECT_EQ(Entries(rec).size(), 3u);
}

TEST_F(KnowRecords, SetAnEntryOfAnObjectsRecord) {
  PlantZeros({158997, 158146, 160424, 158640, 159693});
  std::vector<double> s = PlantSentinels({161301, 161306});
  StandIn set(21505, 0.0);
  UL rec = W("rec"), a = W("obj"), b = W("bare");
  Put(a, 97737, rec);
  Put(rec, 108596, W("kind"));
  Put(b, 97737, W("kindless"));  // a record without a 108596 kind
  EXPECT_EQ(Call(21514, {(double)b, 1, 2}), s[0]);
  EXPECT_EQ(set.Calls(), 0u);
  EXPECT_EQ(Call(21514, {(double)a, 1, 2}), s[1]);
  ASSERT_EQ(set.Calls(), 1u);
  EXPECT_EQ(set.Args(0), (std::vector<double>{(double)rec, 1, 2}));
}

// ---------------------------------------------------------------------------
// Record kind tests.

class RecordKinds : public RecordTest {};

TEST_F(RecordKinds, KindNamedByAnotherObject) {
  PlantZeros({159546, 158067, 157021, 159901});
  std::vector<double> r = PlantSentinels({157179, 160106, 159791, 160020});
  SetLit(159671, 1);
  SetLit(160185, 0);
  SetLit(159856, 1);
  SetLit(160007, 0);
  UL named = W("named"), unnamed = W("unnamed"), kindless = W("kindless"), none = W("none");
  UL k1 = W("k1"), k2 = W("k2"), r1 = W("r1"), r2 = W("r2"), r3 = W("r3");
  Put(r1, 108574, k1);  // through the fallback to 108574
  Put(r2, 108596, k2);
  Put(W("namer"), 159933, k1);
  Put(named, 97737, r1);
  Put(unnamed, 97737, r2);
  Put(kindless, 97737, r3);
  struct {
    UL obj;
    double want;
    UL cond;
  } const kCases[] = {{none, r[0], 1}, {kindless, r[1], 0}, {unnamed, r[2], 1}, {named, r[3], 0}};
  for (const auto& c : kCases) {
    EXPECT_EQ(Call(21259, {(double)c.obj}), c.want) << c.obj;
    EXPECT_EQ(oifret, c.cond) << c.obj;
  }
}

TEST_F(RecordKinds, RecordOfAGivenKind) {
  SetLit(155385, 0);
  std::vector<double> r = PlantSentinels({153468, 159525, 159630});
  SetLit(155161, 0);
  SetLit(159500, 1);
  SetLit(159595, 0);
  UL k = W("k"), rec = W("rec"), bare = W("barerec"), a = W("a"), b = W("b"), none = W("none");
  Put(rec, 108574, k);
  Put(a, 97737, rec);
  Put(b, 97737, bare);
  struct {
    UL obj;
    double kind, want;
    UL cond;
  } const kCases[] = {
      {a, (double)k, r[1], 1},
      {a, (double)W("other"), r[2], 0},
      {b, 0, r[1], 1},  // a record without 108574 kind compares 0 with the kind
      {none, (double)k, r[0], 0},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Call(21267, {(double)c.obj, c.kind}), c.want) << c.obj;
    EXPECT_EQ(oifret, c.cond) << c.obj;
  }
}

class KindAncestor : public RecordTest {
 protected:
  UL z = 0;
  void SetUp() override {
    RecordTest::SetUp();
    PlantZeros({159833, 158746, 160125, 158836, 159491, 155385});
    SetLit(159500, 1);  // sf21267: a hit leaves 1, a miss 0
    SetLit(159595, 0);
    SetLit(155161, 0);
    kSent = PlantSentinels({159146, 153548, 159857, 159461, 159241, 159151});
    // the kind found through 159933 and 158196
    x = W("kindx");
    UL y = W("namer");
    z = W("wanted");
    Put(y, 159933, x);
    Put(z, 158196, y);
    rec = W("rec");
    Put(rec, 108596, x);
  }
  std::vector<double> kSent;
  UL rec = 0, x = 0;
  // o's record has 108574 kind k (and the 108596 kind that leads to z).
  void RecordOfKind(UL o, UL k) {
    UL r = onewNoHis();
    Put(r, 108574, k);
    Put(r, 108596, x);
    Put(o, 97737, r);
  }
};

TEST_F(KindAncestor, NearestAncestorWithTheWantedKind) {
  UL a = W("a"), p1 = W("p1"), p2 = W("p2"), p3 = W("p3");
  Put(a, 97737, rec);
  PlantChain(104685, {p3, p2, p1, a});  // p1 is a's parent, p2 above it
  RecordOfKind(p1, W("otherkind"));
  RecordOfKind(p2, z);
  RecordOfKind(p3, z);
  EXPECT_EQ(Call(21274, {(double)a}), (double)p2);
  // the start object itself is never the answer
  EXPECT_EQ(Call(21274, {(double)p2}), (double)p3);
}

TEST_F(KindAncestor, EarlyAnswers) {
  UL none = W("none"), nokind = W("nokind"), a = W("a"), marked = W("marked"), top = W("top");
  Put(nokind, 97737, W("kindlessrec"));
  EXPECT_EQ(Call(21274, {(double)none}), kSent[0]);
  EXPECT_EQ(Call(21274, {(double)nokind}), kSent[1]);
  Put(a, 97737, rec);
  Put(marked, 97737, rec);
  Mark(marked, 104140);
  Put(W("above"), 104685, marked);
  EXPECT_EQ(Call(21274, {(double)marked}), kSent[5]) << "a marked object ends the climb";
  Put(top, 97737, rec);
  Mark(top, 104140);
  EXPECT_EQ(Call(21274, {(double)top}), kSent[4]) << "no parent comes first";
  EXPECT_EQ(Call(21274, {(double)a}), kSent[4]);
  SetLit(160125, 160036);
  EXPECT_EQ(Call(21274, {(double)a}), kSent[2]);
  SetLit(160125, 0);
  SetLit(158836, z);
  EXPECT_EQ(Call(21274, {(double)a}), kSent[3]);
}

TEST_F(KindAncestor, ClimbEndsOnACycle) {
  UL a = W("a"), p = W("p"), q = W("q");
  Put(a, 97737, rec);
  PlantChain(104685, {p, a});
  PlantChain(104685, {q, p, q});  // p and q each other's parent
  EXPECT_EQ(Call(21274, {(double)a}), kSent[4]);
  EXPECT_TRUE(Drawn("Er.KindAncestorOvr"));
}

TEST_F(RecordKinds, IndexedEntrySortOfTheRecordsKind) {
  PlantZeros({169145, 171238});
  SetLit(171253, 0);
  SetLit(171258, 3);  // a hit stops the walk
  SetLit(171272, 3);
  SetLit(171279, 3);
  std::vector<double> r = PlantSentinels({171225, 171248, 171300, 171326});
  SetLit(171220, 0);
  SetLit(171243, 0);
  SetLit(171293, 1);
  SetLit(171314, 0);
  UL k = W("k"), kn = W("kn"), rec = W("rec"), recn = W("recn"), a = W("a"), b = W("b"), c = W("c");
  std::vector<UL> I = PlantIndexed(k, {{W("n1"), 1}, {W("n2"), 2}});
  Put(I[1], 152521, 108864);
  PlantIndexed(kn, {{W("n1"), 1}});
  Put(rec, 108596, k);
  Put(recn, 108596, kn);
  Put(a, 97737, rec);
  Put(b, 97737, recn);
  Put(c, 97737, W("kindless"));
  struct {
    UL obj;
    double want;
    UL cond;
  } const kCases[] = {{a, r[2], 1}, {b, r[3], 0}, {c, r[1], 0}, {W("none"), r[0], 0}};
  for (const auto& x : kCases) {
    EXPECT_EQ(Call(22380, {(double)x.obj}), x.want) << x.obj;
    EXPECT_EQ(oifret, x.cond) << x.obj;
  }
}

TEST_F(RecordKinds, MembersWithTheSortCounted) {
  SetLit(169908, 10);
  SetLit(10289, 1);
  SetLit(170369, 77);
  UL a = W("a"), b = W("b"), c = W("c");
  StandIn sort(22380, [&](const std::vector<double>& args) { return (UL)args[0] == b ? 1.0 : 77.0; });
  UL out = ListOf({W("stale")});
  EXPECT_EQ(Call(22405, {(double)ListOf({a, b, c}), (double)out}, Becomes(out, 2)), 12);
  EXPECT_EQ(Elems(out), (std::vector<UL>{a, c}));
  EXPECT_EQ(Call(22405, {(double)ListOf({}), (double)out}, Becomes(out, 0)), 10) << "empty: the start count";
  EXPECT_TRUE(Elems(out).empty());
}

TEST_F(RecordKinds, MemberWhoseRecordHasTheName) {
  SetLit(159467, 0);
  SetLit(160201, 9);  // a hit stops both walks
  SetLit(160311, 9);
  SetLit(160446, 9);
  SetLit(160286, 0);
  std::vector<double> s = PlantSentinels({159592});
  UL nm = W("colour");
  UL x1 = W("x1"), x2 = W("x2"), x3 = W("x3"), x4 = W("x4");
  UL r2 = W("r2"), r3 = W("r3"), r4 = W("r4");
  PlantRecord(r2, {{W("size"), 0}});
  PlantRecord(r3, {{W("size"), 0}, {nm, 0}});
  PlantRecord(r4, {{nm, 0}});
  Put(x2, 97737, r2);
  Put(x3, 97737, r3);
  Put(x4, 97737, r4);
  EXPECT_EQ(Call(21469, {(double)ListOf({x1, x2, x3, x4}), (double)nm}), (double)x3);
  EXPECT_EQ(Call(21469, {(double)ListOf({x1, x2}), (double)nm}), s[0]);
  EXPECT_EQ(Call(21469, {(double)ListOf({}), (double)nm}), s[0]);
}
}  // namespace know_records_test
