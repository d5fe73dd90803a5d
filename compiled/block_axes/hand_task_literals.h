// The literal cells of the hand, contact-search, stepper and task-record
// words of this section. Their TLan sources give each word a handful of
// literal numbers (tolerances, selectors, result words, limits); the words
// read them from a block of cells of their own, a hundred cells per word
// in the registry, literal k (from 0) of the word at place i of the list
// below in cell literal_cells::HandTaskCell(i, k). No other word reads these
// cells.
#pragma once

#include "compiled/compiled.h"
#include "compiled/literal_cells.h"

namespace hand_task_literals {

// The words whose literals lie in the block, in the order of their places.
inline constexpr UL kHandWords[] = {
    32120, 32144, 32155, 32164, 32173, 32182, 30538, 31828, 31870, 24192, 31268, 31243, 30621, 38726,
    31839, 32111, 32262, 32076, 32134, 32417, 32288, 32296, 32304, 32314, 32324, 32231, 32410, 32224,
    32442, 32433, 32128, 32424, 32392, 32359, 32382, 32402, 32199, 32238, 32246, 32254, 32451, 32190,
};

inline constexpr UL HandPlace(UL word) {
  for (UL i = 0; i < sizeof(kHandWords) / sizeof(kHandWords[0]); i++)
    if (kHandWords[i] == word) return i;
  return 0xFFFFFFFFu;
}
// The cell of literal k of word sf<word>.
inline constexpr UL HandLitCell(UL word, UL k) { return literal_cells::HandTaskCell(HandPlace(word), k); }
inline double HandLit(UL word, UL k) { return oVC(HandLitCell(word, k)); }

}  // namespace hand_task_literals
