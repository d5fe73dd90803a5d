// Program rings: the stored program, the prepared program and the program
// copy of each call, with the marker cells that link them.
//
// The stored program is the "seq" run of a verb. On the first call it is
// copied into a ring of value cells and linked once: L verbs move to the end
// of their bracket group, "goto", "then" and "else" get the cell they jump to,
// L and T verbs the "(" of their group and the elements they take, "RETRY" and
// "EVAL" their TRY. The linked run is spliced into the verb's own ring behind
// the attribute oPVseqRel and never made again. Every call runs on a copy of
// that run in a fresh object ring, its links moved into the copy, so a call's
// results and choices never touch another call's.
#include <cstdio>
#include <vector>

#include "store/walk.h"
#include "tlan/tlan.h"

namespace programs {

// The attribute cell of a in o's ring (only the attribute runs are searched),
// 0 when there is none.
UL AtrCellOf(UL o, UL a) {
  if (!CellLive(o)) return 0;
  for (UL c : RingCells(o)) {
    if (te[c] == TeAtr && tc[c] == a) return c;
    if (te[c] == TeValLink || te[c] == TeAtrLink) return 0;
  }
  return 0;
}

}  // namespace programs

// The first unquoted value cell of (o, a), 0 when none: what a query of the
// first value answers, without answer rings.
UL FirstValCellOf(UL o, UL a) {
  UL atr = programs::AtrCellOf(o, a);
  if (atr == 0) return 0;
  for (UL c : RingCells(o, tp[atr])) {
    if (!IsRun(c)) break;
    if (IsVal(c) && !IsQuotedVal(c)) return c;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Kind tests.

namespace programs {

int KindIn(UL code, int a, int b, int c) {
  int k = KindOfWord(code);
  return k != 0 && (k == a || k == b || k == c);
}

}  // namespace programs

int IsTLanVerb(UL code) { return programs::KindIn(code, 4, 5, 6); }
int IsBuiltinVerb(UL code) { return programs::KindIn(code, 1, 2, 3); }
int IsTVerb(UL code) { return programs::KindIn(code, 3, 6, 0); }
int IsNVerb(UL code) { return programs::KindIn(code, 1, 4, 0); }

int HasProgram(UL verb) { return FirstValCellOf(verb, CdSeq) != 0; }

// One walk over the attribute runs of a verb, giving what a call asks of it.
// Only the first attribute cell of each attribute counts, as for a query.
VerbScan ScanVerb(UL verb, UL trAtr) {
  VerbScan r;
  if (!CellLive(verb)) return r;
  bool seqSeen = false, prepSeen = false, trSeen = trAtr == 0;
  UL want = 0;  // 1 seq, 2 the translated mark: the run whose first value is wanted
  for (UL c : RingCells(verb)) {
    US t = te[c];
    if (IsRun(c)) {
      // most cells: the value and marker cells of the runs
      if (want && IsVal(c) && !IsQuotedVal(c)) {
        if (want == 1) r.seqVal = c;
        else r.trVal = c;
        want = 0;
        // all three found or passed: nothing further counts
        if (seqSeen && prepSeen && trSeen) break;
      }
      continue;
    }
    if (t == TeAtr) {
      want = 0;
      UL a = tc[c];
      if (a == CdSeq && !seqSeen) {
        seqSeen = true;
        want = 1;
      } else if (a == oPVseqRel && !prepSeen) {
        prepSeen = true;
        if (LinkOk(tp[c]) && IsRun(tp[c])) r.prepAtr = c;
      } else if (a == trAtr && !trSeen) {
        trSeen = true;
        want = 2;
      }
      continue;
    }
    if (t == TeValLink || t == TeAtrLink) break;
    want = 0;
  }
  return r;
}

int HasPreparedProgram(UL verb) {
  UL atr = programs::AtrCellOf(verb, oPVseqRel);
  return atr != 0 && LinkOk(tp[atr]) && IsRun(tp[atr]);
}

int HasGroupLink(UL cell) { return FindKindCell(cell, MkGroup) != 0; }

int IsRelocLink(UL cell) {
  if (!LinkOk(cell) || (te[cell] & 0xFFF) != TeMark) return 0;
  int k = te[cell] >> 12;
  return k == MkJump || k == MkGroup || k == MkArg || k == MkTryLink;
}

// ---------------------------------------------------------------------------
// Walking helpers.

UL CellBeforeIn(UL start, UL stop, UL end) {
  UL c = start;
  for (LoopGuard g; LinkOk(c) && !g.Looped(c);) {
    UL nx = tp[c];
    if (nx == stop || nx == end) return c;
    if (nx == 0) return 0;
    c = nx;
  }
  return 0;
}

UL PrevCell(UL cell) {
  if (!LinkOk(cell)) return 0;
  UL last = cell;
  RingWalk w(cell);
  for (; w.On(); w.Step()) last = w.c;
  if (w.Closed()) return last;
  if (w.c >= DDTC) ErMsg("Warn.PreCellDanger");
  return 0;
}

UL FirstValCell(UL head) {
  if (!LinkOk(head)) return 0;
  for (UL c : RingCells(head))
    if (IsVal(c)) return c;
  return 0;
}

void PrnProgBegin(UL cell) {
  UL c = cell;
  for (int i = 0; i < 5 && LinkOk(c); i++) {
    PrnWordByCode(tc[c]);
    PrnMsg(" ");
    c = NextVal(c, 0);
  }
}

// ---------------------------------------------------------------------------
// Markers.

void SetLinkCell(UL cell, int kind) {
  if (!CellLive(cell)) return;
  UL v = tbc;
  UL m = FindKindCell(cell, kind);
  if (m) {
    tc[m] = v;
    return;
  }
  tb = cell;
  tbc = v;
  InsKindCell(kind);
}

void PutVerbResult(UL cell, UL result, UL, UL end) {
  // a cell the statement itself released (the 30 tag) takes no result
  if (!CellLive(cell)) return;
  UL target = cell;
  UL nv = NextVal(cell, end);
  if (nv && tc[nv] == CdClose) {
    UL k2 = FindKindCell(cell, MkGroup);
    if (k2 == 0) return;
    target = tc[k2];
    if (!CellLive(target)) return;
  }
  UL m = FindKindCell(target, MkResult);
  if (m) {
    if (tc[m] != result) ReleaseOvl(tc[m]);
    tc[m] = result;
    return;
  }
  tb = target;
  tbc = result;
  InsKindCell(MkResult);
}

// ---------------------------------------------------------------------------
// Preparation.

namespace programs {

// The first value cell of the program ring, 0 when there is none.
UL FirstProgCell(UL ring) { return FirstValCell(ring); }

}  // namespace programs

void LasVrb(UL ring) {
  UL x = programs::FirstProgCell(ring);
  for (LoopGuard g; x != 0 && !g.Looped(x); x = NextVal(x, ring)) {
    if (tc[x] == CdSemi) return;
    if (tc[x] != CdOpen) continue;
    UL e = NextVal(x, ring);
    if (e == 0) {
      ErMsg("Er.LasVrb-1");
      continue;
    }
    UL v = e;
    for (LoopGuard h; v != 0 && !h.Looped(v); v = NextAtLevel(v, ring))
      if (tc[v] != CdOpen && IsLVerb(tc[v])) break;
    if (v == 0) continue;
    UL vLast = FindLastAtLevel(v);
    if (vLast == 0) {
      ErMsg("Er.LasVrb0");
      continue;
    }
    UL stop = WalkAtLevel(v, ring);
    if (stop == 0) {
      ErMsg("Er.RLasVrb1");
      continue;
    }
    UL beforeStop = CellBeforeIn(x, stop, ring);
    if (beforeStop == 0) {
      ErMsg("Er.LasVrb2");
      continue;
    }
    UL beforeVerb = CellBeforeIn(x, v, ring);
    if (beforeVerb == 0 || vLast == beforeStop) continue;
    SpliceRun(beforeVerb, vLast, beforeStop);
  }
}

namespace programs {

// The first five words of the program on the screen, in brackets.
void ShowProgBegin(UL ring) {
  PrnMsg("ProgBegin[");
  PrnProgBegin(FirstProgCell(ring));
  PrnMsg("]");
}

}  // namespace programs

void LinkJumps(UL ring) {
  using namespace programs;
  for (UL x = FirstProgCell(ring); x != 0; x = NextVal(x, ring)) {
    UL w = tc[x];
    if (w == CdGoto) {
      UL name = NextVal(x, ring);
      if (name == 0) {
        ErMsg("Er.goto");
        continue;
      }
      bool found = false;
      for (UL y = FirstProgCell(ring); y != 0; y = NextVal(y, ring)) {
        if (tc[y] != CdLabel) continue;
        UL ln = NextVal(y, ring);
        if (ln == 0) {
          ErMsg("Er.label");
          continue;
        }
        if (tc[ln] != tc[name]) continue;
        tb = x;
        tbc = ln;
        InsKindCell(MkJump);
        found = true;
      }
      if (!found) {
        UL after = NextVal(name, ring);
        PrnMsgLevel(0, "Er.NotFoundLavel");
        if (after) PrnCodeLevel(0, tc[after]);
        TraceNewLine();
        TraceStr(" Er.NotFoundLavel");
        TraceWordByCode(tc[name]);
        if (after) TraceWordByCode(tc[after]);
        ShowProgBegin(ring);
        ReportError(tc[name]);
      }
    } else if (w == CdThen || w == CdElse) {
      UL a = NextAtLevel(x, ring);
      if (a == 0) continue;
      UL b = NextAtLevel(a, ring);
      if (b == 0) b = LevelStop;
      if (b == 0) continue;
      UL to6 = b;
      if (w == CdThen && tc[b] == CdElse) {
        to6 = NextAtLevel(b, ring);
        if (to6 == 0) continue;
      }
      tb = x;
      tbc = to6;
      InsKindCell(MkJump);
    }
  }
}

namespace programs {

// Links the L and T verbs of the group that opens at `open`; with only, just
// the occurrences of that verb that have no group link yet.
void LinkGroup(UL ring, UL open, UL only) {
  UL first = NextVal(open, ring);
  if (first == 0 || tc[first] == CdClose) return;
  std::vector<UL> before{first};
  UL prev = first;
  for (UL e = NextAtLevel(first, ring); e != 0; prev = e, e = NextAtLevel(e, ring)) {
    UL w = tc[e];
    bool want = only == 0 || (w == only && !HasGroupLink(e));
    if (w != CdOpen && IsLVerb(w) && want) {
      tb = e;
      tbc = open;
      InsKindCell(MkGroup);
      UL at = open;
      for (UL el : before) {
        tb = at;
        tbc = el;
        UL was = tp[at];
        InsKindCell(MkArg);
        if (tp[at] == was) return;
        at = tp[at];
      }
      return;
    }
    if (w != CdOpen && IsTVerb(w) && want) {
      tb = e;
      tbc = open;
      InsKindCell(MkGroup);
      tb = e;
      tbc = prev;
      InsKindCell(MkArg);
    }
    before.push_back(e);
    if (before.size() > 100000) return;
  }
}

}  // namespace programs

void LinkVrbArgs(UL ring) {
  using namespace programs;
  for (UL x = FirstProgCell(ring); x != 0; x = NextVal(x, ring))
    if (tc[x] == CdOpen) LinkGroup(ring, x, 0);
}

void LinkVrbArgsOf(UL ring, UL verb) {
  using namespace programs;
  if (verb == 0) return;
  for (UL x = FirstProgCell(ring); x != 0; x = NextVal(x, ring))
    if (tc[x] == CdOpen) LinkGroup(ring, x, verb);
}

// ---------------------------------------------------------------------------
// Copying.

// The map from the cells of a prepared run to their copies: open addressing
// over a table that grows with the longest program met.
namespace programs {
struct CellMap {
  std::vector<UL> keys, vals;
  size_t mask = 0;
  void Reset(size_t n) {
    size_t size = 64;
    while (size < 2 * n + 2) size <<= 1;
    if (keys.size() != size) {
      keys.assign(size, 0);
      vals.assign(size, 0);
    } else {
      std::fill(keys.begin(), keys.end(), 0);
    }
    mask = size - 1;
  }
  void Put(UL k, UL v) {
    size_t i = (k * 2654435761u) & mask;
    while (keys[i] != 0 && keys[i] != k) i = (i + 1) & mask;
    keys[i] = k;
    vals[i] = v;
  }
  UL Get(UL k) const {
    size_t i = (k * 2654435761u) & mask;
    while (keys[i] != 0) {
      if (keys[i] == k) return vals[i];
      i = (i + 1) & mask;
    }
    return 0;
  }
};
CellMap gMap;
std::vector<UL> gSrc, gDst;

// Prepares the verb's program: the linking passes over the fresh ring, then
// the run spliced in behind the verb's head or kind cell.
int Prepare(UL verb) {
  // the program's answer registers outlive the query made here
  UL keep[5] = {u1h, u2h, u3h, u4h, u5h};
  UL P = AtrValsOfTa(verb);
  u1h = keep[0];
  u2h = keep[1];
  u3h = keep[2];
  u4h = keep[3];
  u5h = keep[4];
  if (P == 0) return 0;
  LasVrb(P);
  LinkJumps(P);
  LinkVrbArgs(P);
  LinkRetryEval(P);
  MarkVerbCalls(P);
  MarkTrys(P);
  UL first = tp[P];
  UL last = P;
  RingWalk w(P);
  for (; w.On(); w.Step()) last = w.c;
  if (!w.Closed()) return 0;
  UL anchor = IsKindCell(tp[verb]) ? tp[verb] : verb;
  tp[last] = tp[anchor];
  tp[anchor] = first;
  tp[P] = P;
  tb = P;
  txch();
  return 1;
}

}  // namespace programs

UL CopyTailCell = 0;

// What the map gives for the cells of a prepared run, kept per run: the run's
// cells in order and, for each marker the copy relocates, its index in the run,
// the cell it names and the index that cell has (0: none, else index + 1). A
// copy uses it only when its own walk met the same cells and every marker it
// relocates is one of these naming the same cell; then the copy is linked as
// the map would link it, without building the map.
namespace programs {
struct RelocLink {
  UL at, target, to;
};
struct RunShape {
  UL atr = 0;
  std::vector<UL> cells;
  std::vector<RelocLink> links;
};
constexpr UL ShapeSlots = 16;  // the slot of a run: the top four bits of its hash
RunShape gShapes[ShapeSlots];

// Links the copy from the shape; false (with links not all set) when the run
// no longer has this shape.
bool iLinkFromShape(const RunShape& sh) {
  if (sh.cells.size() != gSrc.size() || sh.cells != gSrc) return false;
  size_t k = 0, nl = sh.links.size();
  for (size_t i = 0; i < gSrc.size(); i++) {
    if (!IsRelocLink(gSrc[i])) continue;
    if (k == nl || sh.links[k].at != i || tc[gSrc[i]] != sh.links[k].target) return false;
    UL to = sh.links[k].to;
    tc[gDst[i]] = to ? gDst[to - 1] : 0;
    k++;
  }
  return k == nl;
}
}  // namespace programs

UL CopyVerbProgram(UL verb) {
  using namespace programs;
  if (!LinkOk(verb) || te[verb] != TeHead) return 0;
  if (!HasPreparedProgram(verb) && !Prepare(verb)) return 0;
  UL atr = AtrCellOf(verb, oPVseqRel);
  if (atr == 0) {
    ErMsg("Er.No.oPVseqRel");
    return 0;
  }
  UL copy = onew();
  if (copy == 0) return 0;
  UL tail = InsCell(copy, TeAtr, CdCopyAtr);
  if (tail == 0) {
    oDelRing(copy);
    return 0;
  }
  UL head = tail;
  gSrc.clear();
  gDst.clear();
  for (UL c : RingCells(verb, tp[atr])) {
    if (!IsRun(c)) break;
    UL d = InsCell(tail, te[c], tc[c]);
    if (d == 0) {
      oDelRing(copy);
      return 0;
    }
    gSrc.push_back(c);
    gDst.push_back(d);
    tail = d;
  }
  RunShape& sh = gShapes[((atr * 2654435761u) >> 28) & (ShapeSlots - 1)];
  if (sh.atr != atr || !iLinkFromShape(sh)) {
    // the map: each cell of the run to its index + 1 (the last one where a
    // cell comes twice)
    gMap.Reset(gSrc.size());
    for (size_t i = 0; i < gSrc.size(); i++) gMap.Put(gSrc[i], (UL)i + 1);
    sh.atr = atr;
    sh.cells = gSrc;
    sh.links.clear();
    for (size_t i = 0; i < gSrc.size(); i++) {
      if (!IsRelocLink(gSrc[i])) continue;
      UL to = gMap.Get(tc[gSrc[i]]);
      tc[gDst[i]] = to ? gDst[to - 1] : 0;
      sh.links.push_back(RelocLink{(UL)i, tc[gSrc[i]], to});
    }
  }
  ProgStartCell = tp[head] != copy ? tp[head] : 0;
  CopyTailCell = tail;
  return copy;
}
