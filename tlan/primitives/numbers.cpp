// The rows of the built-in primitives that compute with numbers, test and
// compare, handle number variables and their declarations, declare verbs at
// run time, print, and set the switches of the interpreter, the reader and
// the backtracking.
//
// Most rows fetch their arguments into the slots, release them and then work
// from the slots. Rows that need the argument word as written (a variable to
// set, a word to declare) read it from the argument ring and release after
// their work; 30, 31 and 91 do not fetch at all.
#include <cmath>
#include <cstdio>
#include <vector>

#include "store/walk.h"
#include "tlan/primitives/primitives.h"

static inline bool BadCell(UL c) { return c == 0 || c >= DDTC; }

// The elements of a ring, as far as it goes.
static std::vector<UL> RingValues(UL ring, size_t limit = 1000000) {
  std::vector<UL> v;
  if (BadCell(ring) || te[ring] == TeFree) return v;
  UL c = tp[ring];
  for (LoopGuard g; c != ring && !BadCell(c) && te[c] != TeFree && !g.Looped(c) && v.size() < limit;
       c = tp[c])
    v.push_back(tc[c]);
  return v;
}

// A 32-bit signed integer of a double cut toward zero; NaN gives 0.
static double Trunc32(double x) {
  if (!(x == x)) return 0;
  double t = std::trunc(x);
  if (t > 2147483647.0) return 2147483647.0;
  if (t < -2147483648.0) return -2147483648.0;
  return t;
}

// a0 to the power n by repeated multiplication, as the row defines it; the
// loop ends once the product can no longer change its course (0, infinite,
// not a number, or a factor of magnitude 1), so a huge n ends at once.
static double PowerN(double a, int64_t n) {
  double r = 1.0;
  if (a == 1.0) return 1.0;
  if (a == -1.0) return (n % 2) ? -1.0 : 1.0;
  for (int64_t i = 0; i < n; i++) {
    r *= a;
    if (r == 0.0 || std::isinf(r) || r != r) break;
  }
  return r;
}

// Prints the characters of a word one way or another; 1 when it has some.
static int PrnWordChars(UL code, int how) {
  if (BadCell(code) || !dCodeToChars(code)) return 0;
  char buf[160];
  if (how == 0) {
    snprintf(buf, sizeof buf, " %s", (const char*)WordBuf);
    PrnMsg(buf);
  } else {
    char text[101];
    snprintf(text, sizeof text, "%s", (const char*)WordBuf);
    for (const char* p = text; *p; p++) {
      snprintf(buf, sizeof buf, "%c", *p);
      PrnMsg(buf);
    }
  }
  return 1;
}

// Declares w a TLan-defined verb of the kind at run time: a kind cell holding
// 100 right after its head, whether or not it had one.
static void DeclareRunTimeVerb(UL w, int kind, const char* label, UL prog) {
  if (BadCell(w) || te[w] == TeFree || te[w] == TeList) {
    ErMsgN("Er.DeclrPVb=%ld", (long)w, w);
    return;
  }
  TraceLabelNumber(label, 0);
  TraceWord(w);
  tb = w;
  tbe = TeKind;
  tbc = 100;
  UL was = tp[w];
  tim();
  if (tp[w] == was) return;
  SetWordKind(tp[w], kind);
  if (kind != 4 && prog) LinkVrbArgsOf(prog, w);
}

static void UndeclareVerb(UL w) {
  if (BadCell(w) || te[w] == TeFree) return;
  if (tp[w] != w && IsKindCell(tp[w])) {
    tb = w;
    ter();
  }
}

// Primitive 2: v takes the number of w (a number variable's pair, a temporary
// number ring's pair, or the code w itself).
static void SetqWord(UL ring) {
  GAFTAR(ring);
  UL v = ArgWord(ring, 0);
  if (BadCell(v) || !IfVar(v)) {
    ErMsgN("Er.NotVar_setq.l1=%ld", (long)v, v);
    TraceLabelInt(" Er.NotVar_setq.", 0);
    if (v) TraceWordByCode(v);
    ReleaseArgs(ring);
    SetCode(v);
    return;
  }
  UL w = ArgWord(ring, 1);
  UL m, e;
  if (w < DDTC && w != 0 && CheckVarCode(w)) {
    m = NumMant;
    e = NumExp;
  } else if (IsTempNumRing(w)) {
    m = tc[w];
    e = tc[tp[w]];
  } else {
    DoubleToNumber((double)w);
    m = NumMant;
    e = NumExp;
  }
  oPutVar(v, m, e);
  ReleaseArgs(ring);
  SetCode(v);
}

