// The mesh point list and the commands that draw on the mesh: picking a mesh
// point (15), adding points continually (16), deleting (17), inserting after
// a point (18), changing a point by typed values (1019), the three save
// places (1022, 1023), clearing the list (10227) and its display switch
// (10232); the menu that starts them; and command 302, a point or vector
// register by typed x, y and z.
//
// rbPoiWork ends at the first point whose x is the end mark; the points
// behind it keep whatever they held. Clicking appends up to 38 points;
// insertion keeps at most 34. A save place is a copy of all 40 points, end
// mark and what lies behind it included.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "app/prints.h"
#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "store/store.h"

double TempSavePlace[3][40][3];
int WorkPoiIdx = 0, WorkPoiStep = 0, Md302VecSw = 0;
double WorkPoiAngle = 0.0;

namespace meshmodes {

bool Matches(int k, double x, double y, double z, double tol) {
  const double* p = rbPoiWork[k];
  return std::fabs(p[0] - x) <= tol && std::fabs(p[1] - y) <= tol && std::fabs(p[2] - z) <= tol;
}

// The index of the end mark among the first `below` points, or -1.
int EndIndex(int below) {
  for (int k = 0; k < below && k < PoiWorkMax; k++)
    if (rbPoiWork[k][0] == PolyEnd) return k;
  return -1;
}

}  // namespace meshmodes

int FindWorkPoi(double x, double y, double z, double tol) {
  int found = NoHit;
  for (int k = 0; k < PoiWorkMax && rbPoiWork[k][0] != PolyEnd; k++)
    if (meshmodes::Matches(k, x, y, z, tol)) found = k;
  if (found != NoHit) memcpy(CrsPoi, rbPoiWork[found], sizeof CrsPoi);
  return found;
}

int InsWorkPoi(int k, double x, double y, double z) {
  const int end = meshmodes::EndIndex(34);
  if (end < 0) return 0;
  if (k < 0 || k >= end) {
    TraceLabelNumber("ErInsWorkPoi.k=", k);
    return 0;
  }
  for (int i = end; i > k; i--) memcpy(rbPoiWork[i + 1], rbPoiWork[i], sizeof rbPoiWork[0]);
  rbPoiWork[k + 1][0] = x;
  rbPoiWork[k + 1][1] = y;
  rbPoiWork[k + 1][2] = z;
  return k + 1;
}

void DelWorkPoi(double x, double y, double z, double tol) {
  int found = -1, end = -1;
  for (int k = 0; k < PoiWorkMax; k++) {
    if (rbPoiWork[k][0] == PolyEnd) {
      end = k;
      break;
    }
    if (meshmodes::Matches(k, x, y, z, tol)) found = k;
  }
  if (found < 0) return;
  const int last = end < 0 ? PoiWorkMax - 1 : end;
  for (int k = found; k < last; k++) memcpy(rbPoiWork[k], rbPoiWork[k + 1], sizeof rbPoiWork[0]);
  if (end < 0) rbPoiWork[PoiWorkMax - 1][0] = PolyEnd;
}

int AppendWorkPoi(const double* p) {
  int k = meshmodes::EndIndex(38);
  int ok = 1;
  if (k < 0) {
    k = 37;
    ok = 0;
  }
  if (k >= 36) PrnText("ErOvrRbPoiWork ");
  memcpy(rbPoiWork[k], p, sizeof rbPoiWork[0]);
  rbPoiWork[k + 1][0] = PolyEnd;
  return ok;
}

void ChangeWorkPoi(int idx, int letter, double v, int coord) {
  if (idx < 0 || idx >= PoiWorkMax || coord < 1 || coord > 3) return;
  double* p = rbPoiWork[idx];
  double& c = p[coord - 1];
  switch (letter) {
    case 'p': c = v; return;
    case 'm': c = -v; return;
    case 'i': c += v; return;
    case 'd': c -= v; return;
    case 'a':
      if (coord == 1) {
        WorkPoiAngle = v;
        return;
      }
      break;
    case 'l':
      if (coord == 2) {
        p[0] += v * std::cos(WorkPoiAngle * 0.0174532925);
        p[1] += v * std::sin(WorkPoiAngle * 0.0174532925);
        return;
      }
      break;
    default: break;
  }
  memcpy(CrsPoi, p, sizeof CrsPoi);
}

