// Record instances and bound verb calls: slots bound from a pair ring into an
// instance, a record of the kind or the record of a call whose verb runs
// through the interpreter; the merged record of the members of ring 154327;
// the trace and screen listings.
#include "binding_checks.h"

namespace instance_records_test {

class InstanceRecords : public BindingTest {
 public:
  // Kind K with slots named n1 and n2 at positions 1 and 2 (numbers under
  // 108836), and the pair ring binding n1 to b1 and n2 to b2.
  UL K = 0, n1 = 0, n2 = 0, b1 = 0, b2 = 0, unbound = 0;
  void SetUp() override {
    BindingTest::SetUp();
    K = W("ikind");
    n1 = W("in1");
    n2 = W("in2");
    b1 = W("ib1");
    b2 = W("ib2");
    unbound = W("iunbound");
    KeyValueFlags(unbound);
    AddSlot(K, n1, 1);
    AddSlot(K, n2, 2);
  }
  static UL AddSlot(UL kind, UL name, double pos) {
    UL e = onewNoHis();
    Put(kind, 141316, e);
    Put(e, 100111, name);
    PutNum(e, 108836, pos);
    return e;
  }
  UL Pairs() const { return ListOf({n1, b1, n2, b2}); }
  // The parameter entries of an instance of K: per slot a new entry under
  // 144732 with its name, value and number position.
  static constexpr long kInstanceSlots =
      (kRecord + kTriple + 2 * kTriple + kNumTriple) + (kRecord + kValue + 2 * kTriple + kNumTriple);
  // The entries of o under a, each as (name, value under va).
  static std::vector<std::pair<UL, UL>> Entries(UL o, UL a, UL va) {
    std::vector<std::pair<UL, UL>> out;
    for (UL e : ValuesOf(o, a)) out.push_back({First(e, 100111), First(e, va)});
    return out;
  }
  // The trace gate open (the literal at or below 148270, object 101560
  // marked) or shut.
  static void Gate(UL cell, bool open) {
    SetLit(cell, open ? 0 : 99999999);
    if (!open || First(101560, 148320) == 148320) return;
    if (te[101560] == TeFree) PlantRing(101560);
    Put(101560, 148320, 148320);
  }
};

TEST_F(InstanceRecords, InstanceHoldsKindValueAndOneParameterPerSlot) {
  Gate(148280, false);
  UL d = W("inst"), c = W("ioutcome");
  // the kind and the value, then the parameter entries
  Call(20739, {(double)Pairs(), (double)K, (double)c, (double)d}, 2 * kTriple + kInstanceSlots);
  EXPECT_EQ(First(d, 108574), K);
  EXPECT_EQ(First(d, 145283), c);
  EXPECT_EQ(Entries(d, 144732, 136095), (std::vector<std::pair<UL, UL>>{{n1, b1}, {n2, b2}}));
  std::vector<UL> es = ValuesOf(d, 144732);
  ASSERT_EQ(es.size(), 2u);
  to = es[1];
  ta = 108836;
  oTP();
  EXPECT_EQ(otq3ed(), 2) << "the slot's position";
}

TEST_F(InstanceRecords, AnUnboundSlotTakesTheDefaultAndTheGateShowsEachSlot) {
  Gate(148280, true);
  StandIn shown(22818, 0.0);
  UL d = W("inst2");
  const UL io = W("io");
  Call(20739, {(double)ListOf({n2, b2}), (double)K, (double)io, (double)d}, 2 * kTriple + kInstanceSlots);
  EXPECT_EQ(Entries(d, 144732, 136095), (std::vector<std::pair<UL, UL>>{{n1, unbound}, {n2, b2}}));
  ASSERT_EQ(shown.Calls(), 2u);
  EXPECT_EQ(shown.Args(0)[0], 148625);
}

TEST_F(InstanceRecords, KindWithoutSlots) {
  Gate(148280, false);
  Gate(148901, false);
  UL bare = W("ibare"), d = W("inst3"), q = W("rec3");
  Call(20739, {(double)Pairs(), (double)bare, (double)W("io"), (double)d}, 2 * kTriple);
  Call(20747, {(double)Pairs(), (double)bare, (double)q}, kTriple);
  EXPECT_EQ(First(q, 108574), bare);
  EXPECT_TRUE(ValuesOf(q, 108930).empty());
}

TEST_F(InstanceRecords, RecordOfTheKindInPlainAndFinerForm) {
  Gate(148901, false);
  SetLit(148932, 5);   // the site's level
  SetLit(148937, 77);  // the number handed to the guard
  Put(n1, 148320, 148320);  // n1 carries the number mark
  StandIn guard(24892, 1.0);
  StandIn shown(22818, 0.0);
  const long entries = kTriple + (kRecord + kTriple + 2 * kTriple) + (kRecord + kValue + 2 * kTriple);

  g90695 = 4;  // below the level: plain form
  UL plain = W("iplain");
  Call(20747, {(double)Pairs(), (double)K, (double)plain}, entries);
  EXPECT_EQ(Entries(plain, 108930, 100236), (std::vector<std::pair<UL, UL>>{{n1, b1}, {n2, b2}}));
  EXPECT_EQ(shown.Calls(), 0u);
  EXPECT_EQ(guard.Calls(), 2u) << "both halves of the mode test run";

  g90695 = 5;  // finer form: a number name keeps its value under 108842
  UL fine = W("ifine");
  Call(20747, {(double)Pairs(), (double)K, (double)fine}, entries);
  EXPECT_EQ(Entries(fine, 108930, 108842), (std::vector<std::pair<UL, UL>>{{n1, b1}, {n2, 0}}));
  EXPECT_EQ(Entries(fine, 108930, 100236), (std::vector<std::pair<UL, UL>>{{n1, 0}, {n2, b2}}))
      << "a name without the mark keeps its value under 100236";
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 148945);
  EXPECT_EQ(guard.Args(2)[0], 77);
  g90695 = 0;
}