// Primitive 29: the number of the variable whose code v holds.
static void ReadThroughVar(UL ring) {
  GAFTAR(ring);
  UL v = ArgWord(ring, 0);
  if (BadCell(v) || !CheckVarCode(v)) ErMsgN("NotVar.l1=%ld", (long)v, v);
  if (BadCell(v) || !GetVarNumber(v)) {
    ErMsgN("NotVar2.l1=%ld", (long)v, v);
    VarNumber = 0.0;
  }
  double x = VarNumber;
  UL u = (x >= 0 && x < 4294967296.0) ? (UL)x : 0;
  if (u == 0 || u >= DDTC || !GetVarNumber(u)) NumMant = NumExp = 0;
  UL m = NumMant, e = NumExp;
  ReleaseArgs(ring);
  ResultRegister = ResultVariable = PutPoolPair(m, e);
}

// Rows whose first argument word must be a number variable (77 to 80, 90).
static void VarCodeRow(UL prim, UL ring) {
  GAFTAR(ring);
  UL v = ArgWord(ring, 0);
  if (BadCell(v) || !IfVar(v)) {
    BadVarExit("Er.tVARCODE.NotVar.l1=%ld", v, ring);
    return;
  }
  switch (prim) {
    case 77:
    case 90:
      EmptyRing(v);
      break;
    case 78:
      snprintf(MsgBuf, sizeof MsgBuf, "tVARCODE=%ld", (long)v);
      PrnMsg(MsgBuf);
      break;
    case 79:
      tb = v;
      tring();
      break;
    case 80:
      DoubleToNumber((double)v);
      oPutVar(v, NumMant, NumExp);
      break;
  }
  ReleaseArgs(ring);
  SetCode(v);
}

