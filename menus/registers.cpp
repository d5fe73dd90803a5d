// The registers of the commands and the answer array.
//
// Commands hand their operands to each other through fixed tables: block
// numbers, points, vectors, links, numbers, face numbers and strings. A pick,
// a key-in, a scroll-board line or a TLan word writes a register; a later
// command reads it. An accessor checks its index before anything else: out of
// range it writes one trace line (its label as it stands, then the index),
// changes nothing and gives 0. The copies between the answer array and the
// registers never report; they stop where their table ends or at a 0.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "settings/settings.h"
#include "store/store.h"

int32_t BlkDef[NBlkDef];
double PoiDef[NPoiDef][3];
double VecDef[NVecDef][6];
double LinkDef[NLinkDef][6];
double VarDef[NVarDef];
int32_t FaceDef[NFaceDef];
char StrDef[NStrDef][StrDefLen];

uint32_t AnsArray[NAnsAry + 1];
uint32_t AnsArySave[NAnsAry];
uint32_t AnsAryArea5[NAnsAry], AnsAryArea6[NAnsAry], AnsAryArea7[NAnsAry];
uint32_t (&QueryAnsAry)[NAnsAry] = iAnsAry;
static_assert(sizeof iAnsAry == NAnsAry * sizeof(uint32_t));

double FloatNumAccumlater;
double PointAccumlater[3];
double VectorAccumlater[6];
int CmdEchoSw;

char TSenEditLine[StrDefLen];

namespace registers {

// 1 when n < count; otherwise the trace line of the label and the index.
bool InRange(uint32_t n, uint32_t count, const char* label) {
  if (n < count) return true;
  PrnLabelNum(label, (double)n);
  return false;
}

// The unset mark as the integer registers hold it.
uint32_t UnsetMark() { return CodeOf(RegUnset); }

// A number register as an answer entry: truncated toward zero. Negative
// numbers and numbers past the 32-bit range (or no number at all) have no
// entry.
bool TruncEntry(double x, uint32_t* out) {
  if (!(x >= 0.0 && x < 4294967296.0)) return false;
  *out = (uint32_t)x;
  return true;
}

// The window that wn names for the window-text routines: 0 is the current
// message window; -1 when there is none.
int TextWin(int wn) {
  if (wn == 0) wn = iWn1stTx;
  if (wn <= 0 || wn >= 30) return -1;
  return wn;
}

// Appends text to a window text of at most 397 characters; 1 when all of it
// went in.
int AppendWinText(int wn, const char* text) {
  char* t = WinText[wn];
  size_t len = strnlen(t, 399);
  size_t add = strlen(text);
  if (len >= 397) return 0;
  size_t room = 397 - len;
  size_t n = add < room ? add : room;
  memcpy(t + len, text, n);
  t[len + n] = 0;
  return n == add ? 1 : 0;
}

void ReportCodeError(const char* tag) {
  PrnMsg(tag);
  TraceLabelNumber(tag, 0);
  ReportError(0);
  PrnLabelNum(tag, 0);
}

}  // namespace registers

// ---------------------------------------------------------------------------
// Clears.

void ClrFaceDefs() {
  for (int32_t& e : FaceDef) e = (int32_t)registers::UnsetMark();
}
void ClrPoiDefs2() {
  for (auto& p : PoiDef) p[0] = RegUnset;
}
void ClrLinkDefs() {
  for (auto& l : LinkDef) l[0] = RegUnset;
}
void ClrBlkDefs() {
  for (int32_t& e : BlkDef) e = (int32_t)registers::UnsetMark();
}
void ClrVarDefs() {
  for (double& e : VarDef) e = RegUnset;
}

// ---------------------------------------------------------------------------
// Accessors.

uint32_t GetBlkDef(uint32_t n) {
  if (!registers::InRange(n, NBlkDef, "ErGetBlkDefOvr.n=%ld")) return 0;
  FloatNumAccumlater = (double)(uint32_t)BlkDef[n];
  return (uint32_t)BlkDef[n];
}

int PutBlkDef(uint32_t v, uint32_t n) {
  if (!registers::InRange(n, NBlkDef, "ErPutBlkDefOvr.n=%ld")) return 0;
  BlkDef[n] = (int32_t)v;
  return 1;
}

