// Blocks, groups, sensors and faces named by their words, and the small table
// operations that the by-name verbs expose.
//
// TLan code names a block by a word of the store whose "cBlkNum" value is the
// block number, a group by a word whose "cGrpNumb" value is the face group,
// and a block's sensors by the words its block word lists under
// "cSenserName", in the order of the block's sensor points 0 to 20. Every
// lookup gives a neutral value for a word that names nothing (0 for a block
// or a sensor, NotFound for a face or a group) and leaves the result point as
// it was; the lookups keep the triple registers to, ta and tv as they found
// them, so a caller in the middle of its own triple operation is not
// disturbed, and free every answer ring they make.
//
// The guarded moves by name (a move with the collision-avoiding step, a group
// attached to or detached from group 1) live with those moves.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "geometry/geometry.h"
#include "geometry/inuse.h"
#include "screen/screen.h"
#include "store/store.h"
#include "store/walk.h"

int32_t rbSenserPos;
double rbFaceKeep[FaceLen];


namespace byname {

// The triple registers and the query mode as a lookup found them; put back
// when it ends. The store's own queries list nothing in a compiled word's
// scratch-ring register: these rings are freed here.
struct KeepTripleRegs {
  UL o = to, a = ta, v = tv, sr = sSrMod;
  US vl = VLinkSw, al = ALinkSw;
  KeepTripleRegs() { sSrMod = 0; }
  ~KeepTripleRegs() {
    to = o;
    ta = a;
    tv = v;
    sSrMod = sr;
    VLinkSw = vl;
    ALinkSw = al;
  }
};

void SetResultPoi(const double* p) {
  ResultPoi[0] = p[0];
  ResultPoi[1] = p[1];
  ResultPoi[2] = p[2];
}

// The values of (word, "cSenserName") into the answer rings (u1h first);
// the caller frees them with FreeTq3Rings.
void QuerySensers(uint32_t word) {
  to = word;
  ta = WordCode("cSenserName");
  tv = oque;
  tq3();
}

// The place (from 1) of value v in ring u1h, 0 when it is not there.
UL PlaceInAnswers(UL v) {
  if (!LinkOk(u1h)) return 0;
  UL k = 1;
  for (UL c : RingCells(u1h)) {
    if (tc[c] == v) return k;
    k++;
  }
  return 0;
}

// The value at place n (from 1) of ring u1h, 0 when the ring is shorter.
UL AnswerAt(UL n) {
  if (!LinkOk(u1h) || n == 0) return 0;
  UL k = 1;
  for (UL c : RingCells(u1h)) {
    if (k == n) return tc[c];
    k++;
  }
  return 0;
}

}  // namespace byname

// ---------------------------------------------------------------------------
// Name lookups.

int32_t GroupNumberOf(uint32_t word) {
  if (word == 0 || word >= DDTC) return NotFound;
  byname::KeepTripleRegs keep;
  to = word;
  ta = WordCode("cGrpNumb");
  UL v = otq3FirstVal();
  if (v == 0 || !FirstValIsVar) return NotFound;
  int32_t g = IdxOf(FirstValNum);
  if (g == IdxNone) {
    ReportOvr("GroupNumberOf", "grp", FirstValNum);
    return NotFound;
  }
  return g;
}

uint32_t SenserOwner(uint32_t sensor) {
  using namespace byname;
  if (sensor == 0 || sensor >= DDTC) return 0;
  KeepTripleRegs keep;
  ta = WordCode("cSenserName");
  tv = sensor;
  UL o = otq1easyret0();
  if (o == 0 || o >= DDTC) return 0;
  QuerySensers(o);
  UL k = PlaceInAnswers(sensor);
  FreeTq3Rings();
  if (k == 0) return 0;
  rbSenserPos = (int32_t)k;
  return o;
}

int SenserPoi(uint32_t sensor) {
  uint32_t o = SenserOwner(sensor);
  if (o == 0) return 0;
  int32_t b = BlockNumberOf(o);
  if (b == 0) return 0;
  int32_t p = rbSenserPos - 1;
  if (p < 0 || p >= AxPoiMax) return 0;
  byname::SetResultPoi(rbSenserPoi[b][p]);
  return 1;
}

uint32_t SenserNameOfBlk(uint32_t word, int32_t n) {
  using namespace byname;
  if (word == 0 || word >= DDTC) return 0;
  KeepTripleRegs keep;
  QuerySensers(word);
  UL v = n > 0 ? AnswerAt((UL)n) : 0;
  FreeTq3Rings();
  return v;
}

int BlkCenByName(uint32_t word) {
  int32_t b = BlockNumberOf(word);
  if (b == 0 || !rbBlockVolumeCenter(b)) return 0;
  byname::SetResultPoi(rbBlkCen);
  return 1;
}

int BlkCenByNameW(uint32_t word) { return BlkCenByName(word); }

