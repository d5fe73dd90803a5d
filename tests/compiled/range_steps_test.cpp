// Range steps and end objects: the expansion of a range into step, parameter
// and end objects, the scaling of entry numbers by a step's value, the
// collection of end objects below an object, and the parallel rings of end
// objects and their records.
#include <cmath>

#include "record_section_fixture.h"

namespace range_steps_test {

constexpr UL kLink = 104685;

class RangeSteps : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({105040, 108444, 108439, 108450, 97737, 112378, 126028, 301873, kLink, 302321, 302328, 108456, 302346,
           161949, 100296, 104140, 193637, 108596, 108930, 100111, 108842, 108434, 103510, 112342, 129373, 94253,
           133935});
    for (UL a : {108444, 108439, 108450, 108456, 108842, 108434}) sfDeclNumAtr(a);
  }
  // The message words shown, in order.
  std::vector<UL> shown_;
  std::unique_ptr<StandIn> messages_;
  void WatchMessages() {
    messages_ = std::make_unique<StandIn>(22818, [this](const std::vector<double>& a) {
      shown_.push_back(CodeOf(a[0]));
      return 0.0;
    });
  }
  // A range object of kind k with its follower.
  UL Range(double from, double to, double n) {
    UL o = Obj();
    Put(o, 105040, W("rangeKind"));
    PutNum(o, 108444, from);
    PutNum(o, 108439, to);
    PutNum(o, 108450, n);
    Put(o, 97737, follower_);
    return o;
  }
  UL follower_ = 0;
  // The values of the step objects of o, in order.
  std::vector<double> StepValues(UL o) {
    std::vector<double> v;
    for (UL e : ValuesOf(o, kLink)) v.push_back(First((UL)First(e, 302321), 108456));
    return v;
  }
};

TEST_F(RangeSteps, ExpansionMakesOneStepPerValue) {
  WatchMessages();
  follower_ = Obj();
  SetLit(301663, 0);
  SetLit(301928, 0);
  SetLit(10289, 1);
  SetLit(302259, 100);
  struct Case {
    double from, to, n;
    std::vector<double> values;
    bool tooMany;
  };
  const Case kCases[] = {
      {0, 1, 4, {0, 0.25, 0.5, 0.75, 1}, false},  // a step that divides the range: its last value too
      {0, 1, 3, {0, 1.0 / 3, 2.0 / 3, 1}, false},
      {2, 1, 1, {}, false},                       // first above last: no step
      {3, 3, 1, {3}, false},                      // step 0: the one value, once
      {0, 1, 0, {0}, false},                      // a step count of 0: the first value only
      {0, 1, -2, {0}, true},                      // a step backwards: one value and the report
      {0, 500, 500, {}, true},                    // the counter's limit (checked below)
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.from * 100 + c.n);
    shown_.clear();
    UL o = Range(c.from, c.to, c.n);
    double b = W("entryName");
    // per step: three new objects, six triples on e, two on f (one a
    // number), five on g, and o's link; o gets three marks and loses its
    // follower
    long steps = c.from == 0 && c.to == 500 ? 99 : (long)c.values.size();
    long perStep = 3 * kNewRing + 6 * kTriple + kTriple + kNumAtr + kNumVal + 5 * kTriple;
    long kept = 3 * kTriple - kTriple + steps * perStep + (steps > 0 ? kTriple + (steps - 1) * kVal : 0);
    Call(27120, {(double)o, b}, kept);
    std::vector<double> got = StepValues(o);
    if (c.to != 500) {
      ASSERT_EQ(got.size(), c.values.size());
      for (size_t i = 0; i < got.size(); i++) EXPECT_NEAR(got[i], c.values[i], 1e-6);
    } else {
      EXPECT_EQ(got.size(), 99u) << "the counter stops at its limit; the steps made stay";
    }
    EXPECT_EQ(shown_, c.tooMany ? std::vector<UL>{302306} : std::vector<UL>{});
    EXPECT_EQ(ValuesOf(o, 97737), std::vector<UL>{}) << "the follower is taken off";
    EXPECT_EQ(First(o, 112378), 112342.0);
    EXPECT_EQ(First(o, 126028), 129373.0);
    EXPECT_EQ(First(o, 301873), 301873.0);
  }
}

TEST_F(RangeSteps, StepParameterAndEndObjects) {
  WatchMessages();
  follower_ = Obj();
  PlantZeros({301663, 301928});
  SetLit(10289, 1);
  SetLit(302259, 100);
  UL o = Range(5, 5, 1);
  Call(27120, {(double)o, (double)W("len")}, 3 * kTriple - kTriple + 3 * kNewRing + 12 * kTriple + kNumAtr + kNumVal + kTriple);
  std::vector<UL> e = ValuesOf(o, kLink);
  ASSERT_EQ(e.size(), 1u);
  UL f = (UL)First(e[0], 302321);
  std::vector<UL> g = ValuesOf(e[0], kLink);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(First(e[0], 112378), 94253.0);
  EXPECT_EQ(First(e[0], 105040), (double)W("rangeKind"));
  EXPECT_EQ(First(e[0], 302346), 302346.0);
  EXPECT_EQ(First(f, 302328), (double)W("len"));
  EXPECT_EQ(First(g[0], 126028), 133935.0);
  EXPECT_EQ(First(g[0], 161949), 161949.0);
  EXPECT_EQ(First(g[0], 97737), (double)follower_);
  EXPECT_EQ(First(g[0], 105040), (double)W("rangeKind"));
  // no kind, no range: the word's messages and nothing made
  SetLit(301663, W("rangeKind"));
  Call(27120, {(double)o, 0});
  SetLit(301663, 0);
  UL bare = Obj();
  Put(bare, 105040, W("rangeKind"));
  Call(27120, {(double)bare, 0});
  EXPECT_EQ(shown_, (std::vector<UL>{301753, 301788}));
}

