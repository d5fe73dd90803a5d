// Traced growth of the link tree and the lookup of its node values.
//
// A node of the tree hangs from its parent under the link attribute 104685;
// the roots are the values of 310395 of the fixed object 323108. A node is
// about a subject (135140), carries a record (93853) and a value (367758): a
// value word, or a record combined from its parent's. A node without a value
// of 104685 is a leaf. The relation value of a relation word w is its value
// of 352988; a record calls for w when it holds the pair (w, 103510).
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/trace_steps.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace link_tree {

using namespace library;
using namespace trace_steps;

constexpr UL kRootHolder = 323108, kRoots = 310395, kRecord = 93853;

inline void TraceCode(UL label, double x) {
  sfTrWord(label);
  sf22805(x);
}

}  // namespace link_tree

double sf27844(double v1) {
  VORN_ENTER(link_tree, 27844, v1);
  const double secondLevel = oVC(381282), noNode = oVC(381304), fixedLevel = oVC(381335);
  const double fixedSwitch = oVC(381345), noRecord = oVC(381404), leaf = oVC(381409);
  const double noParent = oVC(381435), recLevel = oVC(381473), failQ = oVC(381494), failR = oVC(381506);
  const double noU = oVC(381516), noT = oVC(381520), refused = oVC(381493), noGrand = oVC(381480);
  double g2 = AtLeast(secondLevel) ? g90201 : g90229;
  double h = sf22997(v1);
  sfTrWord(381294);
  double R = Ring(), V = Ring(), T = Ring(), D = Ring(), L = Ring();
  double b = Get(v1, 381302);
  TraceCode(381322, b);
  [&] {
    if (Eq(b, noNode)) return;
    if (!Eq(Get(v1, 100296), kSucceeded)) return;
    double s = Get(b, kSubject);
    sf27672(s, R);
    TraceRing(381333, R);
    if (Empty(R)) return;
    if (!AtLeast(fixedLevel) && !Eq(g90275, fixedSwitch)) sfCpyAry(381460, R);
    double r = sf27921(s, R, g2);
    Store(b, 381370, r);
    sfTrCRLF();
    TraceCode(381357, r);
    sf27911(r, s, V);
    TraceRing(381378, V);
    if (Empty(V)) return;
    Walk(V, [&](double v) {
      double n = sfNewRing();
      Store(b, kLink, n);
      Store(n, kSubject, s);
      Store(n, kRecord, r);
      Store(n, kValueWord, v);
      TraceCode(381400, n);
    });
    double q = Get(b, kRecord);
    if (Eq(q, noRecord)) return;
    Values(kRootHolder, kRoots, T);
    // The leaves of the whole tree: sf24208 gives each node reachable from
    // a root once, so a link that closes a cycle adds nothing twice.
    Walk(T, [&](double x) {
      sf24208(x, D);
      Walk(D, [&](double y) {
        if (Eq(Get(y, kLink), leaf)) sfApndVal(y, L);
      });
      sfUniqAry(L);
    });
    sfApndVal(b, L);
    sfUniqAry(L);
    TraceRing(381419, L);
    Walk(L, [&](double z) {
      sfTrCRLF();
      TraceCode(381433, z);
      double p = FirstHolder(z, kLink);
      TraceCode(381451, p);
      if (Eq(p, noParent)) return;
      double pr = Get(p, kRecord), gp = FirstHolder(p, kLink);
      TraceCode(381463, pr);
      TraceCode(381471, gp);
      if (AtLeast(recLevel)) {
        if (Eq(sf27892(p, s, q), failQ)) return;
      } else if (Eq(sf27892(p, s, r), failR)) {
        return;
      }
      double u = Get(p, kValueWord), zr = Get(z, kRecord), t = Get(z, kValueWord);
      TraceCode(381525, zr);
      TraceCode(381530, t);
      if (Eq(u, noU) || Eq(t, noT)) return;
      double k = sf27836(pr, u, zr, t, h);
      TraceCode(381486, k);
      sf22805(u);
      sf22805(t);
      TraceCode(381463, pr);
      if (Eq(k, refused)) return;
      double m = sfNewRing();
      if (Eq(gp, noGrand))
        Store(kRootHolder, kRoots, m);
      else
        Store(gp, kLink, m);
      Store(m, kSubject, s);
      Store(m, kRecord, pr);
      Store(m, kValueWord, k);
      TraceCode(381478, m);
    });
  }();
  for (double x : {R, V, T, D, L}) Drop(x);
  return Leave(0.0);
}

