// The literal cells of the mass, contact, motion-copy, list and world words
// of this section that the database holds in a block of their own: literal k
// (from 0) of a word lies in cell literal_cells::AxisWordCell(slot, k), its
// slot being its place in the list below. The words whose literals sit in cells that
// other words name too (the line test, the marking of contact points, the
// crossing words, the motion clean-up, the parameter word) read those cells
// and keep the block's cells for the rest. The tests plant them.
#pragma once

#include "compiled/compiled.h"
#include "compiled/literal_cells.h"

namespace axis_word_literals {

enum Slot : UL {
  kS31335,
  kS31346,
  kS31327,
  kS31317,
  kS31382,
  kS31365,
  kS31374,
  kS31476,
  kS31494,
  kS31018,
  kS31006,
  kS31027,
  kS31036,
  kS31560,
  kS31200,
  kS31522,
  kS31123,
  kS31045,
  kS31132,
  kS31412,
  kS30585,
  kS30549,
  kS31531,
  kS31427,
  kS31708,
  kS31181,
  kS27175,
  kS29035,
  kS31503,
  kS31512,
  kS19787,
  kS30593,
  kS30602,
  kSlotCount
};

inline constexpr UL LitCell(UL slot, UL k) { return literal_cells::AxisWordCell(slot, k); }
// Literal k of the word in the slot, as the word loads it at entry.
inline double Lit(UL slot, UL k) { return oVC(LitCell(slot, k)); }

}  // namespace axis_word_literals
