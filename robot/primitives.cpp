// The primitive solid builder: the kinds built here (box, strip boxes,
// pyramid, roller), the dispatch to the shape definitions, the pieces the
// definitions are made of (the point table, the vertex writer, the face
// writers, the axis points and frames, the degree functions), the deletion of
// a block's faces and the accessors of face rows and of the point table.
//
// A build appends its faces at rbpfl: a face is written by setting rbilf to
// its row and rbis to 0, writing its vertices with Rbp and setting the row's
// owner and type; afterwards rbpfl grows by the face count and the row at
// rbpfl gets the end mark in its first double. Every build first checks that
// its faces and the end row fit below 1,200, so a build is whole or nothing.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "geometry/geometry.h"
#include "robot/robot.h"
#include "store/store.h"

double rbPrimSize[5];
double sflp[SflpMax][3];
int32_t rbilf, rbis;
int16_t rbCurBlk;

namespace primitives {

// The builder's working values go into the scene snapshot.
const int kBuilderBound = SnapBind(SnapRbilf, &rbilf, SnapI32, 1) + SnapBind(SnapRbis, &rbis, SnapI32, 1) +
                          SnapBind(SnapRbCurBlk, &rbCurBlk, SnapI16, 1) +
                          SnapBind(SnapSflp, sflp, SnapF64, SflpMax * 3);

// Room for n faces and the end row, else "Er.OvrRbpfl" and false. Kind 1 also
// traces it.
bool RoomForFaces(int n, bool trace) {
  if (rbpfl >= 0 && rbpfl + n < FaceMax) return true;
  PrnText("Er.OvrRbpfl");
  if (trace) {
    TraceNewLine();
    TraceNumber("Er.OvrRbpfl", 0);
  }
  return false;
}

// Writes one face of the listed sflp points at row rbpfl + k.
void Face(int k, std::initializer_list<int> pts, int32_t blk) {
  rbilf = rbpfl + k;
  rbis = 0;
  for (int p : pts) Rbp(p);
  if (rbilf >= 0 && rbilf < FaceMax) {
    rblay[rbilf] = (int16_t)blk;
    rbft[rbilf] = 0;
  }
}

// After the last face: the count grows and the table ends after it.
void EndFaces(int n) {
  rbpfl += n;
  if (rbpfl < FaceMax) rbpf[rbpfl][0] = PolyEnd;
}

void Frame(int32_t blk, int p, double ox, double oy, double oz, double xx, double xy, double xz,
           double yx, double yy, double yz) {
  SetBlkAxisPoi(blk, p, ox, oy, oz);
  SetBlkAxisPoi(blk, p + 1, xx, xy, xz);
  SetBlkAxisPoi(blk, p + 2, yx, yy, yz);
  BlkAxisFrom3Nodes(blk, p);
}

void BoxCorners() {
  const double a = rbPrimSize[0], b = rbPrimSize[1], c = rbPrimSize[2];
  SetSflpPoi(1, 0, 0, 0);
  SetSflpPoi(2, a, 0, 0);
  SetSflpPoi(3, a, b, 0);
  SetSflpPoi(4, 0, b, 0);
  SetSflpPoi(5, 0, 0, c);
  SetSflpPoi(6, a, 0, c);
  SetSflpPoi(7, a, b, c);
  SetSflpPoi(8, 0, b, c);
}

// Kind 1: a box of a x b x c, its frames at the middle of the bottom and of
// the top with x along world +z, y along +y and z along -x.
int DefBox(int32_t blk) {
  if (!RoomForFaces(6, true)) return 0;
  const double a = rbPrimSize[0], b = rbPrimSize[1], c = rbPrimSize[2];
  BoxCorners();
  Face(0, {5, 6, 7, 8}, blk);
  Face(1, {6, 2, 3, 7}, blk);
  Face(2, {2, 1, 4, 3}, blk);
  Face(3, {1, 5, 8, 4}, blk);
  Face(4, {8, 7, 3, 4}, blk);
  Face(5, {1, 2, 6, 5}, blk);
  EndFaces(6);
  Frame(blk, 1, a / 2, b / 2, 0, a / 2, b / 2, c, a / 2, b, 0);
  Frame(blk, 5, a / 2, b / 2, c, a / 2, b / 2, 2 * c, a / 2, b, c);
  return 1;
}

// Kind 12: a box whose y = b side is cut into four strips; no axis points.
int DefBox12(int32_t blk) {
  if (!RoomForFaces(9, false)) return 0;
  const double a = rbPrimSize[0], b = rbPrimSize[1], c = rbPrimSize[2];
  BoxCorners();
  SetSflpPoi(9, a / 4, b, 0);
  SetSflpPoi(10, a / 2, b, 0);
  SetSflpPoi(11, 3 * a / 4, b, 0);
  SetSflpPoi(12, a / 4, b, c);
  SetSflpPoi(13, a / 2, b, c);
  SetSflpPoi(14, 3 * a / 4, b, c);
  Face(0, {5, 6, 7, 8}, blk);
  Face(1, {6, 2, 3, 7}, blk);
  Face(2, {2, 1, 4, 3}, blk);
  Face(3, {1, 5, 8, 4}, blk);
  Face(4, {1, 2, 6, 5}, blk);
  Face(5, {12, 9, 4, 8}, blk);
  Face(6, {13, 10, 9, 12}, blk);
  Face(7, {14, 11, 10, 13}, blk);
  Face(8, {7, 3, 11, 14}, blk);
  EndFaces(9);
  return 1;
}

// Kind 2: a four-sided pyramid along x, its base in the plane x = 0 and its
// apex at (a, b/2, c/2). The base and the bottom triangle are written
// 4 3 2 1 and 5 1 2, so that they face out of the solid like the other three.
int DefPyramid(int32_t blk) {
  if (!RoomForFaces(5, false)) return 0;
  const double a = rbPrimSize[0], b = rbPrimSize[1], c = rbPrimSize[2];
  SetSflpPoi(1, 0, 0, 0);
  SetSflpPoi(2, 0, b, 0);
  SetSflpPoi(3, 0, b, c);
  SetSflpPoi(4, 0, 0, c);
  SetSflpPoi(5, a, b / 2, c / 2);
  Face(0, {4, 3, 2, 1}, blk);
  Face(1, {4, 5, 3}, blk);
  Face(2, {1, 5, 4}, blk);
  Face(3, {5, 1, 2}, blk);
  Face(4, {3, 5, 2}, blk);
  EndFaces(5);
  Frame(blk, 1, 0, b / 2, c / 2, a / 2, b / 2, c / 2, 0, b, c / 2);
  Frame(blk, 5, a, b / 2, c / 2, 3 * a / 2, b / 2, c / 2, a, b, c / 2);
  return 1;
}

// Kind 3: a prism of n sides standing for a cylinder of diameter a and length
// b along x, about the line y = 600, z = 600; n is the third size, at most 24
// (a larger size is lowered to 24 in the size table) and at least 3.
int DefRoller(int32_t blk) {
  if (rbPrimSize[2] > 24) rbPrimSize[2] = 24;
  int32_t n = IdxOf(rbPrimSize[2]);
  if (n == IdxNone || n < 3) {
    ReportOvr("PrimS", "sides", rbPrimSize[2]);
    return 0;
  }
  if (rbpfl < 0 || rbpfl + n + 2 >= FaceMax) {
    PrnText("Er.Ov.rbpf.PrimS ");
    return 0;
  }
  const double a = rbPrimSize[0], b = rbPrimSize[1];
  rbCurBlk = (int16_t)blk;
  for (int i = 0; i < n; i++) {
    double t = i * 6.2831853 / n;
    double y = 600 + (a / 2) * std::sin(t), z = 600 + (a / 2) * std::cos(t);
    SetSflpPoi(i, 0, y, z);
    SetSflpPoi(n + i, b, y, z);
  }
  int k = 0;
  for (int i = 0; i < n; i++) {
    rbilf = rbpfl + k++;
    rbis = 0;
    Rbp(i);
    Rbp(n + i);
    Rbp(n + (i + 1) % n);
    Rbp((i + 1) % n);
    rblay[rbilf] = (int16_t)blk;
    rbft[rbilf] = 0;
  }
  rbilf = rbpfl + k++;
  rbis = 0;
  for (int i = 0; i < n; i++) Rbp(i);
  rblay[rbilf] = (int16_t)blk;
  rbft[rbilf] = 0;
  rbilf = rbpfl + k++;
  rbis = 0;
  for (int i = 2 * n - 1; i >= n; i--) Rbp(i);
  rblay[rbilf] = (int16_t)blk;
  rbft[rbilf] = 0;
  EndFaces(k);
  Frame(blk, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0);
  Frame(blk, 5, b, 0, 0, b + 1, 0, 0, b, 1, 0);
  return 1;
}

}  // namespace primitives

