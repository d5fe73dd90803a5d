// Built-in primitives 161 to 173 on the cells of rings: freeing, inserting,
// copying and finding cells. The walks that are given two cells of a ring
// first make sure the second follows the first, so a cell that is not there
// ends the walk instead of letting it run round the ring.
#include <vector>

#include "store/walk.h"
#include "tlan/primitives/primitives.h"

namespace primitives_rings {

// 1 when b is met walking on from a (a itself excluded) before the walk comes
// back to a, ends or loops.
bool Follows(UL a, UL b) {
  if (!CellLive(a) || b == 0) return false;
  for (UL c : LiveRingCells(a))
    if (c == b) return true;
  return false;
}

// Row 169: the values of a0's cells from the first up to and including a1,
// inserted after a2 in order. When a1 is not in the ring every value up to
// the head is copied; the values are read before the first insert, so a2
// inside the run changes nothing of what is copied.
void CopyRunAfter(UL ring, UL last, UL at) {
  if (!CellLive(ring) || !CellLive(at)) return;
  std::vector<UL> vals;
  for (UL c : LiveRingCells(ring)) {
    vals.push_back(tc[c]);
    if (c == last) break;
  }
  if (!iRoomFor((UL)vals.size())) {
    ReportNoRoom();
    return;
  }
  UL p = at;
  for (UL v : vals) {
    tb = p;
    tbe = TeList;
    tbc = v;
    tim();
    p = tp[p];
  }
}

// Rows 171 and 172: frees the cells after a0 up to a1 (171 also a1 itself).
// A link of 0 or past the store ends it; an a1 that does not follow a0 frees
// nothing.
void FreeRunAfter(UL a0, UL a1, bool inclusive) {
  if (a1 == a0 || !Follows(a0, a1)) return;
  for (UL n = 0; n < DDTC; n++) {
    UL nx = tp[a0];
    if (!LinkOk(nx) || nx == a0) return;
    if (nx == a1 && !inclusive) return;
    tb = a0;
    ter();
    if (nx == a1) return;
  }
}

UL FindFrom(UL ring, UL cell, UL v, bool before) {
  if (!CellLive(ring) || !CellLive(cell)) return 0;
  UL p = cell;
  for (UL c : LiveRingCells(ring, tp[cell])) {
    if (tc[c] == v) return before ? p : c;
    p = c;
  }
  return 0;
}

}  // namespace primitives_rings

void PvDelCellAfter(const PrimCall&) {
  UL a = ArgC(0);
  if (CellLive(a)) {
    tb = a;
    ter();
  }
  SetCode(a);
}

void PvPrevOfVal(const PrimCall&) { SetCode(PrevOfVal(ArgC(0), ArgC(1))); }

void PvSpliceRunVb(const PrimCall&) {
  SpliceRunVb(ArgC(0), ArgC(1), ArgC(2));
  SetCode(1);
}

void PvMoveRingInto(const PrimCall&) { SetCode((UL)MoveRingInto(ArgC(0), ArgC(1))); }
void PvRingHasAtr(const PrimCall&) { SetCodeTest(RingHasAtr(ArgC(0), ArgC(1))); }

void PvSetValAt(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  if (b != 0 && CellLive(b)) {
    AtrLinkTouched(b);
    tc[b] = a;
  }
  SetCode(a);
}

void PvLastButOneCell(const PrimCall&) { SetCode(LastButOneCell(ArgC(0))); }

void PvInsertValAfter(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  if (b != 0 && CellLive(b)) {
    if (iRoomFor(1)) {
      tb = b;
      tbe = TeList;
      tbc = a;
      tim();
    } else {
      ReportNoRoom();
    }
  }
  SetCode(a);
}

void PvCopyRunAfter(const PrimCall&) {
  UL c = ArgC(2);
  primitives_rings::CopyRunAfter(ArgC(0), ArgC(1), c);
  SetCode(c);
}

void PvFindValFrom(const PrimCall&) { SetCode(primitives_rings::FindFrom(ArgC(0), ArgC(1), ArgC(2), false)); }
void PvFindValBefore(const PrimCall&) { SetCode(primitives_rings::FindFrom(ArgC(0), ArgC(1), ArgC(2), true)); }

void PvFreeRunThrough(const PrimCall&) {
  UL a = ArgC(0);
  primitives_rings::FreeRunAfter(a, ArgC(1), true);
  SetCode(a);
}

void PvFreeRunBefore(const PrimCall&) {
  UL a = ArgC(0);
  primitives_rings::FreeRunAfter(a, ArgC(1), false);
  SetCode(a);
}
