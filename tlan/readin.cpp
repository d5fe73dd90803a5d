// The directives of the TLan sources: pass 1 (DoDirective) reads the raw
// statement bytes; pass 2 (Readin) reads the statement's word codes.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "sentence/sentence.h"
#include "settings/settings.h"
#include "store/store.h"
#include "tlan/tlan.h"
#include "translator/translator.h"

extern UL ReadinCount;

namespace readin {

// Directive codes fixed by the dictionary.
constexpr UL DiExe = 33, DiReg = 34, DiDel = 35, DiSer = 36, DiSaveBase = 55, DiPutQ = 75;
constexpr UL DiErrPrint = 101, DiShowChars = 102, DiShowWords = 103, DiShowCodes = 104;
constexpr UL DiOthers = 105, DiTrOn = 114, DiTrOff = 115, DiIntrMod = 116, DiCopyFile = 117;
constexpr UL DiSvTrOut = 123, DiLdTrOut = 124;
constexpr UL CdLt = 93, CdGt = 94;
constexpr UL kMaxVals = 3997;

void StoreYes(UL w, const char* atr) {
  to = w;
  ta = WordCode(atr);
  tv = WordCode("cYes");
  if (to == 0 || ta == 0 || tv == 0) return;
  SetTrpLinkMode();
  StoreTriple();
  VLinkSw = ALinkSw = 1;
}

// The control file's levels for the translator's copies.
void SetCopyLevels() {
  TrCopyLevels.msg = TrMsgLevel;
  TrCopyLevels.delay = CopyDelayLevel;
}

}  // namespace readin

void DeclareVerb(char form, char letter, UL code, UL num, char flag) {
  if (!LinkOk(code)) return;
  if (IsKindCell(tp[code])) return;
  int kind = 0;
  int base = form == 'P' ? 0 : form == 'D' ? 3 : -1;
  if (base < 0) return;
  if (letter == 'N') kind = base + 1;
  else if (letter == 'L') kind = base + 2;
  else if (letter == 'T') kind = base + 3;
  else return;
  if (!iRoomFor(1)) {
    ReportNoRoom();
    return;
  }
  tb = code;
  tbe = TeKind;
  tbc = num;
  tim();
  SetWordKind(tp[code], kind);
  if (form == 'P' && flag == 's') readin::StoreYes(code, "cifSFuncExist");
}

namespace readin {

// The word of the statement copy s from position i: blanks skipped, up to a
// blank, a zero byte, "," or ";". Its length in *len, its end in *end.
UL WordAt(const char* s, int n, int i, int* len, int* end) {
  while (i < n && s[i] == ' ') i++;
  int k = 0;
  char w[100];
  while (i < n && s[i] != ' ' && s[i] != 0 && s[i] != ',' && s[i] != ';') {
    if (k < 99) w[k] = s[i];
    k++;
    i++;
  }
  *len = k;
  *end = i;
  if (k == 0 || k >= 99) return 0;
  w[k] = 0;
  ClearWordBuf();
  memcpy(WordBuf, w, k + 1);
  return LookupWord();
}

void DeclareFromText(const char* s, int n, int after, char form, char letter) {
  int i = after;
  while (i < n && s[i] != ' ' && s[i] != ';' && s[i] != 0) i++;  // the rest of the directive word
  int len, end;
  UL w = WordAt(s, n, i, &len, &end);
  if (w == 0) return;
  i = end;
  if (form == 'P') {
    if (i >= n || s[i] == ';' || s[i] == 0) return;
    while (i < n && s[i] == ' ') i++;
    UL num = 0;
    while (i < n && s[i] != ' ' && s[i] != ';' && s[i] != 0) num = num * 10 + (UL)(s[i++] - '0');
    char flag = 0;
    if (i < n && s[i] == ';') flag = 'n';
    else {
      if (i < n && s[i] == ' ') i++;
      if (i < n && s[i] == ' ') i++;
      if (i < n) flag = s[i];
    }
    if (flag != 's' && flag != 'n') {
      ErMsg("ErDefVerb-sf");
      return;
    }
    DeclareVerb('P', letter, w, num, flag);
  } else {
    while (i < n && s[i] == ' ') i++;
    DeclareVerb('D', letter, w, (i < n && s[i] == '1') ? 1 : 0, 'n');
  }
}

UL FileWordOf(char c) {
  switch (c) {
    case 'B': return WordCode("FB");
    case '0': return WordCode("F0");
    case '1': return WordCode("F1");
    case '2': return WordCode("F2");
    case '3': return WordCode("F3");
    case '4': return WordCode("F4");
    case 'T': return WordCode("FT");
  }
  return 0;
}

}  // namespace readin

