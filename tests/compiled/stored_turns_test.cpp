// Stored turns, poses and link-tree roots: the pose angles of a body, the
// turns of a ring and their turning back, the pose with its translation,
// remembered block centres, the turn-total test and the root of a tree.
#include "point_body_fixture.h"

namespace stored_turns_test {

constexpr UL kPose[3] = {107677, 107688, 107695}, kRingTurn[3] = {107703, 107719, 107731};
constexpr UL kTurnBack[3] = {107765, 107777, 107797}, kShift[3] = {107644, 107653, 107662};
constexpr UL kCentre[3] = {107843, 107848, 107853}, kSecondTotal = 107827;

class StoredTurns : public PointBodies {
 protected:
  void SetUp() override {
    PointBodies::SetUp();
    for (const UL* set : {kPose, kRingTurn, kTurnBack, kShift, kCentre}) {
      Words({set[0], set[1], set[2]});
      for (int k = 0; k < 3; k++) sfDeclNumAtr(set[k]);
    }
    Words({kSecondTotal});
    sfDeclNumAtr(kSecondTotal);
    // tolerance, the three axis selectors, then the word's own literals
    for (UL w : {30254u, 30295u, 30395u}) Lits(w, {0.01, 1, 2, 3});
    Lit(30254, 4, 4711);
    Lit(30295, 4, 4712);
    Lits(30263, {4714});
  }
  static void Angles(UL o, const UL atr[3], double a, double b, double c) {
    const double v[3] = {a, b, c};
    for (int k = 0; k < 3; k++)
      if (v[k] != 0) PutNum(o, atr[k], v[k]);
  }
  struct Turn {
    UL o;
    double axis, deg;
    bool operator==(const Turn& t) const { return o == t.o && axis == t.axis && deg == t.deg; }
  };
  static std::vector<Turn> Turns(const StandIn& s) {
    std::vector<Turn> out;
    for (UL k = 0; k < s.Calls(); k++) out.push_back({CodeOf(s.Args(k)[0]), s.Args(k)[1], s.Args(k)[2]});
    return out;
  }
};


TEST_F(StoredTurns, PoseAnglesOfABodyAboveTheTolerance) {
  StandIn turn(30431, 0);
  UL a = Obj(), b = Obj(), c = Obj(), other = Obj();
  PlantChain(kLink, {a, b});
  Angles(a, kPose, 10, 0.001, -20);
  Angles(b, kPose, 0.005, 0, 0);  // below the tolerance: not turned
  Angles(c, kPose, 0, 7, 0);      // not in the body
  Angles(other, kRingTurn, 1, 1, 1);
  EXPECT_EQ(Call(30254, {(double)a}), 4711);
  EXPECT_TRUE(Turns(turn) == (std::vector<Turn>{{a, 1, 10}, {a, 3, -20}}));
  // a ring turns its own objects by their ring angles, no linked set
  PlantChain(kLink, {other, c});
  EXPECT_EQ(Call(30295, {(double)RingOf({(double)other, (double)b})}), 4712);
  EXPECT_EQ(turn.Calls(), 5u);
  EXPECT_TRUE(Turns(turn)[2] == (Turn{other, 1, 1}));
  EXPECT_TRUE(Turns(turn)[4] == (Turn{other, 3, 1}));
}

TEST_F(StoredTurns, TurnBackRunsInTheSameAxisOrder) {
  StandIn turn(30431, 0);
  Lits(30395, {0.01, 1, 2, 3, 0, 4713});
  UL x = Obj(), y = Obj();
  Angles(x, kTurnBack, 30, 0, 45);
  Angles(y, kTurnBack, 0, 5, 0);
  EXPECT_EQ(Call(30395, {(double)RingOf({(double)x, (double)y})}), 4713);
  EXPECT_TRUE(Turns(turn) == (std::vector<Turn>{{x, 1, 30}, {x, 3, 45}, {y, 2, 5}, {x, 1, -30}, {x, 3, -45},
                                                {y, 2, -5}}));
  // another base
  Lit(30395, 4, 360);
  EXPECT_EQ(Call(30395, {(double)RingOf({(double)y})}), 4713);
  EXPECT_TRUE(Turns(turn).back() == (Turn{y, 2, 355}));
}

TEST_F(StoredTurns, PoseTurnsThenMovesByTheStoredTranslation) {
  std::vector<std::string> order;
  StandIn turn(30431, [&](const std::vector<double>&) {
    order.push_back("turn");
    return 0.0;
  });
  StandIn move(30316, [&](const std::vector<double>&) {
    order.push_back("move");
    return 0.0;
  });
  UL a = Obj(), b = Obj();
  Angles(a, kPose, 15, 0, 0);
  EXPECT_EQ(Call(30263, {(double)a}), 4714);
  EXPECT_EQ(order, (std::vector<std::string>{"turn", "move"}));
  EXPECT_EQ(move.Args(0), (std::vector<double>{0, 0, 0, (double)a}));
  Angles(b, kShift, 1, -2, 3);
  Call(30263, {(double)b});
  EXPECT_EQ(move.Args(1), (std::vector<double>{1, -2, 3, (double)b}));
}

TEST_F(StoredTurns, RememberedBlockCentres) {
  Lit(30510, 0, 4715);
  UL a = Block(1, "blkA", 0, 0, 0), bare = Obj(), b = Block(2, "blkB", 20, 0, 0);
  PlantChain(kLink, {a, bare, b});
  PutNum(a, kCentre[0], 99);  // an old value goes
  const long kept = 8 * (kNumAtr + kNumVal);  // a's first centre replaced in place
  Call(30510, {(double)a}, kept);
  auto centre = [&](UL o) {
    std::vector<double> v;
    for (UL atr : kCentre) v.push_back(First(o, atr));
    return v;
  };
  EXPECT_EQ(centre(a), (std::vector<double>{5, 5, 5}));
  // a member without a block keeps what the result point held before it
  EXPECT_EQ(centre(bare), (std::vector<double>{5, 5, 5}));
  EXPECT_EQ(centre(b), (std::vector<double>{25, 5, 5}));
}

TEST_F(StoredTurns, TurnTotalAboutTheSecondAxis) {
  Lits(30423, {90, 1, 2});
  UL at = Obj(), above = Obj(), none = Obj();
  PutNum(at, kSecondTotal, 90);
  PutNum(above, kSecondTotal, 90.5);
  for (UL w : {30423u, 30413u}) {
    EXPECT_EQ(Call(w, {0, (double)at}), 1);
    EXPECT_EQ(Call(w, {0, (double)above}), 2);
    EXPECT_EQ(Call(w, {0, (double)none}), 1);
  }
}

TEST_F(StoredTurns, RootOfALinkTreeWithinARing) {
  SetLit(423677, 4716);
  SetLit(424027, 0);
  SetLit(424427, 0);
  UL root = Obj(), mid = Obj(), tip = Obj(), lone = Obj(), x = Obj(), y = Obj();
  PlantChain(kLink, {root, mid, tip});
  struct Case {
    std::vector<double> ring;
    double want;
  } cases[] = {
      {{(double)tip, (double)mid, (double)root}, (double)root},
      {{(double)mid, (double)root, (double)tip}, (double)root},
      {{(double)lone, (double)tip}, 4716},  // a lone root without children is no root
      {{}, 4716},
  };
  for (const Case& k : cases) {
    UL r = sMakeRing();
    for (double v : k.ring) sfApndVal(v, r);
    EXPECT_EQ(Call(30682, {(double)r}), k.want);
  }
  // a cycle: every member has a parent
  PlantChain(kLink, {x, y, x});
  EXPECT_EQ(Call(30682, {(double)RingOf({(double)x, (double)y})}), 4716);
}

}  // namespace stored_turns_test
