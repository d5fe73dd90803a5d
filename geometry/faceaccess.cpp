// The work face area and the small accessors of the face, block and matrix
// tables that compiled words use.
//
// The work face area holds two halves of 40 face rows each, in the form of the
// face table: a trial copies the faces of one run of face intersection into
// the first half and those of a later run into the second, and asks whether
// the runs gave the same faces, only stretched or shrunk along their own
// edges. Points where the moving block may touch others (the contacts the
// collision test leaves out) do not count.
//
// Every face, row, block and point index is checked where it is used: a place
// out of its table answers the neutral value (0, or PolyEnd for a face value)
// and changes nothing.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "geometry/geometry.h"

#include "geometry/inuse.h"
#include "screen/screen.h"
#include "store/store.h"
#include "store/walk.h"

double rbWorkFace[2 * WorkFaceHalf][FaceLen];
double rbWorkEdgeLen1, rbWorkEdgeLen2;

namespace faceaccess {

// The row of an area (1 the first half, 2 the second; 0 the face table), or
// nullptr for a place out of it.
const double* AreaRow(int32_t area, int32_t f) {
  switch (area) {
    case 0: return f >= 0 && f < FaceMax ? rbpf[f] : nullptr;
    case 1: return f >= 0 && f < WorkFaceHalf ? rbWorkFace[f] : nullptr;
    case 2: return f >= 0 && f < WorkFaceHalf ? rbWorkFace[WorkFaceHalf + f] : nullptr;
  }
  return nullptr;
}

// A new node at vertex j of a row.
int32_t RowNode(const double* r, int j) { return NewNode(r[j], r[j + 1], r[j + 2]); }

// The plane register pair as a routine found it; put back when it ends.
struct KeepPlanes {
  int32_t a[3], b[3];
  KeepPlanes() {
    memcpy(a, rgpln, sizeof a);
    memcpy(b, rgpln2, sizeof b);
  }
  ~KeepPlanes() {
    memcpy(rgpln, a, sizeof a);
    memcpy(rgpln2, b, sizeof b);
  }
};

}  // namespace faceaccess

// ---------------------------------------------------------------------------
// The work face area.

int CopyRbpfWork(int32_t first, int32_t end, int32_t half) {
  if (end >= FaceMax) {
    PrnText("Er.OvrRbpflC");
    return 0;
  }
  if (first < 0) {
    ReportOvr("CopyRbpfWork", "face", first);
    return 0;
  }
  if (half != 1 && half != 2) return 1;
  double(*to)[FaceLen] = half == 1 ? rbWorkFace : rbWorkFace + WorkFaceHalf;
  for (int32_t i = 0; i < WorkFaceHalf && first + i < end; i++) memcpy(to[i], rbpf[first + i], sizeof to[i]);
  return 1;
}

int SameFaceLens(int32_t a, int32_t b, int32_t c) {
  if (b == a || c == a) return 0;
  int64_t n = (int64_t)b - a;
  if (n == 0 || n != (int64_t)c - a) return 0;
  for (int64_t i = 0; i < n && i < WorkFaceHalf; i++) {
    const double* p = rbWorkFace[i];
    const double* q = rbWorkFace[WorkFaceHalf + i];
    for (int j = 0; j < FaceLen; j += 3) {
      bool ep = p[j] == PolyEnd, eq = q[j] == PolyEnd;
      if (ep != eq) return 0;
      if (ep) break;
    }
  }
  return 1;
}

