// Contact records between blocks: the records of two rings of objects, their
// deletion with or without their points, contact groups, the marking of
// contact points in the kernel's list, and the face a block stands on.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>

#include "compiled/block_axes/axis_word_literals.h"
#include "compiled/point_library/library_steps.h"
#include "geometry/geometry.h"
#include "record_section_fixture.h"

namespace contact_records_test {

using namespace axis_word_literals;

constexpr UL kPoint = 107175, kOwner = 432132, kOther = 435901, kSide = 432107, kFace = 107145;
constexpr UL kRoot = 432102, kLowerPoints = 107157, kUpperPoints = 107165, kLowerSide = 135113;
constexpr UL kHeld = 421590, kLink = 104685;
constexpr double kNone = -1;  // ContactFace's 'none'
// A record made by sfNewRing leaves its cell in the store's history of new
// objects when it is freed.
constexpr long kHistory = 1;

class ContactRecordWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kPoint, kOwner, kOther, kSide, kFace, kRoot, kLowerPoints, kUpperPoints, kLowerSide, 135140, kHeld, kLink,
           198834, 441197, 437215, 438991, 435881});
    sfDeclNumAtr(kFace);
    // faces from 0 step 1, vertices from 0, y and z at +1 and +2, step 3,
    // rows end at 1e6, ContactFace 'none' -1, the face test's 'yes' 1
    AxisLits(kS31018, {0, 1, 0, 1, 2, 3, 1e6, kNone, 1});
    AxisLits(kS31006, {51});
    AxisLits(kS31027, {1, 1, 0});  // trace literal, 'delete points' 1, 'none' 0
    AxisLits(kS31036, {1, 2, 0});  // 'delete points' 1 and 2, 'none' 0
    AxisLits(kS31560, {1, 0, 53});  // the records delete the points, the groups not
    SetLit(441297, 0);
    SetLit(442447, 52);
    // the duplicate test: not found 0, found 1, 'none' 0, tolerance 0.5
    for (UL k = 0; k < 4; k++) SetLit(library_steps::LitCell(31092, k), std::array<double, 4>{0, 1, 0, 0.5}[k]);
    SetLit(432126, 0);
    SetLit(432123, 0);  // the search's start: no group yet
    SetLit(432101, 0);
    g89140 = kNone;
    g88658 = 0;
    ClearWorkList100();
  }
  // Two stacked boxes: the lower from y 0 to 20, a narrower upper one from
  // 20 to 40 standing inside the lower one's top face (the kernel's face
  // test takes a vertex inside a face, not on its border).
  void Stack() {
    lower = PlantBlock(1, "lowerBox", 10, 20, 10, 0, 0, 0);
    upper = PlantBlock(2, "upperBox", 4, 20, 4, 3, 20, 3);
    PutNum(lower, 108712, 1);
    PutNum(upper, 108712, 2);
    far = PlantBlock(3, "farBox", 10, 20, 10, 100, 0, 0);
    PutNum(far, 108712, 3);
  }
  // The face of block b whose vertices all have y.
  static double FaceAtY(int b, double y) {
    for (int f = 0; f < (int)sfFaceCount(); f++) {
      if (sfFaceBlkNum(f) != b) continue;
      bool all = true;
      for (int j = 0; sfFaceRowVal(f, j) < 1e6; j += 3) all = all && sfFaceRowVal(f, j + 1) == y;
      if (all) return f;
    }
    return -1;
  }
  static std::set<std::array<double, 3>> PointsOf(const std::vector<UL>& recs) {
    std::set<std::array<double, 3>> out;
    for (UL r : recs) {
      double p = First(r, kPoint);
      out.insert({sfPoiX(p), sfPoiY(p), sfPoiZ(p)});
    }
    return out;
  }
  UL lower = 0, upper = 0, far = 0;
};

