// Time-window purge of stored triples and the object mark tests.
//
// sf19780 walks the objects that verb 13093 hands out one after the other and
// deletes the triples of one attribute class whose value cells were stamped
// inside a window of logical time with a put count not above a bound,
// reporting each candidate and each deletion on the screen. The mark tests
// answer whether an object carries a mark m (its value under m is m itself);
// sf19765 is the class table of attribute codes.
#include "compiled/block_axes/block_axes.h"
#include "compiled/library/library.h"

namespace time_purge {
using namespace library;

// (o, m) compared with `with`: the condition word as the comparison leaves
// it, and one of two results.
inline double MarkOf(double o, double m, double with, double yes, double no) {
  double v = Get(o, m);
  sfEqint(v, with);
  return oifret == 1 ? yes : no;
}
}  // namespace time_purge

double sf19741(double v1) {
  VORN_ENTER(time_purge, 19741, v1);
  const double yes = oVC(124135), no = oVC(125266);
  return Leave(MarkOf(v1, 104140, 104140, yes, no));
}

double sf19748(double v1) {
  VORN_ENTER(time_purge, 19748, v1);
  const double yes = oVC(125299), no = oVC(124224);
  return Leave(MarkOf(v1, 125306, 125306, yes, no));
}

double sf19755(double v1) {
  VORN_ENTER(time_purge, 19755, v1);
  const double yes = oVC(125490), no = oVC(121754);
  return Leave(MarkOf(v1, 112159, 112159, yes, no));
}

double sf19772(double v1) {
  VORN_ENTER(time_purge, 19772, v1);
  const double yes = oVC(116814), no = oVC(124280);
  return Leave(MarkOf(v1, 125413, 125413, yes, no));
}

double sf19710(double v1) {
  VORN_ENTER(time_purge, 19710, v1);
  const double with = oVC(124004), yes = oVC(123894), no = oVC(119648);
  return Leave(MarkOf(v1, 112901, with, yes, no));
}

double sf19765(double v1) {
  VORN_ENTER(time_purge, 19765, v1);
  // keys and classes in the order they are compared; the first key equal wins
  const double keys[12] = {oVC(125432), oVC(124192), oVC(124406), oVC(123607), oVC(124464), oVC(125370),
                           oVC(125435), oVC(125397), 125413,      112159,      104140,      125306};
  const double classes[12] = {oVC(124339), oVC(120270), oVC(121840), oVC(124428), oVC(125380), oVC(125498),
                              oVC(125352), oVC(121083), oVC(125309), oVC(122040), oVC(125445), oVC(125392)};
  const double none = oVC(123850);
  double r7s = none;
  for (int k = 0; k < 12; k++)
    if (Eq(v1, keys[k])) {
      r7s = classes[k];
      break;
    }
  return Leave(r7s);
}

namespace time_purge {
// Verb 13093, which has no compiled body: the object after x.
inline double NextObject(double x) {
  UL s = sMakeRing();
  if (s == 0) return 0.0;
  oANA(x, s);
  oAA(13093, s);
  double o = sCallDVerb(s);
  sVS(s);
  oDelRing(s);
  return o;
}
}  // namespace time_purge

double sf19780(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(time_purge, 19780, v1, v2, v3);
  const double first = oVC(125182), none = oVC(124116), broken = oVC(125007);
  const double isRoot = oVC(118967), isMarked = oVC(124994), isOther = oVC(121466);
  const double scanEnd = oVC(125069), skipAtr = oVC(122484), purged = oVC(124230), inWindow = oVC(121630);
  double H = Ring();
  double x = first;
  // The enumerator is trusted to hand each object out once; an object handed
  // out again (or no object, 0) would start the same walk over for ever.
  Visited handed;
  for (long k = 1;; k++) {
    double o = NextObject(x);
    if (Eq(o, none) || CodeOf(o) == 0) break;
    if (handed.Seen(o)) {
      ErMsgN("Er.PurgeObjectOvr=%ld", k);
      break;
    }
    x = o;
    if (Eq(sfRingOk(o), broken)) {
      sfPrtWord(124467);
      continue;
    }
    if (Eq(sf19741(o), isRoot)) {
      sfPrtWord(121815);
      sfPrtWord(o);
      sf19787(o);
      continue;
    }
    if (Eq(sf19748(o), isMarked)) {
      sfPrtWord(125128);
      sfPrtWord(o);
      sf19795(o);
      continue;
    }
    if (Eq(sf19755(o), isOther)) {
      sfPrtWord(124395);
      sfPrtWord(o);
      sf19802(o);
      continue;
    }
    // The scan of o's ring. Every deletion frees a cell of the ring and
    // restarts the scan from the head; every other step moves on, and the
    // scan answers 0 at the ring's end whatever [125069] holds.
    double p = o;
    for (;;) {
      p = sfScanSeq(o, p, H);
      if (Eq(p, scanEnd) || CodeOf(p) == 0) break;
      double t = First(H);
      if (Eq(t, skipAtr)) continue;
      double v = sfCellVal2(p);
      if (!Eq(sf19765(t), purged)) continue;
      sfPrtWord(121861);
      sfPrtCodeWord(o);
      sfPrtCodeWord(t);
      sfPrtCodeWord(v);
      if (!Eq(sfTimeWindow(p, v1, v2, v3), inWindow)) continue;
      Delete(o, t, v);
      sfPrtWord(123745);
      // a number value is not named by its rounded number: nothing removed
      if (sfCellType(p) == 0) p = o;
    }
  }
  sDSR();
  Drop(H);
  return r7s;
}
