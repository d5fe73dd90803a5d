// The built-in verb executor: runs one statement whose verb is built in.
//
// Seven fixed words run here by their codes ("varex", "varin", the 30 tag of
// an embedded local variable, 68, "TRY", "RETRY", "EVAL"); every other
// built-in verb runs by its primitive number, through the table made from
// primitives.def: the number indexes the row, the row's fetch brings the
// arguments into the slots and its routine runs. The executor owns the
// argument ring from the call on and releases it exactly once on every path;
// the statement's result is what it leaves in ResultRegister.
//
// A row that is declared but not built says so the first time it runs
// ("NotYetAvailable.<name>", the name being its routine's) and gives the
// number 0; a number past the table says "NotYetAvailable.Primitive=<n>".
#include <cstdio>

#include "store/store.h"
#include "tlan/primitives/primitives.h"

void SetNumber(double v) { ResultRegister = PutCompiledResult(v); }

void SetAnsNumber(double v) {
  SetNumber(v);
  ResultVariable = ResultRegister;
}

UL ArgWord(UL ring, int k) {
  if (ring == 0 || ring >= DDTC) return 0;
  UL c = tp[ring];
  for (int i = 0; i < k; i++) {
    if (c == ring || c == 0 || c >= DDTC) return 0;
    c = tp[c];
  }
  return (c == ring || c == 0 || c >= DDTC) ? 0 : tc[c];
}

void ReleaseArgs(UL ring) {
  if (ring == 0 || ring >= DDTC || te[ring] == TeFree) return;
  FreeArgNumRings(ring);
  oDelRing(ring);
}

bool CellArgOk(UL c) {
  if (!iCellInRange(c, "CellArg")) return false;
  if (c == 0 || te[c] == TeFree) {
    ErMsgN("Er.CellArg=%ld", (long)c);
    return false;
  }
  return true;
}

void BadVarExit(const char* fmt, UL v, UL ring) {
  ErMsgN(fmt, (long)v, v);
  ReleaseArgs(ring);
  SetCode(v);
}

namespace executor {

// The 30 tag: deletes the listed local variable after it and takes both cells
// out of the running program.
void DelEmbeddedVar(UL cell) {
  UL vc = tp[cell];
  if (vc == 0 || vc >= DDTC || te[vc] != TeVal) {
    ErMsg("Er.DelVar");
    return;
  }
  UL v = tc[vc];
  if (v != 0 && v < DDTC) oValiDelRing(v);
  NextStmtReg = NextVal(vc, oPVc);
  UL before = CellBeforeIn(oPVc, cell, oPVc);
  if (before == 0 || tp[before] != cell) {
    ErMsg("Er.DelVar");
    return;
  }
  tb = before;
  ter();
  ter();
}

void RunTry(UL cell) {
  UL ln = TtLineOfStack(ovel);
  if (ln == 0) {
    ErMsg("Er.htry.LineTt");
    return;
  }
  UL line = ln - 1;
  TryLineReg = line;
  TryStmtReg = cell;
  TryRetryFlag = 0;
  pvTRY(u1h, u4h, u2h, line);
  UL label = NextVal(cell, oPVc);
  if (label) {
    tbc = ChosenValue;
    SetLinkCell(label, MkResult);
  }
}

void RunRetryEval(UL cell, UL mode) {
  UL m9 = FindKindCell(cell, MkTryLink);
  if (m9 == 0) return;
  UL t = tc[m9];
  UL m11 = FindKindCell(t, MkTryRec);
  if (m11 == 0 || tc[m11] == 0) return;
  UL rec = tc[m11];
  // slot 8 of the record: its retry flag
  UL c = rec;
  for (int i = 0; i < 8 && c != 0 && c < DDTC; i++) c = tp[c];
  if (c == 0 || c >= DDTC || c == rec) return;
  UL retry = tc[c] & 0xFFFF;
  UL ln = TtLineOfStack(ovel);
  if (ln == 0) {
    ErMsg("Er.hrtry.LineTt");
    return;
  }
  if (RetryEval(mode, ln - 1, retry, cell)) {
    UL label = NextVal(t, oPVc);
    if (label) {
      tbc = ChosenValue;
      SetLinkCell(label, MkResult);
    }
  }
}

}  // namespace executor

// Rows 0 and 13 have no body: the arguments are fetched and released and
// the result stays as it was.
void PvNoBody(const PrimCall&) {}