int SaveWorkPoi(int place) {
  if (place < 2 || place > 4) return 0;
  memcpy(TempSavePlace[place - 2], rbPoiWork, sizeof TempSavePlace[0]);
  return 1;
}

int LoadWorkPoi(int place) {
  if (place < 2 || place > 4) return 0;
  memcpy(rbPoiWork, TempSavePlace[place - 2], sizeof TempSavePlace[0]);
  return 1;
}

// ---------------------------------------------------------------------------

namespace meshmodes {

void PromptOrPrn(const char* text) {
  if (MenuExec == 1) {
    if (iWnMsg == 0) iWnMsg = GenWin(8, 0, 0, 0, 0, 0);
    MsgWin(iWnMsg, 0, 0, text);
  } else {
    char buf[64];
    snprintf(buf, sizeof buf, "           %s", text);
    PrnText(buf);
  }
}

void AddXYZ(const double* p, const char* sep) {
  for (int k = 0; k < 3; k++) {
    if (k) AddWnTxt(iWn1stTx, sep);
    AddWnFloat(iWn1stTx, p[k]);
  }
}

}  // namespace meshmodes

void RingArndPickMd302() {
  using namespace meshmodes;
  if (IWTextTraceSw == 1) PrnLabelNum("RingArndPickMd302Top.iPickMode", iPickMode);
  if (UprBarStopCheck()) return;
  if (iPickMode == 302 || iPickMode == 3022) {
    if (DoKeyInLine(302, 3022, 1) != 1) return;
    if (MenuExec == 0) PrnF("                         %lf", KeyInNum);
    if (PickKeyInLine[0] == 0) {
      PickText("BadInput,CommandStop32 ");
      Md302VecSw = 0;
      PickEnd();
      return;
    }
    const uint32_t n = EntryRegIndex();
    if (n >= (Md302VecSw == 1 ? 18u : 38u)) {
      PickText("BadInput,CommandStop33 ");
      Md302VecSw = 0;
      PickEnd();
      return;
    }
    RegField = (int)n;
    if (Md302VecSw == 1) {
      PutWnTxt(iWn1stTx, "Vec.");
    } else {
      PutWnTxt(iWn1stTx, "New.iDNum,Poi=");
      AddWnSym(iWn1stTx, 'a' + (int)n);
      AddWnTxt(iWn1stTx, " (");
      AddXYZ(PoiDef[n], ",");
      AddWnTxt(iWn1stTx, ")");
      ShwT(iWn1stTx);
    }
    PromptOrPrn("KeyIn X=?");
    iPickMode = 3023;
    return;
  }
  static const int kFirst[3] = {3023, 3025, 3027};
  int c = -1;
  for (int i = 0; i < 3; i++)
    if (iPickMode == kFirst[i] || iPickMode == kFirst[i] + 1) c = i;
  if (c < 0) return;
  if (DoKeyInLine(kFirst[c], kFirst[c] + 1, 1) != 1) return;
  if (MenuExec == 0) PrnF("                         %lf", KeyInNum);
  double* p = Md302VecSw == 1 ? VecDef[RegField] : PoiDef[RegField];
  p[c] = KeyInNum;
  if (c == 0) {
    if (std::fabs(KeyInNum - RegUnset) < 0.5) TraceLabelNumber("WrGivePoiByKIBigNum.l1=", 0);
    PutWnTxt(iWn1stTx, "x=");
    AddWnFloat(iWn1stTx, KeyInNum);
    PromptOrPrn("KeyIn Y=?");
    iPickMode = 3025;
    return;
  }
  if (c == 1) {
    PutWnTxt(iWn1stTx, "y=");
    AddWnFloat(iWn1stTx, KeyInNum);
    PromptOrPrn("KeyIn Z=?");
    iPickMode = 3027;
    return;
  }
  PutWnTxt(iWn1stTx, Md302VecSw == 1 ? "DefVecByXYZ.Vec." : "DefPoiByXYZ.Poi.");
  AddWnSym(iWn1stTx, 'a' + RegField);
  AddWnTxt(iWn1stTx, "=");
  AddXYZ(p, " ");
  AddWnTxt(iWn1stTx, " ");
  ShwT(iWn1stTx);
  Md302VecSw = 0;
  PickEnd();
}

