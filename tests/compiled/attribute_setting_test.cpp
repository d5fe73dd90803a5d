// Attribute setting and deletion: the single value, the added number, the
// cleared object, the deleted record with its entries, the number holders,
// the listed attributes and the attribute test.
#include "record_section_fixture.h"

namespace attribute_setting_test {

constexpr UL kEntries = 108930, kName = 100111, kValue = 100236, kRecLink = 97737;

class AttributeSetting : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kEntries, kName, kValue, kRecLink, 158549, 108848, 167568, 168051});
    num_ = W("weight");
    sfDeclNumAtr(num_);
    sfDeclNumAtr(108848);
  }
  UL num_ = 0;
};

TEST_F(AttributeSetting, SingleValueReplacesEveryValue) {
  UL o = Obj(), colour = W("colour"), red = W("red"), blue = W("blue"), green = W("green"), pink = W("pink");
  // an attribute the object lacks: the triple is simply stored
  Checked([&] { return sf21422(o, colour, red); }, kTriple);
  EXPECT_EQ(ValuesOf(o, colour), std::vector<UL>{red});
  // three values: only the new one stays (three triples go, one comes)
  Put(o, colour, blue);
  Put(o, colour, green);
  Checked([&] { return sf21422(o, colour, pink); }, -2 * kVal);
  EXPECT_EQ(ValuesOf(o, colour), std::vector<UL>{pink});
  // setting the value it holds stores it again, alone
  Checked([&] { return sf21422(o, colour, pink); });
  EXPECT_EQ(ValuesOf(o, colour), std::vector<UL>{pink});
  // other attributes are not touched
  UL size = W("size"), big = W("big");
  Put(o, size, big);
  sf21422(o, colour, red);
  EXPECT_EQ(ValuesOf(o, size), std::vector<UL>{big});
}

TEST_F(AttributeSetting, NumberAttributeKeepsOneNumberVariable) {
  UL o = Obj();
  Checked([&] { return sf21422(o, num_, 5); }, kNumAtr + kNumVal);
  EXPECT_EQ(First(o, num_), 5);
  // the old number variable goes with its triple: nothing is left behind
  Checked([&] { return sf21422(o, num_, 7.5); });
  EXPECT_EQ(First(o, num_), 7.5);
  EXPECT_EQ(ValuesOf(o, num_).size(), 1u);
}

TEST_F(AttributeSetting, AddToNumber) {
  UL o = Obj(), colour = W("colour");
  // not a number attribute: nothing changes
  Checked([&] { return sf21461(colour, 3, o); });
  EXPECT_TRUE(ValuesOf(o, colour).empty());
  // no value yet: the amount is stored
  sf21461(num_, 3, o);
  EXPECT_EQ(First(o, num_), 3);
  Checked([&] { return sf21461(num_, 2.5, o); });
  EXPECT_EQ(First(o, num_), 5.5);
}

TEST_F(AttributeSetting, ClearingAnObjectTakesBackEveryCellOfItsValues) {
  UL colour = W("colour"), red = W("red"), blue = W("blue"), other = Obj();
  UL o = Obj();
  UL before = LiveCells();
  Put(o, colour, red);
  Put(o, colour, blue);
  PutNum(o, num_, 4);
  Put(o, kRecLink, other);
  long planted = (long)LiveCells() - (long)before;
  for (UL word : {21844u, 21589u}) {
    if (word == 21589) {  // sfDelAtr removes number attributes only
      Put(o, colour, red);
      PutNum(o, num_, 4);
      UL keep = LiveCells();
      Call(word, {(double)o}, -(long)(keep - before) + kTriple);  // colour stays
      EXPECT_EQ(ValuesOf(o, colour), std::vector<UL>{red});
      EXPECT_TRUE(ValuesOf(o, num_).empty());
      continue;
    }
    Call(word, {(double)o}, -planted);
    EXPECT_TRUE(ValuesOf(o, colour).empty());
    EXPECT_TRUE(ValuesOf(o, num_).empty());
    EXPECT_TRUE(ValuesOf(o, kRecLink).empty());
    EXPECT_FALSE(Freed(other)) << "the objects it held stay";
  }
}

