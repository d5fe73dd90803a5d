// A knowledge record through its review and processing stages: the review
// (sf21353 with screen output, sf33055 with trace output), the stage word
// (sf21362), the processing procedure (sf21387), the hand-on of the new
// status to the record's linked set (sf21379), and the record that starts a
// chain (sf21370).
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace status_chain {

using namespace library;

// The literals of one review word and how it reports.
struct Review {
  double noHead, rNoHead, modeValue, modeA, modeB, noKind, kindNumber, s1Mode, scoring, scoreLit, bound,
      switchA, switchB, secondKind, s1Stage, s1M, s2Stage, s2M;
  double sayNoHead, sayNoKind, saySecondKind;
  bool screen;
};

// Record a's review status becomes `status` alone.
inline void SetStatus(double a, double status) { Replace(a, 100296, status); }

// A finding: on the screen (a printed word) or in the trace (a line break
// and a shown word).
inline void Say(const Review& R, double word) {
  if (R.screen) {
    sfPrtWord(word);
  } else {
    sfTrCRLF();
    sf22818(word);
  }
}

// The review of record a; `report` runs the ending of sf21353.
template <class End>
double RunReview(double a, const Review& R, End&& end) {
  const double s1 = 90337, s2 = 103510, done = 127809;
  double h = sf18557(a);
  if (Eq(h, R.noHead)) {
    if (!R.screen) sfTrCRLF();
    sf22818(R.sayNoHead);
    return R.rNoHead;
  }
  double m = Eq(Get(h, 208945), R.modeValue) ? R.modeA : R.modeB;
  double t = Get(h, 208945);
  auto ending = [&](double status) {
    SetStatus(a, status);
    return done;
  };
  double k = Get(a, 97737);
  if (Eq(k, R.noKind)) {
    Say(R, R.sayNoKind);
    return ending(s1);
  }
  if (!Eq(Get(k, kSecondKind), R.kindNumber)) return ending(Eq(m, R.s1Mode) ? s1 : s2);
  if (Eq(m, R.scoring)) {
    double v = sf23925(k, t, R.scoreLit);
    if (R.screen) {
      sfPrtWord(497826);
      sfPrtReal(v);
    }
    if (Ge(v, R.bound)) {
      SetStatus(a, s1);
      Store(a, 210490, 208744);
      return done;
    }
  }
  if (Eq(R.switchA, R.switchB)) return ending(s1);
  if (Eq(Get(a, 97737), R.secondKind)) {
    Say(R, R.saySecondKind);
    return ending(s1);
  }
  sf18500(a, 100296);
  double w = sf21362(a);
  if (Eq(w, R.s1Stage) && Eq(m, R.s1M)) return ending(s1);
  if (Eq(w, R.s2Stage) && Eq(m, R.s2M)) return ending(s2);
  return end();
}

}  // namespace status_chain

double sf21353(double v1) {
  VORN_ENTER(status_chain, 21353, v1);
  const Review R{oVC(494884), oVC(496759), oVC(498134), oVC(496224), oVC(498701), oVC(499396),
                 oVC(496919), oVC(498595), oVC(492988), oVC(498376), oVC(483245), oVC(494164),
                 oVC(498381), oVC(488355), oVC(496744), oVC(495589), oVC(495965), oVC(494119),
                 496009,      494589,      487535,      true};
  double r = RunReview(v1, R, [&] {
    double x = sf23968(v1);
    sf25338(v1);
    return Eq(x, 242521) ? 242521.0 : 111237.0;
  });
  return Leave(r);
}

double sf33055(double v1) {
  VORN_ENTER(status_chain, 33055, v1);
  const Review R{oVC(491343), oVC(496973), oVC(496998), oVC(497023), oVC(497103), oVC(497138),
                 oVC(497258), oVC(497293), oVC(497413), oVC(497443), oVC(497468), oVC(497563),
                 oVC(497588), oVC(497613), oVC(497753), oVC(497803), oVC(497828), oVC(497848),
                 496963,      497238,      497738,      false};
  double r = RunReview(v1, R, [] { return 111237.0; });
  return Leave(r);
}

