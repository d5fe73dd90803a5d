// The literal cells of the point-library words built here: the sources
// number a word's literals from its own verb code, so literal k (from 0) of
// word sf<c> lies in cell 2,200,000 + 20 (c - 24,000) + k, above the literal
// cells that the other sections' words read (none past 1,900,000) and apart
// from the blocks of point_steps.h (from 2,000,000) and library_steps.h
// (from 2,500,000). The words with
// more than twenty literals (the hand-model definitions carry hundreds of
// numbers each) have a block of a thousand cells of their own (BlockLitCell).
#pragma once

#include "compiled/compiled.h"

namespace library_literals {

inline constexpr UL LitCell(UL word, UL k) { return 2200000 + 20 * (word - 24000) + k; }
inline double Lit(UL word, UL k) { return oVC(LitCell(word, k)); }

// Literal k (from 0) of the word of block b: 0 sf24919, 1 sf24928,
// 2 sf29529, 3 sf30175, 4 sf30120.
inline constexpr UL BlockLitCell(UL b, UL k) { return 2400000 + 1000 * b + k; }
inline double BlockLit(UL b, UL k) { return oVC(BlockLitCell(b, k)); }

}  // namespace library_literals
