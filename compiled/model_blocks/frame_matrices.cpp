// Block-frame matrices and point conversion: the rotation that carries a
// frame of one block onto a frame of another, or onto the frame of three
// points (either way round), and a point turned by such a matrix from a
// frame of a block towards the reference frame (the frame of the object of
// global 89762) or back, with the frame's origin added when asked.
//
// A frame is named by its first axis point; the word reads its origin and the
// ends of its x and y axes at offsets of its own. The out rings are the
// caller's and are emptied first. An axis point that the engine refuses (it
// reports the block or point number) leaves the matrix unmade and the out
// ring empty, rather than a matrix of a point some earlier routine left in
// the result registers; a conversion without its matrix makes no point and
// answers its failure cell.
#include "compiled/model_blocks/model_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/topic_runs/topic_runs.h"

namespace frame_matrices {
using namespace model_steps;

// Deletes the points whose codes ring S holds and empties S.
inline void DropPoints(double S) {
  Walk(S, [](double p) { sfDelPoi(p); });
  FreeNums(S);
}

// Appends to ring S the codes of new points of the axis points first +
// offset[k] of block n; false, with the points made so far deleted and S
// emptied, when the engine refuses one.
inline bool AppendAxisPoints(double n, double first, const double (&offset)[3], double S) {
  for (double off : offset) {
    Xyz v;
    if (!AxisXyz(n, first, off, v)) {
      DropPoints(S);
      return false;
    }
    sfApndNum(NewPoi(v), S);
  }
  return true;
}

// Ring out := the matrix of the six points of S (first frame, second frame);
// the points are deleted and S emptied.
inline void MatrixOf(double S, double out) {
  sf25473(S, out);
  DropPoints(S);
}

// The literals of a conversion between a frame of a block and the reference
// frame.
struct ConvLits {
  double noBlock, fail, origin, refFrame, at[3], withOrigin;
};

// Point a turned between frame c of block object b and the reference frame:
// towards the reference frame when toRef, else from it.
inline double Convert(double a, double b, double c, double d, const ConvLits& L, bool toRef) {
  double x = sfPoiX(a), y = sfPoiY(a), z = sfPoiZ(a);
  double n = Get(b, kBlockNumber);
  if (Eq(n, L.noBlock)) {
    sf22818(534645);
    return L.fail;
  }
  Xyz o;
  bool haveOrigin = AxisXyz(n, c, L.origin, o);
  double M = Ring(), R = Ring();
  double r = L.fail;
  if (toRef)
    sf34467(b, c, g89762, L.refFrame, M);
  else
    sf34467(g89762, L.refFrame, b, c, M);
  if (haveOrigin && Eq(sfRingLen(M), 9)) {
    sf25481(x, y, z, M, R);
    x = sfNthNum(R, L.at[0]);
    y = sfNthNum(R, L.at[1]);
    z = sfNthNum(R, L.at[2]);
    if (Eq(d, L.withOrigin)) {
      x = sfplus(x, o.x);
      y = sfplus(y, o.y);
      z = sfplus(z, o.z);
    }
    r = sfNewPoi(x, y, z);
  }
  Drop(R, true);
  Drop(M, true);
  return r;
}

}  // namespace frame_matrices

double sf34467(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(frame_matrices, 34467, v1, v2, v3, v4, v5);
  const double done = oVC(532215), noA = oVC(535087), noC = oVC(533294);
  const double offA[3] = {oVC(527768), oVC(536658), oVC(533359)};
  const double offC[3] = {oVC(532732), oVC(539191), oVC(525003)};
  sfClearRing(v5);
  double n = Get(v1, kBlockNumber), m = Get(v3, kBlockNumber);
  if (Eq(n, noA) || Eq(m, noC)) {
    sf22818(532874);
    return Leave(done);
  }
  double S = Ring();
  if (AppendAxisPoints(n, v2, offA, S) && AppendAxisPoints(m, v4, offC, S)) MatrixOf(S, v5);
  Drop(S, true);
  return Leave(done);
}

double sf34438(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(frame_matrices, 34438, v1, v2, v3, v4, v5, v6, v7);
  const double done = oVC(535890), noBlock = oVC(537018), fail = oVC(538897), blockFirst = oVC(532980);
  const double off[3] = {oVC(539222), oVC(532651), oVC(534489)};
  sfClearRing(v7);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, noBlock)) {
    sf22818(538847);
    return Leave(fail);
  }
  double B = Ring(), S = Ring();
  if (AppendAxisPoints(n, v2, off, B)) {
    bool blockFirstWay = Eq(v6, blockFirst);
    if (blockFirstWay) Walk(B, [&](double p) { sfApndNum(p, S); });
    for (double p : {v3, v4, v5}) sfApndNum(p, S);
    if (!blockFirstWay) Walk(B, [&](double p) { sfApndNum(p, S); });
    sf25473(S, v7);
    DropPoints(B);
  }
  Drop(S, true);
  Drop(B, true);
  return Leave(done);
}

double sf34476(double v1, double v2, double v3, double v4) {
  VORN_ENTER(frame_matrices, 34476, v1, v2, v3, v4);
  const ConvLits L{oVC(539641), oVC(529349), oVC(539145), oVC(539250),
                   {oVC(539896), oVC(539901), oVC(539906)}, oVC(539911)};
  return Leave(Convert(v1, v2, v3, v4, L, true));
}

double sf34485(double v1, double v2, double v3, double v4) {
  VORN_ENTER(frame_matrices, 34485, v1, v2, v3, v4);
  const ConvLits L{oVC(528634), oVC(534580), oVC(534361), oVC(528963),
                   {oVC(536681), oVC(533033), oVC(537002)}, oVC(529264)};
  return Leave(Convert(v1, v2, v3, v4, L, false));
}

double sf34449(double v1, double v2, double v3, double v4) {
  VORN_ENTER(frame_matrices, 34449, v1, v2, v3, v4);
  const double done = oVC(535794), none1 = oVC(527878), none2 = oVC(528289);
  const double offA[3] = {oVC(538962), oVC(536020), oVC(534195)};
  const double offC[3] = {oVC(529934), oVC(525138), oVC(539221)};
  // c is the caller's out ring; an object that holds a block is no out ring,
  // and its store ring is never emptied
  if (!Eq(Get(v3, kBlockNumber), 0)) {
    sf22818(536382);
    return Leave(done);
  }
  sfClearRing(v3);
  double n = Get(v1, kBlockNumber), m = Get(v3, kBlockNumber);
  if (Eq(m, none1) || Eq(m, none2)) {
    sf22818(536382);
    return Leave(done);
  }
  double S = Ring();
  if (AppendAxisPoints(n, v2, offA, S) && AppendAxisPoints(m, v4, offC, S)) MatrixOf(S, v3);
  Drop(S, true);
  return Leave(done);
}