int BuilderInSnapshot() { return primitives::kBuilderBound; }

namespace primitives {

// Kind 14: a box with both y sides cut into eight strips; no axis points.
int DefPrim14(int32_t blk) {
  if (!RoomForFaces(20, false)) return 0;
  const double a = rbPrimSize[0], b = rbPrimSize[1], c = rbPrimSize[2];
  BoxCorners();
  for (int k = 1; k <= 7; k++) {
    SetSflpPoi(8 + k, k * a / 8, b, 0);
    SetSflpPoi(15 + k, k * a / 8, b, c);
    SetSflpPoi(22 + k, k * a / 8, 0, 0);
    SetSflpPoi(29 + k, k * a / 8, 0, c);
  }
  int f = 0;
  Face(f++, {5, 6, 7, 8}, blk);
  Face(f++, {6, 2, 3, 7}, blk);
  Face(f++, {2, 1, 4, 3}, blk);
  Face(f++, {1, 5, 8, 4}, blk);
  Face(f++, {16, 9, 4, 8}, blk);
  for (int k = 1; k <= 6; k++) Face(f++, {16 + k, 9 + k, 8 + k, 15 + k}, blk);
  Face(f++, {7, 3, 15, 22}, blk);
  Face(f++, {5, 1, 23, 30}, blk);
  for (int k = 1; k <= 6; k++) Face(f++, {29 + k, 22 + k, 23 + k, 30 + k}, blk);
  Face(f++, {36, 29, 2, 6}, blk);
  EndFaces(f);
  return 1;
}

}  // namespace primitives