int GetPoiDef(uint32_t n) {
  if (!registers::InRange(n, NPoiDef, "ErGetPoiDefOvr.n=%ld")) return 0;
  memcpy(ResultPoi, PoiDef[n], sizeof ResultPoi);
  return 1;
}

int PutPoiDef(double x, double y, double z, uint32_t n) {
  if (!registers::InRange(n, NPoiDef, "ErPutPoiDefOvr.n=%ld")) return 0;
  PoiDef[n][0] = x;
  PoiDef[n][1] = y;
  PoiDef[n][2] = z;
  return 1;
}

int MovePoiInPoiDef(uint32_t n1, uint32_t n2) {
  using namespace registers;
  if (!InRange(n1, NPoiDef, "ErMovePoiInPoiDefOvr.n1=%ld")) return 0;
  if (!InRange(n2, NPoiDef, "ErMovePoiInPoiDefOvr.n2=%ld")) return 0;
  memmove(PoiDef[n2], PoiDef[n1], sizeof PoiDef[0]);
  return 1;
}

double GetVarDef(uint32_t n) {
  if (!registers::InRange(n, NVarDef, "ErGetVarDefOvr.n=%ld")) return 0.0;
  FloatNumAccumlater = VarDef[n];
  return VarDef[n];
}

int PutVarDef(double v, uint32_t n) {
  if (!registers::InRange(n, NVarDef, "ErPutVarDefOvr.n=%ld")) return 0;
  VarDef[n] = v;
  return 1;
}

namespace registers {

void GetPair(const double* e) {
  memcpy(ResultPoi, e, 3 * sizeof(double));
  memcpy(ResultPoi2, e + 3, 3 * sizeof(double));
}

void PutPair(double* e, double x1, double y1, double z1, double x2, double y2, double z2) {
  e[0] = x1;
  e[1] = y1;
  e[2] = z1;
  e[3] = x2;
  e[4] = y2;
  e[5] = z2;
}

}  // namespace registers

int GetVecDef(uint32_t n) {
  using namespace registers;
  if (!InRange(n, NVecDef, "ErGetVecDefOvr.n=%ld")) return 0;
  GetPair(VecDef[n]);
  return 1;
}

int PutVecDef(double x1, double y1, double z1, double x2, double y2, double z2, uint32_t n) {
  using namespace registers;
  if (!InRange(n, NVecDef, "ErPutVecDefOvr.n=%ld")) return 0;
  PutPair(VecDef[n], x1, y1, z1, x2, y2, z2);
  return 1;
}

int PutVecDefByPoiDef(uint32_t n1, uint32_t n2, uint32_t n) {
  using namespace registers;
  if (!InRange(n, NVecDef, "ErPutVecDefByPoiDefOvr.n=%ld")) return 0;
  if (!InRange(n1, NPoiDef, "ErPutVecDefByPoiDefOvr.n1=%ld")) return 0;
  if (!InRange(n2, NPoiDef, "ErPutVecDefByPoiDefOvr.n2=%ld")) return 0;
  const double *p = PoiDef[n1], *q = PoiDef[n2];
  PutPair(VecDef[n], p[0], p[1], p[2], q[0], q[1], q[2]);
  return 1;
}

int GetLinkDef(uint32_t n) {
  using namespace registers;
  if (!InRange(n, NLinkDef, "ErGetLinkDefOvr.n=%ld")) return 0;
  GetPair(LinkDef[n]);
  return 1;
}

int PutLinkDef(double x1, double y1, double z1, double x2, double y2, double z2, uint32_t n) {
  using namespace registers;
  if (!InRange(n, NLinkDef, "ErPutLinkDefOvr.n=%ld")) return 0;
  PutPair(LinkDef[n], x1, y1, z1, x2, y2, z2);
  return 1;
}

int PutLinkDefByPoiDef(uint32_t n1, uint32_t n2, uint32_t n) {
  using namespace registers;
  if (!InRange(n, NLinkDef, "ErPutLinkDefByPoiDefOvr.n=%ld")) return 0;
  if (!InRange(n1, NPoiDef, "ErPutLinkDefByPoiDefOvr.n1=%ld")) return 0;
  if (!InRange(n2, NPoiDef, "ErPutLinkDefByPoiDefOvr.n2=%ld")) return 0;
  const double *p = PoiDef[n1], *q = PoiDef[n2];
  PutPair(LinkDef[n], p[0], p[1], p[2], q[0], q[1], q[2]);
  return 1;
}

