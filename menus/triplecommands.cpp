// The triple and answer-array commands: store, test and delete a triple,
// questions into the answer array, an object's attributes and a value's
// users, numbers between the accumulator, the answer array and the
// registers, and the marks of duplicate and numeric attributes.
//
// The triple commands resolve each argument first: a number register word,
// "$a" or a number variable becomes a new number variable holding its number
// (the variable given is consumed by the reader); the registration from the
// answer array also turns a block register word into its block number. Every
// command echoes what it did into the current message window.
#include <cmath>
#include <cstring>

#include "menus/cfuncs.h"
#include "menus/commandsteps.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "store/store.h"

namespace triplecommands {

// Text window 0 shows the word and the tail after it.
void ShowWordThen(UL w, const char* tail) {
  ClrWnTxt(0);
  WrAdWTxtCd3(0, w);
  AddWnTxt(0, tail);
  ShwT(0);
}


UL Resolve2(UL w) {
  if (GetABCNum(w)) return MkNumVar(ABCNum);
  return w;
}

UL Resolve3(UL w) {
  uint32_t b = GetABCBlk(w);
  if (b != 0) return b;
  return Resolve2(w);
}

void Operands(UL o, UL a, UL v) {
  to = o;
  ta = a;
  tv = v;
  SetTrpLinkMode();
}

void DeleteTrp(UL o, UL a, UL v) {
  Operands(o, a, v);
  tkw0();
  VLinkSw = ALinkSw = 1;
}

void EchoTrp(const char* head, UL o, UL a, UL v) {
  ClrWnTxt(0);
  AddWnTxt(0, head);
  WrAdWTxtCd3(0, o);
  AddWnTxt(0, " ");
  WrAdWTxtCd3(0, a);
  AddWnTxt(0, " ");
  WrAdWTxtCd3(0, v);
  ShwT(0);
}

// A number from a number variable, the variable kept; the trace line when
// the code is none.
int VarStrCode2FNum(UL w) {
  ABCPoi[0] = 0.0;
  double x;
  if (!ArgNum(w, &x)) {
    PrnLabelNum("ErVarStrCode2FNum", 0);
    return 0;
  }
  ABCPoi[0] = x;
  return 1;
}

// The answers of the last query as echo, a "|" after every fourth.
void EchoAnswers(UL count) {
  for (UL i = 0; i < count && i < 100 && QueryAnsAry[i] != 0; i++) {
    WrAdWTxtCd3(0, QueryAnsAry[i]);
    AddWnTxt(0, " ");
    if ((i + 1) % 4 == 0) AddWnTxt(0, "|");
  }
}

double AnsAryCopy(int (*copy)(int), const char* refusal, const char* to0, const char* from1) {
  if (!VarStrCode2FNum(CFuncArgs[1])) {
    AddWnTxt(0, " NoOperation ");
    ShwT(0);
    return 0.0;
  }
  double t = std::trunc(ABCPoi[0]);
  int sw = std::isfinite(t) && std::fabs(t) < 1e9 ? (int)t : 3;
  ClrWnTxt(0);
  double r = 0.0;
  if (sw >= 3 || sw < 0) {
    AddWnTxt(0, refusal);
    AddWnTxt(0, " NoOperation ");
  } else {
    copy(sw);
    r = 1.0;
    if (sw == 0) AddWnTxt(0, to0);
    else if (sw == 1) AddWnTxt(0, from1);
  }
  ShwT(0);
  return r;
}

// The codes of a ring into the query answer array and the echo; at most 98.
double RingToAnswers(UL ring) {
  UL n = 0, walked = 0;
  for (UL c = tp[ring]; c != ring && LinkOk(c); c = tp[c]) {
    if (n >= 98 || ++walked > 2000) {
      PrnLabelNum("EriGetAtrsOvr=%ld", n);
      QueryAnsAry[n < NAnsAry ? n : NAnsAry - 1] = 0;
      oValiDelRing(ring);
      return (double)n;
    }
    QueryAnsAry[n] = tc[c];
    QueryAnsAry[n + 1] = 0;
    WrAdWTxtCd3(0, tc[c]);
    AddWnTxt(0, " ");
    n++;
  }
  QueryAnsAry[n] = 0;
  QueryToAnsAry();
  oValiDelRing(ring);
  ShwT(0);
  return (double)n;
}

}  // namespace triplecommands

