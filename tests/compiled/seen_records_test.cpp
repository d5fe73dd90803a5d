// The registry of seen records, record equality, and the kinds and
// conditions of relation kinds.
#include <map>

#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace seen_records_test {

constexpr UL kSubject = 135140, kKind = 108574, kDef = 108596, kSubRecords = 98162;

class SeenRecords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kSubject, kKind, kDef, kSubRecords, 181023, 332576, 340669, 339083, 354096, 100551, 326806,
           346324, 322899, 135113, 100236, 94702, 90337, 344072});
    colour_ = W("colour"), size_ = W("size");
    g90695 = 0;
    g90229 = 0;
  }
  void TearDown() override {
    g90695 = 0;
    g90229 = 0;
    RecordSection::TearDown();
  }
  // The pair ring of a record as sf27902 gives it, over two attributes.
  StandIn PairRings() {
    return StandIn(27902, [this](const std::vector<double>& a) {
      sfClearRing(a[1]);
      for (UL atr : {colour_, size_})
        for (UL v : ValuesOf(CodeOf(a[0]), atr)) {
          sfApndVal(atr, a[1]);
          sfApndVal(v, a[1]);
        }
      return 0.0;
    });
  }
  UL Rec(UL key, std::initializer_list<std::pair<UL, UL>> pairs, UL kind = 0) {
    UL r = Obj();
    if (key) Put(r, kSubject, key);
    if (kind) Put(r, kKind, kind);
    for (auto [a, v] : pairs) Put(r, a, v);
    return r;
  }
  UL colour_ = 0, size_ = 0;
};

TEST_F(SeenRecords, EqualityByKeyLengthAndPairs) {
  std::vector<double> s = PlantSentinels({354116, 354806, 350410, 348446, 348330});
  UL any = W("anyKey");
  SetLit(352866, any), SetLit(353491, any);
  SetLit(338023, 181023), SetLit(348206, 2);
  SetLit(347955, W("never")), SetLit(344241, 0), SetLit(353851, W("never")), SetLit(347956, 1),
      SetLit(354554, 0);
  UL k1 = W("keyOne"), k2 = W("keyTwo"), red = W("red"), blue = W("blue"), big = W("big");
  StandIn pairs = PairRings();
  UL a = Rec(k1, {{colour_, red}, {size_, big}}, 181023);
  struct Case {
    UL b;
    double want;
    bool looked;
  } cases[] = {
      {Rec(k2, {{colour_, red}, {size_, big}}), s[0], false},           // other key: pairs never looked at
      {Rec(any, {{colour_, red}}), s[1], true},                         // a wildcard key; lengths differ
      {Rec(k1, {{size_, big}, {colour_, red}}), s[3], true},            // the same pairs
      {Rec(k1, {{colour_, blue}, {size_, big}}), s[4], true},           // a pair of a missing in b
  };
  for (const Case& c : cases) {
    size_t calls = pairs.Calls();
    EXPECT_EQ(Checked([&] { return sf28448(a, c.b); }), c.want);
    EXPECT_EQ(oifret, CodeOf(c.want));
    EXPECT_EQ(pairs.Calls() > calls, c.looked);
  }
  // one pair of a record that is not a pair record
  UL one = Rec(k1, {{colour_, red}}), oneB = Rec(k1, {{colour_, blue}});
  EXPECT_EQ(Checked([&] { return sf28448(one, oneB); }), s[2]);
}

