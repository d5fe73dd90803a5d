// The start values of the display switches, and the scroll-board state.
#include "menus/menus.h"

#include "screen/screen.h"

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
