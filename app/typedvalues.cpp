// The commands whose steps are typed entries: a number register (306), a
// vector register from two point registers (308), an axis frame of a block
// (211), a column block on the mesh point outline (311), deleting a block
// (312), showing an axis frame (315) and a balloon (332), the key tests (301,
// 1020, 1021), clearing registers (212), the hit tolerance (213) and a typed
// TLan statement (901).
//
// Each entry ends with Enter (DoKeyInLine). A register is chosen by its
// letter or its number; every bound is tested without sign, so a negative
// number is refused as too large. A refused entry writes its text, ends the
// command and writes nothing into a register.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "app/prints.h"
#include "geometry/geometry.h"
#include "menus/menus.h"
#include "robot/robot.h"
#include "screen/screen.h"
#include "store/store.h"
#include "tlan/tlan.h"

int KeyInIdx1 = 0, KeyInIdx2 = 0, KeyInIdx3 = 0, KeyInBlk = 0;

namespace typedvalues {

const uint32_t kHuge = 4000000000u;

}  // namespace typedvalues

uint32_t EntryRegIndex() {
  const int f = KeyToFieldNum((unsigned char)PickKeyInLine[0]);
  if (f < 20) return (uint32_t)f;
  const double v = KeyInNum + 0.5;
  if (!(v >= 0.0 && v < 4e9)) return typedvalues::kHuge;
  return (uint32_t)v;
}

namespace typedvalues {

// The number of KeyInNum truncated without 0.5.
uint32_t EntryNum() {
  const double v = KeyInNum;
  if (!(v >= 0.0 && v < 4e9)) return kHuge;
  return (uint32_t)v;
}

void Prompt(const char* text) {
  if (iWnMsg == 0) iWnMsg = GenWin(8, 0, 0, 0, 0, 0);
  MsgWin(iWnMsg, 0, 0, text);
}

bool EmptyEntry() { return PickKeyInLine[0] == 0; }

// The text and the end of a refused entry.
void Refuse(const char* text) {
  PickText(text);
  PickEnd();
}

void AddVec(int v) {
  AddWnTxt(iWn1stTx, " (");
  for (int k = 0; k < 6; k++) {
    if (k == 3) AddWnTxt(iWn1stTx, ")to(");
    else if (k) AddWnTxt(iWn1stTx, ",");
    AddWnFloat(iWn1stTx, VecDef[v][k]);
  }
  AddWnTxt(iWn1stTx, ")");
}

void ShowNewVec(int v) {
  PutWnTxt(iWn1stTx, "New.iDNum,Vec=");
  AddWnSym(iWn1stTx, 'a' + v);
  AddVec(v);
  ShwT(iWn1stTx);
}

}  // namespace typedvalues

// ---------------------------------------------------------------------------

void PickMd306() {
  using namespace typedvalues;
  if (UprBarStopCheck()) return;
  if (iPickMode == 306 || iPickMode == 3062) {
    if (DoKeyInLine(306, 3062, 1) != 1) return;
    const uint32_t i = EmptyEntry() ? 0 : EntryRegIndex();
    if (i >= 18) {
      Refuse("BadInput,CommandStop11 ");
      return;
    }
    KeyInIdx1 = (int)i;
    PutWnTxt(iWn1stTx, "Var.");
    AddWnTxt(iWn1stTx, PickKeyInLine);
    AddWnTxt(iWn1stTx, "=");
    AddWnFloat(iWn1stTx, VarDef[i]);
    ShwT(iWn1stTx);
    Prompt("KeyIn Num=?");
    iPickMode = 3063;
    return;
  }
  if (DoKeyInLine(3063, 3064, 1) != 1) return;
  VarDef[KeyInIdx1] = KeyInNum;
  PutWnTxt(iWn1stTx, "Var=");
  AddWnFloat(iWn1stTx, KeyInNum);
  AddWnTxt(iWn1stTx, "  iDNum=");
  AddWnInt(iWn1stTx, (uint32_t)KeyInIdx1);
  AddWnTxt(iWn1stTx, "  iDNum:0=Var.a 1=Var.b");
  ShwT(iWn1stTx);
  PickEnd();
}

