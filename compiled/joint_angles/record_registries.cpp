// Record matching and the record registries.
//
// sf22780 compares one knowledge record with another, attribute by
// attribute, with the kind attribute and kind words treated apart; sf22772
// is the form other words call: a record with an entry list is compared
// through its flat copy, and the copies are cleared afterwards; sf27255
// compares a record with the records of the two registries and, when none
// matches, registers the records of two rings in registry 2.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace record_registries {

using namespace library;

// The attribute ring of record x by mode m: the selector's attributes, or
// every attribute; empty for a mode that names neither.
inline void AttributesByMode(double x, double m, double R, double bySelector, double all1, double all2) {
  if (Eq(m, bySelector)) sf24722(x, 223338, R);
  if (Eq(m, all1)) sfSelPlain(x, R);
  if (Eq(m, all2)) sfSelPlain(x, R);
}
}  // namespace record_registries

double sf22780(double v1, double v2, double v3) {
  VORN_ENTER(record_registries, 22780, v1, v2, v3);
  const double noA = oVC(308318), rNoA = oVC(310601), iNoA = oVC(308495);
  const double noB = oVC(311226), rNoB = oVC(311551), iNoB = oVC(311401);
  const double rSame = oVC(311876), iSame = oVC(311751);
  const double kindLevel = oVC(311126), viaA = oVC(311051), viaB = oVC(311176);
  const double noKa = oVC(310876), noKb = oVC(310776), rNoKind = oVC(309184), iNoKind = oVC(308628);
  const double rOtherKind = oVC(308283), iOtherKind = oVC(306145);
  const double mA1 = oVC(306201), mA2 = oVC(308969), mA3 = oVC(310378);
  const double mB1 = oVC(310662), mB2 = oVC(318768), mB3 = oVC(319579);
  const double emptyA = oVC(319371), rEmptyA = oVC(320001), iEmptyA = oVC(319216);
  const double emptyB = oVC(320144), rEmptyB = oVC(319598), iEmptyB = oVC(318900);
  const double r0 = oVC(318920), rStop = oVC(319401), passLevel = oVC(319940), h0 = oVC(320083);
  const double hStop = oVC(319474), kindAtrLevel = oVC(319876), hKinds = oVC(319467), hKindA = oVC(319428);
  const double hKindB = oVC(319377), fineLevel = oVC(319309), fineNumber = oVC(319242), hFine = oVC(319200);
  const double hPlain = oVC(319146), hMiss = oVC(319092), rMiss = oVC(319023);
  double a = v1, b = v2, m = v3;
  double r7s = 0.0, cond = 0.0;
  if (Eq(a, noA)) {
    r7s = rNoA, cond = iNoA;
  } else if (Eq(b, noB)) {
    r7s = rNoB, cond = iNoB;
  } else if (Eq(a, b)) {
    r7s = rSame, cond = iSame;
  } else {
    bool decided = false;
    if (AtLevel(kindLevel)) {
      double ka = Get(a, kKind);
      if (Eq(ka, viaA)) ka = Get(a, 108596);
      double kb = Get(b, kKind);
      if (Eq(kb, viaB)) kb = Get(b, 108596);
      bool none = Eq(ka, noKa);
      none = Eq(kb, noKb) || none;
      if (none) {
        r7s = rNoKind, cond = iNoKind, decided = true;
      } else if (!Eq(ka, 181023) && !Eq(kb, 181023) && !Eq(ka, kb)) {
        r7s = rOtherKind, cond = iOtherKind, decided = true;
      }
    }
    if (!decided) {
      double A = Ring(), B = Ring();
      AttributesByMode(a, m, A, mA1, mA2, mA3);
      AttributesByMode(b, m, B, mB1, mB2, mB3);
      if (Eq(sfRingLen(A), emptyA)) {
        r7s = rEmptyA, cond = iEmptyA;
      } else if (Eq(sfRingLen(B), emptyB)) {
        r7s = rEmptyB, cond = iEmptyB;
      } else {
        double r = r0;
        Walk(A, [&](double t) {
          if (Eq(r, rStop)) return;
          double va = Get(a, t);
          if (AtLevel(passLevel) && Eq(t, kKind) && Eq(va, 181023)) return;
          double h = h0;
          bool tKind = Eq(t, kKind);
          Walk(B, [&](double u) {
            if (Eq(h, hStop)) return;
            double vb = Get(b, u);
            bool uKind = Eq(u, kKind);
            if (AtLevel(kindAtrLevel) && (tKind || uKind)) {
              if (tKind && uKind && Eq(va, vb)) h = hKinds;
              if (tKind && !uKind && Eq(va, u) && Eq(vb, 103510)) h = hKindA;
              if (uKind && !tKind && Eq(vb, t) && Eq(va, 103510)) h = hKindB;
            } else {
              if (AtLevelGuarded(fineLevel, fineNumber)) {
                if (Eq(t, u)) {
                  sf24773(t, va, vb);
                  if (oifret == 1) h = hFine;
                }
              } else if (Eq(t, u) && Eq(va, vb)) {
                h = hPlain;
              }
            }
          });
          if (Eq(h, hMiss)) r = rMiss;
        });
        r7s = r, cond = r;
      }
      Drop(B);
      Drop(A);
    }
  }
  sDSR();
  return AnswerWith(r7s, cond);
}