TEST_F(SeenRecords, SubRecordsRegisteredOnceUnderTheirKeys) {
  SetLit(352866, 0), SetLit(353491, 0), SetLit(338023, 181023), SetLit(348206, -1);
  SetLit(348446, 1), SetLit(347955, W("never")), SetLit(344241, 0), SetLit(353851, W("never"));
  SetLit(347956, 1), SetLit(354554, 0), SetLit(348330, 0);
  SetLit(351896, 0), SetLit(348575, 1), SetLit(355865, 1), SetLit(340333, 0);
  UL skipKind = W("skipKind"), noKey = W("noKey");
  SetLit(353185, skipKind), SetLit(353535, noKey);
  StandIn pairs = PairRings();
  UL k1 = W("keyOne"), red = W("red");
  UL x1 = Rec(k1, {{colour_, red}}), x2 = Rec(k1, {{colour_, red}}), skipped = Rec(k1, {}, skipKind);
  UL keyless = Rec(noKey, {});
  UL a = Obj();
  for (UL x : {x1, x2, skipped, keyless}) Put(a, kSubRecords, x);
  // x2 equals x1, registered a moment before: one entry, its three triples
  const long entry = kNewRing + 3 * kTriple - kAtr;  // 340669 of 332576 is new once
  EXPECT_EQ(Checked([&] { return sf28545(a); }, entry + kAtr), (double)a);
  UL list = NewListRing();
  // the caller's ring takes the one record, then is emptied again
  EXPECT_EQ(Elems(CodeOf(Checked([&] { return sf28467(k1, list); }, 1))), std::vector<UL>{x1});
  EXPECT_TRUE(Elems(CodeOf(Checked([&] { return sf28467(noKey, list); }, -1))).empty());
  // again: everything is registered already
  Checked([&] { return sf28545(a); });
  EXPECT_EQ(ValuesOf(332576, 340669).size(), 1u);
  EXPECT_EQ(Checked([&] { return sf28456(x2, k1); }), 1);
  UL k2 = W("keyTwo");
  EXPECT_EQ(Checked([&] { return sf28456(x2, k2); }), 0);

  // the kinds of the registered records, and a pair record's kind attributes
  SetLit(355229, W("passKind"));
  UL kind = W("kindOne");
  Put(x1, kKind, kind);
  UL p = Rec(k1, {{colour_, red}, {size_, W("big")}}, 181023);
  UL b = Obj();
  Put(b, kSubRecords, p);
  Checked([&] { return sf28545(b); }, kNewRing + 3 * kTriple - kAtr);
  StandIn kinds(24752, [&](const std::vector<double>& v) {
    oifret = v[0] == size_ ? 1 : 0;
    return 0.0;
  });
  UL out = ListOf({W("already")});
  Checked([&] { return sf28558(k1, out); }, 2);
  EXPECT_EQ(Elems(out), (std::vector<UL>{W("already"), kind, size_}));
}

TEST_F(SeenRecords, KindsAdmittedAndTheirConditionHolders) {
  std::vector<double> s = PlantSentinels({334070, 353971});
  UL cond = W("cond"), k1 = W("kindOne"), k2 = W("kindTwo"), k3 = W("kindThree"), b = Obj();
  Put(k1, 100551, cond);
  Put(k2, 100551, cond);
  Put(k3, 100551, W("otherCond"));
  Put(b, 354096, k2);
  Put(b, 354096, k3);
  EXPECT_EQ(Checked([&] { return sf28518(k2, b, 0); }), s[0]);
  EXPECT_EQ(Checked([&] { return sf28518(k1, b, 0); }), s[1]);
  SetLit(334070, 1);
  UL d = ListOf({W("stale")});
  Checked([&] { return sf28508(cond, b, 0, d); }, -1 + 1);
  EXPECT_EQ(Elems(d), std::vector<UL>{k2});
}

TEST_F(SeenRecords, RelationKindsGatheredByMode) {
  std::vector<double> m = PlantSentinels({344440, 347565, 355673, 355893, 353955});
  SetLit(334070, 1);
  UL a = Obj(), tied = Obj(), r1 = W("relOne"), r2 = W("relTwo"), k = W("condKind");
  Put(a, 326806, r1);
  Put(tied, 326806, r1);
  Put(tied, 326806, r2);
  Put(k, 100551, r2);
  Put(a, 354096, k);
  StandIn collect(19406, [&](const std::vector<double>& v) {
    sfClearRing(v[1]);
    sfApndVal(a, v[1]);
    sfApndVal(tied, v[1]);
    return v[1];
  });
  std::vector<UL> handed;
  StandIn last(28498, [&](const std::vector<double>& v) {
    handed = Elems(CodeOf(v[1]));
    return 5.0;
  });
  struct Case {
    double mode;
    std::vector<UL> want;
  } cases[] = {
      {0, {r1, r2}},            // the relation kinds alone, each once
      {m[0], {r1, r2}},         // gathered, not used
      {m[2], {}},               // "only" without gathering: empty
      {m[3], {r1, r2}},         // both, without gathering
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Checked([&] { return sf28476(a, c.mode); }), 5);
    EXPECT_EQ(handed, c.want);
  }
}

