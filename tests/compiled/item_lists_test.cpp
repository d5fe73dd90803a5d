// Item-list editing and printing: insertion before a position (the first,
// the last; none beyond the list), the mark pair and the condition group,
// removal of the only entry, sub-items stored once; printing shows a
// control word bare, and only position, code and word at the plain detail.
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace item_lists_test {

constexpr UL kList = 619922, kVerb = 640870, kSubs = 663752;

class ItemLists : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kList, kVerb, kSubs, 676318, 667433, 674393, 623297, 108596, 108574, 643353});
    const std::pair<UL, double> lits[] = {
        {10289, 1},   {667658, 0},  {677718, 31}, {676854, 32}, {674561, 0},  {676993, 33}, {668441, 34},
        {674649, 0},  {676243, 35}, {671913, 36}, {677208, 0},  {667682, 37}, {677333, 38}, {668652, 39},
        {671477, 40}, {667291, 41}, {677543, 42}, {674013, 43}, {667521, 44}, {669344, 7},  {676996, 45},
        {678045, 46}, {677510, 47}, {668333, 48}, {665285, 0},  {667697, 9001}, {676808, 49}, {670715, 50},
        {678180, 51}, {676894, 52}, {674386, 0},  {665641, 0},  {669955, 0}};
    for (const auto& [c, v] : lits) SetLit(c, v);
  }
  UL List(std::initializer_list<UL> entries) {
    UL a = Obj();
    for (UL e : entries) Put(a, kList, e);
    return a;
  }
};

TEST_F(ItemLists, EntriesAreInsertedBeforeTheirPosition) {
  UL x = Obj(), y = Obj(), z = Obj(), n = Obj();
  UL a = List({x, y, z});
  EXPECT_EQ(R6(sf38098(a, 1, n)), 32);
  EXPECT_EQ(ValuesOf(a, kList), (std::vector<UL>{n, x, y, z}));
  UL b = List({x, y, z});
  sf38098(b, 3, n);
  EXPECT_EQ(ValuesOf(b, kList), (std::vector<UL>{x, y, n, z}));
  UL c = List({x, y});
  EXPECT_EQ(R6(sf38098(c, 3, n)), 31);  // beyond the last: nothing inserted
  EXPECT_EQ(ValuesOf(c, kList), (std::vector<UL>{x, y}));
  UL d = List({x});
  EXPECT_EQ(R6(sf38115(d, 1, y)), 34);
  EXPECT_EQ(ValuesOf(d, kList), (std::vector<UL>{676318, y, x}));
  UL e = List({x});
  EXPECT_EQ(R6(sf38123(e, 1, y, z)), 36);
  EXPECT_EQ(ValuesOf(e, kList), (std::vector<UL>{667433, y, 674393, z, x}));
}

TEST_F(ItemLists, TheOnlyEntryIsRemovedAndSubItemsStoredOnce) {
  UL x = Obj();
  UL a = List({x});
  EXPECT_EQ(R6(Checked([&] { return sf38130(a, 1); }, -kTriple)), 38);
  EXPECT_TRUE(ValuesOf(a, kList).empty());
  UL g = Obj(), s = Obj();
  EXPECT_EQ(R6(sf38168(g, s)), 42);
  EXPECT_EQ(R6(sf38168(g, s)), 41);
  EXPECT_EQ(ValuesOf(g, kSubs), (std::vector<UL>{s}));
  EXPECT_EQ(R6(sf38177(g, s)), 43);
  EXPECT_TRUE(ValuesOf(g, kSubs).empty());
  UL item = Obj(), verb = Obj();
  EXPECT_EQ(R6(sf38138(item, verb)), 40);
  EXPECT_EQ(ValuesOf(item, kVerb), (std::vector<UL>{verb}));
  EXPECT_EQ(R6(sf38107(a, x)), 39);
  EXPECT_EQ(ValuesOf(a, kList), (std::vector<UL>{x}));
}

TEST_F(ItemLists, PrintingShowsControlWordsBareAndDetailsByKind) {
  UL verbItem = Obj(), verb = Obj(), group = Obj(), sub = Obj();
  Put(verbItem, kVerb, verb);
  Put(623297, kVerb, verb);  // a control word with attributes still prints bare
  Put(sub, kVerb, verb);
  Put(group, kSubs, sub);
  EXPECT_EQ(R6(Checked([&] { return sf38090(623297, 1, 0); })), 44);
  EXPECT_EQ(R6(Checked([&] { return sf38090(verbItem, 1, 7); })), 45);  // the plain detail
  EXPECT_EQ(R6(Checked([&] { return sf38090(verbItem, 1, 0); })), 46);
  EXPECT_EQ(R6(Checked([&] { return sf38090(group, 1, 0); })), 47);
  EXPECT_EQ(R6(Checked([&] { return sf38159(sub); })), 49);
  UL a = List({623297, verbItem, group});
  StandIn entry(38090, 0.0);
  EXPECT_EQ(R6(Checked([&] { return sf38080(a, 0); })), 52);
  ASSERT_EQ(entry.Calls(), 3u);
  EXPECT_EQ(entry.Args(2), (std::vector<double>{(double)group, 3, 0}));
}

}  // namespace item_lists_test
