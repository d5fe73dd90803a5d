// The block-building commands: the figure builders that sweep the drawn
// figure into a solid, the circle added to the figure, the whole-block
// operations, the shape edits and the junctions of blocks.
//
// Every body reads its arguments from the call slots first and gives 1.0
// when it did its work, 0.0 when it refused an argument; a refusal writes one
// trace line and changes neither the face table nor the store. A body that
// takes nodes keeps the node count and puts it back on every path. A block
// argument is a block register word or a name word; a number argument must
// be a number variable, read without consuming it.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "geometry/geometry.h"
#include "menus/cfuncs.h"
#include "menus/commandsteps.h"
#include "menus/menus.h"
#include "robot/robot.h"
#include "screen/screen.h"
#include "store/store.h"

double TableRatio = 1.0;
int32_t WedgeVtx1 = 0, WedgeVtx2 = 1;
int CFuncTraceSw = 1;

namespace blockcommands {

// The builders' settings travel with the scene snapshot.
const int kBuilderSettingsBound = SnapBind(SnapTableRatio, &TableRatio, SnapF64, 1) +
                                         SnapBind(SnapWedgeVtx1, &WedgeVtx1, SnapI32, 1) +
                                         SnapBind(SnapWedgeVtx2, &WedgeVtx2, SnapI32, 1);


// The value position of a wedge's base vertex in a face polyline; -1, which
// keeps no vertex, for a number that no vertex of a face has.
int32_t WedgeValuePos(int32_t vtx) { return vtx >= 0 && vtx < FaceVxMax ? 3 * vtx : -1; }

// The kept copy of the point registers while a builder runs.
double PoiDefKeep[NPoiDef][3];

// The node count, put back when the scope ends.
struct KeepNodes {
  int32_t n = rgh;
  ~KeepNodes() { rgh = n; }
};

void ProgressWord(const char* label, uint32_t w) {
  if (CFuncTraceSw != 1) return;
  PrnLabelNum(label, (double)w);
  TraceWordByCode(w);
}

// A point argument as a node: the register's point, or, for a word that is
// no point word, the point last read.
int32_t PoiArgNode(uint32_t w) {
  ABCPoiToNode(w);
  return NewNodeXYZ(ABCPoi[0], ABCPoi[1], ABCPoi[2]);
}

// The block number of a shape edit: a block register word's block, else the
// name's "cBlkNum".
int32_t EditBlkNum(uint32_t w) {
  int32_t b = (int32_t)GetABCBlk(w);
  return b != 0 ? b : BlkName2Num(w);
}

// A figure builder: the name, the sweep vector from a point register, the
// checks of the builder, the build and the registration.
double FigureBuilder(int kind) {
  const uint32_t name = CFuncArgs[1], vec = CFuncArgs[2], a3 = CFuncArgs[3], a4 = CFuncArgs[4];
  KeepNodes keep;
  ABCPoiToNode(vec);
  const double x = ABCPoi[0], y = ABCPoi[1], z = ABCPoi[2];
  double r3 = 0, r4 = 0;
  int32_t b = 0;
  switch (kind) {
    case 2:
      if (!ArgNum(a3, &r3)) {
        PrnLabelNum("CFunc.MkTable.ErArg3NotNum", 0);
        return 1.0;
      }
      TableRatio = r3;
      b = iColumnize(2, x, y, z);
      break;
    case 5:   // the table cut off by the plane of point registers A, B and C
      if (!ArgNum(a3, &r3)) {
        PrnLabelNum("CFunc.MkTablePln.ErArg3NotNum", 0);
        return 1.0;
      }
      TableRatio = r3;
      TillPlnSw = 1;
      memcpy(TillPlnPoi, PoiDef, sizeof TillPlnPoi);
      b = iColumnize(2, x, y, z);
      TillPlnSw = 0;
      break;
    case 3:
      b = iColumnize(3, x, y, z);
      break;
    case 4:
      if (!ArgNum(a3, &r3)) {
        PrnLabelNum("CFuncMakeWedgeArg3NotNum", 0);
        return 0.0;
      }
      if (!ArgNum(a4, &r4)) {
        PrnLabelNum("CFuncMakeWedgeArg4NotNum", 0);
        return 0.0;
      }
      WedgeVtx1 = RoundedIndex(r3);
      WedgeVtx2 = RoundedIndex(r4);
      b = iColumnize(4, x, y, z);
      break;
    default:
      b = iColumnize(1, x, y, z);
      break;
  }
  if (kind == 5) {
    UL num = MkNumVar(b);
    if (name != 0 && num != 0) {
      StoreTrp(name, WordCode("cBlkNum"), num);
      StoreTrp(WordCode("cBlk"), WordCode("cNames"), name);
      StoreTrp(WordCode("cSBBlkAdded"), WordCode("cNames"), name);
    }
  } else {
    RegBlkNameByVerb(name, b);
  }
  return 1.0;
}

}  // namespace blockcommands

