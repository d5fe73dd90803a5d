// Geometry save slots: four in-memory copies of the moving parts of the scene
// (face records with their types and owners, axis frames, backup axes,
// sensor points, balloon centres and mass points), whole or by face group.
//
// A slot holds no counts. A save copies the faces below rbpfl and the blocks
// below rbblknum (and below 200); a restore copies the same ranges back under
// the counts as they are then, so the counts must be those of the save. Slot
// 4 has no backup axes, balloons or mass points and is never restored.
#include <cstdio>
#include <cstring>

#include "geometry/geometry.h"
#include "geometry/inuse.h"
#include "store/store.h"

GeomSlot GeomCopySlot[4];
int32_t TPFaceCount, TPBlkCount;

namespace slots {

bool SlotOk(int n, bool restore, const char* where) {
  if (n >= 1 && n <= (restore ? 3 : 4)) return true;
  ReportOvr(where, "slot", n);
  return false;
}

void SaveWhole(int n) {
  GeomSlot& s = GeomCopySlot[n - 1];
  if (n == 1 && rbblknum >= BlkMax) {
    snprintf(MsgBuf, sizeof MsgBuf, "ErSvAFtFtOverBlkNum=%ld", (long)rbblknum);
    PrnText(MsgBuf);
    TraceNewLine();
    TraceNumber("ErSvAFtFtOverBlkNum=", rbblknum);
  }
  int32_t nf = FaceCountNow();
  memcpy(s.ft, rbft, nf * sizeof rbft[0]);
  memcpy(s.lay, rblay, nf * sizeof rblay[0]);
  memcpy(s.pf, rbpf, nf * sizeof rbpf[0]);
  for (int32_t b = 0; b < BlkCountNow(); b++) {
    SaveBlkAxisSlot(n, b);
    SaveSenserSlot(n, b);
  }
  if (n <= 3) {
    memcpy(s.bln, rbBlnPoi, sizeof rbBlnPoi);
    memcpy(s.mass, rbMassPoi, sizeof rbMassPoi);
  }
}

void RestoreWhole(int n) {
  const GeomSlot& s = GeomCopySlot[n - 1];
  int32_t nf = FaceCountNow();
  memcpy(rbft, s.ft, nf * sizeof rbft[0]);
  memcpy(rblay, s.lay, nf * sizeof rblay[0]);
  memcpy(rbpf, s.pf, nf * sizeof rbpf[0]);
  for (int32_t b = 0; b < BlkCountNow(); b++) {
    RestoreBlkAxisSlot(n, b);
    RestoreSenserSlot(n, b);
  }
  memcpy(rbBlnPoi, s.bln, sizeof rbBlnPoi);
  memcpy(rbMassPoi, s.mass, sizeof rbMassPoi);
}

// The blocks below the block count that own a face and whose group is g.
template <class Each>
void ForGroupBlks(int32_t g, Each each) {
  static int32_t grp[BlkMax];
  FillBlkGroups(grp);
  for (int32_t b = 0; b < BlkCountNow(); b++)
    if (grp[b] == g && IfBlkHasFace(b)) each(b);
}

}  // namespace slots

// ---------------------------------------------------------------------------
// Per block.

void SaveBlkAxisSlot(int n, int32_t b) {
  if (!slots::SlotOk(n, false, "SaveBlkAxisSlot") || !BlkInRange(b, "SaveBlkAxisSlot")) return;
  GeomSlot& s = GeomCopySlot[n - 1];
  memcpy(s.ax[b], rbAxis[b], sizeof rbAxis[b]);
  if (n <= 3) memcpy(s.axBak[b], rbAxisBak[b], sizeof rbAxisBak[b]);
}

void RestoreBlkAxisSlot(int n, int32_t b) {
  if (!slots::SlotOk(n, true, "RestoreBlkAxisSlot") || !BlkInRange(b, "RestoreBlkAxisSlot")) return;
  const GeomSlot& s = GeomCopySlot[n - 1];
  memcpy(rbAxis[b], s.ax[b], sizeof rbAxis[b]);
  memcpy(rbAxisBak[b], s.axBak[b], sizeof rbAxisBak[b]);
}

void SaveSenserSlot(int n, int32_t b) {
  if (!slots::SlotOk(n, false, "SaveSenserSlot") || !BlkInRange(b, "SaveSenserSlot")) return;
  memcpy(GeomCopySlot[n - 1].sens[b], rbSenserPoi[b], sizeof rbSenserPoi[b]);
}

void RestoreSenserSlot(int n, int32_t b) {
  if (!slots::SlotOk(n, true, "RestoreSenserSlot") || !BlkInRange(b, "RestoreSenserSlot")) return;
  memcpy(rbSenserPoi[b], GeomCopySlot[n - 1].sens[b], sizeof rbSenserPoi[b]);
}

// ---------------------------------------------------------------------------
// The whole scene.