void DoDirective(UL n) {
  using namespace readin;
  (void)n;
  if (AsmVerbNamesMode) {
    PutTrVerbNames();
    return;
  }
  char s[81];
  memcpy(s, LineBuf, 80);
  s[80] = 0;
  int len = (int)strnlen(s, 80);
  auto at = [&](int i) -> char { return i < len ? s[i] : 0; };
  for (int p = 0; p < 20 && p < len; p++) {
    if (s[p] != '_') continue;
    if (at(p + 1) == 'A' && at(p + 3) == 'M') {
      AsmVerbNamesMode = 1;
      return;
    }
    if (at(p + 1) == 'I' && at(p + 3) == 'I') {
      InitBase();
      ClearHashAr();
      ClearWordBuf();
      TrSwitch = 0;
      SetPrnXY(0, 0);
      PrnText("Msg.INITBS                    ");
      return;
    }
    if (at(p + 1) == 'L' && at(p + 3) == 'A') {
      LoadAll();
      snprintf(MsgBuf, sizeof MsgBuf, "Msg.LOADBS.tzmx(CellMaxAddressNow)=%ld ", (long)tzmx);
      PrnMsg(MsgBuf);
      return;
    }
    if (at(p + 1) == 'T' && at(p + 3) == 'A') {
      if (at(p + 12) == 'N') TrSwitch = 1;
      else if (at(p + 12) == 'F') TrSwitch = 0;
      return;
    }
    if (at(p + 1) == 'C' && at(p + 3) == 'P' && at(p + 5) == 'F') {
      char a = at(p + 11), b = at(p + 14);
      UL from = FileWordOf(a), dst = FileWordOf(b);
      if (from == 0 || dst == 0) return;
      if ((a == 'T' && b == '4') || a == '0' || a == 'B') return;  // done in pass 2
      SetCopyLevels();
      oCopyFile(from, dst);
      return;
    }
    if (at(p + 1) == 'M' && at(p + 3) == 'L' && at(p + 5) == 'I') {
      MultiFileMode[1] = (UL)(unsigned char)(at(p + 12) - '0');
      MultiFileMode[2] = (UL)(unsigned char)(at(p + 15) - '0');
      MultiFileMode[0] = 1;
      return;
    }
    if (at(p + 1) == 'R' && at(p + 3) == 'G') {
      if (TrSwitch) {
        int l, e;
        int i = p;
        while (i < len && s[i] != ' ') i++;
        UL w = WordAt(s, len, i, &l, &e);
        if (w) StoreYes(w, "cifTranslated");
      }
      return;
    }
    if (at(p + 1) == 'V' && at(p + 3) == 'R') {
      char form = at(p + 5);
      if (form == 'P' || form == 'D') DeclareFromText(s, len, p, form, 'N');
      return;
    }
    if (at(p + 2) == 'V' && at(p + 4) == 'R') {
      char form = at(p + 6);
      char letter = at(p + 1);
      if (form == 'P' || form == 'D') DeclareFromText(s, len, p, form, letter);
      return;
    }
  }
}

// ---------------------------------------------------------------------------
// Pass 2.

namespace readin {

void PrnWords5() {
  PrnNewLine();
  PrnMsg("ProgramBeginsBy[");
  for (int i = 0; i < 5 && dCodesIn[i] != 0; i++) {
    PrnWordByCode(dCodesIn[i]);
    if (dCodesIn[i] == CdSemi) break;
  }
  PrnMsg("]");
}

}  // namespace readin

void CheckBalance() {
  using namespace readin;
  long br = 0, ifs = 0;
  bool dAfterRet = false;
  UL i = 0;
  for (; i < DCODESN && dCodesIn[i] != CdSemi; i++) {
    UL c = dCodesIn[i];
    if (c == CdOpen) br++;
    else if (c == CdClose) br--;
    else if (c == CdIf) ifs++;
    else if (c == CdThen) ifs--;
    if (i > 0 && (dCodesIn[i - 1] == RetWordCode || dCodesIn[i - 1] == RetlWordCode) && dCodesIn[i - 1] != 0 &&
        IsTLanVerb(c))
      dAfterRet = true;
  }
  if (i >= DCODESN) {
    ErMsg("Er.TooLong1Line");
    return;
  }
  if (br != 0) {
    PrnMsgLevel(1, "Er.BadBallanceOf({[]})");
    TraceStr(" Er.BadBallanceOf({[]})");
    Delay(4);
  }
  if (ifs != 0) {
    PrnMsgLevel(1, "Er.BadBallanceOf:if..then");
    TraceStr(" Er.BadBallanceOf:if..then");
    Delay(4);
  }
  if ((br != 0 || ifs != 0) && ErrPrintLevel >= 1) {
    PrnWords5();
    Delay(12);
  }
  if (dAfterRet) {
    PrnMsgLevel(3, "Warn.DVerbAft ret or retl");
    if (ErrPrintLevel > 2) {
      PrnWords5();
      Delay(12);
    }
  }
}

