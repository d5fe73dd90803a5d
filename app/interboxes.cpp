// The events of an interaction box and the operations its first button runs.
//
// While a box's command is in progress every event goes to the box: a click
// picks a field or presses a button, a letter a to l sets the picked field,
// Space and the arrows step it, digits key in a number. Sv&Exe runs the
// operation of the box with its field values as register, block, node or
// point numbers; every operand is checked against its table first, and the
// first one out of range is reported and the operation is not run.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "geometry/geometry.h"
#include "menus/menus.h"
#include "robot/robot.h"
#include "screen/screen.h"
#include "store/store.h"

int IBDispParam[2][16];

namespace interboxes {

const char kKeyInPrompt[] = "PlsKeyIn a to l or Space,Up/DownArrow,Numerics+Ret,RightClick(Help)";

// A field value as a number: its integer part, or rounded.
int32_t Whole(int f) { return (int32_t)std::floor(IBFieldVal[f]); }
int32_t Rounded(double v) { return IdxOf(v); }

// Checks in field order: the first value out of its range is reported with
// the box's message and stops the operation.
struct Checks {
  bool ok = true;
  bool Below(int32_t v, int32_t limit, const char* fmt) {
    if (!ok) return false;
    if (v >= 0 && v < limit) return true;
    char buf[96];
    snprintf(buf, sizeof buf, fmt, (long)v);
    PrnText(buf);
    ok = false;
    return false;
  }
  void Report(const char* fmt, long v) {
    char buf[96];
    snprintf(buf, sizeof buf, fmt, v);
    PrnText(buf);
  }
};

bool BlockOk(Checks& c, int32_t v, const char* fmt) {
  if (!c.ok) return false;
  if (v >= 1 && v < BlkMax) return true;
  c.Report(fmt, v);
  c.ok = false;
  return false;
}

// Nodes from point registers (the kernel's figure points), taken from the
// top of the node area; -1 when it has no room.
int32_t RegNode(int32_t r) { return NewNode(PoiDef[r][0], PoiDef[r][1], PoiDef[r][2]); }

int32_t NodeCopy(int32_t n) { return NewNode(NodeArea[n][0], NodeArea[n][1], NodeArea[n][2]); }

void BoxCutBlkByPln() {
  Checks c;
  int32_t reg = Rounded(IBFieldVal[0]);
  if (!c.Below(reg, NBlkDef, "ErCutBlkByPln.ld=%ld")) return;
  if (!BlockOk(c, BlkDef[reg], "ErCutBlkByPln.Blk=%ld")) return;
  int32_t n[4];
  for (int i = 0; i < 4; i++) {
    n[i] = Whole(1 + i);
    if (!c.Below(n[i], rgh, "ErCutBlkByPln.Node=%ld")) return;
  }
  if (!iNodeRoom(4)) return;
  const int32_t keep = rgh;
  int32_t p1 = NodeCopy(n[0]), p2 = NodeCopy(n[1]), p3 = NodeCopy(n[2]);
  int32_t dir = NewNode(NodeArea[n[3]][0] - NodeArea[p1][0], NodeArea[n[3]][1] - NodeArea[p1][1],
                        NodeArea[n[3]][2] - NodeArea[p1][2]);
  CutBlkByPln(BlkDef[reg], p1, p2, p3, dir);
  rgh = keep;
}

void BoxLocateBy6Pois() {
  Checks c;
  int32_t blk = Whole(0);
  if (!BlockOk(c, blk, "ErLocateBlkBy6Pois.Blk=%ld")) return;
  int32_t p[6];
  for (int i = 0; i < 6; i++) {
    p[i] = Whole(1 + i);
    if (!c.Below(p[i], NPoiDef, "ErLocateBlkBy6Pois.Poi=%ld")) return;
  }
  PosBlkBy2PoiDefFrames(blk, p[0], p[1], p[2], p[3], p[4], p[5]);
}

void BoxGiveAxis() {
  Checks c;
  int32_t blk = Whole(0), frame = Whole(1), org = Whole(2), px = Whole(3), py = Whole(4);
  if (!c.Below(blk, BlkMax, "ErGiveAxis.Blk=%ld") || !c.Below(frame, 5, "ErGiveAxis.p1st=%ld") ||
      !c.Below(org, NPoiDef, "ErGiveAxis.porg=%ld") || !c.Below(px, NPoiDef, "ErGiveAxis.px=%ld") ||
      !c.Below(py, NPoiDef, "ErGiveAxis.py=%ld"))
    return;
  const int32_t first = 1 + 4 * frame;
  memcpy(rbAxis[blk][first], PoiDef[org], sizeof PoiDef[org]);
  memcpy(rbAxis[blk][first + 1], PoiDef[px], sizeof PoiDef[px]);
  memcpy(rbAxis[blk][first + 2], PoiDef[py], sizeof PoiDef[py]);
}

void BoxGiveBaloon() {
  Checks c;
  int32_t blk = Whole(0), p = Whole(1), r = Whole(2);
  if (!c.Below(blk, BlkMax, "ErGiveBaloon.Blk=%ld") || !c.Below(p, BlnMax, "ErGiveBaloon.p=%ld") ||
      !c.Below(r, NPoiDef, "ErGiveBaloon.Poi=%ld"))
    return;
  memcpy(rbBlnPoi[blk][p], PoiDef[r], sizeof PoiDef[r]);
  rbBlnR[blk][p] = IBFieldVal[3];
  if (rbBlnPoiMax[blk] <= p) rbBlnPoiMax[blk] = p;
}

void BoxBool() {
  Checks c;
  int32_t a = Whole(0), b = Whole(1), reg = Whole(2);
  if (!BlockOk(c, a, "ErBool.Blk=%ld") || !BlockOk(c, b, "ErBool.Blk=%ld") || !c.Below(reg, 20, "ErBool.ld=%ld"))
    return;
  int32_t kind = Rounded(VarDef[reg]);
  if (kind < 0 || kind >= 3) {
    PrnText("ErBool.Sw");
    return;
  }
  if (GenNewBoolBlkBy2B(a, b, kind, 1)) RedrawAllWindows();
}

void BoxMoveBlkOnPln() {
  Checks c;
  int32_t blk = Whole(0);
  if (!BlockOk(c, blk, "ErMoveBlkOnPln.Blk=%ld")) return;
  int32_t p[3];
  for (int i = 0; i < 3; i++) {
    p[i] = Whole(1 + i);
    if (!c.Below(p[i], NPoiDef, "ErMoveBlkOnPln.=%ld")) return;
  }
  int32_t v = Whole(4);
  if (!c.Below(v, NPoiDef, "ErMoveBlkOnPln.Vec=%ld")) return;
  MoveBlkByPoiDefFrame(blk, p[0], p[1], p[2], PoiDef[v][0], PoiDef[v][1], PoiDef[v][2]);
}

void BoxTranslateBlk() {
  Checks c;
  int32_t blk = Whole(0), v = Whole(1);
  if (!BlockOk(c, blk, "ErTranslateBlk.Blk=%ld") || !c.Below(v, NPoiDef, "ErTranslateBlk.Vec=%ld")) return;
  TranslateBlkFaces(blk, PoiDef[v][0], PoiDef[v][1], PoiDef[v][2]);
}

void BoxRotBlk() {
  Checks c;
  int32_t blk = Whole(0), a = Whole(1), b = Whole(2), reg = Whole(3);
  if (!BlockOk(c, blk, "ErRotBlk.Blk=%ld") || !c.Below(a, NPoiDef, "ErRotBlk.Poi=%ld") ||
      !c.Below(b, NPoiDef, "ErRotBlk.Poi=%ld") || !c.Below(reg, 20, "ErRotBlk.ld=%ld"))
    return;
  if (!iNodeRoom(2)) return;
  const int32_t keep = rgh;
  int32_t na = RegNode(a), nb = RegNode(b);
  RotBlkFaces(blk, VarDef[reg], na, nb);
  rgh = keep;
}

void BoxSymmetryBlk() {
  Checks c;
  int32_t blk = Whole(0), p[3];
  if (!BlockOk(c, blk, "ErSymmetryBlk.Blk=%ld")) return;
  for (int i = 0; i < 3; i++) {
    p[i] = Whole(1 + i);
    if (!c.Below(p[i], NPoiDef, "ErSymmetryBlk.Poi=%ld")) return;
  }
  if (!iNodeRoom(3)) return;
  const int32_t keep = rgh;
  int32_t n0 = RegNode(p[0]), n1 = RegNode(p[1]), n2 = RegNode(p[2]);
  MirrorBlkInPlane(blk, n0, n1, n2);
  rgh = keep;
}

void BoxEnlargeBlk() {
  Checks c;
  int32_t blk = Whole(0), cen = Whole(1), exp = Whole(2), sw = Whole(3);
  if (!BlockOk(c, blk, "ErEnlargeBlk.Blk=%ld") || !c.Below(cen, NPoiDef, "ErEnlargeBlk.Poi=%ld") ||
      !c.Below(exp, 20, "ErEnlargeBlk.ld2=%ld") || !c.Below(sw, 20, "ErEnlargeBlk.ld3=%ld"))
    return;
  if (!iNodeRoom(1)) return;
  const int32_t keep = rgh;
  int32_t n = RegNode(cen);
  ScaleBlkFaces(blk, n, VarDef[exp], Rounded(VarDef[sw]));
  rgh = keep;
}

void BoxInfOfJunction() {
  Checks c;
  int32_t upr = Whole(0), lwr = Whole(1), reg = Whole(2);
  if (!c.Below(upr, NBlkDef, "ErInfOfJunction.p1=%ld") || !c.Below(lwr, NBlkDef, "ErInfOfJunction.p2=%ld") ||
      !c.Below(reg, 20, "ErInfOfJunction.p3=%ld"))
    return;
  int32_t axis = Rounded(VarDef[reg]);
  if (!c.Below(axis, 18, "ErInfOfJunction.p=%ld")) return;
  int32_t low = BlkDef[lwr];
  if (!c.Below(low, BlkMax, "ErInfOfJunction.vBlkNumLow=%ld")) return;
  rbLowerAxis[low] = axis;
  rbLowerBlk[low] = (int16_t)BlkDef[upr];
}

void BoxConnectOne() {
  Checks c;
  int32_t reg = Whole(0);
  if (!c.Below(reg, NBlkDef, "ErConnectOne.p1=%ld")) return;
  int32_t blk = BlkDef[reg];
  if (!BlockOk(c, blk, "ErConnectOne.Blk=%ld")) return;
  if (rbLowerAxis[blk] != 0 && rbLowerBlk[blk] != 0) LocateBlkOnLowerAxis(rbLowerBlk[blk], blk, rbLowerAxis[blk]);
}

void BoxConnectAll() {
  Checks c;
  int32_t reg = Whole(0);
  if (!c.Below(reg, NBlkDef, "ErConnectOne.p1=%ld")) return;
  int32_t blk = BlkDef[reg];
  if (!BlockOk(c, blk, "ErConnectOne.Blk=%ld")) return;
  LocateArms(blk);
}

void RunBoxOperation(int box) {
  switch (box) {
    case 1: DoCutBlkByPlnBox(); break;
    case 2: BoxLocateBy6Pois(); break;
    case 3: BoxGiveAxis(); break;
    case 4: BoxGiveBaloon(); break;
    case 5: BoxBool(); break;
    case 6: BoxMoveBlkOnPln(); break;
    case 7: BoxTranslateBlk(); break;
    case 8: BoxRotBlk(); break;
    case 9: BoxSymmetryBlk(); break;
    case 10: BoxEnlargeBlk(); break;
    case 11: BoxInfOfJunction(); break;
    case 12: BoxConnectOne(); break;
    case 13: BoxConnectAll(); break;
    default: break;
  }
}

int BoxOfWin(int wn) { return wn > 0 && wn < NWin ? WinInterBox[wn] : 0; }

// The display words the parameters of boxes 14 and 15 set, in field order;
// a parameter no display reads is kept in IBDispParam only.
int* const kDispWords[2][16] = {
    {&BlkDefSw, &BlkDefColour, &BlkDefLabelSw, &Blk2DispSw, &Blk2DispColour, &Blk2DispLabelSw, &PoiDefSw,
     &PoiDefColour, &PoiDefLabelSw, &LinkDefSw, &LinkDefColour, &LinkDefLabelSw, &AxisMode, &AxisColourX,
     &AxisColourY, &AxisLabelSw},
    {&BlnSw, &BlnColour, &BlnLabelSw, &MeshSw, &MeshColour, &FaceDefSw, &FaceDefColour, &FaceDefLabelSw, nullptr,
     nullptr, nullptr, nullptr, nullptr, &MassSw, &MassColour, &MassLabelSw},
};

void ClearKey() {
  iKS = 0;
  iKC = 0;
}

// The field's value stepped by one within the letters a to l.
double Stepped(double v, int by) {
  int i = (int)std::floor(v);
  if (by > 0) return i < 0 || i >= 11 ? 0 : i + 1;
  return i <= 0 || i > 11 ? 11 : i - 1;
}

void SetField(int wn, int f, double v) {
  IBFieldVal[f] = v;
  RedrawIBoxField(wn, f);
  int box = BoxOfWin(wn);
  if (box == 14 || box == 15) SetDispParam(box, f, v);
}

}  // namespace interboxes

