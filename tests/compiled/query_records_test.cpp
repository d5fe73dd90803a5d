// Query records, record headers and the shared-value search: the registered
// record with its fresh answer object, the header that copies what is set,
// and the search that intersects the holders of every counted attribute and
// maps them through relation records to the records they stand for.
#include <algorithm>
#include <vector>

#include "compiled/block_axes/point_hub_steps.h"
#include "compiled/literal_cells.h"
#include "record_section_fixture.h"

namespace query_records_test {

using point_hub_steps::HubLitCell;
using point_hub_steps::kSlot31746;

class QueryRecordWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({468239, 468279, 468318, 468337, 468371, 468392, 135113, 135140, 108128, 108596, 97837, 98162});
    sfDeclNumAtr(108128);
    SetLit(455017, 0);
    SetLit(455142, 0);
    SetLit(455692, 0);
    SetLit(467122, 2);                   // intersect from the second counted attribute on
    SetLit(HubLitCell(kSlot31746, 0), 0);  // the counter's start
    SetLit(HubLitCell(kSlot31746, 1), 1);  // the first counted attribute
    SetLit(467156, 71);  // all
    SetLit(467748, 72);  // kind
    SetLit(466699, 73);  // other kind
    SetLit(467110, 600001);
    SetLit(466599, 600001);
  }
};

TEST_F(QueryRecordWords, QueryRecordIsRegisteredWithAFreshAnswerObject) {
  UL a = Obj(), b = Obj(), c = Obj();
  double r = Checked([&] { return sf31717(a, b, c); }, 2 * kNewRing + 5 * kTriple);
  std::vector<UL> qs = ValuesOf(468239, 468279);
  ASSERT_EQ(qs.size(), 1u);
  UL q = qs[0];
  EXPECT_EQ(First(q, 468392), (double)a);
  EXPECT_EQ(First(q, 468318), (double)b);
  EXPECT_EQ(First(q, 468337), (double)c);
  EXPECT_EQ(First(q, 468371), r);
  EXPECT_NE(CodeOf(r), q);
  EXPECT_TRUE(ValuesOf(CodeOf(r), 468392).empty());
}

TEST_F(QueryRecordWords, HeaderCopiesWhatIsSetAndAlwaysTheModelsNumber) {
  UL model = Obj(), ctx = Obj(), p = Obj(), q = Obj(), kind = Obj();
  Put(ctx, 135113, p);
  Put(ctx, 135140, q);
  PutNum(model, 108128, 4.5);
  Put(model, 108596, kind);
  TraceFromHere();
  double n = Checked([&] { return sf31737(model, ctx); }, kNewRing + 3 * kTriple + kNumAtr + kNumVal);
  EXPECT_EQ(First(n, 135113), (double)p);
  EXPECT_EQ(First(n, 135140), (double)q);
  EXPECT_NEAR(First(n, 108128), 4.5, 1e-9);
  EXPECT_EQ(First(n, 108596), (double)kind);
  EXPECT_NE(ReadFileBytes("TestOut.txt").find("4.500"), std::string::npos);
  // a bare model and context: the number alone, stored even when unset
  UL bare = Obj(), none = Obj();
  double m = Checked([&] { return sf31737(bare, none); }, kNewRing + kNumAtr + kNumVal);
  EXPECT_EQ(ValuesOf(m, 135113).size(), 0u);
  EXPECT_EQ(ValuesOf(m, 135140).size(), 0u);
  EXPECT_EQ(ValuesOf(m, 108596).size(), 0u);
  EXPECT_EQ(ValuesOf(m, 108128).size(), 1u);
}