int GWSA() {
  using namespace readin;
  UL i = 0;
  for (;;) {
    if (i >= kMaxVals) {
      ErMsg("Er.GWSA1.dCodesInOvr");
      return 0;
    }
    UL c = dCodesIn[i];
    if (c == CdSemi || c == 0) return 1;
    if (c != CdLt) {
      i++;
      continue;
    }
    UL j = i + 1;
    for (; j < kMaxVals && dCodesIn[j] != CdGt && dCodesIn[j] != CdSemi && dCodesIn[j] != 0; j++) {
    }
    if (j >= kMaxVals) {
      ErMsg("Er.GWSA2");
      return 0;
    }
    if (dCodesIn[j] != CdGt) {
      ErMsg("Er.GWSA3");
      return 2;
    }
    if (!iRoomFor(j - i + 1)) {
      ReportNoRoom();
      return 0;
    }
    UL h = NewListRing();
    if (h == 0) return 0;
    for (UL k = i + 1; k < j; k++) AppendToRing(dCodesIn[k], h);
    dCodesIn[i] = h;
    UL d = i + 1, k = j + 1;
    for (; k < DCODESN; k++, d++) {
      dCodesIn[d] = dCodesIn[k];
      if (dCodesIn[k] == CdSemi) break;
    }
    if (d + 1 < DCODESN) dCodesIn[d + 1] = 0;
    i++;
  }
}

namespace readin {

int ShowNumber(UL* sw, const char* err) {
  if (dCodesIn[1] == CdSemi || dCodesIn[1] == 0 || !IfVar(dCodesIn[1])) {
    PrnMsgLevel(0, err);
    TraceLabelNumber("ErD", 0);
    return 0;
  }
  // A setting is a line number of either sign in 32 bits; anything past that
  // (or NaN) is held to the nearest end first, so the conversion is defined.
  double x = oVC(dCodesIn[1]);
  if (std::isnan(x)) x = 0;
  else if (x < -2147483648.0) x = -2147483648.0;
  else if (x > 4294967295.0) x = 4294967295.0;
  *sw = (UL)(long)(x < 0 ? x - 0.5 : x + 0.5);
  return 1;
}

int RegValues() {
  UL o = dCodesIn[1], a = dCodesIn[2];
  if (a == CdSeq && ErrPrintLevel >= 1) CheckBalance();
  for (UL i = 3;; i++) {
    if (i >= kMaxVals) {
      TraceLabelNumber("ErI", i);
      return 0;
    }
    UL v = dCodesIn[i];
    if (v == 0) {
      TraceLabelNumber("ErH", i);
      return 0;
    }
    if (v == CdSemi && a != CdSeq) break;
    if (!iRoomFor(8)) {
      ReportNoRoom();
      return 0;
    }
    to = o;
    ta = a;
    tv = v;
    VarOperandsToCodes();
    SetTrpLinkMode();
    StoreTriple();
    VLinkSw = ALinkSw = 1;
    if (v == CdSemi) break;
  }
  if (TrSwitch && a == CdSeq) TranslateFunctionEntry(o);
  return 1;
}

int DelValues() {
  UL o = dCodesIn[1], a = dCodesIn[2];
  for (UL i = 3;; i++) {
    if (i >= kMaxVals) {
      TraceLabelNumber("ErF", i);
      return 0;
    }
    UL v = dCodesIn[i];
    if (v == 0) {
      TraceLabelNumber("ErE", i);
      return 0;
    }
    to = o;
    ta = a;
    tv = v;
    VarOperandsToCodes();
    SetTrpLinkMode();
    tkw0();
    VLinkSw = ALinkSw = 1;
    if (v == CdSemi) break;
  }
  return 1;
}

void Query() {
  to = dCodesIn[1];
  ta = dCodesIn[2];
  tv = dCodesIn[3];
  UL o = to, a = ta, v = tv;
  VarOperandsToCodes();
  SetTrpLinkMode();
  o = to, a = ta, v = tv;
  if (o == CdQue) {
    to = o, ta = a, tv = v;
    if (tq1()) ShowRingWords(u6h);
    FreeTq1Rings();
  }
  if (a == CdQue) {
    to = o, ta = a, tv = v;
    if (tq2()) ShowRingWords(u1h);
    FreeTq3Rings();
  }
  if (v == CdQue) {
    to = o, ta = a, tv = v;
    if (tq3()) ShowRingWords(u1h);
    FreeTq3Rings();
    TraceNewLine();
    TraceStr("TQ3");
  }
  VLinkSw = ALinkSw = 1;
}

}  // namespace readin

