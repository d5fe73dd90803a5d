// The shared walks of the start-up words on whole rings and on rings that
// loop without coming back to their head.
#include <vector>

#include "compiled/library/library.h"
#include "translator/compiled_fixture.h"

namespace word_steps_test {
using namespace library;

struct WordSteps : CompiledTest {
  // A ring of the given values; cells[k] is the cell of the k-th value.
  UL MakeRing(const std::vector<UL>& vals, std::vector<UL>* cells) {
    UL r = sMakeRing();
    for (UL v : vals) AppendToRing(v, r);
    for (UL c = tp[r]; c != r; c = tp[c]) cells->push_back(c);
    return r;
  }
};

TEST_F(WordSteps, WalksEndOnWholeAndLoopingRings) {
  UL a = W("alpha"), b = W("beta"), c = W("gamma"), d = W("delta");
  std::vector<UL> cells;
  UL r = MakeRing({a, b, c, d}, &cells);
  ASSERT_EQ(cells.size(), 4u);

  std::vector<UL> seen;
  Walk(r, [&](double v) { seen.push_back(CodeOf(v)); });
  EXPECT_EQ(seen, (std::vector<UL>{a, b, c, d}));
  int pairs = 0;
  WalkPairs(r, [&](double, double) { pairs++; });
  EXPECT_EQ(pairs, 2);

  // The last cell links back into the ring instead of to its head: every walk
  // still ends, having seen each value at least once.
  UL keep = tp[cells[3]];
  tp[cells[3]] = cells[1];
  seen.clear();
  Walk(r, [&](double v) {
    if (seen.size() < 1000) seen.push_back(CodeOf(v));
  });
  EXPECT_LT(seen.size(), 1000u);
  EXPECT_GE(seen.size(), 4u);
  int cellsSeen = 0;
  WalkCells(r, [&](double, double) { cellsSeen++; });
  EXPECT_LT(cellsSeen, 1000);
  pairs = 0;
  WalkPairs(r, [&](double, double) { pairs++; });
  EXPECT_LT(pairs, 1000);
  tp[cells[3]] = keep;
}

}  // namespace word_steps_test