uint32_t GetFaceDef(uint32_t n) {
  if (!registers::InRange(n, NFaceDef, "ErGetFaceDefOvr.n=%ld")) return 0;
  return (uint32_t)FaceDef[n];
}

int iPutFaceDef(uint32_t v, uint32_t n) {
  if (!registers::InRange(n, NFaceDef, "EriPutFaceDefOvr.n=%ld")) return 0;
  FaceDef[n] = (int32_t)v;
  return 1;
}

int GetStrDef(uint32_t n) {
  if (!registers::InRange(n, NStrDef, "ErGetStrDefOvr.n=%ld")) return 0;
  memcpy(TSenEditLine, StrDef[n], StrDefLen);
  return 1;
}

int PutStrDef(uint32_t n) {
  if (!registers::InRange(n, NStrDef, "ErPutStrDefOvr.n=%ld")) return 0;
  memcpy(StrDef[n], TSenEditLine, StrDefLen);
  return 1;
}

uint32_t GetFromAnsAry(uint32_t n) {
  if (n < 1 || n > 97) {
    PrnLabelNum("ErGetFromAnsAryOvr.n=%ld", (double)n);
    return 0;
  }
  return AnsArray[n];
}

int PutToAnsAry(uint32_t v, uint32_t n) {
  if (n < 1 || n > 97) {
    PrnLabelNum("ErPutToAnsAryOvr.n=%ld", (double)n);
    return 0;
  }
  AnsArray[n] = v;
  return 1;
}

// ---------------------------------------------------------------------------
// Copies.

namespace registers {

// Copies a list that ends at its first 0 (the 0 included), at most 100
// entries, and sets the entry after the last one copied to 0 while it lies
// inside the destination.
int CopyAnsList(const uint32_t* from, uint32_t* to) {
  uint32_t i = 0;
  for (; i < NAnsAry; i++) {
    to[i] = from[i];
    if (from[i] == 0) break;
  }
  uint32_t last = i < NAnsAry ? i : NAnsAry - 1;
  if (last + 1 < NAnsAry) to[last + 1] = 0;
  return (int)last;
}

}  // namespace registers

int AnsAryToFromSave(int sw) {
  using namespace registers;
  switch (sw) {
    case 0: return CopyAnsList(AnsArray + 1, AnsArySave);
    case 1: return CopyAnsList(AnsArySave, AnsArray + 1);
    case 5: memcpy(AnsAryArea5, QueryAnsAry, sizeof QueryAnsAry); return (int)NAnsAry - 1;
    case 6: memcpy(AnsAryArea6, QueryAnsAry, sizeof QueryAnsAry); return (int)NAnsAry - 1;
    case 7: memcpy(AnsAryArea7, QueryAnsAry, sizeof QueryAnsAry); return (int)NAnsAry - 1;
    case 17: memcpy(QueryAnsAry, AnsAryArea7, sizeof QueryAnsAry); return (int)NAnsAry - 1;
  }
  return 0;
}

int AnsAryToFromVarDef(int sw) {
  if (sw == 0) {
    for (uint32_t i = 0; i < NVarDef; i++) {
      VarDef[i] = (double)AnsArray[i + 1];
      if (i + 1 < NVarDef) VarDef[i + 1] = 0.0;
      if (AnsArray[i + 1] == 0) return 1;
    }
    return 0;
  }
  if (sw == 1) {
    for (uint32_t i = 0; i < NVarDef; i++) {
      uint32_t e;
      if (!registers::TruncEntry(VarDef[i], &e)) return 0;
      AnsArray[i + 1] = e;
      AnsArray[i + 2] = 0;
      if (e == 0) return 1;
    }
    return 0;
  }
  return 0;
}

int AnsAryToFromBlkDef(int sw) {
  if (sw == 0) {
    for (uint32_t i = 0; i < NBlkDef; i++) {
      BlkDef[i] = (int32_t)AnsArray[i + 1];
      if (i + 1 < NBlkDef) BlkDef[i + 1] = 0;
      if (AnsArray[i + 1] == 0) return 1;
    }
    return 0;
  }
  if (sw == 1) {
    for (uint32_t i = 0; i < NBlkDef; i++) {
      AnsArray[i + 1] = (uint32_t)BlkDef[i];
      AnsArray[i + 2] = 0;
      if (BlkDef[i] == 0) return 1;
    }
    return 0;
  }
  return 0;
}

