// The display switches stepped by keys: command 153 steps the scene switches
// (blocks, axes, mesh, balloons, mass points, face drawing mode, bitmap,
// mark size, axis colours), command 154 the register switches and the shown
// group of number registers. The first key chooses the switch and steps it;
// every later key but Enter steps the same switch again; Enter ends.
#include "app/app.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "store/store.h"

int DispSwKey = 0, RegDispSwKey = 0, AxisStepFlag = 0, MarkSizeStep = 1, VarGroup = 1;

namespace dispswitch {

void Text(const char* t) {
  PutWnTxt(iWn1stTx, t);
  ShwT(iWn1stTx);
}

// (shown, labelled): (0, 0) to (1, 0) to (1, 1) to (0, 0); (0, 1) to (0, 0).
void StepPair(int& sw, int& label) {
  if (sw == 0 && label == 0) sw = 1;
  else if (sw == 1 && label == 0) label = 1;
  else if (sw == 1 && label == 1) sw = label = 0;
  else if (sw == 0 && label == 1) label = 0;
}

}  // namespace dispswitch

int StepDispSw() {
  using namespace dispswitch;
  switch (DispSwKey) {
    case 'b':
      ClrWnTxt(iWn1stTx);
      if (DrawBlkSel == 9999 && BlkNameSw == 0) BlkNameSw = 1;
      else if (DrawBlkSel == 9999 && BlkNameSw == 1) {
        DrawBlkSel = 0;
        BlkNameSw = 0;
        Text("BlksAreNotDrawn.");
      } else if (DrawBlkSel == 0 && (BlkNameSw == 0 || BlkNameSw == 1)) {
        DrawBlkSel = 9999;
        BlkNameSw = 0;
      }
      DrawWindows();
      return 1;
    case 'a':
      AxisMode = AxisMode >= 0 && AxisMode < 3 ? AxisMode + 1 : 0;
      AxisStepFlag = AxisLabelSw = 0;
      ClrWnTxt(iWn1stTx);
      ShwT(iWn1stTx);
      if (AxisMode == 1) Text("DispAxisIn-RegisterABC.. ");
      else if (AxisMode == 2) Text("DispAxisInAllBlks ");
      RedrawAllWindows();
      return 1;
    case 's':
      if (MeshSw == 0) {
        MeshSw = PoiOnMeshSw = 1;
        Text("DispSwitchOn(MeshPlaneAndPois). IfNotDrawTheMesh,HitEnterKey.");
      } else {
        MeshSw = PoiOnMeshSw = 0;
        Text("DispSwitchOff(MeshPlaneAndPois). ");
      }
      RedrawAllWindows();
      return 1;
    case '2':
      PoiOnMeshSw = PoiOnMeshSw == 0 ? 1 : PoiOnMeshSw == 1 ? 0 : PoiOnMeshSw;
      RedrawAllWindows();
      return 1;
    case 'n':
    case 'm': {
      int& sw = DispSwKey == 'n' ? BlnSw : MassSw;
      int& lb = DispSwKey == 'n' ? BlnLabelSw : MassLabelSw;
      if (sw == 0 && lb == 0) sw = 1;
      else if (sw == 1 && lb == 0) lb = 1;
      else if (sw == 1 && lb == 1) sw = lb = 0;
      RedrawAllWindows();
      return 1;
    }
    case 'h':
      DrawMode = DrawMode == 0 ? 1 : DrawMode == 1 ? 2 : 0;
      if (DrawMode == 2 && GWinCount >= 2) {
        PutAttnMsg2("(Hidden and MultiGraWins) is NotAbleNow.");
        Delay(80000);
        DrawMode = 1;
      }
      Text(DrawMode == 1 ? "DrawFrontFaces.NoHiddenFaceProcess "
                         : DrawMode == 2 ? "DoHiddenFacesProcess " : "DrawAllFaces.NoHiddenFaceProcess ");
      RedrawAllWindows();
      return 1;
    case 'p':
      if (UseBitMapSw == 0) {
        UseBitMapSw = 1;
        Text("UseBitMap=BMOn ");
      } else if (GWinCount >= 2) {
        PutAttnMsg2("(BitMapOff and MultiGraWins) is NotAbleNow.");
        Delay(80000);
        UseBitMapSw = 1;
        Text(" MultiGraphicWindows,BitMapOn.");
      } else {
        UseBitMapSw = 0;
        Text("NotUseBitMap=BMOff ");
      }
      RedrawAllWindows();
      return 1;
    case 'r': {
      static const double kFactor[10] = {0.1, 0.2, 0.5, 0.8, 1.0, 1.2, 1.5, 2.0, 5.0, 10.0};
      MarkSizeStep = MarkSizeStep >= 1 && MarkSizeStep < 10 ? MarkSizeStep + 1 : 1;
      MarkSizeFactor = kFactor[MarkSizeStep - 1];
      Text("  HitUpperBarToDelExtraArrowToBeDisplayed or DoBitMapOff.");
      return 1;
    }
    case 'c':
      if (AxisColourX == 1) {
        AxisColourX = 2, AxisColourY = 3, AxisColourZ = 1;
        Text(" LocalAxisX:Green AxY:Blue AxZ:Red ");
      } else if (AxisColourX == 2) {
        AxisColourX = 3, AxisColourY = 1, AxisColourZ = 2;
        Text(" LocalAxisX:Blue AxY:Red AxZ:Green ");
      } else if (AxisColourX == 3) {
        AxisColourX = 1, AxisColourY = 2, AxisColourZ = 3;
        Text(" LocalAxisX:Red AxY:Green AxZ:Blue ");
      }
      return 1;
    default:
      return 0;
  }
}