int Readin(UL n) {
  using namespace readin;
  ReadinCount++;
  if (AsmVerbNamesMode || TrErrCount >= 10) return 1;
  if (n != 0 && n == ShowCharsLine) {
    PrnMsg("LineChars:[");
    PrnLineBuf();
    PrnMsg("]");
  }
  if (!SplitLine()) {
    ErMsgT("Er.Readin ", "ErA", n);
    return 0;
  }
  if (n != 0 && n == ShowWordsLine) ShowLineWords();
  if (n != 0 && n == ShowCodesLine) ShowLineCodes();
  if (GWSA() != 1) {
    ErMsgT("Er.WordsStrAry", "ErB", n);
    return 0;
  }
  if (dCodesIn[0] == DiReg && dCodesIn[1] != CdSemi && dCodesIn[2] == CdSeq) {
    SaveWordsIn();
    int ok = MatchRephrasings();
    if (ok) {
      RephRingScanA();
      RephRingScanB();
      RestoreWordsIn();
    }
    if (!ok) {
      ErMsgT("Er.RephFail(RFRLEN(TooLong),etc)", "ErC", n);
      return 0;
    }
    if (n != 0 && (long)n == -(long)ShowWordsLine) ShowLineWords();
    if (n != 0 && (long)n == -(long)ShowCodesLine) ShowLineCodes();
  }
  switch (dCodesIn[0]) {
    case DiShowChars: return ShowNumber(&ShowCharsLine, "Er._SHOWLINECHARS");
    case DiShowWords: return ShowNumber(&ShowWordsLine, "Er._SHOWLINEWORDS");
    case DiShowCodes: return ShowNumber(&ShowCodesLine, "Er._SHOWLINECODES");
    case DiErrPrint: {
      UL lv = 0;
      if (!ShowNumber(&lv, "Er._ERRPRINTLEVEL")) return 0;
      ErrPrintLevel = lv;
      if (lv >= 5) {
        PrnMsg("Attention: *  IfYouUseDVerbAft ret,ReturnValueChanges.");
        PrnMsg(" *  ///* */// etc are Bad.");
        PrnMsg(" *  2+ -1   2- +1 are OK.");
        PrnNewLine();
        PrnMsg("But 2-1 2+1 are bad.");
        PrnMsg(" *  CautionToDeleteNEW/BRANDNEW->RefererPartOfThemMustBeDel");
      }
      return 0;
    }
    case DiExe:
      if (HasProgram(dCodesIn[1])) ExeVerbStack(dCodesIn[1], 0);
      return 1;
    case DiPutQ:
      if (HasProgram(dCodesIn[1])) {
        UL s = StartVerbStack(dCodesIn[1]);
        if (s) {
          AddProcess(s, 0, 10);
          PutHRV(s, 0);
        }
      }
      return 1;
    case DiReg:
      if (dCodesIn[1] == CdSemi || dCodesIn[2] == CdSemi) return 0;
      return RegValues();
    case DiDel:
      if (dCodesIn[1] == CdSemi || dCodesIn[2] == CdSemi) return 0;
      return DelValues();
    case DiSer:
      if (dCodesIn[1] == CdSemi || dCodesIn[2] == CdSemi || dCodesIn[3] == CdSemi) return 0;
      Query();
      return 1;
    case DiSaveBase:
      SaveAll();
      snprintf(MsgBuf, sizeof MsgBuf, "Msg.SAVEBS.tzmx=%ld ", (long)tzmx);
      PrnMsg(MsgBuf);
      return 1;
    case DiOthers:
      snprintf(MsgBuf, sizeof MsgBuf, "tzmx=%ld", (long)tzmx);
      PrnMsg(MsgBuf);
      return 1;
    case DiTrOn:
      TrSwitch = 1;
      if (ReadPass == 2) OpenTranslatorFiles();
      return 1;
    case DiTrOff:
      if (TrSwitch && ReadPass == 2) {
        if (MultiFileMode[0] == 0) ClearTrOut();
        CloseTranslatorFiles();
      }
      TrSwitch = 0;
      return 1;
    case DiIntrMod:
      IntrMode = 1;
      return 1;
    case DiCopyFile: {
      UL a = dCodesIn[1], b = dCodesIn[2];
      SetCopyLevels();
      if (a == WordCode("FT") && b == WordCode("F4")) CopyFileFT(a, b);
      else if (a == WordCode("F0") || a == WordCode("FB")) oCopyFile(a, b);
      return 1;
    }
    case DiSvTrOut:
    case DiLdTrOut:
      if (MultiFileMode[0] && ReadPass == 2) {
        SetCopyLevels();
        if (dCodesIn[0] == DiSvTrOut) oSaveTrOut(dCodesIn[1]);
        else oLoadTrOut(dCodesIn[1]);
      }
      return 1;
  }
  return 0;
}
