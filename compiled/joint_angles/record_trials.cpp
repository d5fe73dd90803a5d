// Trials of the candidate records of ring 90867 against the chain an object
// belongs to, the records that an attribute's class calls for, the test of a
// derived record against the records of the listed chains, and the two
// fixtures that store the classes and the candidate record 238906.
//
// A derived record (sf25371) stays in the store unless the trial's verdict
// drops it; the records made for a class stay as the member records hold them.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace record_trials {

using namespace library;

constexpr double kCandidates = 90867;
constexpr double kTrialClass = 303632, kCounterpart = 303574, kValueList = 303591;

// The class triples and the reference objects of the two fixtures; R gives
// the names of the reference objects' entries.
inline void StoreClasses() {
  Store(303568, kCounterpart, 303580);
  Store(303586, kValueList, 303596);
  Store(303586, kValueList, 303609);
  Store(303624, kTrialClass, 303568);
  Store(303648, kTrialClass, 303586);
}
inline void StoreReferences(double R) {
  const double pairs[5][2] = {{303743, 303624}, {303750, 303648}, {303766, 303568}, {303786, 303580}, {303792, 303586}};
  for (const auto& p : pairs) {
    Store(p[0], 101006, p[1]);
    sf21137(p[0], p[1], R);
  }
}

// R1 := {r1}, R2 := {r2}.
inline void Pair(double R1, double r1, double R2, double r2) {
  sfClearRing(R1);
  sfClearRing(R2);
  sfApndVal(r1, R1);
  sfApndVal(r2, R2);
}

inline void TracePair(double word, double r1, double r2) {
  sfTrWord(word);
  sf22812(r1);
  sfTrWord(135084);
  sf22812(r2);
  sfTrWord(150050);
}

}  // namespace record_trials

double sf27601(double v1) {
  VORN_ENTER(record_trials, 27601, v1);
  const double noRoot = oVC(307497), noRecord = oVC(307722), noAttach = oVC(306892), noWord = oVC(307949);
  const double mode = oVC(307373), none = oVC(307623), sentence = oVC(305830);
  const double vFit = oVC(307848), zFit = oVC(306534), vOther = oVC(306290), zOther = oVC(306296);
  const double unheld = oVC(306355), dropped = oVC(306478), flagged = oVC(307412);
  double c = sf18557(v1);
  if (Eq(c, noRoot)) {
    sf22818(307797);
  } else if (double s = Get(c, kKnowRec); Eq(s, noRecord)) {
    sf22818(304798);
  } else {
    double p = sf22997(v1);
    double q = Eq(p, noAttach) ? 307977 : Get(p, 182535);
    if (Eq(q, noWord)) q = 307977;
    sfTrWord(301261);
    sf22805(p);
    sf22805(q);
    sfTrWord(302593);
    sf22812(kCandidates);
    sfTrWord(135084);
    // The trials may start chains and change the store; the candidates are
    // those the ring held when the walk began.
    double X = Ring();
    sfCpyAry(kCandidates, X);
    double A = Ring();
    Walk(X, [&](double x) {
      sfTrWord(306915);
      sf22845(x);
      sfTrWord(135084);
      sfTrWord(307323);
      sf22845(s);
      sfTrWord(135084);
      double y = sf25371(x);
      sf22772(y, s, mode);
      if (oifret == 1) {
        sfTrWord(307548);
        return;
      }
      double k = Get(x, kKind), m = Get(x, kSubject), v = none;
      if (Eq(k, 181023)) {
        sfClearRing(A);
        sfSelPlain(x, A);
        sfRemoveVal(kKind, A);
        sfRemoveVal(kSubject, A);
        k = First(A);
        v = Get(x, k);
      }
      sfTrWord(303557);
      sf22805(v);
      sfTrWord(303462);
      sf22845(y);
      sfTrWord(135084);
      double z = sf27593(y, k, sentence);
      sfTrWord(307798);
      sf22805(z);
      double a1 = sfEqint(v, vFit), a2 = sfEqint(z, zFit), a3 = sfEqint(z, 90337);
      double b1 = sfNeInt(v, vOther), b2 = sfEqint(z, zOther);
      double fit = sfAnd(a1, sfOr(a2, a3));
      double other = sfAnd(b1, b2);
      double w = sfOr(fit, other) == 1 ? 90337 : 103510;
      sfTrWord(305980);
      sfTrWord(w);
      sfTrWord(302933);
      sf22805(m);
      if (Eq(w, 103510)) {
        sf22037(y);
        return;
      }
      if (Eq(FirstHolder(x, 97837), unheld)) {
        double t = sf25354(k, v, p, m, x);
        sfTrWord(307768);
        sfTrNum(t);
        if (Eq(t, dropped)) {
          sf22037(y);
          return;
        }
      }
      sf27619(y);
      if (oifret == 1) return;
      double e1 = sfEqint(x, 238906), e2 = sfEqint(g90297, 306229);
      if (sfAnd(e1, e2) == 1) g90657 = flagged;
      sf24020(y, q);
      sfTrCRLF();
      sfTrWord(304344);
    });
    Drop(A);
    Drop(X);
    sfTrWord(306490);
  }
  return Leave(0.0);
}