int WorkFacesEdgeNodes(int32_t n) {
  using namespace faceaccess;
  rbWorkEdgeLen1 = rbWorkEdgeLen2 = 0;
  const int32_t keep = rgh;
  for (int32_t i = 0; i < n && i < WorkFaceHalf; i++) {
    const double* p = rbWorkFace[i];
    const double* q = rbWorkFace[WorkFaceHalf + i];
    for (int j = 0; j < FaceLen && p[j] != PolyEnd; j += 3) {
      int k = j + 3;
      if (k >= FaceLen || p[k] == PolyEnd) k = 0;
      if (!iNodeRoom(4)) {
        rgh = keep;
        return 0;
      }
      int32_t a1 = RowNode(p, j), a2 = RowNode(p, k), b1 = RowNode(q, j), b2 = RowNode(q, k);
      double l1 = NodeDistance(a1, a2), l2 = NodeDistance(b1, b2);
      if (std::fabs(l1 - l2) > rgPoiTol && !WorkFaceNodeTest(i, a1) && !WorkFaceNodeTest(i, a2) &&
          !WorkFaceNodeTest(i, b1) && !WorkFaceNodeTest(i, b2)) {
        rglin[0] = a1;
        rglin[1] = a2;
        rglin2[0] = b1;
        rglin2[1] = b2;
        int slid = CollinearOverlap();
        rgh = keep;
        if (slid == 0) return 0;
        rbWorkEdgeLen1 = l1;
        rbWorkEdgeLen2 = l2;
        return 1;
      }
      rgh = keep;
    }
  }
  rgh = keep;
  return 0;
}

int WorkFaceNodeTest(int32_t f, int32_t n) {
  if (!NodeInRange(n, "WorkFaceNodeTest")) return 0;
  const double* P = NodeArea[n];
  if (rbSkipTheElimRotPoi == 1) {
    if (IfPoiEliminated(rbElimPar[0], rbElimPar[1], P[0], P[1], P[2]) == 1) return 1;
    PrnText("A1");
    if (FindPoiInList3(P[0], P[1], P[2]) == 1 || (rbColExclFace != 0 && rbColExclFace == f)) return 1;
  } else if (rbColSkip != 1) {
    if (NodeInRange(rbCenPoi1, "WorkFaceNodeTest") && NodeInRange(rbCenPoi2, "WorkFaceNodeTest")) {
      const double* c1 = NodeArea[rbCenPoi1];
      const double* c2 = NodeArea[rbCenPoi2];
      auto near = [P](const double* c) {
        return std::fabs(P[0] - c[0]) <= 10 && std::fabs(P[1] - c[1]) <= 10 && std::fabs(P[2] - c[2]) <= 10;
      };
      if (near(c1) || near(c2) || NodeToLineWithin(P[0], P[1], P[2], rbCenPoi1, rbCenPoi2, 0.5) == 1) return 1;
    }
  }
  if (rbSkipTheElimRotPoi == 1 && rbColExclFace != 0 && IfWorkFaceCoplanar(f, 1, rbColExclFace) == 1) return 1;
  return 0;
}

int IfWorkFaceCoplanar(int32_t f, int32_t area, int32_t g) {
  using namespace faceaccess;
  const double* r = AreaRow(area, f);
  if (r == nullptr) {
    ReportOvr("IfWorkFaceCoplanar", "row", f);
    return 0;
  }
  if (!FaceInRange(g, "IfWorkFaceCoplanar") || !iNodeRoom(6)) return 0;
  KeepPlanes planes;
  const int32_t keep = rgh;
  for (int k = 0; k < 3; k++) rgpln[k] = RowNode(r, 3 * k);
  for (int k = 0; k < 3; k++) rgpln2[k] = RowNode(rbpf[g], 3 * k);
  int on = IfPlane2OnPlane();
  rgh = keep;
  return on == 1 ? 1 : 0;
}

double GetAreaFaceVal(int32_t area, int32_t f, int32_t i) {
  if (area < 0 || area > 2) return 0.0;
  const double* r = faceaccess::AreaRow(area, f);
  if (r == nullptr) {
    ReportOvr("GetAreaFaceVal", "row", f);
    return 0.0;
  }
  if (!RowIdxInRange(i, "GetAreaFaceVal")) return 0.0;
  return r[i];
}

// ---------------------------------------------------------------------------
// Face values and owners.

double GetRbpfVal(int32_t f, int32_t i) {
  if (f < 0 || f >= FaceCountNow() || i < 0 || i >= FaceLen) return PolyEnd;
  return rbpf[f][i];
}

double GetRbpfValW(int32_t f, int32_t i) {
  if (!FaceInRange(f, "GetRbpfValW") || !RowIdxInRange(i, "GetRbpfValW")) return PolyEnd;
  return rbpf[f][i];
}

