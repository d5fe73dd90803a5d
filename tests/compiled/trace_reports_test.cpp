// Record trace reports and ring truncation: the report of one code (its
// lists and three of its values), of a ring, of a knowledge record with its
// entries and of the records of a history step, and the cut of a ring to
// its first elements under the counter's cap.
#include <string>

#include "record_section_fixture.h"

namespace trace_reports_test {

// A code as the trace writes it: its word, or, for a code without
// characters, its number with three decimals.
static std::string N(double x) { return std::to_string((UL)x) + ".000 "; }

// The items of a trace: the writer's line breaks (one after every 100
// characters, wherever they fall) taken out, split at blanks.
static std::vector<std::string> Items(std::string t) {
  for (size_t p; (p = t.find("\r\n")) != std::string::npos;) t.erase(p, 2);
  std::vector<std::string> out;
  std::string cur;
  for (char c : t) {
    if (c == ' ') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

class TraceReports : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({97837, 162909, 198811, 108930, 100111, 100236, 100761, 142858, 223338});
    for (UL l : {90818u, 90825u, 90832u, 90839u, 90846u, 90853u}) PlantRing(l, true);
    PlantZeros({228518, 233415, 226780, 229709});
  }
  // A stand-in that writes "<tag>(<first argument>) " into the trace, so the
  // order of the calls shows among the trace words.
  static StandIn::Script Tagged(const std::string& tag) {
    return [tag](const std::vector<double>& a) {
      TraceStr((tag + "(" + std::to_string((UL)a[0]) + ") ").c_str());
      return 0.0;
    };
  }
};

TEST_F(TraceReports, CodeReportNamesItsListsAndValues) {
  UL x = W("thing"), other = W("other");
  AppendToRing(x, 90825);
  AppendToRing(x, 90853);
  AppendToRing(other, 90818);
  Put(x, 97837, W("rec"));
  Put(W("holder"), 162909, x);
  Put(x, 198811, W("key"));
  UL plain = W("plain");
  struct {
    UL code;
    std::string want;
  } const kCases[] = {
      {x, std::to_string(x) + " thing " + N(234405) + N(233821) + N(233080) + N(233017) + N(231331)},
      {plain, std::to_string(plain) + " plain "},  // on no list and without the three values
  };
  for (const auto& k : kCases) {
    TraceFromHere();
    EXPECT_EQ(Checked([&] { return sf25018(k.code); }), 0.0);
    EXPECT_EQ(Items(Trace()), Items(k.want));
  }
  // each value test compares with its own none value
  SetLit(228518, W("rec"));
  SetLit(226780, W("key"));
  TraceFromHere();
  sf25018(x);
  EXPECT_EQ(Items(Trace()), Items(std::to_string(x) + " thing " + N(234405) + N(233821) + N(233017)));
}

TEST_F(TraceReports, RingReportTakesEveryElementOrEveryCellOfAnObject) {
  StandIn code(25018, Tagged("code"));
  UL a = W("a"), b = W("b"), t = W("t"), v = W("v");
  UL r = ListOf({a, b, a});
  TraceFromHere();
  Checked([&] { return sf25011(r); });
  EXPECT_EQ(Trace(), "code(" + std::to_string(a) + ") code(" + std::to_string(b) + ") code(" + std::to_string(a) + ") ");
  // an object: its attribute code and its value
  UL o = Obj();
  Put(o, t, v);
  TraceFromHere();
  Checked([&] { return sf25011(o); });
  EXPECT_EQ(Trace(), "code(" + std::to_string(t) + ") code(" + std::to_string(v) + ") ");
  EXPECT_EQ(code.Calls(), 5u);
}

TEST_F(TraceReports, ObjectWithNumbersIsReportedWithoutHarm) {
  // a number value reads back as its number, which the report writes and
  // looks up as it would a code
  UL o = Obj(), weight = W("weight");
  sfDeclNumAtr(weight);
  PutNum(o, weight, 3.5);
  PutNum(o, weight, 1e12);
  TraceFromHere();
  Checked([&] { return sf25011(o); });
  std::vector<std::string> items = Items(Trace());
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[0], std::to_string(weight));
  EXPECT_EQ(items[1], "weight");
}