void DoCutBlkByPlnBox() { interboxes::BoxCutBlkByPln(); }

void SetDispParam(int box, int field, double value) {
  if ((box != 14 && box != 15) || field < 0 || field >= 16) return;
  int32_t v = IdxOf(value);
  if (v == IdxNone) return;
  IBDispParam[box - 14][field] = v;
  if (int* w = interboxes::kDispWords[box - 14][field]) *w = v;
}

int GiveAxis(int wn, int x, int y) {
  using namespace interboxes;
  if (HitIBoxButton(wn, x, y, 1)) return 11;
  if (HitIBoxButton(wn, x, y, 2)) return 12;
  if (HitIBoxButton(wn, x, y, 0)) {
    RunBoxOperation(BoxOfWin(wn));
    return 10;
  }
  return 0;
}

void InterBoxKeyIn(int wn) {
  using namespace interboxes;
  if (wn <= 0 || wn >= NWin) return;
  const int box = BoxOfWin(wn);
  if (iMS == 1 && iPickMode == IBoxCmd) iKC = 0;
  int r = UprBarCMC(wn, 0);
  if (r == 1) return;
  if (r == 2) {
    if (iPickMode != 0 && iWnMsg != 0) {
      PutWnTxt(iWnMsg, "CommandStopB ");
      ShwT(iWnMsg);
    }
    ClearKeyMenuWait();
    iWnMsg = 0;
    iPickMode = 0;
    IBoxWin = 0;
    return;
  }
  if (iMS == 3) {
    // the help of the box: how its fields are set
    SetPrnXY(90, 30);
    PrnText(kKeyInPrompt);
    iMS = 0;
    return;
  }
  if (iMS == 2) {
    int hit = -1;
    for (int f = 0; box > 0 && box < NIBox && f < IBox[box].fields; f++)
      if (HitIBoxField(wn, f, EvX, EvY)) hit = f;
    if (hit >= 0) {
      IBCurField = hit;
      IBFieldPicked = 1;
      RedrawIBoxField(wn, hit);
      SetIBoxFieldCursor(wn, hit);
      char buf[48];
      snprintf(buf, sizeof buf, "%lf", IBFieldVal[hit]);
      PrnText(buf);
      SetPrnXY(90, 30);
      PrnText(kKeyInPrompt);
    }
    if (GiveAxis(wn, EvX, EvY) == 12) {
      CloseWin(wn);
      IBoxWin = 0;
      iPickMode = 0;
    } else {
      iMS = 0;
    }
    return;
  }
  if (iKS != 1) return;
  const unsigned char c = (unsigned char)iKC;
  // A number keyed in after a click on a field.
  if ((IBFieldPicked == 1 && ((c >= '0' && c <= '9') || c == 0xBD)) || iPickMode == 335 || iPickMode == 3351) {
    if (iPickMode != 3351) {
      iPickMode = 335;
      PickKeyInLine[0] = 0;
    }
    if (DoKeyInLine(335, 3351, 1) == 1) {
      if (IBCurField >= 0 && IBCurField < 20) {
        IBFieldVal[IBCurField] = KeyInNum;
        RedrawIBoxField(wn, IBCurField);
        if (box == 14 || box == 15) SetDispParam(box, IBCurField, KeyInNum);
      }
      PickKeyInLine[0] = 0;
      ClrKeyInLine();
      ClearKey();
      IBFieldPicked = 0;
      iPickMode = IBoxCmd;
    }
    return;
  }
  if (c == 0x20 || c == 0x28 || c == 0x26) {
    if (IBCurField >= 0 && IBCurField < 20) SetField(wn, IBCurField, Stepped(IBFieldVal[IBCurField], c == 0x26 ? -1 : 1));
    ClearKey();
    return;
  }
  int v = KeyToFieldNum(c);
  if (c == 0 || v >= 12) {
    ClearKey();
    return;
  }
  if (IBCurField < 0 || IBCurField >= 20) {
    char buf[48];
    snprintf(buf, sizeof buf, "ErInterSBoxNumOvr=%ld", (long)IBCurField);
    PrnText(buf);
    return;
  }
  SetField(wn, IBCurField, v);
  ClearKey();
}
