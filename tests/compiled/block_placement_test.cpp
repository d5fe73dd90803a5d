// Block placement and the global lists: a block moved by the difference of
// the point and its centre (the zero vector when it is centred already), onto
// another block's centre or onto a point of its own frame; axis points set
// from the centre and copied between blocks; new blocks numbered from the
// count before the call; a ring's points copied (nothing when the rings are
// one); the argument lists filled by mode, freeing the numbers they held;
// the pair list's first words printed; and the balloon marks set before the
// process trial.
#include <memory>
#include <vector>

#include "compiled/motion_processes/motion_processes.h"
#include "compiled/startup/globals.h"
#include "point_library_fixture.h"

namespace block_placement_test {

constexpr UL kArgNumbers = 87983, kArgValues = 87990, kArgValues2 = 87996, kPairList = 88067;

class BlockPlacement : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    SetLit(10289, 1);
    W("cBlkNum");  // the word the engine finds a block's number under
    move_ = std::make_unique<StandIn>(30316, 0.0);
  }
  // A named block n of a x a x a with its corner at (x, 0, 0), holding its
  // number under 108712 too.
  static UL Block(int32_t n, const char* name, double a, double x) {
    UL w = PlantBlock(n, name, a, a, a, x, 0, 0);
    PutNum(w, kBlk, n);
    return w;
  }
  void TearDown() override {
    move_.reset();
    PointLibrary::TearDown();
  }
  std::vector<double> Moved(UL k) {
    const std::vector<double>& a = move_->Args(k);
    return {a[0], a[1], a[2]};
  }
  std::unique_ptr<StandIn> move_;
};

TEST_F(BlockPlacement, ABlockMovesByThePointLessItsCentre) {
  UL a = Block(1, "blkA", 10, 0), b = Block(2, "blkB", 4, 20);
  SetLit(580651, 31);
  SetLit(582850, 32);
  EXPECT_EQ(R6(Checked([&] { return sf36017(a, 7, 8, 9); })), 31);
  EXPECT_TRUE(Near(Moved(0), {2, 3, 4}));
  EXPECT_EQ(move_->Args(0)[3], a);
  EXPECT_EQ(R6(Checked([&] { return sf36017(a, 5, 5, 5); })), 31);
  EXPECT_TRUE(Near(Moved(1), {0, 0, 0}));  // centred already
  EXPECT_EQ(R6(Checked([&] { return sf36004(a, b); })), 32);
  EXPECT_TRUE(Near(Moved(2), {17, -3, -3}));
  // an object of no block has no centre: nothing moves, whichever side
  UL none = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf36017(none, 7, 8, 9); })), 31);
  EXPECT_EQ(R6(Checked([&] { return sf36004(a, none); })), 32);
  EXPECT_EQ(move_->Calls(), 3u);
}

