// Palm orientation words: the palm turned toward the normal of a facing face,
// toward an object or a point after a two-arm operation, and the grasp
// approach that leaves the hand's displacement and turn in TLan globals.
//
// The engine operations are the two-arm operation (sPVb389), the palm
// orientation (sPVb376) and its plane mode with the aim point (sPVb459,
// sPVb460). To point the palm where no block stands, sf32048 builds a
// temporary block at the end of the block table and takes it away again:
// the block count and the face count are back at their values on entry on
// every way out, so repeated calls do not fill the face table with the faces
// of blocks that are gone. The store ring that named the temporary block
// keeps its block-number triple.
//
// Literal cells, all in the block of point_hub_steps.h:
//   sf31997: none 0; the axis point (point, offset) 1, 2; done 3.
//   sf32038, sf32048: the two extra arguments of the two-arm operation 0, 1;
//            its failure value 2; two-arm-failed 3; the palm's success value
//            4; palm-failed 5; done 6. sf32048 also: the five shape
//            parameters 7-11; the offsets Lx, Ly, Lz 12-14; the primitive
//            kind 15; the turn 16 and save switch 17 of the move; the block
//            count's step 18 and removal 19; Dx 20, Dy 21; the frame 22.
//   sf32056: the positions of the grasp point in its ring 0-2; no-point 3;
//            the failure value of sf32048 4; failed 5; done 6.
//   sf32066: the start values of 88883, 88890, 88897, 88904 0-3; the failure
//            value of sf32056 4; failed 5; no-point 6; no-palm 7; move 8; the
//            grasp point's positions 9-11; p1 12, 13; p2 14, 15; the heights
//            H1-H4 16-19; degrees per radian as 20 / 21.
//   sf32084: the five shape parameters 0-4; the primitive kind 5; the block
//            count's step 6; the frame 7; done 8.
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/point_hub_steps.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace palm_words {

using namespace library;
using namespace point_hub_steps;


// The grasp point of object o in world co-ordinates, a new point; none (0)
// when o has none or its frame cannot take it.
inline double GraspHubPoint(double o, double px, double py, double pz) {
  double V = Ring(), R = Ring();
  Values(o, kGraspPoint, V);
  sfCpyAryN(V, R);
  Drop(V);
  if (sfIsEmpty(R) == 1) {
    Drop(R);
    return 0.0;
  }
  double g = sfNewPoi(sfNthNum(R, px), sfNthNum(R, py), sfNthNum(R, pz));
  Drop(R, true);
  double w = sf29825(g, o);
  sfDelPoi(g);
  return IsHubPoint(w) ? w : 0.0;
}

inline double Lits(UL slot, UL k) { return HubLit(slot, k); }

}  // namespace palm_words

double sf31997(double v1, double v2) {
  VORN_ENTER(palm_words, 31997, v1, v2);
  const double none = Lits(kSlot31997, 0), qi = Lits(kSlot31997, 1), qj = Lits(kSlot31997, 2);
  const double done = Lits(kSlot31997, 3);
  double r7s = none;
  double n = Get(v1, kBlockNumber);
  if (CodeOf(n) == 0) {
    sfTrCRLF();
    sf22818(444424);
    return Leave(r7s);
  }
  double f = sf29882(v1, v2);
  double N = sf29650(f);
  double Q = AxisHubPoint(n, qi, qj);
  double S = IsHubPoint(N) && IsHubPoint(Q) ? sf29675(Q, N) : 0.0;
  HubXyz aim;
  // Without an aim point the plane mode stays off: switched on, it would
  // turn the palm of the next orientation toward an old point.
  if (ReadHubPoint(S, aim)) {
    sPVb459();
    sPVb460(aim.x, aim.y, aim.z);
    sPVb376(v1, kPlaceholder);
    r7s = done;
  }
  DropHubPoint(N);
  DropHubPoint(Q);
  DropHubPoint(S);
  return Leave(r7s);
}

double sf32038(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(palm_words, 32038, v1, v2, v3, v4, v5, v6, v7);
  double L[7];
  for (UL k = 0; k < 7; k++) L[k] = Lits(kSlot32038, k);
  double r7s = L[6];
  double r = sPVb389(v1, v2, v4, v5, v6, L[0], L[1]);
  if (Eq(r, L[2])) {
    r7s = L[3];
  } else {
    double q = sPVb376(v3, v7);
    if (!Eq(q, L[4])) r7s = L[5];
  }
  return Leave(r7s);
}

