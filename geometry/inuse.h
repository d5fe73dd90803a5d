// The parts of the kernel's tables in use, for the walks over them: the face
// and block counts held to their tables (a count out of range never sends a
// walk past a table), the faces before the end mark, the vertices of a block,
// and the first point of an axis frame.
#pragma once

#include "geometry/geometry.h"

// rbpfl held to 0..FaceMax.
inline int32_t FaceCountNow() { return rbpfl < 0 ? 0 : rbpfl > FaceMax ? FaceMax : rbpfl; }
// rbblknum held to 0..BlkMax.
inline int32_t BlkCountNow() { return rbblknum < 0 ? 0 : rbblknum > BlkMax ? BlkMax : rbblknum; }
// The faces from 0 up to the first empty one (the table's end mark).
inline int32_t LiveFaceEnd() {
  int32_t n = 0;
  while (n < FaceMax && !NearPolyEnd(rbpf[n][0])) n++;
  return n;
}

// Every vertex of every face below the count that block k owns, taken-out
// faces included; each(p) may move the vertex p.
template <class Each>
void ForBlkVertices(int32_t k, Each each) {
  int32_t nf = FaceCountNow();
  for (int32_t f = 0; f < nf; f++) {
    if (rblay[f] != k) continue;
    double* r = rbpf[f];
    for (int v = 0; v < FaceVxMax && !NearPolyEnd(r[3 * v]); v++) each(r + 3 * v);
  }
}

// The first point of an axis frame: its four points b to b + 3 lie in the
// axis-point table; otherwise reported ("poi") and false.
inline bool FrameStartOk(int32_t b, const char* where) {
  if (b >= 0 && b <= AxPoiMax - 4) return true;
  ReportOvr(where, "poi", b);
  return false;
}
