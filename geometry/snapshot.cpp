// The scene snapshot: the whole working state in five typed areas, and the
// files "GeoHdr.b", "GeoLG.b", "GeoDB.b", "GeoSH.b", "GeoCH.b", "GeoUL.b".
//
// PackGeo and UnpackGeo walk one list of fields (kFields below) in the same
// order, so that every value comes back where it was packed: LGM int32, DBM
// double, SHM int16, CHM byte, ULM uint32. Counted runs use the node count g
// and the face count n as they are when the run is packed; a face polyline
// is packed up to and including its first value 1e6, at most 120 values.
// Doubles that hold whole numbers and go into ULM or CHM are truncated toward
// zero; ULM brings them back non-negative, CHM signed.
//
// Fields whose tables belong to rooms this kernel does not reach (the
// registers, the event step, the sentence window, the scroll boards, the
// menus' save areas, the interaction boxes, the primitive builder) are handed
// in by those rooms at start-up (SnapBind) and then packed from and unpacked
// into the live tables. A field whose room has no table for it (yet), or
// whose room is not linked into the program, is kept here, in storage of the
// snapshot's own, so that the files keep their layout and those values come
// back as they were packed.
//
// The six files are one set (the store's SaveFileSet): a save writes them
// beside their places and commits them with their seal "GeoSet.b" in one
// step, so that a save that fails or is killed leaves the previous scene or
// the new one, never a mixture; a load first puts back the scene before a
// save that stopped. A scene whose files are not the ones its seal names is
// refused whole; one saved before seals (no "GeoSet.b") is taken on its
// checks.
//
// Loading is checked before anything changes: the header's counts must lie
// within the areas and the files must hold them; the files are read into
// scratch areas; UnpackGeo first walks the stream without storing, checking
// the counts it reads (g, n) against the tables and against what the stream
// holds, and the values that become table places; only a stream that passes
// is stored. A bad file or stream is reported and the scene stays as it was.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "screen/screen.h"
#include "store/store.h"

// Arm, palm and block-file state that the snapshot carries.
double rbPalmOriDeg[3], rbAimPoi[3], rbPalmRollDeg, rbPoiAngADeg, rbPoiAngBDeg;
int32_t rbPPTCandNum, rbPPTCandIdx, rbGCPBlkA, rbGCPBlkB, rbCandTenDeg;
double rbGCPVol;
int32_t rbNewRotPoi1, rbNewRotPoi2;
double rbLineVal, rbLineSlope;
int32_t RbBlksToFile[BlkMax];
int32_t rbBlkFileMode;

int32_t LGM[LGMCap];
double DBM[DBMCap];
int16_t SHM[SHMCap];
uint8_t CHM[CHMCap];
uint32_t ULM[ULMCap];
int32_t LGMCount, DBMCount, SHMCount, CHMCount, ULMCount;