namespace typedvalues {

// The steps of an entry that chooses a register: its codes, the texts of an
// empty entry and of a number too large, and the bound.
struct RegEntry {
  int first, next;
  const char *empty, *big;
  uint32_t limit;
};

// The chosen index, or -1 after the refusal has ended the command; 0 with no
// entry ended yet is given as -2.
int TakeRegEntry(const RegEntry& e) {
  if (DoKeyInLine(e.first, e.next, 1) != 1) return -2;
  if (EmptyEntry()) {
    Refuse(e.empty);
    return -1;
  }
  const uint32_t i = EntryRegIndex();
  if (i >= e.limit) {
    Refuse(e.big);
    return -1;
  }
  return (int)i;
}

}  // namespace typedvalues

void PickMd308() {
  using namespace typedvalues;
  static const RegEntry kE[3] = {
      {308, 3082, "BadInput,CommandStop12 ", "BadInput,CommandStop13 ", 18},
      {3083, 3084, "BadInput,CommandStop14 ", "BadInput,CommandStop15 ", 38},
      {3085, 3086, "BadInput,CommandStop16 ", "BadInput,CommandStop17 ", 38},
  };
  if (UprBarStopCheck()) return;
  const int step = iPickMode <= 3082 ? 0 : iPickMode <= 3084 ? 1 : 2;
  const int i = TakeRegEntry(kE[step]);
  if (i < 0) return;
  if (step == 0) {
    KeyInIdx1 = i;
    PutWnTxt(iWn1stTx, "Var.");
    AddWnTxt(iWn1stTx, PickKeyInLine);
    ShwT(iWn1stTx);
    ShowNewVec(i);
    Prompt("KeyIn-StartPoi a,b,.. +EnterKey=?");
    iPickMode = 3083;
  } else if (step == 1) {
    KeyInIdx2 = i;
    PutWnTxt(iWn1stTx, "Poi.");
    AddWnTxt(iWn1stTx, PickKeyInLine);
    ShwT(iWn1stTx);
    Prompt("KeyIn-EndPoi a,b,.. +EnterKey=?");
    iPickMode = 3085;
  } else {
    const int v = KeyInIdx1;
    for (int k = 0; k < 3; k++) {
      VecDef[v][k] = PoiDef[KeyInIdx2][k];
      VecDef[v][3 + k] = PoiDef[i][k];
    }
    if (std::fabs(VecDef[v][0] - RegUnset) < 0.5) TraceLabelNumber("WrVecDKeyIn6BigNum.iDNumOld2=", v);
    ShowNewVec(v);
    PickEnd();
  }
}