TEST_F(ContactRecordWords, StackedBlocksGiveOneRecordPerVertexPlaceAndTheFirstRingIsKept) {
  Stack();
  UL held = Obj();  // held by the lower block, without a block of its own
  Put(upper, kHeld, held);
  UL a = RingOf({upper}), b = RingOf({lower, far}), c = RingOf({far});
  const WordMarks before = Marks();
  EXPECT_NEAR(sf31006(a, b, c), 51, 1e-6);
  EXPECT_TRUE(ScratchRegister().empty());
  // c was emptied; it holds the records alone
  std::vector<UL> recs = Elems(c);
  ASSERT_EQ(recs.size(), 4u);
  EXPECT_EQ(Elems(a), std::vector<UL>{upper});
  const double top = FaceAtY(1, 20);
  ASSERT_GE(top, 0);
  for (UL r : recs) {
    EXPECT_EQ(First(r, kOwner), upper);
    EXPECT_EQ(First(r, kOther), lower);
    EXPECT_EQ(First(r, kSide), kLowerSide);
    EXPECT_EQ(First(r, kFace), top);
  }
  std::set<std::array<double, 3>> want = {{3, 20, 3}, {7, 20, 3}, {3, 20, 7}, {7, 20, 7}};
  EXPECT_EQ(PointsOf(recs), want);
  // deleting the records with their points gives every cell back: c lost
  // its old member and lists the four records
  sf31027(c, 1);
  EXPECT_TRUE(LeftAsFound(before, -1 + 4 + 4 * kHistory));
  for (UL r : recs) EXPECT_TRUE(Freed(r));
  oValiDelRing(a);
  oValiDelRing(b);
  oValiDelRing(c);
}

TEST_F(ContactRecordWords, TheExemptFaceIsPassedOverAndObjectsWithoutBlocksGiveNothing) {
  Stack();
  UL c = RingOf({});
  // the face the upper block stands on is exempt: no contact is left
  g89140 = FaceAtY(1, 20);
  Checked([&] { return sf31018(upper, lower, kLowerSide, c); });
  EXPECT_TRUE(Elems(c).empty());
  g89140 = kNone;
  UL loose = Obj();
  Checked([&] { return sf31018(loose, upper, kLowerSide, c); });
  Checked([&] { return sf31018(upper, loose, kLowerSide, c); });
  EXPECT_TRUE(Elems(c).empty());
  oValiDelRing(c);
}

TEST_F(ContactRecordWords, GroupsLoseTheirPointsByTheFlag) {
  struct {
    double flag;
    bool lowerGone, upperGone;
  } const kCases[] = {{1, true, false}, {2, false, true}, {3, false, false}};
  for (const auto& k : kCases) {
    UL g = Obj(), root = Obj();
    double lp = sfNewPoi(1, 2, 3), up = sfNewPoi(4, 5, 6);
    Put(g, kRoot, root);
    Put(g, kLowerPoints, CodeOf(lp));
    Put(g, kUpperPoints, CodeOf(up));
    UL r = RingOf({g});
    sf31036(r, k.flag);
    EXPECT_TRUE(ScratchRegister().empty());
    EXPECT_TRUE(Freed(g));
    EXPECT_EQ(Freed(CodeOf(lp)), k.lowerGone);
    EXPECT_EQ(Freed(CodeOf(up)), k.upperGone);
    if (!k.lowerGone) sfDelPoi(lp);
    if (!k.upperGone) sfDelPoi(up);
    oValiDelRing(r);
  }
}

TEST_F(ContactRecordWords, ContactPointsAreMarkedForTheKernelAndAFullListIsReported) {
  Stack();
  UL a = RingOf({upper}), b = RingOf({lower});
  // four records and one group made and freed again
  EXPECT_NEAR(Checked([&] { return sf31560(a, b); }, 5 * kHistory), 53, 1e-6);
  int marked = 0;
  for (int e = 0; e < 24; e++) marked += MarkPoiList[4 * e] >= 1.0;
  EXPECT_EQ(marked, 4);
  // not touching: nothing marked, the store as before
  ClearWorkList100();
  UL f = RingOf({far});
  EXPECT_NEAR(Checked([&] { return sf31560(a, f); }), 53, 1e-6);
  for (int e = 0; e < 24; e++) EXPECT_LT(MarkPoiList[4 * e], 1.0);
  // a full list: one message word per point that does not fit
  for (int e = 0; e < 24; e++) AddPoiToList(e, 0, 0);
  UL pts = RingOf({CodeOf(sfNewPoi(1, 1, 1)), CodeOf(sfNewPoi(2, 2, 2))});
  StandIn shown(22818, 0.0);
  EXPECT_NEAR(Checked([&] { return sf31548(pts); }), 52, 1e-6);
  ASSERT_EQ(shown.Calls(), 2u);
  EXPECT_EQ(CodeOf(shown.Args(1)[0]), 441197u);
  for (UL p : Elems(pts)) sfDelPoi(p);
  for (UL r : {a, b, f, pts}) oValiDelRing(r);
}