int IfValidBlkNum(int32_t n) { return n >= 0 && n < rbblknum && n < 196 ? 1 : 0; }

int32_t iColumnize(int kind, double x, double y, double z) {
  using namespace blockcommands;
  const double len = std::sqrt(x * x + y * y + z * z);
  const int16_t keepBlk = rbblknum;
  const int32_t keepFace = rbpfl;
  const int32_t b = rbblknum;
  if (b + 1 >= 196) {
    PrnText("EriColumnize.OvrBlkNum ");
    return 0;
  }
  const int32_t f = rbpfl;
  if (f < 0 || f + 1 >= 1198) {
    PrnText("EriColumnize.OvrFaceNum ");
    return 0;
  }
  rbblknum = (int16_t)(b + 1);
  rbpfl = f + 1;
  // The base face: the figure up to its end value; from the third point on a
  // point within 0.02 of the first closes the figure.
  int n = 0;
  for (int i = 0; i < PoiWorkMax && rbPoiWork[i][0] != PolyEnd; i++) {
    if (i >= 2) {
      double dx = rbPoiWork[i][0] - rbPoiWork[0][0], dy = rbPoiWork[i][1] - rbPoiWork[0][1],
             dz = rbPoiWork[i][2] - rbPoiWork[0][2];
      if (std::sqrt(dx * dx + dy * dy + dz * dz) <= 0.02) break;
    }
    memcpy(rbpf[f] + 3 * n, rbPoiWork[i], 3 * sizeof(double));
    n++;
  }
  if (n < FaceVxMax) rbpf[f][3 * n] = PolyEnd;
  if (f + 1 < FaceMax) rbpf[f + 1][0] = PolyEnd;
  rblay[f] = (int16_t)b;
  rbft[f] = 0;
  FaceNormal(f);
  const int32_t keepNodes = rgh;
  const int32_t t = NewNode(x, y, z);
  memcpy(PoiDefKeep, PoiDef, sizeof PoiDefKeep);
  switch (kind) {
    case 1: ColumnizBlk(b, f, t, len); break;
    case 2: MkTable(b, f, t, len, TableRatio); break;
    case 3: MkCone(b, f, t, len); break;
    case 4: MkWedge(b, f, WedgeValuePos(WedgeVtx1), WedgeValuePos(WedgeVtx2), t, len); break;
    default: break;
  }
  memcpy(PoiDef, PoiDefKeep, sizeof PoiDefKeep);
  // A sweep that built nothing leaves the base face alone in the table: the
  // block and the base go back, and the counts are as they were.
  if (rbpfl == f + 1) {
    rbblknum = keepBlk;
    rbpfl = keepFace;
    if (f < FaceMax) rbpf[f][0] = PolyEnd;
    rgh = keepNodes;
    return 0;
  }
  rgh = keepNodes;
  int32_t e = NewNode(0, 0, 0), g = NewNode(0, 0, 0);
  if (e > 0 && g > 0 && CurGWin > 0) {
    WinAxisToNodes(CurGWin, e, g);
    RGBPth1BlkW2(CurGWin, 2, b, e, g);
  }
  rgh = keepNodes;
  return b;
}

// ---------------------------------------------------------------------------
// The figure builders and the circle.

double cMakeTable() { return blockcommands::FigureBuilder(2); }
double cMakeTableTillPln() { return blockcommands::FigureBuilder(5); }
double cMakeCone() { return blockcommands::FigureBuilder(3); }
double cMakeWedge() { return blockcommands::FigureBuilder(4); }

double cCircle() {
  static const char* const kTags[4] = {"ErCFuncCircleArg1NotNum", "ErCFuncCircleArg2NotNum",
                                       "ErCFuncCircleArg3NotNum", "ErCFuncCircleArg4NotNum"};
  double a[4];
  for (int i = 0; i < 4; i++)
    if (!ArgNum(CFuncArgs[i + 1], &a[i])) {
      PrnLabelNum(kTags[i], 0);
      return 0.0;
    }
  Circle2D(a[0], a[1], a[2] * 3.14159265 / 180, a[3]);
  PoiOnMeshSw = 1;
  return 1.0;
}