namespace snapshot {

enum Area : uint8_t { LG, DB, SH, CH, UL_ };
// What a field is in memory.
enum Src : uint8_t { sI32, sU32, sI16, sU8, sF64, sF64W, sInt };
// How many values: fixed, 3 per node, 1 per face, the face polylines.
enum Cnt : uint8_t { cFix, cNodes, cFaces, cPoly };

struct Fld {
  Area area;
  Src src;
  Cnt cnt;
  int32_t count;
  void* p;
  // A check of every value read back (0 none): a block, a node, a face
  // count, an axis point.
  uint8_t check;
  // The field's number for the tables that other rooms hand in (SnapBind);
  // 0 for the others.
  int16_t tag;
  // The storage is the snapshot's own (uint8_t[]), until a table is handed in.
  bool own;
};

enum Check : uint8_t { kNone, kBlk, kBlkCount, kNode, kAxPoi };

size_t SrcSize(Src s) {
  switch (s) {
    case sI32: case sU32: case sInt: return 4;
    case sI16: return 2;
    case sU8: return 1;
    default: return 8;
  }
}
Src NaturalSrc(Area a) {
  switch (a) {
    case LG: return sI32;
    case DB: return sF64;
    case SH: return sI16;
    case CH: return sU8;
    default: return sU32;
  }
}

// A run whose memory is, bit for bit, the area's elements: copied whole.
bool SameBits(const Fld& f) {
  switch (f.area) {
    case LG: return f.src == sI32 || f.src == sInt;
    case DB: return f.src == sF64;
    case SH: return f.src == sI16;
    case CH: return f.src == sU8;
    default: return f.src == sU32 || f.src == sI32 || f.src == sInt;
  }
}

// The list lives as long as the program (it is never destroyed), and with it
// the storage of the held fields, which is reachable from it to the end.
std::vector<Fld>& Fields() {
  static std::vector<Fld>* f = new std::vector<Fld>;
  return *f;
}

void F(Area a, Src s, int32_t n, void* p, uint8_t check = kNone) {
  Fields().push_back({a, s, cFix, n, p, check, 0, false});
}
void FC(Area a, Src s, Cnt c, void* p, uint8_t check = kNone) { Fields().push_back({a, s, c, 0, p, check, 0, false}); }
// A field kept by the snapshot itself until a room hands in its table
// (tag: the field's number).
void H(Area a, int32_t n, int16_t tag = 0) {
  Src s = NaturalSrc(a);
  void* p = new uint8_t[(size_t)n * SrcSize(s)]();
  Fields().push_back({a, s, cFix, n, p, kNone, tag, true});
}
void HW(Area a, int32_t n) {   // held doubles of whole numbers
  void* p = new uint8_t[(size_t)n * sizeof(double)]();
  Fields().push_back({a, sF64W, cFix, n, p, kNone, 0, true});
}

// Per-face tables of face intersection the kernel keeps elsewhere.
uint8_t HeldFaceBytes1[FaceMax], HeldFaceBytes2[FaceMax];
// The two reserved-node counts written with field 1 and field 9.
int32_t RghAgain;

void BuildFields() {
  // Geometry kernel, fields 1 to 174.
  F(LG, sI32, 1, &rgh, kNode);
  F(LG, sI32, 1, &rbpfl);
  FC(DB, sF64, cNodes, NodeArea);
  F(DB, sF64, 1, &rgLnTol);
  F(DB, sF64, 1, &rg1tol);
  H(DB, 1);
  F(DB, sF64, 1, &rbCos);
  F(DB, sF64, 1, &rbSin);
  F(LG, sI32, 1, &RghAgain);
  F(DB, sF64, 1, &rgNrmTol);
  F(DB, sF64, 1, &rgCrsTol);
  F(DB, sF64, 1, &rgPoiTol);
  F(DB, sF64, 1, &rbpfTol);
  FC(DB, sF64, cPoly, rbpf);
  FC(CH, sU8, cFaces, rbft);
  FC(SH, sI16, cFaces, rblay, kBlk);
  FC(CH, sU8, cFaces, rbBoolMark);
  FC(CH, sU8, cFaces, HeldFaceBytes1);
  FC(CH, sU8, cFaces, HeldFaceBytes2);
  H(LG, 6);
  H(LG, 1);
  H(SH, 3);
  F(SH, sI16, 1, &rbIntLevelCur);
  H(DB, 6);
  F(SH, sI16, 1, &rbIntSw1);
  F(SH, sI16, 1, &rbIntSw2);
  F(SH, sI16, 1, &rbIntSw3);
  F(SH, sI16, 1, &rbIntSw4);
  F(SH, sI16, 1, &rbDivSw1);
  F(SH, sI16, 1, &rbDivSw2);
  F(SH, sI16, 1, &rbIntMode);
  F(SH, sI16, 1, &rbIntLevel);
  F(LG, sI32, 1, &rbpfl);
  F(DB, sF64, 3, ViewEye);
  F(DB, sF64, 3, ViewDir);
  H(DB, 3);
  F(DB, sF64, 9, rbMoveFrame);
  F(DB, sF64, 3, rbMovedPoi);
  H(DB, 6);
  F(DB, sF64, 4, ViewBox);
  H(LG, 5);
  F(DB, sF64, 3, ViewAng);
  H(LG, 1, SnapRbilf);  // the primitive builder's face row and next double
  H(LG, 1, SnapRbis);
  F(SH, sI16, 1, &rbblknum, kBlkCount);
  H(SH, 1, SnapRbCurBlk);   // the builder's face owner
  H(DB, 60 * 3, SnapSflp);  // the builder's point table
  F(DB, sF64, BlkMax * AxPoiMax * 3, rbAxis);
  F(SH, sI16, BlkMax, rbLowerBlk, kBlk);
  H(SH, BlkMax);
  F(UL_, sI32, BlkMax, rbLowerAxis, kAxPoi);
  F(DB, sF64, BlkMax * AxPoiMax * 3, rbSenserPoi);
  F(DB, sF64, 3, rbMovePoiXYZ);
  F(SH, sI16, 1, &rbBlkn);
  F(LG, sI32, 1, &rbMoveFrameSet);
  H(SH, BlkMax);
  F(DB, sF64, 3, rbPalmOriDeg);
  F(UL_, sI32, 1, &rbMoveAxisNum);
  F(UL_, sI32, 1, &rbTestWorldWord);
  F(UL_, sI32, 1, &rbPPTCandNum);
  F(UL_, sI32, 1, &rbPPTCandIdx);
  FC(UL_, sI32, cFaces, rbg);
  FC(UL_, sI32, cFaces, rbgnc);
  FC(UL_, sI32, cFaces, rbgs);
  FC(UL_, sI32, cFaces, rbPlacedMark);
  H(DB, 3);
  F(DB, sF64, 3, rbMoveXYZ);
  F(UL_, sI32, 1, &rbCenPoi1, kNode);
  F(UL_, sI32, 1, &rbCenPoi2, kNode);
  F(UL_, sI32, 1, &rbCenPoi3, kNode);
  H(UL_, 1);
  F(DB, sF64, 1, &rbMoveDeg);
  H(DB, 6);
  F(UL_, sU32, 1, &rbGrpCnt);
  F(DB, sF64, 3, rbFaceNrm);
  F(DB, sF64, 1, &rgUnitD);
  H(UL_, 3);
  H(DB, 4);
  F(DB, sF64, 3, rbBlkCen);
  F(DB, sF64, 1, &rbBlkVol);
  F(DB, sF64, 1, &rbFaceArea);
  F(DB, sF64, 3, rbFaceCen);
  H(DB, 3);
  F(UL_, sI32, 1, &rbMATDone);
  F(UL_, sI32, 1, &rbMATBlk);
  F(UL_, sI32, 1, &rbSenserPos);
  F(DB, sF64, 3, ResultPoi);
  F(DB, sF64, 1, &rbMoveStep);
  F(DB, sF64, 1, &rbSenserNear);
  F(UL_, sI32, 1, &rbGCPBlkA);
  F(UL_, sI32, 1, &rbGCPBlkB);
  F(UL_, sI32, 1, &rbColSkip);
  F(UL_, sI32, 1, &APLN);
  F(UL_, sI32, 1, &UPLN);
  F(DB, sF64, 1, &rbGCPVol);
  F(DB, sF64, 1, &jDistD);
  F(UL_, sI32, 1, &rbNewRotPoi1);
  F(UL_, sI32, 1, &rbNewRotPoi2);
  H(UL_, 1);
  F(UL_, sI32, 1, &rbMoveTraceSw);
  H(UL_, 1);
  F(UL_, sI32, 1, &rbLayTry);
  H(SH, 1);
  H(LG, 1);

  // Windows and views, first part: fields 175 to 238.
  H(UL_, 4);
  F(UL_, sInt, NWin, WinLeft);
  F(UL_, sInt, NWin, WinTop);
  F(UL_, sInt, NWin, WinWidth);
  F(UL_, sInt, NWin, WinHeight);
  H(UL_, 2);
  F(UL_, sInt, NWin, WinState);
  F(UL_, sInt, NWin, WinTag);
  F(CH, sU8, NWin * 400, WinText);
  F(UL_, sInt, NZStack, ZStack);
  H(UL_, 3);
  F(DB, sF64, NWin * 4 * 3, WinAxis);
  F(DB, sF64, NWin, WinScale);
  F(DB, sF64, NWin * 3, WinObReprPoi);
  H(UL_, 40);
  H(UL_, 40);
  // The drawing mesh: origin and its two directions.
  F(DB, sF64, 3, MeshOriginPoi);
  F(DB, sF64, 3, MeshVec1);
  F(DB, sF64, 3, MeshVec2);
  H(UL_, 1);
  // The display switches of the scene (the axis mode is the word of row 711).
  for (int* sw : {&DrawBlkSel, &FaceColour, &BlkNameSw, &MarkBlk, &MarkBlkColour, &AxisMode, &AxisColourX,
                  &AxisLabelSw, &AxisBSw, &AxisBSize, &AxisColourY, &AxisColourZ, &BlnSw, &BlnColour, &BlnLabelSw,
                  &MassSw, &MassColour, &MassLabelSw, &MeshSw, &MeshColour, &PoiOnMeshSw, &PoiWorkColour,
                  &BlkDispSw, &BlkDispColour, &BlkDispLabelSw, &Blk2DispSw, &Blk2DispColour, &Blk2DispLabelSw,
                  &AxisBColour})
    F(UL_, sInt, 1, sw);
  H(UL_, 2);
  H(UL_, 1);

  // Geometry kernel, second part: fields 239 to 344.
  F(DB, sF64, PoiWorkMax * 3, rbPoiWork);
  H(DB, 3 * 40 * 3, SnapPoiWorkSave);  // the three save places of the point list
  H(DB, 40 * 3, SnapPoiDef);
  H(DB, 20 * 6, SnapLinkDef);
  H(UL_, 20, SnapBlkDef);
  H(DB, 20, SnapVarDef);
  H(UL_, 20, SnapFaceDef);
  F(DB, sF64, BlkMax * BlnMax * 3, rbBlnPoi);
  F(DB, sF64, BlkMax * BlnMax, rbBlnR);
  F(UL_, sI32, BlkMax, rbBlnPoiMax);
  F(DB, sF64, BlkMax * MassMax * 3, rbMassPoi);
  F(UL_, sI32, BlkMax, rbMassPoiMax);
  F(UL_, sI32, 1, &rbAxDispMode);
  F(UL_, sI32, BlkMax, rbBlnChkMark);
  F(UL_, sI32, BlkMax * BlnMax, rbBlnMark);
  F(UL_, sI32, BlkMax * BlnMax, rbBlnUprBlk);
  F(UL_, sI32, BlkMax * BlnMax, rbBlnPoiUprPoi);
  F(UL_, sI32, BlkMax * BlnMax, rbBlnState);
  F(UL_, sI32, 1, &rbMoveAxisOnly);
  F(DB, sF64, ElimPoiMax * 3, rbElimPoi);
  F(DB, sF64, 100, MarkPoiList);
  F(UL_, sI32, 1, &rbPalmOnce);
  F(DB, sF64, 3, rbAimPoi);
  F(DB, sF64, 3, ViewEye);
  F(DB, sF64, BlkMax * AxPoiMax * 3, GeomCopySlot[1].ax);
  F(DB, sF64, BlkMax * AxPoiMax * 3, GeomCopySlot[2].ax);
  F(DB, sF64, BlkMax * AxPoiMax * 3, rbAxisBak);
  F(UL_, sI32, 1, &rbColCrossFace);
  F(UL_, sI32, 1, &rbSkipTheElimRotPoi);
  F(UL_, sI32, 1, &rbElimPar[0]);
  F(UL_, sI32, 1, &rbElimPar[1]);
  F(UL_, sI32, 1, &jElimPoisLim);
  F(UL_, sI32, 1, &rbColExclFace);
  F(UL_, sI32, 1, &rbLayTry);
  H(UL_, 4);
  H(UL_, 1);
  F(UL_, sI32, 1, &rbWord478);
  F(UL_, sI32, 1, &rbVecAngMode);
  F(UL_, sI32, 1, &rbWord480);
  H(UL_, FaceMax);
  HW(UL_, 5);
  F(UL_, sF64W, 1, &rbWorkEdgeLen1);
  F(UL_, sF64W, 1, &rbWorkEdgeLen2);
  F(UL_, sF64W, 1, &rbPalmRollDeg);
  F(UL_, sF64W, 1, &rbPoiAngBDeg);
  F(UL_, sF64W, 1, &rbPoiAngADeg);
  H(UL_, 2);
  F(DB, sF64, 3, rbRotPoi);
  H(DB, 6);
  // The save area of the registers (SaveABC).
  H(DB, 40 * 3, SnapPoiDefSave);
  H(DB, 20 * 6, SnapLinkDefSave);
  H(UL_, 20, SnapBlkDefSave);
  H(DB, 20, SnapVarDefSave);
  H(UL_, 20, SnapFaceDefSave);
  H(DB, 20 * 6, SnapVecDef);
  F(UL_, sI32, BlkMax, rbBlnObjcType);
  H(UL_, 1);
  H(DB, 4);
  F(UL_, sI32, 1, &rbTouchCnt1);
  F(UL_, sI32, BlkMax, RbBlksToFile);
  F(UL_, sI32, 1, &rbBlkFileMode);
  F(UL_, sI32, 1, &rbFaceFrom);
  F(UL_, sI32, 1, &rbFaceTo);
  H(UL_, 1);
  // The screen's two-dimensional projection tables.
  F(DB, sF64, 1, &Proj2DLimit);
  F(DB, sF64, 1, &jNewLinkNum2D);
  F(DB, sF64, BlkMax * 2, BlkCen2D);
  F(DB, sF64, BlkMax, BlkRad2D);
  F(UL_, sI32, BlkMax * Proj2DBlkFaces, BlkFace2D);
  F(DB, sF64, FaceMax * 3, FaceMidPoi);
  F(DB, sF64, FaceMax * 3, FaceNormVec);
  F(UL_, sI32, FaceMax * Proj2DFaceLinks, FaceLink2D);
  F(DB, sF64, Proj2DLinkMax * 6, Link2D);
  F(DB, sF64, Proj2DTempMax * 2, TempPoi2DA);
  F(DB, sF64, Proj2DTempMax * 2, TempPoi2DB);
  F(DB, sF64, 1, &rbLineVal);
  F(DB, sF64, 1, &rbLineSlope);
  H(UL_, 4);
  H(UL_, 1);

  // Interface state: fields 345 to 810.
  H(UL_, 4);
  H(UL_, 1, SnapRunMode);
  H(UL_, 2);
  F(UL_, sInt, NWin, WinKind);
  H(UL_, NWin);
  H(UL_, NWin);
  F(UL_, sInt, NWin, WinSvLeft);
  F(UL_, sInt, NWin, WinSvTop);
  F(UL_, sInt, NWin, WinSvWidth);
  F(UL_, sInt, NWin, WinSvHeight);
  H(UL_, 2);
  H(UL_, NWin);
  H(UL_, 6);
  H(UL_, 3 * 8);
  H(UL_, 6);
  H(CH, 400);
  H(UL_, NWin);
  F(UL_, sInt, NWin * NWinItems, WinItems);
  F(CH, sU8, 700 * 20, MenuNameTable);
  H(UL_, 6);
  F(DB, sF64, NWin, WinRollAng);
  for (int a = 0; a < ViewAreaMax; a++) F(DB, sF64, NWin * 4 * 3, ViewSaveArea[a].axis);
  for (int a = 0; a < ViewAreaMax; a++) F(DB, sF64, NWin, ViewSaveArea[a].angle);
  for (int a = 0; a < ViewAreaMax; a++) F(DB, sF64, NWin, ViewSaveArea[a].scale);
  for (int a = 0; a < ViewAreaMax; a++) F(DB, sF64, NWin * 3, ViewSaveArea[a].objc);
  F(UL_, sI32, 1, &SaveViewNum);
  F(UL_, sI32, 1, &LoadViewNum);
  H(DB, 8);
  F(DB, sF64, 1, &MeshSize);
  H(UL_, 30);
  H(UL_, 20);
  H(CH, 20 * 40);
  H(UL_, 2 * 20);
  H(CH, 20 * 20 * 40);
  H(UL_, 2);
  H(UL_, 4 * 20 * 20);
  H(UL_, 1);
  H(UL_, 2 * 20);
  H(UL_, 3);
  H(DB, 20, SnapIBFieldVal);
  H(UL_, 2);
  F(UL_, sInt, 1, &DrawMode);
  F(UL_, sInt, 1, &UseBitMapSw);
  H(UL_, 2);
  H(DB, 3);
  // The display switches of the registers (the block display is the word of
  // row 712).
  for (int* sw : {&BlkDefSw, &BlkDefColour, &BlkDefLabelSw, &FaceDefSw, &FaceDefColour, &FaceDefLabelSw,
                  &LinkDefSw, &LinkDefColour, &LinkDefLabelSw, &PoiDefSw, &PoiDefColour, &PoiDefLabelSw,
                  &VecDefSw, &VecDefColour, &VecDefLabelSw})
    F(UL_, sInt, 1, sw);
  // The mesh marks: their size and the points drawn along each direction.
  F(UL_, sInt, 1, &MeshMarkSize);
  F(UL_, sInt, 1, &MeshRows);
  F(UL_, sInt, 1, &MeshCols);
  H(DB, 40 * 3);
  H(DB, 6);
  H(DB, 9);
  H(DB, 3);
  H(CH, 50 * 20);
  H(UL_, 50 * 4);
  H(UL_, 50);
  H(UL_, 7);
  H(LG, 4);
  H(UL_, 5);
  H(CH, 40 * 20);
  H(UL_, 2 * 40);
  H(UL_, 5);
  H(CH, 100 * 200);
  H(UL_, 100);
  H(UL_, 8 * 100);
  H(UL_, 3);
  H(CH, 100);
  H(CH, 10 * 100, SnapStrDef);
  H(CH, 100);
  H(CH, 100);
  H(UL_, 1, SnapSIWLeft);
  H(UL_, 1, SnapSIWTop);
  H(UL_, 1, SnapSIWWidth);
  H(UL_, 1, SnapSIWHeight);
  H(UL_, 23);
  H(UL_, 5);
  H(UL_, 100, SnapAnsArray);
  H(UL_, 100);
  H(UL_, 100);
  H(UL_, 100, SnapAnsArySave);
  H(UL_, 3);
  H(DB, 6);
  H(UL_, 1, SnapMenuExec);
  H(UL_, 1, SnapMsgWin);
  F(UL_, sInt, 1, &CurGWin);
  F(UL_, sInt, 1, &iWn1stTx);
  H(UL_, 2);
  H(DB, 2);
  H(UL_, 2);
  HW(UL_, 3);
  H(UL_, 5);
  H(CH, 4);
  H(DB, 1);
  H(UL_, 1);
  HW(CH, 6);
  H(UL_, 1);
  H(DB, 1);
  H(UL_, 8);
  F(UL_, sI32, 1, &TPFaceCount);
  F(UL_, sI32, 1, &TPBlkCount);
  H(UL_, 2);
  H(UL_, 1);
  H(UL_, 1, SnapInputMode);
  H(UL_, 2);
  H(UL_, 11);
  H(UL_, 56 * 100, SnapUMenuItems);
  H(UL_, 56, SnapUMenuItemWord);
  H(UL_, 10 * 56 * 100, SnapUMenuSvItems);
  H(UL_, 10 * 4 * 14, SnapUMenuSvLines);
  H(UL_, 10 * 4, SnapUMenuSvCount);
  H(UL_, 3);
  H(DB, 1);
  H(DB, 3);
  H(DB, 6);
  H(UL_, 2);
  H(UL_, 1000 * 4);
  H(UL_, 8);
  H(DB, 1);
  H(UL_, 8);            // 634-641
  H(CH, 1);             // 642
  H(UL_, 9);            // 643-651
  H(DB, 1, SnapTableRatio);
  H(UL_, 1, SnapWedgeVtx1);
  H(UL_, 1, SnapWedgeVtx2);
  H(UL_, 1);
  H(UL_, 13);
  H(UL_, 2 * 200 * 2);
  H(UL_, 10);
  H(UL_, 40);
  H(UL_, 5);
  H(UL_, 5);
  // The one-key mode, fields 692 to 733.
  H(UL_, 11);
  H(DB, 1);
  H(UL_, 1);
  H(DB, 1);
  H(UL_, 1);
  H(UL_, 10 * 20);
  H(UL_, 2);
  H(DB, 3);
  H(UL_, 1);
  H(DB, 1);
  H(UL_, 1);
  H(DB, 3);
  H(LG, 1);
  H(UL_, 3);
  H(DB, 4);
  H(UL_, 2);
  H(DB, 1);
  H(UL_, 2);
  H(DB, 2);
  H(UL_, 8);
  H(UL_, 8 * 10);
  H(UL_, 2);
  H(UL_, 1, SnapScrollWin);
  H(UL_, 1, SnapScrollOpen);
  H(UL_, 1, SnapScrollBoard);
  H(UL_, 3);            // 741-743
  H(DB, 1);             // 744
  H(UL_, 9);            // 745-753
  H(DB, 1);
  H(UL_, 1);
  H(DB, 6);
  H(UL_, 7);
  H(DB, 9);
  H(UL_, 1);
  H(UL_, 1, SnapArgErrTraceSw);
  H(UL_, 1, SnapNextNewBlkName);
  H(UL_, 1);
  H(DB, 2);
  H(UL_, 1);
  H(UL_, 1);
  H(UL_, 100, SnapAnsAryArea5);
  H(UL_, 100, SnapAnsAryArea6);
  H(UL_, 100, SnapAnsAryArea7);
  H(UL_, 1);
  H(UL_, 10);
  H(UL_, 7);
  H(DB, 2);
  H(UL_, 2);
  H(DB, 3);
  H(UL_, 1, SnapTlanCodesDone);
  H(UL_, 5);
}

const std::vector<Fld>& FieldList() {
  if (Fields().empty()) BuildFields();
  return Fields();
}

// The values of a field as they are now.
int32_t FieldCount(const Fld& f, int32_t g, int32_t n) {
  switch (f.cnt) {
    case cNodes: return 3 * g;
    case cFaces: return n;
    default: return f.count;
  }
}

// One value of a field as the area holds it, and back.
double LoadSrc(const Fld& f, size_t i) {
  switch (f.src) {
    case sI32: return ((int32_t*)f.p)[i];
    case sInt: return ((int*)f.p)[i];
    case sU32: return ((uint32_t*)f.p)[i];
    case sI16: return ((int16_t*)f.p)[i];
    case sU8: return ((uint8_t*)f.p)[i];
    default: return ((double*)f.p)[i];
  }
}

const char* const kOvr[5] = {"tEr.OvrMEMLGM ", "tEr.OvrMEMDBM ", "tEr.OvrMEMSHM ", "tEr.OvrMEMCHM ", "tEr.OvrMEMULM "};
const char* const kOvr2[5] = {"tEr.OvrMEMLGM2 ", "tEr.OvrMEMDBM2 ", "tEr.OvrMEMSHM2 ", "tEr.OvrMEMCHM2 ",
                              "tEr.OvrMEMULM2 "};

void OvrReport(const char* tag, double n) {
  SetPrnXY(10, 20);
  PrnText(tag);
  PrnLabelNum(tag, n);
}

// A whole number of a double, truncated toward zero; NaN gives 0.
int64_t WholeOf(double x) {
  if (!(x == x)) return 0;
  if (x > 9e18) return INT64_MAX;
  if (x < -9e18) return INT64_MIN;
  return (int64_t)x;
}

void PutValue(const Fld& f, size_t i) {
  switch (f.area) {
    case LG: PutLGM((int32_t)WholeOf(LoadSrc(f, i))); break;
    case DB: PutDBM(((double*)f.p)[i]); break;
    case SH: PutSHM((int16_t)WholeOf(LoadSrc(f, i))); break;
    case CH: PutCHM((uint8_t)WholeOf(LoadSrc(f, i))); break;
    case UL_: PutULM((uint32_t)WholeOf(LoadSrc(f, i))); break;
  }
}

// The areas an unpack reads: live ones, or the scratch areas of a load.
struct Areas {
  const int32_t* lg;
  const double* db;
  const int16_t* sh;
  const uint8_t* ch;
  const uint32_t* ul;
  int32_t count[5];
};

// Reads the stream in field order. With store false nothing is written and
// the answer says whether the stream is whole and sound; with store true the
// values go into their tables.
bool WalkUnpack(const Areas& a, bool store) {
  int32_t at[5] = {0, 0, 0, 0, 0};
  int32_t g = 0, n = 0;
  int field = 0;
  auto bad = [&](const char* why, double v) {
    std::string tag = std::string("ErUnpackGeo.") + why + "=";
    SetPrnXY(10, 20);
    PrnText(tag.c_str());
    PrnLabelNum(tag.c_str(), v);
    return false;
  };
  auto take = [&](Area ar, double* out) -> bool {
    if (at[ar] >= a.count[ar]) return false;
    int32_t k = at[ar]++;
    switch (ar) {
      case LG: *out = a.lg[k]; break;
      case DB: *out = a.db[k]; break;
      case SH: *out = a.sh[k]; break;
      case CH: *out = (double)(int8_t)a.ch[k]; break;
      case UL_: *out = a.ul[k]; break;
    }
    return true;
  };
  for (const Fld& f : FieldList()) {
    field++;
    if (f.cnt == cPoly) {
      for (int32_t face = 0; face < n; face++) {
        for (int i = 0; i < FaceLen; i++) {
          double v = 0;
          if (!take(DB, &v)) return bad("Short", field);
          if (store) rbpf[face][i] = v;
          if (v == PolyEnd) break;
        }
      }
      continue;
    }
    int32_t cnt = FieldCount(f, g, n);
    if (f.check == kNone && cnt > 1 && SameBits(f)) {
      if (at[f.area] + (int64_t)cnt > a.count[f.area]) return bad("Short", field);
      if (store) {
        const void* src = f.area == LG   ? (const void*)(a.lg + at[LG])
                          : f.area == DB ? (const void*)(a.db + at[DB])
                          : f.area == SH ? (const void*)(a.sh + at[SH])
                          : f.area == CH ? (const void*)(a.ch + at[CH])
                                         : (const void*)(a.ul + at[UL_]);
        memcpy(f.p, src, (size_t)cnt * SrcSize(f.src));
      }
      at[f.area] += cnt;
      continue;
    }
    for (int32_t i = 0; i < cnt; i++) {
      double v = 0;
      if (!take(f.area, &v)) return bad("Short", field);
      // ULM words come back unsigned; CHM bytes into a byte table stay bytes.
      if (f.area == UL_ && f.src != sF64W) v = (double)(int32_t)(uint32_t)a.ul[at[UL_] - 1];
      if (f.area == CH && f.src == sU8) v = a.ch[at[CH] - 1];
      if (f.check == kNode && (v < 0 || v > NodeMax || (field > 1 && v >= NodeMax))) return bad("Node", v);
      if (f.check == kBlk && (v < 0 || v >= BlkMax)) return bad("Blk", v);
      if (f.check == kBlkCount && (v < 0 || v > BlkMax)) return bad("BlkNum", v);
      if (f.check == kAxPoi && (v < 0 || v >= AxPoiMax)) return bad("Ax", v);
      if (field == 1) {
        if (v < NodeReserved) return bad("Rgh", v);
        g = (int32_t)v;
      }
      if (field == 2) {
        if (v < 0 || v >= FaceMax) return bad("Rbpfl", v);
        n = (int32_t)v;
      }
      if ((field == 9 && v != g) || (f.p == &rbpfl && field != 2 && v != n)) return bad("Count", v);
      if (!store) continue;
      switch (f.src) {
        case sI32: ((int32_t*)f.p)[i] = (int32_t)WholeOf(v); break;
        case sInt: ((int*)f.p)[i] = (int)WholeOf(v); break;
        case sU32: ((uint32_t*)f.p)[i] = (uint32_t)WholeOf(v); break;
        case sI16: ((int16_t*)f.p)[i] = (int16_t)WholeOf(v); break;
        case sU8: ((uint8_t*)f.p)[i] = (uint8_t)WholeOf(v); break;
        case sF64W:
          ((double*)f.p)[i] = f.area == UL_ ? (double)a.ul[at[UL_] - 1] : (double)(int8_t)a.ch[at[CH] - 1];
          break;
        default: ((double*)f.p)[i] = v;
      }
    }
  }
  if (store && n < FaceMax) rbpf[n][0] = PolyEnd;
  return true;
}

}  // namespace snapshot

