// Scale words and near-value selection.
//
// Object 223349 holds the scale under 98266: 25 words in order, each with its
// number under the number attribute 108707. A word is a scale word when it
// holds 108707 at all. The window around a scale word is the run of n scale
// words around its first place on the scale (n from cell 221957); the ends
// of the scale are padded with the place-holder word 94702 while the window
// is cut, and the padding never stays in it.
//
// The widened selection, triple test and comparison accept any value of the
// window where the plain ones accept the value itself; number attributes and
// number names (attributes carrying the number mark 148320) are never
// widened.
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/flag_walks.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace scale_words {

using namespace library;
using namespace flag_walks;

constexpr double kScaleObj = 223349, kScaleNum = 108707;

// The padding at each end of the scale is one place-holder per turn of a
// counter; a window wider than this many words holds nothing more of use,
// and a counter that runs past it is cut there, reported.
constexpr long kPadCap = 1000;

// The scale words in table order with the cells their numbers come from.
struct ScaleRow {
  double word;
  UL numberCell;
};
constexpr ScaleRow kScale[] = {
    {223299, 223309}, {223374, 223404}, {223464, 223504}, {223549, 223559}, {223659, 223669},
    {223714, 223769}, {220377, 219369}, {221920, 221970}, {222345, 222395}, {221759, 221809},
    {222184, 222284}, {222659, 219739}, {221480, 221823}, {222148, 222198}, {222373, 222648},
    {221308, 220322}, {221887, 221937}, {222312, 222362}, {222087, 222523}, {222448, 221998},
    {222059, 222484}, {221959, 222259}, {217780, 218445}, {222495, 222245}, {222145, 223749},
};

// a is a number attribute or a number name: never widened.
inline bool NumberLike(double a) {
  bool num = sfIsNumAtr(a) == 1;
  bool name = sf24817(a) == 1;
  return num || name;
}

}  // namespace scale_words

double sf24856() {
  VORN_ENTER(scale_words, 24856);
  double nums[std::size(kScale)];
  for (size_t k = 0; k < std::size(kScale); k++) nums[k] = oVC(kScale[k].numberCell);
  for (size_t k = 0; k < std::size(kScale); k++) {
    Store(kScale[k].word, kScaleNum, nums[k]);
    Store(kScaleObj, kMembers, kScale[k].word);
  }
  return Leave(0.0);
}

double sf24871(double v1) {
  VORN_ENTER(scale_words, 24871, v1);
  return Leave(Get(v1, kScaleNum));
}

double sf24878(double v1) {
  VORN_ENTER(scale_words, 24878, v1);
  const double start = oVC(224397), startDist = oVC(224402), none = oVC(224407);
  double r7s = start, best = startDist;
  double scale = Ring();
  Values(kScaleObj, kMembers, scale);
  Walk(scale, [&](double v) {
    double d = sf19702(sfminus(sf24871(v), v1));
    if (sfLtReal(d, best) == 1) {
      r7s = v;
      best = d;
    }
  });
  Drop(scale);
  if (Eq(r7s, none)) sf22818(224412);
  return Leave(r7s);
}

double sf24864(double v1, double v2) {
  VORN_ENTER(scale_words, 24864, v1, v2);
  const double n = oVC(221957), div = oVC(223134), add = oVC(221808);
  const double cStart = oVC(10390), cStep = oVC(10402);
  const double fStart = oVC(223495), fStop = oVC(218962), fHit = oVC(223736);
  sfClearRing(v2);
  double s = Ring();
  long pad = 0;
  for (double c = cStart; sfLtInt(c, n) == 1; c = sfplus(c, cStep)) {
    if (pad == kPadCap) {
      ErMsgN("Er.ScalePadOvr=%ld", kPadCap);
      break;
    }
    pad++;
  }
  for (long k = 0; k < pad; k++) sfApndVal(kPlaceholder, s);
  AddValues(kScaleObj, kMembers, s);
  for (long k = 0; k < pad; k++) sfApndVal(kPlaceholder, s);
  const double p = sfplus(sfdiv(n, div), add);
  double flag = fStart;
  Walk(s, [&](double x) {
    if (Eq(flag, fStop)) return;
    sfInsAfter(x, v2);
    if (sfGtInt(sfRingLen(v2), n) == 1) {
      double last = sfLastButOne(v2);
      if (CodeOf(last) != 0) sfDelNextCell(last);
      if (Eq(v1, sfNthVal(v2, (double)CodeOf(p)))) flag = fHit;
    }
  });
  Drop(s);
  sfInvtAry(v2);
  sfRemoveVal(kPlaceholder, v2);
  return Leave(v2);
}

