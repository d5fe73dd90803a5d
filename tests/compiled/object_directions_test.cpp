// Object positions and named directions: the positions by kind, the partner
// and its vector, the vectors by kind, the stored point near another's, the
// six direction words and the direction of a vector, and the words that
// combine them with the frame conversions.
#include "point_library_fixture.h"

namespace object_directions_test {

class ObjectDirections : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    // two boxes of 2 x 2 x 2: a centred on (3, 1, 1), its partner on (1, 1, 1)
    a_ = PlantBlock(2, "ba", 2, 2, 2, 2, 0, 0);
    p_ = PlantBlock(3, "bp", 2, 2, 2, 0, 0, 0);
    Put(a_, 396888, p_);
  }
  UL a_ = 0, p_ = 0;
};

TEST_F(ObjectDirections, PositionsByKind) {
  EXPECT_TRUE(IsAt(Call(29614, {(double)a_, 394793}, poiCells_), {3, 1, 1}));
  EXPECT_TRUE(IsAt(Call(29599, {(double)a_, 394793}, poiCells_), {1, 1, 1}));
  // the stored point comes back as a copy: deleting it leaves the stored one
  double q = Pt(4, 5, 6);
  Put(a_, 393223, CodeOf(q));
  double r = Call(29614, {(double)a_, 393223}, poiCells_);
  EXPECT_NE(r, q);
  sfDelPoi(r);
  EXPECT_TRUE(IsAt(q, {4, 5, 6}));
  // nothing of the kind: none, silently
  Plant(29614, 1, Sentinel(1));
  Plant(29599, 1, Sentinel(2));
  EXPECT_EQ(Call(29614, {(double)a_, 400078}), Sentinel(1));  // not a position kind
  EXPECT_EQ(Call(29614, {(double)p_, 393223}), Sentinel(1));  // no stored point
  EXPECT_EQ(Call(29614, {(double)Obj(), 394793}), Sentinel(1));  // no block
  EXPECT_EQ(Call(29599, {(double)p_, 394793}), Sentinel(2));  // no partner
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ObjectDirections, PartnerVectorAndVectorKinds) {
  EXPECT_TRUE(IsAt(Call(29736, {(double)a_}, poiCells_), {2, 0, 0}));
  EXPECT_TRUE(IsAt(Call(29873, {(double)a_, 400078}, poiCells_), {2, 0, 0}));
  Plant(29736, 1, Sentinel(1));
  EXPECT_EQ(Call(29736, {(double)p_}), Sentinel(1));  // no partner: nothing left behind
  UL lone = Obj();
  Put(lone, 396888, p_);
  EXPECT_EQ(Call(29736, {(double)lone}), Sentinel(1));  // no block of its own

  // the stored direction, turned into world axes by the object's frame
  UL b = FrameBlock(4, {1, 2, 3}, {1, 6, 3}, {-1, 2, 3});
  double d = Pt(1, 0, 0);
  Put(b, 400338, CodeOf(d));
  EXPECT_TRUE(IsAt(Call(29873, {(double)b, 400113}, poiCells_), {0, 1, 0}));
  EXPECT_TRUE(IsAt(d, {1, 0, 0}));
  Plant(29873, 0, Sentinel(1));  // the default
  Plant(29873, 2, Sentinel(2));  // no stored direction
  EXPECT_EQ(Call(29873, {(double)b, 393223}), Sentinel(1));
  EXPECT_EQ(Call(29873, {(double)a_, 400113}), Sentinel(2));
}

