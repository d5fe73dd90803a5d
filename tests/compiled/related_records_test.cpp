// Records related to a record, the traced procedure over a carrier, the
// choice of a kind word against the kind list and the trials of kind words
// through temporary records.
#include <vector>

#include "compiled/startup/globals.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace related_records_test {

constexpr UL kKind = 108574, kPairKind = 181023, kEntries = 108930, kName = 100111, kValue = 100236;
constexpr UL kSubject = 135140, kSecond = 135113, kCandidates = 384997, kKindList = 89984;

class RelatedRecords : public RecordSection {
 protected:
  // Runs call and checks the store as Checked does, allowing the cells of
  // the store's list of made objects: a temporary record deleted again
  // leaves its code listed there, once, unless a freed code made again
  // is listed already.
  template <class F>
  static double CheckedListing(F&& call, long kept) {
    WordMarks m = Marks();
    size_t listed = Elems(RingListedObjs).size();
    double r = call();
    long grown = (long)Elems(RingListedObjs).size() - (long)listed;
    EXPECT_TRUE(LeftAsFound(m, kept + grown));
    return r;
  }
  void SetUp() override {
    RecordSection::SetUp();
    Words({kKind, kPairKind, kEntries, kName, kValue, kSubject, kSecond, kCandidates, 326806, 125878, 128466,
           100296, 103510, 90337});
    PlantRing(kKindList, true);
    g90695 = g90229 = 0;
  }
  void TearDown() override {
    g90695 = g90229 = 0;
    RecordSection::TearDown();
  }
};

TEST_F(RelatedRecords, RelatedObjectsInFirstMetOrderWithTheRecordItself) {
  std::vector<double> s = PlantSentinels({378428});
  SetLit(375629, 1);
  SetLit(378148, 1);
  SetLit(378173, 2);
  SetLit(378238, 3);
  SetLit(378053, 50);  // levels above the global's 0
  SetLit(378098, 50);
  SetLit(378298, 50);
  SetLit(378393, 1);
  UL a = W("a"), colour = W("colour"), red = W("red"), size = W("size"), big = W("big"), marked = W("marked");
  UL o1 = W("o1"), o2 = W("o2"), o3 = W("o3");
  Put(a, kKind, kPairKind);  // the kind pair takes no part
  Put(a, colour, red);
  Put(a, marked, red);
  Put(a, size, big);
  Put(o1, colour, red);
  Put(o2, colour, red);
  Put(o2, size, big);
  Put(o3, size, big);
  StandIn trace(22812, 0.0);
  StandIn mark(19313, [marked](const std::vector<double>& x) {
    oifret = CodeOf(x[0]) == marked ? 1 : 0;
    return 0.0;
  });
  StandIn match(22023, [o3](const std::vector<double>& x) { return CodeOf(x[1]) == o3 ? 0.0 : 1.0; });
  UL c = ListOf({});
  EXPECT_EQ(Checked([&] { return sf29331(a, 7, c); }, 3), s[0]);
  // union order: a, o1, o2 (colour), o3 (size), each once; o3 refused
  EXPECT_EQ(Elems(c), (std::vector<UL>{a, o1, o2}));
  EXPECT_EQ(match.Args(0)[2], 7);
  // only marked attributes and the kind pair: a alone
  UL lone = W("lone");
  Put(lone, kKind, kPairKind);
  Put(lone, marked, big);
  EXPECT_EQ(Checked([&] { return sf29331(lone, 7, c); }, -2), s[0]);
  EXPECT_EQ(Elems(c), (std::vector<UL>{lone}));
}

TEST_F(RelatedRecords, ProcedureRunsOverAMarkedCarrierAndReadsItsOutcome) {
  SetLit(380329, 5);
  UL rec = W("rec"), carrier = W("carrier"), outcome = W("outcome");
  StandIn make(21370, (double)carrier);
  bool markedDuringRun = false;
  StandIn run(18609, [&](const std::vector<double>& a) {
    markedDuringRun = Holds(CodeOf(a[0]), 125878, 128466);
    Put(CodeOf(a[0]), 100296, outcome);
    return 0.0;
  });
  StandIn unmark(19787, [](const std::vector<double>& a) {
    Del(CodeOf(a[0]), 125878, 128466);
    return 0.0;
  });
  // what is kept: the outcome the procedure stored (the mark goes again)
  EXPECT_EQ(Checked([&] { return sf29413(rec); }, kTriple), outcome);
  EXPECT_TRUE(markedDuringRun);
  EXPECT_EQ(make.Args(0), (std::vector<double>{5, rec}));
  EXPECT_FALSE(Holds(carrier, 125878, 128466));
  // a procedure that never sets 100296: the store's answer for none
  UL carrier2 = W("carrier2");
  StandIn make2(21370, (double)carrier2);
  StandIn quiet(18609, 0.0);
  EXPECT_EQ(Checked([&] { return sf29413(rec); }), 0.0);
  // the ring of objects: none, nothing run
  SetLit(380655, 9);
  StandIn each(29445, 0.0);
  UL none = ListOf({});
  EXPECT_EQ(Checked([&] { return sf29436(none); }), 9);
  EXPECT_EQ(each.Calls(), 0u);
  UL two = ListOf({rec, carrier});
  Checked([&] { return sf29436(two); });
  EXPECT_EQ(each.Calls(), 2u);
}