void SetPrimSize(double a, double b, double c, double d, double e) {
  rbPrimSize[0] = a;
  rbPrimSize[1] = b;
  rbPrimSize[2] = c;
  rbPrimSize[3] = d;
  rbPrimSize[4] = e;
}

namespace primitives {

// Builds a solid of the kind for the block: 1 when built or when the kind is
// none of the known kinds (nothing is built then), 0 when the block number is
// out of range or the face table has no room.
// After a build the face count is also the bound below which face
// intersection pairs faces (rbpflBuilt).
int DefPrimKind(int kind, int32_t blk) {
  switch (kind) {
    case 1: return DefBox(blk);
    case 12: return DefBox12(blk);
    case 14: return DefPrim14(blk);
    case 2: return DefPyramid(blk);
    case 3: return DefRoller(blk);
  }
  int n = ShapeFaceCount(kind);
  if (n < 0) return 1;
  if (!RoomForFaces(n, false)) return 0;
  DefPrimShape(kind, (int16_t)blk);
  return 1;
}

}  // namespace primitives

int rbDefPrim(int kind, int32_t blk) {
  if (!BlkInRange(blk, "rbDefPrim")) return 0;
  int32_t before = rbpfl;
  int r = primitives::DefPrimKind(kind, blk);
  if (rbpfl != before) rbpflBuilt = rbpfl;
  return r;
}

