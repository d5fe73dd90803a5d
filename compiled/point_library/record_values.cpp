// Record words: a key object's verb run on one of two values, a forwarded
// record step, the deletion of a ring of records, the four values of a record
// and its partner record with the step that uses them, and the two attribute
// lists of an object written from its own record and from its related
// objects' records.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace record_values {
using namespace library;
using library_literals::Lit;

// Stores the elements of ring L in order as values of (o, a). A pair list
// repeats values (every kind is followed by 10802): each is stored in a
// value cell of its own, or the pairs after it would slip out of step.
inline void StoreList(double o, double a, double L) {
  US keep = NewCellSw;
  NewCellSw = 1;
  sf19567(o, a, L);
  NewCellSw = keep;
}

}  // namespace record_values

double sf30055(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(record_values, 30055, v1, v2, v3);
  const double missing = Lit(30055, 0), fail = oVC(405703);
  double S = Ring();
  sfApndVal(Eq(Get(v3, 405907), 135113) ? v2 : v1, S);
  double v = Get(v3, 154831);
  if (Eq(v, missing)) {
    sf22818(405679);
    sf22805(v3);
    r7s = fail;
  } else {
    sfApndVal(v, S);
    r7s = sCallDVerb(CodeOf(S));
  }
  Drop(S);
  return Leave(r7s);
}

double sf30064(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(record_values, 30064, v1, v2, v3, v4, v5);
  const double done = oVC(405950);
  sf28978(v1, v2, v3, v4, v5);
  return Leave(done);
}

double sf30102(double v1) {
  VORN_ENTER(record_values, 30102, v1);
  const double done = oVC(404268);
  // The walk runs over a copy: deleting a record may take it out of the
  // caller's ring as well, and the walk must not stand on a freed cell.
  double C = Ring();
  sfCpyAry(v1, C);
  Walk(C, [&](double x) { sf22037(x); });
  Drop(C);
  return Leave(done);
}

double sf30085(double v1, double v2) {
  VORN_ENTER(record_values, 30085, v1, v2);
  const double missing = Lit(30085, 0), kind1 = Lit(30085, 1), kind2 = Lit(30085, 2), ok = Lit(30085, 3);
  const double byName = Lit(30085, 12);
  double fail[8];
  for (UL i = 0; i < 8; i++) fail[i] = Lit(30085, 4 + i);
  double r7s = 0.0;
  sfClearRing(v2);
  [&] {
    double o = Get(v1, 97737);
    if (Eq(o, missing)) {
      sf22818(405945);
      r7s = fail[0];
      return;
    }
    double k = Get(o, 108574);
    if (Eq(k, kind1)) {
      sf22818(403428);
      r7s = fail[1];
      return;
    }
    if (Eq(k, kind2)) {
      r7s = ok;
      return;
    }
    double e1 = sf18780(o, byName, 135140);
    if (Eq(e1, missing)) {
      sf22818(405752);
      r7s = fail[2];
      return;
    }
    double v = Get(e1, 100236);
    double e2 = sf18780(o, byName, 135113);
    if (Eq(e2, missing)) {
      sf22818(403488);
      r7s = fail[3];
      return;
    }
    double u = Get(e2, 100236);
    if (Eq(v, missing)) {
      sf22818(403718);
      r7s = fail[4];
      return;
    }
    if (Eq(u, missing)) {
      sf22818(405710);
      r7s = fail[5];
      return;
    }
    double m = sf27762(v1);
    if (Eq(m, missing)) {
      sf22818(405721);
      r7s = fail[6];
      return;
    }
    double w = Get(m, 108596);
    if (Eq(w, missing)) {
      r7s = fail[7];
      return;
    }
    sfApndVal(k, v2);
    sfApndVal(w, v2);
    sfApndVal(u, v2);
    sfApndVal(v, v2);
    r7s = ok;
  }();
  return Leave(r7s);
}

double sf30076(double v1) {
  VORN_ENTER(record_values, 30076, v1);
  const double threshold = oVC(404706), status = oVC(404731), none = oVC(404781);
  const double fail = oVC(404806), done = oVC(405181);
  const double i1 = oVC(404966), i2 = oVC(404991), i3 = oVC(405061), i4 = oVC(405096);
  double R = Ring();
  sfTrCRLF();
  sfTrWord(404696);
  [&] {
    if (sfGeReal(g90695, threshold) == 1) {
      double s = Get(v1, 100296);
      if (Eq(s, 90337) || Eq(s, status)) return;
    }
    sfTrCRLF();
    sfTrWord(404771);
    double e = sf18557(v1);
    if (Eq(e, none)) return;
    if (sfHasPlainVal(e, 134883) == 1) return;
    if (Eq(sf30085(v1, R), fail)) {
      sf22818(404956);
      return;
    }
    double k = sfNthVal(R, i1), w = sfNthVal(R, i2), u = sfNthVal(R, i3), v = sfNthVal(R, i4);
    sfTrCRLF();
    sfTrWord(405136);
    sfTrWord(k);
    sfTrWord(w);
    sfTrWord(u);
    sfTrWord(v);
    sf30046(v1, k, w, u, v);
  }();
  Drop(R);
  return Leave(done);
}

double sf30111(double v1, double v2) {
  VORN_ENTER(record_values, 30111, v1, v2);
  const double sw = Lit(30111, 0), missing = Lit(30111, 1), kind = Lit(30111, 2);
  double P = Ring(), L = Ring(), N = Ring();
  double o = Get(v1, 97737);
  if (!Eq(sw, 230482)) {
    double k = Get(o, 108574);
    if (!Eq(k, missing) && !Eq(k, 327336)) {
      sf27902(o, L);
      if (!Eq(k, 181023)) {
        sfApndVal(k, L);
        sfApndVal(10802, L);
      }
      sf20765(L);
      sf18500(v2, 94792);
      StoreList(v2, 94792, L);
    }
  }
  sf25134(v1, N);
  sfClearRing(L);
  Walk(N, [&](double x) {
    double o2 = Get(x, 97737);
    if (Eq(o2, missing)) return;
    double k2 = Get(o2, 108574);
    if (Eq(k2, kind)) return;
    sf27902(o2, P);
    if (!Eq(k2, 181023)) {
      sfApndVal(k2, P);
      sfApndVal(10802, P);
    }
    sfApA(P, L);
    sf20765(L);
  });
  sf18500(v2, 94822);
  StoreList(v2, 94822, L);
  Drop(P);
  Drop(L);
  Drop(N);
  return Leave(0.0);
}