double sf24849(double v1, double v2) {
  VORN_ENTER(scale_words, 24849, v1, v2);
  const double start = oVC(224817), stop = oVC(224822), hit = oVC(224827);
  double w = Ring();
  sf24864(v2, w);
  double f = StopFlagWalkFrom(w, start, stop, [&](double x, double& flag) {
    if (Eq(x, v1)) flag = hit;
  });
  Drop(w);
  sDSR();
  oifret = CodeOf(f);
  return f;
}

double sf24841(double v1) {
  VORN_ENTER(scale_words, 24841, v1);
  const double rYes = oVC(222330), cYes = oVC(225090), rNo = oVC(223720), cNo = oVC(223889);
  Answer a;
  if (sfHasPlainVal(v1, kScaleNum) == 1)
    a.Set(rYes, cYes);
  else
    a.Set(rNo, cNo);
  sDSR();
  return a.Give();
}

double sf24817(double v1) {
  VORN_ENTER(scale_words, 24817, v1);
  const double rYes = oVC(224858), cYes = oVC(223423), rNo = oVC(224798), cNo = oVC(223238);
  Answer a;
  if (Eq(Get(v1, kAsNumber), kAsNumber))
    a.Set(rYes, cYes);
  else
    a.Set(rNo, cNo);
  sDSR();
  return a.Give();
}

double sf24790(double v1, double v2, double v3) {
  VORN_ENTER(scale_words, 24790, v1, v2, v3);
  sfClearRing(v3);
  if (!NumberLike(v1)) {
    if (sf24841(v2) == 1) {
      double w = Ring();
      sf24864(v2, w);
      Walk(w, [&](double v) { AddHolders(v, v1, v3); });
      Drop(w);
    } else {
      AddHolders(v2, v1, v3);
    }
  }
  sfUniqAry(v3);
  return Leave(v3);
}

double sf24810(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(scale_words, 24810, v1, v2, v3);
  const double start = oVC(222569), stop = oVC(221475), hit = oVC(221408);
  const double rNum = oVC(222587), cNum = oVC(221753);
  UL cond = 0;
  if (NumberLike(v2)) {
    r7s = rNum;
    cond = CodeOf(cNum);
  } else if (sf24841(v3) == 1) {
    double w = Ring();
    sf24864(v3, w);
    r7s = StopFlagWalkFrom(w, start, stop, [&](double v, double& flag) {
      if (Eq(FirstHolder(v, v2), v1)) flag = hit;
    });
    Drop(w);
    cond = CodeOf(r7s);
  } else {
    r7s = sfTripleHolds(v1, v2, v3);
    cond = oifret;
  }
  sDSR();
  oifret = cond;
  return r7s;
}

double sf24773(double v1, double v2, double v3) {
  VORN_ENTER(scale_words, 24773, v1, v2, v3);
  const double special = oVC(224248);
  const double r1Eq = oVC(225296), c1Eq = oVC(225291), r1Ne = oVC(225318), c1Ne = oVC(225301);
  const double r2Eq = oVC(225357), c2Eq = oVC(225344), r2Ne = oVC(225376), c2Ne = oVC(225369);
  const double r3Eq = oVC(225395), c3Eq = oVC(225388), r3Ne = oVC(225412), c3Ne = oVC(225400);
  Answer a;
  // Cases 1 and 3 differ only in their literal answers.
  auto widened = [&](double rEq, double cEq, double rNe, double cNe) {
    if (sf24841(v2) == 1) {
      double f = sf24849(v2, v3);
      a.Set(f, f);
    } else if (Eq(v2, v3)) {
      a.Set(rEq, cEq);
    } else {
      a.Set(rNe, cNe);
    }
  };
  if (Eq(v1, special))
    widened(r1Eq, c1Eq, r1Ne, c1Ne);
  else if (NumberLike(v1))
    Eq(v2, v3) ? a.Set(r2Eq, c2Eq) : a.Set(r2Ne, c2Ne);
  else
    widened(r3Eq, c3Eq, r3Ne, c3Ne);
  sDSR();
  return a.Give();
}