constexpr PrimRow PrimRows[] = {
#define PRIM(n, name, fetch, fn) {n, #name, PrimFetch::fetch, fn, nullptr, 0, "", PrimOut::Num, EntryOut::Res, false},
#define LATER(n, name) {n, #name, PrimFetch::Ord, nullptr, nullptr, 0, "", PrimOut::Num, EntryOut::Res, false},
#define BODY(n, name, k, kinds, out, eout) \
  {n, #name, PrimFetch::Ord, PvBody, Pb##n, k, kinds, PrimOut::out, EntryOut::eout, true},
#define LATER_ENTRY(n, name, k, kinds) \
  {n, #name, PrimFetch::Ord, nullptr, nullptr, k, kinds, PrimOut::Num, EntryOut::Res, true},
#include "tlan/primitives/primitives.def"
#undef PRIM
#undef LATER
#undef BODY
#undef LATER_ENTRY
};
const UL PrimRowCount = sizeof PrimRows / sizeof PrimRows[0];

namespace executor {

// The number indexes the table, so a row out of place would run for another
// number: the build stops on it.
constexpr bool RowsInPlace() {
  for (UL n = 0; n < sizeof PrimRows / sizeof PrimRows[0]; n++)
    if (PrimRows[n].number != n) return false;
  return true;
}

}  // namespace executor
static_assert(executor::RowsInPlace(), "primitives.def: a row is out of order or missing");

namespace executor {

// Every number from 366 to 719 has an entry except these, which compiled
// words never call; the count of a row is the length of its kinds.
constexpr bool EntriesWhole() {
  constexpr UL kNone[] = {399, 418, 420, 431, 432, 434, 437, 440, 442, 443, 444, 446, 447, 448, 449, 450};
  for (UL n = 0; n < sizeof PrimRows / sizeof PrimRows[0]; n++) {
    bool want = n >= 366 && n <= 719;
    for (UL x : kNone)
      if (x == n) want = false;
    if (PrimRows[n].entry != want) return false;
    UL len = 0;
    while (PrimRows[n].kinds[len] != 0) {
      char c = PrimRows[n].kinds[len++];
      if (c != 'n' && c != 't' && c != 'x') return false;
    }
    if (len != PrimRows[n].count || len > 9) return false;
  }
  return sizeof PrimRows / sizeof PrimRows[0] == 720;
}

}  // namespace executor
static_assert(executor::EntriesWhole(),
              "primitives.def: an entry is missing, extra, or its kinds do not match its count");

void SayRowNotYet(const PrimRow& row) {
  if (!SaidOnceN("PrimRow", row.number)) return;
  char buf[96];
  snprintf(buf, sizeof buf, "NotYetAvailable.%s", row.name);
  ErMsg(buf);
}

void ExecuteBuiltinVerb(US, UL cell, UL prim, UL ring, UL prog) {
  using namespace executor;
  if (cell == 0 || cell >= DDTC) {
    ErMsg("ErExeP-BadAdr");
    return;
  }
  CountInterpretedUse(prim);
  UL w = tc[cell];
  switch (w) {
    case CdVarex: {
      UL v = ArgWord(ring, 0);
      if (v != 0 && v < DDTC && IfVar(v)) {
        PrnMsgLevel(3, "Warn.Dupl.varex:");
        PrnCodeLevel(3, v);
      } else {
        DefVar(v);
      }
      ReleaseArgs(ring);
      SetCode(1);
      return;
    }
    case CdVarin: {
      UL v = ArgWord(ring, 0);
      LocalNumVar(oPVc, v);
      ReleaseArgs(ring);
      SetCode(1);
      return;
    }
    case CdVarTag:
      DelEmbeddedVar(cell);
      ReleaseArgs(ring);
      return;
    case CdAnswerWord:
      ReleaseArgs(ring);
      SetCode(ResultVariable);
      return;
    case CdTry:
      ReleaseArgs(ring);
      RunTry(cell);
      return;
    case CdRetry:
    case CdEval:
      ReleaseArgs(ring);
      RunRetryEval(cell, w == CdEval ? 1 : 0);
      return;
    default:
      break;
  }
  const PrimRow* row = PrimRowOf(prim);
  if (row == nullptr) {
    FetchArgs(ring);
    NotYetAvailable("Primitive", (long)prim);
    return;
  }
  switch (row->fetch) {
    case PrimFetch::Ord: FetchArgs(ring); break;
    case PrimFetch::Codes: FetchArgCodes(ring); break;
    case PrimFetch::Keep: GAFTAR(ring); break;
    case PrimFetch::None: break;
  }
  if (row->run == nullptr) {
    SayRowNotYet(*row);
    SetNumber(0.0);
    return;
  }
  row->run(PrimCall{prim, cell, ring, prog});
}