TEST_F(RangeSteps, ScalingKeepsTheBaseNumber) {
  WatchMessages();
  UL step = Obj(), c = Obj();
  StandIn climb(19581, [&](const std::vector<double>& a) {
    EXPECT_EQ(CodeOf(a[1]), 302321u);
    return (UL)a[0] == c ? (double)step : 0.0;
  });
  UL f1 = Obj(), f2 = Obj();
  Put(step, 302321, f1);
  Put(step, 302321, f2);
  Put(f1, 302328, W("len"));
  PutNum(f1, 108456, 2);
  Put(f2, 302328, W("wid"));
  PutNum(f2, 108456, 3);
  UL r = Obj();
  UL e1 = Entry(r, W("len")), e2 = Entry(r, W("other")), e3 = Entry(r, W("skipme"));
  PutNum(e1, 108842, 5);
  PutNum(e2, 108842, 7);
  PutNum(e3, 108842, 9);
  SetLit(302968, 0);
  std::vector<double> s = PlantSentinels({302973, 303123});
  SetLit(302978, W("skipme"));
  SetLit(303006, 0);
  SetLit(303013, 1);
  SetLit(303018, 0);
  SetLit(303028, 1);
  SetLit(303033, 1);
  SetLit(303077, 1);
  SetLit(303110, 1);
  // the first scaling keeps the base of both named entries
  EXPECT_EQ(Call(27129, {(double)c, (double)r}, 2 * (kNumAtr + kNumVal)), s[1]);
  EXPECT_EQ(First(e1, 108842), 10);
  EXPECT_EQ(First(e1, 108434), 5);
  EXPECT_EQ(First(e2, 108842), 7) << "no parameter names it";
  EXPECT_EQ(First(e3, 108434), 0) << "a skipped entry is not touched";
  // the second scales the base again, not the scaled number
  EXPECT_EQ(Call(27129, {(double)c, (double)r}), s[1]);
  EXPECT_EQ(First(e1, 108842), 10);
  EXPECT_EQ(shown_, (std::vector<UL>{302995, 302995}));
  // no step object above
  EXPECT_EQ(Call(27129, {(double)Obj(), (double)r}), s[0]);
}

class EndObjects : public RangeSteps {
 protected:
  void SetUp() override {
    RangeSteps::SetUp();
    o = Obj(), a = Obj(), b = Obj(), m = Obj(), root = Obj();
    end1 = Obj(), end2 = Obj(), end3 = Obj(), end4 = Obj();
    for (UL x : {a, m, root, end1, end2, end3}) Put(x, 100296, 103510);
    Put(b, 100296, W("open"));
    Put(end4, 100296, W("open"));
    for (UL x : {end1, end2, end3, end4}) Put(x, 161949, 161949);
    Put(root, 104140, 104140);
    Put(o, kLink, a);
    Put(o, kLink, b);
    Put(b, kLink, end3);      // below an object not in state 103510
    Put(a, kLink, end1);
    Put(a, kLink, m);
    Put(a, kLink, root);
    Put(a, kLink, end4);      // an end object not in state 103510
    Put(root, kLink, end3);   // below a root
    Put(m, kLink, end2);
    Put(m, kLink, a);         // back up: a cycle
    Put(end1, kLink, end3);   // below an end object
  }
  UL o = 0, a = 0, b = 0, m = 0, root = 0, end1 = 0, end2 = 0, end3 = 0, end4 = 0;
};

TEST_F(EndObjects, CollectsTheEndObjectsReachedInState103510) {
  UL out = ListOf({W("stale")});
  Call(25134, {(double)o, (double)out}, -1 + 2);
  EXPECT_EQ(Elems(out), (std::vector<UL>{end1, end2}));
  UL lone = Obj();
  Call(25134, {(double)lone, (double)out}, -2);
  EXPECT_EQ(Elems(out), std::vector<UL>{});
}

TEST_F(EndObjects, ParallelRingsOfEndObjectsAndRecords) {
  PlantZeros({302034, 302671});
  std::vector<double> s = PlantSentinels({298871});
  UL rec1 = Obj(), rec2 = Obj();
  Put(rec1, 108596, W("kindA"));
  Put(rec2, 108596, W("kindB"));
  StandIn carried(21490, [&](const std::vector<double>& x) {
    UL e = (UL)x[0];
    return e == end1 ? (double)rec1 : e == end2 ? (double)rec2 : 0.0;
  });
  UL side = Obj();
  Put(side, 193637, o);  // walks from o instead
  UL ends = ListOf({}), recs = ListOf({});
  Call(22512, {(double)side, (double)ends, (double)recs}, 4);
  EXPECT_EQ(Elems(ends), (std::vector<UL>{end1, end2}));
  EXPECT_EQ(Elems(recs), (std::vector<UL>{rec1, rec2}));
  EXPECT_EQ(Call(22512, {(double)side, (double)ends, (double)recs}), (double)W("kindB")) << "the last record's kind";
  // an end object without a record is left out of both rings
  Del(end2, 161949, 161949);
  Put(m, kLink, end1);
  EXPECT_EQ(Call(22512, {(double)o, (double)ends, (double)recs}, -2), (double)W("kindA"));
  EXPECT_EQ(Elems(ends), (std::vector<UL>{end1}));
  EXPECT_EQ(Call(22512, {(double)b, (double)ends, (double)recs}, -2), s[0]);
}

}  // namespace range_steps_test
