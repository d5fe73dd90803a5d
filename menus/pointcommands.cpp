// The register, point and user-menu commands, the column command, and the
// block names made from the running number iNextNewBlkNameNth.
//
// A number argument is a number variable read without consuming it; a
// refused argument writes one trace line and gives 0.0 before anything is
// written. The user-menu commands read their numbers truncated toward zero,
// a slot without a number counting as 0, and always give 1.0: the user-menu
// operations report their own refusals.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "geometry/geometry.h"
#include "menus/cfuncs.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "store/store.h"

namespace pointcommands {

// The number of a user-menu argument, truncated; written back into its slot.
int UMenuArg(int slot) {
  GetVarNumber(CFuncArgs[slot]);
  double t = std::trunc(VarNumber);
  int n = std::isfinite(t) && std::fabs(t) < 1e9 ? (int)t : 0;
  CFuncArgs[slot] = (uint32_t)n;
  return n;
}

// "a" to "t" give the entries 0 to 19; any other word gives 18.
int RegLetterIndex(uint32_t w) {
  if (w != 0 && w < DDTC && dCodeToChars(w) && WordBuf[0] >= 'a' && WordBuf[0] <= 't' && WordBuf[1] == 0)
    return WordBuf[0] - 'a';
  return 18;
}

bool IsWordOf(uint32_t w, const char* name) { return w != 0 && w == WordCode(name); }

void SetPoiA(double x, double y, double z) {
  PoiDef[0][0] = x;
  PoiDef[0][1] = y;
  PoiDef[0][2] = z;
}

// The block number of a block argument (a register word or a name word):
// 0 with the first tag when no name, with the second when no number.
int32_t CheckedBlk(uint32_t w, const char* noName, const char* noNum) {
  uint32_t name = BlkNameOrNum(w);
  if (name == 0) {
    PrnLabelNum(noName, 0);
    return 0;
  }
  int32_t n = BlkName2Num(name);
  if (n == 0) PrnLabelNum(noNum, 0);
  return n;
}

}  // namespace pointcommands

// ---------------------------------------------------------------------------
// The column command.

double cColumnnizeBlk() {
  const uint32_t name = CFuncArgs[1], vec = CFuncArgs[2];
  TraceNewLine();
  PrnLabelNum("cFunc.B1B2", 0);
  const int32_t keep = rgh;
  ABCPoiToNode(vec);
  PrnLabelNum("CFunc.Colmn.idOut1=", ABCPoi[0]);
  PrnLabelNum(" idOut2=", ABCPoi[1]);
  PrnLabelNum(" idOut3=", ABCPoi[2]);
  int32_t n = iColumnize(1, ABCPoi[0], ABCPoi[1], ABCPoi[2]);
  RegBlkNameByVerb(name, n);
  rgh = keep;
  return 1.0;
}

// ---------------------------------------------------------------------------
// User menus.

double cGiveUserMenu() {
  using namespace pointcommands;
  int box = UMenuArg(1), line = UMenuArg(2);
  GiveUsrMenuPrompt(box, line);
  return 1.0;
}

double cSaveUserMenu() {
  int n = pointcommands::UMenuArg(1);
  if (n != 0) SaveUMenuChk(n - 1);
  return 1.0;
}

double cRestoreUserMenu() {
  RestoreUMenu(pointcommands::UMenuArg(1));
  return 1.0;
}

double cDelUMenuSave() {
  DelUMenu(pointcommands::UMenuArg(1));
  return 1.0;
}

double cClearAllUMenu() { return ClearAllUMenu(); }
double cClearUMenu4() { return ClearUMenu(4); }

// ---------------------------------------------------------------------------
// Points, axes and registers.

