// Run-time programs per part face, and the scored order of candidates: the
// interpreter runs verbs 14216 and 13903 from sentences the words build.
#include <algorithm>
#include <map>

#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace part_programs_test {

static std::map<UL, double>& Scores() {
  static std::map<UL, double> s;
  return s;
}
static std::vector<double>& Programs() {
  static std::vector<double> p;
  return p;
}
static double Score(double, double x) { return Scores()[CodeOf(x)]; }
static double RunProgram(double p) {
  Programs().push_back(p);
  return 0.0;
}

class PartPrograms : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    static CompiledEntry words[2] = {
        CompiledEntry{13903, 2, WordCall<&Score>::params, &WordCall<&Score>::Call, "Score"},
        CompiledEntry{14216, 1, WordCall<&RunProgram>::params, &WordCall<&RunProgram>::Call, "RunProgram"}};
    static CompiledSection sec{"part_program_verbs", words, 2};
    static const int added = AddCompiledSection(&sec);
    ASSERT_EQ(added, 1);
    PlantWord(13903, "scoreverb");
    UL s = Def("scoreverb", 5, "( a varin ) ( b varin ) ( 0 ret )");
    PlantWord(14216, "progverb");
    UL p = Def("progverb", 5, "( a varin ) ( 0 ret )");
    for (UL v : {s, p}) Put(v, W("cifTranslated"), W("cYes"));
    // the first runs may enter words
    sCallDVerb(ListOf({W("warmA"), W("warmB"), s}));
    sCallDVerb(ListOf({W("warmC"), p}));
    Scores().clear();
    Programs().clear();
    g90695 = 0;
    g90637 = 0;
  }
  void TearDown() override {
    g90695 = g90637 = 0;
    RecordSection::TearDown();
  }
};

TEST_F(PartPrograms, CandidateAfterTheChoiceLowestScoreFirst) {
  std::vector<double> s = PlantSentinels({344106, 346981, 348606});
  UL first = W("firstChoice");
  SetLit(345731, first);
  SetLit(346356, 0);
  UL a = Obj(), x5 = Obj(), x2 = Obj(), x9 = Obj(), stranger = Obj();
  Scores() = {{x5, 5}, {x2, 2}, {x9, 9}, {a, 100}};
  UL c = ListOf({x5, a, x2, x9});
  // sf21861: the ring ordered by its scores, highest first, equal scores
  // in ring order
  StandIn order(21861, [](const std::vector<double>& v) {
    std::vector<UL> xs = Elems(CodeOf(v[0]));
    std::vector<double> ns = Nums(CodeOf(v[1]));
    std::vector<size_t> idx(xs.size());
    for (size_t k = 0; k < idx.size(); k++) idx[k] = k;
    std::stable_sort(idx.begin(), idx.end(), [&](size_t i, size_t j) { return ns.at(i) > ns.at(j); });
    sfClearRing(v[0]);
    for (size_t k : idx) sfApndVal(xs[k], v[0]);
    return 0.0;
  });
  struct Case {
    double b, want;
  } cases[] = {
      {(double)first, (double)x2},
      {(double)x2, (double)x5},
      {(double)x9, s[2]},
      {(double)stranger, s[1]},
  };
  long kept = -1;  // a leaves the candidates
  for (const Case& k : cases) {
    EXPECT_EQ(Checked([&] { return sf43166(a, k.b, c); }, kept), k.want);
    kept = 0;
    EXPECT_EQ(Elems(c), (std::vector<UL>{x2, x5, x9}));
  }
  UL only = ListOf({a});
  EXPECT_EQ(Checked([&] { return sf43166(a, first, only); }, -1), s[0]);
}

TEST_F(PartPrograms, OneProgramPerPartFaceStepAndWord) {
  SetLit(343535, 0), SetLit(343540, 0), SetLit(343517, 10), SetLit(10289, 1);
  SetLit(10390, 0), SetLit(10402, 3);  // face steps at i = 3 and 6 of a box's six faces
  SetLit(343543, 0), SetLit(341962, 99);
  Words({154831, 217206, 216269, 217216, 216287, 343554, 98266, 229593, 183260, 325067, 343548});
  PlantRing(90832, true);
  UL anchor = W("anchor");
  Put(anchor, 325067, 343548);
  UL part = PlantBlock(1, "partOne");
  UL w1 = W("wordOne"), w2 = W("wordTwo");
  UL faceA = W("face11"), faceB = W("face12");
  StandIn face(24312, [&](const std::vector<double>& v) { return v[0] == 11 ? (double)faceA : (double)faceB; });
  StandIn test(24892, 1.0);
  StandIn holder(24954, 0.0);
  g90637 = 324925;  // no record reaches 229593
  UL parts = ListOf({part}), words = ListOf({w1, w2});
  const long record = kNewRing + 5 * kTriple + 1 /* in 90832 */ + kVal /* under 343554 */;
  const long program = kNewRing + 11;  // its seq cell and ten codes
  EXPECT_EQ(Checked([&] { return sf24292(parts, words); }, kAtr + 4 * (record + program)), 0);
  std::vector<UL> recs = Elems(90832);
  ASSERT_EQ(recs.size(), 4u);
  const UL faces[] = {faceA, faceA, faceB, faceB}, ws[] = {w1, w2, w1, w2};
  for (int k = 0; k < 4; k++) {
    EXPECT_EQ(First(recs[k], 216269), part);
    EXPECT_EQ(First(recs[k], 217216), faces[k]);
    EXPECT_EQ(First(recs[k], 216287), ws[k]);
    EXPECT_EQ(First(recs[k], 217206), 217206);
    EXPECT_EQ(Programs().at(k), First(recs[k], 154831));
  }
  EXPECT_TRUE(ValuesOf(229593, 183260).empty());
  EXPECT_EQ(holder.Calls(), 4u);
  // the program: ( ( part face word anchor ) ret ) ;
  std::vector<UL> prog = Elems(CodeOf(First(recs[0], 154831)));
  // (after the seq cell; R's back-link follows)
  ASSERT_GE(prog.size(), 11u);
  std::vector<UL> tail(prog.begin() + 1, prog.begin() + 11);
  EXPECT_EQ(tail[0], (UL)sfLParnCode());
  EXPECT_EQ(tail[9], (UL)sfSemicolonCode());
  EXPECT_EQ(tail[2], part);
  EXPECT_EQ(tail[3], faceA);
  EXPECT_EQ(tail[4], w1);
  EXPECT_EQ(tail[5], anchor);
}

}  // namespace part_programs_test