int BlkAxisVec(uint32_t word) {
  int32_t b = BlockNumberOf(word);
  if (b == 0 || b >= rbblknum) return 0;
  double v[3];
  SubVec(rbAxis[b][5], rbAxis[b][1], v);
  byname::SetResultPoi(v);
  return 1;
}

int DistSenserToBlk(uint32_t sensor, uint32_t word) {
  int32_t b = BlockNumberOf(word);
  if (b == 0 || !SenserPoi(sensor)) return 0;
  return MinVertexDist(b, ResultPoi[0], ResultPoi[1], ResultPoi[2]) < rbSenserNear ? 1 : 0;
}

double DistOfBlks(uint32_t a, uint32_t b) {
  if (!BlkCenByName(a)) {
    GeoReport("ErDistOfBlks", "ErDistOfBlks", 0);
    return 0.0;
  }
  double ca[3] = {ResultPoi[0], ResultPoi[1], ResultPoi[2]};
  if (!BlkCenByName(b)) {
    GeoReport("ErDistOfBlks", "ErDistOfBlks", 0);
    return 0.0;
  }
  return DistVec(ca, ResultPoi);
}

// ---------------------------------------------------------------------------
// Blocks by number.

int32_t SetLowerLink(int32_t l, int32_t b, int32_t x) {
  if (!BlkInRange(b, "SetLowerLink") || !BlkInRange(l, "SetLowerLink") || !AxPoiInRange(x, "SetLowerLink"))
    return 0;
  rbLowerBlk[b] = (int16_t)l;
  rbLowerAxis[b] = x;
  return b;
}

namespace byname {

int AxisPoiToRet(double (*ax)[AxPoiMax][3], int32_t b, int32_t p, int32_t o) {
  if (b < 0 || b >= BlkMax) {
    snprintf(MsgBuf, sizeof MsgBuf, "ErGetAxisXYZBlknum=%ld ", (long)b);
    PrnText(MsgBuf);
    TraceNumber("ErGetAxisXYZBlknum ", b);
    return 0;
  }
  // p + o in 64 bits: two large numbers must not wrap into the table
  int64_t q = (int64_t)p + o;
  if (q < 0 || q >= AxPoiMax) {
    ReportOvr("GetAxisXYZ", "poi", (double)q);
    return 0;
  }
  SetResultPoi(ax[b][q]);
  return 1;
}

}  // namespace byname

int GetAxisXYZ(int32_t b, int32_t p, int32_t o) { return byname::AxisPoiToRet(rbAxis, b, p, o); }
int GetAxisXYZBak(int32_t b, int32_t p, int32_t o) { return byname::AxisPoiToRet(rbAxisBak, b, p, o); }

int RestoreBlkAxisPoi(int32_t b, int32_t p) {
  if (!BlkInRange(b, "RestoreBlkAxisPoi")) return 0;
  if (p < 0 || p > AxPoiMax - 4) {
    ReportOvr("RestoreBlkAxisPoi", "poi", p);
    return 0;
  }
  memcpy(FrameCopy[b][p], rbAxis[b][p], 4 * sizeof rbAxis[b][p]);
  return 1;
}

double BlkVol(int32_t b) {
  if (!BlkInRange(b, "BlkVol")) return 0.0;
  if (!rbBlockVolumeCenter(b)) {
    snprintf(MsgBuf, sizeof MsgBuf, "ErBlkVol.BlkNum=%ld", (long)b);
    PrnText(MsgBuf);
    return 0.0;
  }
  const double c[3] = {rbBlkCen[0], rbBlkCen[1], rbBlkCen[2]};
  double m = 0;
  int32_t nf = FaceCountNow();
  for (int32_t f = 0; f < nf; f++) {
    if (rblay[f] != b || rbft[f] != 0) continue;
    for (int k = 0; k < FaceVxMax - 1 && rbpf[f][3 * k] != PolyEnd; k++)
      for (int i = 0; i < 3; i++) m = std::fmax(m, std::fabs(rbpf[f][3 * k + i] - c[i]));
  }
  return m * 2.0 * 1.4142;
}

// ---------------------------------------------------------------------------
// Faces of a block.

int32_t FaceNumInBlk(int32_t f) {
  if (f < 0 || f >= FaceCountNow()) return 0;
  int32_t owner = rblay[f], k = 0;
  for (int32_t i = 0; i <= f; i++)
    if (rblay[i] == owner && rbft[i] == 0) k++;
  return k;
}

int32_t NthFaceOfBlk(uint32_t word, int32_t k) {
  int32_t b = BlockNumberOf(word);
  if (b == 0 || k < 1) return NotFound;
  int32_t nf = FaceCountNow(), n = 0;
  for (int32_t i = 0; i < nf; i++)
    if (rblay[i] == b && rbft[i] == 0 && ++n == k) return i;
  return NotFound;
}

int32_t FaceCountOfBlk(uint32_t word) {
  int32_t b = BlockNumberOf(word);
  if (b == 0) return 0;
  int32_t nf = FaceCountNow(), n = 0;
  for (int32_t i = 0; i < nf; i++)
    if (rblay[i] == b && rbft[i] == 0) n++;
  return n;
}

