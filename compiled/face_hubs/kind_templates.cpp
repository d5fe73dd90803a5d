// The template of a kind (the kind object's 321352): the test whether a
// record's kind has one (sf27777), the action record made from it for a
// record in the older form (sf27770) and the flat form (sf33031), a new kind
// object with its template (sf27754, older form) or the flat records of a
// pattern (sf33039), and the registry of patterns (sf28402 registers,
// sf28410 looks up).
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace kind_templates {

using namespace library;

}  // namespace kind_templates

double sf27777(double v1) {
  VORN_ENTER(kind_templates, 27777, v1);
  const double noRecord = oVC(498589), rNoRecord = oVC(498489), cNoRecord = oVC(498254), noKind = oVC(498419),
               rNoKind = oVC(498249), cNoKind = oVC(498354), noTemplate = oVC(498229), rNoTemplate = oVC(498034),
               cNoTemplate = oVC(498094), yes = oVC(498294), cYes = oVC(498139);
  double m = Get(v1, 97737);
  if (Eq(m, noRecord)) return LeaveWith(rNoRecord, cNoRecord);
  double k = Get(m, kSecondKind);
  if (Eq(k, noKind)) return LeaveWith(rNoKind, cNoKind);
  if (Eq(Get(k, 321352), noTemplate)) return LeaveWith(rNoTemplate, cNoTemplate);
  return LeaveWith(yes, cYes);
}

double sf27770(double v1, double v2) {
  VORN_ENTER(kind_templates, 27770, v1, v2);
  const double noKind = oVC(495906), rNoKind = oVC(496531), noTemplate = oVC(498781),
               rNoTemplate = oVC(476059), first = oVC(493025), second = oVC(500471), noSecond = oVC(500203);
  double v = Get(v2, 405265);
  if (Holds(v2, 405265)) return Leave(v);
  double k = Get(v1, kSecondKind);
  if (Eq(k, noKind)) return Leave(rNoKind);
  double t = Get(k, 321352);
  if (Eq(t, noTemplate)) return Leave(rNoTemplate);
  if (Eq(Get(t, 108574), 181023)) {
    sf27443(sf25371(t), v2);
    return Leave(242521);
  }
  double N = sfNewRing();
  if (CodeOf(N) == 0) return Leave(N);
  Store(N, 108574, t);
  AddEntry(N, kSubject, sf18780(v1, first, kSubject));
  double x2 = sf18780(v1, second, kSecond);
  if (!Eq(x2, noSecond)) AddEntry(N, kSecond, x2);
  double r = sf27443(N, v2);
  sf28042(v2, r);
  return Leave(242521);
}

double sf33031(double v1, double v2) {
  VORN_ENTER(kind_templates, 33031, v1, v2);
  const double noKind = oVC(492868), rNoKind = oVC(495994), noTemplate = oVC(496119),
               rNoTemplate = oVC(496244), noFirst = oVC(496369), noSecond = oVC(496494);
  double v = Get(v2, 405265);
  if (Holds(v2, 405265)) return Leave(v);
  double k = Get(v1, kSecondKind);
  if (Eq(k, noKind)) return Leave(rNoKind);
  double t = Get(k, 321352);
  if (Eq(t, noTemplate)) return Leave(rNoTemplate);
  if (Eq(Get(t, 108574), 181023)) {
    sf33023(sf32631(t), v2);
    return Leave(242521);
  }
  double N = sfNewRing();
  if (CodeOf(N) == 0) return Leave(N);
  Store(N, 108574, 181023);
  Store(N, t, kYes);
  double x1 = Get(v1, kSubject), x2 = Get(v1, kSecond);
  if (!Eq(x1, noFirst)) Store(N, kSubject, x1);
  if (!Eq(x2, noSecond)) Store(N, kSecond, x2);
  sf33023(N, v2);
  return Leave(242521);
}