double sf32048(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8,
               double v9) {
  VORN_ENTER(palm_words, 32048, v1, v2, v3, v4, v5, v6, v7, v8, v9);
  double L[23];
  for (UL k = 0; k < 23; k++) L[k] = Lits(kSlot32048, k);
  double r7s = L[6];
  double R = Ring();
  double r = sPVb389(v1, v2, v4, v5, v6, L[0], L[1]);
  if (Eq(r, L[2])) {
    Drop(R);
    r7s = L[3];
    return Leave(r7s);
  }
  const double blocks = sfBlkCount(), faces = sfFaceCount();
  double n = blocks;
  sfSetEngParm(L[7], L[8], L[9], L[10], L[11]);
  double u = sfminus(v7, L[12]), v = sfminus(v8, L[13]), w = sfminus(v9, L[14]);
  double q = 0.0;
  // A full block table builds nothing: no block to point the palm at.
  bool built = sfDefPrim(L[15], n) != 0.0 || CodeOf(n) == 0;
  if (built) {
    sfSetMoveParm(L[16], u, v, w);
    sfRbMoveBlock2(n, L[17]);
    double W = sfNewRing();
    Store(W, kBlockNumber, n);
    sfSetBlkCount(sfplus(sfBlkCount(), L[18]));
    n = Get(W, kBlockNumber);
    const double nine[9] = {u, v, w, sfplus(u, L[20]), v, w, u, sfplus(v, L[21]), w};
    for (double x : nine) sfApndNum(x, R);
    sfSetBlkAxisPois(n, L[22], R);
    sfDelSubRings(R);
    q = sPVb376(v3, W);
    sfSetBlkCount(sfminus(sfBlkCount(), L[19]));
  }
  // the temporary block is gone: its number and its faces are free again
  sfSetBlkCount(blocks);
  sfSetFaceCount(faces);
  Drop(R);
  if (!built || !Eq(q, L[4])) r7s = L[5];
  return Leave(r7s);
}

double sf32056(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(palm_words, 32056, v1, v2, v3, v4, v5);
  (void)v5;
  double L[7];
  for (UL k = 0; k < 7; k++) L[k] = Lits(kSlot32056, k);
  double r7s = L[3];
  double G = GraspHubPoint(v4, L[0], L[1], L[2]);
  if (!IsHubPoint(G)) {
    return Leave(r7s);
  }
  double c = CentreHubPoint(v4);
  HubXyz g, cc;
  ReadHubPoint(G, g);
  if (ReadHubPoint(c, cc)) {
    double r = sf32048(v1, v2, v3, g.x, g.y, g.z, cc.x, cc.y, cc.z);
    r7s = Eq(r, L[4]) ? L[5] : L[6];
  } else {
    // no block to aim at: the palm cannot be pointed
    r7s = L[5];
  }
  DropHubPoint(G);
  DropHubPoint(c);
  return Leave(r7s);
}

double sf32066(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(palm_words, 32066, v1, v2, v3, v4, v5);
  double L[22];
  for (UL k = 0; k < 22; k++) L[k] = Lits(kSlot32066, k);
  g88883 = L[0];
  g88890 = L[1];
  g88897 = L[2];
  g88904 = L[3];
  double r7s = L[5];
  double r = sf32056(v1, v2, v3, v4, v5);
  if (Eq(r, L[4])) {
    return Leave(r7s);
  }
  sfPrtWord(468648);
  sfPrtReal(r);
  double G = GraspHubPoint(v4, L[9], L[10], L[11]);
  double c = CentreHubPoint(v4);
  HubXyz g, cc;
  if (!ReadHubPoint(G, g) || !ReadHubPoint(c, cc)) {
    DropHubPoint(G);
    DropHubPoint(c);
    r7s = L[6];
    return Leave(r7s);
  }
  double n = Get(v3, kBlockNumber);
  double p1 = CodeOf(n) == 0 ? 0.0 : AxisHubPoint(n, L[12], L[13]);
  double p2 = CodeOf(n) == 0 ? 0.0 : AxisHubPoint(n, L[14], L[15]);
  HubXyz a, b;
  if (!ReadHubPoint(p1, a) || !ReadHubPoint(p2, b)) {
    for (double p : {G, c, p1, p2}) DropHubPoint(p);
    r7s = L[7];
    return Leave(r7s);
  }
  g88890 = sfminus(g.x, b.x);
  g88897 = sfminus(g.y, b.y);
  g88904 = sfminus(g.z, b.z);
  double s1 = sfNewPoi(g.x, L[16], g.z), s2 = sfNewPoi(g.x, L[17], g.z);
  double s3 = sfNewPoi(sfplus(a.x, g88890), L[18], sfplus(a.z, g88904));
  double s4 = sfNewPoi(cc.x, L[19], cc.z);
  g88883 = sfmulti(sf31889(s1, s3, s4, s2), sfdiv(L[20], L[21]));
  for (double p : {s1, s2, s3, s4, G, c, p1, p2}) DropHubPoint(p);
  r7s = L[8];
  return Leave(r7s);
}

double sf32084() {
  VORN_ENTER(palm_words, 32084);
  double L[9];
  for (UL k = 0; k < 9; k++) L[k] = Lits(kSlot32084, k);
  double r7s = L[8];
  double n = sfBlkCount();
  sfSetEngParm(L[0], L[1], L[2], L[3], L[4]);
  if (sfDefPrim(L[5], n) == 0.0 && CodeOf(n) != 0) {
    // a full block table: the wrapper has reported it; nothing is named
    return Leave(r7s);
  }
  // The object takes the new block as its only one: a number left from an
  // earlier block would be the one read back, and the frame set on it.
  if (sfIsNumAtr(kBlockNumber) == 1)
    sfDelAtr(g89762, kBlockNumber);
  else
    sf18500(g89762, kBlockNumber);
  Store(g89762, kBlockNumber, n);
  sfSetBlkCount(sfplus(n, L[6]));
  n = Get(g89762, kBlockNumber);
  double R = Ring();
  sfCpyAryN(464292, R);
  sfSetBlkAxisPois(n, L[7], R);
  Drop(R, true);
  return Leave(r7s);
}
