// The index of attribute back-links.
//
// A store of (o, a, v) puts an attribute back-link for o at the end of a's
// ring unless one is there already. The ring of a much used attribute holds a
// back-link for every object that has it, so the plain search walks the whole
// ring on every store. The index answers the common case, "no link for o yet",
// without the walk; it never answers "there is one": that, and anything the
// index is unsure of, is left to the walk.
//
//  - A bit table over (ring head, object) holds the bits of every attribute
//    back-link made since the table was built. A clear bit proves that a ring
//    of a plain head (TeHead) holds no link for the object; a set bit may be
//    stale (the link was deleted) or shared with another pair and only sends
//    the search to the walk.
//  - A link made where the ring's head is not known, or found by the scan
//    outside every plain ring, is entered under head 0 ("somewhere"): every
//    ring then counts as maybe holding a link for that object.
//  - A small cache holds the last cell of the rings walked or appended to. An
//    entry counts only while its cell is in use and links to the head, which
//    in a store of whole rings makes it that ring's last cell.
//
// Every attribute back-link is made by tim, which reports it here with the
// cell it went after; StoreTriple names the ring in AtrLinkRing first. Cells
// change type only through tim, ter and the like, or all at once when the
// store is replaced (InitCells empties the index; a load or a restore of the
// in-memory copy has it rebuilt by a scan before the next use). Code that
// relinks cells of attribute rings or rewrites the value of a back-link by
// hand must call AtrLinksForget.
//
// The scan walks the ring of every plain head as the search does (a ring that
// does not close gets no last cell until a walk finds it closed). When the
// walks together take far more steps than the store has cells (rings sharing
// cells), the index stays off: every search walks, and after searches have
// walked about as far as a scan would, the scan is tried again.
#include <cstring>
#include <unordered_map>
#include <vector>

#include "store/store.h"
#include "store/walk.h"
#include "store/wholeness.h"

UL AtrLinkRing = 0;

namespace backlinks {

constexpr int kWordBits = 20;                  // 2^20 words of 64 bits: 8 MB
constexpr UL kWords = 1u << kWordBits;
constexpr UL kRebuildAfter = 1u << 22;         // entries since the last scan
constexpr UL kTailSets = 1024, kTailWays = 4;

enum State { kOn, kStale, kOff };

uint64_t Bits[kWords];
uint64_t Seen[DDTC / 64 + 1];                  // scan only: cells of plain rings
struct TailEntry {
  UL head, last;
};
struct TailSet {
  TailEntry e[kTailWays];
  UL next;  // the way the next new head takes
};
TailSet Tails[kTailSets];

State IxState = kOn;
bool BitsUsed = false;    // a bit may be set (the table needs clearing)
UL Entered = 0;           // entries since the table was cleared
UL Somewhere = 0;         // entries under head 0
uint64_t WalkSteps = 0;   // steps of searches while the index is off

// The entries of one object share a page of the table (256 words), as stores
// and searches for one object tend to come together; the word in the page
// and the four bits in the word come from (head, object).
constexpr int kPageBits = 8;
inline uint64_t KeyOf(UL head, UL o) { return MixBits(((uint64_t)head << 32) | o); }
inline uint64_t& WordOf(UL o, uint64_t x) {
  UL page = (UL)(MixBits(o) >> (64 - (kWordBits - kPageBits)));
  return Bits[(page << kPageBits) | (UL)(x >> (64 - kPageBits))];
}
inline uint64_t MaskOf(uint64_t x) {
  return (1ull << (x & 63)) | (1ull << ((x >> 6) & 63)) | (1ull << ((x >> 12) & 63)) |
         (1ull << ((x >> 18) & 63));
}

inline void Enter(UL head, UL o) {
  uint64_t x = KeyOf(head, o);
  WordOf(o, x) |= MaskOf(x);
  BitsUsed = true;
  Entered++;
  if (head == 0) Somewhere++;
}

inline bool MaybeIn(UL head, UL o) {
  uint64_t x = KeyOf(head, o);
  uint64_t m = MaskOf(x);
  return (WordOf(o, x) & m) == m;
}

inline TailSet& TailSetOf(UL head) { return Tails[(head * 2654435761u) >> 22]; }

// The last cell remembered for head, 0 when none.
inline UL TailOf(UL head) {
  TailSet& t = TailSetOf(head);
  for (UL w = 0; w < kTailWays; w++)
    if (t.e[w].head == head) return t.e[w].last;
  return 0;
}

inline void SetTail(UL head, UL last) {
  TailSet& t = TailSetOf(head);
  for (UL w = 0; w < kTailWays; w++)
    if (t.e[w].head == head) {
      t.e[w].last = last;
      return;
    }
  t.e[t.next] = {head, last};
  t.next = (t.next + 1) % kTailWays;
}

void ClearTable() {
  if (BitsUsed) memset(Bits, 0, sizeof Bits);
  BitsUsed = false;
  Entered = 0;
  Somewhere = 0;
  memset(Tails, 0, sizeof Tails);
  WalkSteps = 0;
}

inline void MarkSeen(UL c) { Seen[c >> 6] |= 1ull << (c & 63); }
inline bool IsSeen(UL c) { return (Seen[c >> 6] >> (c & 63)) & 1; }

// Walks the ring of head as the search does, entering its attribute
// back-links and marking its cells, until the walk comes back, meets a bad
// link or goes round a loop.
void ScanRing(UL head, uint64_t* steps) {
  for (UL c : RingCells(head)) {
    if (te[c] == TeAtrLink) Enter(head, tc[c]);
    MarkSeen(c);
    ++*steps;
  }
}

void Scan() {
  ClearTable();
  UL top = tzmx < DDTC ? tzmx : DDTC;
  memset(Seen, 0, ((size_t)top / 64 + 1) * sizeof Seen[0]);
  // whole rings share no cells, so the walks together take fewer steps than
  // the store has cells; far more means damage, and the index stays off
  uint64_t steps = 0, limit = 4 * (uint64_t)top + 10000;
  for (UL h = 1; h < top; h++) {
    if (te[h] != TeHead) continue;
    ScanRing(h, &steps);
    if (steps > limit) {
      ClearTable();
      IxState = kOff;
      return;
    }
  }
  // a link outside every plain ring counts as being in any ring
  for (UL c = 1; c < top; c++)
    if (te[c] == TeAtrLink && !IsSeen(c)) Enter(0, tc[c]);
  IxState = kOn;
  Entered = 0;
}

// The index as it must be before an answer: scanned when stale, when its
// table is full, or when the searches made while it was off have walked
// about as far as a scan.
bool Ready() {
  if (IxState == kOn) {
    if (Entered < kRebuildAfter) return true;
    IxState = kStale;
  }
  if (IxState == kOff) {
    UL top = tzmx < DDTC ? tzmx : DDTC;
    if (WalkSteps < (uint64_t)top + 10000) return false;
  }
  Scan();
  return IxState == kOn;
}

}  // namespace backlinks