class SharedValueSearch : public QueryRecordWords {
 protected:
  void SetUp() override {
    QueryRecordWords::SetUp();
    x1_ = Obj(), x2_ = Obj(), skip_ = Obj(), num_ = Obj();
    sfDeclNumAtr(num_);
    // the record-attribute test passes x1 and x2 (and num, a number attribute)
    test_ = std::make_unique<StandIn>(24752, [this](const std::vector<double>& a) {
      UL x = CodeOf(a[0]);
      oifret = (x == x1_ || x == x2_ || x == num_) ? 1 : 0;
      return 0.0;
    });
    v1_ = Obj(), v2_ = Obj();
    a_ = Obj();
    Put(a_, x1_, v1_);
    Put(a_, x2_, v2_);
    Put(a_, skip_, v1_);
    PutNum(a_, num_, 3);
    // o1 agrees on x1 and x2, o2 on x1 alone, o3 only on the skipped one
    o1_ = Obj(), o2_ = Obj(), o3_ = Obj();
    Put(o1_, x1_, v1_);
    Put(o1_, x2_, v2_);
    Put(o2_, x1_, v1_);
    Put(o3_, skip_, v1_);
    // relation records on o1 and on o2, leading to records of two kinds
    kind_ = 600001;
    Words({kind_});
    for (UL* u : {&u1_, &u2_, &u3_}) *u = Obj();
    Put(u1_, 108596, kind_);
    Put(u2_, 108596, Obj());
    Put(u3_, 108596, kind_);
    UL t1 = Obj(), t2 = Obj();
    Put(t1, 97837, o1_);
    Put(t1, 98162, u1_);
    Put(t1, 98162, u2_);
    Put(t2, 97837, o2_);
    Put(t2, 98162, u3_);
    out_ = PlantRing(literal_cells::kEndCell + 101, true);
  }
  void TearDown() override {
    test_.reset();
    QueryRecordWords::TearDown();
  }
  std::vector<UL> Search(UL a, double mode) {
    // the word keeps one list cell per record it hands back, in place of
    // whatever the ring held
    long had = (long)Elems(out_).size();
    WordMarks m = Marks();
    EXPECT_EQ(sf31746(a, mode, out_), (double)out_);
    EXPECT_TRUE(LeftAsFound(m, (long)Elems(out_).size() - had));
    return Elems(out_);
  }
  UL x1_, x2_, skip_, num_, v1_, v2_, a_, o1_, o2_, o3_, kind_, u1_ = 0, u2_ = 0, u3_ = 0, out_;
  std::unique_ptr<StandIn> test_;
};

TEST_F(SharedValueSearch, AgreementOnEveryCountedAttributeThenTheRecordsByMode) {
  // S = {o1}: o2 fails x2; the skipped and the number attribute count for nothing
  UL before = LiveCells();
  std::vector<UL> all = Search(a_, 71);
  EXPECT_EQ(all, (std::vector<UL>{u1_, u2_}));
  sfClearRing(out_);
  EXPECT_EQ(LiveCells(), before);
  EXPECT_EQ(Search(a_, 72), (std::vector<UL>{u1_}));
  sfClearRing(out_);
  EXPECT_EQ(Search(a_, 73), (std::vector<UL>{u2_}));
  sfClearRing(out_);
  EXPECT_TRUE(Search(a_, 74).empty());  // any other mode keeps nothing
}

TEST_F(SharedValueSearch, ASingleAttributeTakesEveryOtherHolderOfItsValue) {
  UL b = Obj();
  Put(b, x1_, v1_);
  EXPECT_EQ(Search(b, 71), (std::vector<UL>{u1_, u2_, u3_}));  // a_, o1 and o2; a_ stands for nothing
  sfClearRing(out_);
}

TEST_F(SharedValueSearch, NothingToShareGivesAnEmptyRing) {
  // a stale answer in the ring goes first
  sfApndVal(12345, out_);
  UL lone = Obj();
  Put(lone, x1_, Obj());
  EXPECT_TRUE(Search(lone, 71).empty());
  UL noRecordAttribute = Obj();
  Put(noRecordAttribute, skip_, v1_);
  PutNum(noRecordAttribute, num_, 3);
  EXPECT_TRUE(Search(noRecordAttribute, 71).empty());
}

}  // namespace query_records_test