// ---------------------------------------------------------------------------
// Vertex and face writers.

// Appends point p of sflp to row rbilf at double rbis and ends the row after
// it. A row holds at most 39 vertices: the report comes as the 39th is written
// and every later vertex replaces the 39th.
void Rbp(int p) {
  if (rbilf < 0 || rbilf >= FaceMax) {
    PrnText("ErRbpOvrRbilf");
    TraceNewLine();
    TraceNumber("ErRbpOvrRbilf", rbilf);
    return;
  }
  if (rbis < 0 || rbis > FaceLen - 4) {
    PrnText("ErRbpOvrRbis");
    TraceNewLine();
    TraceNumber("ErRbpOvrRbis", rbis);
    return;
  }
  if (p < 0 || p >= SflpMax) {
    ReportOvr("Rbp", "poi", p);
    return;
  }
  rblay[rbilf] = rbCurBlk;
  double* r = rbpf[rbilf];
  r[rbis] = sflp[p][0];
  r[rbis + 1] = sflp[p][1];
  r[rbis + 2] = sflp[p][2];
  r[rbis + 3] = PolyEnd;
  rbis += 3;
  if (rbis + 4 >= FaceLen) {
    PrnText("ErRbpOvrRbis");
    TraceNewLine();
    TraceNumber("ErRbpOvrRbis", rbis);
    rbis -= 3;
  }
}

namespace primitives {

void OwnRow(int32_t blk) {
  if (rbilf >= 0 && rbilf < FaceMax) {
    rblay[rbilf] = (int16_t)blk;
    rbft[rbilf] = 0;
  }
}

}  // namespace primitives

void RbpFace3(int a, int b, int c, int32_t blk) {
  rbis = 0;
  Rbp(a);
  Rbp(b);
  Rbp(c);
  primitives::OwnRow(blk);
}

void RbpFace4(int a, int b, int c, int d, int32_t blk) {
  rbis = 0;
  Rbp(a);
  Rbp(b);
  Rbp(c);
  Rbp(d);
  primitives::OwnRow(blk);
}

void SetSflpPoi(int i, double x, double y, double z) {
  if (i < 0 || i >= SflpMax) {
    ReportOvr("SetSflpPoi", "poi", i);
    return;
  }
  sflp[i][0] = x;
  sflp[i][1] = y;
  sflp[i][2] = z;
}

// ---------------------------------------------------------------------------
// Axis points and frames.

void SetBlkAxisPoi(int32_t blk, int32_t p, double x, double y, double z) {
  if (blk < 0 || blk >= BlkMax) {
    snprintf(MsgBuf, sizeof MsgBuf, "ErOvrAxBlk=%ld", (long)blk);
    PrnText(MsgBuf);
    TraceNewLine();
    TraceNumber("ErOvrAxBlkNum= ", blk);
    return;
  }
  if (p < 0 || p >= AxPoiMax) {
    TraceNewLine();
    TraceNumber("ErOvrAxP= ", p);
    TraceNumber(",BlkNum= ", blk);
    return;
  }
  rbAxis[blk][p][0] = x;
  rbAxis[blk][p][1] = y;
  rbAxis[blk][p][2] = z;
}

double DegCos(double x) { return std::cos(x * 3.14159265 / 180); }
double DegSin(double x) { return std::sin(x * 3.14159265 / 180); }

// ---------------------------------------------------------------------------
// Deleting a block's faces.

