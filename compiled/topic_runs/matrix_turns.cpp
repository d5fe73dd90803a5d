// Points turned by a nine-number matrix, and the words built on the turn.
//
// The turn itself is the kernel's: the matrix ring becomes the kernel's
// matrix, a scratch node holds the point, and the kernel makes the turned
// node. The kernel's matrix and node area are shared by every caller, so the
// turn saves the matrix and the node count first and gives both back on
// every way out.
//
// Number triples and saved matrices are rings of number cells; a word frees
// the number cells of its own rings once it has read them, and leaves those
// of the rings its caller passed in (out, r) to the caller.
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/edge_points.h"
#include "compiled/topic_runs/topic_runs.h"

namespace matrix_turns {

using namespace library;


// Ring r := the number cells x, y, z (the numbers it held are the caller's).
inline void PutTriple(double r, double x, double y, double z) {
  sfClearRing(r);
  sfApndNum(x, r);
  sfApndNum(y, r);
  sfApndNum(z, r);
}

// Frees the number cells of an own ring and empties it for its next use.
inline void Spend(double r) {
  sfDelSubRings(r);
  sfClearRing(r);
}

using edge_points::Xyz;

// The numbers of ring r at the places k1, k2, k3.
inline Xyz At(double r, double k1, double k2, double k3) { return Xyz{sfNthNum(r, k1), sfNthNum(r, k2), sfNthNum(r, k3)}; }

}  // namespace matrix_turns

double sf25481(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(matrix_turns, 25481, v1, v2, v3, v4, v5);
  double S = Ring();
  // Without a ring to save the matrix in (a full store) the kernel is not
  // touched at all: its matrix could not be given back.
  if (CodeOf(S) == 0) {
    sfClearRing(v5);
    return Leave(r7s);
  }
  sfApndMatrix(S);
  double cnt = sfNodeCount();
  double a = sfNewNode(v1, v2, v3);
  sfAryToRbe(v4);
  double b = sfRbconvxyz(a);
  double x = sfNodeX(b), y = sfNodeY(b), z = sfNodeZ(b);
  PutTriple(v5, x, y, z);
  sfSetNodeCount(cnt);
  sfAryToRbe(S);
  sDSR();
  Drop(S, true);
  return r7s;
}

double sf26288(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(matrix_turns, 26288, v1, v2, v3, v4);
  PutTriple(v4, v1, v2, v3);
  return Leave(r7s);
}

double sf26298(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(matrix_turns, 26298, v1, v2, v3, v4);
  const double kx = oVC(254881), ky = oVC(256485), kz = oVC(255394);
  const double k1 = oVC(256202), k2 = oVC(255319), k3 = oVC(256731);
  const double u1x = oVC(259052), u1y = oVC(256224), u1z = oVC(255477);
  const double u2x = oVC(259411), u2y = oVC(256506), u2z = oVC(256777);
  const double u3x = oVC(259370), u3y = oVC(257998), u3z = oVC(257337);
  const double toFixed = oVC(256245), fromFixed = oVC(258248);
  double T = Ring(), M = Ring();
  sfClearRing(v4);
  Xyz v = At(v1, kx, ky, kz);
  double e1 = sfNthVal(v2, k1), e2 = sfNthVal(v2, k2), e3 = sfNthVal(v2, k3);
  double u1 = sf26617(u1x, u1y, u1z);
  double u2 = sf26617(u2x, u2y, u2z);
  double u3 = sf26617(u3x, u3y, u3z);
  // both tests are made: a direction equal to both cells lists both frames
  // twice over, and one equal to neither leaves T empty
  if (Eq(v3, toFixed))
    for (double e : {e1, e2, e3, u1, u2, u3}) sfApndVal(e, T);
  if (Eq(v3, fromFixed))
    for (double e : {u1, u2, u3, e1, e2, e3}) sfApndVal(e, T);
  sf25586(T, M);
  sf25481(v.x, v.y, v.z, M, v4);
  sfDelSubRings(M);
  sf25991(u1);
  sf25991(u2);
  sf25991(u3);
  sDSR();
  Drop(T);
  Drop(M);
  return r7s;
}

