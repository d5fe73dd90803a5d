// The store's check of itself: StoreWhole.
//
// A whole store keeps these, and the check reads them in this order, giving
// the first fault it meets with its cell:
//  - tz and tzmx lie in the store, tzmx past the fixed cells and the pool;
//  - the free chain runs from tz over free cells only, without a loop, and
//    reaches tzmx itself (the untouched area takes over there); it holds
//    every free cell from FirstFreeCell to tzmx;
//  - the untouched area is all 0 (checked on a window above tzmx: nothing
//    may write past the taken cells, and InitCells clears only below tzmx);
//  - the fixed rings 1 to 140 close over taken cells;
//  - every bucket of the dictionary is a live head with its attribute cell,
//    then its entries in order: an anchor naming the next anchor (the head
//    for the last), the text's cells up to the one whose last byte is 0, and
//    a closing marker holding the word's code, a taken cell. A text lies in
//    the bucket its bytes choose; no cell belongs to two buckets;
//  - the word index and the attribute back-link index agree with the cells
//    (store/wholeness.h).
//
// Every part is one pass over the taken cells or the dictionary, so the check
// can run after every test case.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "store/store.h"
#include "store/walk.h"
#include "store/wholeness.h"

namespace wholeness {

// The cells above tzmx whose fields are checked to be 0.
constexpr UL kUntouchedWindow = 1u << 16;
// A word's text takes at most 25 cells (WordBuf holds 100 bytes, the last 0).
constexpr int kMaxTextCells = 25;

uint64_t Seen[DDTC / 64 + 1];

inline bool Has(const uint64_t* s, UL c) { return (s[c >> 6] >> (c & 63)) & 1; }
inline void Put(uint64_t* s, UL c) { s[c >> 6] |= 1ull << (c & 63); }
inline void Clear(uint64_t* s, UL top) { memset(s, 0, ((size_t)top / 64 + 1) * sizeof s[0]); }
// The bits of the cells lo to hi - 1, a word at a time.
inline uint64_t MaskIn(UL w, UL lo, UL hi) {
  uint64_t m = ~0ull;
  if (w == lo >> 6) m &= ~0ull << (lo & 63);
  if (w == (hi - 1) >> 6 && (hi & 63)) m &= ~0ull >> (64 - (hi & 63));
  return m;
}
inline bool AnyIn(const uint64_t* s, UL lo, UL hi) {
  for (UL w = lo >> 6; w <= (hi - 1) >> 6; w++)
    if (s[w] & MaskIn(w, lo, hi)) return true;
  return false;
}
inline void PutAll(uint64_t* s, UL lo, UL hi) {
  for (UL w = lo >> 6; w <= (hi - 1) >> 6; w++) s[w] |= MaskIn(w, lo, hi);
}

int Fault(char* why, size_t n, const char* what, UL cell) {
  if (why && n)
    snprintf(why, n, "%s (cell %lu, tz %lu, tzmx %lu)", what, (unsigned long)cell, (unsigned long)tz,
             (unsigned long)tzmx);
  return 0;
}

// A taken cell of the store that no other check has met yet.
inline bool Fresh(UL c) { return c != 0 && c < tzmx && !Has(Seen, c); }

// The bucket of a text from its first character cell, as the dictionary
// chooses it.
int BucketOfText(UL g) {
  unsigned char c0 = (unsigned char)(g >> 24), c1 = (unsigned char)(g >> 16), c2 = (unsigned char)(g >> 8);
  int k = (c1 && c2) ? HashCharClass(c2) : 49;
  return (HashCharClass(c0) * 36 + k) % HASHN;
}

// Four cells' fields at a time (the arrays are read as 64-bit words).
inline uint64_t Word(const void* p) {
  uint64_t x;
  memcpy(&x, p, sizeof x);
  return x;
}

// The first cell from c up, below tzmx, that is taken or links on.
UL RunEnd(UL c) {
  while (c + 4 <= tzmx && (Word(te + c) | Word(tp + c) | Word(tp + c + 2)) == 0) c += 4;
  while (c < tzmx && te[c] == TeFree && tp[c] == 0) c++;
  return c;
}

// The free cells from lo to hi - 1, counted four to a word.
UL FreeCellsIn(UL lo, UL hi) {
  UL n = 0, c = lo;
  for (; c + 4 <= hi; c += 4) n += CountLanes(ZeroLanes(TypeWord(c)));
  for (; c < hi; c++) n += te[c] == TeFree;
  return n;
}

const char* FreeChainFault(UL* cell) {
  Clear(Seen, tzmx);
  // a free cell whose link is 0 stands for the next cell
  UL c = tz, chained = 0;
  while (c < tzmx) {
    *cell = c;
    if (c == 0) return "the free chain links to cell 0";
    if (te[c] != TeFree) return "a taken cell is on the free chain";
    if (tp[c] == 0) {
      // a run of free cells linked by 0 is walked cell after cell: it is
      // taken whole
      UL e = RunEnd(c + 1);
      if (AnyIn(Seen, c, e)) return "the free chain loops";
      PutAll(Seen, c, e);
      chained += e - (c > FirstFreeCell ? c : e < FirstFreeCell ? e : FirstFreeCell);
      c = e;
      continue;
    }
    if (Has(Seen, c)) return "the free chain loops";
    Put(Seen, c);
    chained += c >= FirstFreeCell;
    c = tp[c];
  }
  *cell = c;
  if (c != tzmx) return "the free chain runs past the top of the taken cells";
  // the chain holds distinct free cells, so it holds every one of the range
  // when it counts as many there as the range has; otherwise the range is
  // walked for the one it lacks (the result pool below FirstFreeCell has
  // fixed codes and is not held to the chain)
  UL free = FreeCellsIn(FirstFreeCell, tzmx);
  if (free != chained)
    for (UL f = FirstFreeCell; f < tzmx; f++)
      if (te[f] == TeFree && !Has(Seen, f)) {
        *cell = f;
        return "a free cell is not on the free chain";
      }
  UL top = DDTC - tzmx < kUntouchedWindow ? DDTC : tzmx + kUntouchedWindow;
  for (UL u = tzmx; u < top; u++)
    if (tc[u] | te[u] | tp[u] | tt[u] | tsf[u]) {
      *cell = u;
      return "a cell above the taken cells is not 0";
    }
  return nullptr;
}

const char* FixedRingFault(UL* cell) {
  for (UL head = 1; head < FixedCellsEnd; head++) {
    *cell = head;
    UL c = head, steps = 0;
    do {
      if (c == 0 || c >= DDTC) return "a fixed ring links out of the store";
      if (te[c] == TeFree) return "a fixed ring runs over a free cell";
      if (++steps > tzmx) return "a fixed ring does not close";
      c = tp[c];
    } while (c != head);
  }
  return nullptr;
}

// One entry of bucket b at anchor a; *next the cell after its closing cell.
const char* EntryFault(int b, UL a, UL* next, UL* cell) {
  *cell = a;
  if (te[a] != TeVal) return "an entry of the dictionary does not start with an anchor";
  Put(Seen, a);
  UL x = tp[a];
  for (int n = 1;; n++, x = tp[x]) {
    *cell = x;
    if (!Fresh(x)) return "a word's text leaves its bucket";
    if (te[x] != TeVal) return "a word's text is cut short";
    Put(Seen, x);
    if (n == 1 && BucketOfText(tc[x]) != b) return "a word lies in another bucket than its text chooses";
    if ((tc[x] & 0xFF) == 0) break;
    if (n == kMaxTextCells) return "a word's text does not end";
  }
  UL z = tp[x];
  *cell = z;
  if (!Fresh(z) || te[z] != TeMark) return "a word's text is not closed by its marker cell";
  Put(Seen, z);
  // a program may release a word's ring, and its cell be taken again, so
  // the code is only held to the taken cells
  UL code = tc[z];
  if (code == 0 || code >= tzmx) return "a word's code lies outside the taken cells";
  *next = tp[z];
  *cell = a;
  if (tc[a] != *next) return "an anchor does not name the next entry of its bucket";
  return nullptr;
}

const char* DictionaryFault(UL* cell) {
  Clear(Seen, tzmx);
  for (int b = 0; b < HASHN; b++) {
    UL h = oHashAr[b];
    if (h == 0) continue;
    *cell = h;
    if (!Fresh(h) || te[h] != TeHead) return "a bucket of the dictionary is not a live ring head";
    Put(Seen, h);
    UL at = tp[h];
    *cell = at;
    if (!Fresh(at) || te[at] != TeAtr) return "a bucket of the dictionary lacks its attribute cell";
    Put(Seen, at);
    for (UL a = tp[at]; a != h;) {
      *cell = a;
      if (!Fresh(a)) return "a bucket of the dictionary does not close";
      const char* f = EntryFault(b, a, &a, cell);
      if (f) return f;
    }
  }
  return nullptr;
}

}  // namespace wholeness

int StoreWhole(char* why, size_t n) {
  using namespace wholeness;
  if (why && n) why[0] = 0;
  if (tz == 0 && tzmx == 0) return 1;
  if (tzmx > DDTC || tzmx < FirstFreeCell) return Fault(why, n, "the top of the taken cells is out of range", tzmx);
  if (tz == 0 || tz >= DDTC) return Fault(why, n, "the first free cell is out of range", tz);
  UL cell = 0;
  const char* f = FreeChainFault(&cell);
  if (!f) f = FixedRingFault(&cell);
  if (!f) f = DictionaryFault(&cell);
  if (!f) f = WordIxDisagrees(&cell);
  if (!f) f = AtrLinksDisagree(&cell);
  return f ? Fault(why, n, f, cell) : 1;
}

// ---------------------------------------------------------------------------
// Checks of invariants.

void (*CheckHook)(const char* tag, const char* file, int line) = nullptr;

bool CheckFailed(const char* tag, const char* file, int line) {
  char text[96];
  snprintf(text, sizeof text, "Er.Check.%.60s", tag ? tag : "");
  ErMsg(text);
  if (CheckHook) CheckHook(tag, file, line);
#ifndef NDEBUG
  else abort();
#endif
  return false;
}