uint32_t ResolveTrpArg(int mode, uint32_t code) {
  using namespace triplecommands;
  if (mode == 2) return Resolve2(code);
  if (mode == 3) return Resolve3(code);
  return code;
}

double RegTrp(int mode, uint32_t o, uint32_t a, uint32_t v) {
  using namespace triplecommands;
  o = ResolveTrpArg(mode, o);
  a = ResolveTrpArg(mode, a);
  v = ResolveTrpArg(mode, v);
  StoreTrp(o, a, v);
  EchoTrp("RegisteredTrp:", o, a, v);
  return 1.0;
}

double DelTrp(int mode, uint32_t o, uint32_t a, uint32_t v) {
  using namespace triplecommands;
  o = ResolveTrpArg(mode, o);
  a = ResolveTrpArg(mode, a);
  v = ResolveTrpArg(mode, v);
  DeleteTrp(o, a, v);
  EchoTrp("DeletedTrp:", o, a, v);
  return 1.0;
}

int IfExistTrpQuiet(uint32_t o, uint32_t a, uint32_t v) {
  if (v == 0) return 0;
  UL n = Otq3ToiAnsAry(o, a);
  VLinkSw = ALinkSw = 1;
  for (UL i = 0; i < n && i < 100; i++)
    if (QueryAnsAry[i] == v) return 1;
  return 0;
}

int IfTLanFunc(uint32_t word) {
  if (word == 0 || word >= DDTC) return 0;
  to = word;
  ta = WordCode("cIfTLanFunc");
  UL first = otq3FirstVal();
  VLinkSw = ALinkSw = 1;
  return first != 0 && first == WordCode("cYes") ? 1 : 0;
}

double cifExistTrp() {
  using namespace triplecommands;
  UL o = Resolve2(CFuncArgs[1]), a = Resolve2(CFuncArgs[2]), v = Resolve2(CFuncArgs[3]);
  const int found = IfExistTrpQuiet(o, a, v);
  ClrWnTxt(0);
  AddWnTxt(0, found ? "Yes " : "No ");
  ShwT(0);
  return found ? 1.0 : 0.0;
}

double cRegTrp() { return RegTrp(2, CFuncArgs[1], CFuncArgs[2], CFuncArgs[3]); }
double cDelTrp() { return DelTrp(2, CFuncArgs[1], CFuncArgs[2], CFuncArgs[3]); }

// Deletes every value of (o, a) with its echo, the window cleared first.
void DelTrpByObjAtr(UL o, UL a) {
  ClrWnTxt(0);
  AddWnTxt(0, "DeletedTrpByObjAtr:");
  WrAdWTxtCd3(0, o);
  AddWnTxt(0, " ");
  WrAdWTxtCd3(0, a);
  AddWnTxt(0, " ");
  if (IsNumericAttr(a)) {
    to = o;
    ta = a;
    DelObjAtr();
  } else {
    UL n = Otq3ToiAnsAry(o, a);
    VLinkSw = ALinkSw = 1;
    UL vals[NAnsAry];
    memcpy(vals, QueryAnsAry, sizeof vals);
    for (UL i = 0; i < n && i < 100 && vals[i] != 0; i++) {
      WrAdWTxtCd3(0, vals[i]);
      AddWnTxt(0, " ");
      triplecommands::DeleteTrp(o, a, vals[i]);
    }
  }
  ShwT(0);
}

double cDelTrpOA() {
  using namespace triplecommands;
  UL o = Resolve2(CFuncArgs[1]), a = Resolve2(CFuncArgs[2]);
  DelTrpByObjAtr(o, a);
  return 1.0;
}

