// The store's side indexes checked against the cells (store only): what
// StoreWhole asks of the attribute back-link index and of the word index.
// Each answers 0 when it agrees with the cells (or is not in use: a stale
// index is rebuilt from the cells before its next answer), else what
// disagrees, with the cell in *cell. Both take time linear in the cells they
// index.
#pragma once

#include <cstring>

#include "store/store.h"

const char* AtrLinksDisagree(UL* cell);
const char* WordIxDisagrees(UL* cell);

// The scans over the types read four cells at a time: a 64-bit word of te.
inline uint64_t TypeWord(UL c) {
  uint64_t x;
  memcpy(&x, te + c, sizeof x);
  return x;
}
// The top bit of every 16-bit lane of x that is 0, and no other bit.
inline uint64_t ZeroLanes(uint64_t x) {
  constexpr uint64_t kLow = 0x7FFF7FFF7FFF7FFFull;
  return ~(((x & kLow) + kLow) | x | kLow);
}
// The lanes of a word that ZeroLanes marked.
inline UL CountLanes(uint64_t z) { return (UL)((((z >> 15) & 0x0001000100010001ull) * 0x0001000100010001ull) >> 48); }