// The axis frame of a block by five entries. The frame starts at point 1, 5,
// 9, 13 or 17 of the block's 21 axis points; any other point is refused, as
// the frame writes points p, p + 1 and p + 2.
void PickMd211() {
  using namespace typedvalues;
  static const RegEntry kE[5] = {
      {211, 2112, "BadInput,CommandStop18 ", "BadInput,CommandStop19 ", 198},
      {2113, 2114, "BadInput,CommandStop20 ", "BadInput,CommandStop21 ", 21},
      {2115, 2116, "BadInput,CommandStop22 ", "BadInput,CommandStop23 ", 38},
      {2117, 2118, "BadInput,CommandStop24 ", "BadInput,CommandStop25 ", 18},
      {2119, 2120, "BadInput,CommandStop26 ", "BadInput,CommandStop27 ", 18},
  };
  static const char* const kLabel[5] = {"BlkNum.", "p=", "OrigPoi=", "VecX=", "VecY="};
  static const char* const kNext[4] = {"KeyIn-p 1,5,9,.. +EnterKey=?", "KeyIn-OriginalPoi a,b,.. +EnterKey=?",
                                       "KeyIn-XDireVec a,b,.. +EnterKey=?", "KeyIn-YDireVec a,b,.. +EnterKey=?"};
  if (UprBarStopCheck()) return;
  const int step = iPickMode <= 2112 ? 0 : (iPickMode - 2113) / 2 + 1;
  if (step < 0 || step > 4) return;
  const int i = TakeRegEntry(kE[step]);
  if (i < 0) return;
  if (step == 1 && (i < 1 || (i - 1) % 4 != 0)) {
    Refuse("BadInput,CommandStop21 ");
    return;
  }
  PutWnTxt(iWn1stTx, kLabel[step]);
  AddWnTxt(iWn1stTx, PickKeyInLine);
  ShwT(iWn1stTx);
  switch (step) {
    case 0: KeyInBlk = i; break;
    case 1: KeyInIdx2 = i; break;
    case 2: KeyInIdx1 = i; break;
    case 3: KeyInIdx3 = i; break;
    default: {
      const int b = KeyInBlk, p = KeyInIdx2;
      const double* o = PoiDef[KeyInIdx1];
      for (int k = 0; k < 3; k++) {
        rbAxis[b][p][k] = o[k];
        rbAxis[b][p + 1][k] = o[k] + VecDef[KeyInIdx3][k];
        rbAxis[b][p + 2][k] = o[k] + VecDef[i][k];
      }
      OrthoBlkAxis(b, p);
      PickEnd();
      return;
    }
  }
  Prompt(kNext[step]);
  iPickMode = kE[step + 1].first;
}

