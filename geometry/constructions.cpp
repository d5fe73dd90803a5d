// Line and plane constructions on faces: the crossing of a line with the
// plane of a face or of a temporary triangle, whether that crossing lies in
// the triangle, the distance of a node from a face's plane, and a face of
// each of two groups near a line.
//
// The temporary triangle is written at rbpfl, the count raised by one while
// it is used, and the slot emptied again: the count and the table end are as
// before when the construction returns.
#include "geometry/geometry.h"
#include "store/store.h"

int32_t APLN, UPLN;

namespace constructions {

// Writes the triangle p, q, r at face rbpfl and raises the count; false,
// with nothing written, when the face and the end after it do not fit.
bool PutTempTriangle(int32_t p, int32_t q, int32_t r) {
  if (rbpfl < 0 || rbpfl + 1 > FaceMax - 1) {
    PrnText("Er.Ov.rbpflVPT ");
    return false;
  }
  int32_t f = rbpfl++;
  rbpf[f + 1][0] = PolyEnd;
  SetFaceTriangle(f, p, q, r);
  return true;
}

void TakeTempTriangle() {
  // the face PutTempTriangle wrote is still the last
  if (!VORN_CHECK(rbpfl > 0 && rbpfl < FaceMax, "TempTriangle")) return;
  rbpfl--;
  rbpf[rbpfl][0] = PolyEnd;
}

}  // namespace constructions

int32_t CrossNodeLineFacePlane(int32_t f, int32_t b, int32_t c) {
  if (!NodeInUse(b, "CrossNodeLineFacePlane") || !NodeInUse(c, "CrossNodeLineFacePlane")) return 0;
  const double *B = NodeArea[b], *C = NodeArea[c];
  return CrossLineFacePlane(f, B[0], B[1], B[2], C[0], C[1], C[2]);
}

// The crossing of the line through node a along the vector node d with the
// plane of the triangle p, q, r, as a new node; 0 when there is none.
int32_t CrossLineTriPlane(int32_t p, int32_t q, int32_t r, int32_t a, int32_t d) {
  using namespace constructions;
  const char* w = "CrossLineTriPlane";
  if (!NodeInUse(p, w) || !NodeInUse(q, w) || !NodeInUse(r, w) || !NodeInUse(a, w) || !NodeInUse(d, w)) return 0;
  if (!PutTempTriangle(p, q, r)) return 0;
  int32_t keep = rgh;
  const double *A = NodeArea[a], *D = NodeArea[d];
  const double e[3] = {A[0] + D[0], A[1] + D[1], A[2] + D[2]};
  int32_t x = CrossLineFacePlane(rbpfl - 1, A[0], A[1], A[2], e[0], e[1], e[2]);
  double c[3] = {0, 0, 0};
  if (x > 0) {
    c[0] = NodeArea[x][0];
    c[1] = NodeArea[x][1];
    c[2] = NodeArea[x][2];
  }
  TakeTempTriangle();
  rgh = keep;
  return x > 0 ? NewNode(c[0], c[1], c[2]) : 0;
}

int IfLineCrossTri(int32_t p, int32_t q, int32_t r, int32_t a, int32_t d) {
  using namespace constructions;
  int32_t keep = rgh;
  int32_t x = CrossLineTriPlane(p, q, r, a, d);
  if (x <= 0) {
    rgh = keep;
    return 0;
  }
  const double c[3] = {NodeArea[x][0], NodeArea[x][1], NodeArea[x][2]};
  rgh = keep;
  if (!PutTempTriangle(p, q, r)) return 0;
  int in = IfPoiInFace(c[0], c[1], c[2], rbpfl - 1);
  TakeTempTriangle();
  rgh = keep;
  return in;
}

double DistNodeToFacePlane(int32_t f, int32_t n) {
  if (!NodeInUse(n, "DistNodeToFacePlane")) return 0.0;
  return DistPoiToFacePlane(f, NodeArea[n][0], NodeArea[n][1], NodeArea[n][2]);
}

// The first face of group g1 and the first of group g2 whose planes lie
// within 5 of both the centroid of a, b, c and node c, into APLN and UPLN.
int FindGroupFaceNear(int32_t g1, int32_t g2, int32_t a, int32_t b, int32_t c) {
  const char* w = "FindGroupFaceNear";
  if (!NodeInUse(a, w) || !NodeInUse(b, w) || !NodeInUse(c, w)) return 0;
  int32_t keep = rgh;
  int32_t m = CentroidOf3Nodes(a, b, c);
  if (m < 0) return 0;
  int32_t nf = rbpfl < 0 ? 0 : rbpfl > FaceMax ? FaceMax : rbpfl;
  bool found[2] = {false, false};
  const int32_t groups[2] = {g1, g2};
  int32_t* out[2] = {&APLN, &UPLN};
  for (int s = 0; s < 2; s++)
    for (int32_t f = 0; f < nf && !found[s]; f++) {
      if (rbg[f] != groups[s]) continue;
      if (DistNodeToFacePlane(f, m) <= 5.0 && DistNodeToFacePlane(f, c) <= 5.0) {
        *out[s] = f;
        found[s] = true;
      }
    }
  rgh = keep;
  return found[0] && found[1] ? 1 : 0;
}
