// Point objects: made and read, compared within the tolerance, shown,
// copied into the node area, moved, and the crossing of a line with a plane
// made on borrowed nodes and a borrowed face row that are given back.
#include "compiled/topic_runs/topic_runs.h"
#include "record_section_fixture.h"

namespace shape_points_test {

constexpr UL kPoi = 108536;

class ShapePoints : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kPoi});
    sfDeclNumAtr(kPoi);
    // the readers' answers without a point, distinct from every co-ordinate
    SetLit(278697, -101);
    SetLit(266814, -102);
    SetLit(268897, -103);
    // no point value (Get gives 0) is what the cells compare with
    PlantZeros({269827, 267019, 273394, 270995});
    SetLit(266702, 5);   // same code
    SetLit(270939, 1);   // its condition word
    SetLit(273269, 0);   // a side without a point
    keepTol_ = g90522;
    g90522 = 0.5;
    // the cells a point object keeps: its object, the number attribute with
    // its value, and the point itself (measured on a point made alone)
    UL before = LiveCells();
    UL p = (UL)sfNewPoi(0, 0, 0);
    pointCells_ = (long)LiveCells() - (long)before;
    sfDelPoi(p);
  }
  void TearDown() override {
    g90522 = keepTol_;
    RecordSection::TearDown();
  }
  long PointObjectCells() const { return kNewRing + kNumAtr + kNumVal + pointCells_; }
  UL Point(double x, double y, double z) {
    return (UL)Checked([&] { return sf26617(x, y, z); }, PointObjectCells());
  }
  static std::vector<double> Xyz(UL o) {
    return {sf26624(o), sf26631(o), sf26638(o)};
  }
  double keepTol_ = 0;
  long pointCells_ = 0;
};

TEST_F(ShapePoints, MadeReadAndReadersWithoutAPoint) {
  UL o = Point(1.5, -2, 3.25);
  EXPECT_EQ(Xyz(o), (std::vector<double>{1.5, -2, 3.25}));
  EXPECT_EQ(Call(26624, {(double)o}), 1.5);

  StandIn message(22818, 0.0);
  UL bare = Obj();
  struct Case {
    UL code, cell;
  };
  for (Case c : {Case{26624, 278697}, Case{26631, 266814}, Case{26638, 268897}}) {
    UL before = message.Calls();
    EXPECT_EQ(Call(c.code, {(double)bare}), oVC(c.cell)) << c.code;
    ASSERT_EQ(message.Calls(), before + 1);
    EXPECT_EQ(message.Args(before)[0], 267807);
  }
}

TEST_F(ShapePoints, SamePlaceWithinTheToleranceInclusive) {
  UL a = Point(0, 0, 0);
  struct Case {
    double x, y, z;
    double want;
  };
  const Case cases[] = {
      {0.5, 0.2, -0.4, 1},  // exactly the tolerance on one axis, less on the others
      {0.25, 0.5, 0.5, 1},
      {0.5001, 0, 0, 0},
      {0, 0, -0.6, 0},
  };
  for (const Case& c : cases) {
    UL b = Point(c.x, c.y, c.z);
    oifret = 7;
    EXPECT_EQ(Checked([&] { return sf26646(a, b); }), c.want) << c.x << " " << c.y << " " << c.z;
    EXPECT_EQ(oifret, (UL)c.want) << "the condition word follows the answer";
  }
  // the same code answers at once, even without a point
  UL bare = Obj();
  oifret = 0;
  EXPECT_EQ(Checked([&] { return sf26646(bare, bare); }), 5);
  EXPECT_EQ(oifret, 1u);
  // a side without a point answers its cell: 0 here, and 9 when the cell
  // says so
  EXPECT_EQ(Checked([&] { return sf26646(a, bare); }), 0);
  SetLit(273269, 9);
  EXPECT_EQ(Checked([&] { return sf26646(bare, a); }), 9);
  EXPECT_EQ(oifret, 9u);
}