double sf22772(double v1, double v2, double v3) {
  VORN_ENTER(record_registries, 22772, v1, v2, v3);
  const double fa0 = oVC(319356), fb0 = oVC(320095), noEntriesA = oVC(319647), faCopy = oVC(320125);
  const double noEntriesB = oVC(319045), fbCopy = oVC(320077), clearA = oVC(319452), clearB = oVC(319945);
  double a = v1, b = v2;
  double fa = fa0, fb = fb0;
  // Only a flat copy made here is ever cleared: the caller's own records
  // stay as they are whatever the flags start as.
  bool copyA = false, copyB = false;
  if (!Eq(Get(a, 108930), noEntriesA)) {
    a = sf21771(a);
    fa = faCopy;
    copyA = CodeOf(a) != 0;
  }
  if (!Eq(Get(b, 108930), noEntriesB)) {
    b = sf21771(b);
    fb = fbCopy;
    copyB = CodeOf(b) != 0;
  }
  double r = sf22780(a, b, v3);
  if (Eq(fa, clearA) && copyA) sf22787(a);
  if (Eq(fb, clearB) && copyB) sf22787(b);
  sDSR();
  return AnswerWith(r, r);
}

double sf27255(double v1, double v2, double v3) {
  VORN_ENTER(record_registries, 27255, v1, v2, v3);
  const double noKind = oVC(315087), noEntries = oVC(316012), s0 = oVC(313899), sStop = oVC(314199);
  const double mode = oVC(314724), sMatch = oVC(314849), sEnd = oVC(315674), passKind = oVC(316374);
  const double build = oVC(316774);
  double x = v3;
  if (Eq(Get(x, kKind), noKind)) {
    return Leave(0.0);
  }
  // The flat copy serves the comparisons only: nothing holds it after them.
  double copy = 0.0;
  if (!Eq(Get(x, 108930), noEntries)) x = copy = sf21771(x);
  sfTrWord(312476);
  sf22845(x);
  sfTrWord(119772);
  double L = Ring(), C = Ring(), C2 = Ring(), D = Ring();
  Values(207831, 207916, L);
  sf27160(L, 208031, C);
  Values(310804, 311429, L);
  sf27160(L, 313674, C2);
  sfApA(C2, C);
  double s = s0;
  sfTrWord(314149);
  sf22812(C);
  sfTrWord(135084);
  Walk(C, [&](double y) {
    if (Eq(s, sStop)) return;
    sfTrWord(314599);
    sf22805(x);
    sf22772(x, y, mode);
    if (oifret == 1) s = sMatch;
    sfTrWord(315324);
    sfTrNum(s);
  });
  sfTrWord(315624);
  sfTrNum(s);
  if (!Eq(s, sEnd)) {
    sfTrWord(316324);
    sfCpyAry(v1, D);
    sfApA(v2, D);
    Walk(D, [&](double z) {
      if (Eq(Get(z, kKind), passKind)) return;
      if (Eq(Get(z, 108930), build)) z = sf25371(z);
      sfTrWord(317024);
      sf22845(z);
      sfTrWord(135084);
      sf27192(z);
    });
  }
  Drop(D);
  Drop(C2);
  Drop(C);
  Drop(L);
  if (CodeOf(copy) != 0) sf22037(copy);
  return Leave(0.0);
}
