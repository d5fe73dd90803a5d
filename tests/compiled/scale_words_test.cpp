// Scale words and near-value selection: the stored scale, the nearest scale
// word, the window around a scale word, and the widened selection, triple
// test and comparison.
#include <vector>

#include "record_section_fixture.h"

namespace scale_words_test {

constexpr UL kScaleObj = 223349, kScaleAtr = 98266, kScaleNum = 108707, kHolder = 94702, kNumMark = 148320;

// The scale words in list order and the cells of their numbers.
constexpr UL kWords[25] = {223299, 223374, 223464, 223549, 223659, 223714, 220377, 221920, 222345,
                           221759, 222184, 222659, 221480, 222148, 222373, 221308, 221887, 222312,
                           222087, 222448, 222059, 221959, 217780, 222495, 222145};
constexpr UL kNumCells[25] = {223309, 223404, 223504, 223559, 223669, 223769, 219369, 221970, 222395,
                              221809, 222284, 219739, 221823, 222198, 222648, 220322, 221937, 222362,
                              222523, 221998, 222484, 222259, 218445, 222245, 223749};

// The scale word at place k (from 1).
static UL At(int k) { return kWords[k - 1]; }

class ScaleWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kScaleObj, kScaleAtr, kScaleNum, kHolder, kNumMark});
    for (UL w : kWords) Words({w});
    sfDeclNumAtr(kScaleNum);
    // place k has number 10 k
    for (int k = 0; k < 25; k++) SetLit(kNumCells[k], 10.0 * (k + 1));
    // a window of five with w at its third place: p = 5 / 2.5 + 1
    SetLit(221957, 5);
    SetLit(223134, 2.5);
    SetLit(221808, 1);
    SetLit(10390, 0);
    SetLit(10402, 1);
    SetLit(223495, 0);  // flag start, stop, hit
    SetLit(218962, 1);
    SetLit(223736, 1);
    SetLit(224817, 0);
    SetLit(224822, 1);
    SetLit(224827, 1);
    // truth answers of the scale-word and number-name tests
    SetLit(222330, 1);
    SetLit(225090, 1);
    SetLit(223720, 0);
    SetLit(223889, 0);
    SetLit(224858, 1);
    SetLit(223423, 1);
    SetLit(224798, 0);
    SetLit(223238, 0);
  }
  void StoreScale() {
    // per word: its number (attribute cell, number value); per list cell of
    // 223349: the first also takes the attribute cell
    const long kept = 25 * (kNumAtr + kNumVal) + kAtr + 25 * kVal;
    Call(24856, {}, kept);
  }
  static std::vector<UL> Window(UL w) {
    UL r = PlantRingFree();
    sf24864(w, r);
    std::vector<UL> out = Elems(r);
    oValiDelRing(r);
    return out;
  }
  static UL PlantRingFree() { return (UL)sMakeRing(); }
  static std::vector<UL> Places(std::initializer_list<int> ks) {
    std::vector<UL> out;
    for (int k : ks) out.push_back(At(k));
    return out;
  }
};

TEST_F(ScaleWords, SetUpStoresTheScaleInOrderWithItsNumbers) {
  StoreScale();
  EXPECT_EQ(ValuesOf(kScaleObj, kScaleAtr), std::vector<UL>(std::begin(kWords), std::end(kWords)));
  for (int k : {1, 7, 12, 25}) EXPECT_EQ(Call(24871, {(double)At(k)}), 10.0 * k) << k;
  EXPECT_EQ(Call(24871, {(double)W("plain")}), 0.0);
}

TEST_F(ScaleWords, NearestScaleWord) {
  StoreScale();
  SetLit(224397, Sentinel(1));  // result before any word
  SetLit(224402, 1e9);          // best distance before any word
  SetLit(224407, Sentinel(2));  // the "none found" result
  SetLit(117378, 0);  // the absolute value: its bound and base
  SetLit(121473, 0);
  StandIn shown(22818, 0.0);
  struct Case {
    double x;
    UL want;
  } cases[] = {{31, At(3)}, {25, At(2)}, {-100, At(1)}, {1000, At(25)}, {125, At(12)}};
  for (const Case& c : cases) EXPECT_EQ(Call(24878, {c.x}), (double)c.want) << c.x;
  EXPECT_EQ(shown.Calls(), 0u);
  // no word closer than the starting distance: the start result stays, and
  // when it is the "none" value the message is shown
  SetLit(224402, 0);
  SetLit(224407, Sentinel(1));
  EXPECT_EQ(Call(24878, {31}), Sentinel(1));
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 224412);
}