int AcmToFromAnsAry(int sw, uint32_t n) {
  if (FloatNumAccumlater < 0) {
    PrnLabelNum("ErAcmToFromAnsAry.Negative.iAcmFnum=", FloatNumAccumlater);
    return 0;
  }
  if (n == 0 || n >= 98) return 0;
  if (sw == 0) {
    AnsArray[n] = CodeOf(FloatNumAccumlater);
    return 1;
  }
  if (sw == 1) {
    FloatNumAccumlater = (double)AnsArray[n];
    return 1;
  }
  return 0;
}

int GetiAnsAryToAcm(uint32_t n) {
  if (n < 1 || n > NAnsAry) {
    PrnLabelNum("ErGetiAnsAryToAcmOvr.n=", (double)n);
    return 0;
  }
  FloatNumAccumlater = (double)AnsArray[n];
  return 1;
}

int PutAcmNumToiAnsAry(uint32_t n) {
  if (n < 1 || n > NAnsAry) {
    PrnLabelNum("ErPutAcmNumToiAnsAryOvr.n=", (double)n);
    return 0;
  }
  AnsArray[n] = CodeOf(FloatNumAccumlater);
  return 1;
}

void QueryToAnsAry() { memcpy(AnsArray + 1, QueryAnsAry, sizeof QueryAnsAry); }

// ---------------------------------------------------------------------------
// Displays and the echo.

int WrAdWTxtCd3(int wn, uint32_t code) {
  using namespace registers;
  wn = TextWin(wn);
  if (wn < 0) return 0;
  if (strnlen(WinText[wn], 399) >= 397) return 0;
  if (code == 0) {
    ReportCodeError("WrAdWTxtCd3.Cd0 ");
    return 0;
  }
  if (code >= DDTC) {
    ReportCodeError("WrAdWTxtCd3.CdOver ");
    return 0;
  }
  if (!dCodeToChars(code) && !ReservedWordName(code)) return 0;
  char word[sizeof WordBuf + 1];
  memcpy(word, WordBuf, sizeof WordBuf);
  word[sizeof WordBuf] = 0;
  return AppendWinText(wn, word);
}

int ShowAnsAry() {
  int wn = registers::TextWin(0);
  if (wn < 0) return 1;
  for (uint32_t i = 1; i <= NAnsAry && AnsArray[i] != 0; i++) {
    AddWnInt(wn, AnsArray[i]);
    AddWnTxt(wn, " ");
    WrAdWTxtCd3(wn, AnsArray[i]);
    AddWnTxt(wn, ",");
  }
  ShwT(wn);
  return 1;
}

void ShowAccumlaters(int wn) {
  wn = registers::TextWin(wn);
  if (wn < 0) return;
  ClrWnTxt(wn);
  AddWnTxt(wn, "FloatNumAccumlater:");
  AddWnTxt(wn, " (CodeName)=");
  uint32_t code = CodeOf(FloatNumAccumlater);
  if (code != 0 && code < DDTC) WrAdWTxtCd3(wn, code);
  char buf[64];
  snprintf(buf, sizeof buf, " (FloatNum)=%f", FloatNumAccumlater);
  AddWnTxt(wn, buf);
  if (code != 0 && code < DDTC && IfVar(code) && GetVarNumber(code)) {
    snprintf(buf, sizeof buf, "|(FloatNumCanBeAnAddressOfNum.ItsContents)=%f", VarNumber);
    AddWnTxt(wn, buf);
  }
  AddWnTxt(wn, "|PointAccumlater:");
  for (int i = 0; i < 3; i++) {
    snprintf(buf, sizeof buf, i ? ",%f" : "%f", PointAccumlater[i]);
    AddWnTxt(wn, buf);
  }
  AddWnTxt(wn, "|VectorAccumlater:");
  for (int i = 0; i < 6; i++) {
    snprintf(buf, sizeof buf, i ? ",%f" : "%f", VectorAccumlater[i]);
    AddWnTxt(wn, buf);
  }
  ShwT(wn);
}
