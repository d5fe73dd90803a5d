// The registry of seen records and the equality of two records.
//
// The registry is the list of entries under (332576, 340669); an entry holds
// the registered record under 339083 and its key (the record's 135140 value
// when it was registered) under 135140. Entries are only ever added.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace seen_records {

using namespace library;

constexpr UL kRegistryHolder = 332576, kRegistry = 340669, kRecord = 339083;

}  // namespace seen_records

double sf28448(double v1, double v2) {
  VORN_ENTER(seen_records, 28448, v1, v2);
  const double anyA = oVC(352866), anyB = oVC(353491), rKeys = oVC(354116), rLength = oVC(354806);
  const double pairKind = oVC(338023), oneLen = oVC(348206), rOne = oVC(350410);
  const double start = oVC(348446), stop = oVC(347955), found0 = oVC(344241), foundStop = oVC(353851);
  const double foundHit = oVC(347956), missing = oVC(354554), rMissing = oVC(348330);
  double r;
  double ka = Get(v1, kSubject), kb = Get(v2, kSubject);
  if (!Eq(ka, anyA) && !Eq(kb, anyB) && !Eq(ka, kb)) {
    r = rKeys;
  } else {
    double A = Ring(), B = Ring();
    sf27902(v1, A);
    sf27902(v2, B);
    double la = sfRingLen(A), lb = sfRingLen(B);
    if (!Eq(la, lb)) {
      r = rLength;
    } else if (!Eq(Get(v1, kKind), pairKind) && Eq(la, oneLen)) {
      r = rOne;
    } else {
      r = start;
      WalkPairs(A, [&](double x1, double x2) {
        if (Eq(r, stop)) return;
        double found = found0;
        WalkPairs(B, [&](double y1, double y2) {
          if (Eq(found, foundStop)) return;
          if (Eq(x1, y1) && Eq(x2, y2)) found = foundHit;
        });
        if (Eq(found, missing)) r = rMissing;
      });
    }
    Drop(B);
    Drop(A);
  }
  sDSR();
  oifret = CodeOf(r);
  return r;
}

double sf28467(double v1, double v2) {
  VORN_ENTER(seen_records, 28467, v1, v2);
  const double none = oVC(340333);
  double X = Ring();
  Values(kRegistryHolder, kRegistry, X);
  sfClearRing(v2);
  Walk(X, [&](double x) {
    if (!Eq(Get(x, kSubject), v1)) return;
    double v = Get(x, kRecord);
    if (!Eq(v, none)) sfApndVal(v, v2);
  });
  Drop(X);
  return Leave(v2);
}

double sf28456(double v1, double v2) {
  VORN_ENTER(seen_records, 28456, v1, v2);
  const double start = oVC(351896), stop = oVC(348575), hit = oVC(355865);
  double R = Ring();
  sf28467(v2, R);
  double found = start;
  Walk(R, [&](double x) {
    if (Eq(found, stop)) return;
    sf28448(x, v1);
    if (oifret == 1) found = hit;
  });
  Drop(R);
  sDSR();
  oifret = CodeOf(found);
  return found;
}

double sf28545(double v1) {
  VORN_ENTER(seen_records, 28545, v1);
  const double passKind = oVC(353185), noKey = oVC(353535);
  double X = Ring();
  Values(v1, kSubRecords, X);
  Walk(X, [&](double x) {
    if (Eq(Get(x, kKind), passKind)) return;
    double key = Get(x, kSubject);
    if (Eq(key, noKey)) return;
    sf28456(x, key);
    if (oifret == 1) return;
    double E = sfNewRing();
    Store(kRegistryHolder, kRegistry, E);
    Store(E, kRecord, x);
    Store(E, kSubject, key);
    sfTrWord(353735);
    sf22812(E);
    sfTrWord(135084);
  });
  Drop(X);
  return Leave(v1);
}

double sf28558(double v1, double v2) {
  VORN_ENTER(seen_records, 28558, v1, v2);
  const double pass = oVC(355229);
  double R = Ring(), P = Ring();
  sf28467(v1, R);
  Walk(R, [&](double x) {
    double k = Get(x, kKind);
    if (Eq(k, pass)) return;
    if (Eq(k, kPairKind)) {
      sf27902(x, P);
      WalkPairs(P, [&](double atr, double) {
        sf24752(atr);
        if (oifret == 1) sfApndVal(atr, v2);
      });
    } else {
      sfApndVal(k, v2);
    }
  });
  sfTrWord(345941);
  sf22812(v2);
  sfTrWord(135084);
  Drop(P);
  Drop(R);
  return Leave(v2);
}