TEST_F(InstanceRecords, TraceOfInstances) {
  Gate(148280, false);
  UL d = W("itr"), out = W("iout");
  const UL P = Pairs();
  Checked([&] { return sf20739(P, K, out, d); }, 2 * kTriple + kInstanceSlots);
  PlantWord(149452, "InstStart");
  PlantWord(135084, "InstEnd");
  TraceSw = 1;
  sfClrTestOut();
  Call(20844, {(double)d});
  TraceFlush();
  EXPECT_EQ(Trace(), "InstStart " + std::to_string(d) + " ikind iout in1 ib1 in2 ib2 InstEnd ");
  TraceSw = 0;
  sfClrTestOut();
  Call(20844, {(double)d});
  TraceFlush();
  EXPECT_EQ(Trace(), "") << "nothing while tracing is off";
  TraceSw = 1;

  StandIn each(20844, 0.0);
  Call(20852, {(double)ListOf({d, W("ix"), d})});
  ASSERT_EQ(each.Calls(), 3u);
  EXPECT_EQ(each.Args(1)[0], (double)W("ix"));
  StandIn records(22845, 0.0);
  Call(20860, {(double)ListOf({W("ir1"), W("ir2")})});
  ASSERT_EQ(records.Calls(), 2u);
  EXPECT_EQ(records.Args(1)[0], (double)W("ir2"));
}

TEST_F(InstanceRecords, CallRecordBindsByPositionAndRunsTheVerb) {
  SetLit(154791, 1);  // the first position
  SetLit(10390, 0);
  SetLit(10402, 1);
  SetLit(10289, 1);
  SetLit(154881, 0);  // no verb
  const std::vector<double> noVerb = PlantSentinels({154956});
  PlantWord(154946, "NoVerbWord");
  // the slot name at a position; position 2 has none
  const UL inone = W("inone");
  StandIn names(18550, [&](const std::vector<double>& a) { return a[1] == 1 ? (double)n1 : (double)inone; });
  StandIn shown(22818, 0.0);
  // record E: its kind, then per slot an entry of name and value
  const long record = kRecord + kTriple + (kRecord + kTriple + 2 * kTriple) + (kRecord + kValue + 2 * kTriple);
  EXPECT_EQ(Call(21015, {(double)Pairs(), (double)K}, record), noVerb[0]);
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 154946);
  ASSERT_EQ(names.Calls(), 2u);
  EXPECT_EQ(names.Args(0), (std::vector<double>{(double)K, 1}));
  EXPECT_EQ(names.Args(1), (std::vector<double>{(double)K, 2}));
  UL E = CodeOf(sfNewRingHist3());  // made before the two entries
  EXPECT_EQ(First(E, 108596), K);
  EXPECT_EQ(Entries(E, 108930, 100236),
            (std::vector<std::pair<UL, UL>>{{n1, b1}, {W("inone"), unbound}}));
}

