// Blocks placed by frames given in the point registers: a frame of three
// registers made orthonormal, a block carried from one such frame onto
// another or moved along a frame's axes, the crossing of a line and a plane
// of registers, and the copies between registers and nodes.
//
// A register number names one of the 40 point registers; one out of that
// range is reported and the operation does nothing.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "geometry/geometry.h"
#include "menus/menus.h"
#include "store/store.h"

namespace registerframes {

bool RegOk(int32_t r, const char* where) {
  if (r >= 0 && r < (int32_t)NPoiDef) return true;
  ReportOvr(where, "reg", r);
  return false;
}

bool RegsOk(std::initializer_list<int32_t> rs, const char* where) {
  for (int32_t r : rs)
    if (!RegOk(r, where)) return false;
  return true;
}

}  // namespace registerframes

void PoiDefToNode(int32_t r, int32_t n) {
  if (!registerframes::RegOk(r, "PoiDefToNode") || !NodeInRange(n, "PoiDefToNode")) return;
  memcpy(NodeArea[n], PoiDef[r], sizeof PoiDef[r]);
}

void NodeToPoiDef(int32_t n, int32_t r) {
  if (!registerframes::RegOk(r, "NodeToPoiDef") || !NodeInRange(n, "NodeToPoiDef")) return;
  memcpy(PoiDef[r], NodeArea[n], sizeof PoiDef[r]);
}

void ShowPoiDef(int32_t r) {
  if (!registerframes::RegOk(r, "ShowPoiDef")) return;
  char buf[64];
  snprintf(buf, sizeof buf, "lp=%ld", (long)r);
  PrnText(buf);
  snprintf(buf, sizeof buf, "=%lf", PoiDef[r][0]);
  PrnText(buf);
  snprintf(buf, sizeof buf, ",%lf", PoiDef[r][1]);
  PrnText(buf);
  snprintf(buf, sizeof buf, ",%lf", PoiDef[r][2]);
  PrnText(buf);
}

int32_t OrthoPoiDefFrame(int32_t a, int32_t b, int32_t c) {
  const int32_t entry = rgh;
  if (!registerframes::RegsOk({a, b, c}, "OrthoPoiDefFrame")) return entry;
  const double* P = PoiDef[a];
  double u[3], v[3], n[3], y[3];
  SubVec(PoiDef[b], P, u);
  SubVec(PoiDef[c], P, v);
  UnitVec(u);
  UnitVec(v);
  CrossVec(u, v, n);
  UnitVec(n);
  CrossVec(n, u, y);
  UnitVec(y);
  const double origin[3] = {P[0], P[1], P[2]};
  for (int i = 0; i < 3; i++) {
    PoiDef[b][i] = origin[i] + u[i];
    PoiDef[c][i] = origin[i] + y[i];
  }
  return entry;
}

int32_t PosBlkBy2PoiDefFrames(int32_t blk, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int32_t g) {
  const int32_t entry = rgh;
  if (!registerframes::RegsOk({b, c, d, e, f, g}, "PosBlkBy2PoiDefFrames") || !iNodeRoom(16)) return entry;
  OrthoPoiDefFrame(b, c, d);
  OrthoPoiDefFrame(e, f, g);
  int32_t n[6];
  const int32_t regs[6] = {b, c, d, e, f, g};
  for (int i = 0; i < 6; i++) n[i] = NewNode(PoiDef[regs[i]][0], PoiDef[regs[i]][1], PoiDef[regs[i]][2]);
  ConvBlkBetweenFrames(blk, n[0], n[1], n[2], n[3], n[4], n[5]);
  rgh = entry;
  return entry;
}

int32_t MoveBlkByPoiDefFrame(int32_t blk, int32_t b, int32_t c, int32_t d, double dx, double dy, double dz) {
  const int32_t entry = rgh;
  if (!registerframes::RegsOk({b, c, d}, "MoveBlkByPoiDefFrame")) return entry;
  OrthoPoiDefFrame(b, c, d);
  double u[3], v[3], w[3];
  SubVec(PoiDef[c], PoiDef[b], u);
  SubVec(PoiDef[d], PoiDef[b], v);
  CrossVec(u, v, w);
  UnitVec(w);
  TranslateBlkFaces(blk, u[0] * dx + v[0] * dy + w[0] * dz, u[1] * dx + v[1] * dy + w[1] * dz,
                    u[2] * dx + v[2] * dy + w[2] * dz);
  return entry;
}

int CrsPoiP5(int32_t a, int32_t b, int32_t p, int32_t q, int32_t r) {
  if (!registerframes::RegsOk({a, b, p, q, r}, "CrsPoiP5")) return 0;
  return CrsPoiP5Points(PoiDef[a], PoiDef[b], PoiDef[p], PoiDef[q], PoiDef[r], "ErCrsPoiP5 ");
}
