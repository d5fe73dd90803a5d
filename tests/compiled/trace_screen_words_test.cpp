// The trace and screen words, and the traced record step whose trace lines
// depend on the trace level.
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "object_checks.h"

namespace trace_screen_words_test {
class TraceScreenWords : public ObjectTest {
 public:
  // A fresh trace file and an empty screen log.
  static void Fresh() {
    TraceSw = 1;
    sfClrTestOut();
    gTextLog.clear();
  }
};

TEST_F(TraceScreenWords, PointCoordinatesCutToThreeDecimals) {
  const struct {
    double x, y, z;
    const char* traced;
  } kCases[] = {
      {0, 0, 0, " 0.000  0.000  0.000 "},
      {-0.0004, 12.3456, -7, " -0.000  12.345  -7.000 "},
      {1.5, -2, 0.25, " 1.500  -2.000  0.250 "},
      {0.9999, -1234.5678, 2e9, " 0.999  -1234.567  2000000000.000 "},
  };
  for (const auto& c : kCases) {
    Fresh();
    UL p = Point(c.x, c.y, c.z);
    Call(26428, {(double)p});
    EXPECT_EQ(Trace(), c.traced) << c.x << " " << c.y << " " << c.z;
    EXPECT_TRUE(gTextLog.empty()) << "nothing drawn";
    sfDelPoi(p);
  }
}

TEST_F(TraceScreenWords, NoPointIsReportedAndTracedAsZeros) {
  Fresh();
  UL w = W("notapoint");
  Call(26428, {(double)w});
  EXPECT_TRUE(Drawn("NotPoi")) << Screen();
  EXPECT_TRUE(Traced(" 0.000  0.000  0.000 ")) << Trace();
}

TEST_F(TraceScreenWords, LongTraceLineBreaksAtTheHundredthCharacter) {
  Fresh();
  UL w = W("fourpoints");
  std::vector<UL> ps = {Point(111.25, -2, 3), Point(4, 5, 6), Point(-7.5, 8, 9), Point(10, 11, 12.5)};
  sfTrCRLF();
  sfTrWord(w);
  for (UL p : ps) Call(26428, {(double)p});
  std::string line =
      "fourpoints  111.250  -2.000  3.000  4.000  5.000  6.000  -7.500  8.000  9.000  10.000  11.000  12.500 ";
  ASSERT_GT(line.size(), 100u);
  EXPECT_EQ(Trace(), "\r\n" + line.substr(0, 100) + "\r\n" + line.substr(100));
  for (UL p : ps) sfDelPoi(p);
}

TEST_F(TraceScreenWords, MessageWordOnScreenAndTrace) {
  Fresh();
  UL w = W("hello");
  Call(22818, {(double)w});
  EXPECT_EQ(Screen(), " hello");
  EXPECT_EQ(Trace(), "hello ");
  // a code without characters: nothing drawn, written as a real and a blank
  Fresh();
  Call(22818, {1234567});
  EXPECT_EQ(Screen(), "");
  EXPECT_EQ(Trace(), " 1234567.000  ");
  // the trace switch off: the screen still shows the word
  Fresh();
  TraceSw = 0;
  Call(22818, {(double)w});
  TraceSw = 1;
  EXPECT_EQ(Screen(), " hello");
  EXPECT_EQ(Trace(), "");
}

TEST_F(TraceScreenWords, NumbersAndPointsOnScreen) {
  Fresh();
  Call(22824, {2.5});
  EXPECT_EQ(Screen(), " 2.500000");
  EXPECT_EQ(Trace(), "3 ");
  Fresh();
  UL p = Point(1.5, -2, 0.25);
  Call(19850, {(double)p});
  EXPECT_EQ(Screen(), " 1.500000 -2.000000 0.250000");
  EXPECT_EQ(Trace(), "");
  sfDelPoi(p);
}

TEST_F(TraceScreenWords, RingWordsOnScreenAndThroughTheRingTracer) {
  Fresh();
  UL r = ListOf({W("alpha"), W("beta")});
  StandIn tracer(22812, 0.0);
  Call(22831, {(double)r});
  EXPECT_EQ(Screen(), "alphabeta");
  ASSERT_EQ(tracer.Calls(), 1u);
  EXPECT_EQ(tracer.Args(0)[0], (double)r);
}

TEST_F(TraceScreenWords, ObjectPointUnlessItIsTheNoPointValue) {
  UL obj = W("pointed"), bare = W("bare");
  UL p = Point(1, 2, 3);
  Put(obj, 108536, p);
  const struct {
    UL object;
    double noPoint;
    const char* traced;
  } kCases[] = {
      {obj, 0, " 1.000  2.000  3.000 "},
      {obj, (double)p, ""},  // the point equals [126114]
      {bare, 0, ""},         // no point: 0 equals [126114]
      {bare, 99, " 0.000  0.000  0.000 "},
  };
  for (const auto& c : kCases) {
    SetLit(126114, c.noPoint);
    Fresh();
    Call(26436, {(double)c.object});
    EXPECT_EQ(Trace(), c.traced) << c.object << " " << c.noPoint;
  }
}

TEST_F(TraceScreenWords, GroupPointsFromTheFirstOrTheSecondAttribute) {
  SetLit(126114, 0);
  PlantWord(130929, "firstlist");
  PlantWord(130400, "secondlist");
  PlantWord(130919, "member");
  PlantRing(130911);
  PlantRing(130918);
  UL a = W("ga"), b = W("gb"), g1 = W("group1"), g2 = W("group2"), g3 = W("group3");
  UL pa = Point(1, 2, 3), pb = Point(-4, 5, 6);
  Put(a, 108536, pa);
  Put(b, 108536, pb);
  Put(g1, 130911, a);
  Put(g1, 130911, b);
  Put(g1, 130918, W("unread"));
  Put(g2, 130918, b);
  Fresh();
  Call(39369, {(double)g1});
  EXPECT_EQ(Trace(), "firstlist member  1.000  2.000  3.000 member  -4.000  5.000  6.000 ");
  Fresh();
  Call(39369, {(double)g2});
  EXPECT_EQ(Trace(), "secondlist member  -4.000  5.000  6.000 ");
  Fresh();
  Call(39369, {(double)g3});
  EXPECT_EQ(Trace(), "secondlist ");
}

TEST_F(TraceScreenWords, ScreenReports) {
  PlantWord(126242, "first");
  PlantWord(126427, "second");
  PlantWord(125135, "opening");
  PlantWord(125093, "item");
  PlantWord(121502, "closing");
  UL x = W("xobj");
  Fresh();
  Call(19795, {(double)x});
  EXPECT_EQ(Screen(), " first(" + std::to_string(x) + ") xobj");
  Fresh();
  Call(19802, {(double)x});
  EXPECT_EQ(Screen(), " second(" + std::to_string(x) + ") xobj");
  Fresh();
  Call(19829, {(double)ListOf({})});
  EXPECT_EQ(Screen(), " opening closing");
  UL inner = ListOf({W("in1"), W("in2")});
  Fresh();
  Call(19829, {(double)ListOf({inner})});
  EXPECT_EQ(Screen(), " opening item(" + std::to_string(inner) + ")in1in2 closing");
  EXPECT_EQ(Trace(), "");
}

// The traced record step: a record, its root, a related object m with its
// value k, and the object w with its two values.
class TracedStep : public TraceScreenWords {
 public:
  UL rec = 0, root = 0, m = 0, k = 0, w = 0, w1 = 0, w2 = 0;
  std::vector<double> lit;
  void SetUp() override {
    TraceScreenWords::SetUp();
    SetLit(134874, 1);
    SetLit(134909, 2);
    SetLit(134833, 3);
    SetLit(135158, 4);
    PlantZeros({134871, 134938, 135095, 135104, 135111, 135142});
    SetLit(134939, W("refusedtoo"));
    lit = PlantSentinels({135183});
    PlantWord(134893, "steprec");
    PlantWord(134836, "passed");
    PlantWord(135076, "related");
    PlantWord(135180, "values");
    rec = W("srec"), root = W("sroot"), m = W("srel"), k = W("sk"), w = W("sw"), w1 = W("sw1"), w2 = W("sw2");
    Put(m, 108596, k);
    Put(k, 135099, W("present"));
    Put(rec, 97737, w);
    Put(w, 135113, w1);
    Put(w, 135140, w2);
  }
};

TEST_F(TracedStep, AllConditionsPassHandsFiveValuesOn) {
  StandIn rootOf(18557, (double)root), related(27762, (double)m), ringTrace(22812, 0.0), proc(30046, 0.0);
  for (double level : {0.0, 1.0, 2.0, 3.0, 4.0}) {
    g88690 = level;
    Fresh();
    EXPECT_EQ(Call(32788, {(double)rec}), lit[0]);
    const char* expected[] = {"", "\r\nsteprec ", "\r\npassed ", "\r\nrelated ", "\r\nvalues sk sw1 sw2 "};
    std::string t = Trace();
    if (level == 1)
      EXPECT_EQ(t, "\r\nsteprec " + std::to_string(rec) + " ");
    else
      EXPECT_EQ(t, expected[(int)level]) << level;
  }
  EXPECT_EQ(ringTrace.Calls(), 1u) << "the ring of m is traced at level 3 only";
  ASSERT_EQ(proc.Calls(), 5u);
  EXPECT_EQ(proc.Args(4), (std::vector<double>{(double)rec, 94702, (double)k, (double)w1, (double)w2}));
  g88690 = 0;
}

TEST_F(TracedStep, EachFailedConditionEndsTheStep) {
  StandIn rootOf(18557, (double)root), related(27762, (double)m), proc(30046, 0.0);
  g88690 = 0;
  // a finished record: nothing runs
  for (UL fin : {90337ul, 134868ul, (unsigned long)W("refusedtoo")}) {
    UL r = W(("fin" + std::to_string(fin)).c_str());
    Put(r, 100296, fin);
    EXPECT_EQ(Call(32788, {(double)r}), lit[0]);
  }
  EXPECT_EQ(rootOf.Calls(), 0u);
  // with the trace level at [134874] a finished record gets only its first line
  g88690 = 1;
  Fresh();
  UL r = W("fin90337");
  Call(32788, {(double)r});
  EXPECT_EQ(Trace(), "\r\nsteprec " + std::to_string(r) + " ");
  g88690 = 0;
  // a root carrying 134883: the step ends before the related object is sought
  Put(root, 134883, W("closed"));
  Call(32788, {(double)rec});
  EXPECT_EQ(related.Calls(), 0u);
  EXPECT_EQ(proc.Calls(), 0u);
  Del(root, 134883, W("closed"));
  // k without 135099
  Del(k, 135099, W("present"));
  Call(32788, {(double)rec});
  EXPECT_EQ(related.Calls(), 1u);
  EXPECT_EQ(proc.Calls(), 0u);
}
}  // namespace trace_screen_words_test