double ctq1ToiAnsAry() {
  using namespace triplecommands;
  UL a = Resolve2(CFuncArgs[1]), v = Resolve2(CFuncArgs[2]);
  UL n = Otq1ToiAnsAry(a, v);
  VLinkSw = ALinkSw = 1;
  QueryToAnsAry();
  ClrWnTxt(0);
  AddWnTxt(0, "TrpAtrVal:");
  WrAdWTxtCd3(0, a);
  AddWnTxt(0, " ");
  WrAdWTxtCd3(0, v);
  AddWnTxt(0, " Ans:");
  AddWnInt(0, n);
  AddWnTxt(0, ":");
  EchoAnswers(n);
  ShwT(0);
  return (double)n;
}

double ctq3ToiAnsAry() {
  using namespace triplecommands;
  UL o = Resolve2(CFuncArgs[1]), a = Resolve2(CFuncArgs[2]);
  UL n = Otq3ToiAnsAry(o, a);
  VLinkSw = ALinkSw = 1;
  QueryToAnsAry();
  ClrWnTxt(0);
  AddWnTxt(0, "TrpObjAtr:");
  WrAdWTxtCd3(0, o);
  AddWnTxt(0, " ");
  WrAdWTxtCd3(0, a);
  AddWnTxt(0, " Ans:");
  AddWnInt(0, n);
  AddWnTxt(0, ":");
  if (IsNumericAttr(a)) {
    // the values are number variables: their numbers are shown
    for (UL i = 0; i < n && i < 100 && QueryAnsAry[i] != 0; i++) {
      if (i % 4 == 3) AddWnTxt(0, "|");
      double x;
      if (ArgNum(QueryAnsAry[i], &x)) AddWnFloat(0, x);
      else WrAdWTxtCd3(0, QueryAnsAry[i]);
      AddWnTxt(0, " ");
    }
  } else {
    EchoAnswers(n);
  }
  ShwT(0);
  return (double)n;
}

namespace triplecommands {

void ValiDelNdWithMsg(UL w) {
  ClrWnTxt(0);
  WrAdWTxtCd3(0, w);
  AddWnTxt(0, " ");
  if (w != 0 && w < DDTC) oValiDelRing(w);
  AddWnTxt(0, "ValidateIfAloneNdAndDelete Nd:");
  AddWnInt(0, w);
  AddWnTxt(0, " ");
  ShwT(0);
}

}  // namespace triplecommands

double cValiDelNdOneWithErMsg() {
  triplecommands::ValiDelNdWithMsg(CFuncArgs[1]);
  return 1.0;
}

double cIfiAnsAryVacant() {
  ClrWnTxt(0);
  bool vacant = AnsArray[1] == 0;
  AddWnTxt(0, vacant ? "AnsArrayIsVacant. " : "AnsArrayIsNotVacant. ");
  ShwT(0);
  return vacant ? 1.0 : 0.0;
}

double cLengthOfiAnsAry() {
  uint32_t n = 0;
  while (n < NAnsAry && AnsArray[n + 1] != 0) n++;
  ClrWnTxt(0);
  AddWnTxt(0, "LengthOfAnsArray:");
  AddWnInt(0, n);
  ShwT(0);
  return (double)n;
}

double cPutNumToAccumlater() {
  double x;
  bool ok = ArgNum(CFuncArgs[1], &x) == 1;
  if (ok) FloatNumAccumlater = x;
  if (CmdEchoSw == 1) {
    ClrWnTxt(0);
    if (ok) {
      AddWnTxt(0, "Accumlater:");
      AddWnFloat(0, FloatNumAccumlater);
      double t = std::trunc(FloatNumAccumlater);
      WrAdWTxtCd3(0, std::isfinite(t) && t >= 0 && t < 4294967296.0 ? (uint32_t)t : 0);
    } else {
      AddWnTxt(0, "NotNum ");
    }
    ShwT(0);
  }
  return ok ? 1.0 : 0.0;
}

