// Link walks and indexed-entry values: the nearest linked object of a kind,
// level by level and through cycles; the first collect-marked object of a
// kind below an object; the current values of a kind's indexed entries, read
// and renewed; and the reading of an attribute with a fallback through the
// first entry.
#include <map>
#include <string>

#include "record_section_fixture.h"

namespace link_kind_walks_test {

// A value that the object holds already under another attribute: only its
// value cell is new (the value's ring lists each holder once).
constexpr long kValAgain = 1;
constexpr UL kLink = 104685, kType = 105040, kLinkType = 104736, kEnd = 104140, kCollect = 161949;
constexpr UL kIndexed = 141316, kName = 100111, kCurrent = 235374, kNew = 100361, kTaken = 101121;

class LinkKindWalks : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, kType, kLinkType, kEnd, kCollect, kIndexed, kName, kCurrent, kNew, kTaken, 97737, 108574,
           108596, 108930, 100516, 202033});
  }
  // An object of the walk's type, linked below its parent.
  static UL Node(const char* name, UL parent = 0, UL type = kLinkType) {
    UL x = W(name);
    Put(x, kType, type);
    if (parent != 0) Put(parent, kLink, x);
    return x;
  }
};

TEST_F(LinkKindWalks, IndexedEntryValueByName) {
  std::vector<double> s = PlantSentinels({226705, 235389});
  PlantZeros({235376});
  UL r = W("kind"), n1 = W("n1"), n2 = W("n2"), c1 = W("c1"), c2 = W("c2");
  UL e1 = Obj(), e2 = Obj(), e3 = Obj();
  for (auto [e, n] : {std::pair{e1, n1}, {e2, n2}, {e3, n2}}) {
    Put(r, kIndexed, e);
    Put(e, kName, n);
  }
  Put(e1, kCurrent, c1);
  Put(e3, kCurrent, c2);  // e2, the first entry named n2, has no value
  struct Case {
    double stop, hit;
    UL name;
    double want;
  } const kCases[] = {
      {1, 1, n1, (double)c1},
      {1, 1, n2, s[1]},         // the first match ends it: its none value
      {5, 1, n2, (double)c2},   // a hit that is not the stop value: the last match
      {1, 1, W("n3"), s[0]},
  };
  for (const Case& k : kCases) {
    SetLit(235360, 0);
    SetLit(235365, k.stop);
    SetLit(235394, k.hit);
    EXPECT_EQ(Checked([&] { return sf21234(r, k.name); }), k.want) << k.name << " " << k.stop;
  }
}

class KindWalk : public LinkKindWalks {
 protected:
  void SetUp() override {
    LinkKindWalks::SetUp();
    s_ = PlantSentinels({231589, 231714, 233479});
    PlantZeros({232744, 231839, 233234, 233259});
    for (UL c : {231964u, 233384u, 233444u}) SetLit(c, 1);
  }
  // The record kinds of the objects, by sf21218.
  StandIn::Script Kinds() {
    return [this](const std::vector<double>& a) {
      asked_.push_back(CodeOf(a[0]));
      EXPECT_EQ(a[1], 94702);
      auto it = kind_.find(CodeOf(a[0]));
      return it == kind_.end() ? 0.0 : (double)it->second;
    };
  }
  std::vector<double> s_;
  std::map<UL, UL> kind_;
  std::vector<UL> asked_;
};

TEST_F(KindWalk, NearestLevelAnswersAndAHitIsNotPassed) {
  UL k = W("K"), other = W("other");
  UL a = Node("a");
  UL y1 = Node("y1", a), y2 = Node("y2", a), y3 = Node("y3", a);
  UL z1 = Node("z1", y1), below = Node("below", y2);
  kind_ = {{y1, k}, {y2, k}, {y3, k}, {z1, k}, {below, k}, {a, other}};
  // y1 is of the kind but holds no value to take; y2 and y3 hold one
  Put(y2, kTaken, W("v2"));
  Put(y3, kTaken, W("v3"));
  Put(z1, kTaken, W("deep"));
  StandIn kinds(21218, Kinds());
  EXPECT_EQ(Checked([&] { return sf21226(a, k); }), (double)W("v2"));
  EXPECT_EQ(asked_, (std::vector<UL>{a, y1, y2})) << "y3 and the level below are not looked at";

  // a hit that is not the stop value: the level runs on, the last hit
  // answers, and a hit's own links are not followed
  SetLit(233384, 7);
  SetLit(233444, 7);
  asked_.clear();
  EXPECT_EQ(Checked([&] { return sf21226(a, k); }), (double)W("v3"));
  EXPECT_EQ(asked_, (std::vector<UL>{a, y1, y2, y3}));
  // without values at the first level the next one answers: z1 under y1
  SetLit(233384, 1);
  SetLit(233444, 1);
  Del(y2, kTaken, W("v2"));
  Del(y3, kTaken, W("v3"));
  asked_.clear();
  EXPECT_EQ(Checked([&] { return sf21226(a, k); }), (double)W("deep"));
}

