// Group binding and threshold classes.
//
// A ring of objects becomes a group sequence (sf20557); the candidate records
// of a target kind are the records that own an entry named like one of the
// kind's slots and hold word 154944 under 154819 (an entry's owner is the
// first object that holds it under 108930). Candidates take groups one after
// the other until the records bound so far cover the target, whose verb then
// runs on the gathered bindings. A registered word (a value of object 148189
// under 98266) grades a number on the five bands of its scale object.
#include "compiled/record_entries/flag_walks.h"
#include "compiled/library/library.h"

namespace group_bindings {

using namespace library;
using namespace flag_walks;


// Appends to o the owners of the entries named n that are open to binding.
inline void AddCandidates(double n, double o) {
  double H = Ring();
  Holders(n, 100111, H);
  Walk(H, [&](double X) {
    double R = FirstHolder(X, 108930);
    if (Eq(Get(R, 154819), 154944)) sfApndVal(R, o);
  });
  Drop(H);
}

}  // namespace group_bindings

double sf21032(double v1, double v2) {
  VORN_ENTER_ANSWER(group_bindings, 21032, v1, v2);
  double G = Ring(), C = Ring();
  sf20557(v1, sfRingLen(v1), G);
  double r = sf22326(v2);
  sf21024(r, C);
  r7s = sf21007(G, C, r);
  sDSR();
  Drop(G);
  Drop(C);
  return r7s;
}

double sf21007(double v1, double v2, double v3) {
  VORN_ENTER(group_bindings, 21007, v1, v2, v3);
  const double outerStart = oVC(156372), none = oVC(156378), outerStop = oVC(156399);
  const double fits = oVC(156421), innerStart = oVC(156433), innerStop = oVC(156471);
  const double noGroup = oVC(156500), bound = oVC(156512), covered = oVC(156517);
  const double innerHit = oVC(156529), notCovered = oVC(156545), outerHit = oVC(156556);
  double r7s = none;
  double L = Ring(), B = Ring(), P = Ring(), A = Ring(), group = Ring();
  sfCpyAry(v2, L);
  // Each call of the group reader takes at least one cell of the sequence, so
  // a sequence of n cells gives at most n groups and the end.
  const long maxReads = (long)CodeOf(sfRingLen(v1)) + 1;
  StopFlagWalkFrom(L, outerStart, outerStop, [&](double x, double& outer) {
    if (Eq(x, kPlaceholder)) return;
    // A candidate that does not fit the target is passed over, as one that
    // no group binds.
    if (!Eq(sf20698(x, v3), fits)) return;
    double cell = FirstCell(v1);
    double inner = innerStart;
    long reads = 0;
    while (!Eq(inner, innerStop)) {
      cell = sf20686(cell, v1, group);
      if (Eq(cell, noGroup) || ++reads > maxReads) return;
      if (Eq(sf20663(group, x, P), bound)) {
        sfApndVal(x, B);
        sf20679(x, kPlaceholder, L);
        sfApA(P, A);
        sf20765(A);
        sfUniqAry(B);
        if (Eq(sf20720(B, v3), covered)) inner = innerHit;
        break;
      }
    }
    if (Eq(inner, notCovered)) return;
    r7s = sf20670(A, v3);
    outer = outerHit;
  });
  sDSR();
  Drop(L);
  Drop(B);
  Drop(P);
  Drop(A);
  Drop(group);
  return r7s;
}

double sf21024(double v1, double v2) {
  VORN_ENTER_ANSWER(group_bindings, 21024, v1, v2);
  const double noName = oVC(154619);
  sfClearRing(v2);
  double S = Ring(), N = Ring();
  Values(v1, 141316, S);
  Walk(S, [&](double e) {
    double n = Get(e, 100111);
    if (!Eq(n, noName)) sfApndVal(n, N);
  });
  sfUniqAry(N);
  Walk(N, [&](double n) { AddCandidates(n, v2); });
  sfUniqAry(v2);
  sDSR();
  Drop(S);
  Drop(N);
  return r7s;
}

double sf21047(double v1, double v2) {
  VORN_ENTER(group_bindings, 21047, v1, v2);
  AddCandidates(v1, v2);
  return Leave(v2);
}

double sf22326(double v1) {
  VORN_ENTER_ANSWER(group_bindings, 22326, v1);
  const double noWord = oVC(155965), rNoWord = oVC(156030);
  double v = Get(v1, 155955);
  if (Eq(v, noWord))
    r7s = rNoWord;
  else
    r7s = Get(v, 156075);
  return Leave(r7s);
}

double sf21039(double v1, double v2) {
  VORN_ENTER_ANSWER(group_bindings, 21039, v1, v2);
  const double noScale = oVC(154742), rNoScale = oVC(153193), upOnly = oVC(153119);
  const double up1 = oVC(155593), up2 = oVC(155107), up3 = oVC(154978), up4 = oVC(154690), up5 = oVC(154645);
  const double dn1 = oVC(151940), dn2 = oVC(153120), dn3 = oVC(155992), dn4 = oVC(154746), dn5 = oVC(152415);
  const double other = oVC(153198);
  const double x = v2;
  double k = Get(v1, 152849);
  if (Eq(k, noScale)) {
    r7s = rNoScale;
  } else {
    double d = Get(k, 155429);
    if (Eq(k, upOnly)) d = 156023;
    double t1 = Get(k, 154999), t2 = Get(k, 154652), t3 = Get(k, 155902), t4 = Get(k, 155728);
    auto ge = [](double a, double b) { return sfGeReal(a, b), oifret == 1; };
    auto le = [](double a, double b) { return sfLeReal(a, b), oifret == 1; };
    if (Eq(d, 156023)) {
      r7s = ge(x, t1) ? up1 : ge(x, t2) ? up2 : le(x, t4) ? up3 : le(x, t3) ? up4 : up5;
    } else if (Eq(d, 152245)) {
      r7s = le(x, t1) ? dn1 : le(x, t2) ? dn2 : ge(x, t4) ? dn3 : ge(x, t3) ? dn4 : dn5;
    } else {
      r7s = other;
    }
  }
  return Leave(r7s);
}

double sf22333(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(group_bindings, 22333, v1, v2, v3);
  const double band1 = oVC(154674), band2 = oVC(154636);
  sfClearRing(v2);
  sfClearRing(v3);
  double Reg = Ring();
  Values(148189, 98266, Reg);
  Walk(Reg, [&](double w) {
    double r = sf21032(v1, w);
    double band = sf21039(w, r);
    if (Eq(band, band1)) sfApndVal(w, v2);
    if (Eq(band, band2)) sfApndVal(w, v3);
  });
  sDSR();
  Drop(Reg);
  return r7s;
}

double sf21066(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(group_bindings, 21066, v1, v2, v3, v4);
  const double noGroup = oVC(155425), bound = oVC(153024), noValue = oVC(154335);
  double G = Ring(), P = Ring(), group = Ring();
  sf20557(v1, sfRingLen(v1), G);
  sfClearRing(v4);
  const long maxReads = (long)CodeOf(sfRingLen(G)) + 1;
  Walk(v2, [&](double y) {
    double cell = FirstCell(G);
    for (long reads = 0;; reads++) {
      cell = sf20686(cell, G, group);
      if (Eq(cell, noGroup) || reads >= maxReads) break;
      if (Eq(sf20663(group, y, P), bound)) {
        double v = sf20836(P, v3);
        if (!Eq(v, noValue)) sfApndVal(v, v4);
      }
    }
  });
  sfUniqAry(v4);
  sDSR();
  Drop(G);
  Drop(P);
  Drop(group);
  return r7s;
}
