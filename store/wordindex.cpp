// The word index: a word's text to its entry, beside the dictionary's buckets.
//
// A bucket of the dictionary holds every word whose first and third bytes
// fall into it, in the order they were entered, so words alike in those
// bytes make long chains that LookupWord would walk for every word it reads.
// The buckets stay as they are (they are stored with the store, and a new
// word's cells are taken in the order the walk finds them); the index only
// spares the walk, and never answers otherwise than the walk would:
//
//  - A table from the text (the character cells' values up to the one whose
//    last byte is 0, hashed to 64 bits) to the anchor of the first entry of
//    the bucket with that text. An answer is checked against the cells (the
//    text matches and is closed by a marker cell) before it is given.
//  - For every bucket, its head as last seen, its last anchor and the last
//    cell of its ring: a new word goes after them. They are checked too
//    (the cell links to the head, the anchor's value is the head).
//  - A bit for every cell the walks read (heads, attribute cells, anchors,
//    characters, closing cells, the cells up to a ring's end). A cell with
//    its bit set that is changed other than by the dictionary (a cell taken
//    or released after it, a value or link put by hand) makes the index
//    stale, as do a load, a restore of the in-memory copy, InitCells and a
//    deleted entry.
//
// A stale index is rebuilt by walking every bucket as LookupWord does; a
// bucket whose walk meets a bad link or a loop is left to the walk. The
// rebuild waits until the walks made meanwhile have taken about as many steps
// as the last rebuild, so a program that keeps touching dictionary cells
// pays at most twice what the walks alone would cost.
#include <cstring>
#include <vector>

#include "store/walk.h"
#include "store/wholeness.h"
#include "store/wordindex.h"

uint64_t WordIxCellBits[DDTC / 64 + 1];
bool WordIxOwn = false;