TEST_F(AttributeSetting, RecordIsDeletedWithItsEntries) {
  SetLit(167829, 0);
  SetLit(164522, 0);
  UL colour = W("colour"), red = W("red"), size = W("size"), big = W("big"), kind = W("kind");
  UL before = LiveCells();
  UL rec = Obj();
  std::vector<UL> e = PlantRecord(rec, {{colour, red}, {size, big}});
  Put(rec, 108574, kind);
  long planted = (long)LiveCells() - (long)before;
  // an object that still holds the record keeps it whole
  UL holder = Obj();
  Put(holder, kRecLink, rec);
  {
    StandIn message(22818, 0.0);
    Checked([&] { return sf22037(rec); });
    ASSERT_EQ(message.Calls(), 1u);
    EXPECT_EQ(message.Args(0)[0], 168051);
    EXPECT_EQ(ValuesOf(rec, kEntries), e);
  }
  Del(holder, kRecLink, rec);
  // the no-object value: nothing happens
  SetLit(167829, rec);
  Checked([&] { return sf22037(rec); });
  SetLit(167829, 0);
  // no holder: record and entries are emptied and go back to the free list
  Checked([&] { return sf22037(rec); }, -planted);
  EXPECT_TRUE(Freed(rec));
  EXPECT_TRUE(Freed(e[0]));
  EXPECT_TRUE(Freed(e[1]));
  EXPECT_FALSE(Freed(red)) << "the entries' values stay";
}

TEST_F(AttributeSetting, RecordWithoutEntriesAndARingOfRecords) {
  SetLit(167829, 0);
  SetLit(164522, 0);
  UL colour = W("colour"), red = W("red");
  UL r = ListOf({});
  UL before = LiveCells();
  UL a = Obj(), b = Obj();
  Put(a, colour, red);
  PlantRecord(b, {{colour, red}});
  long planted = (long)LiveCells() - (long)before;
  AppendToRing(a, r);
  AppendToRing(b, r);
  Checked([&] { return sf22045(r); }, -planted);
  EXPECT_TRUE(Freed(a));
  EXPECT_TRUE(Freed(b));
}

TEST_F(AttributeSetting, NumberHoldersAreDeleted) {
  UL before = LiveCells();
  UL x = Obj(), y = Obj();
  for (UL h : {x, y}) {
    Put(h, 158549, 158549);
    PutNum(h, 108848, 2.5);
  }
  long planted = (long)LiveCells() - (long)before;
  UL r = ListOf({x, y});
  Checked([&] { return sf21437(r); }, -planted);
  EXPECT_TRUE(Freed(x));
  EXPECT_TRUE(Freed(y));
  EXPECT_EQ(Elems(r), (std::vector<UL>{x, y})) << "the ring of holders stays";
}

TEST_F(AttributeSetting, ListedAttributesAreCleared) {
  UL colour = W("colour"), red = W("red"), size = W("size"), big = W("big"), shape = W("shape");
  UL before = LiveCells();
  UL o = Obj();
  Put(o, colour, red);
  PutNum(o, num_, 3);
  Put(o, size, big);
  long planted = (long)LiveCells() - (long)before;
  // an attribute that o lacks is passed over; o keeps what is not listed
  UL some = ListOf({shape, colour});
  Checked([&] { return sf21815(o, some); }, -kTriple);  // colour's one value
  EXPECT_TRUE(ValuesOf(o, colour).empty());
  EXPECT_EQ(ValuesOf(o, size), std::vector<UL>{big});
  EXPECT_FALSE(Freed(o));
  // all of them: o is emptied and freed
  Put(o, colour, red);
  UL all = ListOf({colour, num_, size});
  Checked([&] { return sf21815(o, all); }, -planted);
  EXPECT_TRUE(Freed(o));
}

TEST_F(AttributeSetting, OneAttributeIsCleared) {
  UL o = Obj(), colour = W("colour"), red = W("red"), blue = W("blue");
  PutNum(o, num_, 3);
  PutNum(o, num_, 4);
  Put(o, colour, red);
  Put(o, colour, blue);
  Checked([&] { return sf21822(o, num_); }, -(kNumAtr + 2 * kNumVal));
  EXPECT_EQ(sfHasPlainVal(o, num_), 0) << "the attribute cell goes";
  Checked([&] { return sf21822(o, colour); }, -(kAtr + 2 * kVal));
  EXPECT_TRUE(ValuesOf(o, colour).empty());
}

TEST_F(AttributeSetting, AddedValueAndAttributeTest) {
  UL o = Obj(), a = W("aa"), b = W("bb");
  Checked([&] { return sf22053(o, a); }, kTriple);
  Checked([&] { return sf22053(o, b); }, kVal);
  EXPECT_EQ(ValuesOf(o, 167568), (std::vector<UL>{a, b})) << "earlier values stay";
  struct {
    UL atr, obj;
    double want;
  } const kCases[] = {{167568, o, 1}, {W("colour"), o, 0}, {167568, 0, 0}};
  for (const auto& c : kCases) {
    EXPECT_EQ(Checked([&] { return sf21978(c.atr, c.obj); }), c.want) << c.atr << " " << c.obj;
    EXPECT_EQ(oifret, (UL)c.want);
  }
}

}  // namespace attribute_setting_test
