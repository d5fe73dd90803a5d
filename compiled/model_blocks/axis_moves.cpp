// Axis points of blocks: one axis point of a block object set; a point
// turned about the axis through two points by the engine's rotation, which
// leaves the turned point in the result point; a vector turned by the
// rotation that takes a frame of a block onto the frame of three points; and
// a frame of a block moved onto three points with a second frame of the
// block carried along by the same rotation.
//
// The rotation enters its two points as temporary nodes and sets the node
// count back afterwards, whatever the engine made of them. Every point and
// number cell a word makes for itself is freed before it returns.
#include "compiled/model_blocks/model_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/startup.h"
#include "compiled/topic_runs/topic_runs.h"

namespace axis_moves {
using namespace model_steps;
}  // namespace axis_moves

double sf34347(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(axis_moves, 34347, v1, v2, v3, v4, v5);
  const double noBlock = oVC(563923), set = oVC(564988), refused = oVC(564977);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, noBlock)) {
    sf22818(564991);
    return Leave(refused);
  }
  sPVb530(n, v2, v3, v4, v5);
  return Leave(set);
}

double sf34338(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(axis_moves, 34338, v1, v2, v3, v4, v5, v6);
  const double done = oVC(549287);
  double kept = sfNodeCount();
  double na = sf30338(v1), nb = sf30338(v2);
  sPVb529(na, nb, v3, v4, v5, v6);
  sfSetNodeCount(kept);
  return Leave(done);
}

double sf34493(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8,
               double v9) {
  VORN_ENTER(axis_moves, 34493, v1, v2, v3, v4, v5, v6, v7, v8, v9);
  const double toFrame = oVC(560007), blockFirst = oVC(560032), back = oVC(560132), done = oVC(560157);
  const double at[3] = {oVC(560057), oVC(560082), oVC(560107)};
  double M = Ring(), R = Ring();
  double v = sfNewPoi(v1, v2, v3);
  double t = sf34485(v, v4, v5, toFrame);
  sf34438(v4, v5, v6, v7, v8, blockFirst, M);
  Xyz tv;
  ReadPoi(t, tv);
  sf25481(tv.x, tv.y, tv.z, M, R);
  double w = sfNewPoi(sfNthNum(R, at[0]), sfNthNum(R, at[1]), sfNthNum(R, at[2]));
  double u = sf34476(w, v4, v5, back);
  Xyz uv;
  ReadPoi(u, uv);
  sfClearRing(v9);
  sfApndNum(uv.x, v9);
  sfApndNum(uv.y, v9);
  sfApndNum(uv.z, v9);
  for (double p : {v, t, w, u}) FreePoint(p);
  Drop(R, true);
  Drop(M, true);
  return Leave(done);
}

double sf34427(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(axis_moves, 34427, v1, v2, v3, v4, v5);
  const double noBlock = oVC(563950), fail = oVC(558586), done = oVC(563545);
  const double originAt = oVC(561441);
  const double from[3][2] = {{oVC(558260), oVC(557885)}, {oVC(561816), oVC(559006)}, {oVC(558850), oVC(558634)}};
  const double at[3][3] = {{oVC(562441), oVC(563066), oVC(562316)},
                           {oVC(562210), oVC(559216), oVC(562851)},
                           {oVC(563977), oVC(564017), oVC(563221)}};
  const double to[3] = {oVC(560165), oVC(557896), oVC(564537)};
  const double carried = oVC(563366), second = oVC(560310), third = oVC(558071);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, noBlock)) {
    sf22818(558775);
    sfTrNum(v1);
    return Leave(fail);
  }
  Xyz o, c;
  if (!AxisXyz(n, v2, originAt, o)) return Leave(fail);
  ReadPoi(v3, c);
  double T = Ring();
  Xyz q[3];
  for (int k = 0; k < 3; k++) {
    Xyz a;
    if (!AxisXyz(n, from[k][0], from[k][1], a)) {
      Drop(T, true);
      return Leave(fail);
    }
    sf34493(sfminus(a.x, o.x), sfminus(a.y, o.y), sfminus(a.z, o.z), v1, v2, v3, v4, v5, T);
    q[k] = Xyz{sfplus(c.x, sfNthNum(T, at[k][0])), sfplus(c.y, sfNthNum(T, at[k][1])),
               sfplus(c.z, sfNthNum(T, at[k][2]))};
    FreeNums(T);
  }
  for (int k = 0; k < 3; k++) sPVb530(n, to[k], q[k].x, q[k].y, q[k].z);
  sfOrthoBlkAxis(n, carried);
  const double points[3] = {v3, v4, v5};
  const double where[3] = {v2, sfplus(v2, second), sfplus(v2, third)};
  for (int k = 0; k < 3; k++) {
    Xyz p;
    ReadPoi(points[k], p);
    sPVb530(n, where[k], p.x, p.y, p.z);
  }
  sfOrthoBlkAxis(n, v2);
  Drop(T, true);
  return Leave(done);
}