TEST_F(KindWalk, OtherTypesAndChainEndsAreNotPassed) {
  UL k = W("K");
  UL a = Node("a");
  UL foreign = Node("foreign", a, W("otherType"));
  UL ended = Node("ended", a);
  Put(ended, kEnd, kEnd);
  UL c1 = Node("c1", foreign), c2 = Node("c2", ended);
  kind_ = {{foreign, k}, {ended, k}, {c1, k}, {c2, k}};
  for (UL x : {foreign, ended, c1, c2}) Put(x, kTaken, W("v"));
  StandIn kinds(21218, Kinds());
  EXPECT_EQ(Checked([&] { return sf21226(a, k); }), s_[2]);
  EXPECT_EQ(asked_, (std::vector<UL>{a}));
  // the start's none value answers at once
  SetLit(232744, a);
  EXPECT_EQ(Checked([&] { return sf21226(a, k); }), s_[0]);
}

TEST_F(KindWalk, CycleWithoutTheKindEnds) {
  UL k = W("K");
  UL a = Node("a");
  UL y1 = Node("y1", a), y2 = Node("y2", y1);
  Put(y2, kLink, y1);  // y1 -> y2 -> y1
  Put(y2, kLink, a);   // and back to the start
  Put(y1, kLink, y1);  // and onto itself
  StandIn kinds(21218, Kinds());
  EXPECT_EQ(Checked([&] { return sf21226(a, k); }), s_[2]);
  EXPECT_EQ(asked_, (std::vector<UL>{a, y1, y2})) << "each object once";
  // an object of the kind behind the cycle is still found
  UL z = Node("z", y2);
  kind_[z] = k;
  Put(z, kTaken, W("found"));
  EXPECT_EQ(Checked([&] { return sf21226(a, k); }), (double)W("found"));
}

class CollectedKind : public LinkKindWalks {
 protected:
  void SetUp() override {
    LinkKindWalks::SetUp();
    // sf18718: no type leaves the closure empty, an empty level ends it
    SetLit(104975, 1e6);
    PlantZeros({104620});
    start_ = PlantSentinels({232664})[0];
    SetLit(232017, start_);
    PlantZeros({226411, 229532});
    PlantWord(229099, "FoundKind");
  }
  static UL RecordOf(UL x, UL k96, UL k74 = 0) {
    UL j = Obj();
    Put(x, 97737, j);
    if (k96) Put(j, 108596, k96);
    if (k74) Put(j, 108574, k74);
    return j;
  }
  double start_ = 0;
};

TEST_F(CollectedKind, FirstMarkedObjectOfTheKindBelowButNeverTheStart) {
  UL K = W("K"), L = W("L");
  UL a = Node("a"), x1 = Node("x1", a), x2 = Node("x2", a), x3 = Node("x3", x1), x4 = Node("x4", x1);
  Put(x3, kLink, a);  // a cycle back to the start
  for (UL x : {a, x2, x3, x4}) Put(x, kCollect, kCollect);
  RecordOf(a, K);
  RecordOf(x1, K);      // not collect-marked
  RecordOf(x2, L);      // another kind
  RecordOf(x3, 0, K);   // the kind through 108574
  RecordOf(x4, K);
  struct Case {
    UL kind;
    double want;
  } const kCases[] = {{K, (double)x3}, {L, (double)x2}, {W("M"), start_}};
  for (const Case& k : kCases) {
    gTextLog.clear();
    EXPECT_EQ(Checked([&] { return sf22389(a, k.kind); }), k.want) << k.kind;
    EXPECT_EQ(Screen().find("FoundKind") != std::string::npos, k.want != start_);
  }
}