int32_t GetRblay(int32_t f) { return FaceInRange(f, "GetRblay") ? rblay[f] : 0; }

int IfPoiOnFace(double x, double y, double z, int32_t f) {
  if (!FaceInRange(f, "IfPoiOnFace")) return 0;
  if (!(DistPoiToFacePlane(f, x, y, z) <= 10)) return 0;
  return IfPoiInFace(x, y, z, f);
}

int32_t SetColExclFace(int32_t f) {
  if (!FaceInRange(f, "SetColExclFace")) return 0;
  rbColExclFace = f;
  return f;
}

// ---------------------------------------------------------------------------
// Face vertices.

namespace faceaccess {

// A vertex position that GetFaceVertex and SetFaceVertices accept: a face in
// use and a position before the last vertex slot.
bool VertexPlaceOk(int32_t f, int32_t pos) { return f >= 0 && f < FaceCountNow() && pos >= 0 && pos < 117; }

}  // namespace faceaccess

int GetFaceVertex(int32_t f, int32_t pos) {
  if (!faceaccess::VertexPlaceOk(f, pos) || rbpf[f][pos] == PolyEnd) return 0;
  ResultPoi[0] = rbpf[f][pos];
  ResultPoi[1] = rbpf[f][pos + 1];
  ResultPoi[2] = rbpf[f][pos + 2];
  return 1;
}

int SetFaceVertices(int32_t f, int32_t pos, double x, double y, double z) {
  if (!faceaccess::VertexPlaceOk(f, pos)) return 0;
  int end = 0;
  while (end < FaceLen && rbpf[f][end] != PolyEnd) end += 3;
  if (pos >= end) return 0;
  rbpf[f][pos] = x;
  rbpf[f][pos + 1] = y;
  rbpf[f][pos + 2] = z;
  return 1;
}

int32_t NextFaceNumInBlk(int32_t n, int32_t blk) {
  int32_t i = n == NotFound || n < 0 ? 0 : n + 1;
  for (int32_t nf = FaceCountNow(); i < nf; i++)
    if (rblay[i] == blk && rbft[i] == 0) return i;
  return NotFound;
}

// ---------------------------------------------------------------------------
// Blocks and face times.

int SetBlkAxisPoiChk(int32_t b, int32_t p, double x, double y, double z) {
  if (b < 0 || b >= BlkMax || p < 0 || p >= AxPoiMax) return 0;
  rbAxis[b][p][0] = x;
  rbAxis[b][p][1] = y;
  rbAxis[b][p][2] = z;
  return 1;
}

int32_t MaxBlkNum() { return BlkMax; }
int32_t BlkSlotCount() { return BlkMax; }
int32_t UpperBlk(int32_t b) { return BlkInRange(b, "UpperBlk") ? rbLowerBlk[b] : 0; }
int32_t LowerAxis(int32_t b) { return BlkInRange(b, "LowerAxis") ? rbLowerAxis[b] : 0; }
double GetRbTimeD(int32_t f) { return FaceInRange(f, "GetRbTimeD") ? rbTimeD[f] : 0.0; }

// ---------------------------------------------------------------------------
// The matrix from two frames named in a ring.

int RbeAxToAx(uint32_t ring) {
  if (!LinkOk(ring) || !LinkOk(tp[ring])) {
    ReportOvr("RbeAxToAx", "ring", ring);
    return 0;
  }
  // Six steps along the ring; a shorter ring meets its head as an element,
  // which holds no number, and goes on with its first cell.
  int32_t n[6];
  UL c = ring;
  for (int k = 0; k < 6; k++) {
    c = tp[c];
    if (!LinkOk(c)) {
      ReportOvr("RbeAxToAx", "ring", ring);
      return 0;
    }
    n[k] = 0;
    if (c != ring && GetVarNumber(tc[c])) {
      n[k] = IdxOf(VarNumber);
    } else {
      ErMsg("Er.RbeAxToAx ");
    }
  }
  RbeFrom2Axes(n[0], n[1], n[2], n[3], n[4], n[5]);
  return 1;
}