// ---------------------------------------------------------------------------
// Points of a face.

int FaceEdgeMidToRet(int32_t f, int32_t n) {
  if (!FaceInRange(f, "FaceEdgeMidToRet")) return 0;
  int32_t i = n - 1;
  if (!VxIdxInRange(i, "FaceEdgeMidToRet")) return 0;
  int32_t j = i + 3;
  if (j > FaceLen - 3 || rbpf[f][j] == PolyEnd) j = 0;
  const double* a = rbpf[f] + i;
  const double* b = rbpf[f] + j;
  const double m[3] = {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
  byname::SetResultPoi(m);
  return 1;
}

int PutFacePoi(int32_t f, int32_t i, double x, double y, double z) {
  if (!FaceInRange(f, "PutFacePoi") || !VxIdxInRange(i, "PutFacePoi")) return 0;
  rbpf[f][i] = x;
  rbpf[f][i + 1] = y;
  rbpf[f][i + 2] = z;
  return 1;
}

int ProjectPoiOnFacePlane(double x, double y, double z, int32_t f) {
  if (!FaceInRange(f, "ProjectPoiOnFacePlane")) return 1;
  // the point, the plane's three nodes and the foot with its own scratch
  if (!iNodeRoom(8)) return 1;
  int32_t keep = rgh;
  int32_t pln[3] = {rgpln[0], rgpln[1], rgpln[2]};
  int32_t p = NewNode(x, y, z);
  int32_t n = NewNodeNum();
  NewNodeNum();
  NewNodeNum();
  FacePlaneToNodes(f, n);
  int32_t foot = ProjectNodeOnPlane(p);
  if (foot >= 0) byname::SetResultPoi(NodeArea[foot]);
  rgh = keep;
  // the plane's nodes are given back with the rest: the register names the
  // plane it named before
  memcpy(rgpln, pln, sizeof pln);
  return 1;
}

// ---------------------------------------------------------------------------
// The work polyline.

int GetFaceToWorkPoly(int32_t f) {
  if (!FaceInRange(f, "GetFaceToWorkPoly")) return 0;
  memcpy(rbFaceKeep, rbpf[f], sizeof rbFaceKeep);
  return 1;
}

int PutWorkPolyToFace(int32_t f) {
  if (!FaceInRange(f, "PutWorkPolyToFace")) return 0;
  memcpy(rbpf[f], rbFaceKeep, sizeof rbFaceKeep);
  return 1;
}

int OffsetFace(int32_t f, double d) {
  if (!FaceInRange(f, "OffsetFace")) return 0;
  double* r = rbpf[f];
  int nv = 0;
  double c[3] = {0, 0, 0};
  while (nv < FaceVxMax && r[3 * nv] != PolyEnd) {
    for (int i = 0; i < 3; i++) c[i] += r[3 * nv + i];
    nv++;
  }
  if (nv == 0) return 1;
  for (int i = 0; i < 3; i++) c[i] /= nv;
  for (int k = 0; k < nv; k++) {
    double* v = r + 3 * k;
    double rad = DistVec(v, c);
    if (!(rad > rgPoiTol)) continue;
    double s = (rad + d) / rad;
    for (int i = 0; i < 3; i++) v[i] = c[i] + (v[i] - c[i]) * s;
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Small table operations.

void InitFaceBlkTable() {
  static const int16_t kOwner[9] = {2, 2, 3, 3, 3, 3, 5, 5, 6};
  for (int f = 0; f < 9; f++) {
    rblay[f] = kOwner[f];
    rbft[f] = 0;
  }
  rbpfl = 9;
}

void DF2(int32_t l1, int32_t l2, int32_t l3) {
  snprintf(MsgBuf, sizeof MsgBuf, "DF2.l1=%ld", (long)l1);
  PrnText(MsgBuf);
  snprintf(MsgBuf, sizeof MsgBuf, "l2=%ld", (long)l2);
  PrnText(MsgBuf);
  snprintf(MsgBuf, sizeof MsgBuf, "l3=%ld", (long)l3);
  PrnText(MsgBuf);
}

void CopyRbgToRbgnc() { memcpy(rbgnc, rbg, sizeof rbgnc); }

void ClearRbgs() {
  for (int32_t f = 0; f < FaceMax; f++) rbgs[f] = NotFound;
}

void ClearFaceBytes() {
  memset(rbBoolMark, 0, sizeof rbBoolMark);
  memset(rbft, 0, sizeof rbft);
}

void BusyWait(int32_t n) {
  if (n > 0) Delay((unsigned)n);
}

void FcCen() { PrnText("ErNotYetFcCen"); }

void LkCen(double a, double b) {
  TraceNewLine();
  TraceNumber(" LinkCenter.arg1=", a);
  TraceNumber(" arg2=", b);
  PrnText("ErLkCen>PlsUse-ltpLinkCen");
}
