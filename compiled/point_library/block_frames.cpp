// Points and the axis frames of blocks: one axis point of a block, the frame
// matrix of two blocks, the conversions of a point from a block's frame to
// the world and back, from one block's frame into another's, a point
// relative to a frame origin, an axis of a frame as a vector, and a point
// stored on an object carried into the world.
//
// A block is reached through its object's block number (108712); an object
// without one gets the word's report and none. A frame is an origin and two
// further axis points, each named by a literal pair (i, j) that the engine
// reads as axis point i + j. The world is the frame of the reference object
// (global 89762).
//
// An axis point that the engine refuses (a block number past its table, a
// point past the block's 21) leaves the result point as an earlier routine
// left it, so a word that meets one answers none rather than a point read
// from someone else's result. A frame matrix that is not whole (the
// reference object or a block without its axis points) leaves the
// conversions without a rotation: they answer none too. Scratch rings and
// the number cells they hold are freed on every way out.
#include "compiled/point_library/point_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/topic_runs/topic_runs.h"

namespace block_frames {
using namespace point_steps;
using library::Drop;
using library::Eq;
using library::Get;
using library::Ring;

// The literals of a conversion: no-block, failure, the origin pair and the
// places of x, y and z in the turned result.
struct ConvLits {
  double noBlock, fail, i, j;
  double at[3] = {1, 2, 3};
};

// Point p converted by the frame of block object b: to the world
// (toWorld), or from the world into b's frame. msg is the word's report of
// an object without a block number.
inline double Convert(double p, double b, bool toWorld, const ConvLits& L, double msg) {
  double M = Ring(), R = Ring();
  double r = L.fail;
  Xyz v, o;
  double n = BlockOf(b);
  if (Eq(n, L.noBlock)) {
    sf22818(msg);
    sf22805(b);
  } else if (ReadPoi(p, v) && AxisXyz(n, L.i, L.j, o)) {
    if (toWorld) {
      sf29798(b, g89762, M);
    } else {
      sf29798(g89762, b, M);
      v = Xyz{sfminus(v.x, o.x), sfminus(v.y, o.y), sfminus(v.z, o.z)};
    }
    if (Eq(sfRingLen(M), 9)) {
      sf25481(v.x, v.y, v.z, M, R);
      Xyz t{sfNthNum(R, L.at[0]), sfNthNum(R, L.at[1]), sfNthNum(R, L.at[2])};
      if (toWorld) t = Xyz{sfplus(o.x, t.x), sfplus(o.y, t.y), sfplus(o.z, t.z)};
      r = NewPoi(t);
    }
  }
  Drop(R, true);
  Drop(M, true);
  return r;
}

// New points of the axis points of block n named by the pairs, in order;
// false, with none made, when the engine refuses one of them.
inline bool AxisPoints(double n, const double* pairs, int k, double* out) {
  for (int i = 0; i < k; i++) {
    Xyz v;
    if (!AxisXyz(n, pairs[2 * i], pairs[2 * i + 1], v)) {
      for (int j = 0; j < i; j++) sfDelPoi(out[j]);
      return false;
    }
    out[i] = NewPoi(v);
  }
  return true;
}

}  // namespace block_frames

double sf29553(double v1) {
  VORN_ENTER(block_frames, 29553, v1);
  const double noBlock = Lit(29553, 0), fail = Lit(29553, 1), i = Lit(29553, 2), j = Lit(29553, 3);
  double r7s = fail;
  double n = BlockOf(v1);
  Xyz p;
  if (Eq(n, noBlock))
    sf22818(392551);
  else if (AxisXyz(n, i, j, p))
    r7s = NewPoi(p);
  return Leave(r7s);
}

double sf29798(double v1, double v2, double v3) {
  VORN_ENTER(block_frames, 29798, v1, v2, v3);
  const double noBlock = Lit(29798, 0), done = Lit(29798, 1);
  double pairs[12];
  for (UL k = 0; k < 12; k++) pairs[k] = Lit(29798, 2 + k);
  double S = Ring();
  sfClearRing(v3);
  double na = BlockOf(v1), nb = BlockOf(v2);
  double pts[6] = {};
  if (Eq(na, noBlock) || Eq(nb, noBlock)) {
    sf22818(398048);
  } else if (AxisPoints(na, pairs, 3, pts)) {
    if (AxisPoints(nb, pairs + 6, 3, pts + 3)) {
      sfClearRing(S);
      for (double p : pts) sfApndNum(p, S);
      sf25473(S, v3);
      for (int k = 3; k < 6; k++) sfDelPoi(pts[k]);
    }
    for (int k = 0; k < 3; k++) sfDelPoi(pts[k]);
  }
  Drop(S, true);
  return Leave(done);
}