TEST_F(ScaleWords, WindowAroundAScaleWord) {
  StoreScale();
  EXPECT_EQ(Window(At(10)), Places({8, 9, 10, 11, 12}));
  // the ends hold no place-holder word
  EXPECT_EQ(Window(At(1)), Places({1, 2, 3}));
  EXPECT_EQ(Window(At(2)), Places({1, 2, 3, 4}));
  EXPECT_EQ(Window(At(25)), Places({23, 24, 25}));
  // a word off the scale: the last five of the padded list, all padding
  EXPECT_TRUE(Window(W("plain")).empty());
  // a word on the scale twice: the window of its first place
  Put(kScaleObj, kScaleAtr, At(5));
  EXPECT_EQ(Window(At(5)), Places({3, 4, 5, 6, 7}));
}

TEST_F(ScaleWords, WindowEmptiesTheCallersRingAndKeepsOnlyTheWindow) {
  StoreScale();
  UL r = PlantRingFree();
  sfApndVal(W("stale"), r);
  sfApndVal(W("old"), r);
  // two stale cells go, five window cells come
  Checked([&] { return sf24864(At(10), r); }, 3);
  EXPECT_EQ(Elems(r), Places({8, 9, 10, 11, 12}));
}

TEST_F(ScaleWords, PaddingCounterThatNeverEndsIsCut) {
  StoreScale();
  SetLit(10402, 0);  // the counter never reaches the window size
  SetLit(221957, 3);
  SetLit(223134, 3);
  SetLit(221808, 1);  // p = 2
  UL r = PlantRingFree();
  Checked([&] { return sf24864(At(10), r); }, 3);
  EXPECT_EQ(Elems(r), Places({9, 10, 11}));
}

