// Filing a record among the known records, and checking a kind on an object.
//
// A known record counts its uses under 108911 and may carry a context tag
// under 212789. Filing a record either raises the count of every known record
// that matches it or, when none does, builds a new known record (sf22650)
// with the starting count.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace known_records {

using namespace library;

constexpr UL kContext = 212789;

}  // namespace known_records

double sf22673(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(known_records, 22673, v1, v2, v3, v4, v5, v6);
  const double lvPlain = oVC(364537), noEntries = oVC(364524), lvSplit = oVC(364496), noE = oVC(364130);
  const double noG6 = oVC(364166), noG7 = oVC(364177), rEmpty = oVC(364186);
  const double lvCover = oVC(364200), covered = oVC(364174), rCovered = oVC(364128);
  const double noG10 = oVC(364153), noTag = oVC(364099), noMatch = oVC(364044);
  const double lvG13 = oVC(364076), gPlain = oVC(364493), gSelf = oVC(364050);
  const double lvSkip = oVC(364554), skipCover = oVC(364505), gSkip = oVC(364543);
  const double start = oVC(364513), lvMembers = oVC(364501), noTag16 = oVC(364043);
  const double noG17 = oVC(363184), noH17 = oVC(363374);
  const double best0 = oVC(363553), step = oVC(10289), lvMembers19 = oVC(363671);
  const double noG21 = oVC(363779), noH21 = oVC(363809);
  const double a = v1, b = v2, f = v6;
  double e = v5;
  double P = Ring(), F = Ring(), X1 = Ring(), X2 = Ring(), Y1 = Ring(), Y2 = Ring();
  double r7s = 0.0;
  sfTrWord(364538);
  sf22845(e);
  if (AtLevel(lvPlain) && !Eq(Get(e, kEntries), noEntries)) e = sf21771(e);
  sfClearRing(P);
  if (AtLevel(lvSplit)) {
    sf42817(b, X1, X2);
    sf42817(v3, Y1, Y2);
    sfClearRing(b);
    sfApA(X2, b);
    sfCpyAry(Y2, P);
    const double lists[4][2] = {{364070, X2}, {364087, X1}, {364106, Y2}, {364124, Y1}};
    for (const auto& l : lists) {
      sfTrWord(l[0]);
      sf23212(l[1]);
      sfTrWord(119772);
    }
    sfApA(v4, P);
  } else {
    sfCpyAry(v3, P);
    sfApA(v4, P);
  }
  if (!Eq(e, noE)) sfRemoveVal(e, b);
  double g = sf23491(e);
  double h = sf23290(g);
  if (!Eq(g, noG6)) sfRemoveVal(g, b);
  bool done = false;
  if (Eq(g, noG7) && sfIsEmpty(b) == 1) {
    r7s = rEmpty;
    done = true;
  }
  if (!done) {
    sfUniqAry(P);
    if (AtLevel(lvCover) && Eq(sf25298(b, P), covered)) {
      r7s = rCovered;
      done = true;
    }
  }
  if (!done) {
    double r = sf22695(a, b, P, h, Eq(g, noG10) ? e : g, F);
    if (!Eq(f, noTag)) r = sf23862(F, f);
    if (Eq(r, noMatch)) {
      if (AtLevel(lvG13)) {
        if (Eq(g, gPlain)) g = sf21771(e);
      } else if (Eq(g, gSelf)) {
        g = e;
      }
      sfTrWord(364530);
      sf22812(g);
      sfTrWord(150050);
      bool skip = sfLtInt(g90695, lvSkip) == 1 && Eq(sf25298(b, P), skipCover) && Eq(g, gSkip);
      double n = 0.0;
      if (!skip) {
        n = sf22650(a, b, P, g);
        if (AtLevel(lvMembers)) sf27264(a, X1, Y1, n);
        if (!Eq(f, noTag16)) Store(n, kContext, f);
      }
      if (!Eq(g, noG17)) {
        sfTrWord(363358);
        if (Eq(h, noH17)) {
          h = sfNewRing();
          Store(h, kHolderOf, g);
          sfTrWord(363470);
        }
        sf23307(g);
        if (oifret == 1) {
          sf23530(h);
          sfTrWord(363541);
        }
      }
      // With no new record made there is no count to set: the word answers
      // that nothing matched rather than the starting count of a record
      // that does not exist.
      if (skip) {
        r7s = noMatch;
      } else {
        sf21422(n, kCount, start);
        r7s = start;
      }
    } else {
      double best = best0;
      double count = r;
      sfTrWord(363625);
      Walk(F, [&](double x) {
        count = Get(x, kCount);
        sfTrWord(363659);
        sfTrNum(x);
        count = sfplus(count, step);
        sf21422(x, kCount, count);
        if (AtLevel(lvMembers19)) {
          sf27264(a, X1, Y1, x);
          sfTrWord(363768);
        }
      });
      if (sfGeInt(count, best) == 1) best = count;
      bool gOk = !Eq(g, noG21), hOk = !Eq(h, noH21);
      sf23307(g);
      if (gOk && hOk && oifret == 1) {
        sf23530(h);
        sfTrWord(363861);
      }
      r7s = best;
    }
  }
  Drop(Y2);
  Drop(Y1);
  Drop(X2);
  Drop(X1);
  Drop(F);
  Drop(P);
  return Leave(r7s);
}

double sf22728(double v1, double v2, double v3, double v4) {
  VORN_ENTER(known_records, 22728, v1, v2, v3, v4);
  const double lvMsg = oVC(352411), same = oVC(347259), differ = oVC(347304);
  double R = sfNewRing();
  Store(R, kSubject, v1);
  Store(R, kKind, v2);
  double v;
  sf23067(R);
  if (oifret == 1) {
    v = sf23074(R);
    if (sfGeInt(g90606, lvMsg) == 1) sf22818(346089);
  } else {
    double D = sf21756(R);
    v = sf18573(D, v2, v4);
    sfTrWord(346239);
    sf22805(v);
    sfTrWord(v3);
    sf22037(D);
  }
  sf21844(R);
  sfFreeIfEmpty(R);
  return Leave(Eq(v, v3) ? same : differ);
}