TEST_F(ContactRecordWords, SupportingFaceBecomesContactFaceAndDrivesTheMotionRecord) {
  Stack();
  // reference point (0, 0, 0), scales 2, 3, 4, divisors 2, 2, 2, vertices
  // 0, 3, 6, 'none' -1, the records' deleting flag 1
  AxisLits(kS31200, {0, 0, 0, 2, 3, 4, 2, 2, 2, 0, 3, 6, kNone, 1});
  StandIn cleanUp(30549, 0.0), plane(30851, 0.0);
  StandIn vertex(30722, [](const std::vector<double>&) { return sfNewPoi(0, 20, 0); });
  // the plane of the face is y = 20
  StandIn project(30870, [](const std::vector<double>& x) { return sfNewPoi(sfPoiX(x[0]), 20, sfPoiZ(x[0])); });
  StandIn motion(30568, 0.0);
  UL c = RingOf({lower});
  double a = sfNewPoi(3, 25, 4);
  const double top = FaceAtY(1, 20);
  Checked([&] { return sf31200(a, upper, c); }, 4 * kHistory);
  EXPECT_EQ(g89140, top);
  ASSERT_EQ(cleanUp.Calls(), 1u);
  EXPECT_EQ(CodeOf(cleanUp.Args(0)[0]), upper);
  ASSERT_EQ(motion.Calls(), 1u);
  const std::vector<double> want = {6, 0, 16, 3, 0, 8, (double)upper};
  for (size_t i = 0; i < want.size(); i++) EXPECT_NEAR(motion.Args(0)[i], want[i], 1e-9) << i;
  EXPECT_EQ(vertex.Calls(), 3u);
  // resting on nothing: ContactFace keeps its 'none' and nothing is made
  g89140 = kNone;
  UL f = RingOf({far});
  Checked([&] { return sf31200(a, upper, f); });
  EXPECT_EQ(g89140, kNone);
  EXPECT_EQ(motion.Calls(), 1u);
  sfDelPoi(a);
  oValiDelRing(c);
  oValiDelRing(f);
}

TEST_F(ContactRecordWords, FixedObjectsTakeTheFaceTheyStandOn) {
  AxisLits(kS31522, {kNone, 1});
  Words({433508, 434664, 434312, 447815, 447845, 447875});
  UL side = Obj();
  PlantBlock(1, nullptr, 20, 10, 20, 0, 0, 0);   // the floor 433508
  PlantBlock(2, nullptr, 4, 4, 4, 8, 10, 8);     // 434664 on its top face
  PlantBlock(3, nullptr, 4, 4, 4, -4, 3, 8);     // another object against its side
  PutNum(433508, 108712, 1);
  PutNum(434664, 108712, 2);
  PutNum(side, 108712, 3);
  PlantList(433010, {434664, side});
  g89140 = kNone;
  // four contacts of each object, their records made and freed
  Checked([&] { return sf31522(); }, 8 * kHistory);
  EXPECT_EQ(g89140, FaceAtY(1, 10));
}

TEST_F(ContactRecordWords, AVertexStepThatNeverReachesTheRowEndIsCutShort) {
  Stack();
  AxisLits(kS31018, {0, 1, 0, 1, 2, 0, 1e6, kNone, 1});
  UL c = RingOf({});
  sf31018(upper, lower, kLowerSide, c);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_NE(Screen().find("LoopOvr"), std::string::npos) << Screen();
  // each face's first vertex, found again and again, is recorded once: the
  // four bottom corners
  EXPECT_EQ(Elems(c).size(), 4u);
  sf31027(c, 1);
  oValiDelRing(c);
}

}  // namespace contact_records_test