void AtrLinksClear() {
  using namespace backlinks;
  ClearTable();
  IxState = kOn;
  AtrLinkRing = 0;
  WordIxForget();
}

void AtrLinksForget() {
  using namespace backlinks;
  IxState = kStale;
  memset(Tails, 0, sizeof Tails);
  WordIxForget();
}

int AtrLinksScan() {
  using namespace backlinks;
  Scan();
  return IxState == kOn;
}

void AtrLinkPrefetch(UL a, UL o) {
  using namespace backlinks;
  if (IxState == kOn) __builtin_prefetch(&WordOf(o, KeyOf(a, o)));
}

void AtrLinkMade(UL after, UL o) {
  using namespace backlinks;
  if (IxState != kOn) return;  // a scan comes before the next answer
  UL head = AtrLinkRing;
  if (head == 0 && after < DDTC && te[after] == TeHead) head = after;
  Enter(head, o);
}

UL AtrLinkFastPlace(UL a, UL o) {
  using namespace backlinks;
  if (!Ready()) return 0;
  if (MaybeIn(a, o)) return 0;
  if (Somewhere && MaybeIn(0, o)) return 0;
  UL last = TailOf(a);
  if (!LinkOk(last) || te[last] == TeFree || tp[last] != a) return 0;
  return last;
}

void AtrLinkWalked(UL a, UL last, UL steps) {
  using namespace backlinks;
  if (IxState == kOff) WalkSteps += steps + 1;
  if (last) SetTail(a, last);
}

namespace backlinks {

// The head of the ring of an attribute back-link: the first plain head on
// from it (whole rings hold one, and their back-links come last), 0 when the
// walk meets a bad link or a loop first. Every cell walked is remembered with
// the head it leads to, so the links of one ring are walked once together.
UL HeadOfLink(UL c, std::unordered_map<UL, UL>& heads, std::vector<UL>& path) {
  path.clear();
  UL h = 0;
  LoopGuard g;
  for (UL x = c;; x = tp[x]) {
    if (!LinkOk(x)) break;
    if (te[x] == TeHead) {
      h = x;
      break;
    }
    auto it = heads.find(x);
    if (it != heads.end()) {
      h = it->second;
      break;
    }
    if (g.Looped(x)) break;
    path.push_back(x);
  }
  for (UL x : path) heads[x] = h;
  return h;
}

}  // namespace backlinks

// While the index is in use, a clear bit must never deny a link that is
// there: every attribute back-link is entered under the plain head of its
// ring, or under head 0. A remembered last cell that is in use and links to
// its head names a live ring.
const char* AtrLinksDisagree(UL* cell) {
  using namespace backlinks;
  if (IxState != kOn) return nullptr;
  for (const TailSet& t : Tails)
    for (const TailEntry& e : t.e) {
      if (e.head == 0 || !LinkOk(e.last) || !LinkOk(e.head)) continue;
      if (te[e.last] != TeFree && tp[e.last] == e.head && te[e.head] == TeFree) {
        *cell = e.last;
        return "the back-link index keeps the last cell of a released ring";
      }
    }
  UL top = tzmx < DDTC ? tzmx : DDTC;
  std::unordered_map<UL, UL> heads;
  std::vector<UL> path;
  constexpr uint64_t kLinks = 0x0001000100010001ull * TeAtrLink;
  for (UL c = 1; c < top; c++) {
    // four cells without a back-link are passed at once
    if ((c & 3) == 0 && c + 4 <= top && ZeroLanes(TypeWord(c) ^ kLinks) == 0) {
      c += 3;
      continue;
    }
    if (te[c] != TeAtrLink) continue;
    UL h = HeadOfLink(c, heads, path);
    UL o = tc[c];
    if ((h != 0 && MaybeIn(h, o)) || (Somewhere && MaybeIn(0, o))) continue;
    *cell = c;
    return "an attribute back-link is missing from the back-link index";
  }
  return nullptr;
}
