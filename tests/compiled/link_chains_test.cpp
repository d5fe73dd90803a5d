// Link chains, order and closure tests: the chain of an object (with and
// without a limit, and on links that close a cycle), positions in a ring,
// the order of two objects where their chains meet, the first of a ring, the
// screen listings, and the closure test over what sf18718 collects.
#include "binding_checks.h"

namespace link_chains_test {

class LinkChains : public BindingTest {
 public:
  static void ChainCells() {
    SetLit(152391, 0);
    SetLit(155059, 0);
  }
  // The position walk: positions from 10, one a step, the walk ending at its
  // first hit.
  static void PositionCells(double none) {
    SetLit(150727, 10);
    SetLit(10289, 1);
    SetLit(152013, none);
    SetLit(152444, 0);
    SetLit(149176, 1);
    SetLit(152464, 1);
  }
  // The closure of sf18718: every object of the start's class, level by
  // level, ending at an empty level.
  static void ClosureCells() {
    SetLit(104975, W("cnever"));
    SetLit(104450, 0);
    SetLit(104620, 0);
    SetLit(104100, 0);
  }
};

TEST_F(LinkChains, ChainRunsUpToTheEndMark) {
  ChainCells();
  const UL a = W("la"), p = W("lp"), top = W("ltop"), above = W("labove"), lone = W("llone");
  PlantChain(104685, {above, top, p, a});
  Put(top, 104140, 104140);
  Put(lone, 104140, 104140);
  UL o = ListOf({W("stale")});
  struct {
    UL x;
    std::vector<UL> want;
    const char* what;
  } const kCases[] = {
      {a, {a, p, top}, "the marked object ends the chain and is part of it"},
      {lone, {lone}, "a marked object alone"},
      {above, {above}, "nothing holds the object"},
  };
  for (const auto& k : kCases) {
    Call(20965, {(double)k.x, (double)o}, Becomes(o, k.want.size()));
    EXPECT_EQ(Elems(o), k.want) << k.what;
  }
  EXPECT_FALSE(Drawn("Er.LinkChainOvr"));
}

TEST_F(LinkChains, ChainEndsWhereTheLinksCloseACycle) {
  ChainCells();
  SetLit(155205, 0);
  SetLit(10289, 0);  // a limit that a step of 0 never reaches
  SetLit(154855, 5);
  const UL p = W("cp"), q = W("cq"), r = W("cr");
  PlantChain(104685, {p, q, r, p});
  for (UL code : {20965u, 21090u}) {
    gTextLog.clear();
    UL o = ListOf({});
    Call(code, {(double)r, (double)o}, 3);
    EXPECT_EQ(Elems(o), (std::vector<UL>{r, q, p})) << code << ": each object once";
    EXPECT_TRUE(Drawn("Er.LinkChainOvr")) << code;
  }
}

TEST_F(LinkChains, LimitedChainStopsPastItsLimit) {
  ChainCells();
  SetLit(155205, 0);
  SetLit(10289, 1);
  SetLit(154855, 2);
  PlantWord(135794, "ChainTooLong");
  const UL a = W("ma"), p1 = W("mp1"), p2 = W("mp2"), p3 = W("mp3"), p4 = W("mp4");
  PlantChain(104685, {p4, p3, p2, p1, a});
  UL o = ListOf({});
  Call(21090, {(double)a, (double)o}, 4);
  EXPECT_EQ(Elems(o), (std::vector<UL>{a, p1, p2, p3})) << "the third object above passes the limit of 2";
  EXPECT_TRUE(Drawn("ChainTooLong"));
  gTextLog.clear();
  Call(21090, {(double)p2, (double)o}, -1);
  EXPECT_EQ(Elems(o), (std::vector<UL>{p2, p3, p4}));
  EXPECT_FALSE(Drawn("ChainTooLong"));
}

TEST_F(LinkChains, PositionOfAValue) {
  const std::vector<double> none = PlantSentinels({152013});
  PositionCells(none[0]);
  const UL u = W("pu"), v = W("pv"), w = W("pw");
  UL r = ListOf({u, v, w, v});
  struct {
    UL x;
    double want;
  } const kCases[] = {{u, 11}, {v, 12}, {w, 13}, {W("pz"), none[0]}};
  for (const auto& k : kCases) EXPECT_EQ(Call(20957, {(double)r, (double)k.x}), k.want) << k.x;
  EXPECT_EQ(Call(20957, {(double)ListOf({}), (double)u}), none[0]);
}

TEST_F(LinkChains, OrderAtTheMeetingPoint) {
  ChainCells();
  PositionCells(99);
  const std::vector<double> s = PlantSentinels({148476, 150241, 148848});
  SetLit(151169, 0);
  SetLit(151703, 1);
  SetLit(152045, 1);
  SetLit(152408, 1);
  SetLit(151671, 0);
  SetLit(151661, 0);
  SetLit(148347, 0);
  const UL m = W("om"), c1 = W("oc1"), c2 = W("oc2"), a = W("oa"), b = W("ob"), z = W("oz");
  const UL m2 = W("om2"), d1 = W("od1"), d2 = W("od2");
  PlantChain(104685, {m, c1, a});
  PlantChain(104685, {m, c2, b});
  Put(m, 112378, 148287);
  PlantChain(104685, {m2, d1});
  PlantChain(104685, {m2, d2});
  struct {
    UL x, y;
    double want;
    const char* what;
  } const kCases[] = {
      {a, b, (double)a, "c1 stands before c2 among m's links"},
      {b, a, (double)a, "either way round"},
      {c2, a, (double)a, "one chain starts below the meeting point"},
      {a, m, s[1], "a chain that starts at the meeting point"},
      {a, z, s[0], "no meeting point"},
      {d1, d2, s[2], "a meeting point without ordered links"},
  };
  for (const auto& k : kCases) EXPECT_EQ(Call(20973, {(double)k.x, (double)k.y}), k.want) << k.what;

  // the first of a ring: no other object comes before it
  const std::vector<double> none = PlantSentinels({154005});
  SetLit(154010, none[0]);
  SetLit(154023, 0);
  SetLit(154028, 1);
  SetLit(154033, 0);
  EXPECT_EQ(Call(20981, {(double)ListOf({b, a, c2})}), (double)a);
  EXPECT_EQ(Call(20981, {(double)ListOf({b})}), (double)b) << "one object: nothing comes before it";
  EXPECT_EQ(Call(20981, {(double)ListOf({})}), none[0]);
}

TEST_F(LinkChains, RecordLines) {
  ChainCells();
  SetLit(157282, 0);
  SetLit(157310, 0);
  PlantWord(155115, "RecordLine");
  PlantWord(157280, "Field280");
  PlantWord(157308, "Field308");
  PlantWord(157319, "EndOfChain");
  const UL a = W("ra"), end = W("rchainend");
  Put(a, 105040, W("rtype"));
  Put(a, 157275, W("rstate"));
  Put(a, 157308, W("rset"));
  StandIn chainEnd(18557, (double)end);
  Call(21073, {(double)a});
  const std::string scr = Screen();
  EXPECT_LT(scr.find("RecordLine"), scr.find("ra"));
  EXPECT_LT(scr.find("rtype"), scr.find("rstate"));
  EXPECT_EQ(scr.find("Field280"), std::string::npos) << "its value is the literal's";
  EXPECT_LT(scr.find("Field308"), scr.find("EndOfChain"));
  EXPECT_LT(scr.find("EndOfChain"), scr.find("rchainend"));
  EXPECT_EQ(chainEnd.Args(0)[0], (double)a);

  StandIn line(21073, 0.0);
  Call(21081, {(double)ListOf({a, end})});
  EXPECT_EQ(line.Calls(), 2u);
  // the chain's listing: a line for each object of the limited chain
  SetLit(155205, 0);
  SetLit(10289, 1);
  SetLit(154855, 9);
  PlantWord(157023, "ChainOf");
  const UL p = W("rp");
  PlantChain(104685, {p, a});
  Call(21099, {(double)a});
  ASSERT_EQ(line.Calls(), 4u);
  EXPECT_EQ(line.Args(2)[0], (double)a);
  EXPECT_EQ(line.Args(3)[0], (double)p);
  EXPECT_TRUE(Drawn("ChainOf"));
}

TEST_F(LinkChains, RecordDescription) {
  PlantWord(155793, "Describe");
  PlantWord(155427, "TypeOne");
  PlantWord(154960, "TypeTwo");
  PlantWord(154836, "VerdictYes");
  PlantWord(156997, "KindA");
  PlantWord(156239, "KindB");
  SetLit(157062, 0);
  SetLit(157087, 0);
  SetLit(157012, 0);
  SetLit(157002, 0);
  const UL a = W("da"), up = W("dup"), k = W("dk"), k1 = W("dk1"), k2 = W("dk2");
  Put(up, 104685, a);
  Put(a, 105040, 103635);
  Put(a, 100296, 103510);
  Put(a, 157275, W("dstate"));
  Put(a, 97737, k);
  Put(k, 108574, k1);
  Put(k, 108596, k2);
  Call(21122, {(double)a});
  const std::string scr = Screen();
  for (const char* w : {"Describe", "dup", "da", "TypeOne", "VerdictYes", "dstate", "KindA", "dk1", "KindB", "dk2"})
    EXPECT_NE(scr.find(w), std::string::npos) << w;
  EXPECT_LT(scr.find("dup"), scr.find("TypeOne"));
  EXPECT_LT(scr.find("VerdictYes"), scr.find("dstate"));
  EXPECT_LT(scr.find("dstate"), scr.find("KindA"));
  EXPECT_FALSE(Drawn("TypeTwo"));
  // without a knowledge record the kinds are not listed
  gTextLog.clear();
  const UL bare = W("dbare");
  Put(bare, 157275, W("dstate"));
  Call(21122, {(double)bare});
  EXPECT_TRUE(Drawn("dstate"));
  EXPECT_FALSE(Drawn("KindA"));
}

TEST_F(LinkChains, ClosureTestAnswers) {
  const std::vector<double> s = PlantSentinels(
      {153034, 152909, 153851, 153977, 153021, 153147, 151526, 153522, 153101, 151501});
  SetLit(151876, 0);
  SetLit(153100, 0);
  SetLit(153145, 0);
  SetLit(154056, 1);
  SetLit(154069, 1);
  SetLit(153897, 0);
  auto object = [&](const char* name, bool record, bool closure, bool kind, bool number) {
    UL o = W(name);
    if (closure) Put(o, 126028, 133935);
    if (!record) return o;
    UL k = W((std::string(name) + "k").c_str());
    Put(o, 97737, k);
    if (!kind) return o;
    UL d = W((std::string(name) + "d").c_str());
    Put(k, 108596, d);
    UL e1 = W((std::string(name) + "e1").c_str()), e2 = W((std::string(name) + "e2").c_str());
    Put(d, 141316, e1);
    Put(d, 141316, e2);
    Put(e1, 152521, W("other"));
    if (number) Put(e2, 152521, 108864);
    return o;
  };
  struct {
    UL o;
    double r, cond;
    const char* what;
  } const kCases[] = {
      {object("t1", false, true, true, true), s[0], s[1], "no knowledge record"},
      {object("t2", true, false, true, true), s[2], s[3], "not a closure object"},
      {object("t3", true, true, false, true), s[4], s[5], "no kind object"},
      {object("t4", true, true, true, false), s[6], s[7], "no number entry"},
      {object("t5", true, true, true, true), s[8], s[9], "passes"},
  };
  for (const auto& k : kCases) {
    EXPECT_EQ(Call(21169, {(double)k.o}), k.r) << k.what;
    EXPECT_EQ(oifret, CodeOf(k.cond)) << k.what;
  }
}

TEST_F(LinkChains, ClosureObjectsThatPassEvenOnACycle) {
  ClosureCells();
  const std::vector<double> s = PlantSentinels({153229, 153277, 153339, 153254});
  SetLit(153814, W("xclear"));
  const UL a = W("xa"), x1 = W("xx1"), x2 = W("xx2"), t = W("xtype");
  for (UL o : {a, x1, x2}) Put(o, 105040, t);
  PlantChain(104685, {a, x1});
  PlantChain(104685, {a, x2, a});  // x2 links back to a
  // the closure test passes x1 only
  StandIn test(21169, [&](const std::vector<double>& v) {
    oifret = v[0] == x1 ? 1 : 0;
    return 0.0;
  });
  UL o = ListOf({W("stale")});
  Call(21178, {(double)a, (double)o}, Becomes(o, 1));
  EXPECT_EQ(Elems(o), (std::vector<UL>{x1}));
  EXPECT_EQ(test.Calls(), 3u) << "each object of the closure once";
  EXPECT_EQ(Call(21152, {(double)a}), s[2]);
  EXPECT_EQ(oifret, CodeOf(s[3]));
  EXPECT_EQ(Call(21152, {(double)x2}), s[2]) << "x2's closure holds a, and through it x1";
  const UL lone = W("xlone");
  Put(lone, 105040, t);
  EXPECT_EQ(Call(21152, {(double)lone}), s[0]);
  EXPECT_EQ(oifret, CodeOf(s[1]));

  // verdicts removed where the closure object holds the clear mark
  Put(x1, 100366, W("xclear"));
  Put(x1, 100296, W("xyes"));
  Put(x2, 100296, W("xno"));
  Call(21162, {(double)a}, -kTriple);
  EXPECT_EQ(First(x1, 100296), 0u);
  EXPECT_EQ(First(x2, 100296), W("xno"));
}

}  // namespace link_chains_test