TEST_F(SeenRecords, KindNumbersOfSubRecordsAndSubjectRecords) {
  std::vector<double> s = PlantSentinels({345301, 344291});
  UL skip = W("skipKind");
  SetLit(344846, skip);
  UL none = Obj(), onlySkip = Obj(), mixed = Obj(), x1 = Obj(), x2 = Obj(), x3 = Obj();
  Put(x1, kDef, skip);
  Put(x2, kDef, W("kindA"));
  Put(x3, kDef, W("kindB"));
  Put(onlySkip, kSubRecords, x1);
  Put(mixed, kSubRecords, x2);
  Put(mixed, kSubRecords, x3);
  Put(mixed, kSubRecords, x1);
  EXPECT_EQ(Checked([&] { return sf28527(none); }), s[0]);
  EXPECT_EQ(Checked([&] { return sf28527(onlySkip); }), s[1]);
  EXPECT_EQ(Checked([&] { return sf28527(mixed); }), (double)W("kindB"));

  // one subject record per kind, stamped with the part its kind sets
  SetLit(339568, 0), SetLit(340039, 0);
  UL kA = W("kindA"), kB = W("kindB"), pA = W("partA"), pB = W("partB"), start = W("startPart");
  Put(kA, 344072, pA);
  Put(kB, 344072, pB);
  StandIn gather(28476, 0.0);
  StandIn kinds(28486, [&](const std::vector<double>& v) {
    sfApndVal(kA, v[1]);
    sfApndVal(kB, v[1]);
    return v[1];
  });
  g90229 = start;
  UL b = NewListRing(), c = NewListRing(), obj = W("obj");
  Checked([&] { return sf28537(obj, b, c); }, 2 * (kNewRing + 3 * kTriple) + 4);
  std::vector<UL> recs = Elems(b);
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(First(recs[0], 135113), pA);
  EXPECT_EQ(First(recs[1], 135113), pB);
  EXPECT_EQ(First(recs[1], kDef), kB);
  EXPECT_EQ(Elems(c), (std::vector<UL>{94702, 94702}));
  EXPECT_EQ(g90229, start);
}

TEST_F(SeenRecords, LastUnmetConditionOfAnObjectOrAPair) {
  std::vector<double> s = PlantSentinels({346334, 348390});
  SetLit(352855, 5), SetLit(346374, 5), SetLit(346484, 1), SetLit(345694, 1);
  UL a = Obj(), b = Obj(), c1 = W("condOne"), c2 = W("condTwo"), c3 = W("condThree");
  for (UL c : {c1, c2, c3}) Put(a, 322899, c);
  Put(b, 346324, c1);
  std::map<UL, double> outcome = {{c1, 0}, {c2, 90337}, {c3, 1}};
  StandIn one(27746, [&](const std::vector<double>& v) { return outcome[CodeOf(v[1])]; });
  StandIn pair(28370, [&](const std::vector<double>& v) { return outcome[CodeOf(v[2])]; });
  EXPECT_EQ(Checked([&] { return sf28344(a); }), (double)c1);  // c2, c3 are met
  outcome[c1] = 1;
  EXPECT_EQ(Checked([&] { return sf28344(a); }), s[0]);
  g90695 = 5;  // the later list: 346324
  EXPECT_EQ(Checked([&] { return sf28344(a); }), s[0]);  // a has none
  outcome[c1] = 7;
  EXPECT_EQ(Checked([&] { return sf28362(a, b); }), (double)c1);
  EXPECT_EQ(pair.Args(0)[0], a);
  EXPECT_EQ(pair.Args(0)[1], b);
}

TEST_F(SeenRecords, ArgumentEntriesAgainstExpectedValues) {
  std::vector<double> s = PlantSentinels({362974, 362984, 362994, 362999, 363004});
  UL anyB = W("anyB"), anyC = W("anyC"), none = W("noEntry");
  SetLit(362952, anyB), SetLit(362979, anyC), SetLit(362961, none), SetLit(362989, none);
  UL step = W("step"), subj = W("subj"), other = W("other");
  UL a = Obj();
  PlantRecord(a, {{135113, step}, {135140, subj}});
  UL onlyStep = Obj();
  PlantRecord(onlyStep, {{135113, step}});
  StandIn find(18780, [&](const std::vector<double>& v) {
    for (UL e : ValuesOf(CodeOf(v[0]), 108930))
      if (First(e, 100111) == v[2]) return (double)e;
    return (double)none;
  });
  struct Case {
    UL rec, b, c;
    double want;
  } cases[] = {
      {a, other, subj, s[0]},          // entry 135113 differs
      {a, step, anyC, s[1]},
      {a, 94702, 94702, s[1]},
      {onlyStep, anyB, subj, s[2]},    // no entry 135140
      {a, step, subj, s[3]},
      {a, anyB, other, s[4]},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Checked([&] { return sf28420(c.rec, c.b, c.c); }), c.want);
    EXPECT_EQ(oifret, CodeOf(c.want));
  }
}

}  // namespace seen_records_test