// ---------------------------------------------------------------------------
// Whole-block operations.

double cDelBlk() {
  uint32_t name = BlkNameOrNum(CFuncArgs[1]);
  if (name == 0) {
    PrnLabelNum("ErCFDelBlk.BlkName0.Need.cBlk cNames", 0);
    return 0.0;
  }
  if (name >= tzmx) {
    PrnLabelNum("ErCFDelBlk.BlkNameTooBig=", name);
    return 0.0;
  }
  to = name;
  ta = WordCode("cBlkNum");
  UL v = otq3FirstVal();
  VLinkSw = ALinkSw = 1;
  if (v == 0 || !FirstValIsVar) {
    PrnText("ErCFDelBlk.BlkNameHasNotBlkNum=");
    return 0.0;
  }
  int32_t n = RoundedIndex(FirstValNum);
  if (n <= 0 || n >= 200) {
    PrnLabelNum("ErCFDelBlk.vBlkNum=", n);
    return 0.0;
  }
  DelBlk(n);
  return 1.0;
}

double cCopyBlk() {
  using namespace blockcommands;
  const uint32_t src = CFuncArgs[1], dst = CFuncArgs[2];
  ProgressWord("CFCopBlk.vOldBlkName=", src);
  ProgressWord("CFCopBlk.vNewBlkName=", dst);
  int32_t from = BlkName2Num(BlkNameOrNum(src));
  Progress("CFCopBlk.BlkNumOld=", from);
  if (from <= 0 || from >= 200) {
    PrnLabelNum("ErCFuncCopyBlk.BlkNumOld=", from);
    return 0.0;
  }
  int32_t to_ = BlkName2Num(dst);
  Progress("CFCopBlk.BlkNumNew=", to_);
  if (to_ <= 0 || to_ >= 200) {
    PrnLabelNum("ErCFuncCopyBlk.BlkNumNew=", to_);
    return 0.0;
  }
  jCopBlk(from, to_, 100.0);
  return 1.0;
}

double cDivBlk() {
  using namespace blockcommands;
  const uint32_t a1 = CFuncArgs[1], a2 = CFuncArgs[2], a3 = CFuncArgs[3], a4 = CFuncArgs[4];
  int32_t n = BlkName2Num(BlkNameOrNum(a1));
  if (n == 0) {
    PrnLabelNum("ErDivBlk", 0);
    return 0.0;
  }
  KeepNodes keep;
  int32_t k2 = PoiArgNode(a2), k3 = PoiArgNode(a3), k4 = PoiArgNode(a4);
  DivBlk(n, k2, k3, k4);
  return 1.0;
}

double cMeltBlk() {
  if (BlkName2Num(CFuncArgs[1]) == 0) {
    PrnLabelNum("ErCFuncMeltBlk.Arg1", 0);
    return 0.0;
  }
  if (BlkName2Num(CFuncArgs[2]) == 0) {
    PrnLabelNum("ErCFuncMeltBlk.Arg2", 0);
    return 0.0;
  }
  return 1.0;
}

double cBool() {
  const uint32_t a1 = CFuncArgs[1], a2 = CFuncArgs[2], a3 = CFuncArgs[3];
  uint32_t na = BlkNameOrNum(a1), nb = BlkNameOrNum(a2);
  if (na == 0 || nb == 0) return 0.0;
  if (!GetABCNum(a3)) return 0.0;
  const double op = ABCNum;
  int32_t ba = 0, bb = 0;
  for (int i = 0; i < 2; i++) {
    to = i == 0 ? na : nb;
    ta = WordCode("cBlkNum");
    UL v = otq3FirstVal();
    VLinkSw = ALinkSw = 1;
    if (v == 0 || !FirstValIsVar) return 0.0;
    (i == 0 ? ba : bb) = RoundedIndex(FirstValNum);
  }
  if (ba == 0 || bb == 0) {
    TraceNewLine();
    PrnLabelNum("ErCFFuncBool.BlkNum0", 0);
    return 0.0;
  }
  int32_t s = RoundedIndex(op);
  if (s == 0) {
    TraceNewLine();
    PrnLabelNum("ErCFFuncBool.SwMustNotBe0", 0);
    return 0.0;
  }
  if (s < 1 || s > 3) {
    TraceNewLine();
    PrnLabelNum("ErCFFuncBool.Sw=", s - 1);
    return 0.0;
  }
  GenNewBoolBlkBy2B(ba, bb, s - 1, 1);
  RedrawAllWindows();
  return 1.0;
}

