// The knowledge-record printers (screen and trace) and the record built from
// an object's attributes.
#include <string>

#include "record_section_fixture.h"

namespace record_printers_test {

constexpr UL kEntries = 108930, kName = 100111, kValue = 100236, kNumber = 108842, kSubs = 100761;

class RecordPrinters : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kEntries, kName, kValue, kSubs, 108574, 108596, 98266, 223670, 181023, 135140, 135113, 108587});
    sfDeclNumAtr(kNumber);
    for (auto [code, name] : {std::pair{440246u, "recmark"}, {155427u, "asplain"}, {228395u, "asrecord"},
                              {440428u, "numis"}, {233581u, "subobj"}, {446183u, "entriesfollow"},
                              {230983u, "atrsfollow"}, {230943u, "atrsend"}, {223824u, "hasentries"},
                              {223850u, "nokind"}})
      PlantWord(code, name);
    rec_ = W("rec");
    Put(rec_, 108574, W("kindword"));
    std::vector<UL> e = PlantRecord(rec_, {{W("colour"), W("red")}});
    e.push_back(Entry(rec_, W("weight")));
    PutNum(e[1], kNumber, 2.5);
    e.push_back(Entry(rec_, W("bare")));
    sub_ = W("subthing");
    Put(e[0], kSubs, sub_);
    entries_ = e;
  }
  UL rec_ = 0, sub_ = 0;
  std::vector<UL> entries_;
};

TEST_F(RecordPrinters, ScreenDump) {
  gTextLog.clear();
  EXPECT_EQ(Call(18753, {(double)rec_}), (double)rec_);
  std::string s = Screen();
  EXPECT_EQ(s.find("asplain"), std::string::npos) << s;
  for (const char* w : {"asrecord", "kindword", "colour", "red", "weight", "numis", "2.5", "bare", "subobj", "subthing"})
    EXPECT_NE(s.find(w), std::string::npos) << w << " in " << s;
  EXPECT_LT(s.find("colour"), s.find("weight"));
  EXPECT_EQ(s.find("108596"), std::string::npos) << "no line for a kind that is not set";
  // an object without entries: its own ring only
  UL plain = W("plainthing");
  Put(plain, W("colour"), W("blue"));
  gTextLog.clear();
  EXPECT_EQ(Call(18753, {(double)plain}), (double)plain);
  s = Screen();
  EXPECT_NE(s.find("asplain"), std::string::npos) << s;
  EXPECT_EQ(s.find("asrecord"), std::string::npos) << s;
}

TEST_F(RecordPrinters, TraceDump) {
  SetLit(444502, 0);
  StandIn annotated(25011, 0.0), annotatedOne(25018, 0.0), kinds(24722, 0.0);
  TraceFromHere();
  EXPECT_EQ(Call(22845, {(double)rec_}), (double)rec_);
  // the trace writer breaks its lines every 100 characters
  std::string t;
  for (char ch : Trace())
    if (ch != '\r' && ch != '\n') t += ch;
  for (const char* w : {"recmark", "asrecord", "entriesfollow", "colour", "weight", "numis", "2.500", "bare", "subobj",
                        "subthing", "atrsfollow", "atrsend"})
    EXPECT_NE(t.find(w), std::string::npos) << w << " in " << t;
  ASSERT_EQ(annotated.Calls(), 1u);
  EXPECT_EQ(annotated.Args(0)[0], (double)rec_);
  ASSERT_EQ(annotatedOne.Calls(), 1u) << "only the entry with a value";
  EXPECT_EQ(annotatedOne.Args(0)[0], (double)W("red"));
  ASSERT_EQ(kinds.Calls(), 1u);
  EXPECT_EQ(kinds.Args(0)[0], (double)rec_);
  EXPECT_EQ(kinds.Args(0)[1], 223338);
  // a plain object: its annotated ring alone
  UL plain = W("plainthing");
  TraceFromHere();
  EXPECT_EQ(Call(22845, {(double)plain}), (double)plain);
  EXPECT_EQ(Trace().find("entriesfollow"), std::string::npos);
  EXPECT_EQ(kinds.Calls(), 1u);
}

