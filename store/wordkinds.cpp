// Word kinds, marker cells and walking a program ring at one bracket depth.
//
// A declared word has a kind cell right after its head: type 6 with the kind
// in bits 12-15, its value the value of the declaration (for a built-in verb
// its primitive number). A program ring holds one value cell per element; the
// marker cells hung after an element (type 0x1CA, a marker kind in bits 12-15)
// are its attachment cells. The level walk treats a bracket group as one
// element: from an element it gives the next element at the same depth.
//
// A verb is asked for by name from the rooms below the interpreter: defined
// when its word has a kind cell, and run through the interpreter's hook.
#include <string>

#include "store/store.h"
#include "store/walk.h"

UL LevelStop = 0;

double (*TLanVerbHook)(unsigned sentence) = nullptr;

double RunTLanSentence(unsigned sentence) { return TLanVerbHook ? TLanVerbHook(sentence) : 0.0; }

bool VerbDefinedOrSay(const char* verb, const char* label, void (*say)(const char*)) {
  if (UL w = FindWordCode(verb); w != 0 && KindOfWord(w) != 0) return true;
  const std::string m = std::string(label) + verb + " ";
  if (SaidOnce("MissingVerb", m.c_str())) {
    say(m.c_str());
    PrnLabelNum(m.c_str(), 0);
  }
  return false;
}

void ForgetMissingVerbs() { ForgetSaidOnce("MissingVerb"); }

void SetWordKind(UL cell, int kind) {
  if (cell == 0 || cell >= DDTC || te[cell] == TeFree) {
    ErMsgN("Er.SetWordKind=%ld", (long)cell);
    return;
  }
  te[cell] = (US)(TeKind + (kind & 15) * 0x1000);
}

int WordKind(UL cell) { return cell < DDTC ? te[cell] >> 12 : 0; }

int IsLVerb(UL code) {
  if (code == 0 || code >= DDTC) return 0;
  UL k = tp[code];
  if (!LinkOk(k) || k == code || (te[k] & 6) != 6) return 0;
  int kind = te[k] >> 12;
  return kind == 2 || kind == 5;
}

void InsKindCell(int kind) {
  tbe = (US)(TeMark + (kind & 15) * 0x1000);
  tim();
}

namespace wordkinds {

// The attachment cells of an element: after the cell when it is a value cell,
// from the cell itself otherwise. *prev gets the cell before the match.
UL KindCellOf(UL cell, int kind, UL* prev) {
  *prev = 0;
  if (cell == 0 || cell >= DDTC) return 0;
  UL p = 0, c = cell;
  if (IsVal(cell)) {
    p = cell;
    c = tp[cell];
  }
  for (LoopGuard g; !g.Looped(c);) {
    if (!LinkOk(c) || !IsAttach(c)) return 0;
    if ((te[c] >> 12) == kind) {
      *prev = p;
      return c;
    }
    p = c;
    c = tp[c];
    if (c == cell) return 0;
  }
  return 0;
}

}  // namespace wordkinds

UL FindKindCell(UL cell, int kind) {
  UL prev;
  return wordkinds::KindCellOf(cell, kind, &prev);
}

UL FindKindCellPrev(UL cell, int kind) {
  UL prev;
  return wordkinds::KindCellOf(cell, kind, &prev) ? prev : 0;
}

UL NextAtLevel(UL c, UL end) {
  LevelStop = 0;
  if (c == end) return 0;
  if (c == 0 || c >= tzmx || c >= DDTC) return 0;
  int depth = 0;
  bool opened = false, seen = false;
  if (IsVal(c)) {
    seen = true;
    if (tc[c] == CdOpen) depth = 1;
    else if (tc[c] == CdClose) depth = -1;
    else if (tc[c] == CdSemi) {
      LevelStop = c;
      return 0;
    }
  }
  for (LoopGuard g; !g.Looped(c);) {
    c = tp[c];
    if (c == 0 || c >= tzmx || c == end) return 0;
    if (!IsVal(c)) continue;
    UL v = tc[c];
    if (depth == 0 && seen && !opened) {
      if (v == CdOpen) return c;
      if (v == CdClose) {
        LevelStop = c;
        return 0;
      }
    }
    seen = true;
    if (v == CdOpen) {
      depth++;
      opened = true;
    } else if (v == CdClose) {
      depth--;
    }
    if (depth == 0) {
      if (v == CdClose) {
        // the group the walk opened is closed: the element after it
        for (LoopGuard h; !h.Looped(c);) {
          c = tp[c];
          if (c == 0 || c >= tzmx || c == end) return 0;
          if (!IsVal(c)) continue;
          if (tc[c] == CdClose || tc[c] == CdSemi) {
            LevelStop = c;
            return 0;
          }
          return c;
        }
        return 0;
      }
      if (v == CdOpen) return 0;
      if (v == CdSemi) {
        LevelStop = c;
        return 0;
      }
      return c;
    }
    if (depth < 0) return 0;
  }
  return 0;
}

UL WalkAtLevel(UL c, UL end) {
  for (LoopGuard g; c != 0 && c < tzmx && !g.Looped(c);) {
    c = NextAtLevel(c, end);
    if (c == 0) return LevelStop;
  }
  return 0;
}

UL FindLastAtLevel(UL c) {
  if (c == 0 || c >= tzmx || c >= DDTC) return 0;
  UL nx = tp[c];
  if (!LinkOk(nx) || nx >= tzmx) return 0;
  if (IsVal(c) && IsVal(nx)) return c;
  UL cand = IsVal(c) ? nx : c;
  for (LoopGuard g; !g.Looped(cand);) {
    UL x = tp[cand];
    if (x == 0 || x >= tzmx || x == c) return 0;
    if (!IsAttach(x)) return cand;
    cand = x;
  }
  return 0;
}

void SpliceRun(UL a, UL b, UL c) {
  if (b == c) return;
  UL cells[3] = {a, b, c};
  for (UL x : cells) {
    if (x == 0 || x >= DDTC || te[x] == TeFree) {
      ErMsgN("Er.SpliceRun=%ld", (long)x);
      return;
    }
  }
  UL pa = tp[a], pb = tp[b], pc = tp[c];
  tp[a] = pb;
  tp[b] = pc;
  tp[c] = pa;
}