double sf29825(double v1, double v2) {
  VORN_ENTER(block_frames, 29825, v1, v2);
  const ConvLits L{oVC(399500), oVC(399520), oVC(399525), oVC(399530)};
  return Leave(Convert(v1, v2, true, L, 399518));
}

double sf29834(double v1, double v2) {
  VORN_ENTER(block_frames, 29834, v1, v2);
  const ConvLits L{oVC(385786), oVC(398031), oVC(398156), oVC(398281), {oVC(398406), oVC(387931), oVC(395930)}};
  return Leave(Convert(v1, v2, false, L, 397981));
}

double sf29807(double v1, double v2, double v3) {
  VORN_ENTER(block_frames, 29807, v1, v2, v3);
  const double none = Lit(29807, 0), fail = Lit(29807, 1);
  double r7s = fail;
  double w = sf29825(v1, v2);
  if (!Eq(w, none)) {
    r7s = sf29834(w, v3);
    sf29567(w);
  }
  return Leave(r7s);
}

double sf29816(double v1, double v2, double v3) {
  VORN_ENTER(block_frames, 29816, v1, v2, v3);
  return Leave(sf29807(v1, v2, v3));
}

double sf30016(double v1, double v2) {
  VORN_ENTER(block_frames, 30016, v1, v2);
  const ConvLits L{Lit(30016, 0), Lit(30016, 1), Lit(30016, 2), Lit(30016, 3)};
  double r7s = L.fail;
  double n = BlockOf(v2);
  Xyz o;
  if (!Eq(n, L.noBlock) && AxisXyz(n, L.i, L.j, o)) {
    double O = NewPoi(o);
    r7s = sf29683(v1, O);
    sf29567(O);
  }
  return Leave(r7s);
}

double sf29920(double v1, double v2) {
  VORN_ENTER(block_frames, 29920, v1, v2);
  const double noBlock = oVC(397695), fail = oVC(398196);
  const double s1 = oVC(386746), s2 = oVC(398852), s3 = oVC(399018);
  const double pairs[6] = {oVC(399445), oVC(398020), oVC(397636), oVC(399238), oVC(399029), oVC(393827)};
  double r7s = fail;
  double n = BlockOf(v1);
  double P[3] = {};
  if (Eq(n, noBlock)) {
    sf22818(398401);
  } else if (AxisPoints(n, pairs, 3, P)) {
    double N = sf29706(P[0], P[1], P[2]);
    double S = 0.0;
    bool chosen = false;
    if (Eq(v2, s1)) S = P[1], chosen = true;
    if (Eq(v2, s2)) S = P[2], chosen = true;
    if (Eq(v2, s3)) S = N, chosen = true;
    if (chosen) r7s = sf29683(S, P[0]);
    sf29567(P[0]);
    sf29567(P[1]);
    sf29567(P[2]);
    sf29567(N);
  }
  return Leave(r7s);
}

namespace block_frames {

// The point stored on a under atr, carried from a's frame into the world;
// the stored point stays on a.
inline double StoredInWorld(double a, double atr, double missing, double fail) {
  double q = Get(a, atr);
  if (Eq(q, missing)) return fail;
  return sf29825(q, a);
}

}  // namespace block_frames

double sf29963(double v1) {
  VORN_ENTER(block_frames, 29963, v1);
  const double missing = Lit(29963, 0), fail = Lit(29963, 1);
  return Leave(StoredInWorld(v1, 393223, missing, fail));
}

double sf29928(double v1) {
  VORN_ENTER(block_frames, 29928, v1);
  const double missing = Lit(29928, 0), fail = Lit(29928, 1);
  return Leave(StoredInWorld(v1, 400338, missing, fail));
}
