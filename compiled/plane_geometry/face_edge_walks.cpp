// Walks over the vertices of one face that pick a vertex or an edge: three
// consecutive vertices, the first edge whose line passes near a point, the
// first edge in a direction from the face's centre, the lowest or highest
// edge, the farthest or nearest vertex, and for a block the face turned
// against a given face with its lowest or highest edge.
//
// An edge is two vertices read one after the other; when the second is
// missing, it is read at the restart position instead and the edge is the
// closing one, after which the walk stops. Every walk also stops at its pass
// limit and, whatever the limit cells hold, after kPassCap passes (a face row
// holds fewer vertices than that), with the limit's message. The points of
// an edge a word hands back belong to the caller; every other point a walk
// makes is deleted before the word returns.
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/plane_geometry/plane_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/range_records/range_records.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace face_edge_walks {

using namespace library;
using namespace plane_steps;

// One more pass: the count grows by the step of cell 10289; true when it
// reaches the limit (or the cap), after the limit's message.
inline bool PassLimit(double& count, int& passes, double limit, double word, double kind, bool real = false) {
  count = sfplus(count, oVC(10289));
  const bool reached = real ? GeReal(count, limit) : Ge(count, limit);
  if (!reached && ++passes < kPassCap) return false;
  sf35851(word, kind);
  return true;
}

// The edge from position k as two new points. A missing first vertex moves
// k to `restart` (and reads there); a missing second vertex is read at
// `wrap` instead and sets the closing mark to `closed`.
struct EdgeCells {
  UL miss1, restart, step, miss2, closed, wrap;
};
inline void ReadEdge(double face, double& k, double& mark, const EdgeCells& c, double& p1, double& p2) {
  if (Eq(sPVb521(face, k), oVC(c.miss1))) {
    k = oVC(c.restart);
    sPVb521(face, k);
  }
  p1 = ResultPoint();
  if (Eq(sPVb521(face, sfplus(k, oVC(c.step))), oVC(c.miss2))) {
    mark = oVC(c.closed);
    sPVb521(face, oVC(c.wrap));
  }
  p2 = ResultPoint();
}

}  // namespace face_edge_walks

double sf48042(double v1, double v2, double v3) {
  VORN_ENTER(face_edge_walks, 48042, v1, v2, v3);
  double k = v2;
  if (Eq(sPVb521(v1, k), oVC(790998))) {
    k = oVC(791003);
    sf35851(791014, oVC(791016));
    // the restart position holds no vertex either: every further read there
    // fails alike, so the face gives no three vertices
    if (Eq(sPVb521(v1, k), oVC(790998))) {
      sfClearRing(v3);
      return Leave(oVC(791067));
    }
  }
  const double p1 = ResultPoint();
  k = sfplus(k, oVC(791021));
  if (Eq(sPVb521(v1, k), oVC(791026))) {
    sfTrCRLF();
    sfTrWord(791037);
    sfTrNum(k);
    k = oVC(791039);
    sPVb521(v1, k);
  }
  const double p2 = ResultPoint();
  k = sfplus(k, oVC(791044));
  if (Eq(sPVb521(v1, k), oVC(791049))) {
    sfTrCRLF();
    sfTrWord(791060);
    sfTrNum(k);
    k = oVC(791062);
    sPVb521(v1, k);
  }
  const double p3 = ResultPoint();
  sfClearRing(v3);
  sfApndVal(p1, v3);
  sfApndVal(p2, v3);
  sfApndVal(p3, v3);
  return Leave(oVC(791067));
}

double sf48112(double v1, double v2, double v3, double v4) {
  VORN_ENTER(face_edge_walks, 48112, v1, v2, v3, v4);
  if (Eq(g86696, oVC(792587))) {
    sfTrCRLF();
    sfTrWord(792918);
    sfTrNum(v1);
    sf26428(v2);
    sfTrReal(v3);
  }
  double k = oVC(792435), mark = oVC(791808), count = oVC(791605);
  const double none = oVC(780835);
  sfClearRing(v4);
  const EdgeCells cells{787185, 775669, 776019, 775944, 773713, 774338};
  for (int passes = 0;;) {
    if (PassLimit(count, passes, oVC(786510), 786935, oVC(786985))) return Leave(none);
    double p1 = 0.0, p2 = 0.0;
    ReadEdge(v1, k, mark, cells, p1, p2);
    const double f = sf30914(p1, p2, v2);
    const double dist = sf30905(v2, f);
    DropPoints({f});
    if (GeReal(v3, dist)) {
      sfApndVal(p1, v4);
      sfApndVal(p2, v4);
      return Leave(oVC(773088));
    }
    DropPoints({p1, p2});
    if (Eq(mark, oVC(791698))) return Leave(none);
    k = sfplus(k, oVC(786860));
  }
}