double sf21362(double v1) {
  VORN_ENTER(status_chain, 21362, v1);
  const double skipMark = oVC(494349), later = oVC(495658), none = oVC(496283), passed = oVC(496433);
  double L = Ring();
  if (!Ge(g90695, skipMark)) Replace(v1, 105040, 103635);
  Replace(v1, 495608, 133222);
  if (Ge(g90695, later))
    sf32725(v1);
  else
    sf21387(v1);
  sf19618(v1, L);
  sfRemoveVal(v1, L);
  double r = none;
  if (!Empty(L)) {
    sf21379(v1);
    r = passed;
  }
  Drop(L);
  return Leave(r);
}

double sf21370(double v1, double v2) {
  VORN_ENTER(status_chain, 21370, v1, v2);
  const double none = oVC(484765);
  double R = sfNewRing();
  if (CodeOf(R) == 0) return Leave(R);
  Store(R, 105040, 133222);
  Store(R, 104140, 104140);
  Store(R, 161949, 161949);
  Store(R, 97737, v2);
  if (!Eq(v1, none)) Store(R, 178344, v1);
  return Leave(R);
}

double sf21379(double v1) {
  VORN_ENTER(status_chain, 21379, v1);
  const double result = oVC(498651);
  double L = Ring();
  sf18718(v1, L);
  Walk(L, [](double x) {
    Delete(x, 105040, 103635);
    Store(x, 105040, 133222);
  });
  Drop(L);
  return Leave(result);
}

double sf21387(double v1) {
  VORN_ENTER(status_chain, 21387, v1);
  const double mDefault = oVC(494642), mLater = oVC(494264), mStage = oVC(493587), noKind = oVC(491206),
               kindNumber = oVC(500776), mShortcut = oVC(496537), traceLevel = oVC(484731),
               complete = oVC(497687), mStop = oVC(499082), noDerivedKind = oVC(484866), mark = oVC(497515),
               mFollow = oVC(494742), followLast = oVC(493212);
  const double done = 230832, undone = 230709;
  double L = Ring();
  double m = mDefault;
  double s = Get(v1, 495608);
  if (Eq(s, 112351)) m = mLater;
  if (Eq(s, 133222)) m = mStage;
  auto finish = [&](double r) {
    if (Eq(r, done)) Store(v1, 230819, 230840);
    Drop(L);
    return Leave(r);
  };
  double k = Get(v1, 97737);
  if (Eq(k, noKind) && !Eq(Get(v1, 157275), 230761)) {
    sfTrCRLF();
    sfTrWord(494168);
  }
  if (!Eq(Get(k, kSecondKind), kindNumber) && Eq(m, mShortcut) && Eq(Get(v1, 105040), 103635))
    return finish(done);
  double r = sf21398(v1, m, L);
  if (Ge(g90606, traceLevel)) {
    sfTrWord(495132);
    sfTrNum(r);
  }
  sfTrCRLF();
  sfTrWord(494113);
  if (Eq(r, complete)) return finish(done);
  if (Eq(m, mStop)) {
    Drop(L);
    return Leave(undone);
  }
  double res = done;
  sfTrWord(497042);
  sfTrNum(sfRingLen(L));
  Walk(L, [&](double x) {
    double kx = Get(x, 97737);
    if (Eq(kx, noDerivedKind)) {
      sf22818(495108);
      sfTrNum(x);
      sfPrtReal(x);
    }
    double r2 = sf21408(x, kx, m);
    if (Eq(r2, undone)) res = undone;
    sfTrWord(417266);
    sf22805(r2);
  });
  g90663 = mark;
  if (Eq(m, mFollow) && Eq(res, undone) && Eq(Get(v1, 105040), 103635))
    sf22569(94702, 94702, v1, 223511, 94702, followLast);
  return finish(res);
}
