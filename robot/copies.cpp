// Block copy: a block's faces and axis frames copied into a new block number,
// every point shifted by a vector, turned about an axis or mirrored in a
// plane, and the new block registered under a new name in the store.
//
// The caller raises the block count for the new block before the copy and
// redraws after it. A copy appends at rbpfl and stops, with what it copied
// left in place, when the face table nears its end.
#include <cstdio>
#include <cstring>

#include "robot/robot.h"
#include "menus/menus.h"
#include "store/store.h"

namespace copies {

constexpr int32_t CopyFaceLimit = 1180;

}  // namespace copies

// Point n moved as a copy moves it: mode 0 shifted by the vector node v (or,
// when v is 0, turned by deg degrees about the axis from node p to node q);
// mode 1 mirrored in the plane of nodes v, p, q. A new node; the caller gives
// it back.
int32_t jCopPF(int32_t n, int32_t v, int32_t p, int32_t q, double deg, int32_t mode) {
  if (!NodeInRange(n, "jCopPF")) return -1;
  const double* P = NodeArea[n];
  const double src[3] = {P[0], P[1], P[2]};
  if (mode == 0 && v != 0) {
    if (!NodeInRange(v, "jCopPF")) return -1;
    return NewNode(src[0] + NodeArea[v][0], src[1] + NodeArea[v][1], src[2] + NodeArea[v][2]);
  }
  if (mode == 0) {
    if (!NodeInRange(p, "jCopPF") || !NodeInRange(q, "jCopPF")) return -1;
    RotPoiAroundAxis(p, q, deg, src[0], src[1], src[2]);
    return NewNode(rbRotPoi[0], rbRotPoi[1], rbRotPoi[2]);
  }
  if (mode == 1) {
    if (!NodeInRange(v, "jCopPF") || !NodeInRange(p, "jCopPF") || !NodeInRange(q, "jCopPF")) return -1;
    ProjectNodeOn3Nodes(n, v, p, q);
    return NewNode(2 * ResultPoi[0] - src[0], 2 * ResultPoi[1] - src[1], 2 * ResultPoi[2] - src[2]);
  }
  PrnLabelNum("ErjCopPF.l1=", n);
  return NewNode(0, 0, 0);
}

int IfBlkAxisExists(int32_t k, int32_t i) {
  if (!BlkInRange(k, "IfBlkAxisExists")) return 0;
  if (i < 0 || i + 2 >= AxPoiMax) {
    ReportOvr("IfBlkAxisExists", "poi", i);
    return 0;
  }
  const double(*ax)[3] = rbAxis[k];
  return DistVec(ax[i], ax[i + 1]) > 0.02 || DistVec(ax[i], ax[i + 2]) > 0.02 ? 1 : 0;
}

// Copies block a into block b (both below the block count): 1 when at least
// one face was copied.
int jCopBlk2(int32_t a, int32_t b, int32_t v, int32_t p, int32_t q, double deg, int32_t mode) {
  using namespace copies;
  if (rbpfl >= CopyFaceLimit) {
    PrnLabelNum("Er.jCopBlk2.Ovr.RBPFM", rbpfl);
    return 0;
  }
  if (a >= rbblknum) {
    PrnLabelNum("Er.jCopBlk2.BOld", a);
    return 0;
  }
  if (b >= rbblknum) {
    PrnLabelNum("Er.jCopBlk2.BNew", b);
    return 0;
  }
  if (!BlkInRange(a, "jCopBlk2") || !BlkInRange(b, "jCopBlk2")) return 0;
  if (rbpfl < 0) return 0;
  // The nodes the point moves read are the caller's.
  if (mode == 0 && v != 0 && !NodeInUse(v, "jCopBlk2")) return 0;
  if (((mode == 0 && v == 0) || mode == 1) && (!NodeInUse(p, "jCopBlk2") || !NodeInUse(q, "jCopBlk2"))) return 0;
  if (mode == 1 && !NodeInUse(v, "jCopBlk2")) return 0;
  const int32_t nf = rbpfl;
  int copied = 0;
  for (int32_t i = 0; i < nf && i < FaceMax; i++) {
    if (rblay[i] != a) continue;
    int32_t n = rbpfl++;
    if (rbpfl >= CopyFaceLimit) {
      PrnLabelNum("Er.jCopBlk2.Ovr2.RBPFM", rbpfl);
      rbpfl--;
      return 0;
    }
    const double* from = rbpf[i];
    double* to = rbpf[n];
    int nv = FaceVertexCount(i);
    for (int k = 0; k < nv; k++) {
      int32_t keep = rgh;
      int32_t s = NewNode(from[3 * k], from[3 * k + 1], from[3 * k + 2]);
      int32_t m = s >= 0 ? jCopPF(s, v, p, q, deg, mode) : -1;
      if (m >= 0) memcpy(to + 3 * k, NodeArea[m], 3 * sizeof(double));
      rgh = keep;
    }
    if (nv < FaceVxMax) to[3 * nv] = PolyEnd;
    if (mode == 1) InvtFace(n);
    rblay[n] = (int16_t)b;
    rbft[n] = 0;
    rbTimeD[n] = 0;
    rbpf[rbpfl][0] = PolyEnd;
    copied++;
  }
  if (copied == 0) return 0;
  rbpflBuilt = rbpfl;

  for (int32_t i = 1; i <= 17 && IfBlkAxisExists(a, i); i += 4) {
    int32_t keep = rgh;
    for (int32_t e = 0; e < 3; e++) {
      const double* P = rbAxis[a][i + e];
      if (e == 0 && P[0] == PolyEnd) {
        rgh = keep;
        return 1;
      }
      int32_t s = NewNode(P[0], P[1], P[2]);
      int32_t m = s >= 0 ? jCopPF(s, v, p, q, deg, mode) : -1;
      if (m >= 0) memcpy(rbAxis[b][i + e], NodeArea[m], 3 * sizeof(double));
      rgh = keep;
    }
    BlkAxisFrom3Nodes(b, i);
    rgh = keep;
  }
  return 1;
}

// Names block k "BL" and the next number of the new-block name counter,
// stores (name, "cBlkNum", k) and lets the TLan verb "lcRegNewBlkDirect"
// register the block (a verb the sources lack is named once).
int RegNewBlkDirect(int32_t k) {
  if (!BlkInRange(k, "RegNewBlkDirect")) return 0;
  UL name = NumToBlkName(1, (uint32_t)iNextNewBlkNameNth);
  iNextNewBlkNameNth++;
  if (name != 0) RegBlkNameByVerb(name, k);
  return 1;
}
