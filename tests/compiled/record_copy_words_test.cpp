// Records as sets of attributes: copies, copies with two slots, deletion, the
// merge of their lists, the kind numbers of their members and the verb an
// object names, run on four arguments.
#include <vector>

#include "record_section_fixture.h"

namespace record_copy_words_test {

constexpr UL kExcluded = 484954, kSlotA = 135113, kSlotB = 135140, kVerb = 154831;
constexpr UL kKindNumber = 108596, kMembers = 98162, kWordList = 483942;
constexpr UL kNumLists[] = {106591, 106598, 106620, 106627};

// A TLan verb of four arguments whose body is a compiled word of this test:
// it keeps the arguments of every call and answers a set value. Its word has
// a code of this test's own block.
constexpr UL kRecordCopyVerb = 2900101;
static std::vector<std::vector<double>>& CopyVerbCalls() {
  static std::vector<std::vector<double>> c;
  return c;
}
static double CopyVerbBody(double a, double b, double c, double d) {
  CopyVerbCalls().push_back({a, b, c, d});
  return 31.5;
}

class RecordCopyWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kExcluded, kSlotA, kSlotB, kVerb, kKindNumber, kMembers, kWordList});
    for (UL a : kNumLists) Words({a}), sfDeclNumAtr(a);
  }
  // Plants the four-argument verb and warms it up, so that what the
  // interpreter prepares on a verb's first run is in place before cells are
  // counted.
  UL PlantCopyVerb() {
    static CompiledEntry words[1] = {CompiledEntry{kRecordCopyVerb, 4, WordCall<&CopyVerbBody>::params,
                                                   &WordCall<&CopyVerbBody>::Call, "CopyVerbBody"}};
    static CompiledSection sec{"record_copy_verb", words, 1};
    static const int added = AddCompiledSection(&sec);
    EXPECT_EQ(added, 1);
    PlantWord(kRecordCopyVerb, "copyverb4");
    UL v = Def("copyverb4", 5, "( a varin ) ( b varin ) ( c varin ) ( d varin ) ( 0 ret )");
    Put(v, W("cifTranslated"), W("cYes"));
    UL s = ListOf({W("wA"), W("wB"), W("wC"), W("wD"), v});
    sCallDVerb(s);
    oDelRing(s);
    CopyVerbCalls().clear();
    return v;
  }
};

TEST_F(RecordCopyWords, CopyHoldsFirstValuesAllExcludedAndItsOwnNumbers) {
  UL t = Obj(), n = Obj(), x = Obj(), y = Obj(), e1 = Obj(), e2 = Obj(), e3 = Obj();
  sfDeclNumAtr(n);
  UL r = Obj();
  Put(r, t, x);
  Put(r, t, y);
  PutNum(r, n, 3.5);
  Put(r, kExcluded, e2);
  Put(r, kExcluded, e1);
  Put(r, kExcluded, e3);
  // the new object; t with one value; n with a number of its own; 484954 with three
  const long kept = kNewRing + kTriple + kNumAtr + kNumVal + kAtr + 3 * kVal;
  UL N = CodeOf(Call(32631, {(double)r}, kept));
  ASSERT_NE(N, r);
  EXPECT_EQ(ValuesOf(N, t), (std::vector<UL>{x}));
  EXPECT_EQ(ValuesOf(N, kExcluded), (std::vector<UL>{e2, e1, e3}));
  EXPECT_EQ(First(N, n), 3.5);
  EXPECT_NE(ValuesOf(N, n), ValuesOf(r, n)) << "a number variable of the copy's own";
  PutVarNumber(ValuesOf(N, n)[0], 9);
  EXPECT_EQ(First(r, n), 3.5);

  // the copy with two slots: an old slot value is replaced
  Put(r, kSlotA, e3);
  UL a = Obj(), b = Obj();
  UL M = CodeOf(Call(32648, {(double)a, (double)b, (double)r}, kept + 2 * kTriple));
  EXPECT_EQ(ValuesOf(M, kSlotA), (std::vector<UL>{a}));
  EXPECT_EQ(ValuesOf(M, kSlotB), (std::vector<UL>{b}));
  EXPECT_EQ(ValuesOf(r, kSlotA), (std::vector<UL>{e3})) << "the record itself keeps its slot";

  // an empty record gives an empty copy
  UL empty = Obj();
  UL E = CodeOf(Call(32631, {(double)empty}, kNewRing));
  EXPECT_TRUE(Elems(E).empty());
}

TEST_F(RecordCopyWords, DeletionTakesEveryAttributeAndFreesTheRecord) {
  SetLit(487327, 44);
  UL t = Obj(), n = Obj(), x = Obj(), y = Obj();
  sfDeclNumAtr(n);
  UL r = Obj();
  UL before = LiveCells();
  UL copy = CodeOf(Checked([&] {
    Put(r, t, x);
    Put(r, t, y);
    PutNum(r, n, 1.5);
    PutNum(r, n, 2.5);
    return sf32631(r);
  }, kAtr + 2 * kVal + kNumAtr + 2 * kNumVal + kNewRing + kTriple + kNumAtr + kNumVal));
  // every triple with its back-links and number variables, and the head
  EXPECT_EQ(Call(32638, {(double)r}, -(kAtr + 2 * kVal + kNumAtr + 2 * kNumVal) - 1), 44.0);
  EXPECT_TRUE(Freed(r));
  EXPECT_EQ(Objects(t, y), std::vector<UL>{}) << "no back-link is left";
  // the copy goes the same way; its entry in the ring of new objects stays
  EXPECT_EQ(Call(32638, {(double)copy}, -(kTriple + kNumAtr + kNumVal) - 1), 44.0);
  EXPECT_TRUE(Freed(copy));
  EXPECT_EQ(Objects(t, x), std::vector<UL>{});
  EXPECT_EQ(LiveCells(), before - 1 + (kNewRing - 1));
}

