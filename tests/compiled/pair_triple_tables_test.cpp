// Pair and triple tables with their lookups (one failure value for each way
// of failing), the face words both ways, and the constant and label words.
#include "record_section_fixture.h"

namespace pair_triple_tables_test {

constexpr UL kPair = 214487, kPairA = 214404, kPairB = 214774;
constexpr UL kTriple3 = 216232, kTriA = 216269, kTriB = 216276, kTriC = 216287;

class PairTripleTables : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kPair, kPairA, kPairB, kTriple3, kTriA, kTriB, kTriC, 207611, 108697});
  }
};

TEST_F(PairTripleTables, PairTableAndItsLookup) {
  PlantZeros({216036, 216045});
  const std::vector<double> fail = PlantSentinels({216061, 216068, 216073});
  const UL a1 = W("a1"), a2 = W("a2"), b1 = W("b1"), b2 = W("b2"), b3 = W("b3");
  Call(24348, {(double)ListOf({a1}), (double)ListOf({})});
  EXPECT_TRUE(Objects(kPair, kPair).empty()) << "an empty ring makes no records";
  // per record its head and three triples
  Call(24348, {(double)ListOf({a1, a2}), (double)ListOf({b1, b2, b3})}, 6 * (kNewRing + 3 * kTriple));
  const std::vector<UL> recs = Objects(kPair, kPair);
  ASSERT_EQ(recs.size(), 6u);
  EXPECT_EQ(First(recs[0], kPairA), a1);
  EXPECT_EQ(First(recs[0], kPairB), b1);
  EXPECT_EQ(First(recs[4], kPairA), a2);
  EXPECT_EQ(First(recs[4], kPairB), b2) << "A outermost, B inner";
  EXPECT_EQ(Call(24341, {(double)a2, (double)b2}), (double)recs[4]);
  EXPECT_EQ(Call(24341, {0, (double)b2}), fail[0]) << "the no-element value";
  EXPECT_EQ(Call(24341, {(double)a2, 0}), fail[0]);
  EXPECT_EQ(Call(24341, {(double)b1, (double)a1}), fail[1]) << "no record has them";
  // elements without the mark are not a record of the table
  const UL lone = Obj();
  Put(lone, kPairA, W("c1"));
  Put(lone, kPairB, W("c2"));
  EXPECT_EQ(Call(24341, {(double)W("c1"), (double)W("c2")}), fail[2]);
  // made again: the first in the mark query's answer
  Call(24348, {(double)ListOf({a2}), (double)ListOf({b2})}, kNewRing + 3 * kTriple);
  const std::vector<UL> again = Objects(kPair, kPair);
  EXPECT_EQ(Call(24341, {(double)a2, (double)b2}), (double)again[4]);
}

TEST_F(PairTripleTables, TripleTableAndItsLookup) {
  PlantZeros({216780, 216797, 216809});
  const std::vector<double> fail = PlantSentinels({216816, 216828, 216840});
  const UL a1 = W("a1"), a2 = W("a2"), b1 = W("b1"), b2 = W("b2"), c1 = W("c1"), c2 = W("c2"), c3 = W("c3");
  Call(24334, {(double)ListOf({a1, a2}), (double)ListOf({b1, b2}), (double)ListOf({c1, c2, c3})},
       12 * (kNewRing + 4 * kTriple));
  const std::vector<UL> recs = Objects(kTriple3, kTriple3);
  ASSERT_EQ(recs.size(), 12u) << "|A| x |B| x |C| records";
  EXPECT_EQ(First(recs[5], kTriA), a1);
  EXPECT_EQ(First(recs[5], kTriB), b2);
  EXPECT_EQ(First(recs[5], kTriC), c3);
  EXPECT_EQ(Call(24355, {(double)a1, (double)b2, (double)c3}), (double)recs[5]);
  EXPECT_EQ(Call(24355, {(double)a2, (double)b1, (double)c1}), (double)recs[6]);
  struct {
    double a, b, c, want;
    const char* what;
  } const kCases[] = {
      {0, (double)b1, (double)c1, fail[0], "no first element"},
      {(double)a1, 0, (double)c1, fail[0], "no second"},
      {(double)a1, (double)b1, 0, fail[0], "no third"},
      {(double)a1, (double)c1, (double)b1, fail[1], "elements out of place"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Call(24355, {c.a, c.b, c.c}), c.want) << c.what;
  const UL lone = Obj();
  Put(lone, kTriA, W("x"));
  Put(lone, kTriB, W("y"));
  Put(lone, kTriC, W("z"));
  EXPECT_EQ(Call(24355, {(double)W("x"), (double)W("y"), (double)W("z")}), fail[2]) << "without the mark";
}

TEST_F(PairTripleTables, FaceWordsBothWays) {
  constexpr UL kNumberCells[12] = {214922, 214925, 215175, 214044, 214344, 214644,
                                   215119, 208791, 213263, 214763, 215038, 214588};
  constexpr UL kWords[12] = {214875, 215125, 208941, 214269, 214594, 215069,
                             210421, 209096, 214688, 214988, 214138, 213203};
  constexpr UL kBackCells[12] = {207721, 214464, 214689, 214864, 214989, 215164,
                                 211422, 211011, 213428, 209706, 214058, 214183};
  for (UL i = 0; i < 12; i++) {
    SetLit(kNumberCells[i], i + 1);
    SetLit(kBackCells[i], 100 + i);
  }
  const std::vector<double> none = PlantSentinels({214263, 214358});
  for (UL i = 0; i < 12; i++) {
    const double w = Call(24312, {(double)(i + 1)});
    EXPECT_EQ(w, kWords[i]) << "face " << i + 1;
    EXPECT_EQ(Call(24302, {w}), 100 + i) << "back from the word of face " << i + 1;
  }
  EXPECT_EQ(Call(24312, {13}), none[0]);
  EXPECT_EQ(Call(24302, {(double)W("noface")}), none[1]);
  // with two rows alike the first wins
  SetLit(kNumberCells[5], 2);
  EXPECT_EQ(Call(24312, {2}), kWords[1]);
}

TEST_F(PairTripleTables, ConstantAndLabelWords) {
  EXPECT_EQ(Call(24373), 214792);
  EXPECT_EQ(Call(24364), 210371);
  PlantWord(214206, "PartLabel");
  sfDeclNumAtr(108697);
  PutNum(207611, 108697, 2.5);
  Call(24380, {(double)W("left"), (double)W("arm")});
  const std::string s = Screen();
  const size_t l = s.find("PartLabel"), a = s.find("left"), b = s.find("arm"), n = s.find("2.5");
  ASSERT_NE(l, std::string::npos);
  ASSERT_NE(n, std::string::npos);
  EXPECT_TRUE(l < a && a < b && b < n) << s;
}

}  // namespace pair_triple_tables_test
