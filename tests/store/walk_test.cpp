// The bounded ring walk: which cells it visits and whether it came back to
// its head, on whole rings and on rings damaged in the ways a walk must
// survive.
#include "store_fixture.h"
#include "store/walk.h"

namespace walk_test {

// What is done to a ring of five list cells (values 1 to 5) before the walk.
enum class Damage { None, Empty, LinkZero, LinkPast, LoopBack, LoopSelf, FreeCell };

struct WalkCase {
  const char* name;
  Damage damage;
  std::vector<UL> linkWalk;  // values visited by RingCells
  std::vector<UL> liveWalk;  // values visited by LiveRingCells
  bool closed;               // the walk came back to the head
};

const WalkCase kWalk[] = {
    {"whole", Damage::None, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, true},
    {"empty", Damage::Empty, {}, {}, true},
    {"link 0 after the third", Damage::LinkZero, {1, 2, 3}, {1, 2, 3}, false},
    {"link past the store after the third", Damage::LinkPast, {1, 2, 3}, {1, 2, 3}, false},
    {"fifth links back to the second", Damage::LoopBack, {}, {}, false},
    {"third links to itself", Damage::LoopSelf, {}, {}, false},
    {"third is free", Damage::FreeCell, {1, 2, 3, 4, 5}, {1, 2}, true},
};

class WalkTest : public StoreTest {
 protected:
  UL head = 0;
  std::vector<UL> cells;

  // Every case here damages rings on purpose: the damage goes with the case.
  void TearDown() override {
    InitCells();
    StoreTest::TearDown();
  }

  void Build(Damage d) {
    head = NewListRing();
    ASSERT_NE(head, 0u);
    if (d == Damage::Empty) return;
    UL at = head;
    for (UL v = 1; v <= 5; v++) {
      InsListCell(v, at);
      at = tp[at];
      cells.push_back(at);
    }
    switch (d) {
      case Damage::LinkZero: tp[cells[2]] = 0; break;
      case Damage::LinkPast: tp[cells[2]] = DDTC + 7; break;
      case Damage::LoopBack: tp[cells[4]] = cells[1]; break;
      case Damage::LoopSelf: tp[cells[2]] = cells[2]; break;
      case Damage::FreeCell: te[cells[2]] = TeFree; break;
      default: break;
    }
  }
};

TEST_F(WalkTest, VisitsAndStops) {
  for (const WalkCase& k : kWalk) {
    SCOPED_TRACE(k.name);
    cells.clear();
    Build(k.damage);
    std::vector<UL> got, live;
    for (UL c : RingCells(head)) {
      got.push_back(tc[c]);
      ASSERT_LT(got.size(), 100u);
    }
    for (UL c : LiveRingCells(head)) {
      live.push_back(tc[c]);
      ASSERT_LT(live.size(), 100u);
    }
    bool loop = k.damage == Damage::LoopBack || k.damage == Damage::LoopSelf;
    RingWalk w(head);
    while (w.On()) w.Step();
    EXPECT_EQ(w.Closed(), k.closed);
    EXPECT_EQ(w.Looped(), loop);
    LiveRingWalk lw(head);
    while (lw.On()) lw.Step();
    EXPECT_EQ(lw.Closed(), k.closed && k.damage != Damage::FreeCell);
    EXPECT_EQ(lw.Looped(), loop);
    if (loop) {
      // A loop is found within a few laps: every value before it is seen,
      // and the walk ends.
      ASSERT_GE(got.size(), k.damage == Damage::LoopBack ? 5u : 3u);
      for (size_t i = 0; i < 3; i++) EXPECT_EQ(got[i], i + 1);
      EXPECT_EQ(got, live);
    } else {
      EXPECT_EQ(got, k.linkWalk);
      EXPECT_EQ(live, k.liveWalk);
    }
  }
}

// Store routines built on the walk, on the same rings: an append goes after
// the last cell only when the ring closes (a damaged ring takes no cell), and
// a search finds what lies before the damage.
struct UseCase {
  Damage damage;
  bool appends;  // AppendToRing adds the value after the fifth cell
  int before4;   // CellBeforeValue(head, 4): index of the cell, -1 for none
};
const UseCase kUse[] = {
    {Damage::None, true, 2},      {Damage::LinkZero, false, -1}, {Damage::LinkPast, false, -1},
    {Damage::LoopBack, false, 2}, {Damage::LoopSelf, false, -1}, {Damage::FreeCell, true, 2},
};

TEST_F(WalkTest, StoreRoutinesOnDamagedRings) {
  for (const UseCase& k : kUse) {
    SCOPED_TRACE((int)k.damage);
    cells.clear();
    Build(k.damage);
    EXPECT_EQ(CellBeforeValue(head, 4), k.before4 < 0 ? 0u : cells[k.before4]);
    UL free = tz, last = tp[cells[4]];
    AppendToRing(99, head);
    if (k.appends) {
      ASSERT_NE(tp[cells[4]], last);
      EXPECT_EQ(tc[tp[cells[4]]], 99u);
      EXPECT_EQ(tp[tp[cells[4]]], head);
    } else {
      EXPECT_EQ(tz, free);
      EXPECT_EQ(tp[cells[4]], last);
    }
  }
}

// A head that is no cell of the store gives an empty walk that reads nothing
// and is not closed.
TEST_F(WalkTest, BadHeadVisitsNothing) {
  for (UL h : {UL(0), DDTC, DDTC + 1, ~UL(0)}) {
    int n = 0;
    for (UL c : RingCells(h)) n += c != 0;
    for (UL c : LiveRingCells(h)) n += c != 0;
    EXPECT_EQ(n, 0) << h;
    EXPECT_FALSE(RingWalk(h).Closed()) << h;
  }
}

// From a start cell the walk goes on to the end it is given: the head, or
// another cell of the ring.
TEST_F(WalkTest, FromStartToEnd) {
  Build(Damage::None);
  std::vector<UL> got;
  for (UL c : RingCells(head, cells[1])) got.push_back(tc[c]);
  EXPECT_EQ(got, (std::vector<UL>{2, 3, 4, 5}));
  got.clear();
  for (UL c : RingCells(cells[3], cells[0])) got.push_back(tc[c]);
  EXPECT_EQ(got, (std::vector<UL>{1, 2, 3}));
  got.clear();
  for (UL c : RingCells(head, head)) got.push_back(tc[c]);
  EXPECT_TRUE(got.empty());
}

// A walk that frees the cell it stands on reads the link first and moves on
// with To(); every cell is visited once.
TEST_F(WalkTest, CursorFreesAsItGoes) {
  Build(Damage::None);
  std::vector<UL> got;
  RingWalk w(head);
  while (w.On()) {
    UL nx = tp[w.c];
    got.push_back(tc[w.c]);
    tp[head] = nx;
    FreeCell(w.c);
    w.To(nx);
  }
  EXPECT_TRUE(w.Closed());
  EXPECT_EQ(got, (std::vector<UL>{1, 2, 3, 4, 5}));
  EXPECT_EQ(tp[head], head);
}

}  // namespace walk_test