TEST_F(InstanceRecords, CallRecordWithACounterThatDoesNotAdvance) {
  SetLit(154791, 1);
  SetLit(10390, 0);
  SetLit(10402, 0);
  SetLit(10289, 1);
  SetLit(154881, 0);
  const std::vector<double> noVerb = PlantSentinels({154956});
  StandIn names(18550, (double)n1);
  StandIn shown(22818, 0.0);
  EXPECT_EQ(Call(21015, {(double)Pairs(), (double)K}, kRecord + kTriple), noVerb[0]);
  EXPECT_TRUE(Drawn("Er.CountLoopOvr"));
  EXPECT_EQ(names.Calls(), 0u) << "no slot is bound";
}

TEST_F(InstanceRecords, CallRecordRunsTheKindsVerbOnTheBoundValues) {
  SetLit(154791, 1);
  SetLit(10390, 0);
  SetLit(10402, 1);
  SetLit(10289, 1);
  SetLit(154881, 0);
  StandIn names(18550, [&](const std::vector<double>& a) { return a[1] == 1 ? (double)n1 : (double)n2; });
  UL verb = Prog("iverb", "( 7 ret )");
  Put(K, 154831, verb);
  sCallDVerb(ListOf({b1, b2, verb}));  // the first run may enter words
  const long record = kRecord + kTriple + (kRecord + kTriple + 2 * kTriple) + (kRecord + kValue + 2 * kTriple);
  EXPECT_EQ(Call(21015, {(double)Pairs(), (double)K}, record), 7);
}

TEST_F(InstanceRecords, MergedRecordOfTheMembers) {
  SetLit(151850, 0);  // a member without a record
  SetLit(152903, W("mskip"));
  SetLit(153053, W("mnovalue"));
  SetLit(153203, 11);
  SetLit(153703, 21);
  SetLit(10289, 1);
  DedupFlags();
  for (UL w : {99084u, 152855u, 153603u}) PlantRing(w);
  const UL m1 = W("mm1"), m2 = W("mm2"), m3 = W("mm3"), k1 = W("mk1"), k2 = W("mk2");
  const UL a = W("ma"), b = W("mb"), c = W("mc");
  Put(m1, 97737, k1);
  Put(m2, 97737, k2);
  PlantRecord(k1, {{a, W("va1")}, {b, W("vb1")}});
  PlantRecord(k2, {{a, W("va2")}, {W("mskip"), W("vs")}, {c, W("mnovalue")}, {c, W("vc2")}});
  PlantList(154327, {m1, m3, m2});
  sfDeclNumAtr(108836);
  // R and N with their types, then per pair an entry of R (name, value,
  // position) and an indexed entry of N (name, position)
  const long heads = 2 * kRecord + 4 * kTriple;
  const long entry1 = kRecord + kTriple + 2 * kTriple + kNumTriple, entry = entry1 - kTriple + kValue;
  const long index1 = kRecord + kTriple + kTriple + kNumTriple, index = index1 - kTriple + kValue;
  double R = Call(20999, {0}, heads + entry1 + 2 * entry + index1 + 2 * index);
  EXPECT_EQ(First(R, 99806), 99084u);
  EXPECT_EQ(First(R, 100481), 152855u);
  UL N = First(R, 99956);
  EXPECT_EQ(First(N, 99961), 153603u);
  EXPECT_EQ(Entries(R, 108930, 100236),
            (std::vector<std::pair<UL, UL>>{{a, W("va1")}, {b, W("vb1")}, {c, W("vc2")}}))
      << "a shared name once, with the first record's value";
  std::vector<double> pos, ipos;
  for (UL e : ValuesOf(R, 108930)) pos.push_back(std::round(GVC(First(e, 108836))));
  for (UL e : ValuesOf(N, 141316)) ipos.push_back(std::round(GVC(First(e, 108836))));
  EXPECT_EQ(pos, (std::vector<double>{11, 12, 13}));
  EXPECT_EQ(ipos, (std::vector<double>{21, 22, 23}));
}

TEST_F(InstanceRecords, RecordOnTheScreen) {
  PlantWord(157015, "RecordIs");
  UL rec = W("screc");
  PlantRecord(rec, {{W("sname"), W("svalue")}});
  EXPECT_EQ(Call(21115, {(double)rec}), (double)rec);
  EXPECT_NE(Screen().find("RecordIs"), std::string::npos);
  const std::string s = Screen();
  EXPECT_LT(s.find("screc"), s.find("sname"));
  EXPECT_LT(s.find("sname"), s.find("svalue"));
}

}  // namespace instance_records_test