double sf27754(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(kind_templates, 27754, v1, v2, v3, v4, v5);
  const double noName2 = oVC(498014), noSlot2 = oVC(499606), verbKind = oVC(496001), noTemplate = oVC(499126),
               noAltSlot = oVC(499221);
  double Q = sfNewRing(), N = 0.0;
  if (CodeOf(Q) == 0) return Leave(Q);
  Store(Q, 490568, v4);
  Store(Q, 365368, 365368);
  if (Eq(Get(v3, 108574), 181023)) {
    N = sf21945(v3);
    Store(Q, 321352, N);
  } else {
    double K = sfNewRing(), E = sfNewRing();
    N = sfNewRing();
    if (CodeOf(K) == 0 || CodeOf(E) == 0 || CodeOf(N) == 0) return Leave(Q);
    Store(Q, 321352, K);
    double names = Ring();
    sfApndVal(kSubject, names);
    if (!Eq(v5, noName2)) sfApndVal(kSecond, names);
    Store(E, 101006, K);
    sf21137(E, K, names);
    Drop(names);
    Store(N, 108574, K);
    Store(N, kSubject, v2);
    if (!Eq(v5, noSlot2)) Store(N, kSecond, v5);
    Store(K, 154831, Get(v3, 154831));
    if (Eq(Get(v3, 108574), verbKind) && Eq(Get(v4, 321352), noTemplate)) sf28402(v2, v3, v4, v5);
  }
  double M = sfNewRing();
  if (CodeOf(M) == 0) return Leave(Q);
  Store(M, kSecondKind, v4);
  Store(M, kSubject, v2);
  if (!Eq(v5, noAltSlot)) Store(M, kSecond, v5);
  sf27208(v1, N, M);
  return Leave(Q);
}

double sf33039(double v1, double v2, double v3, double v4) {
  VORN_ENTER(kind_templates, 33039, v1, v2, v3, v4);
  const double registered = oVC(497631), rRegistered = oVC(494939), no1 = oVC(495064), no2 = oVC(495189),
               m1 = oVC(495314), m2 = oVC(495439), result = oVC(495564);
  if (Eq(sf28402(v1, v2, v3, v4), registered)) return Leave(rRegistered);
  double N1 = sfNewRing(), N2 = sfNewRing();
  if (CodeOf(N1) == 0 || CodeOf(N2) == 0) return Leave(result);
  Store(N1, 108574, 181023);
  Store(N1, v2, kYes);
  Store(N1, kSubject, v1);
  if (!Eq(v4, no1)) Store(N1, kSecond, v4);
  Store(N2, kSecondKind, v3);
  Store(N2, kSubject, v1);
  if (!Eq(v4, no2)) Store(N2, kSecond, v4);
  double R = RingOf(N2);
  sf32934(N1, R, m1, m2);
  Drop(R);
  return Leave(result);
}

double sf28410(double v1, double v2, double v3, double v4) {
  VORN_ENTER(kind_templates, 28410, v1, v2, v3, v4);
  const double noA = oVC(493064), noB = oVC(498600), noC = oVC(499029), noD = oVC(480345),
               rNone = oVC(498721), cNone = oVC(495714), start = oVC(493965), stop = oVC(494874),
               found = oVC(498745), n1 = oVC(492724), n2 = oVC(493224), n3 = oVC(493436), n4 = oVC(493724);
  if (Eq(v1, noA) || Eq(v2, noB) || Eq(v3, noC) || Eq(v4, noD)) {
    sf22818(496164);
    return LeaveWith(rNone, cNone);
  }
  double X = Ring();
  Values(499201, 500434, X);
  double flag = start;
  StopFlagWalk(X, flag, stop, [&](double x) {
    double a = Get(x, kSubject), b = Get(x, 108574), c = Get(x, kSecondKind), d = Get(x, kSecond);
    if (Eq(a, n1) || Eq(b, n2) || Eq(c, n3) || Eq(d, n4)) {
      sf22818(487400);
      return;
    }
    if (Eq(a, v1) && Eq(b, v2) && Eq(c, v3) && Eq(d, v4)) flag = found;
  });
  Drop(X);
  return LeaveWith(flag, flag);
}

double sf28402(double v1, double v2, double v3, double v4) {
  VORN_ENTER(kind_templates, 28402, v1, v2, v3, v4);
  const double there = oVC(492844), added = oVC(493046), noD = oVC(499978);
  sf28410(v1, v2, v3, v4);
  if (oifret == 1) {
    sf22818(497476);
    return Leave(there);
  }
  double X = sfNewRing();
  if (CodeOf(X) == 0) return Leave(X);
  Store(499201, 500434, X);
  Store(X, kSubject, v1);
  Store(X, 108574, v2);
  Store(X, kSecondKind, v3);
  if (!Eq(v4, noD)) Store(X, kSecond, v4);
  return Leave(added);
}