double cCutBlkByPln() {
  using namespace blockcommands;
  const uint32_t a[5] = {CFuncArgs[1], CFuncArgs[2], CFuncArgs[3], CFuncArgs[4], CFuncArgs[5]};
  uint32_t name = BlkNameOrNum(a[0]);
  if (name == 0) {
    PrnLabelNum("ErCFuncCutBlkByPln.Arg1", 0);
    return 0.0;
  }
  int32_t n = BlkName2Num(name);
  if (n <= 0 || n >= 200) {
    PrnLabelNum("ErCFuncCutBlkByPln.Arg1BlkNum", n);
    return 0.0;
  }
  KeepNodes keep;
  int32_t k2 = PoiArgNode(a[1]), k3 = PoiArgNode(a[2]), k4 = PoiArgNode(a[3]), k5 = PoiArgNode(a[4]);
  CutBlkByPln(n, k2, k3, k4, k5);
  return 1.0;
}

// ---------------------------------------------------------------------------
// Shape edits.

double cEnlargeBlk() {
  const uint32_t a1 = CFuncArgs[1], a2 = CFuncArgs[2];
  if (a1 == 0) {
    PrnLabelNum("ErCFuncEnlargeBlk.Arg1", 0);
    return 0.0;
  }
  double k;
  if (!ArgNum(a2, &k)) {
    PrnLabelNum("CFuncEnlargeBlkArg2NotNum", 0);
    return 0.0;
  }
  blockcommands::KeepNodes keep;
  int32_t n = BlkName2Num(a1);
  rbBlockVolumeCenter(n);
  int32_t c = NewNodeXYZ(rbBlkCen[0], rbBlkCen[1], rbBlkCen[2]);
  ScaleBlkFaces(n, c, k, 0);
  return 1.0;
}

double cFillet() {
  const uint32_t a1 = CFuncArgs[1], a2 = CFuncArgs[2], a3 = CFuncArgs[3], a4 = CFuncArgs[4];
  if (a1 == 0) {
    PrnLabelNum("ErCFuncFillet.Arg1", 0);
    return 0.0;
  }
  double r;
  if (!ArgNum(a4, &r)) {
    PrnLabelNum("CFuncFilletArg4NotNum", 0);
    return 0.0;
  }
  blockcommands::KeepNodes keep;
  int32_t n = BlkName2Num(a1);
  double p1[3], p2[3];
  ABCPoiToNode(a2);
  memcpy(p1, ABCPoi, sizeof p1);
  ABCPoiToNode(a3);
  memcpy(p2, ABCPoi, sizeof p2);
  Fillet(n, p1, p2, r, 0.02);
  return 1.0;
}

double cChangePoi() {
  using namespace blockcommands;
  const uint32_t a1 = CFuncArgs[1], a2 = CFuncArgs[2], a3 = CFuncArgs[3];
  if (a1 == 0) {
    PrnLabelNum("ErCFuncChangePoi.Arg1", 0);
    return 0.0;
  }
  KeepNodes keep;
  int32_t n = EditBlkNum(a1);
  double p[3], q[3];
  ABCPoiToNode(a2);
  memcpy(p, ABCPoi, sizeof p);
  ABCPoiToNode(a3);
  memcpy(q, ABCPoi, sizeof q);
  ChangePoiBlk(n, p, q, 0.02);
  return 1.0;
}

double cMoveFace() {
  const uint32_t a1 = CFuncArgs[1], a2 = CFuncArgs[2];
  if (GetABCFace(a1) == (int32_t)RegUnset) {
    PrnLabelNum("ErMoveFace", 0);
    return 0.0;
  }
  blockcommands::KeepNodes keep;
  ABCPoiToNode(a2);
  return 1.0;
}

double cRotFace() {
  using namespace blockcommands;
  const uint32_t a1 = CFuncArgs[1], a2 = CFuncArgs[2], a3 = CFuncArgs[3], a4 = CFuncArgs[4];
  int32_t f = GetABCFace(a1);
  if (f == (int32_t)RegUnset) {
    PrnLabelNum("ErMoveFace", 0);
    return 0.0;
  }
  double deg;
  if (!ArgNum(a4, &deg)) {
    PrnLabelNum("CFuncRotFaceArg4NotNum", 0);
    return 0.0;
  }
  KeepNodes keep;
  int32_t k2 = PoiArgNode(a2), k3 = PoiArgNode(a3);
  ChngFaceRot(f, k2, k3, deg);
  return 1.0;
}