double sf25354(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(record_trials, 25354, v1, v2, v3, v4, v5);
  const double start = oVC(303274), modeNone = oVC(303309), noClass = oVC(303434), classNone = oVC(303409);
  const double noCounter = oVC(303544), newFirst = oVC(301214), mode1 = oVC(302485), expect1 = oVC(302610);
  const double miss1 = oVC(302910), newListFirst = oVC(302710), mode2 = oVC(302781), expect2 = oVC(303344);
  const double miss2 = oVC(302806);
  double r7s = start, t = v1, v = v2, p = v3, m = v4, x = v5;
  if (Eq(m, modeNone)) m = 177189;
  sfTrWord(303389);
  sfTrWord(t);
  sf22805(m);
  double d = Get(t, kTrialClass);
  if (Eq(d, classNone)) {
    r7s = noClass;
  } else {
    sfTrWord(303534);
    sf22805(d);
    double k = Get(d, kCounterpart);
    double R1 = Ring(), R2 = Ring();
    if (!Eq(k, noCounter)) {
      // The first record is not chosen yet: the number written is 0.
      sfTrWord(298976);
      sfTrNum(0.0);
      double r1 = Eq(x, newFirst) ? sfNewRing() : x;
      Store(r1, kSubject, m);
      Store(r1, kKind, t);
      double r2 = sfNewRing();
      Store(r2, kSubject, m);
      Store(r2, kKind, k);
      Pair(R1, r1, R2, r2);
      TracePair(302435, r1, r2);
      double u = sf22650(p, R1, R2, mode1);
      if (!Eq(u, expect1)) r7s = miss1;
      sfTrWord(298067);
      sfTrNum(u);
    } else if (sfHasPlainVal(d, kValueList) == 1) {
      sfTrWord(303474);
      double V = Ring();
      Values(d, kValueList, V);
      sfRemoveVal(v, V);
      bool fresh = Eq(x, newListFirst);
      double r1 = x;
      if (fresh) {
        r1 = sfNewRing();
        sfTrWord(301359);
        sfTrNum(r1);
      }
      Store(r1, kSubject, m);
      Store(r1, kKind, 181023);
      Store(r1, t, v);
      if (fresh) {
        sfTrWord(303509);
        sf22812(V);
        sfTrWord(135084);
      }
      Walk(V, [&](double w) {
        double r2 = sfNewRing();
        Store(r2, kSubject, m);
        Store(r2, kKind, 181023);
        Store(r2, d, w);
        Pair(R1, r1, R2, r2);
        TracePair(303404, r1, r2);
        double u = sf22650(p, R1, R2, mode2);
        if (!Eq(u, expect2)) r7s = miss2;
        sfTrWord(297354);
        sfTrNum(u);
      });
      Drop(V);
    }
    Drop(R1);
    Drop(R2);
  }
  return Leave(r7s);
}

double sf27619(double v1) {
  VORN_ENTER(record_trials, 27619, v1);
  const double start = oVC(303290), done = oVC(303315), noRecord = oVC(303360), mode = oVC(303440);
  const double match = oVC(303460);
  double r7s = start;
  double A = Ring();
  Values(209698, 151214, A);
  sfTrWord(303280);
  sf22812(A);
  sfTrWord(135084);
  Walk(A, [&](double h) {
    if (Eq(r7s, done)) return;
    double c = Get(h, kKnowRec);
    if (Eq(c, noRecord)) return;
    sfTrWord(303405);
    sf22845(v1);
    sfTrWord(135084);
    sfTrWord(303425);
    sf22845(c);
    sfTrWord(135084);
    sf22772(v1, c, mode);
    if (oifret == 1) r7s = match;
    sfTrWord(297154);
    sfTrNum(r7s);
  });
  Drop(A);
  sfTrWord(300461);
  sfTrNum(r7s);
  sDSR();
  oifret = CodeOf(r7s);
  return r7s;
}

double sf25363() {
  VORN_ENTER(record_trials, 25363);
  const double a1 = oVC(303657), a2 = oVC(303664), a3 = oVC(303669), b1 = oVC(303697), b2 = oVC(303710);
  const double b3 = oVC(303734), level = oVC(303795);
  double R = Ring();
  sfCpyAry(303807, R);
  StoreClasses();
  sf25354(303624, 103510, a1, a2, a3);
  sf25354(303648, 303695, b1, b2, b3);
  StoreReferences(R);
  Store(238906, kKind, 303624);
  Store(238906, kSubject, 177189);
  g90647 = level;
  Drop(R);
  return Leave(0.0);
}

double sf27611() {
  VORN_ENTER(record_trials, 27611);
  const double level = oVC(304108), flag = oVC(302573);
  sfPrtWord(304973);
  StoreClasses();
  double E = Ring();
  StoreReferences(E);
  Drop(E);
  Store(238906, kKind, 181023);
  Store(238906, kSubject, 177189);
  Store(238906, 303648, 303695);
  sfClearRing(kCandidates);
  sfApndVal(238906, kCandidates);
  g90647 = level;
  g90657 = flag;
  return Leave(0.0);
}