double cAccumlaterToFromAnsAryNth() {
  using namespace triplecommands;
  if (!VarStrCode2FNum(CFuncArgs[1])) return 0.0;
  const double sw = ABCPoi[0];
  if (!VarStrCode2FNum(CFuncArgs[2])) return 0.0;
  const double nd = std::trunc(ABCPoi[0]);
  int r = 0;
  if (FloatNumAccumlater < 0) {
    PrnLabelNum("ErCFAcmToFromAnsAry.Negative.iAcmFnum=", FloatNumAccumlater);
  } else if (std::isfinite(nd) && nd >= 0 && nd < 1e9 && std::isfinite(sw) && std::fabs(sw) < 1e9) {
    r = AcmToFromAnsAry((int)std::trunc(sw), (uint32_t)nd);
  }
  if (CmdEchoSw == 1) {
    ClrWnTxt(0);
    if (r == 1 && sw == 0) {
      AddWnTxt(0, "ToAnsAry:");
      AddWnFloat(0, AnsArray[(uint32_t)nd]);
      WrAdWTxtCd3(0, AnsArray[(uint32_t)nd]);
    } else if (r == 1 && sw == 1) {
      AddWnTxt(0, "FromAnsAry:");
      AddWnFloat(0, FloatNumAccumlater);
      WrAdWTxtCd3(0, (uint32_t)std::trunc(FloatNumAccumlater));
    } else if (r == 0) {
      AddWnTxt(0, "TooBigNthNumberOrNegativeNumOrBadInput ");
    }
    ShwT(0);
  }
  return r;
}

double cAnsAryToFromItsSave() {
  return triplecommands::AnsAryCopy(AnsAryToFromSave, "Sw must be 0(ToSave) or 1(FromSave).",
                                    "TransferedToAnsArySave", "TransferedToAnsAryFromSave");
}
double cAnsAryToFromVarDefABC() {
  return triplecommands::AnsAryCopy(AnsAryToFromVarDef, "Sw must be 0(ToVarDef) or 1(FromVarDef).",
                                    "TransferedToVarDef", "TransferedToAnsAryFromVarDef");
}
double cAnsAryToFromBlkDefABC() {
  return triplecommands::AnsAryCopy(AnsAryToFromBlkDef, "Sw must be 0(ToBlkDef) or 1(FromBlkDef).",
                                    "TransferedToBlkDef", "TransferedToAnsAryFromBlkDef");
}

// Stores (object, attribute, entry) for every answer entry; gives the
// number of triples stored.
double cRegTrpsByAnsAry() {
  using namespace triplecommands;
  UL o = Resolve3(CFuncArgs[1]), a = Resolve3(CFuncArgs[2]);
  if (CmdEchoSw == 1) {
    ClrWnTxt(0);
    AddWnTxt(0, "RegisterTrpByAnsAry:");
    WrAdWTxtCd3(0, o);
    AddWnTxt(0, " ");
    WrAdWTxtCd3(0, a);
    AddWnTxt(0, " ");
  }
  uint32_t n = 0;
  for (uint32_t i = 1; i <= NAnsAry && AnsArray[i] != 0; i++, n++) {
    StoreTrp(o, a, AnsArray[i]);
    if (CmdEchoSw == 1) {
      WrAdWTxtCd3(0, AnsArray[i]);
      AddWnTxt(0, " ");
    }
  }
  if (CmdEchoSw == 1) ShwT(0);
  return (double)n;
}

double RegisterTrpByAnsAry(uint32_t object, uint32_t attribute) {
  const uint32_t keep1 = CFuncArgs[1], keep2 = CFuncArgs[2];
  CFuncArgs[1] = object;
  CFuncArgs[2] = attribute;
  double r = cRegTrpsByAnsAry();
  CFuncArgs[1] = keep1;
  CFuncArgs[2] = keep2;
  return r;
}

double IfExistAtr(int mode, uint32_t o, uint32_t a) {
  o = ResolveTrpArg(mode, o);
  a = ResolveTrpArg(mode, a);
  bool has = false;
  if (o != 0 && o < DDTC && a != 0) {
    UL walked = 0;
    for (UL c = tp[o]; c != o && LinkOk(c) && walked < 1000000; c = tp[c], walked++)
      if (te[c] == TeAtr && tc[c] == a) {
        has = true;
        break;
      }
  }
  ClrWnTxt(0);
  AddWnTxt(0, has ? "AtrExists. " : "AtrDoesNtExist. ");
  ShwT(0);
  return has ? 1.0 : 0.0;
}