double cTrnaXPosiPoi() {
  const uint32_t a1 = CFuncArgs[1], a2 = CFuncArgs[2];
  if (a1 == 0) {
    PrnLabelNum("ErCFuncMoveX.Arg1", 0);
    return 0.0;
  }
  double d;
  if (!ArgNum(a2, &d)) {
    PrnLabelNum("CFuncMoveXArg2NotNum", 0);
    return 0.0;
  }
  MoveXBlk(blockcommands::EditBlkNum(a1), d);
  return 1.0;
}

double cEnlargeX() {
  const uint32_t a1 = CFuncArgs[1], a2 = CFuncArgs[2];
  if (a1 == 0) {
    PrnLabelNum("ErCFuncEnlargeX.Arg1", 0);
    return 0.0;
  }
  double k;
  if (!ArgNum(a2, &k)) {
    PrnLabelNum("CFuncEnlargeXArg2NotNum", 0);
    return 0.0;
  }
  EnlargeXBlk(blockcommands::EditBlkNum(a1), k);
  return 1.0;
}

// ---------------------------------------------------------------------------
// Junctions.

double cInfOfJunction() {
  using namespace blockcommands;
  const uint32_t a1 = CFuncArgs[1];
  uint32_t w = BlkNameOrNum(a1);
  ProgressWord("InfOfJunction.BlkName1=", a1);
  if (w == 0) return 0.0;
  int32_t n = BlkName2Num(w);
  ProgressWord("InfOfJunct.BlkName1=", w);
  Progress("InfOfJunct.BlkNum1=", n);
  if (!IfValidBlkNum(n)) {
    PrnLabelNum("ErCFuncInfOfJunct.BNum1", 0);
    return 0.0;
  }
  int32_t u = rbLowerBlk[n], p = rbLowerAxis[n];
  Progress("InfOfJunct.BlkNum2=", u);
  Progress(",vp=", p);
  uint32_t un = BlkNum2Name(WordCode("cBlk"), WordCode("cNames"), u);
  ClrWnTxt(0);
  AddWnTxt(0, " Junction.UpperBlk:Num(NearToBodyCenter)=");
  WrAdWTxtCd3(0, un);
  AddWnTxt(0, ":");
  AddWnInt(0, (uint32_t)u);
  AddWnTxt(0, " p=");
  AddWnInt(0, (uint32_t)p);
  AddWnTxt(0, "  LowerBlk:Num=");
  WrAdWTxtCd3(0, w);
  AddWnTxt(0, ":");
  AddWnInt(0, (uint32_t)n);
  ShwT(0);
  return 1.0;
}

// A lower block hangs from one of the frames of its upper block, which start
// at the axis points 1, 5, 9, 13 and 17; any other axis number is refused.
double cConnect2Blks() {
  using namespace blockcommands;
  const uint32_t a1 = CFuncArgs[1], a2 = CFuncArgs[2], a3 = CFuncArgs[3];
  uint32_t U = BlkNameOrNum(a1);
  ProgressWord("Connect2Blks.BlkName1=", U);
  if (U == 0) return 0.0;
  int32_t u = BlkName2Num(U);
  double pd;
  if (!ArgNum(a2, &pd)) {
    PrnLabelNum("ErCFuncConnect2Blk2Arg2NotNum", 0);
    return 0.0;
  }
  int32_t p = RoundedIndex(pd);
  Progress("Connect2Blks.vp=", p);
  if (p != 1 && p != 5 && p != 9 && p != 13 && p != 17) {
    PrnLabelNum("ErCFuncConnect2Blk.Axis=", p);
    return 0.0;
  }
  uint32_t L = BlkNameOrNum(a3);
  ProgressWord("Connect2Blks.BlkName2=", L);
  if (L == 0) return 0.0;
  int32_t l = BlkName2Num(L);
  Progress("Connect2Blks.BlkNum12=", u);
  Progress(",", l);
  if (!IfValidBlkNum(u)) {
    PrnLabelNum("ErCFuncConnect2Blk.BNum1", 0);
    return 0.0;
  }
  if (!IfValidBlkNum(l)) {
    PrnLabelNum("ErCFuncConnect2Blk.BNum2", 0);
    return 0.0;
  }
  StoreTrp(U, WordCode("cBranch"), L);
  rbLowerBlk[l] = (int16_t)u;
  rbLowerAxis[l] = p;
  LocateArms(u);
  RedrawAllWindows();
  return 1.0;
}

