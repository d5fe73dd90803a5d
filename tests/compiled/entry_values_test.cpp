// Entry value resolution: the value of a named entry looked up among the
// entries of the source records, followed to the entry of the same name in
// a second record, or made into a number object or an argument object.
#include "record_section_fixture.h"

namespace entry_values_test {

class EntryValues : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({97179, 100361, 100761, 99681, 99406, 100236, 100111, 108842, 108377, 158549, 108848, 309249});
    for (UL a : {108842, 108377, 108848}) sfDeclNumAtr(a);
    PlantZeros({307675, 306770, 309854, 308964, 306076, 310188, 307484, 309798, 308443, 309745, 306514,
                309695, 309050, 307635, 306464, 309110, 309128, 309136, 310189});
    SetLit(308746, 1);  // m never names the value lookup
    SetLit(303973, 31), SetLit(306719, 32), SetLit(309534, 33), SetLit(308783, 34), SetLit(310087, 35);
    SetLit(308858, 1);
    SetLit(308339, 5);
    SetLit(309030, 55);
    SetLit(10730, 0), SetLit(10735, 6), SetLit(10740, 1), SetLit(10745, 1), SetLit(10750, 7);
    s = PlantSentinels({308299, 307804, 309031, 306516, 308915, 309311, 310118, 308459, 308848, 305879});
    r0 = Obj(), q = Obj(), s1 = Obj(), s2 = Obj(), d = Obj();
    n = W("entryName"), wname = W("wName");
    Put(q, 97179, s1);
    Put(q, 97179, s2);
    f1 = Obj(), fq = Obj(), fr = Obj(), fnum = Obj();
    Put(f1, 100236, W("val"));
    Put(fq, 100111, wname);
    Put(fr, 100236, W("resolved"));
    PutNum(fnum, 108842, 2.5);
  }
  std::vector<double> s;
  UL r0 = 0, q = 0, s1 = 0, s2 = 0, d = 0, n = 0, wname = 0, f1 = 0, fq = 0, fr = 0, fnum = 0;
  // The entry finder: (record, mode, key) to entry; 0 for any other.
  std::unique_ptr<StandIn> Finder(UL inQ) {
    return std::make_unique<StandIn>(18780, [=, this](const std::vector<double>& a) {
      UL rec = (UL)a[0], mode = CodeOf(a[1]), key = (UL)a[2];
      if (mode == 31 && rec == s2 && key == n) return (double)f1;
      if (mode == 32 && rec == s2 && key == n) return (double)fnum;
      if (mode == 34 && rec == q && key == n) return (double)inQ;
      if (mode == 35 && rec == r0 && key == wname) return (double)fr;
      return 0.0;
    });
  }
  double Resolve(UL out, long kept = 0) {
    return Call(21252, {(double)r0, (double)q, (double)n, (double)d, (double)out}, kept);
  }
};

TEST_F(EntryValues, FollowsTheEntryToTheSecondRecord) {
  StandIn traced(22845, 0.0);
  auto finder = Finder(fq);
  UL out = ListOf({W("stale")});
  EXPECT_EQ(Resolve(out), s[9]);
  EXPECT_EQ(Elems(out), std::vector<UL>{W("resolved")});
  EXPECT_EQ(traced.Calls(), 2u) << "both sources are examined";
  // a value object maps the value by its word
  UL vo = Obj();
  Put(f1, 100761, vo);
  Put(vo, 99681, W("vv"));
  Put(vo, 99406, W("mapWord"));
  UL mapWord = W("mapWord"), resolved = W("resolved"), mapped = W("mapped");
  StandIn map(18788, [&](const std::vector<double>& a) {
    EXPECT_EQ((UL)a[1], mapWord);
    return (UL)a[0] == resolved ? (double)mapped : 0.0;
  });
  EXPECT_EQ(Resolve(out), s[9]);
  EXPECT_EQ(Elems(out), std::vector<UL>{mapped});
}

TEST_F(EntryValues, EarlyExitsLeaveOutEmpty) {
  StandIn traced(22845, 0.0);
  UL out = ListOf({W("stale")});
  {
    auto finder = Finder(0);
    EXPECT_EQ(Resolve(out, -1), s[5]) << "no entry of q";
  }
  auto finder = Finder(fq);
  Del(fq, 100111, wname);
  EXPECT_EQ(Resolve(out), s[6]) << "an entry of q without a name";
  Put(fq, 100111, wname);
  Del(fr, 100236, W("resolved"));
  EXPECT_EQ(Resolve(out), s[8]) << "the entry of r0 without a value";
  Del(f1, 100236, W("val"));
  EXPECT_EQ(Resolve(out), s[3]) << "no value, below the level";
  g90695 = 5;
  EXPECT_EQ(Resolve(out), s[2]) << "no value, at the level";
  Del(q, 97179, s2);
  EXPECT_EQ(Resolve(out), s[1]) << "no source answers";
  Del(q, 97179, s1);
  UL before = traced.Calls();
  EXPECT_EQ(Resolve(out), s[0]);
  EXPECT_EQ(traced.Calls(), before) << "an empty source list traces nothing";
  EXPECT_EQ(Elems(out), std::vector<UL>{});
}

TEST_F(EntryValues, NumberObjectsAndArgumentObjects) {
  StandIn traced(22845, 0.0);
  auto finder = Finder(fq);
  UL out = ListOf({});
  // a number attribute at the level: a new number object of h's number
  sfDeclNumAtr(n);
  g90695 = 5;
  EXPECT_EQ(Resolve(out, kNewRing + kNumAtr + kNumVal + 1), s[9]);
  std::vector<UL> o = Elems(out);
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(First(o[0], 108377), 2.5);
  // an entry with attribute 100361: an argument object on d, not followed
  g90695 = 0;
  Put(f1, 100361, W("argy"));
  EXPECT_EQ(Resolve(out, -1 + kNewRing + kTriple + kNumAtr + kNumVal + kTriple + 1), s[4]);
  o = Elems(out);
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(First(o[0], 158549), 158549.0);
  EXPECT_EQ(First(o[0], 108848), 55);
  EXPECT_EQ(ValuesOf(d, 309249), std::vector<UL>{o[0]});
}

}  // namespace entry_values_test