int SnapBind(int tag, void* table, int kind, int32_t count) {
  using namespace snapshot;
  if (!table || kind < SnapI32 || kind > SnapU8 || tag <= 0) return 0;
  if (Fields().empty()) BuildFields();
  for (Fld& f : Fields()) {
    if (f.tag != tag) continue;
    // The table must be of the field's area and hold all of its values.
    bool fits = f.area == DB ? kind == SnapF64
                : f.area == SH ? kind == SnapI16
                : f.area == CH ? kind == SnapU8
                               : kind == SnapI32 || kind == SnapU32;
    if (!fits || f.cnt != cFix || count < f.count) return 0;
    if (f.own) delete[] static_cast<uint8_t*>(f.p);
    f.own = false;
    f.p = table;
    f.src = kind == SnapI32 ? sI32 : kind == SnapU32 ? sU32 : kind == SnapF64 ? sF64 : kind == SnapI16 ? sI16 : sU8;
    return 1;
  }
  return 0;
}

int SnapBound(int tag) {
  using namespace snapshot;
  for (const Fld& f : FieldList())
    if (f.tag == tag) return f.own ? 0 : 1;
  return 0;
}

// ---------------------------------------------------------------------------
// Appending and reading one value.

#define AREA_OPS(NAME, ARR, CNT, CAP, T, IX)              \
  void Put##NAME(T v) {                                   \
    if (CNT >= 0 && CNT < CAP) {                          \
      ARR[CNT++] = v;                                     \
      return;                                             \
    }                                                     \
    snapshot::OvrReport(snapshot::kOvr[IX], CNT);         \
  }                                                       \
  T Get##NAME() {                                         \
    if (CNT >= 0 && CNT < CAP) return ARR[CNT++];         \
    snapshot::OvrReport(snapshot::kOvr2[IX], CNT);        \
    return 0;                                             \
  }                                                       \
  void Put##NAME##n(int n, T a, T b, T c, T d, T e, T f) { \
    T v[6] = {a, b, c, d, e, f};                          \
    for (int i = 0; i < n && i < 6; i++) Put##NAME(v[i]); \
  }