// Empties the block's faces and compacts the table in row order; the other
// faces keep their order. Only the rows, their owners and their types move:
// the block's axis points, links, balloons, mass points and the block count
// stay, and no block is renumbered.
void DelBlk(int32_t blk) {
  if (blk == 0) {
    TraceNewLine();
    TraceNumber("ErDelBlk.BlkNum0 ", 0);
    PrnText("ErDelBlk.BlkNum0 ");
    return;
  }
  if (!BlkInRange(blk, "DelBlk")) return;
  int32_t old = rbpfl < 0 ? 0 : rbpfl > FaceMax ? FaceMax : rbpfl;
  for (int32_t i = 0; i < old; i++)
    if (rblay[i] == blk) {
      ClearRbpf(i);
      rbft[i] = 2;
    }
  int32_t kept = 0;
  for (int32_t i = 0; i < old; i++) {
    if (rblay[i] == blk && rbft[i] == 2) continue;
    if (kept != i) {
      TrnsRbpf(i, kept);
      rblay[kept] = rblay[i];
      rbft[kept] = rbft[i];
    }
    kept++;
  }
  rbpfl = kept;
  if (rbpfl < FaceMax) rbpf[rbpfl][0] = PolyEnd;
  for (int32_t i = kept; i < old; i++) {
    ClearRbpf(i);
    rblay[i] = 0;
    rbft[i] = 0;
    rbpf[i][0] = PolyEnd;
  }
}

void TrnsRbpf(int32_t from, int32_t to) {
  if (from < 0 || from >= FaceMax) {
    TraceNewLine();
    TraceNumber("ErTrnsRbpf", 0);
    return;
  }
  if (to < 0 || to >= FaceMax) {
    TraceNewLine();
    TraceNumber("ErTrnsRbpf2", 0);
    return;
  }
  memmove(rbpf[to], rbpf[from], sizeof rbpf[0]);
}

void ClearRbpf(int32_t row) {
  if (row < 0 || row >= FaceMax) {
    TraceNewLine();
    TraceNumber("ErClearRbpf", 0);
    return;
  }
  memset(rbpf[row], 0, sizeof rbpf[0]);
}

// ---------------------------------------------------------------------------
// Accessors of face rows and of the point table.

double PutRbpfVal(int32_t f, int32_t i, double v) {
  if (!FaceInRange(f, "PutRbpfVal") || !RowIdxInRange(i, "PutRbpfVal")) return 0.0;
  rbpf[f][i] = v;
  return v;
}

int32_t PutRblay(int32_t f, int32_t blk) {
  if (!FaceInRange(f, "PutRblay") || !BlkInRange(blk, "PutRblay")) return 0;
  rblay[f] = (int16_t)blk;
  return blk;
}

int GetRbft(int32_t f) { return FaceInRange(f, "GetRbft") ? rbft[f] : 0; }

int PutRbft(int32_t f, int type) {
  if (!FaceInRange(f, "PutRbft")) return 0;
  rbft[f] = (uint8_t)type;
  return type;
}

double PolyEndMark() { return PolyEnd; }
int RbpfRowLen() { return FaceLen; }

namespace primitives {

bool SflpIdxOk(int32_t i, int32_t j, const char* ovr1, const char* ovr2) {
  if (i < 0 || i >= SflpMax) {
    PrnText(ovr1);
    TraceNewLine();
    TraceNumber(ovr1, i);
    return false;
  }
  if (j < 0 || j > 2) {
    PrnText(ovr2);
    TraceNewLine();
    TraceNumber(ovr2, j);
    return false;
  }
  return true;
}

}  // namespace primitives

double sflpGetpn(int32_t i, int32_t j) {
  if (!primitives::SflpIdxOk(i, j, "sflpGetpn.Ovr1", "sflpGetpn.Ovr2")) return 0.0;
  return sflp[i][j];
}

double sflppn(int32_t i, int32_t j, double v) {
  if (!primitives::SflpIdxOk(i, j, "sflppn.Ovr1", "sflppn.Ovr2")) return 0.0;
  sflp[i][j] = v;
  return v;
}
