// Volume centre and inside tests of blocks and faces.
//
// The volume of a block is the sum of the pyramids from one apex over its
// live faces: a pyramid whose apex lies on the side of a face opposite to
// the face's normal (the inside, for a face that faces outward) counts
// positive. The same pyramids decide whether a point lies inside a block,
// and the sum of the angles under which a point sees a face's edges whether
// it lies inside the face.
//
// The pyramids work on plain point values with the arithmetic of the node
// routines (the foot on a plane, the foot on a line, their tolerances), so
// that the tests that run for every vertex of a collision take no nodes.
#include <cmath>
#include <cstdio>

#include "geometry/boxes.h"
#include "geometry/geometry.h"
#include "geometry/inuse.h"
#include "store/store.h"

double rbBlkVol;
double rbBlkCen[3];
double rbFaceArea;
double rbFaceCen[3];

namespace volumes {

// The foot of c on the line through a and b, as PerpendicularFoot makes it: a
// line too short to carry a direction gives a, with a warning in the trace.
void FootOnLine(const double* a, const double* b, const double* c, double* out) {
  double d[3], e[3];
  SubVec(b, a, d);
  SubVec(c, a, e);
  double R = DotVec(d, d);
  double t = 0.0;
  if (std::fabs(R) > rgPoiTol) t = DotVec(e, d) / R;
  else PrnLabelNum("Wr.NaisekiTnSinglr.d1=", R);
  for (int i = 0; i < 3; i++) out[i] = a[i] + t * d[i];
}

// The distance of p from the plane of the face's first three vertices, as
// ProjectNodeOnPlane finds the foot (a degenerate plane is reported).
double PlaneDist(const double* r, const double* p) {
  if (WithinEach(r, r + 3, rgLnTol) || WithinEach(r + 3, r + 6, rgLnTol) || WithinEach(r + 6, r, rgLnTol))
    GeoReport("Er.BadPlane. ", "Er.BadPlane ", 0);
  double u[3], w[3], n[3], m[3], f[3];
  SubVec(r + 3, r, u);
  SubVec(r + 6, r, w);
  CrossVec(u, w, n);
  for (int i = 0; i < 3; i++) m[i] = p[i] + n[i];
  FootOnLine(p, m, r, f);
  return DistVec(p, f);
}

}  // namespace volumes

// ---------------------------------------------------------------------------
// Areas and volumes.

void TriAreaCen(const double* q0, int32_t f, int32_t k) {
  if (!FaceInRange(f, "TriAreaCen") || !VxIdxInRange(k, "TriAreaCen")) return;
  const double* r = rbpf[f];
  const double* e1 = r + k;
  const double* e2 = r + (k + 3 >= FaceLen || NearPolyEnd(r[k + 3]) ? 0 : k + 3);
  double ft[3];
  volumes::FootOnLine(e1, e2, q0, ft);
  rbFaceArea = DistVec(e1, e2) * DistVec(q0, ft) / 2;
  for (int i = 0; i < 3; i++) rbFaceCen[i] = (q0[i] + e1[i] + e2[i]) / 3;
}

// The area and centre of a face from the triangles of its first vertex with
// each edge: exact for faces convex or star-shaped from that vertex.
void FaceAreaCen(int32_t f) {
  if (!FaceInRange(f, "FaceAreaCen")) return;
  const double* r = rbpf[f];
  const double q0[3] = {r[0], r[1], r[2]};
  double A = 0, M[3] = {0, 0, 0};
  for (int32_t k = 0; k < FaceLen && r[k] != PolyEnd; k += 3) {
    TriAreaCen(q0, f, k);
    A += rbFaceArea;
    for (int i = 0; i < 3; i++) M[i] += rbFaceArea * rbFaceCen[i];
  }
  if (std::fabs(A) > rgPoiTol) {
    rbFaceArea = A;
    for (int i = 0; i < 3; i++) rbFaceCen[i] = M[i] / A;
  } else {
    rbFaceArea = 0;
    rbFaceCen[0] = rbFaceCen[1] = rbFaceCen[2] = 0;
  }
}