TEST_F(RecordCopyWords, MergeAppendsBothListsAndScalesOnlyTheSecondsLastList) {
  UL w1 = Obj(), w2 = Obj(), w3 = Obj();
  UL a = Obj(), b = Obj(), c = Obj();
  Put(b, kWordList, w1);
  Put(b, kWordList, w2);
  Put(c, kWordList, w2);
  Put(c, kWordList, w3);
  PutNum(b, 106591, 1), PutNum(b, 106591, 2), PutNum(c, 106591, 4);
  PutNum(c, 106620, 8);
  PutNum(b, 106627, 3), PutNum(c, 106627, 5), PutNum(c, 106627, 6);
  // 483942 with three words; 106591 three numbers, 106620 one, 106627 three
  const long first = kAtr + 3 * kVal + 3 * kNumAtr + 7 * kNumVal;
  EXPECT_EQ(Call(32689, {(double)a, (double)b, (double)c, 2}, first), (double)a);
  EXPECT_EQ(ValuesOf(a, kWordList), (std::vector<UL>{w1, w2, w3}));
  EXPECT_EQ(NumsOf(a, 106591), (std::vector<double>{1, 2, 4}));
  EXPECT_TRUE(ValuesOf(a, 106598).empty());
  EXPECT_EQ(NumsOf(a, 106620), (std::vector<double>{8}));
  EXPECT_EQ(NumsOf(a, 106627), (std::vector<double>{3, 10, 12}));
  EXPECT_EQ(NumsOf(b, 106627), (std::vector<double>{3})) << "the sources stay";
  // a second merge adds the numbers again, the words only once
  EXPECT_EQ(Call(32689, {(double)a, (double)b, (double)c, 1}, 7 * kNumVal), (double)a);
  EXPECT_EQ(ValuesOf(a, kWordList), (std::vector<UL>{w1, w2, w3}));
  EXPECT_EQ(NumsOf(a, 106591), (std::vector<double>{1, 2, 4, 1, 2, 4}));
  EXPECT_EQ(NumsOf(a, 106627), (std::vector<double>{3, 10, 12, 3, 5, 6}));
}

TEST_F(RecordCopyWords, KindNumbersOfMembersOnceInOrderOfFirstAppearance) {
  UL none = Obj(), k1 = Obj(), k2 = Obj();
  SetLit(487744, none);
  UL m1 = Obj(), m2 = Obj(), m3 = Obj(), m4 = Obj(), m5 = Obj();
  Put(m1, kKindNumber, k2);
  Put(m2, kKindNumber, k1);
  Put(m3, kKindNumber, k2);
  Put(m4, kKindNumber, none);
  Put(m5, kKindNumber, k1);
  UL ring = ListOf({m1, m2, m3, m4, m5});
  UL out = ListOf({W("stale")});
  EXPECT_EQ(Call(32590, {(double)ring, (double)out}, 1), (double)out);
  EXPECT_EQ(Elems(out), (std::vector<UL>{k2, k1}));
  UL rec = Obj();
  for (UL m : {m4, m2, m1}) Put(rec, kMembers, m);
  EXPECT_EQ(Call(32598, {(double)rec, (double)out}), (double)out);
  EXPECT_EQ(Elems(out), (std::vector<UL>{k1, k2}));
  EXPECT_EQ(Call(32598, {(double)Obj(), (double)out}, -2), (double)out);
  EXPECT_TRUE(Elems(out).empty());
}

TEST_F(RecordCopyWords, StoredVerbRunsOnFourArgumentsOrIsReported) {
  UL v = PlantCopyVerb();
  SetLit(485752, 0);
  SetLit(485892, -8);
  UL named = Obj(), bare = Obj();
  Put(named, kVerb, v);
  EXPECT_EQ(Call(32616, {1.5, 2, 3, 4.25, (double)named}), 31.5);
  ASSERT_EQ(CopyVerbCalls().size(), 1u);
  EXPECT_EQ(CopyVerbCalls()[0], (std::vector<double>{1.5, 2, 3, 4.25}));
  StandIn shown(22818, 0.0);
  EXPECT_EQ(Call(32616, {1, 2, 3, 4, (double)bare}), -8.0);
  EXPECT_EQ(CopyVerbCalls().size(), 1u);
  ASSERT_EQ(shown.Calls(), 2u);
  EXPECT_EQ(CodeOf(shown.Args(0)[0]), 485842u);
  EXPECT_EQ(CodeOf(shown.Args(1)[0]), bare);
}

}  // namespace record_copy_words_test
