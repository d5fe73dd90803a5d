// Relation tags: the tag between two objects, the partners found through all
// tags, and the relation attributes of a pair.
#include <vector>

#include "record_section_fixture.h"

namespace relation_tags_test {

constexpr UL kTagged = 10802, kTagList = 98266;

class RelationTags : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({347392, 439510, kTagList, kTagged, 326806, 352988, 447425, 443525, 440220});
    SetLit(439715, 0);
    SetLit(437325, 61);
  }
  static std::vector<UL> Ring(double r) { return Elems(CodeOf(r)); }
  // sf24752 scripted: yes (condition word 1) for the objects of `yes`.
  static StandIn Partners(std::vector<UL> yes) {
    return StandIn(24752, [yes](const std::vector<double>& a) {
      oifret = 0;
      for (UL y : yes)
        if (CodeOf(a[0]) == y) oifret = 1;
      return 0.0;
    });
  }
  double Tag(UL r, UL b, UL c, UL d, double e, long kept) {
    return Checked([&] { return sf29483(r, b, c, d, e); }, kept);
  }
};

TEST_F(RelationTags, EachSideOfATagFindsTheOther) {
  UL r = Obj(), b = Obj(), c = Obj(), d = Obj(), e = Obj();
  // five new triples, each a new attribute of its object with one value
  EXPECT_EQ(Tag(r, b, c, d, 0, 5 * kTriple), 61.0);
  EXPECT_EQ(ValuesOf(347392, kTagList), std::vector<UL>{d});
  EXPECT_EQ(ValuesOf(439510, kTagList), std::vector<UL>{d});
  EXPECT_EQ(ValuesOf(b, d), std::vector<UL>{kTagged});
  EXPECT_EQ(ValuesOf(c, d), std::vector<UL>{kTagged});
  EXPECT_EQ(ValuesOf(r, 326806), std::vector<UL>{b});
  EXPECT_TRUE(ValuesOf(b, 352988).empty());
  StandIn yes = Partners({b, c, e});
  double ring = sMakeRing();
  Checked([&] { return sf31452(b, ring); }, 1);
  EXPECT_EQ(Ring(ring), std::vector<UL>{c});
  Checked([&] { return sf31452(c, ring); });
  EXPECT_EQ(Ring(ring), std::vector<UL>{b});
  // a second tag from b to c and one to e: c once, then e
  UL d2 = Obj(), d3 = Obj();
  // the tag lists and r's value are there already, and b and c hold 10802
  // already, so its ring links back to them once
  Tag(r, b, c, d2, 0, 2 * kVal + 2 * (kTriple - 1));
  Tag(r, b, e, d3, e, 2 * kVal + (kTriple - 1) + 2 * kTriple);
  EXPECT_EQ(ValuesOf(b, 352988), std::vector<UL>{e});
  Checked([&] { return sf31452(b, ring); }, 1);
  EXPECT_EQ(Ring(ring), (std::vector<UL>{c, e}));
  oValiDelRing(CodeOf(ring));
}

TEST_F(RelationTags, PartnersThatAreNoRecordsOfTheKindAreLeftOut) {
  UL r = Obj(), b = Obj(), c = Obj(), d = Obj();
  Tag(r, b, c, d, 0, 5 * kTriple);
  StandIn no = Partners({});
  double ring = sMakeRing();
  sfApndVal(r, ring);  // the caller's ring is replaced, not added to
  Checked([&] { return sf31452(b, ring); }, -1);
  EXPECT_TRUE(Ring(ring).empty());
  EXPECT_EQ(no.Calls(), 1u);
  oValiDelRing(CodeOf(ring));
}

TEST_F(RelationTags, RelationAttributesOfAPair) {
  UL a = Obj(), b = Obj(), x1 = Obj(), x2 = Obj(), x3 = Obj(), s1 = Obj(), s2 = Obj(), s3 = Obj();
  for (UL v : {x1, x2}) Put(a, 447425, v);
  for (UL v : {x2, x3}) Put(b, 443525, v);
  for (UL v : {s1, s2, s3}) Put(a, 440220, v);
  for (UL v : {s3, s1}) Put(b, 440220, v);
  Put(a, 443525, s2);  // a as second object does not count
  double ring = sMakeRing();
  sfApndVal(s2, ring);  // emptied first
  EXPECT_EQ(Checked([&] { return sf31439(a, b, ring); }, 4), ring);
  EXPECT_EQ(Ring(ring), (std::vector<UL>{x1, x2, x3, s1, s3}));
  // no relation attributes at all: an empty ring
  EXPECT_EQ(Checked([&] { return sf31439(x1, x2, ring); }, -5), ring);
  EXPECT_TRUE(Ring(ring).empty());
  oValiDelRing(CodeOf(ring));
}

}  // namespace relation_tags_test