AREA_OPS(LGM, LGM, LGMCount, LGMCap, int32_t, 0)
AREA_OPS(DBM, DBM, DBMCount, DBMCap, double, 1)
AREA_OPS(SHM, SHM, SHMCount, SHMCap, int16_t, 2)
AREA_OPS(CHM, CHM, CHMCount, CHMCap, uint8_t, 3)
AREA_OPS(ULM, ULM, ULMCount, ULMCap, uint32_t, 4)
#undef AREA_OPS

// ---------------------------------------------------------------------------
// Packing and unpacking.

void PackGeo() {
  using namespace snapshot;
  LGMCount = DBMCount = SHMCount = CHMCount = ULMCount = 0;
  RghAgain = rgh;
  int32_t g = rgh < 0 ? 0 : rgh > NodeMax ? NodeMax : rgh;
  int32_t n = rbpfl < 0 ? 0 : rbpfl > FaceMax ? FaceMax : rbpfl;
  for (const Fld& f : FieldList()) {
    if (f.cnt == cPoly) {
      for (int32_t face = 0; face < n; face++)
        for (int i = 0; i < FaceLen; i++) {
          PutDBM(rbpf[face][i]);
          if (rbpf[face][i] == PolyEnd) break;
        }
      continue;
    }
    int32_t cnt = FieldCount(f, g, n);
    int32_t* count = f.area == LG ? &LGMCount : f.area == DB ? &DBMCount : f.area == SH ? &SHMCount
                     : f.area == CH ? &CHMCount : &ULMCount;
    int32_t cap = f.area == LG ? LGMCap : f.area == DB ? DBMCap : f.area == SH ? SHMCap : f.area == CH ? CHMCap : ULMCap;
    if (cnt > 1 && SameBits(f) && *count >= 0 && (int64_t)*count + cnt <= cap) {
      void* dst = f.area == LG   ? (void*)(LGM + *count)
                  : f.area == DB ? (void*)(DBM + *count)
                  : f.area == SH ? (void*)(SHM + *count)
                  : f.area == CH ? (void*)(CHM + *count)
                                 : (void*)(ULM + *count);
      memcpy(dst, f.p, (size_t)cnt * SrcSize(f.src));
      *count += cnt;
      continue;
    }
    for (int32_t i = 0; i < cnt; i++) PutValue(f, (size_t)i);
  }
}

