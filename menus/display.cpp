// The start values of the display switches, and the scroll-board state.
#include "menus/menus.h"

#include "menus/cfuncs.h"
#include "screen/screen.h"
#include "store/store.h"

int ScrollWin = 0, ScrollBoard = 0, ScrollOpen = 0;
int SBWidth = 280, SBLines1 = 6, SBLines2 = 3;

void IniDispSws() {
  DrawBlkSel = 9999;
  FaceColour = 3;
  MarkBlk = 0;
  MarkBlkColour = 3;
  BlkNameSw = 0;
  BlkDefSw = 1, BlkDefColour = 2, BlkDefLabelSw = 1;
  FaceDefSw = 1, FaceDefColour = 2, FaceDefLabelSw = 1;
  PoiDefSw = 1, PoiDefColour = 1, PoiDefLabelSw = 1;
  VecDefSw = 1, VecDefColour = 1, VecDefLabelSw = 1;
  LinkDefSw = 1, LinkDefColour = 2, LinkDefLabelSw = 1;
  AxisMode = 0;
  AxisColourX = 1, AxisColourY = 2, AxisColourZ = 3;
  AxisLabelSw = 1;
  BlnSw = 0, BlnColour = 2, BlnLabelSw = 0;
  MassSw = 0, MassColour = 3, MassLabelSw = 0;
  BlkDispSw = 0, BlkDispColour = 2, BlkDispLabelSw = 0;
  Blk2DispSw = 0, Blk2DispColour = 2, Blk2DispLabelSw = 0;
  AxisBSw = 0, AxisBSize = 20, AxisBColour = 3;
  MeshSw = 0, MeshColour = 2, PoiOnMeshSw = 0, PoiWorkColour = 1;
}

int IniDispSw() {
  IniDispSws();
  return 1;
}

// ---------------------------------------------------------------------------
// The display switches as text, and the display commands.
//
// Each display item shows its label, the text of its state, its colour and
// the text of its kind; ShowParaD lists the items in groups parted by "|",
// which starts a new line in a window text that begins with a blank.

int Test09DEC16Sw = 1;

void EmptyWinOp(int) {}

void AddColourName(int wn, int colour) {
  static const char* const kNames[8] = {"NoColr", "Red", "Grn", "Blu", "Yel", "Bla", "Gly", "Whi"};
  if (wn < 0 || wn >= 30) return;
  AddWnTxt(wn, colour >= 0 && colour < 8 ? kNames[colour] : "Nil");
}

void DispParamItem(int wn, int item, int state, int colour, int kind) {
  if (wn < 0 || wn >= 30) return;
  const char* label = nullptr;
  switch (item) {
    case 1: label = " BlkNum:"; break;
    case 2: label = " BlkNum2:"; break;
    case 3: label = " Poi:"; break;
    case 4: label = " Link:"; break;
    case 5: label = " AxisInBlk-a:"; break;
    case 6: label = " Baloon:"; break;
    case 7: label = " Mass:"; break;
    case 8: label = " Mesh:"; break;
    case 9: label = " PoiOnMesh:"; break;
    case 10: label = " Face:"; break;
    case 11: label = " Scale:"; break;
    case 40: label = " BlkAbc:"; break;
    case 41: label = " FaceAbc:"; break;
    case 42: label = " LinkAbc:"; break;
    case 43: label = " PoiAbc:"; break;
    case 44: label = " VecAbc:"; break;
    case 45: label = " AxisInBlk-b:"; break;
    default: break;
  }
  if (label) AddWnTxt(wn, label);
  const bool onOff = item >= 6 && item <= 9;
  const bool blkAxis = item == 1 || item == 2 || item == 5;
  if (state == 9999) AddWnTxt(wn, "DispAll");
  else if (onOff && state == 1) AddWnTxt(wn, "Disp");
  else if (onOff && state == 0) AddWnTxt(wn, "NotDisp");
  else if (blkAxis && state == 1) AddWnTxt(wn, "Disp");
  else if (blkAxis && state == 2) AddWnTxt(wn, "DispAll");
  else if (item == 45 && state == 1) AddWnTxt(wn, "Disp");
  else if (state == 1) AddWnTxt(wn, "DispAll");
  else if (state == 0) AddWnTxt(wn, "NotDisp");
  else if (blkAxis || item == 6 || item == 7) AddWnInt(wn, (uint32_t)state);
  if (item == 45) AddWnInt(wn, (uint32_t)colour);
  else AddColourName(wn, colour);
  if (item == 8 || item == 9 || item == 11 || item == 12) return;
  if (item == 45) {
    AddColourName(wn, kind);
    return;
  }
  if (item == 6 && kind == 0) AddWnTxt(wn, "RDispOff");
  else if (item == 6 && kind == 1) AddWnTxt(wn, "RDispOn");
  else if (item == 7 && kind == 0) AddWnTxt(wn, "MassDispOff");
  else if (item == 7 && kind == 1) AddWnTxt(wn, "MassDispOn");
  else if (kind == 0) AddWnTxt(wn, "ChrOff");
  else if (kind == 1) AddWnTxt(wn, "ChrOn ");
  else if (kind == 2) AddWnTxt(wn, "BlkName");
}

