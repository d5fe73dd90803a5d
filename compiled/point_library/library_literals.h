// The literal cells of our choosing of the point-library words built here:
// literal k (from 0) of word sf<c> is LitCell(c, k), in a block of twenty
// cells a word of the registry (literal_cells::LibraryWordCell). The words
// with more than twenty literals (the hand-model definitions carry hundreds
// of numbers each) have a block of a thousand cells of their own
// (BlockLitCell, literal_cells::HandModelCell).
#pragma once

#include "compiled/compiled.h"
#include "compiled/literal_cells.h"

namespace library_literals {

inline constexpr UL LitCell(UL word, UL k) { return literal_cells::LibraryWordCell(word, k); }
inline double Lit(UL word, UL k) { return oVC(LitCell(word, k)); }

// Literal k (from 0) of the word of block b: 0 sf24919, 1 sf24928,
// 2 sf29529, 3 sf30175, 4 sf30120.
inline constexpr UL BlockLitCell(UL b, UL k) { return literal_cells::HandModelCell(b, k); }
inline double BlockLit(UL b, UL k) { return oVC(BlockLitCell(b, k)); }

}  // namespace library_literals
