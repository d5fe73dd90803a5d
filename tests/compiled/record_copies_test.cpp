// Record derivation and copying: the flat copy (kinds, plain attributes,
// entries turned into attributes), the level that narrows its attributes,
// the refused kind, and the full copy in which entries stay entries.
#include "record_section_fixture.h"

namespace record_copies_test {

constexpr UL kEntries = 108930, kName = 100111, kValue = 100236, kNumber = 108842, kMarkAtr = 108587;

class RecordCopies : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kEntries, kName, kValue, kNumber, kMarkAtr, 108574, 108596, 489679, 101006});
    sfDeclNumAtr(kNumber);
    numName_ = W("weight");
    sfDeclNumAtr(numName_);
    // the mark test: a marked attribute leaves 1 in the condition word
    SetLit(115071, 1);
    SetLit(115614, 0);
    // the kind tests: a 108596 kind is taken as it is
    PlantSentinels({299358, 306156, 306781, 304002, 307620});
    SetLit(306126, 0);
    // below the level: every plain attribute is copied
    g90695 = 0;
    SetLit(305897, 5);
    SetLit(304732, 0);
    SetLit(226730, 10);
    SetLit(229898, 1);
    SetLit(229903, 1);
    // a source record
    src_ = Obj();
    kind_ = W("kind");
    colour_ = W("colour");
    size_ = W("size");
    marked_ = W("secret");
    Put(marked_, kMarkAtr, kMarkAtr);
    Put(src_, 108596, kind_);
    Put(src_, colour_, W("red"));
    Put(src_, colour_, W("blue"));  // a second value is not copied
    Put(src_, size_, W("big"));
    Put(src_, marked_, W("hidden"));
    entries_ = PlantRecord(src_, {{W("shape"), W("round")}});
    entries_.push_back(Entry(src_, numName_));
    PutNum(entries_[1], kNumber, 2.5);
  }
  UL src_ = 0, kind_ = 0, colour_ = 0, size_ = 0, marked_ = 0, numName_ = 0;
  std::vector<UL> entries_;
  std::vector<UL> Atrs(UL o) {
    UL r = ListOf({});
    sfSelPlain(o, r);
    return Elems(r);
  }
};

TEST_F(RecordCopies, FlatCopyHoldsKindPlainAttributesAndEntries) {
  // the copy alone stays: its head, its kind, two plain attributes, the
  // plain entry and the number entry
  long kept = kNewRing + 4 * kTriple + kNumAtr + kNumVal;
  double c = Call(21771, {(double)src_}, kept);
  UL C = (UL)c;
  EXPECT_EQ(Atrs(C), (std::vector<UL>{108596, colour_, size_, W("shape"), numName_}));
  EXPECT_EQ(First(C, 108596), (double)kind_);
  EXPECT_EQ(ValuesOf(C, colour_), std::vector<UL>{W("red")}) << "the first value only";
  EXPECT_EQ(First(C, W("shape")), (double)W("round"));
  EXPECT_EQ(First(C, numName_), 2.5) << "a number attribute takes the entry's number";
  // the entry triples stand on the copy alone
  EXPECT_EQ(Objects(W("shape"), W("round")), std::vector<UL>{C});
  // an entry whose name is the skip value gives nothing
  SetLit(306126, W("shape"));
  UL C2 = (UL)Call(21771, {(double)src_}, kept - kTriple);
  EXPECT_EQ(sfHasPlainVal(C2, W("shape")), 0);
}

TEST_F(RecordCopies, KindThroughTheFirstKindAndTheRefusal) {
  UL other = Obj(), k74 = W("kind74");
  Put(other, 108574, k74);
  SetLit(299358, 0);
  SetLit(306156, 0);  // no 108596 kind: the 108574 kind is asked for
  UL C = (UL)Call(21771, {(double)other}, kNewRing + kTriple);
  EXPECT_EQ(Atrs(C), std::vector<UL>{108574});
  // a refused kind: the word's message, its literal, and nothing kept
  SetLit(304002, k74);
  PlantWord(307470, "refused");
  gTextLog.clear();
  EXPECT_EQ(Call(21771, {(double)other}), Sentinel(5));
  EXPECT_TRUE(Drawn(" refused"));
}

TEST_F(RecordCopies, LevelKeepsOnlyAcceptedAttributes) {
  g90695 = 5;
  StandIn accepts(24752, [&](const std::vector<double>& a) {
    oifret = (UL)a[0] == size_ ? 1 : 0;
    return 0.0;
  });
  UL C = (UL)Call(21771, {(double)src_}, kNewRing + 3 * kTriple + kNumAtr + kNumVal);
  EXPECT_EQ(Atrs(C), (std::vector<UL>{108596, size_, W("shape"), numName_}));
  // the guard refusing: every plain attribute again
  SetLit(229903, 0);
  UL C2 = (UL)Call(21771, {(double)src_}, kNewRing + 4 * kTriple + kNumAtr + kNumVal);
  EXPECT_EQ(Atrs(C2), (std::vector<UL>{108596, colour_, size_, W("shape"), numName_}));
}

TEST_F(RecordCopies, FullCopyKeepsEntries) {
  PlantZeros({306522, 306518, 306117});
  Put(src_, 108574, W("kind74"));
  Entry(src_, W("empty"));
  // the copy with its entry list of three, three entry objects with their
  // names, the plain entry's value, the number entry's number, two plain
  // attributes and two kinds
  long kept = kNewRing + kAtr + 3 * (kVal + kNewRing + kTriple) + kTriple + kNumAtr + kNumVal + 4 * kTriple;
  UL C = (UL)Call(27518, {(double)src_}, kept);
  EXPECT_EQ(Atrs(C), (std::vector<UL>{kEntries, colour_, size_, 108574, 108596}));
  std::vector<UL> f = ValuesOf(C, kEntries);
  ASSERT_EQ(f.size(), 3u);
  EXPECT_NE(f[0], entries_[0]) << "new entry objects";
  EXPECT_EQ(First(f[0], kValue), (double)W("round"));
  EXPECT_EQ(First(f[1], kNumber), 2.5);
  EXPECT_EQ(Atrs(f[2]), std::vector<UL>{kName}) << "an entry with neither value nor number";
}

TEST_F(RecordCopies, DerivedRecordComesFromTheBuilder) {
  StandIn builder(25371, 4321.0);
  EXPECT_EQ(Call(21756, {(double)src_}), 4321);
  ASSERT_EQ(builder.Calls(), 1u);
  EXPECT_EQ(builder.Args(0)[0], (double)src_);
}

}  // namespace record_copies_test