double ShowParaD() {
  PrnLabelNum("ShowParaD.iDAxis=", AxisMode);
  PrnLabelNum("iDAxisColX=", AxisColourX);
  PrnLabelNum(",iDAxisColY=", AxisColourY);
  ClrWnTxt(0);
  DispParamItem(0, 1, DrawBlkSel, FaceColour, BlkNameSw);
  DispParamItem(0, 2, MarkBlk, MarkBlkColour, Blk2DispLabelSw);
  DispParamItem(0, 40, BlkDefSw, BlkDefColour, BlkDefLabelSw);
  AddWnTxt(0, "|");
  DispParamItem(0, 10, FaceDefSw, FaceDefColour, FaceDefLabelSw);
  DispParamItem(0, 4, LinkDefSw, LinkDefColour, LinkDefLabelSw);
  DispParamItem(0, 3, PoiDefSw, PoiDefColour, PoiDefLabelSw);
  AddWnTxt(0, "|");
  DispParamItem(0, 44, VecDefSw, VecDefColour, VecDefLabelSw);
  DispParamItem(0, 5, AxisMode, AxisColourX, AxisLabelSw);
  DispParamItem(0, 45, AxisBSw, AxisBSize, AxisColourY);
  AddWnTxt(0, "|");
  DispParamItem(0, 6, BlnSw, BlnColour, BlnLabelSw);
  DispParamItem(0, 7, MassSw, MassColour, MassLabelSw);
  DispParamItem(0, 8, MeshSw, MeshColour, 0);
  AddWnTxt(0, "|");
  DispParamItem(0, 9, PoiOnMeshSw, PoiWorkColour, 0);
  return 0.0;
}

double cDispStandard() {
  IniDispSws();
  return 1.0;
}

double cShowParametersOfDisplay() { return ShowParaD(); }

namespace display {

double DispTrace(const char* label) {
  TraceNewLine();
  PrnLabelNum(label, 0);
  return 0.0;
}

}  // namespace display

// With the test switch on, the register-block display command also sets up
// a named block "BLKB1" of number 12 in block register A.
double cDispBlkAbc() {
  display::DispTrace("CFuncDispBlkAbc");
  if (Test09DEC16Sw != 1) return 0.0;
  TraceNewLine();
  PrnLabelNum("ErByTest09DEC16On ", 0);
  PrnText("ErByTest09DEC16On=1");
  const UL name = WordCode("BLKB1");
  to = WordCode("cBlk");
  ta = WordCode("cNames");
  tv = name;
  SetTrpLinkMode();
  StoreTriple();
  VLinkSw = ALinkSw = 1;
  UL num = MkNumVar(12.0);
  if (num != 0) {
    to = name;
    ta = WordCode("cBlkNum");
    tv = num;
    SetTrpLinkMode();
    StoreTriple();
    VLinkSw = ALinkSw = 1;
  }
  BlkDef[0] = 12;
  BlkDef[1] = 0;
  VarDef[0] = 98.76;
  VarDef[1] = 0.0;
  return 0.0;
}

double cDispFaceAbc() { return display::DispTrace("CFuncDispFaceAbc"); }
double cDispLinkAbc() { return display::DispTrace("CFuncDispLinkAbc"); }
double cDispPoiAbc() { return display::DispTrace("CFuncDispPoiAbc"); }
double cDispVecAbc() { return display::DispTrace("CFuncDispVecAbc"); }
double cDispBlk() { return display::DispTrace("CFuncDispBlk"); }
double cDispAxis() { return display::DispTrace("CFuncDispAxis"); }
double cDispBaloon() { return display::DispTrace("iCFuncDispBaloon"); }
double cDispMass() { return display::DispTrace("CFuncDispMass"); }
double cDispMesh() { return display::DispTrace("CFuncDispMesh"); }