namespace wordindex {

enum State { kOn, kStale };

struct Slot {
  uint64_t key;  // 0: empty
  UL anchor;     // 0 with a key: removed
};

struct BucketInfo {
  UL head;        // oHashAr[b] as the index knows it
  UL lastAnchor;  // 0 when the bucket has no entry
  UL lastCell;    // the cell whose link is the head
  bool walk;      // the bucket's chain is damaged: always walked
};

State IxState = kOn;
bool IxUsed = true;  // WordIxUse
std::vector<Slot> Tab;
size_t TabUsed = 0;  // slots with a key, removed ones included
BucketInfo Bks[HASHN];
UL MarkTop = 0;         // one past the highest cell marked
uint64_t ScanCost = 0;  // steps of the last rebuild
uint64_t Debt = 0;      // steps walked since the index went stale

inline void Mark(UL c) {
  WordIxCellBits[c >> 6] |= 1ull << (c & 63);
  if (c >= MarkTop) MarkTop = c + 1;
}
inline bool IsMarked(UL c) { return (WordIxCellBits[c >> 6] >> (c & 63)) & 1; }

inline uint64_t AddGroup(uint64_t h, UL g) { return (h ^ g) * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull; }
inline uint64_t Finish(uint64_t h, int n) { return MixBits(h + (uint64_t)n) | 1; }

inline UL GroupOfWordBuf(int off) {
  return ((UL)WordBuf[off] << 24) | ((UL)WordBuf[off + 1] << 16) | ((UL)WordBuf[off + 2] << 8) |
         (UL)WordBuf[off + 3];
}

// The key of the text in WordBuf; 0 when no entry can match it (its last
// four bytes are not closed by a 0).
uint64_t KeyOfWordBuf() {
  uint64_t h = 0;
  for (int off = 0, n = 1; off < 100; off += 4, n++) {
    UL g = GroupOfWordBuf(off);
    h = AddGroup(h, g);
    if ((g & 0xFF) == 0) return Finish(h, n);
  }
  return 0;
}

// The bucket of a text from its first four bytes, as BucketOfWordBuf finds it.
int BucketOfGroup(UL g) {
  unsigned char c0 = (unsigned char)(g >> 24), c1 = (unsigned char)(g >> 16), c2 = (unsigned char)(g >> 8);
  int k = (c1 && c2) ? HashCharClass(c2) : 49;
  int b = HashCharClass(c0) * 36 + k;
  return b % HASHN;
}

// The key of the entry whose characters start at x, marking its cells; 0
// when the entry matches no text. *closing: its closing cell, *g0 its first
// character cell's value.
uint64_t KeyOfEntry(UL x, UL* closing, UL* g0) {
  uint64_t h = 0;
  UL c = x;
  for (int off = 0, n = 1; off < 100; off += 4, n++) {
    if (!LinkOk(c)) return 0;
    Mark(c);
    UL g = tc[c];
    if (off == 0) *g0 = g;
    h = AddGroup(h, g);
    if ((g & 0xFF) == 0) {
      UL nx = tp[c];
      if (!LinkOk(nx) || te[nx] != TeMark) return 0;
      Mark(nx);
      *closing = nx;
      return Finish(h, n);
    }
    c = tp[c];
  }
  return 0;
}

// MatchWordChars without its side effects: the closing cell when the entry
// at x has the text of WordBuf, else 0.
UL MatchAt(UL x) {
  UL c = x;
  for (int off = 0; off < 100; off += 4) {
    if (!LinkOk(c) || tc[c] != GroupOfWordBuf(off)) return 0;
    if (WordBuf[off + 3] == 0) {
      UL nx = tp[c];
      return (LinkOk(nx) && te[nx] == TeMark) ? nx : 0;
    }
    c = tp[c];
  }
  return 0;
}

// The slot holding key, or the empty slot where it would go.
Slot* Probe(uint64_t key) {
  size_t m = Tab.size() - 1;
  for (size_t i = (size_t)key & m;; i = (i + 1) & m) {
    Slot& s = Tab[i];
    if (s.key == 0 || s.key == key) return &s;
  }
}

void Grow() {
  size_t live = 0;
  for (const Slot& s : Tab)
    if (s.key && s.anchor) live++;
  size_t cap = 4096;
  while (cap < 4 * (live + 1)) cap <<= 1;
  std::vector<Slot> old;
  old.swap(Tab);
  Tab.assign(cap, Slot{0, 0});
  TabUsed = 0;
  for (const Slot& s : old)
    if (s.key && s.anchor) {
      *Probe(s.key) = s;
      TabUsed++;
    }
}

// Enters key at anchor unless the key is there (the first entry of a text
// is the one the walk finds).
void Insert(uint64_t key, UL anchor) {
  if (Tab.empty() || 2 * (TabUsed + 1) > Tab.size()) Grow();
  Slot* s = Probe(key);
  if (s->key == key) {
    if (s->anchor == 0) s->anchor = anchor;
    return;
  }
  *s = Slot{key, anchor};
  TabUsed++;
}

void ClearAll() {
  Tab.clear();
  TabUsed = 0;
  memset(Bks, 0, sizeof Bks);
  memset(WordIxCellBits, 0, ((size_t)MarkTop / 64 + 1) * sizeof WordIxCellBits[0]);
  MarkTop = 0;
}

void Forget() {
  if (IxState == kOn) Debt = 0;
  IxState = kStale;
}

// Walks bucket b as LookupWord does, entering its entries; false when the
// walk meets a bad link or a loop.
bool ScanBucket(int b, uint64_t* steps) {
  BucketInfo& k = Bks[b];
  UL h = oHashAr[b];
  k = BucketInfo{h, 0, 0, false};
  if (h == 0) return true;
  if (h >= DDTC || te[h] == TeFree) return false;
  UL at = tp[h];
  if (!LinkOk(at) || te[at] != TeAtr) return false;
  Mark(h);
  Mark(at);
  UL prev = 0;
  RingWalk w(h, tp[at]);
  for (; w.On(); w.To(tc[w.c])) {
    UL e = w.c;
    Mark(e);
    UL x = tp[e];
    if (LinkOk(x)) {
      UL closing = 0, g0 = 0;
      uint64_t key = KeyOfEntry(x, &closing, &g0);
      if (key && BucketOfGroup(g0) == b) Insert(key, e);
    }
    prev = e;
    ++*steps;
  }
  if (!w.Closed()) return false;
  // on from the last entry to the cell before the head
  UL last = prev ? prev : at;
  RingWalk t(h, tp[last]);
  for (; t.On(); t.Step()) {
    last = t.c;
    Mark(last);
    ++*steps;
  }
  if (!t.Closed()) return false;
  k.lastAnchor = prev;
  k.lastCell = last;
  return true;
}

void Scan() {
  ClearAll();
  UL top = tzmx < DDTC ? tzmx : DDTC;
  // bucket rings share no cells, so their walks together take fewer steps
  // than the store has cells; far more means damage
  uint64_t steps = 0, limit = 4 * (uint64_t)top + 10000;
  for (int b = 0; b < HASHN; b++) {
    if (!ScanBucket(b, &steps)) Bks[b].walk = true;
    if (steps > limit) {
      ClearAll();
      IxState = kStale;
      ScanCost = steps;
      Debt = 0;
      return;
    }
  }
  IxState = kOn;
  ScanCost = steps + HASHN;
}

bool Ready() {
  if (!IxUsed) return false;
  if (IxState == kOn) return true;
  if (Debt < ScanCost) return false;
  Scan();
  return IxState == kOn;
}

}  // namespace wordindex