// ---------------------------------------------------------------------------
// The steps of the mesh commands 15 to 18 (from the drawing menu).

namespace meshmodes {

// The mesh shown in the top graphic window.
void MeshDisplay() {
  MeshSw = 1;
  DrwMesh2D(TopGWin, MeshMarkSize, MeshRows, MeshCols);
}

// The ray of the event's release crossed with the mesh plane, into CrsPoi.
int Pick() {
  if (iMS != 2) return -1;
  return GetCrsByMouse(TopGWin, EvX, EvY, PanX, PanY);
}

void SnapAndMark(int ni, int nj) {
  SnapToMeshGrid(CrsPoi[0], CrsPoi[1], CrsPoi[2], ni, nj);
  DrwCrossAtPoi(TopGWin, 3, CrsPoi, 20.0);
}

void Stop() {
  iPickMode = 0;
  if (MenuExec == 1 || iWnMsg != 0) {
    CloseWin(iWnMsg);
    iWnMsg = 0;
  }
  ClearKeyMenuWait();
}

void PoiText(const char* label, const double* p, const char* tail) {
  PutWnTxt(iWn1stTx, label);
  AddXYZ(p, " ");
  AddWnTxt(iWn1stTx, tail);
  ShwT(iWn1stTx);
}

int InsertAt = 0;

}  // namespace meshmodes

int MeshPickStep() {
  using namespace meshmodes;
  const int wn = TopGWin;
  switch (iPickMode) {
    case 15:
    case 16:
    case 17:
    case 18:
      if (iMS != 2) return 1;
      if (iPickMode == 15 && MenuExec == 0) {
        PickBanner = 1015;
        ShowPickModeBanner();
      }
      iPickMode = iPickMode == PmMeshPoi      ? PmMeshPoiHit
                  : iPickMode == PmMeshPois   ? PmMeshPoisHit
                  : iPickMode == PmMeshDelPoi ? PmMeshDelPoiHit
                                              : PmMeshInsPoiHit;
      MeshDisplay();
      ClearKeyMenuWait();
      return 1;
    case 1015: {
      const int r = Pick();
      if (r < 0) return 1;
      if (r == 0) {
        Stop();
        return 1;
      }
      SnapAndMark(20, 20);
      MeshDisplay();
      PoiPicked = 1;
      memcpy(CurPoi, CrsPoi, sizeof CurPoi);
      if (MenuExec == 1) PoiText("MeshPoi.X,Y,Z=", CurPoi, "");
      DrwPoiMark(wn, CurPoi[0], CurPoi[1], CurPoi[2]);
      Stop();
      return 1;
    }
    case 1016:
    case 1017:
    case 10182:
      if (iKS == 1 && (unsigned char)iKC == 'e') {
        Stop();
        return 1;
      }
      break;
    case 1018:
      break;
    default:
      return 0;
  }
  const int r = Pick();
  ClearKeyMenuWait();
  if (r < 0) return 1;
  if (r == 0) {
    if (iPickMode == 1018) Stop();
    return 1;
  }
  switch (iPickMode) {
    case 1016:
      SnapAndMark(MeshRows, MeshCols);
      AppendWorkPoi(CrsPoi);
      MeshDisplay();
      MeshSw = PoiOnMeshSw = 1;
      DispMeshMarks(wn, 2);
      if (MenuExec == 1) PoiText("NewPoi.X,Y,Z(CLin)=", CrsPoi, "    ");
      return 1;
    case 1017:
      DelWorkPoi(CrsPoi[0], CrsPoi[1], CrsPoi[2], 5.0);
      RedrawAllWindows();
      DispMeshMarks(wn, 2);
      return 1;
    case 1018: {
      const int n = FindWorkPoi(CrsPoi[0], CrsPoi[1], CrsPoi[2], TolleranceOfHit);
      if (n == NoHit) {
        PickText("PoiIsNotIdentified.CommandStop");
        Stop();
        return 1;
      }
      PoiText("PoiIsIdentified.Poi.X,Y,Z=", CrsPoi, "");
      PromptOrPrn("AddNewPoisContinually  'e'=Stop");
      InsertAt = n;
      DrwCrossAtPoi(wn, 3, CrsPoi, 20.0);
      iPickMode = 10182;
      return 1;
    }
    default: {  // 10182
      SnapAndMark(20, 20);
      const int n = InsWorkPoi(InsertAt, CrsPoi[0], CrsPoi[1], CrsPoi[2]);
      if (n == 0) {
        Stop();
        BannerCleared();
        return 1;
      }
      InsertAt = n;
      RedrawAllWindows();
      DispMeshMarks(wn, 2);
      PoiText("NewPoi.X,Y,Z(AddP)=", CrsPoi, "    ");
      BannerCleared();
      return 1;
    }
  }
}