TEST_F(ObjectDirections, StoredPointNearOneOfAnothersWithinTheToleranceOnEveryAxis) {
  Plant(29560, 3, Sentinel(1));
  double p = Pt(1, 1, 1);
  UL a = Obj();
  Put(a, 393223, CodeOf(p));
  struct Case {
    std::vector<Xyz> others;
    bool near;
  } cases[] = {
      {{{5, 5, 5}, {1.4, 0.6, 1.5}}, true},
      {{{1.6, 1, 1}}, false},  // one axis outside alone
      {{{1, 1, 0.4}, {1, 1.7, 1}}, false},
      {{}, false},
  };
  for (const Case& c : cases) {
    UL b = Obj();
    for (const Xyz& o : c.others) Put(b, 393223, CodeOf(Pt(o)));
    EXPECT_EQ(Call(29560, {(double)a, (double)b}), c.near ? p : Sentinel(1)) << c.others.size();
  }
  // a without a point of its own
  UL b = Obj();
  Put(b, 393223, CodeOf(Pt(0, 0, 0)));
  EXPECT_EQ(Call(29560, {(double)Obj(), (double)b}), Sentinel(1));
}

TEST_F(ObjectDirections, DirectionWordsAndTheDirectionOfAVector) {
  struct Case {
    UL word;
    Xyz v;
  } cases[] = {
      {393031, {0, 0, 1}}, {394981, {0, 0, -1}}, {388760, {1, 0, 0}},
      {395806, {-1, 0, 0}}, {196718, {0, 1, 0}}, {199146, {0, -1, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(IsAt(Call(29691, {(double)c.word}, poiCells_), c.v)) << c.word;
    EXPECT_EQ(Call(29720, {Pt(c.v.x * 3, c.v.y * 3, c.v.z * 3)}), c.word);
  }
  EXPECT_TRUE(Shown().empty());
  Plant(29691, 17, Sentinel(1));
  Plant(29720, 2, Sentinel(2));
  EXPECT_EQ(Call(29691, {400078}), Sentinel(1));
  EXPECT_EQ(Call(29720, {Pt(1, 1, 1)}), Sentinel(2));
  EXPECT_EQ(Shown(), (std::vector<double>{394506, 395460}));
  // the first word that matches wins: a wide tolerance matches +z before +x
  Plant(29720, 0, 1.5);
  EXPECT_EQ(Call(29720, {Pt(1, 0, 0)}), 393031);
}

TEST_F(ObjectDirections, DirectionsThroughTheFrames) {
  EXPECT_EQ(Call(29728, {(double)a_}), 388760);  // the partner lies on -x: a's vector is +x
  Plant(29728, 1, Sentinel(1));
  EXPECT_EQ(Call(29728, {(double)p_}), Sentinel(1));
  EXPECT_EQ(Shown(), std::vector<double>{});

  UL b = FrameBlock(4, {1, 2, 3}, {1, 6, 3}, {-1, 2, 3});
  UL c = FrameBlock(5, {10, 0, 0}, {10, 0, 2}, {12, 0, 0});
  // the direction point (1, 0, 0) of b's frame is the world point (1, 3, 3),
  // which lies at (3, -9, 3) in c's frame
  EXPECT_TRUE(IsAt(Call(29862, {(double)b, (double)c, 388760}, poiCells_), {3, -9, 3}));
  // the direction stored on b in b's frame, as a direction word of c's frame
  double d = Pt(0, 0, 1);  // b's e3 = world +z = c's e1
  Put(b, 400338, CodeOf(d));
  EXPECT_EQ(Call(29912, {(double)b, (double)b}), 393031);
  Plant(29912, 2, Sentinel(2));
  EXPECT_EQ(Call(29912, {(double)c, (double)b}), Sentinel(2));  // nothing stored on c

  // a's partner vector in a's own frame: a's block 2 has the frame of the world shifted
  SetFrame(2, {0, 0, 1}, {1, 0, 1}, {0, 1, 1});
  PutNum(a_, kBlk, 2);
  EXPECT_TRUE(IsAt(Call(29946, {(double)a_}, poiCells_), {2, 0, -1}));
  Plant(29946, 1, Sentinel(3));
  EXPECT_EQ(Call(29946, {(double)p_}), Sentinel(3));
}

}  // namespace object_directions_test