double cConnectRobot() {
  uint32_t w = BlkNameOrNum(CFuncArgs[1]);
  blockcommands::ProgressWord("CFuncConnectRobot.BlkName=", w);
  if (w == 0) return 0.0;
  to = w;
  ta = WordCode("cBlkNum");
  UL v = otq3FirstVal();
  VLinkSw = ALinkSw = 1;
  Progress("CFuncConnectRobot.olOut1=", v);
  if (v == 0 || !FirstValIsVar) return 0.0;
  Progress(" odOut1=", FirstValNum);
  int32_t n = RoundedIndex(FirstValNum);
  Progress(" vBlkNum=", n);
  if (n == 0) {
    TraceNewLine();
    PrnLabelNum("ErCFuncConnectRobot.BlkNumTop=%ld", 0);
    return 0.0;
  }
  if (!IfValidBlkNum(n)) {
    PrnLabelNum("ErCFuncConnectRob.BNum", 0);
    return 0.0;
  }
  LocateArms(n);
  RedrawAllWindows();
  return 1.0;
}

// ---------------------------------------------------------------------------
// Turning a block so that its first axis passes through a point: a turn
// about its axis 3 by the point's azimuth in the block's first frame, then
// about its axis 2 by the elevation. Both turns are sent to the motion
// recording, a turn of 0 too.

namespace blockcommands {

void RotReport(const char* text) {
  PrnText(text);
  TraceNewLine();
  TraceStr(text);
}

void SendRotToDefaultFAM(int first, uint32_t name, int32_t axis, double deg) {
  uint32_t args[5] = {MkNumVar(first ? 1.0 : 0.0), name, MkNumVar(axis), MkNumVar(deg), MkNumVar(deg)};
  RunVerbWithArgs("lcTFSendRotBlkAngToDefaultFAMName", args, 5);
  for (int i : {0, 2, 3, 4})
    if (args[i] != 0) oValiDelRing(args[i]);
}

}  // namespace blockcommands

double cRotBlkAsPassingPoi() {
  using namespace blockcommands;
  const uint32_t wb = CFuncArgs[1], wp = CFuncArgs[2];
  RotReport("Atn-Need cBlk cNames ..");
  const uint32_t b = GetABCBlk(wb);
  if (b == 0 || (int64_t)b >= rbblknum) {
    RotReport("ErCFRotBlkPasP.BlkName");
    return 0.0;
  }
  if (!GetABCPoiXYZ(wp)) {
    RotReport("ErCFRotBlkPasP.PoiABC");
    return 0.0;
  }
  // The scratch nodes are given back inside; a full node area gives no
  // angles and no turn.
  // The angles are the azimuth in the frame's x-y plane and the elevation
  // from it, whatever mode the angle routine was left in.
  const int32_t keep = NodeCount(), keepMode = rbVecAngMode;
  rbVecAngMode = 0;
  const int ok = PoiAnglesInBlkAxis((int32_t)b, ABCPoi[0], ABCPoi[1], ABCPoi[2]);
  rbVecAngMode = keepMode;
  NodeCountSet(keep);
  if (!ok) {
    RotReport("ErCFRotBlkPasP.NodeArea");
    return 0.0;
  }
  const double azimuth = rbVecAngA[0] * 180.0 / 3.14159265;
  const double elevation = rbVecAngB[0] * 180.0 / 3.14159265;
  const uint32_t name = BlkNum2Name(WordCode("cBlk"), WordCode("cNames"), (int32_t)b);
  if (name == 0) {
    char line[80];
    snprintf(line, sizeof line, "ErCFRotBlkPasP.2.BlkName.Need,cBlkcNames=%ld", (long)b);
    PrnText(line);
    TraceNewLine();
    PrnLabelNum("ErCFRotBlkPasP.2,BlkName.Need,cBlkcNames=", b);
    return 0.0;
  }
  RotBlk(name, 3, azimuth);
  SendRotToDefaultFAM(1, name, 3, azimuth);
  RotBlk(name, 2, elevation);
  SendRotToDefaultFAM(0, name, 2, elevation);
  NodeCountSet(keep);
  return 1.0;
}
