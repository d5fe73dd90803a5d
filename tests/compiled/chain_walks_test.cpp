// Chain walks over the link attribute: the chain end, marked ancestors, the
// test whether one object lies above another, what the upward walks collect,
// the inherited value and the lowest objects of a type. Every walk ends,
// also where the links close a cycle.
#include "record_section_fixture.h"

namespace chain_walks_test {

constexpr UL kLink = 104685, kEnd = 104140, kCollect = 161949, kType = 105040, kRec = 97737;

class ChainWalks : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, kEnd, kCollect, kType, kRec, 100296, 90337, 103510, 163746, 158256, 157280, 100111, 136095,
           163782, 100816, 157275, 165845, 112351, 166393});
    SetLit(10289, 1);
  }
};

TEST_F(ChainWalks, ChainEnd) {
  std::vector<double> s = PlantSentinels({167518, 168732, 166411});
  SetLit(166893, 0);
  SetLit(168407, 0);
  SetLit(165600, 0);
  SetLit(168857, 5);
  UL top = Obj(), mid = Obj(), low = Obj(), lone = Obj();
  PlantChain(kLink, {top, mid, low});
  Mark(top, kEnd);
  struct {
    UL a;
    double want;
    const char* what;
  } const kCases[] = {
      {top, (double)top, "a marked object is its own end"},
      {low, (double)top, "up to the marked top"},
      {lone, s[1], "no parent"},
      {0, s[0], "the no-object value"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Call(18557, {(double)c.a}), c.want) << c.what;
  // a cycle without the mark: the step limit ends it, with the word
  UL x = Obj(), y = Obj();
  PlantChain(kLink, {x, y, x});
  PlantWord(135794, "toolong");
  gTextLog.clear();
  EXPECT_EQ(Call(18557, {(double)x}), s[2]);
  EXPECT_TRUE(Drawn(" toolong"));
  // a step of 0 never reaches the limit: the hard cap ends it
  SetLit(10289, 0);
  EXPECT_EQ(Call(18557, {(double)x}), s[2]);
}

TEST_F(ChainWalks, MarkedAncestor) {
  std::vector<double> s = PlantSentinels({160429, 162181});
  SetLit(158135, 0);
  SetLit(161191, 10);
  UL top = Obj(), keep = Obj(), mid = Obj(), low = Obj();
  PlantChain(kLink, {top, keep, mid, low});
  Mark(low, kCollect);  // the start itself is not tested
  Mark(keep, kCollect);
  Mark(top, kEnd);
  EXPECT_EQ(Call(21912, {(double)low}), (double)keep);
  EXPECT_EQ(Call(21912, {(double)mid}), (double)keep);
  EXPECT_EQ(Call(21912, {(double)keep}), s[1]) << "the end mark first";
  UL x = Obj(), y = Obj();
  PlantChain(kLink, {x, y, x});
  EXPECT_EQ(Call(21912, {(double)x}), s[0]) << "a cycle runs the count out";
  SetLit(10289, 0);
  EXPECT_EQ(Call(21912, {(double)x}), s[0]) << "and so does the hard cap";
}

TEST_F(ChainWalks, AboveTest) {
  PlantSentinels({163045, 163050, 163072, 163089});
  SetLit(163038, 0);
  SetLit(163084, 10);
  UL top = Obj(), mid = Obj(), low = Obj(), side = Obj();
  PlantChain(kLink, {top, mid, low});
  struct {
    UL a, b;
    double want;
    const char* what;
  } const kCases[] = {
      {low, top, 103510, "two steps up"},
      {low, mid, 103510, "the parent"},
      {top, low, 90337, "below is not above"},
      {low, low, 90337, "a equal to b"},
      {low, side, 90337, "not on the path"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Call(21921, {(double)c.a, (double)c.b}), c.want) << c.what;
  Put(mid, 100296, 90337);
  EXPECT_EQ(Call(21921, {(double)low, (double)top}), 90337) << "a no verdict on the way blocks it";
  UL x = Obj(), y = Obj();
  PlantChain(kLink, {x, y, x});
  EXPECT_EQ(Call(21921, {(double)x, (double)side}), 90337) << "a cycle ends at the count";
}

TEST_F(ChainWalks, PairsOnTheUpwardPath) {
  PlantZeros({163700, 163705, 163748, 163755, 163695});
  SetLit(163726, 10);
  UL top = Obj(), mid = Obj(), low = Obj(), e1 = Obj(), e2 = Obj();
  UL n1 = W("n1"), v1 = W("v1"), n2 = W("n2"), v2 = W("v2");
  PlantChain(kLink, {top, mid, low});
  for (auto [x, e, n, v] : {std::tuple{low, e1, n1, v1}, std::tuple{top, e2, n2, v2}}) {
    Put(x, 163746, 158256);
    Put(x, 157280, e);
    Put(e, 100111, n);
    Put(e, 136095, v);
  }
  UL c = ListOf({W("old")});
  Checked([&] { return sf21936(low, mid, c); }, 4 - 1);
  EXPECT_EQ(Elems(c), (std::vector<UL>{n1, v1, n2, v2})) << "b takes no part in the walk";
  // the walk ends at word 163782: what stands above it is not read
  UL g = Obj(), low2 = Obj();
  PlantChain(kLink, {g, 163782, low2});
  for (auto [x, e] : {std::pair{low2, e1}, std::pair{g, e2}}) {
    Put(x, 163746, 158256);
    Put(x, 157280, e);
  }
  sf21936(low2, top, c);
  EXPECT_EQ(Elems(c), (std::vector<UL>{n1, v1}));
  // a cycle is held by the count
  UL x = Obj(), y = Obj();
  PlantChain(kLink, {x, y, x});
  Put(y, 163746, 158256);
  Put(y, 157280, e1);
  SetLit(163726, 4);
  sf21936(x, top, c);
  EXPECT_EQ(Elems(c), (std::vector<UL>{n1, v1, n1, v1}));
}

TEST_F(ChainWalks, RecordsBetweenTwoObjects) {
  std::vector<double> s = PlantSentinels({164970, 166179, 164539, 167345, 165131});
  PlantZeros({164596, 167401, 166404, 166004, 167095, 169598, 166276});
  SetLit(166354, 10);
  UL b = Obj(), a = Obj(), ra = Obj(), rb = Obj(), da = Obj(), db = Obj();
  PlantChain(kLink, {b, a});
  Mark(a, kCollect);
  Mark(b, kCollect);
  Put(a, kRec, ra);
  Put(b, kRec, rb);
  Put(a, 100816, da);
  Put(b, 100816, db);
  Put(a, 157275, 165845);
  UL c = ListOf({}), d = ListOf({}), e = ListOf({}), f = ListOf({});
  EXPECT_EQ(Call(21929, {(double)a, (double)b, (double)c, (double)d, (double)e, (double)f}, 4), s[3]);
  EXPECT_EQ(Elems(f), std::vector<UL>{ra});
  EXPECT_EQ(Elems(d), std::vector<UL>{da});
  EXPECT_EQ(Elems(c), std::vector<UL>{rb});
  EXPECT_EQ(Elems(e), std::vector<UL>{ra});
  // b unmarked: its 100816 value is collected and the walk ends at b
  Del(b, kCollect, kCollect);
  EXPECT_EQ(Call(21929, {(double)a, (double)b, (double)c, (double)d, (double)e, (double)f}), s[4]);
  EXPECT_EQ(Elems(d), (std::vector<UL>{da, db}));
  EXPECT_TRUE(Elems(c).empty());
  EXPECT_EQ(Call(21929, {(double)a, (double)a, (double)c, (double)d, (double)e, (double)f}, -4), s[1]);
  // a cycle that never meets b ends at the count
  UL x = Obj(), y = Obj();
  PlantChain(kLink, {x, y, x});
  EXPECT_EQ(Call(21929, {(double)x, (double)b, (double)c, (double)d, (double)e, (double)f}), s[2]);
}

TEST_F(ChainWalks, InheritedValue) {
  std::vector<double> s = PlantSentinels({168609, 168654, 168819});
  PlantZeros({168584, 168689, 168714, 168784});
  UL colour = W("colour"), red = W("red"), blue = W("blue"), green = W("green");
  UL top = Obj(), low = Obj(), proto = Obj();
  PlantChain(kLink, {top, low});
  for (UL x : {top, low}) Put(x, kType, 112351);
  Put(low, 166393, proto);
  Put(proto, colour, blue);
  Put(top, colour, green);
  EXPECT_EQ(Call(18684, {(double)low, (double)colour}), (double)blue) << "the prototype before the parent";
  Put(low, colour, red);
  EXPECT_EQ(Call(18684, {(double)low, (double)colour}), (double)red) << "its own value first";
  UL size = W("size"), big = W("big");
  Put(top, size, big);
  EXPECT_EQ(Call(18684, {(double)low, (double)size}), (double)big) << "from the parent";
  UL shape = W("shape");
  Mark(top, kEnd);
  EXPECT_EQ(Call(18684, {(double)low, (double)shape}), s[2]) << "nothing up to the chain end";
  UL other = Obj();
  EXPECT_EQ(Call(18684, {(double)other, (double)shape}), s[1]) << "another type";
  // a cycle of objects of the type without the value: it ends, reported
  UL x = Obj(), y = Obj();
  PlantChain(kLink, {x, y, x});
  for (UL o : {x, y}) Put(o, kType, 112351);
  EXPECT_EQ(Call(18684, {(double)x, (double)shape}), s[2]);
}

TEST_F(ChainWalks, LowestObjectsOfTheType) {
  SetLit(171069, 0);
  SetLit(170561, 1);
  UL kind = W("kind"), other = W("otherkind");
  UL a = Obj(), leaf = Obj(), inner = Obj(), deep = Obj(), foreignTop = Obj(), foreign = Obj(), marked = Obj();
  for (UL x : {a, leaf, inner, foreignTop, marked}) Put(x, kType, kind);
  Put(foreign, kType, other);
  Put(deep, kType, kind);
  Put(inner, kLink, deep);          // as many children as [170561], of the type
  Put(foreignTop, kLink, foreign);  // its one child of another type
  Mark(marked, kEnd);
  StandIn closure(18718, [&](const std::vector<double>& args) {
    for (UL x : {a, leaf, inner, foreignTop, marked, deep}) AppendToRing(x, (UL)args[1]);
    return 0.0;
  });
  UL b = ListOf({a});
  EXPECT_EQ(Call(22423, {(double)a, (double)b}, 2), 0.0);
  EXPECT_EQ(Elems(b), (std::vector<UL>{leaf, inner, deep})) << "never a itself, never a marked object";
}

}  // namespace chain_walks_test