void SaveGeomSlot1() { slots::SaveWhole(1); }
void SaveGeomSlot2() { slots::SaveWhole(2); }
void SaveGeomSlot3() { slots::SaveWhole(3); }
void SaveGeomSlot4() { slots::SaveWhole(4); }
void RestoreGeomSlot1() { slots::RestoreWhole(1); }
void RestoreGeomSlot2() { slots::RestoreWhole(2); }
void RestoreGeomSlot3() { slots::RestoreWhole(3); }

// ---------------------------------------------------------------------------
// One face group (slots 1 and 4). The owners of the faces are not copied.

namespace slots {

void SaveGroup(int n, int32_t g) {
  GeomSlot& s = GeomCopySlot[n - 1];
  int32_t nf = FaceCountNow();
  for (int32_t f = 0; f < nf; f++) {
    if (rbg[f] != g) continue;
    s.ft[f] = rbft[f];
    memcpy(s.pf[f], rbpf[f], sizeof rbpf[f]);
  }
  ForGroupBlks(g, [&](int32_t b) {
    SaveBlkAxisSlot(n, b);
    SaveSenserSlot(n, b);
  });
}

}  // namespace slots

void SaveGroupSlot1(int32_t g) { slots::SaveGroup(1, g); }
void SaveGroupSlot4(int32_t g) { slots::SaveGroup(4, g); }

void RestoreGroupSlot1(int32_t g) {
  const GeomSlot& s = GeomCopySlot[0];
  int32_t nf = FaceCountNow();
  // The blocks are chosen by the groups as they are before the faces change.
  static int32_t grp[BlkMax];
  FillBlkGroups(grp);
  for (int32_t f = 0; f < nf; f++) {
    if (rbg[f] != g) continue;
    rbft[f] = s.ft[f];
    memcpy(rbpf[f], s.pf[f], sizeof rbpf[f]);
  }
  for (int32_t b = 0; b < BlkCountNow(); b++)
    if (grp[b] == g && IfBlkHasFace(b)) {
      RestoreBlkAxisSlot(1, b);
      RestoreSenserSlot(1, b);
    }
}

// ---------------------------------------------------------------------------
// Balloon centres and mass points of all 200 blocks.

void SaveBlnPoiSlot1() { memcpy(GeomCopySlot[0].bln, rbBlnPoi, sizeof rbBlnPoi); }
void RestoreBlnPoiSlot1() { memcpy(rbBlnPoi, GeomCopySlot[0].bln, sizeof rbBlnPoi); }
void SaveBlnPoiSlot2() { memcpy(GeomCopySlot[1].bln, rbBlnPoi, sizeof rbBlnPoi); }
void RestoreBlnPoiSlot2() { memcpy(rbBlnPoi, GeomCopySlot[1].bln, sizeof rbBlnPoi); }
void SaveBlnPoiSlot3() { memcpy(GeomCopySlot[2].bln, rbBlnPoi, sizeof rbBlnPoi); }
void RestoreBlnPoiSlot3() { memcpy(rbBlnPoi, GeomCopySlot[2].bln, sizeof rbBlnPoi); }
void SaveMassPoiSlot1() { memcpy(GeomCopySlot[0].mass, rbMassPoi, sizeof rbMassPoi); }
void RestoreMassPoiSlot1() { memcpy(rbMassPoi, GeomCopySlot[0].mass, sizeof rbMassPoi); }
void SaveMassPoiSlot2() { memcpy(GeomCopySlot[1].mass, rbMassPoi, sizeof rbMassPoi); }
void RestoreMassPoiSlot2() { memcpy(rbMassPoi, GeomCopySlot[1].mass, sizeof rbMassPoi); }
void SaveMassPoiSlot3() { memcpy(GeomCopySlot[2].mass, rbMassPoi, sizeof rbMassPoi); }
void RestoreMassPoiSlot3() { memcpy(rbMassPoi, GeomCopySlot[2].mass, sizeof rbMassPoi); }

// ---------------------------------------------------------------------------
// Dumps.

void ShowSavedMoveFace(int32_t f) {
  snprintf(MsgBuf, sizeof MsgBuf, "\nSvWrtrbpf[%d][]=", (int)f);
  PrnText(MsgBuf);
  if (f < 0 || f >= SvWrtMax) {
    ReportOvr("ShowSavedMoveFace", "face", f);
    return;
  }
  for (int i = 0; i < 30 && SvWrtrbpf[f][i] != PolyEnd; i++) {
    snprintf(MsgBuf, sizeof MsgBuf, "(%d)", i);
    PrnText(MsgBuf);
    snprintf(MsgBuf, sizeof MsgBuf, "%f ", SvWrtrbpf[f][i]);
    PrnText(MsgBuf);
  }
}

void ShowWPoi(double x, double y, double z) {
  snprintf(MsgBuf, sizeof MsgBuf, "WPoix=%f", x);
  PrnText(MsgBuf);
  snprintf(MsgBuf, sizeof MsgBuf, "y=%f", y);
  PrnText(MsgBuf);
  snprintf(MsgBuf, sizeof MsgBuf, "z=%f ", z);
  PrnText(MsgBuf);
}