double cIfExistAtr() { return IfExistAtr(2, CFuncArgs[1], CFuncArgs[2]); }

double cGetAtrs() {
  using namespace triplecommands;
  UL o = Resolve2(CFuncArgs[1]);
  UL ring = NewArgRing();
  if (ring == 0) return 0.0;
  ClrWnTxt(0);
  if (o != 0 && o < DDTC) AtrsToAry(o, ring);
  return RingToAnswers(ring);
}

double cValToObjs() {
  UL v = CFuncArgs[1];
  UL ring = NewArgRing();
  if (ring == 0) return 0.0;
  ClrWnTxt(0);
  if (v != 0 && v < DDTC) ValOfToAry(v, ring);
  return triplecommands::RingToAnswers(ring);
}

double cMakeNumAtr() {
  UL a = CFuncArgs[1];
  if (a != 0 && a < DDTC && !IsNumericAttr(a)) AppendToRing(a, RingNumAtrs);
  triplecommands::ShowWordThen(a, " became NumAtr&DuplAtr.");
  return 1.0;
}

// Both marks go: the attribute leaves the ring of numeric attributes and
// loses its duplicate mark.
double cMakeNonNumAtr() {
  using namespace triplecommands;
  UL a = CFuncArgs[1];
  if (a != 0 && a < DDTC) DelWordInRing(a, RingNumAtrs);
  DeleteTrp(a, WordCode("seqatr"), WordCode("cDummy"));
  ShowWordThen(a, " became NonNumAtr&NonDuplAtr.");
  return 1.0;
}

double cMakeDuplAtr() {
  UL a = CFuncArgs[1];
  StoreTrp(a, WordCode("seqatr"), WordCode("cDummy"));
  triplecommands::ShowWordThen(a, " became DuplAtr.  TestIsPending10MAY31");
  return 1.0;
}

double cMakeNonDuplAtr() {
  using namespace triplecommands;
  UL a = CFuncArgs[1];
  DeleteTrp(a, WordCode("seqatr"), WordCode("cDummy"));
  ShowWordThen(a, " became NonDuplAtr.  TestIsPending10MAY31");
  return 1.0;
}

// ---------------------------------------------------------------------------
// Try-play settings: a named trial kept as triples of its name word. A block
// register word becomes a number variable holding its block number, a number
// word a new number variable, any other word stays; every store and delete
// echoes itself, so the last echo stays.

namespace triplecommands {

constexpr const char* kTryPlayAtrs[7] = {
    "cTryPlaySSen",          "cTryPlayBaseRPVerb", "cTryPlayAdjEval",
    "cTryPlaySimilarRPVerbs", "cTryPlayArgTheNthFromToDelta", "cTryPlayFAMBlk",
    "cTryPlayFAMTheAxFromToDelta"};

// A block register word gives a number variable holding the block number,
// so that the value shows and stays a number; the rest as Resolve2.
UL TryArg(UL w) {
  uint32_t b = GetABCBlk(w);
  if (b != 0) return MkNumVar(b);
  return Resolve2(w);
}

void RegTrp3(UL o, const char* atr, UL v) {
  UL a = WordCode(atr);
  StoreTrp(o, a, v);
  EchoTrp("RegisteredTrp:", o, a, v);
}

void DelTrp3(UL o, UL a, UL v) {
  DeleteTrp(o, a, v);
  EchoTrp("DeletedTrp:", o, a, v);
}

// The values of (o, a) after the window's text: numbers as numbers, words as
// their texts, each followed by " ", a "|" before every fourth.
void ShowTrpVals(UL o, UL a) {
  UL n = Otq3ToiAnsAry(o, a);
  VLinkSw = ALinkSw = 1;
  QueryToAnsAry();
  UL vals[NAnsAry];
  memcpy(vals, QueryAnsAry, sizeof vals);
  for (UL i = 0; i < n && i < 100 && vals[i] != 0; i++) {
    if (i % 4 == 3) AddWnTxt(0, "|");
    double x;
    if (ArgNum(vals[i], &x)) AddWnFloat(0, x);
    else WrAdWTxtCd3(0, vals[i]);
    AddWnTxt(0, " ");
  }
}

}  // namespace triplecommands