// Point register A at distance d from B towards C. When B and C coincide
// there is no direction: the command is refused and A stays.
double cPoiAAtDistOnPoiBC() {
  double d;
  if (!ArgNum(CFuncArgs[1], &d)) {
    PrnLabelNum("Er.CFuncPoiAAtDistArg2NotNum", 0);
    return 0.0;
  }
  const double* B = PoiDef[1];
  const double* C = PoiDef[2];
  double D[3] = {C[0] - B[0], C[1] - B[1], C[2] - B[2]};
  double L = std::sqrt(D[0] * D[0] + D[1] * D[1] + D[2] * D[2]);
  if (!(L > 0) || !std::isfinite(L)) {
    PrnLabelNum("Er.CFuncPoiAAtDist.PoiBEqC", L);
    return 0.0;
  }
  double k = d / L;
  pointcommands::SetPoiA(B[0] + k * D[0], B[1] + k * D[1], B[2] + k * D[2]);
  return 1.0;
}

double cPoiAAtRatioOnPoiBC() {
  double r;
  if (!ArgNum(CFuncArgs[1], &r)) {
    PrnLabelNum("Er.CFuncPoiAAtRationArg2NotNum", 0);
    return 0.0;
  }
  const double* B = PoiDef[1];
  const double* C = PoiDef[2];
  pointcommands::SetPoiA(B[0] + r * (C[0] - B[0]), B[1] + r * (C[1] - B[1]), B[2] + r * (C[2] - B[2]));
  return 1.0;
}

double cPoiAWcs() {
  double p[3];
  for (int i = 0; i < 3; i++)
    if (!ArgNum(CFuncArgs[i + 1], &p[i])) {
      PrnLabelNum("Er.iCFuncPoiAWcs.Arg2NotNum", 0);
      return 0.0;
    }
  pointcommands::SetPoiA(p[0], p[1], p[2]);
  return 1.0;
}

double cPoiAAtBlkALcs() {
  using namespace pointcommands;
  const uint32_t a1 = CFuncArgs[1];
  int32_t b = CheckedBlk(a1, "Er.CFPoiAAtBlkALcs.BlkName0", "Er.CFPoiAAtBlkALcs.BlkNum0");
  if (b == 0) return 0.0;
  static const char* const kTags[3] = {"Er.iCFuncPoiAAtBlkAL.Arg2NotNumX", "Er.iCFuncPoiAAtBlkAL.Arg3NotNumY",
                                       "Er.iCFuncPoiAAtBlkAL.Arg4NotNumZ"};
  double p[3];
  for (int i = 0; i < 3; i++)
    if (!ArgNum(CFuncArgs[i + 2], &p[i])) {
      PrnLabelNum(kTags[i], 0);
      return 0.0;
    }
  if (!BlkInRange(b, "CFPoiAAtBlkALcs")) return 0.0;
  const int32_t keep = rgh;
  int32_t local = NewNode(p[0], p[1], p[2]);
  int32_t o = NewNode(0, 0, 0), xe = NewNode(0, 0, 0), ye = NewNode(0, 0, 0);
  if (local > 0 && o > 0 && xe > 0 && ye > 0) {
    BlkAxisPoiToNode(b, 1, o);
    BlkAxisPoiToNode(b, 2, xe);
    BlkAxisPoiToNode(b, 3, ye);
    int32_t w = LcsPoiToWcs(o, xe, ye, local, 1);
    if (w > 0 && w < NodeMax) SetPoiA(NodeArea[w][0], NodeArea[w][1], NodeArea[w][2]);
  }
  rgh = keep;
  return 1.0;
}