double sf27892(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(link_tree, 27892, v1, v2, v3);
  const double noS = oVC(384547), rNoS = oVC(384552), noR = oVC(384561), rNoR = oVC(384566);
  const double other = oVC(384571), noPairs = oVC(384576), all0 = oVC(384581), allOff = oVC(384586);
  const double found0 = oVC(384591), foundOn = oVC(384596), hit = oVC(384601), miss = oVC(384606);
  const double failed = oVC(384611);
  double P1 = Ring(), P2 = Ring();
  if (Eq(v2, noS)) {
    r7s = rNoS;
  } else if (Eq(v3, noR)) {
    r7s = rNoR;
  } else if (!Eq(Get(v1, kSubject), v2)) {
    r7s = other;
  } else {
    sf27902(v3, P1);
    sf27902(Get(v1, kRecord), P2);
    if (Empty(P1) || Empty(P2)) {
      r7s = noPairs;
    } else {
      double all = all0;
      WalkPairs(P1, [&](double x, double y) {
        if (Eq(all, allOff)) return;
        double found = found0;
        WalkPairs(P2, [&](double x2, double y2) {
          if (Eq(found, foundOn)) return;
          if (Eq(x, x2) && Eq(y, y2)) found = hit;
        });
        if (Eq(found, miss)) all = failed;
      });
      r7s = all;
    }
  }
  Drop(P1);
  Drop(P2);
  return Leave(r7s);
}

double sf28761(double v1, double v2) {
  VORN_ENTER(link_tree, 28761, v1, v2);
  const double none = oVC(375004), open = oVC(383097), skip = oVC(383122);
  double P = Ring();
  sf27902(v1, P);
  double v = none;
  WalkPairs(P, [&](double x, double y) {
    if (!Eq(v, open) || Eq(y, skip) || Eq(y, 90337)) return;
    if (Eq(x, v2) && Eq(y, kSucceeded)) v = Get(v2, kRelValue);
  });
  Drop(P);
  return Leave(v);
}

double sf27911(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(link_tree, 27911, v1, v2, v3);
  const double top = oVC(381734), all = oVC(381652), one = oVC(382984), four = oVC(381698);
  const double holder = oVC(384538), plainSwitch = oVC(375034);
  (void)v2;
  sfClearRing(v3);
  double X = Ring();
  if (AtLeast(top) && AtLeast(all)) {
    sfTrCRLF();
    sfTrWord(375820);
    sf22812(v1);
    sfTrWord(kEnd);
    struct Rel {
      UL w, found;
    } const rels[] = {{382073, 384413}, {379571, 383734}, {370283, 380117}, {384112, 384012}};
    for (const Rel& rel : rels)
      if (Eq(sf29028(v1, rel.w, X), oVC(rel.found))) sfApA(X, v3);
    r7s = oVC(383797);
  } else if (AtLeast(top)) {
    if (Eq(sf29028(v1, 368805, X), oVC(383457))) sfApA(X, v3);
    r7s = oVC(379369);
  } else if (AtLeast(one)) {
    double v = sf28761(v1, 368805);
    if (!Eq(v, oVC(382327))) sfApndVal(v, v3);
    r7s = oVC(381702);
  } else if (AtLeast(four)) {
    struct Rel {
      UL w, none;
    } const rels[] = {{381952, 382027}, {382827, 379987}, {383077, 382927}, {382952, 382602}};
    for (const Rel& rel : rels) {
      double v = sf28761(v1, rel.w);
      if (!Eq(v, oVC(rel.none))) sfApndVal(v, v3);
    }
    r7s = oVC(380257);
  } else if (AtLeast(holder)) {
    sfApndVal(FirstHolder(375073, 325067), v3);
    r7s = oVC(380226);
  } else {
    if (!Eq(g90275, plainSwitch)) sfApndVal(314928, v3);
    r7s = oVC(378685);
  }
  Drop(X);
  return Leave(r7s);
}

double sf27863(double v1, double v2, double v3) {
  VORN_ENTER(link_tree, 27863, v1, v2, v3);
  const double secondLevel = oVC(380005), fixedLevel = oVC(380880), fixedSwitch = oVC(380938);
  const double mode = oVC(377739), oneLevel = oVC(378629), noValue = oVC(375715), noValueLow = oVC(365212);
  sfClearRing(v3);
  sfClearRing(v2);
  double g2 = AtLeast(secondLevel) ? g90201 : g90229;
  double R = Ring(), N = Ring();
  sf27672(v1, R);
  sfTrWord(380480);
  sf22812(R);
  sfTrWord(kEnd);
  TraceCode(374364, v1);
  if (!AtLeast(fixedLevel) && !Eq(g90275, fixedSwitch)) sfCpyAry(379128, R);
  if (!Empty(R)) {
    double r = sf27921(v1, R, g2);
    TraceCode(381153, r);
    sfTrWord(kEnd);
    sf27881(v1, r, mode, v3);
    TraceRing(378166, v3);
    sf22037(r);
    if (AtLeast(oneLevel)) {
      sfCpyAry(v3, N);
      sfClearRing(v3);
      Walk(N, [&](double x) {
        double y = Get(x, kValueWord);
        if (Eq(y, noValue)) {
          sf22818(380986);
          return;
        }
        if (sfIsMember(y, v2) == 1) return;
        sfApndVal(y, v2);
        sfApndVal(x, v3);
      });
    } else {
      Walk(v3, [&](double x) {
        double y = Get(x, kValueWord);
        if (Eq(y, noValueLow))
          sf22818(380986);
        else
          sfApndVal(y, v2);
      });
    }
  }
  Drop(R);
  Drop(N);
  return Leave(0.0);
}