// ---------------------------------------------------------------------------
// The commands of the point list.

void PickMd1019() {
  using namespace meshmodes;
  const int wn = TopGWin;
  if (iPickMode == 1019) {
    if (iMS != 2) return;
    MeshSw = 1;
    DrwMesh2D(wn, 2, 20, 20);
    iPickMode = 10192;
    return;
  }
  if (iPickMode == 10192) {
    if (iMS != 2) return;
    int n = NoHit;
    if (GetCrsByMouse(wn, EvX, EvY, PanX, PanY)) {
      n = FindWorkPoi(CrsPoi[0], CrsPoi[1], CrsPoi[2], TolleranceOfHit);
      if (n == NoHit) PrnText("NotIdentifiedPoi ");
    }
    if (n == NoHit) {
      PickText("PoiIsNotIdentified.CommandStop");
      Stop();
      return;
    }
    PoiText("PoiToBeChanged.X,Y,Z=", rbPoiWork[n], "");
    PromptOrPrn("KeyIn(x)-p,m,i,d+Num+EnterKey ex.i12.3");
    WorkPoiIdx = n;
    PickKeyInLine[0] = 0;
    DrwCrossAtPoi(wn, 3, rbPoiWork[n], 20.0);
    WorkPoiStep = 1;
    iPickMode = 10193;
    return;
  }
  if (iPickMode != 10193 || iKS != 1 || WorkPoiStep < 1 || WorkPoiStep > 3) return;
  const unsigned char c = (unsigned char)iKC;
  AddKeyToKeyInLine(c);
  if (iWnMsg != 0) PutLineText(iWnMsg, PickKeyInLine, 0, 1);
  if (c != 13) return;
  const int letter = ParseKeyInNum(PickKeyInLine);
  ChangeWorkPoi(WorkPoiIdx, letter, KeyInNum, WorkPoiStep);
  RedrawAllWindows();
  DispMeshMarks(wn, 2);
  PickKeyInLine[0] = 0;
  if (WorkPoiStep < 3) {
    PromptOrPrn(WorkPoiStep == 1 ? "KeyIn(y)-p,m,i,d,a,l+Num+EnterKey ex.i12.3" : "KeyIn(z)-p,m,i,d+Num+EnterKey ex.i12.3");
    WorkPoiStep++;
    DispMeshMarks(wn, 2);
    return;
  }
  PoiText("PoiChanged.X,Y,Z=", rbPoiWork[WorkPoiIdx], " CommandComplete");
  WorkPoiStep = 0;
  Stop();
  BannerCleared();
}

namespace meshmodes {

void SavePlaceStep(bool save) {
  if (DoKeyInLine(save ? 1022 : 1023, save ? 10221 : 10231, 1) != 1) return;
  const double v = KeyInNum + 0.5;
  const int n = v >= 0 && v < 100 ? (int)v : -1;
  PutWnTxt(iWn1stTx, "TempSavePlaceNum=");
  AddWnInt(iWn1stTx, (uint32_t)(n < 0 ? 0 : n));
  ShwT(iWn1stTx);
  if (n < 2 || n > 4) {
    PickText("ErTempSaveAreaBadNum ");
  } else if (save) {
    SaveWorkPoi(n);
  } else {
    LoadWorkPoi(n);
    DispMeshMarks(TopGWin, 2);
  }
  PickEnd();
}

}  // namespace meshmodes

