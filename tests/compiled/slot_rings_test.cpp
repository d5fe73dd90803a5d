// Slot rings: handed out in table order while their guards say free, none
// when all six are in use (no guard changed); taken back by ring, emptied,
// with the ring's own answer; a ring that is no slot ring changes nothing.
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace slot_rings_test {

constexpr UL kRings[6] = {636409, 640450, 634769, 634744, 634269, 634319};
// free, in use, free again, answer of the return
constexpr UL kCells[6][4] = {{664846, 666700, 668856, 670192}, {667350, 660510, 669531, 669239},
                             {660260, 669267, 668767, 667199}, {670574, 666910, 669023, 673298},
                             {668460, 665712, 670873, 671523}, {671323, 667698, 669898, 653319}};

class SlotRings : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    for (UL r : kRings) Words({r});
    double v = 10;
    for (const auto& row : kCells)
      for (UL c : row) SetLit(c, v++);
    for (UL c : {660025u, 653429u, 670481u, 672092u}) SetLit(c, v++);
    Free(0), Free(1), Free(2), Free(3), Free(4), Free(5);
  }
  static double* Guard(int i) {
    double* g[6] = {&g634094, &g634244, &g634844, &g635044, &g637870, &g641040};
    return g[i];
  }
  static void Free(int i) { *Guard(i) = oVC(kCells[i][0]); }
};

TEST_F(SlotRings, HandedOutInOrderUntilNoneIsFree) {
  StandIn message(35851, 0.0);
  *Guard(1) = oVC(kCells[1][1]);  // the second is in use
  const int order[5] = {0, 2, 3, 4, 5};
  for (int i : order) {
    EXPECT_EQ(Checked([] { return sf37995(); }), kRings[i]) << i;
    EXPECT_EQ(*Guard(i), oVC(kCells[i][1])) << i;
  }
  std::vector<double> guards;
  for (int i = 0; i < 6; i++) guards.push_back(*Guard(i));
  EXPECT_EQ(Checked([] { return sf37995(); }), oVC(653429));
  ASSERT_EQ(message.Calls(), 1u);
  EXPECT_EQ(message.Args(0), (std::vector<double>{671517, oVC(660025)}));
  for (int i = 0; i < 6; i++) EXPECT_EQ(*Guard(i), guards[i]) << i;
}

TEST_F(SlotRings, TakenBackEmptiedWithItsAnswer) {
  StandIn message(35851, 0.0);
  for (int i = 0; i < 6; i++) {
    *Guard(i) = oVC(kCells[i][1]);
    const UL element = Obj(), before = LiveCells();
    AppendToRing(element, kRings[i]);  // an item in the ring
    const long added = (long)(LiveCells() - before);
    ASSERT_GT(added, 0);
    EXPECT_EQ(Checked([i] { return sf38004(kRings[i]); }, -added), oVC(kCells[i][3])) << i;
    EXPECT_EQ(*Guard(i), oVC(kCells[i][2])) << i;
    EXPECT_EQ(CodeOf(sfNextCell(kRings[i])), kRings[i]) << i;
  }
  const double before = *Guard(0);
  UL other = Obj();
  EXPECT_EQ(Checked([&] { return sf38004(other); }), oVC(672092));
  ASSERT_EQ(message.Calls(), 1u);
  EXPECT_EQ(message.Args(0), (std::vector<double>{667125, oVC(670481)}));
  EXPECT_EQ(*Guard(0), before);
}

}  // namespace slot_rings_test