TEST_F(ShapePoints, ShownOnlyWithAPoint) {
  StandIn show(19850, 0.0);
  UL o = Point(1, 2, 3);
  Call(26654, {(double)o});
  ASSERT_EQ(show.Calls(), 1u);
  EXPECT_EQ(show.Args(0)[0], First(o, kPoi));
  Call(26654, {(double)Obj()});
  EXPECT_EQ(show.Calls(), 1u);
}

TEST_F(ShapePoints, NodeAtThePointStaysForTheCaller) {
  UL o = Point(4, 5, 6);
  WordMarks m = Marks();
  double n = sf26370(o);
  EXPECT_EQ(rgh, m.nodes + 1) << "the node stays until the caller sets the count back";
  EXPECT_EQ(sfNodeX(n), 4);
  EXPECT_EQ(sfNodeY(n), 5);
  EXPECT_EQ(sfNodeZ(n), 6);
  sfSetNodeCount(m.nodes);
  EXPECT_TRUE(LeftAsFound(m));
}

TEST_F(ShapePoints, MovedInPlace) {
  UL o = Point(1, 2, 3);
  double p = First(o, kPoi);
  Call(26466, {(double)o, 10, -2, 0.5});
  EXPECT_EQ(Xyz(o), (std::vector<double>{11, 0, 3.5}));
  EXPECT_EQ(First(o, kPoi), p) << "the same point, changed in place";
  Call(26466, {(double)o, 0, 0, 0});
  EXPECT_EQ(Xyz(o), (std::vector<double>{11, 0, 3.5}));

  // a point value equal to the cell: the message, and nothing moves
  SetLit(270995, p);
  StandIn message(22818, 0.0);
  Call(26466, {(double)o, 1, 1, 1});
  ASSERT_EQ(message.Calls(), 1u);
  EXPECT_EQ(message.Args(0)[0], 269960);
  EXPECT_EQ(Xyz(o), (std::vector<double>{11, 0, 3.5}));

  // an object without a point: three reader messages and the one of the
  // move (its point value, 0, is not the cell's now)
  UL bare = Obj();
  Call(26466, {(double)bare, 1, 1, 1});
  EXPECT_EQ(message.Calls(), 4u);
}

TEST_F(ShapePoints, LineCrossesPlaneOnBorrowedNodesAndRow) {
  UL a = Point(1, 2, -3), b = Point(1, 2, 7);
  UL p1 = Point(0, 0, 2), p2 = Point(5, 0, 2), p3 = Point(0, 5, 2);
  PlantBlock(1, nullptr, 10, 10, 10);  // rows in use before the word
  WordMarks m = Marks();
  UL q = (UL)Checked([&] { return sf26361(a, b, p1, p2, p3); }, PointObjectCells());
  EXPECT_EQ(rgh, m.nodes);
  EXPECT_EQ(rbpfl, m.faces);
  std::vector<double> x = Xyz(q);
  EXPECT_NEAR(x[0], 1, 1e-9);
  EXPECT_NEAR(x[1], 2, 1e-9);
  EXPECT_NEAR(x[2], 2, 1e-9);

  // a line along the plane gives no crossing: node 0's co-ordinates
  UL c = Point(0, 0, 2), d = Point(1, 1, 2);
  q = (UL)Checked([&] { return sf26361(c, d, p1, p2, p3); }, PointObjectCells());
  EXPECT_EQ(Xyz(q), (std::vector<double>{sfNodeX(0), sfNodeY(0), sfNodeZ(0)}));

  // every face row in use: no row to borrow, no crossing, nothing kept
  double faces = sfFaceCount();
  sfSetFaceCount(1200);
  EXPECT_EQ(Checked([&] { return sf26361(a, b, p1, p2, p3); }), 0);
  EXPECT_TRUE(Drawn("ErsfNodeToFaceRowOvr"));
  sfSetFaceCount(faces);
}

}  // namespace shape_points_test