void PickMd1022() { meshmodes::SavePlaceStep(true); }
void PickMd1023() { meshmodes::SavePlaceStep(false); }

void PickMd10227() {
  if (DoKeyInLine(10227, 102272, 0) != 1) return;
  if (PickKeyInLine[0] == 'y') {
    ClrPoiDefs();
    RedrawAllWindows();
    DispMeshMarks(TopGWin, 2);
    PutWnTxt(iWn1stTx, "PoisOnMeshPlaneAreClearedAll. ");
  } else {
    PutWnTxt(iWn1stTx, "PoisOnMeshPlaneAreNotChanged. ");
  }
  ShwT(iWn1stTx);
  PickEnd();
}

void PickMd10232() {
  if (DoKeyInLine(10232, 102322, 0) != 1) return;
  if (PickKeyInLine[0] == 'y') {
    MeshSw = PoiOnMeshSw = 1;
    PutWnTxt(iWn1stTx, "DispSwitchOn(MeshPlaneAndPois). IfNotDrawTheMesh,RightClickAnyPoint.");
  } else {
    MeshSw = PoiOnMeshSw = 0;
    PutWnTxt(iWn1stTx, "DispSwitchOff(MeshPlaneAndPois). ");
  }
  ShwT(iWn1stTx);
  PickEnd();
  RedrawAllWindows();
}

// ---------------------------------------------------------------------------

void Do2DDrawMenu(int m) {
  if (KeyMenuState != 151 && MenuExec == 0) {
    int box = OpenKeyInBox(0);
    if (box == 0) return;
    PutWnTxt(box,
             "(1(Pick1Poi),c(ContiiLn),d(elPoi),a(ddPois),g(ChangePoiByKeyIn),s(StorePois),l(LoadPois),"
             "k(TestKeyInNum),j(TestKeyInFuncNum/Str),n)=?");
    Draw1Win(box);
    UprBarOwner = box;
    MenuKeyWait = 1;
    MenuKeyWaitId = 15;
    KeyMenuState = 151;
    return;
  }
  if (KeyMenuState == 151) CloseWin(UprBarOwner);
  struct Row {
    int key, id, code;
    const char* text;
  };
  static const Row kRows[] = {
      {'1', -1, PmMeshPoi, "HitMeshPoi"},
      {'c', 221, PmMeshPois, "PickMeshPoiContinually  'e'=Stop"},
      {'d', 222, PmMeshDelPoi, "PickMeshPoiToDel-Continually  'e'=Stop"},
      {'a', 223, PmMeshInsPoi, "PickPoi(AddingIsAftThisPoi) "},
      {'g', 224, PmChngPoi, "PickPoiToBeChanged "},
      {'k', -1, PmTestKeyInNum, nullptr},
      {'j', -1, PmTestKeyInFunc, nullptr},
      {'s', 225, PmSavePois, "TemporalStoreAreaNum(2,3,4)+EnterKey  ex.2"},
      {'l', 226, PmLoadPois, "TemporalStoreAreaNum(2,3,4)+EnterKey  ex.2"},
      {-1, 227, PmClearPois, "IfOKToDelPoisOnMeshPlane(y(es),n(no)+EnterKey  ex.y ex.n"},
      {-1, 232, PmSwDispMesh, "IfDispMeshPlaneAndPois(y(es),n(no)+EnterKey  ex.y ex.n"},
  };
  const int c = (unsigned char)iKC;
  const Row* row = nullptr;
  for (const Row& r : kRows)
    if ((m == 15 || MenuExec == 0 ? r.key == c : false) || r.id == m) {
      row = &r;
      break;
    }
  ClearKeyMenuWait();
  if (!row) {
    iPickMode = 0;
    BannerCleared();
    return;
  }
  if (row->code == PmMeshPois) PoiOnMeshSw = MeshSw = 1;
  iPickMode = row->code;
  if (!row->text) {
    PickBanner = row->code;
    ShowPickModeBanner();
    return;
  }
  ClrWnTxt(iWn1stTx);
  ShwT(iWn1stTx);
  iWnMsg = GenWin(8, 0, 0, 0, 0, 0);
  MsgWin(iWnMsg, 0, 0, row->text);
}