void WordIxForget() {
  if (!WordIxOwn) wordindex::Forget();
}

void WordIxTouched(UL) {
  using namespace wordindex;
  if (!WordIxOwn && IxState == kOn) Forget();
}

void WordIxReset() {
  using namespace wordindex;
  ClearAll();
  IxState = kOn;
  Debt = 0;
}

int WordIxScan() {
  using namespace wordindex;
  Scan();
  return IxState == kOn;
}

int WordIxInUse() { return wordindex::IxUsed && wordindex::IxState == wordindex::kOn; }

void WordIxUse(int on) {
  using namespace wordindex;
  IxUsed = on != 0;
  Forget();
  Debt = ScanCost;  // rebuilt at the next use
}

WordIxAnswer WordIxFind(int b, UL h, UL* code, UL* prev, UL* last) {
  using namespace wordindex;
  if (!Ready()) return kIxWalk;
  BucketInfo& k = Bks[b];
  if (k.head != h) {
    // the bucket was replaced behind the index's back
    Forget();
    return kIxWalk;
  }
  if (k.walk) return kIxWalk;
  UL at = 0;
  if (h != 0) {
    if (h >= DDTC || te[h] == TeFree) return kIxWalk;
    at = tp[h];
    if (!LinkOk(at) || te[at] != TeAtr) return kIxWalk;
  }
  uint64_t key = KeyOfWordBuf();
  if (key && !Tab.empty()) {
    Slot* s = Probe(key);
    if (s->key == key && s->anchor != 0) {
      UL e = s->anchor;
      UL closing = (LinkOk(e) && LinkOk(tp[e])) ? MatchAt(tp[e]) : 0;
      if (closing == 0) {
        Forget();
        return kIxWalk;
      }
      *code = tc[closing];
      return kIxFound;
    }
  }
  if (h == 0) {
    *prev = *last = 0;
    return kIxNew;
  }
  UL p = k.lastAnchor, l = k.lastCell;
  // no anchor: the attribute cell links to the head and is the last cell
  bool ok = LinkOk(l) && te[l] != TeFree && tp[l] == h &&
            (p == 0 ? l == at : LinkOk(p) && te[p] == TeVal && tc[p] == h);
  if (!ok) {
    Forget();
    return kIxWalk;
  }
  *prev = p;
  *last = l;
  return kIxNew;
}

void WordIxWalked(UL steps) {
  using namespace wordindex;
  if (IxState != kOn) Debt += steps + 1;
}

void WordIxNewBucket(int b, UL h) {
  using namespace wordindex;
  if (IxState != kOn) return;
  if (b < 0 || b >= HASHN || !LinkOk(h) || !LinkOk(tp[h])) {
    Forget();
    return;
  }
  Bks[b] = BucketInfo{h, 0, tp[h], false};
  Mark(h);
  Mark(tp[h]);
}

void WordIxAdded(int b, UL anchor) {
  using namespace wordindex;
  if (IxState != kOn) return;
  BucketInfo& k = Bks[b];
  UL closing = 0, g0 = 0;
  uint64_t key = LinkOk(anchor) && LinkOk(tp[anchor]) ? KeyOfEntry(tp[anchor], &closing, &g0) : 0;
  if (key == 0 || key != KeyOfWordBuf() || tp[closing] != k.head || tc[anchor] != k.head) {
    Forget();
    return;
  }
  Mark(anchor);
  Insert(key, anchor);
  k.lastAnchor = anchor;
  k.lastCell = closing;
}