TEST_F(TraceReports, RecordReportWalksItsEntries) {
  StandIn code(25018, Tagged("code"));
  StandIn own(25011, [](const std::vector<double>& a) {
    std::string s = "own[";
    for (UL e : Elems(CodeOf(a[0]))) s += std::to_string(e) + ",";
    TraceStr((s + "] ").c_str());
    return 0.0;
  });
  StandIn word(22805, Tagged("word"));
  StandIn ring(22812, Tagged("ring"));
  UL kept = W("kept");
  StandIn filter(24722, [kept](const std::vector<double>& a) {
    EXPECT_EQ(a[1], 223338);
    AppendToRing(kept, CodeOf(a[2]));
    return a[2];
  });
  UL rec = Obj(), n1 = W("n1"), n2 = W("n2"), v1 = W("v1"), v2 = W("v2"), u1 = W("u1"), u2 = W("u2");
  std::vector<UL> e = PlantRecord(rec, {{n1, v1}, {n2, v2}});
  Put(e[0], 100761, u1);
  Put(e[0], 100761, u2);
  auto tag = [](const char* t, UL x) { return std::string(t) + "(" + std::to_string(x) + ") "; };
  auto ownOf = [](UL o) {
    std::string s = "own[";
    for (UL c : Elems(o)) s += std::to_string(c) + ",";
    return s + "] ";
  };
  std::string want = N(232817) + tag("word", rec) + N(228395) + ownOf(rec);
  want += N(233095) + tag("word", e[0]) + tag("ring", e[0]) + tag("code", n1) + "v1 ";
  want += N(233581) + tag("word", u1) + tag("ring", u1) + N(233581) + tag("word", u2) + tag("ring", u2);
  want += N(233095) + tag("word", e[1]) + tag("ring", e[1]) + tag("code", n2) + "v2 ";
  want += N(230983) + "own[" + std::to_string(kept) + ",] " + N(230943);
  TraceFromHere();
  EXPECT_EQ(Checked([&] { return sf25004(rec); }), (double)rec);
  EXPECT_EQ(Items(Trace()), Items(want));

  // a record whose first entry value is the none value walks no entry
  SetLit(229709, e[0]);
  TraceFromHere();
  EXPECT_EQ(Checked([&] { return sf25004(rec); }), (double)rec);
  EXPECT_EQ(Items(Trace()), Items(N(232817) + tag("word", rec) + N(155427) + ownOf(rec) + N(230943)));
  EXPECT_EQ(filter.Calls(), 1u);
}

TEST_F(TraceReports, StepReportTakesEveryRecordOfTheStep) {
  StandIn rec(25004, [](const std::vector<double>& a) {
    TraceStr(("rec(" + std::to_string((UL)a[0]) + ") ").c_str());
    return a[0];
  });
  UL s = Obj(), r1 = Obj(), r2 = Obj();
  Put(s, 142858, r1);
  Put(s, 142858, r2);
  TraceFromHere();
  Checked([&] { return sf24996(s); });
  EXPECT_EQ(Items(Trace()),
            Items(N(172082) + "rec(" + std::to_string(r1) + ") " + N(172082) + "rec(" + std::to_string(r2) + ") "));
  UL empty = Obj();
  TraceFromHere();
  Checked([&] { return sf24996(empty); });
  EXPECT_EQ(Trace(), "");
}

TEST_F(TraceReports, RingIsCutToItsFirstElements) {
  UL a = W("a"), b = W("b"), c = W("c"), d = W("d");
  struct Case {
    double start, step, cap, n;
    std::vector<UL> want;
    bool capped;
  } const kCases[] = {
      {0, 1, 100, 2, {a, b}, false},
      {0, 1, 100, 4, {a, b, c, d}, false},   // n at the length
      {0, 1, 100, 50, {a, b, c, d}, false},  // n past it
      {0, 1, 100, 0, {}, false},
      {5, 1, 100, 5, {}, false},             // n below the start plus one step
      {0, 2, 100, 5, {a, b}, false},         // counted 2, 4, 6
      {0, 1, 3, 50, {a, b}, true},           // the cap comes first
      {0, 1, 3, 2, {a, b}, true},            // the cap is tested before n
  };
  for (const Case& k : kCases) {
    SetLit(228035, k.start);
    SetLit(10289, k.step);
    SetLit(224800, k.cap);
    StandIn msg(22818, 0.0);
    UL r = ListOf({a, b, c, d});
    double got = Checked([&] { return sf24987(r, k.n); }, -(long)(4 - k.want.size()));
    EXPECT_EQ(got, (double)r);
    EXPECT_EQ(Elems(r), k.want) << k.n << " " << k.cap;
    ASSERT_EQ(msg.Calls(), k.capped ? 1u : 0u) << k.n << " " << k.cap;
    if (k.capped) EXPECT_EQ(msg.Args(0)[0], 227754);
  }
}

TEST_F(TraceReports, CutKeepsTheNumbersOfANumberRing) {
  SetLit(228035, 0);
  SetLit(10289, 1);
  SetLit(224800, 100);
  UL r = ListOf({});
  for (double x : {1.5, -2.25, 1e9}) sfApndNum(x, r);
  std::vector<UL> cells = Elems(r);
  // the cut cell goes; the number variable it held stays the caller's
  Checked([&] { return sf24987(r, 2); }, -1);
  EXPECT_EQ(Nums(r), (std::vector<double>{1.5, -2.25}));
  EXPECT_EQ(Elems(r), (std::vector<UL>{cells[0], cells[1]})) << "the same number variables";
}

}  // namespace trace_reports_test
