// The marks of a kind word: the trace of a record's definition, of every
// record of a ring, the literal chosen by two marks and a mode, and the test
// of one mark.
#include <string>
#include <vector>

#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace kind_marks_test {

constexpr UL kKind = 108596, kWord = 329071, kLinked = 321352, kHolds = 323171;

// The items of a trace: the writer's line breaks taken out, split at blanks.
static std::vector<std::string> Items(std::string t) {
  for (size_t p; (p = t.find("\r\n")) != std::string::npos;) t.erase(p, 2);
  std::vector<std::string> out;
  std::string cur;
  for (char c : t + " ") {
    if (c != ' ') {
      cur += c;
    } else if (!cur.empty()) {
      out.push_back(cur);
      cur.clear();
    }
  }
  return out;
}

class KindMarks : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kKind, kWord, kLinked, kHolds, 360293, 356696, 365368, 365848});
    PlantZeros({365993, 362223, 365520});
  }
  // A stand-in of the code report that writes "code(<x>) " into the trace.
  static double Code(const std::vector<double>& a) {
    TraceStr(("code(" + std::to_string(CodeOf(a[0])) + ") ").c_str());
    return 0.0;
  }
};

TEST_F(KindMarks, DefinitionTraceNamesWordsAndMarksFound) {
  StandIn report(22805, Code);
  UL rec = Obj(), kind = W("kind"), word = W("word"), linked = W("linked"), holder = W("holder");
  Put(rec, kKind, kind);
  Put(kind, kLinked, linked);
  Put(holder, kHolds, kind);
  Put(kind, kWord, kWord);  // the word of 329071 is the mark itself
  Mark(kind, 360293);
  Mark(kind, 365368);
  (void)word;
  TraceFromHere();
  EXPECT_EQ(Checked([&] { return sf28838(rec); }), 0.0);
  auto code = [](UL x) { return "code(" + std::to_string(x) + ")"; };
  std::vector<std::string> want = {code(kind),   "361312.000", "329071.000",   "352612.000", code(linked),
                                   "357629.000", code(holder), "365118.000",   "365805.000", "358485.000"};
  EXPECT_EQ(Items(Trace()), want);
  // a kind word without words or marks: only its code
  UL bare = Obj(), plain = W("plain");
  Put(bare, kKind, plain);
  TraceFromHere();
  Checked([&] { return sf28838(bare); });
  EXPECT_EQ(Items(Trace()), (std::vector<std::string>{"code(" + std::to_string(plain) + ")"}));
}

TEST_F(KindMarks, RingTraceTakesEachRecordInOrder) {
  StandIn one(28838, 0.0);
  UL empty = ListOf({});
  Checked([&] { return sf28831(empty); });
  EXPECT_EQ(one.Calls(), 0u);
  UL a = Obj(), b = Obj();
  UL ring = ListOf({a, b, a});
  Checked([&] { return sf28831(ring); });
  ASSERT_EQ(one.Calls(), 3u);
  EXPECT_EQ(one.Args(0)[0], a);
  EXPECT_EQ(one.Args(1)[0], b);
  EXPECT_EQ(one.Args(2)[0], a);
}

TEST_F(KindMarks, LiteralChosenByMarksAndMode) {
  // u: 1 without the mark 365368, 2 with it; w: 3 without 329071, 4 with it
  SetLit(351503, 1);
  SetLit(358710, 2);
  SetLit(349437, 3);
  SetLit(366413, 4);
  SetLit(367234, 10);  // the plain answer
  SetLit(352347, 21);  // mode 1 wants u = 2
  SetLit(365922, 2);
  SetLit(362480, 11);
  SetLit(360205, 22);  // mode 2 wants w = 4
  SetLit(357505, 4);
  SetLit(367582, 12);
  SetLit(365920, 23);  // mode 3 wants u = 1 or w = 4
  SetLit(367238, 1);
  SetLit(367566, 4);
  SetLit(365960, 13);
  UL none = W("none"), u = W("u"), w = W("w"), both = W("both");
  Mark(u, 365368);
  Mark(w, kWord);
  Mark(both, 365368);
  Mark(both, kWord);
  struct Case {
    UL a;
    double mode, want;
  } cases[] = {
      {u, 21, 11},     {none, 21, 10}, {w, 22, 12},    {u, 22, 10},    {none, 23, 13},
      {both, 23, 13},  {u, 23, 10},    {none, 99, 10}, {both, 99, 10},
  };
  for (const Case& c : cases) {
    oifret = 7;
    EXPECT_EQ(Checked([&] { return sf28846(c.a, c.mode); }), c.want) << c.a << " " << c.mode;
    EXPECT_EQ(oifret, (UL)c.want);
  }
}

TEST_F(KindMarks, MarkTestSetsItsOwnConditionWord) {
  SetLit(367782, 1);
  SetLit(368522, 31);
  SetLit(368996, 0);
  SetLit(369041, 32);
  UL marked = W("marked"), other = W("other");
  Mark(marked, 365848);
  Put(other, 365848, W("x"));
  EXPECT_EQ(Checked([&] { return sf28956(marked); }), 31);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Checked([&] { return sf28956(other); }), 32);
  EXPECT_EQ(oifret, 0u);
}

}  // namespace kind_marks_test