namespace wordindex {

// The key of the entry whose characters start at x, as KeyOfEntry finds it
// but marking nothing; *unmarked: a cell the key was read from without its
// bit.
uint64_t KeyAt(UL x, UL* closing, UL* g0, UL* unmarked) {
  uint64_t h = 0;
  UL c = x;
  for (int off = 0, n = 1; off < 100; off += 4, n++) {
    if (!LinkOk(c)) return 0;
    if (!IsMarked(c) && !*unmarked) *unmarked = c;
    UL g = tc[c];
    if (off == 0) *g0 = g;
    h = AddGroup(h, g);
    if ((g & 0xFF) == 0) {
      UL nx = tp[c];
      if (!LinkOk(nx) || te[nx] != TeMark) return 0;
      if (!IsMarked(nx) && !*unmarked) *unmarked = nx;
      *closing = nx;
      return Finish(h, n);
    }
    c = tp[c];
  }
  return 0;
}

}  // namespace wordindex

// While the index is in use, every bucket it knows by its present head is
// walked as LookupWord walks it: the first entry of every text is in the table
// (a missing one would have the word entered a second time), the bucket's last
// anchor and last cell are the ones kept, and every cell read has its bit (a
// change of it then makes the index stale). Every entry of the table is the
// first of its text in its bucket.
const char* WordIxDisagrees(UL* cell) {
  using namespace wordindex;
  if (!IxUsed || IxState != kOn) return nullptr;
  std::vector<unsigned char> found(Tab.size(), 0);
  bool skipped = false;
  for (int b = 0; b < HASHN; b++) {
    const BucketInfo& k = Bks[b];
    UL h = oHashAr[b];
    // a bucket replaced behind the index, or a damaged one, is walked
    if (k.head != h || k.walk) {
      skipped = true;
      continue;
    }
    if (h == 0) continue;
    *cell = h;
    if (h >= DDTC || te[h] == TeFree) return "the word index keeps a released bucket";
    UL at = tp[h];
    if (!LinkOk(at) || te[at] != TeAtr) return "the word index keeps a bucket without its attribute cell";
    if (!IsMarked(h) || !IsMarked(at)) return "a bucket's head is not marked in the word index";
    UL prev = 0;
    RingWalk w(h, tp[at]);
    for (; w.On(); w.To(tc[w.c])) {
      UL e = w.c;
      *cell = e;
      if (!IsMarked(e)) return "an anchor of the dictionary is not marked in the word index";
      UL x = tp[e];
      if (LinkOk(x)) {
        UL closing = 0, g0 = 0, unmarked = 0;
        uint64_t key = KeyAt(x, &closing, &g0, &unmarked);
        if (unmarked) {
          *cell = unmarked;
          return "a word's cell is not marked in the word index";
        }
        if (key && BucketOfGroup(g0) == b) {
          Slot* s = Tab.empty() ? nullptr : Probe(key);
          if (!s || s->key != key || s->anchor == 0) return "a word of the dictionary is missing from the word index";
          size_t i = (size_t)(s - Tab.data());
          if (!found[i]) {
            if (s->anchor != e) return "the word index names another entry than the first of a text";
            found[i] = 1;
          }
        }
      }
      prev = e;
    }
    if (!w.Closed()) return "the word index keeps a bucket whose chain does not close";
    UL last = prev ? prev : at;
    RingWalk t(h, tp[last]);
    for (; t.On(); t.Step()) {
      last = t.c;
      if (!IsMarked(last)) {
        *cell = last;
        return "a bucket's cell is not marked in the word index";
      }
    }
    *cell = h;
    if (k.lastAnchor != prev) return "the word index keeps another last anchor of a bucket";
    if (k.lastCell != last) return "the word index keeps another last cell of a bucket";
  }
  if (!skipped)
    for (size_t i = 0; i < Tab.size(); i++)
      if (Tab[i].key && Tab[i].anchor && !found[i]) {
        *cell = Tab[i].anchor;
        return "the word index names a cell that is no word of the dictionary";
      }
  return nullptr;
}