int RunWordPrimitive(UL prim, UL cell, UL ring, UL prog) {
  (void)cell;
  switch (prim) {
    // Arithmetic.
    case 1: case 4: case 5: case 6: case 7: case 59: case 60: case 61: case 62: case 63:
    case 96: case 97: {
      FetchArgs(ring);
      double a = ArgX(0), b = ArgX(1);
      double r = 0;
      switch (prim) {
        case 1: r = a + b; break;
        case 4: r = a - b; break;
        case 5: r = a * b; break;
        case 6: r = a / b; break;
        case 7: {
          int64_t x = ArgI(0), y = ArgI(1);
          if (y == 0) {
            ErMsgN("Er.ModByZero=%ld", (long)x);
            r = 0;
          } else {
            r = (double)(x % y);
          }
          break;
        }
        case 59: r = std::sin(a); break;
        case 60: r = std::cos(a); break;
        case 61: r = std::tan(a); break;
        case 62: r = std::sqrt(a); break;
        case 63: {
          int64_t n = ArgI(1);
          if (n < 0) {
            ErMsgN("Er.PowNegExp=%ld", (long)n);
            r = 0;
          } else {
            r = PowerN(a, n);
          }
          break;
        }
        case 96: r = Trunc32(a); break;
        case 97: r = Trunc32(a + 0.5); break;
      }
      SetNumber(r);
      return 1;
    }

    // Tests and comparisons.
    case 8: case 9: case 15: case 16: case 17: case 18: case 19: case 20: case 56: case 57:
    case 69: case 92: case 93: case 94: case 95: {
      FetchArgs(ring);
      double a = ArgX(0), b = ArgX(1);
      // the integer and 32-bit forms of the arguments, made only by the rows
      // that compare them
      auto i = [] { return ArgI(0); };
      auto j = [] { return ArgI(1); };
      auto p = [a] { return (int32_t)Trunc32(a + 1.5); };
      auto q = [b] { return (int32_t)Trunc32(b + 1.5); };
      bool t = false;
      switch (prim) {
        case 8: t = i() == 1 && j() == 1; break;
        case 9: t = i() == 1 || j() == 1; break;
        case 15: t = a == b; break;
        case 16: t = a != b; break;
        case 17: t = a >= b; break;
        case 18: t = a > b; break;
        case 19: t = a <= b; break;
        case 20: t = a < b; break;
        case 56:
          LogicalTimeTick();
          t = i() == j();
          break;
        case 57: t = i() != j(); break;
        case 69: t = i() != 1; break;
        case 92: t = p() >= q(); break;
        case 93: t = p() > q(); break;
        case 94: t = p() <= q(); break;
        case 95: t = p() < q(); break;
      }
      SetTest(t);
      return 1;
    }
    case 68:
      FetchArgs(ring);
      oifret = ArgC(0);
      return 1;
    case 112:
      FetchArgs(ring);
      SetCodeTest(ArgC(0) < DDTC && IfVar(ArgC(0)));
      return 1;
    case 115:
      FetchArgs(ring);
      oifret = ArgI(0) == ArgI(1) ? 1 : 0;
      SetAnsCode(oifret);
      return 1;

    // Number variables and variable declarations.
    case 2:
      SetqWord(ring);
      return 1;
    case 21:
      FetchArgs(ring);
      SetAnsNumber(ArgX(0));
      return 1;
    case 26: {
      GAFTAR(ring);
      UL v = ArgWord(ring, 0);
      if (BadCell(v) || !IfVar(v)) {
        BadVarExit("NotVar.l1=%ld", v, ring);
        return 1;
      }
      DoubleToNumber((double)ChosenValue);
      oPutVar(v, NumMant, NumExp);
      ReleaseArgs(ring);
      SetCode(v);
      return 1;
    }
    case 27: {
      GAFTAR(ring);
      UL v = ArgWord(ring, 0);
      double x = 0;
      if (!BadCell(v) && CheckVarCode(v)) x = NumberToDouble(NumMant, NumExp);
      else ErMsgN("NotVar.l1=%ld", (long)v, v);
      ReleaseArgs(ring);
      SetAnsNumber(x);
      return 1;
    }
    case 29:
      ReadThroughVar(ring);
      return 1;
    case 30: {
      UL v = ArgWord(ring, 0);
      if (!BadCell(v) && te[v] != TeFree) MarkListRing(v);
      ReleaseArgs(ring);
      SetCode(1);
      return 1;
    }
    case 31: {
      UL v = ArgWord(ring, 0);
      LocalListVar(oPVc, v);
      ReleaseArgs(ring);
      SetCode(1);
      return 1;
    }
    case 64: {
      GAFTAR(ring);
      UL v = ArgWord(ring, 0);
      ReleaseArgs(ring);
      SetNumber((double)v);
      return 1;
    }
    case 77: case 78: case 79: case 80: case 90:
      VarCodeRow(prim, ring);
      return 1;
    case 89: {
      FetchArgs(ring);
      UL a = ArgC(0);
      DefVar(a);
      SetCode(a);
      return 1;
    }
    case 91: {
      UL v = ArgWord(ring, 0);
      if (BadCell(v) || !IfVar(v)) {
        BadVarExit("Er.tVARCODE.NotVar.l1=%ld", v, ring);
        return 1;
      }
      ReleaseArgs(ring);
      SetNumber((double)v);
      return 1;
    }
    case 107: case 108: case 109: {
      FetchArgs(ring);
      UL a = ArgC(0);
      for (UL x : RingValues(a)) {
        if (prim == 107) LocalNumVar(oPVc, x);
        else if (prim == 108) DefVar(x);
        else LocalListVar(oPVc, x);
      }
      SetNumber((double)a);
      return 1;
    }
    case 153: {
      FetchArgs(ring);
      UL a = ArgC(0);
      double x = (!BadCell(a) && GetVarNumber(a)) ? VarNumber : 0.0;
      SetNumber(x);
      return 1;
    }
    case 154: {
      FetchArgs(ring);
      double x = ArgX(0);
      UL v = onew();
      if (v == 0) {
        SetNumber(0);
        return 1;
      }
      tc[v] = 3;
      DefVar(v);
      DoubleToNumber(x);
      oPutVar(v, NumMant, NumExp);
      SetNumber((double)v);
      return 1;
    }

    // Verb declarations at run time.
    case 137: case 139: case 141: {
      FetchArgs(ring);
      UL w = ArgC(0);
      int kind = prim == 137 ? 4 : prim == 139 ? 6 : 5;
      const char* label = prim == 137 ? "iMs.DeclrPVbN" : prim == 139 ? "iMs.DeclrPVbT" : "iMs.DeclrPVbL";
      DeclareRunTimeVerb(w, kind, label, prog);
      SetCode(w);
      return 1;
    }
    case 138: case 140: case 142: {
      FetchArgs(ring);
      UL w = ArgC(0);
      UndeclareVerb(w);
      SetCode(w);
      return 1;
    }

    // Printing and trace.
    case 3: {
      FetchArgs(ring);
      snprintf(MsgBuf, sizeof MsgBuf, " %f", ArgX(0));
      PrnMsg(MsgBuf);
      SetNumber(ArgX(0));
      return 1;
    }
    case 10: {
      FetchArgs(ring);
      SetNumber(PrnWordChars(ArgC(0), 0));
      return 1;
    }
    case 48: {
      FetchArgs(ring);
      UL a = ArgC(0);
      PrnMsg("[");
      for (UL v : RingValues(a)) {
        PrnWordByCode(v);
        snprintf(MsgBuf, sizeof MsgBuf, "=%ld", (long)v);
        PrnMsg(MsgBuf);
      }
      PrnMsg("]");
      SetAnsCode(a);
      return 1;
    }
    case 54: case 157: {
      FetchArgs(ring);
      UL a = ArgC(0);
      if (prim == 54) {
        tb = a;
        tring();
      } else {
        ShowAryNums(a);
      }
      SetAnsCode(a);
      return 1;
    }
    case 101: {
      FetchArgs(ring);
      UL a = ArgC(0);
      snprintf(MsgBuf, sizeof MsgBuf, "(%ld)", (long)a);
      PrnMsg(MsgBuf);
      SetNumber(PrnWordChars(a, 0));
      return 1;
    }
    case 103: {
      FetchArgs(ring);
      SetNumber(PrnWordChars(ArgC(0), 1));
      return 1;
    }
    case 104:
      FetchArgs(ring);
      PrnNewLine();
      SetNumber(0);
      return 1;
    case 105:
      FetchArgs(ring);
      PrnMsg(" ");
      SetNumber(0);
      return 1;
    case 106: {
      FetchArgs(ring);
      UL a = ArgC(0);
      std::vector<UL> v = RingValues(a, 400);
      for (size_t i = 0; i < v.size() && i < 399; i++) PrnWordByCode(v[i]);
      if (v.size() >= 400) TraceLabelNumber("WrEr.mprintwForcedStop", 400);
      SetNumber((double)a);
      return 1;
    }
    case 124: {
      FetchArgs(ring);
      UL a = ArgC(0);
      if (a < DDTC) PrnCellFields(a);
      else iCellInRange(a, "PV124");
      SetNumber((double)a);
      return 1;
    }
    case 143: {
      FetchArgs(ring);
      PrnFmtNum((long)ArgI(0), (long)ArgI(1), ArgC(2), ArgX(3));
      SetNumber(ArgX(3));
      return 1;
    }
    case 146:
      FetchArgs(ring);
      VerbLog();
      SetNumber(1);
      return 1;

    // Settings.
    case 22: case 23: case 24: case 25: case 145: case 147: case 148: case 149: case 150: {
      FetchArgs(ring);
      UL a = ArgC(0);
      switch (prim) {
        case 22: TrySearchMode = a; break;
        case 23: TryScoreReg = a; break;
        case 24: TryStepLimit = a; break;
        case 25: {
          to = 0;
          ta = CdOtherName;
          tv = a;
          UL o = otq1First();
          if (o) {
            QueueProcObj(o);
            QueuedObj = o;
          }
          break;
        }
        case 145: ErrPrintLevel = a; break;
        case 147: VerbEchoSw = a; break;
        case 148: ShowCharsLine = a; break;
        case 149: ShowWordsLine = a; break;
        case 150: ShowCodesLine = a; break;
      }
      if (prim <= 25) SetAnsNumber((double)a);
      else SetNumber((double)a);
      return 1;
    }

    // Answers and plain codes.
    case 58:
      FetchArgs(ring);
      SetAnsCode(ArgC(0));
      return 1;
    case 134:
      FetchArgs(ring);
      SetCode(ArgC(0));
      return 1;
    case 135:
      FetchArgs(ring);
      SetCode(CdOpen);
      return 1;
    case 136:
      FetchArgs(ring);
      SetCode(CdClose);
      return 1;
  }
  return 0;
}