// An axis point is set only for a block of the table and a point of its 21;
// a number that rounds below 0 is refused like one past the end.
double cSetAxisPoi() {
  int32_t b = pointcommands::CheckedBlk(CFuncArgs[1], "ErCFSetAxP.BlkName0", "ErCFSetAxP.BlkNum0");
  if (b == 0) return 0.0;
  double pd, x, y, z;
  if (!ArgNum(CFuncArgs[2], &pd)) {
    PrnLabelNum("Er.iCFuncAxis.Arg2NotNum.vp", 0);
    return 0.0;
  }
  int32_t p = RoundedIndex(pd);
  if (!ArgNum(CFuncArgs[3], &x)) {
    PrnLabelNum("Er.iCFuncAxis.Arg2NotNumX", 0);
    return 0.0;
  }
  if (!ArgNum(CFuncArgs[4], &y)) {
    PrnLabelNum("Er.iCFuncAxis.Arg2NotNumY", 0);
    return 0.0;
  }
  if (!ArgNum(CFuncArgs[5], &z)) {
    PrnLabelNum("Er.iCFuncAxis.Arg2NotNumZ", 0);
    return 0.0;
  }
  if (b < 0 || b >= 200) {
    PrnLabelNum("ErCFSetAxP.Ovr.BlkNum=", b);
    return 0.0;
  }
  if (p < 0 || p >= 21) {
    PrnLabelNum("ErCFSetAxP.Ovr.vp=", p);
    return 0.0;
  }
  rbAxis[b][p][0] = x;
  rbAxis[b][p][1] = y;
  rbAxis[b][p][2] = z;
  return 1.0;
}

double cGiveBlkAByBlkName() {
  int32_t b = pointcommands::CheckedBlk(CFuncArgs[1], "Er.GvABCBlk.BlkName", "Er.GvABCBlk.BlkNum");
  if (b == 0) return 0.0;
  BlkDef[0] = b;
  return 1.0;
}

double cMoveABC() {
  using namespace pointcommands;
  const uint32_t kind = CFuncArgs[1];
  const int from = RegLetterIndex(CFuncArgs[2]), to_ = RegLetterIndex(CFuncArgs[3]);
  if (IsWordOf(kind, "cNum")) {
    if (from < (int)NVarDef && to_ < (int)NVarDef) VarDef[to_] = VarDef[from];
  } else if (IsWordOf(kind, "cPoi")) {
    if (from < (int)NPoiDef && to_ < (int)NPoiDef) memmove(PoiDef[to_], PoiDef[from], sizeof PoiDef[0]);
  } else if (IsWordOf(kind, "cBlk")) {
    if (from < (int)NBlkDef && to_ < (int)NBlkDef) BlkDef[to_] = BlkDef[from];
  } else if (IsWordOf(kind, "cFace")) {
    if (from < (int)NFaceDef && to_ < (int)NFaceDef) FaceDef[to_] = FaceDef[from];
  }
  return 1.0;
}

double ciNextNewBlkNameNth() {
  double n;
  if (!ArgNum(CFuncArgs[1], &n)) {
    PrnLabelNum("Er.iCFuncciNextNewBlkNameNth.Arg2NotNumX", 0);
    return 0.0;
  }
  iNextNewBlkNameNth = RoundedIndex(n);
  return (double)iNextNewBlkNameNth;
}

// A test turn of a named block about one of its three axes. The axis and the
// degrees must be numbers, and the axis 1, 2 or 3.
double cTestRotBlk() {
  const uint32_t name = CFuncArgs[1];
  double ax, deg;
  if (!ArgNum(CFuncArgs[2], &ax)) {
    PrnLabelNum("Er.iCFTestRotBlk.Arg2NotNum", 0);
    return 0.0;
  }
  if (!ArgNum(CFuncArgs[3], &deg) || !std::isfinite(deg)) {
    PrnLabelNum("Er.iCFTestRotBlk.Arg3NotNum", 0);
    return 0.0;
  }
  int32_t axis = RoundedIndex(ax);
  if (axis < 1 || axis > 3) {
    PrnLabelNum("Er.iCFTestRotBlk.Axis=", axis);
    return 0.0;
  }
  if (BlkName2Num(name) == 0) {
    PrnLabelNum("Er.iCFTestRotBlk.BlkName", (double)name);
    return 0.0;
  }
  PrnLabelNum("iCFTestRotBlk.vBlk=", (double)name);
  TraceNumber(",vSw=", axis);
  TraceNumber(",vDeg=", deg);
  TraceWordByCode(name);
  RotBlk(name, axis, deg);
  RedrawAllWindows();
  return 1.0;
}