double cStartSettingTryPlay() {
  using namespace triplecommands;
  UL name = TryArg(CFuncArgs[1]);
  UL o = WordCode("cTrialDataStr"), a = WordCode("cTName");
  UL n = Otq3ToiAnsAry(o, a);
  VLinkSw = ALinkSw = 1;
  bool started = false;
  for (UL i = 0; i < n && i < 100; i++)
    if (QueryAnsAry[i] == name) started = true;
  ClrWnTxt(0);
  AddWnTxt(0, started ? "Yes " : "No ");
  ShwT(0);
  if (started) return 0.0;
  StoreTrp(o, a, name);
  EchoTrp("RegisteredTrp:", o, a, name);
  return (double)name;
}

// The name's record goes, and with it the mark that it was started, so that
// the name can be started again. A name given as a number goes too; a name
// word stays, since the dictionary keeps its code.
double cDelTryPlay() {
  using namespace triplecommands;
  UL name = TryArg(CFuncArgs[1]);
  DelTrp3(WordCode("cTryPlayStr"), WordCode("cTName"), name);
  DelTrp3(WordCode("cTrialDataStr"), WordCode("cTName"), name);
  for (const char* atr : kTryPlayAtrs) DelTrpByObjAtr(name, WordCode(atr));
  if (name != 0 && name < DDTC && IfVar(name)) ValiDelNdWithMsg(name);
  return 1.0;
}

double cDispTryPlay() {
  using namespace triplecommands;
  UL name = TryArg(CFuncArgs[1]);
  ClrWnTxt(0);
  AddWnTxt(0, "TryPlayName=");
  WrAdWTxtCd3(0, name);
  for (int i = 0; i < 7; i++) {
    // the value list of the motion axis has no label, and the argument list
    // no "|" after it
    if (i < 6) AddWnTxt(0, kTryPlayAtrs[i]);
    ShowTrpVals(name, WordCode(kTryPlayAtrs[i]));
    if (i != 4) AddWnTxt(0, "|");
  }
  ShwT(0);
  return 1.0;
}

double cTryPlaySSenBaseRPVerb() {
  using namespace triplecommands;
  UL name = TryArg(CFuncArgs[1]);
  RegTrp3(name, "cTryPlaySSen", TryArg(CFuncArgs[2]));
  RegTrp3(name, "cTryPlayBaseRPVerb", TryArg(CFuncArgs[3]));
  return 1.0;
}

double cTryPlayAdjEval() {
  using namespace triplecommands;
  RegTrp3(TryArg(CFuncArgs[1]), "cTryPlayAdjEval", TryArg(CFuncArgs[2]));
  return 1.0;
}

double cTryPlaySimilarVerb() {
  using namespace triplecommands;
  RegTrp3(TryArg(CFuncArgs[1]), "cTryPlaySimilarRPVerbs", TryArg(CFuncArgs[2]));
  return 1.0;
}

double cTryPlayArgOfChangeInBaseRPVerb() {
  using namespace triplecommands;
  UL name = TryArg(CFuncArgs[1]);
  for (int i = 2; i <= 5; i++) RegTrp3(name, "cTryPlayArgTheNthFromToDelta", TryArg(CFuncArgs[i]));
  return 1.0;
}

double cTryPlayFAMChange() {
  using namespace triplecommands;
  UL name = TryArg(CFuncArgs[1]);
  RegTrp3(name, "cTryPlayFAMBlk", TryArg(CFuncArgs[2]));
  for (int i = 3; i <= 6; i++) RegTrp3(name, "cTryPlayFAMTheAxFromToDelta", TryArg(CFuncArgs[i]));
  return 1.0;
}