TEST_F(LinkKindWalks, IndexedEntriesAreRenewedFromTheirNewValues) {
  std::vector<double> s = PlantSentinels({231374, 228788, 231752, 232542});
  PlantZeros({235617, 226293, 231669, 229022});
  UL a = W("a"), j = Obj(), K = W("K");
  Put(a, 97737, j);
  Put(j, 108596, K);  // 108574 is missing: the kind comes from 108596
  UL e1 = Obj(), e2 = Obj(), e3 = Obj();
  for (UL e : {e1, e2, e3}) Put(K, kIndexed, e);
  Put(e1, kNew, W("v1"));
  Put(e3, kNew, W("v3"));
  Put(e3, kCurrent, W("old1"));
  Put(e3, kCurrent, W("old2"));
  Put(e2, kCurrent, W("stays"));
  // e1 gains its current value and e3 loses two and gains one; each new
  // current value is held already under 100361, so the value's ring lists
  // its entry already and only the value cell is new
  const long renewed = kAtr + kValAgain;
  EXPECT_EQ(Checked([&] { return sf22397(a); }, renewed + (renewed - kVal - kTriple)), s[3]);
  EXPECT_EQ(ValuesOf(e1, kCurrent), (std::vector<UL>{W("v1")}));
  EXPECT_EQ(ValuesOf(e2, kCurrent), (std::vector<UL>{W("stays")}));
  EXPECT_EQ(ValuesOf(e3, kCurrent), (std::vector<UL>{W("v3")}));

  // nothing new: nothing renewed
  Del(e1, kNew, W("v1"));
  Del(e3, kNew, W("v3"));
  EXPECT_EQ(Checked([&] { return sf22397(a); }), s[2]);
  EXPECT_EQ(ValuesOf(e3, kCurrent), (std::vector<UL>{W("v3")}));
  // 108574 comes first when it is there
  Put(j, 108574, W("bare"));
  EXPECT_EQ(Checked([&] { return sf22397(a); }), s[2]);
  // no kind, no record
  Del(j, 108574, W("bare"));
  Del(j, 108596, K);
  EXPECT_EQ(Checked([&] { return sf22397(a); }), s[1]);
  UL norec = W("norec");
  EXPECT_EQ(Checked([&] { return sf22397(norec); }), s[0]);
}

TEST_F(LinkKindWalks, RenewalOnlyWithALinkedObjectOfTheNewKind) {
  PlantZeros({234997});
  SetLit(236745, 99);
  struct Case {
    double v, found;
    UL finds, renews;
  } const kCases[] = {
      {0, 5, 0, 0},   // no new value
      {7, 99, 1, 0},  // no linked object of that kind
      {7, 5, 1, 1},
  };
  UL a = W("a");
  for (const Case& k : kCases) {
    StandIn first(22372, k.v);
    StandIn find(22389, k.found);
    StandIn renew(22397, 0.0);
    Checked([&] { return sf25046(a); });
    EXPECT_EQ(find.Calls(), k.finds);
    if (k.finds) EXPECT_EQ(find.Args(0), (std::vector<double>{(double)a, k.v}));
    EXPECT_EQ(renew.Calls(), k.renews);
  }
}

TEST_F(LinkKindWalks, AttributeWithFallbackThroughTheFirstEntry) {
  PlantZeros({227980, 229767, 229699});
  SetLit(229268, 1);
  SetLit(229079, 1);
  UL t = W("t"), o = W("o");
  Put(o, t, W("own"));
  TraceFromHere();
  EXPECT_EQ(Checked([&] { return sf25063(o, t); }), (double)W("own"));
  EXPECT_EQ(Trace(), " 235330.000  ");

  UL p = W("p"), x1 = W("x1"), x2 = W("x2"), x3 = W("x3");
  UL ring = ListOf({x1, x2, x3});
  Put(p, 108930, ring);
  Put(x2, t, W("second"));
  Put(x3, t, W("third"));
  TraceFromHere();
  EXPECT_EQ(Checked([&] { return sf25063(p, t); }), (double)W("second"));
  EXPECT_EQ(Trace(), " 231854.000  ");
  // no hit: the value read last
  Del(x2, t, W("second"));
  Del(x3, t, W("third"));
  EXPECT_EQ(Checked([&] { return sf25063(p, t); }), 0.0);
  // no entry at all
  UL q = W("q");
  EXPECT_EQ(Checked([&] { return sf25063(q, t); }), 0.0);

  // sf25054 reads c when a holds word 202033 under 100516, else b
  StandIn read(25063, 1.0);
  UL a = W("a"), b = W("b"), c = W("c"), d = W("d");
  Checked([&] { return sf25054(a, b, c, d); });
  Put(a, 100516, 202033);
  Checked([&] { return sf25054(a, b, c, d); });
  ASSERT_EQ(read.Calls(), 2u);
  EXPECT_EQ(read.Args(0), (std::vector<double>{(double)b, (double)d}));
  EXPECT_EQ(read.Args(1), (std::vector<double>{(double)c, (double)d}));
}

}  // namespace link_kind_walks_test