// A column on the outline of the mesh point list, as long as typed, along
// the normal of its first three points.
void PickMd311() {
  if (DoKeyInLine(311, 3112, 1) != 1) return;
  const double len = KeyInNum;
  PrnF("           %lf", len);
  int n = 0;
  while (n < PoiWorkMax && rbPoiWork[n][0] != PolyEnd) n++;
  if (rbblknum + 1 >= 196) {
    PrnText("ErColumnize.OvrBlkNum ");
  } else if (rbpfl + 1 >= 1198) {
    PrnText("ErColumnize.OveFaceNum ");
  } else if (n < 3) {
    PrnText("ErColumnize.FewPois ");
  } else {
    const double* p0 = rbPoiWork[0];
    const double* p1 = rbPoiWork[1];
    const double* p2 = rbPoiWork[2];
    const double a[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
    const double b[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
    double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const double l = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    if (l > 1e-9 && std::isfinite(len)) iColumnize(1, c[0] / l * len, c[1] / l * len, c[2] / l * len);
    else PrnText("ErColumnize.FewPois ");
  }
  PickEnd();
  PickBanner = 0;
  ShowPickModeBanner();
}

void PickMd312() {
  if (iPickMode == 312 || iPickMode == 3122) {
    if (DoKeyInLine(312, 3122, 1) != 1) return;
    PrnF("           %lf", KeyInNum);
    const uint32_t n = typedvalues::EntryNum();
    if (n >= 20) {
      PrnL("           BadDNum=%ld", (long)(int64_t)KeyInNum);
      PickEnd();
      return;
    }
    const int32_t b = BlkDef[n];
    if (b < 0 || b >= rbblknum) {
      PrnL("           BadBlkNum=%ld", (long)b);
      PickEnd();
      return;
    }
    KeyInBlk = b;
    const int32_t keep = rgh;
    int32_t e = WinViewNodes(TopGWin);
    if (e >= 0) RGBPth1BlkW2(TopGWin, 2, b, e, e + 1);
    rgh = keep;
    PrnL("      BlkNum=%ld DoYouDel(yes,no)=?", (long)b);
    iPickMode = 3123;
    return;
  }
  if (DoKeyInLine(3123, 3124, 0) != 1) return;
  if (strncmp(KeyInLine, "yes", 3) == 0 || strncmp(PickKeyInLine, "yes", 3) == 0) {
    const int32_t b = KeyInBlk;
    if (b >= 0 && b < rbblknum) {
      DelBlk(b);
      const int32_t keep = rgh, faces = rbpfl;
      int32_t e = WinViewNodes(TopGWin);
      if (e >= 0) RPF1Blk(TopGWin, 1, e, e + 1, 0);
      rgh = keep;
      rbpfl = faces;
      PrnL("         BlkNum=%ld IsDeleted ", (long)b);
    }
  }
  PickEnd();
}

namespace typedvalues {

// Axis frame (315) or balloon (332) of a typed block: the block, then the
// point. A point outside the block's 21 axis points or 20 balloons is
// reported and nothing is read.
void ShowBlkPoint(bool axis) {
  const int first = axis ? 315 : 332;
  const int next = axis ? 3151 : 3321;
  const int second = axis ? 3152 : 3322;
  if (iPickMode == first || iPickMode == next) {
    if (DoKeyInLine(first, next, 1) != 1) return;
    PrnF("           %lf", KeyInNum);
    const uint32_t b = EntryNum();
    if (b >= 200) {
      PrnL(axis ? "          ErOvrBlkNum315=%ld" : "          ErOvrBlkNum332=%ld", (long)(int64_t)KeyInNum);
      PickEnd();
      return;
    }
    PickedBlk = (int)b;
    PrnText(axis ? "         KeyIn p(1,5,9,13,17)=?" : "         KeyIn p(0,1,2,..)=?");
    iPickMode = second;
    return;
  }
  if (DoKeyInLine(second, second + 1, 1) != 1) return;
  PrnF("           %lf", KeyInNum);
  const uint32_t p = EntryNum();
  const int b = PickedBlk;
  PrnL("BlkNum=%ld ", b);
  if (axis) {
    if (p + 2 >= AxPoiMax) {
      PrnL("ErOvrAxisPoi315=%ld", (long)(int64_t)KeyInNum);
    } else {
      PrnL("p=%ld ", (long)p);
      static const char* const kLbl[3] = {"Org=%lf ", "XPoi=%lf ", "YPoi=%lf "};
      for (int r = 0; r < 3; r++) {
        PrnF(kLbl[r], rbAxis[b][p + r][0]);
        PrnF(",%lf ", rbAxis[b][p + r][1]);
        PrnF(",%lf ", rbAxis[b][p + r][2]);
      }
    }
  } else {
    PrnL("MaxPoi=%ld ", (long)rbBlnPoiMax[b]);
    if (p >= BlnMax) {
      PrnL("ErOvrBlnPoi332=%ld", (long)(int64_t)KeyInNum);
    } else {
      PrnL("p=%ld ", (long)p);
      PrnF("Org=%lf ", rbBlnPoi[b][p][0]);
      PrnF(",%lf ", rbBlnPoi[b][p][1]);
      PrnF(",%lf ", rbBlnPoi[b][p][2]);
      PrnF(",%lf ", rbBlnR[b][p]);
    }
  }
  PickEnd();
}

}  // namespace typedvalues

void PickMd315() { typedvalues::ShowBlkPoint(true); }
void PickMd332() { typedvalues::ShowBlkPoint(false); }

namespace typedvalues {

void PrnKeyTest(const char* label) {
  char buf[96];
  const unsigned char c = (unsigned char)PickKeyInLine[0];
  snprintf(buf, sizeof buf, "%s%c", label, c);
  PrnText(buf);
  snprintf(buf, sizeof buf, "CodeX=%x", c);
  PrnText(buf);
  PrnF("%lf", KeyInNum);
  PrnF("TF=%lf", KeyInNum);
  PrnTextInWin(TopGWin, PickKeyInLine, 5);
}

}  // namespace typedvalues

void PickMd301() {
  if (DoKeyInLine(301, 3012, 1) == 1) typedvalues::PrnKeyTest("                  30AftFuncCodeC=");
}

void PickMd1021() {
  if (DoKeyInLine(1021, 10212, 1) == 1) typedvalues::PrnKeyTest("                  AftFuncCodeC=");
}

void PickMd1020() {
  const unsigned char c = (unsigned char)iKC;
  if (iPickMode == 1020) {
    PickKeyInLine[0] = 0;
    if (iKS == 1) AddKeyToKeyInLine(c);
    iPickMode = 10202;
    return;
  }
  AddKeyToKeyInLine(c);
  PrnTextInWin(TopGWin, PickKeyInLine, 1);
  if (c != 13) return;
  PrnTextInWin(TopGWin, PickKeyInLine, 5);
  ParseKeyInNum(PickKeyInLine);
  char buf[64];
  snprintf(buf, sizeof buf, "                  CodeC=%c", (unsigned char)PickKeyInLine[0]);
  PrnText(buf);
  snprintf(buf, sizeof buf, "CodeX=%x", (unsigned char)PickKeyInLine[0]);
  PrnText(buf);
  PrnF("%lf", KeyInNum);
  iPickMode = 0;
  PickBanner = 0;
  ShowPickModeBanner();
  ClearKeyMenuWait();
}

// ---------------------------------------------------------------------------

void PickMd212() {
  using namespace typedvalues;
  if (UprBarStopCheck()) return;
  if (DoKeyInLine(212, 21201, 1) != 1) return;
  if (EmptyEntry()) {
    Refuse("BadInput,CommandStop9 ");
    return;
  }
  switch (PickKeyInLine[0]) {
    case 'f': ClrFaceDefs(); break;
    case 'p': ClrPoiDefs2(); break;
    case 'l': ClrLinkDefs(); break;
    case 'b': ClrBlkDefs(); break;
    case 'r': ClrVarDefs(); break;
    case 'c': ClrVecDefs(); break;
    case 'a':
      ClrFaceDefs();
      ClrPoiDefs2();
      ClrLinkDefs();
      ClrBlkDefs();
      ClrVarDefs();
      ClrVecDefs();
      break;
    default: break;
  }
  PickEnd();
}

void PickMd213() {
  if (UprBarStopCheck()) return;
  if (DoKeyInLine(213, 21301, 1) != 1) return;
  double v = KeyInNum;
  if (!(v > 0.01) || !std::isfinite(v)) v = TolOfHitLink;
  TolOfHitLink = TolleranceOfHit = v;
  ClrWnTxt(iWn1stTx);
  PutWnTxt(iWn1stTx, "TolleranceOfHit=");
  AddWnFloat(iWn1stTx, v);
  ShwT(iWn1stTx);
  PickEnd();
}

// The full-stop and minus keys come as their key codes 190 and 189; text is
// made of the characters they type: ".", and "-" or, after Shift, "_" (the
// mark of a directive).
unsigned char TypedKeyChar(unsigned char key, bool shifted) {
  if (key == 190) return shifted ? '>' : '.';
  if (key == 189) return shifted ? '_' : '-';
  return key;
}

void PickMd901() {
  static bool shifted = false;
  if (iPickMode == 901) shifted = false;
  const char key = iKC;
  if (iKS == 1 && iMS == 0) {
    iKC = (char)TypedKeyChar((unsigned char)key, shifted);
    shifted = (unsigned char)key == 16;
  }
  const int r = DoKeyInLine(901, 9012, 0);
  iKC = key;
  if (SenKeyInWin != 0) PutLineText(SenKeyInWin, PickKeyInLine, 4, 2);
  if (r != 1) return;
  char line[402];
  size_t n = 0;
  while (n < 400 && PickKeyInLine[n] != 0 && PickKeyInLine[n] != 13) {
    line[n] = PickKeyInLine[n];
    n++;
  }
  line[n++] = ';';
  line[n] = 0;
  ClearLineBuf();
  memcpy(LineBuf, line, n + 1);
  const int ok = Readin(0);
  const char* text = ok ? "           SentenceIsAccepted." : "           SentenceIsNotAccepted.";
  PrnText(text);
  TraceStr(text);
  if (SenKeyInWin != 0) CloseWin(SenKeyInWin);
  SenKeyInWin = 0;
  PickEnd();
  PrnCommandFin();
}