class RecordBuilder : public RecordPrinters {
 protected:
  void SetUp() override {
    RecordPrinters::SetUp();
    PlantZeros({447433, 445568, 440522, 443647, 443449});
    SetLit(440903, 555);
    SetLit(445338, 5);
    SetLit(437084, 5);
    g90695 = 0;
    obj_ = W("thing");
    num_ = W("heavy");
    sfDeclNumAtr(num_);
  }
  UL obj_ = 0, num_ = 0;
  // an entry's name and the value it holds under 100236 or its number
  struct Want {
    UL name;
    double value;
    bool number;
  };
  void ExpectEntries(UL R, const std::vector<Want>& want) {
    std::vector<UL> e = ValuesOf(R, kEntries);
    ASSERT_EQ(e.size(), want.size());
    for (size_t i = 0; i < e.size(); i++) {
      EXPECT_EQ(First(e[i], kName), (double)want[i].name) << i;
      EXPECT_EQ(First(e[i], want[i].number ? kNumber : kValue), want[i].value) << i;
    }
  }
};

TEST_F(RecordBuilder, SimpleObjectGivesOneEntryPerAttribute) {
  UL kind = W("boxkind"), colour = W("colour"), red = W("red"), lacked = W("lacked");
  Put(obj_, 108574, kind);
  Put(obj_, colour, red);
  PutNum(obj_, num_, 4);
  StandIn names(21742, [&](const std::vector<double>& a) {
    for (UL n : {colour, lacked}) AppendToRing(n, (UL)a[1]);
    return 0.0;
  });
  // the record with its kind, its entry list of three, and three entries:
  // a value, a number, and the value 0 of an attribute the object lacks
  long kept = kNewRing + kTriple + kAtr + 3 * kVal + 3 * (kNewRing + kTriple) + kTriple + kNumAtr + kNumVal +
              (kAtr + 1);  // the value 0 is no ring: its value cell has no back-link
  UL R = (UL)Call(25371, {(double)obj_}, kept);
  EXPECT_EQ(First(R, 108574), (double)kind);
  EXPECT_EQ(sfHasPlainVal(R, 108596), 0);
  ExpectEntries(R, {{colour, (double)red, false}, {num_, 4, true}, {lacked, 0, false}});
}

TEST_F(RecordBuilder, SecondKindAlone) {
  Put(obj_, 108574, W("kind74"));
  Put(obj_, 108596, W("kind96"));
  StandIn names(21742, 0.0);
  UL R = (UL)Call(25371, {(double)obj_}, kNewRing + kTriple);
  EXPECT_EQ(First(R, 108596), (double)W("kind96"));
  EXPECT_EQ(sfHasPlainVal(R, 108574), 0);
  EXPECT_TRUE(ValuesOf(R, kEntries).empty()) << "the kinds never become entries";
}

TEST_F(RecordBuilder, RefusalsKeepNothing) {
  gTextLog.clear();
  EXPECT_EQ(Call(25371, {(double)rec_}), (double)rec_) << "already a record";
  EXPECT_TRUE(Drawn(" hasentries"));
  UL kindless = W("kindless");
  Put(kindless, W("colour"), W("red"));
  EXPECT_EQ(Call(25371, {(double)kindless}), 555);
  EXPECT_TRUE(Drawn(" nokind"));
}

TEST_F(RecordBuilder, CompoundObjectSortsItsAttributes) {
  UL listed = W("listedatr"), kindAtr = W("kindatr"), other = W("otheratr"), v = W("val");
  Put(obj_, 108574, 181023);
  for (UL a : {listed, kindAtr, other, 135140u}) Put(obj_, a, v);
  StandIn listedTest(24765, [&](const std::vector<double>& a) {
    oifret = (UL)a[0] == listed;
    return 0.0;
  });
  StandIn kindTest(24752, [&](const std::vector<double>& a) {
    oifret = (UL)a[0] == kindAtr;
    return 0.0;
  });
  StandIn names(21742, 0.0);
  long kept = kNewRing + kTriple + kTriple /* the copied kind attribute */ + kAtr + 2 * kVal +
              2 * (kNewRing + 2 * kTriple);
  UL R = (UL)Call(25371, {(double)obj_}, kept);
  EXPECT_EQ(First(R, kindAtr), (double)v) << "copied";
  ExpectEntries(R, {{listed, (double)v, false}, {135140, (double)v, false}});
  EXPECT_EQ(sfHasPlainVal(R, other), 0) << "dropped";
}

}  // namespace record_printers_test