namespace volumes {

// The pyramid from p over face f, whose area and centre are in rbFaceArea
// and rbFaceCen.
void PyramidOver(const double* p, int32_t f) {
  const double* r = rbpf[f];
  double h = PlaneDist(r, p);
  rbBlkVol = h * rbFaceArea / 3;
  for (int i = 0; i < 3; i++) rbBlkCen[i] = (3 * rbFaceCen[i] + p[i]) / 4;
  double u[3], w[3], n[3], t[3];
  SubVec(r + 3, r, u);
  SubVec(r + 6, r, w);
  CrossVec(u, w, n);
  SubVec(rbBlkCen, r, t);
  if (DotVec(t, n) >= 0) rbBlkVol = -rbBlkVol;
}

}  // namespace volumes

void FacePyramid(double x, double y, double z, int32_t f) {
  if (!FaceInRange(f, "FacePyramid")) return;
  const double p[3] = {x, y, z};
  FaceAreaCen(f);
  volumes::PyramidOver(p, f);
}

// The volume and volume centre of block k from its live faces; a face taken
// out (replaced by its pieces) or a line face is not part of the solid.
int rbBlockVolumeCenter(int32_t k) {
  if (!BlkInRange(k, "rbBlockVolumeCenter")) return 0;
  int32_t nf = FaceCountNow();
  int32_t first = -1;
  for (int32_t f = 0; f < nf && first < 0; f++)
    if (rblay[f] == k) first = f;
  double V = 0, S[3] = {0, 0, 0};
  if (first >= 0) {
    const double apex[3] = {rbpf[first][0], rbpf[first][1], rbpf[first][2]};
    for (int32_t f = first; f < nf; f++) {
      if (rblay[f] != k || rbft[f] != 0) continue;
      FacePyramid(apex[0], apex[1], apex[2], f);
      V += rbBlkVol;
      for (int i = 0; i < 3; i++) S[i] += rbBlkVol * rbBlkCen[i];
    }
  }
  if (std::fabs(V) > rgPoiTol) {
    for (int i = 0; i < 3; i++) rbBlkCen[i] = S[i] / V;
    rbBlkVol = V;
    return 1;
  }
  SetPrnXY(60, 80);
  snprintf(MsgBuf, sizeof MsgBuf, "ErrbBlockVolumeCenter0Div=%ld", (long)k);
  PrnText(MsgBuf);
  TraceNewLine();
  TraceNumber("ErrbBlockVolumeCenter0Div=", k);
  rbBlkVol = 0;
  rbBlkCen[0] = rbBlkCen[1] = rbBlkCen[2] = 0;
  return 0;
}

// ---------------------------------------------------------------------------
// Inside tests.

int IfPoiInFace(double x, double y, double z, int32_t f) {
  if (!FaceInRange(f, "IfPoiInFace")) return 0;
  FaceBBox(f);
  const double c[3] = {ResultPoi[0], ResultPoi[1], ResultPoi[2]};
  double s = FaceSize(f);
  const double p[3] = {x, y, z};
  if (DistVec(p, c) > 4 * s) return 0;
  double a = SumLVwAng(x, y, z, f);
  return std::fabs(a - 360) < 2 ? 1 : 0;
}

int IfPoiInFaceBack(double x, double y, double z, int32_t f) {
  if (!FaceInRange(f, "IfPoiInFaceBack")) return 0;
  double a = SumLVwAng(x, y, z, f);
  return std::fabs(a + 360) < 2 ? 1 : 0;
}

// Inside block k, or on its surface within rgPoiTol: no face of the block
// (save those a plane cut has divided) has the point on its outer side.
int IfPoiInBlk(double x, double y, double z, int32_t k) {
  if (!BlkInRange(k, "IfPoiInBlk")) return 0;
  int in = 1;
  int32_t nf = FaceCountNow();
  for (int32_t f = 0; f < nf; f++) {
    if (rblay[f] != k || rbCutMark[f] == 2) continue;
    FacePyramid(x, y, z, f);
    if (rbBlkVol < -rgPoiTol) in = 0;
  }
  return in;
}

int IfPoiInBlkListed(const double* p, const int32_t* faces, int n, const double* area, const double (*cen)[3]) {
  int in = 1;
  for (int i = 0; i < n; i++) {
    if (!FaceInRange(faces[i], "IfPoiInBlkListed")) continue;
    rbFaceArea = area[i];
    rbFaceCen[0] = cen[i][0];
    rbFaceCen[1] = cen[i][1];
    rbFaceCen[2] = cen[i][2];
    volumes::PyramidOver(p, faces[i]);
    if (rbBlkVol < -rgPoiTol) in = 0;
  }
  return in;
}