TEST_F(ScaleWords, InWindowTest) {
  StoreScale();
  struct Case {
    UL w, v;
    double want;
  } cases[] = {{At(8), At(10), 1}, {At(12), At(10), 1}, {At(13), At(10), 0},
               {At(7), At(10), 0}, {W("plain"), At(10), 0}, {At(1), At(3), 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(Call(24849, {(double)c.w, (double)c.v}), c.want) << c.w << " " << c.v;
    EXPECT_EQ(oifret, (UL)c.want);
  }
}

TEST_F(ScaleWords, ScaleWordAndNumberNameTests) {
  SetLit(222330, Sentinel(1));
  SetLit(223720, Sentinel(2));
  SetLit(224858, Sentinel(3));
  SetLit(224798, Sentinel(4));
  UL scaled = W("scaled"), plain = W("plain"), named = W("named"), other = W("other");
  PutNum(scaled, kScaleNum, 3);
  Put(named, kNumMark, kNumMark);
  Put(other, kNumMark, W("mark"));  // the mark attribute with another value
  struct Case {
    UL code, arg;
    double r;
    UL cond;
  } cases[] = {{24841, scaled, Sentinel(1), 1}, {24841, plain, Sentinel(2), 0},
               {24817, named, Sentinel(3), 1},  {24817, other, Sentinel(4), 0},
               {24817, plain, Sentinel(4), 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Call(c.code, {(double)c.arg}), c.r) << c.code << " " << c.arg;
    EXPECT_EQ(oifret, c.cond) << c.code << " " << c.arg;
  }
}

class WidenedSelection : public ScaleWords {
 protected:
  void SetUp() override {
    ScaleWords::SetUp();
    StoreScale();
    colour_ = W("colour");
    weight_ = W("weight");
    named_ = W("countname");
    sfDeclNumAtr(weight_);
    Put(named_, kNumMark, kNumMark);
    for (UL& o : o_) o = Obj();
    Put(o_[0], colour_, At(9));
    Put(o_[1], colour_, At(10));
    Put(o_[2], colour_, At(20));
    Put(o_[3], colour_, At(8));
    Put(o_[0], colour_, At(11));
    Put(o_[4], colour_, W("red"));
    Put(o_[5], colour_, W("red"));
    Put(o_[0], named_, At(10));
  }
  std::vector<UL> Select(UL a, UL b) {
    UL r = PlantRingFree();
    sfApndVal(W("stale"), r);
    double got = sf24790(a, b, r);
    EXPECT_EQ(got, (double)r);
    std::vector<UL> out = Elems(r);
    oValiDelRing(r);
    return out;
  }
  UL colour_ = 0, weight_ = 0, named_ = 0;
  UL o_[6] = {};
};

TEST_F(WidenedSelection, SelectsOverTheWindowOnceEach) {
  // window of place 10: places 8..12; o_[0] holds two of them
  EXPECT_EQ(Select(colour_, At(10)), (std::vector<UL>{o_[3], o_[0], o_[1]}));
  // a value off the scale: exactly the plain query
  EXPECT_EQ(Select(colour_, W("red")), Objects(colour_, W("red")));
  EXPECT_EQ(Select(colour_, W("red")), (std::vector<UL>{o_[4], o_[5]}));
  // number attributes and number names are never widened, nor selected
  PutNum(o_[1], weight_, 10);
  EXPECT_TRUE(Select(weight_, At(10)).empty());
  EXPECT_TRUE(Select(named_, At(10)).empty());
  EXPECT_TRUE(Select(named_, W("red")).empty());
  UL r = PlantRingFree();
  Checked([&] { return sf24790(colour_, At(10), r); }, 3);
  oValiDelRing(r);
}

TEST_F(WidenedSelection, TripleTest) {
  SetLit(222569, 0);  // flag start, stop, hit
  SetLit(221475, 1);
  SetLit(221408, 1);
  SetLit(222587, Sentinel(1));
  SetLit(221753, 1);
  struct Case {
    UL o, a, b;
    double want;
    UL cond;
  } cases[] = {
      {o_[0], colour_, At(10), 1, 1},   // holds place 9 and 11, both in the window
      {o_[1], colour_, At(12), 1, 1},   // holds place 10
      {o_[2], colour_, At(10), 0, 0},   // holds place 20, outside
      {o_[4], colour_, W("red"), 1, 1}, // plain triple test
      {o_[2], colour_, W("red"), 0, 0},
      {o_[0], weight_, At(10), Sentinel(1), 1},
      {o_[0], named_, At(10), Sentinel(1), 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(24810, {(double)c.o, (double)c.a, (double)c.b}), c.want) << c.o << " " << c.b;
    EXPECT_EQ(oifret, c.cond) << c.o << " " << c.b;
  }
  // only the first holder of a window value counts: another object holding
  // the only window value first makes the word miss
  UL size = W("size"), a = Obj(), b = Obj();
  Put(a, size, At(20));
  Put(b, size, At(20));
  EXPECT_EQ(Call(24810, {(double)a, (double)size, (double)At(20)}), 1);
  EXPECT_EQ(Call(24810, {(double)b, (double)size, (double)At(20)}), 0);
}

TEST_F(WidenedSelection, Comparison) {
  const UL special = W("special");
  SetLit(224248, special);
  // every literal answer distinct; conditions alternate
  const UL cells[12] = {225296, 225291, 225318, 225301, 225357, 225344,
                        225376, 225369, 225395, 225388, 225412, 225400};
  for (int k = 0; k < 12; k += 2) {
    SetLit(cells[k], Sentinel(k + 1));
    SetLit(cells[k + 1], k % 4 == 0 ? 1 : 0);
  }
  struct Case {
    UL a;
    double b, c, want;
    UL cond;
  } cases[] = {
      {special, (double)At(9), (double)At(10), 1, 1},  // scale word in the window
      {special, (double)At(3), (double)At(10), 0, 0},  // scale word outside
      {special, 7, 7, Sentinel(1), 1},
      {special, 7, 8, Sentinel(3), 0},
      {weight_, 2.4, 1.6, Sentinel(5), 1},  // both round to 2
      {weight_, 2.4, 2.6, Sentinel(7), 0},
      {named_, (double)At(9), (double)At(10), Sentinel(7), 0},  // never widened
      {colour_, (double)At(11), (double)At(10), 1, 1},
      {colour_, (double)At(20), (double)At(10), 0, 0},
      {colour_, 7, 7, Sentinel(9), 1},
      {colour_, 7, 8, Sentinel(11), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(24773, {(double)c.a, c.b, c.c}), c.want) << c.a << " " << c.b << " " << c.c;
    EXPECT_EQ(oifret, c.cond) << c.a << " " << c.b << " " << c.c;
  }
}

}  // namespace scale_words_test