TEST_F(BlockPlacement, ABlockMovesOntoAPointOfItsOwnFrame) {
  UL a = Block(1, "blkA", 10, 0);
  SetFrame(1, {5, 5, 5}, {6, 5, 5}, {5, 6, 5});
  const std::pair<UL, double> lits[] = {{582882, 11}, {584157, 12}, {583457, 13}, {583507, 0}, {583732, 0},
                                        {581173, 0},  {584357, 0},  {584207, 0},  {584007, 0},  {583932, 33}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  EXPECT_EQ(R6(Checked([&] { return sf36030(a, 11, 4); })), 33);
  ASSERT_EQ(move_->Calls(), 1u);
  EXPECT_TRUE(Near(Moved(0), {4, 0, 0}));
  EXPECT_EQ(R6(Checked([&] { return sf36030(a, 12, 3); })), 33);
  EXPECT_TRUE(Near(Moved(1), {0, 3, 0}));
  // a selector of no axis moves nothing
  EXPECT_EQ(R6(Checked([&] { return sf36030(a, 99, 3); })), 33);
  EXPECT_EQ(move_->Calls(), 2u);
}

TEST_F(BlockPlacement, AxisPointsFromTheCentreAndFromAnotherBlock) {
  UL a = Block(1, "blkA", 10, 0), b = Obj();
  SetLit(579817, 7);
  SetLit(580090, 34);
  StandIn set(34347, 0.0);
  EXPECT_EQ(R6(Checked([&] { return sf35990(a); })), 34);
  EXPECT_EQ(set.Args(0), (std::vector<double>{(double)a, 7, 5, 5, 5}));
  const std::pair<UL, double> lits[] = {{578135, 1}, {579620, 0}, {580245, 2}, {580870, 0}, {581495, 3},
                                        {582786, 0}, {583286, 11}, {583461, 12}, {583886, 13}, {584061, 35}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  StandIn axis(31484, [](const std::vector<double>& v) { return Pt(v[1], 10 * v[1], 0); });
  std::vector<std::vector<double>> written;
  StandIn write(35404, [&](const std::vector<double>& v) {
    written.push_back({v[0], v[1], sfPoiX(v[2]), sfPoiY(v[2])});
    return 0.0;
  });
  EXPECT_EQ(R6(Checked([&] { return sf35981(a, b); })), 35);
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(written[0], (std::vector<double>{(double)b, 11, 1, 10}));
  EXPECT_EQ(written[2], (std::vector<double>{(double)b, 13, 3, 30}));
}

TEST_F(BlockPlacement, NewBlocksAreNumberedFromTheCountBeforeTheCall) {
  PlantBlock(1);
  const std::pair<UL, double> lits[] = {{584302, 0}, {581713, 0}, {578605, 0}, {581710, 0}, {582654, 0}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  const double n = sfBlkCount();
  UL a = Obj(), b = Obj();
  EXPECT_EQ(sf36117(a, 30, 0, 0, 4, 4, 4, 1), n);
  EXPECT_EQ(sf36117(b, 60, 0, 0, 4, 4, 4, 1), n + 1);
  EXPECT_EQ(sfBlkCount(), n + 2);
  EXPECT_EQ(NumsOf(a, kBlk), (std::vector<double>{n}));
  EXPECT_EQ(NumsOf(b, kBlk), (std::vector<double>{n + 1}));
}

TEST_F(BlockPlacement, ARingsPointsAreCopiedAnewAndARingOntoItselfEmpties) {
  SetLit(580763, 36);
  double a = ArgRing({}), b = ArgRing({});
  sfApndVal(Pt(1, 2, 3), a);
  sfApndVal(Pt(4, 5, 6), a);
  EXPECT_EQ(R6(Checked([&] { return sf35931(a, b); }, 2 * (poiCells_ + 1))), 36);
  std::vector<UL> copies = ElemsOf(b), origs = ElemsOf(a);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_NE(copies[0], origs[0]);
  EXPECT_TRUE(IsAt(copies[1], {4, 5, 6}));
  for (UL p : copies) sfDelPoi(p);
  sfClearRing(b);
  EXPECT_EQ(R6(sf35931(a, a)), 36);
  EXPECT_TRUE(ElemsOf(a).empty());
  for (UL p : origs) sfDelPoi(p);
  oValiDelRing(CodeOf(a));
  oValiDelRing(CodeOf(b));
}

TEST_F(BlockPlacement, TheArgumentListsAreFilledByMode) {
  PlantList(kArgNumbers, {});
  PlantList(kArgValues, {});
  PlantList(kArgValues2, {});
  UL x = Obj(), y = Obj(), z = Obj();
  sfApndNum(99, kArgNumbers);
  AppendToRing(x, kArgValues2);
  WordMarks m = Marks();
  sf35959(x, y, z, 1.5, 2.5, 3.5);
  EXPECT_EQ(Nums(kArgNumbers), (std::vector<double>{1.5, 2.5, 3.5}));
  EXPECT_EQ(Elems(kArgValues), (std::vector<UL>{x, y, z}));
  EXPECT_TRUE(Elems(kArgValues2).empty());
  // the old number's cells are freed with it: two numbers more, one value
  // cell more, one fewer
  EXPECT_TRUE(LeftAsFound(m, 2 * numCells_ + 3 - 1));
  SetLit(586099, 11);
  SetLit(586767, 12);
  SetLit(586792, 13);
  SetLit(586817, 37);
  EXPECT_EQ(R6(sf35969(11, y, z, 4, 0, 0, 0, 0, 0)), 37);
  EXPECT_EQ(R6(Nums(kArgNumbers)), (std::vector<double>{1.5, 2.5, 3.5, 11, 4}));
  EXPECT_EQ(Elems(kArgValues2), (std::vector<UL>{y, z}));
  sf35969(12, 5, 6, 7, 8, 0, 0, 0, 0);
  EXPECT_EQ(R6(Nums(kArgNumbers)).size(), 8u);
  sf35969(13, 5, 6, 7, 8, 0, 0, 0, 0);
  EXPECT_EQ(R6(Nums(kArgNumbers)).size(), 13u);
  EXPECT_EQ(R6(Nums(kArgNumbers)).back(), 8);
  sf35969(14, 5, 6, 7, 8, 9, 0, 0, 0);  // no mode: nothing appended
  EXPECT_EQ(Nums(kArgNumbers).size(), 13u);
}

TEST_F(BlockPlacement, ThePairListsFirstWordsArePrinted) {
  SetLit(584445, 0);
  SetLit(584450, 0);
  SetLit(584467, 38);
  UL w1 = W("alphapair"), v1 = W("betavalue"), w2 = W("gammapair"), v2 = W("deltavalue"), w3 = W("epsilonpair");
  PlantList(kPairList, {w1, v1, w2, v2, w3});
  TraceFromHere();
  EXPECT_EQ(R6(Checked([] { return sf35859(); })), 38);
  EXPECT_TRUE(Traced("alphapair"));
  EXPECT_TRUE(Traced("gammapair"));
  EXPECT_TRUE(Traced("epsilonpair"));  // a pair cut short by the head
  EXPECT_FALSE(Traced("betavalue"));
  EXPECT_FALSE(Traced("deltavalue"));
}

TEST_F(BlockPlacement, TheBalloonMarksAreSetBeforeTheTrial) {
  UL a = BlockObject(3), b = BlockObject(4), none = BlockObject(9);
  const std::pair<UL, double> lits[] = {{588893, 5}, {588898, 9}, {588903, 21}, {588908, 9}, {588913, 22}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  g87955 = 0;
  rbBlnChkMark[9] = 0;
  StandIn trial(33144, [](const std::vector<double>&) {
    EXPECT_EQ(rbBlnChkMark[3], 21);
    EXPECT_EQ(rbBlnChkMark[4], 22);
    EXPECT_EQ(rbBlnChkMark[9], 0);  // the none block number is passed over
    return 77.0;
  });
  double r1 = ArgRing({a, none}), r2 = ArgRing({b});
  EXPECT_EQ(Checked([&] { return sf33132(3, r1, r2); }), 77);
  ASSERT_EQ(trial.Calls(), 1u);
  EXPECT_EQ(trial.Args(0), (std::vector<double>{3, r1}));
  g87955 = 5;
  EXPECT_EQ(Checked([&] { return sf33132(3, r1, r2); }), 3);
  EXPECT_EQ(trial.Calls(), 1u);
  oValiDelRing(CodeOf(r1));
  oValiDelRing(CodeOf(r2));
}

}  // namespace block_placement_test