void ShowVarABC(unsigned a, unsigned b) {
  ClrWnTxt(iWn1stTx);
  AddWnTxt(iWn1stTx, "VarABCContents ");
  int shown = 0;
  for (unsigned i = a; i <= b && i < 20; i++) {
    AddWnTxt(iWn1stTx, " ");
    AddWnSym(iWn1stTx, 'a' + (int)i);
    AddWnTxt(iWn1stTx, ":");
    AddWnFloat(iWn1stTx, VarDef[i]);
    if (++shown % 4 == 0) AddWnTxt(iWn1stTx, "|");
  }
  ShwT(iWn1stTx);
}

int StepRegDispSw() {
  using namespace dispswitch;
  switch (RegDispSwKey) {
    case 'b': StepPair(BlkDefSw, BlkDefLabelSw); break;
    case 'f': StepPair(FaceDefSw, FaceDefLabelSw); break;
    case 'l': StepPair(LinkDefSw, LinkDefLabelSw); break;
    case 'p': StepPair(PoiDefSw, PoiDefLabelSw); break;
    case 'c': StepPair(VecDefSw, VecDefLabelSw); break;
    case 'a': {
      int& m = AxisMode;
      int& s = AxisStepFlag;
      int& l = AxisLabelSw;
      if (m == 0 && s == 0 && l == 0) m = 1, s = 0, l = 1;
      else if (m == 1 && s == 0 && l == 1) m = 1, s = 1, l = 1;
      else if (m == 1 && s == 1 && l == 1) m = 2, s = 0, l = 0;
      else if (m == 2 && s == 0 && l == 0) m = 2, s = 0, l = 1;
      else m = s = l = 0;
      break;
    }
    case 'v':
      switch (VarGroup) {
        case 1: ShowVarABC(0, 5); VarGroup = 2; break;
        case 2: ShowVarABC(6, 11); VarGroup = 3; break;
        case 3: ShowVarABC(12, 17); VarGroup = 4; break;
        case 4: ShowVarABC(18, 19); VarGroup = 1; break;
        default: VarGroup = 1; break;
      }
      break;
    default:
      return 0;
  }
  RedrawAllWindows();
  return 1;
}

namespace dispswitch {

void EndSw() {
  CloseWin(iWnMsg);
  iWnMsg = 0;
  iPickMode = 0;
  ClearKeyMenuWait();
}

void SwPrompt() {
  CloseWin(iWnMsg);
  iWnMsg = GenWin(8, 0, 0, 0, 0, 0);
  MsgWin(iWnMsg, 0, 0, "KeyIn Space(NextSw)/Enter(Stop)Key=? ");
}

void SwStep(bool reg) {
  if (UprBarGWinStopCheck()) return;
  if (iKS != 1) return;
  const int c = (unsigned char)iKC;
  const int first = reg ? 154 : 153;
  if (iPickMode == first) {
    if (c == '0') {
      if (reg) {
        BlkDefSw = BlkNameSw = BlkDefLabelSw = FaceDefSw = FaceDefLabelSw = 0;
        LinkDefSw = LinkDefLabelSw = PoiDefSw = PoiDefLabelSw = VecDefSw = VecDefLabelSw = 0;
        AxisMode = AxisStepFlag = AxisLabelSw = 0;
        VarGroup = 1;
      } else {
        DrawBlkSel = 9999;
        BlkNameSw = RPFMode = AxisMode = AxisStepFlag = AxisLabelSw = 0;
        MeshSw = PoiOnMeshSw = BlnSw = BlnLabelSw = MassSw = MassLabelSw = 0;
        DrawMode = 0;
        UseBitMapSw = 1;
      }
      EndSw();
      return;
    }
    if (c == 13) {
      EndSw();
      return;
    }
    (reg ? RegDispSwKey : DispSwKey) = c;
    if ((reg ? StepRegDispSw() : StepDispSw()) == 0) {
      EndSw();
      return;
    }
    SwPrompt();
    iPickMode = reg ? 1544 : 1533;
    return;
  }
  if (c == 13) {
    EndSw();
    return;
  }
  if ((reg ? StepRegDispSw() : StepDispSw()) == 0) {
    EndSw();
    return;
  }
  SwPrompt();
}

}  // namespace dispswitch

void StartDispSw(int id) {
  ClrWnTxt(iWn1stTx);
  ShwT(iWn1stTx);
  if (iWnMsg != 0) CloseWin(iWnMsg);
  iWnMsg = GenWin(8, 0, 0, 0, 0, 0);
  if (id == 153) {
    MsgWin(iWnMsg, 0, 0, "KeyIn b(lk)s(Mesh)a(xis)2(DPoi)0(StndrdDisp)h(idden)p(UseBitMap)r(ArrowSize)c(ArwColr)=? ");
    MarkSizeStep = 1;
  } else {
    MsgWin(iWnMsg, 0, 0, "KeyIn b(lk)f(ace)l(ink)p(oi)v(ar)c(Vec)a(xis)0(Stn)=? ");
  }
  iPickMode = id;
  ClearKeyMenuWait();
}

void PickMd153() { dispswitch::SwStep(false); }
void PickMd154() { dispswitch::SwStep(true); }