int UnpackGeo() {
  using namespace snapshot;
  Areas a{LGM, DBM, SHM, CHM, ULM, {LGMCount, DBMCount, SHMCount, CHMCount, ULMCount}};
  if (!WalkUnpack(a, false)) return 0;
  WalkUnpack(a, true);
  return 1;
}

// ---------------------------------------------------------------------------
// The files.

namespace snapshot {

const char* const kHdr = "GeoHdr.b";
const char* const kAreaFile[5] = {"GeoLG.b", "GeoDB.b", "GeoSH.b", "GeoCH.b", "GeoUL.b"};
const char* const kSeal = "GeoSet.b";
const char* const kSvTag[5] = {"ErSvGF.LG ", "ErSvGF.DB ", "ErSvGF.SH ", "ErSvGF.CH ", "ErSvGF.UL "};
const char* const kLdTag[5] = {"ErLdGF.LG ", "ErLdGF.DB ", "ErLdGF.SH ", "ErLdGF.CH ", "ErLdGF.UL "};
const size_t kElem[5] = {4, 8, 2, 1, 4};
const int32_t kCap[5] = {LGMCap, DBMCap, SHMCap, CHMCap, ULMCap};
void* AreaPtr(int k) {
  void* p[5] = {LGM, DBM, SHM, CHM, ULM};
  return p[k];
}
int32_t* CountPtr(int k) {
  int32_t* p[5] = {&LGMCount, &DBMCount, &SHMCount, &CHMCount, &ULMCount};
  return p[k];
}

void FileReport(const char* tag, double v) {
  SetPrnXY(10, 20);
  PrnText(tag);
  PrnLabelNum(tag, v);
}

// The scene set: the five area files, the header last, and the seal.
const SetPaths& ScenePaths() {
  static const SetPaths p = [] {
    SetPaths q{};
    for (int k = 0; k < 5; k++) snprintf(q.file[k], sizeof q.file[k], "%s", kAreaFile[k]);
    snprintf(q.file[5], sizeof q.file[5], "%s", kHdr);
    snprintf(q.seal, sizeof q.seal, "%s", kSeal);
    return q;
  }();
  return p;
}

// Makes the scene set whole before it is read or replaced: a save that
// stopped is put back to the scene before it, and said so. false when it
// cannot be used (reported with `failTag`, or stopped by the tests' seam).
bool SceneSetWhole(const char* failTag) {
  int r = MakeFileSetWhole(ScenePaths());
  if (r == 0) FileReport(failTag, 0);
  if (r == 2) FileReport("WarnGF.PutBack ", 0);
  return r > 0;
}

// The header's five counts from its bytes, checked against the areas.
bool ReadHeader(const std::vector<uint8_t>& b, int32_t* c) {
  if (b.size() != 20) {
    FileReport(b.size() < 20 ? (const char*)"ErLdHd5 " : "ErLdHd.Size ", (double)b.size());
    return false;
  }
  memcpy(c, b.data(), 20);
  for (int k = 0; k < 5; k++)
    if (c[k] < 0 || c[k] > kCap[k]) {
      std::string tag = "ErLdHd" + std::to_string(k + 1) + " ";
      FileReport(tag.c_str(), c[k]);
      return false;
    }
  return true;
}

}  // namespace snapshot