double sf48121(double v1, double v2, double v3, double v4) {
  VORN_ENTER(face_edge_walks, 48121, v1, v2, v3, v4);
  const double ub = sf29642(v2);
  sPVb524(v1);
  const double ce = ResultPoint();
  double k = oVC(776637), mark = oVC(776887), count = oVC(777012);
  const double none = oVC(777537);
  sfClearRing(v4);
  const EdgeCells cells{778712, 779312, 779637, 779812, 780462, 780937};
  for (int passes = 0;;) {
    if (PassLimit(count, passes, oVC(777712), 786935, oVC(778287))) {
      DropPoints({ub, ce});
      return Leave(none);
    }
    double p1 = 0.0, p2 = 0.0;
    ReadEdge(v1, k, mark, cells, p1, p2);
    const double mid = sf31907(p1, p2, oVC(781262));
    const double d = sf29683(mid, ce);
    const double w = sf29642(d);
    const double cosine = sf29635(w, ub);
    DropPoints({mid, d, w});
    if (GeReal(cosine, v3)) {
      sfApndVal(p1, v4);
      sfApndVal(p2, v4);
      DropPoints({ub, ce});
      return Leave(oVC(782037));
    }
    DropPoints({p1, p2});
    if (Eq(mark, oVC(782312))) {
      DropPoints({ub, ce});
      return Leave(none);
    }
    k = sfplus(k, oVC(782712));
  }
}

double sf48172(double v1, double v2, double v3) {
  VORN_ENTER(face_edge_walks, 48172, v1, v2, v3);
  const double refusal = oVC(779205);
  double k = oVC(779330), mark = oVC(779455), count = oVC(779580);
  double lowest = refusal, chosen = refusal, highest = sfminus(oVC(779705), refusal);
  for (int passes = 0;;) {
    if (PassLimit(count, passes, oVC(779930), 781405, oVC(781555))) return Leave(refusal);
    if (Eq(sPVb521(v1, k), oVC(781905))) return Leave(refusal);
    const double p1 = ResultPoint();
    if (Eq(sPVb521(v1, sfplus(k, oVC(782155))), oVC(782480))) {
      sPVb521(v1, oVC(782755));
      mark = oVC(783605);
    }
    const double p2 = ResultPoint();
    if (Eq(v2, 784080)) {
      const double m = sf31907(p1, p2, oVC(784580));
      const double y = sfPoiY(m);
      DropPoints({m});
      if (sfLeReal(y, lowest) == 1) {
        lowest = y;
        chosen = k;
      }
    }
    if (Eq(v2, 785430)) {
      const double m = sf31907(p1, p2, oVC(785680));
      const double y = sfPoiY(m);
      DropPoints({m});
      if (GeReal(y, highest)) {
        highest = y;
        chosen = k;
      }
    }
    DropPoints({p1, p2});
    if (Eq(mark, oVC(786205))) return Leave(chosen);
    k = sfplus(k, oVC(786480));
  }
}

double sf48143(double v1, double v2, double v3) {
  VORN_ENTER(face_edge_walks, 48143, v1, v2, v3);
  double k = oVC(790809), count = oVC(776464);
  double greatest = oVC(790934), farthest = sfminus(oVC(773688), oVC(774313));
  double least = oVC(775839), nearest = oVC(778430);
  for (int passes = 0;;) {
    if (PassLimit(count, passes, oVC(777089), 777789, oVC(778039), true)) return Leave(oVC(778214));
    if (Eq(sPVb521(v1, k), oVC(778339))) break;
    const double p = ResultPoint();
    const double dist = sf30905(p, v2);
    if (Eq(v3, 779114) && GeReal(dist, greatest)) {
      greatest = dist;
      farthest = k;
    }
    if (Eq(v3, 779664) && sfLeReal(dist, least) == 1) {
      least = dist;
      nearest = k;
    }
    DropPoints({p});
    k = sfplus(k, oVC(779739));
  }
  if (Eq(v3, 779114)) return Leave(farthest);
  if (Eq(v3, 779664)) return Leave(nearest);
  return Leave(oVC(780289));
}

double sf48182(double v1, double v2) {
  VORN_ENTER(face_edge_walks, 48182, v1, v2);
  const double n = sf29650(v2);
  const double rn = sf55810(n);
  const double r = sf54994(v1, rn);
  DropPoints({n, rn});
  if (Eq(r, oVC(780794))) return Leave(oVC(790319));
  return Leave(sfNthFaceOfBlk(v1, r));
}

double sf48203(double v1, double v2, double v3) {
  VORN_ENTER(face_edge_walks, 48203, v1, v2, v3);
  return Leave(sf48172(sf48182(v1, v2), v3, oVC(781503)));
}