double sf25776(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(matrix_turns, 25776, v1, v2, v3, v4, v5);
  const double px = oVC(260272), py = oVC(260402), pz = oVC(254762);
  const double before = oVC(258063), beforeDir = oVC(255569);
  const double w1 = oVC(260387), w2 = oVC(260372), w3 = oVC(260412);
  const double r1 = oVC(260362), r2 = oVC(260302), r3 = oVC(260267);
  const double after = oVC(260277), afterDir = oVC(260242);
  const double a1 = oVC(260197), a2 = oVC(260207), a3 = oVC(260157);
  double V = Ring(), W = Ring(), R = Ring();
  double c = sf25767(v1);
  double cx = sf26624(c), cy = sf26631(c), cz = sf26638(c);
  sf25991(c);
  Xyz p = At(v3, px, py, pz);
  double vx = sfminus(p.x, cx), vy = sfminus(p.y, cy), vz = sfminus(p.z, cz);
  double n = sf26203(v1);
  if (Eq(n, before)) {
    sf26288(vx, vy, vz, V);
    sf26298(V, v2, beforeDir, W);
    Xyz w = At(W, w1, w2, w3);
    vx = w.x, vy = w.y, vz = w.z;
    Spend(V);
    Spend(W);
  }
  sf25481(vx, vy, vz, v4, R);
  Xyz t = At(R, r1, r2, r3);
  vx = t.x, vy = t.y, vz = t.z;
  Spend(R);
  if (Eq(n, after)) {
    sf26288(vx, vy, vz, V);
    sf26298(V, v2, afterDir, W);
    Xyz w = At(W, a1, a2, a3);
    vx = w.x, vy = w.y, vz = w.z;
    Spend(V);
    Spend(W);
  }
  PutTriple(v5, sfplus(vx, cx), sfplus(vy, cy), sfplus(vz, cz));
  sDSR();
  Drop(V);
  Drop(W);
  Drop(R);
  return r7s;
}

double sf26056(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_ENTER_ANSWER(matrix_turns, 26056, v1, v2, v3, v4, v5, v6, v7, v8);
  const double degrees = oVC(258287), period = oVC(258292);
  const double none = oVC(258297), plane = oVC(258326), planeZ = oVC(258331), matrix = oVC(258361);
  const double k1 = oVC(258373), k2 = oVC(258380), k3 = oVC(258392);
  double t = v7;
  if (Eq(v8, degrees)) t = sfdiv(t, sfdiv(g90495, period));
  double cx = sf26624(v1), cy = sf26631(v1), cz = sf26638(v1);
  double E = Ring(), R = Ring();
  sf25759(v2, E);
  Walk(E, [&](double e) {
    double P = Get(e, kPoint);
    if (Eq(P, none)) {
      sf22818(258324);
      return;
    }
    double px = sfPoiX(P), py = sfPoiY(P), pz = sfPoiZ(P);
    double x = sfplus(sfplus(sfmulti(sfminus(px, cx), v3), cx), v4);
    double y = sfplus(sfplus(sfmulti(sfminus(py, cy), v3), cy), v5);
    double z = sfplus(sfplus(sfmulti(sfminus(pz, cz), v3), cz), v6);
    if (Eq(v8, plane)) {
      double u = sfminus(x, cx), w = sfminus(y, cy);
      double ct = sfCos(t), st = sfSin(t);
      x = sfplus(sfminus(sfmulti(u, ct), sfmulti(w, st)), cx);
      y = sfplus(sfplus(sfmulti(u, st), sfmulti(w, ct)), cy);
      z = planeZ;
    }
    if (Eq(v8, matrix)) {
      sf25481(sfminus(x, cx), sfminus(y, cy), sfminus(z, cz), t, R);
      Xyz q = At(R, k1, k2, k3);
      x = sfplus(q.x, cx);
      y = sfplus(q.y, cy);
      z = sfplus(q.z, cz);
      Spend(R);
    }
    sfSetPoi(P, x, y, z);
  });
  sDSR();
  Drop(E);
  Drop(R);
  return r7s;
}