TEST_F(RelatedRecords, KindWordChoiceTakesTheFirstSuccessOnce) {
  std::vector<double> s = PlantSentinels({395572, 394912});
  SetLit(395501, s[0]);  // the walk goes on while nothing is found
  SetLit(394060, 50);
  SetLit(395151, 50);
  UL a = W("a"), b = W("b"), k1 = W("k1"), k2 = W("k2"), k3 = W("k3");
  for (UL k : {k1, k2, k3}) Put(b, kCandidates, k);
  StandIn trace(22812, 0.0);
  // k1 fails, k2 and k3 succeed
  StandIn test(28370, [=](const std::vector<double>& x) { return CodeOf(x[2]) == k1 ? s[1] : 1.0; });
  EXPECT_EQ(Checked([&] { return sf28939(a, b); }, 1), k2);
  EXPECT_EQ(Elems(kKindList), (std::vector<UL>{k2}));
  // k2 is taken: the next choice skips it
  EXPECT_EQ(Checked([&] { return sf28939(a, b); }, 1), k3);
  // every candidate fails: none, the list unchanged
  StandIn fails(28370, s[1]);
  EXPECT_EQ(Checked([&] { return sf28939(a, b); }), s[0]);
  EXPECT_EQ(Elems(kKindList), (std::vector<UL>{k2, k3}));
  // the candidates not yet taken
  UL out = ListOf({});
  SetLit(382966, 4);
  EXPECT_EQ(Checked([&] { return sf29473(b, out); }, 1), 4);
  EXPECT_EQ(Elems(out), (std::vector<UL>{k1}));
  // at the later level only the last candidate is tried
  g90695 = 60;
  StandIn any(28370, 1.0);
  EXPECT_EQ(Checked([&] { return sf28939(a, b); }, 1), k3);
  EXPECT_EQ(any.Calls(), 1u);
}

TEST_F(RelatedRecords, LastElementCut) {
  SetLit(386924, 3);
  StandIn trace(22812, 0.0);
  UL x = W("x"), y = W("y"), z = W("z");
  struct Case {
    std::vector<UL> in, out;
  } cases[] = {{{}, {}}, {{x}, {x}}, {{x, y, z}, {z}}};
  for (const Case& c : cases) {
    UL r = ListOf(c.in);
    EXPECT_EQ(Checked([&] { return sf29520(r); }, (long)c.out.size() - (long)c.in.size()), 3);
    EXPECT_EQ(Elems(r), c.out);
    EXPECT_EQ(trace.Calls(), (&c - cases) + 1u);  // traced in every case
  }
}

TEST_F(RelatedRecords, KindWordTrialsThroughTemporaryRecords) {
  std::vector<double> s = PlantSentinels({387399, 387282});
  SetLit(386035, s[0]);  // the failure of both twins
  SetLit(387434, 50);
  UL a = W("a"), k1 = W("k1"), k2 = W("k2"), part = W("part");
  g90229 = part;
  UL other = W("other");
  Put(a, 326806, k1);
  Put(a, 326806, k2);
  Put(other, 326806, k1);  // listed twice: tried twice
  StandIn related(19406, [a, other](const std::vector<double>& x) {
    ClearRing(CodeOf(x[1]));
    AppendToRing(a, CodeOf(x[1]));
    AppendToRing(other, CodeOf(x[1]));
    return 0.0;
  });
  std::vector<size_t> entries;
  StandIn run(18573, [&](const std::vector<double>& x) {
    UL t = CodeOf(x[0]);
    entries.push_back(ValuesOf(t, kEntries).size());
    EXPECT_EQ(First(t, kKind), x[1]);
    return CodeOf(x[1]) == k2 ? s[0] : 77.0;
  });
  UL out = ListOf({});
  // the temporary records are deleted again: only the outcome pairs stay
  CheckedListing([&] { return sf27672(a, out); }, 4);
  EXPECT_EQ(Elems(out), (std::vector<UL>{k1, 77, k1, 77}));
  EXPECT_EQ(entries, (std::vector<size_t>{1, 1, 1}));
  // at the level: a second entry holding the current part
  g90695 = 60;
  entries.clear();
  CheckedListing([&] { return sf27672(a, out); }, 0);
  EXPECT_EQ(entries, (std::vector<size_t>{2, 2, 2}));
  // sf28498: an empty ring answers before any trial
  UL none = ListOf({});
  EXPECT_EQ(Checked([&] { return sf28498(a, none); }), s[1]);
  UL ks = ListOf({k1, k2});
  StandIn build(27921, [&](const std::vector<double>& x) {
    EXPECT_EQ(Elems(CodeOf(x[1])), (std::vector<UL>{k1, 77}));
    return 55.0;
  });
  EXPECT_EQ(CheckedListing([&] { return sf28498(a, ks); }, 0), 55);
}

}  // namespace related_records_test