int SaveGeoFiles() {
  using namespace snapshot;
  PackGeo();
  if (!SceneSetWhole("ErSvGF.PutBack ")) return 0;
  int32_t c[5];
  const void* data[SetFileCount];
  size_t size[SetFileCount];
  for (int k = 0; k < 5; k++) {
    c[k] = *CountPtr(k);
    if (c[k] < 0) c[k] = 0;
    if (c[k] > kCap[k]) c[k] = kCap[k];
    data[k] = AreaPtr(k);
    size[k] = (size_t)c[k] * kElem[k];
  }
  data[5] = c;
  size[5] = sizeof c;
  int bad = SaveFileSet(ScenePaths(), data, size);
  if (bad == -1) return 1;
  if (bad >= 0) FileReport(bad < 5 ? kSvTag[bad] : "ErSvHd1 ", 0);
  return 0;
}

int LoadGeoFiles() {
  using namespace snapshot;
  if (!SceneSetWhole("ErLdGF.PutBack ")) return 0;
  // The six files as they are: nothing live changes unless all of them are
  // the set's own, whole, and the stream unpacks.
  std::vector<std::vector<uint8_t>> data(SetFileCount);
  int r = ReadWholeFile(kHdr, data[5]);
  if (r == 0) {
    FileReport("ErLdHd.FileOpen ", 0);
    return 0;
  }
  if (r < 0) data[5].clear();
  int32_t c[5];
  if (!ReadHeader(data[5], c)) return 0;
  for (int k = 0; k < 5; k++) {
    if (ReadWholeFile(kAreaFile[k], data[k]) != 1 || data[k].size() < (size_t)c[k] * kElem[k]) {
      FileReport(kLdTag[k], (double)data[k].size());
      return 0;
    }
  }
  const unsigned char* bytes[SetFileCount];
  size_t size[SetFileCount];
  for (int f = 0; f < SetFileCount; f++) {
    bytes[f] = data[f].data();
    size[f] = data[f].size();
  }
  // a scene saved before seals has none and is taken on its checks
  if (FileSetSealed(ScenePaths(), bytes, size) < 0) {
    FileReport("ErLdGF.Unsealed ", 0);
    return 0;
  }
  for (int k = 0; k < 5; k++) data[k].resize((size_t)c[k] * kElem[k] + 8);
  std::vector<int32_t> lg(c[0] + 1);
  std::vector<double> db(c[1] + 1);
  std::vector<int16_t> sh(c[2] + 1);
  std::vector<uint32_t> ul(c[4] + 1);
  memcpy(lg.data(), data[0].data(), (size_t)c[0] * 4);
  memcpy(db.data(), data[1].data(), (size_t)c[1] * 8);
  memcpy(sh.data(), data[2].data(), (size_t)c[2] * 2);
  memcpy(ul.data(), data[4].data(), (size_t)c[4] * 4);
  Areas a{lg.data(), db.data(), sh.data(), data[3].data(), ul.data(), {c[0], c[1], c[2], c[3], c[4]}};
  if (!WalkUnpack(a, false)) return 0;
  for (int k = 0; k < 5; k++) {
    memcpy(AreaPtr(k), data[k].data(), (size_t)c[k] * kElem[k]);
    *CountPtr(k) = c[k];
  }
  WalkUnpack(a, true);
  return 1;
}

void ShowRbAxis() {
  auto head = [](const char* label) {
    TraceNewLine();
    TraceNumber(label, 0);
  };
  head("Test05711.rbAxis[]= ");
  head("rbAxis=");
  for (int b = 0; b < 8; b++)
    for (int p = 0; p < 9; p++)
      for (int k = 0; k < 3; k++) TraceNumber(",", rbAxis[b][p][k]);
  head("rbLowerBlk=");
  for (int b = 0; b < 8; b++) TraceNumber(",", rbLowerBlk[b]);
  head("rbLowerAxis=");
  for (int b = 0; b < 8; b++) TraceNumber(",", rbLowerAxis[b]);
  head("rbg[]=");
  for (int f = 0; f < 10; f++) TraceNumber(",", rbg[f]);
}
