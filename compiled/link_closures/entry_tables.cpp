// Entry tables and record collections.
//
// An entry table lists its entries under 198817 and belongs to the record
// that is its value under 198811; an entry has a key (198827) and a value
// (198856). The referrers of an object x are the objects whose value under
// 162909 is x (and, where said, under 97837); their records are listed by
// the record-listing word sf22664, which hands back a number variable per
// record that the caller frees.
#include "compiled/link_closures/triple_rings.h"
#include "compiled/library/library.h"

namespace entry_tables {

using namespace library;
using namespace flag_walks;
using namespace triple_rings;

constexpr double kListing = 111894;

}  // namespace entry_tables

double sf23547(double v1) {
  VORN_ENTER_ANSWER(entry_tables, 23547, v1);
  Store(198798, kReferTo, v1);
  Store(198804, 198811, v1);
  Store(198804, kListOne, 198822);
  Store(198822, kFirstWord, 198834);
  Store(198822, kSecondWord, 198876);
  return Leave(r7s);
}

namespace entry_tables {

// Ring out := for each entry of table t, in order, what pick gives for it
// when pick answers true.
template <class F>
inline void ReadEntries(double t, double out, F&& pick) {
  sfClearRing(out);
  double E = Ring();
  Values(t, kListOne, E);
  Walk(E, [&](double e) {
    double x = 0.0;
    if (pick(e, x)) sfApndVal(x, out);
  });
  Drop(E);
}

}  // namespace entry_tables

double sf23299(double v1, double v2) {
  VORN_ENTER(entry_tables, 23299, v1, v2);
  const double none = oVC(198319);
  ReadEntries(v1, v2, [&](double e, double& x) {
    x = Get(e, kSecondWord);
    return !Eq(x, none);
  });
  return Leave(v2);
}

double sf23408(double v1, double v2) {
  VORN_ENTER(entry_tables, 23408, v1, v2);
  const double none = oVC(201479);
  ReadEntries(v1, v2, [&](double e, double& x) {
    x = Get(e, kFirstWord);
    return !Eq(x, none);
  });
  return Leave(v2);
}

double sf23397(double v1, double v2, double v3) {
  VORN_ENTER(entry_tables, 23397, v1, v2, v3);
  const double none = oVC(201499);
  ReadEntries(v1, v3, [&](double e, double& x) {
    if (!Eq(Get(e, kFirstWord), v2)) return false;
    x = Get(e, kSecondWord);
    return !Eq(x, none);
  });
  return Leave(v3);
}

double sf23388(double v1, double v2, double v3) {
  VORN_ENTER(entry_tables, 23388, v1, v2, v3);
  const double openShow = oVC(199540), closeShow = oVC(199695);
  const double out = v3;
  sfClearRing(out);
  sf25150(199490, openShow);
  double w = Ring();
  Walk(v2, [&](double k) {
    sf23397(v1, k, w);
    Walk(w, [&](double v) {
      sfApndVal(k, out);
      sfApndVal(v, out);
    });
  });
  sf25150(199685, closeShow);
  sDSR();
  Drop(w);
  return out;
}

double sf23377(double v1, double v2, double v3) {
  VORN_ENTER_WORD(23377, v1, v2, v3);
  (void)v1;  // any value: the copy does not read it
  sfCpyAry(v2, v3);
  return Leave(v3);
}

double sf23572(double v1, double v2) {
  VORN_ENTER_ANSWER(entry_tables, 23572, v1, v2);
  const double none = oVC(201497);
  double r = sf23491(v1);
  if (!Eq(r, none)) Holders(r, kReferTo, v2);
  sfUniqAry(v2);
  return Leave(r7s);
}

double sf23307(double v1) {
  VORN_ENTER(entry_tables, 23307, v1);
  const double start = oVC(200980), limit = oVC(201005);
  const double reachedIf = oVC(201030), reachedR = oVC(198742), shortIf = oVC(198616), shortR = oVC(196968);
  Answer ans;
  double W = start, R = Ring();
  sf23572(v1, R);
  Walk(R, [&](double x) { W = sfplus(W, Get(x, 108911)); });
  sfGeInt(W, limit);
  if (oifret == 1)
    ans.Set(reachedR, reachedIf);
  else
    ans.Set(shortR, shortIf);
  sDSR();
  Drop(R);
  return ans.Give();
}

double sf23362(double v1, double v2, double v3) {
  VORN_ENTER(entry_tables, 23362, v1, v2, v3);
  const double noRecord = oVC(196574), noObject = oVC(201423), noKind = oVC(201180), noObject2 = oVC(199321);
  const double noRecord2 = oVC(201418), noTable = oVC(196789);
  const double b = v2, out = v3;
  sfClearRing(out);
  double c = Ring(), k = Ring();
  sf23377(0, v1, c);
  [&] {
    if (Eq(b, noRecord)) return;
    double o = Get(b, 97737);
    if (Eq(o, noObject)) return;
    if (Eq(Get(o, 108574), noKind)) return;
    if (Eq(o, noObject2)) return;
    double r = sf23491(o);
    if (Eq(r, noRecord2)) return;
    double t = sf23290(r);
    if (Eq(t, noTable)) return;
    sf23307(r);
    if (oifret != 1) return;
    sf23408(t, k);
  }();
  if (Empty(k))
    sfCpyAry(c, out);
  else
    sfAryUnion(k, c, out);
  sDSR();
  Drop(c);
  Drop(k);
  return out;
}

double sf23749(double v1, double v2) {
  VORN_ENTER_ANSWER(entry_tables, 23749, v1, v2);
  const double none = oVC(199208);
  const double out = v2;
  double r = sf23491(v1);
  if (!Eq(r, none)) AddHolders(r, kReferTo, out);
  double X = Ring();
  sf22735(v1, X);
  Walk(X, [&](double x) { AddHolders(x, kReferToToo, out); });
  sfUniqAry(out);
  sDSR();
  Drop(X);
  return r7s;
}

double sf23738(double v1, double v2) {
  VORN_ENTER_ANSWER(entry_tables, 23738, v1, v2);
  const double selector = oVC(201159), mode = oVC(197695);
  const double out = v2;
  sfClearRing(out);
  double w = Ring(), recs = Ring(), nums = Ring();
  sf23749(v1, w);
  Walk(w, [&](double x) {
    sf22664(kListing, x, selector, mode, recs, nums);
    sfDelSubRings(nums);
    sfClearRing(nums);
    sfApA(recs, out);
  });
  sfUniqAry(out);
  sDSR();
  Drop(w);
  Drop(recs);
  Drop(nums);
  return r7s;
}

double sf22688(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER_ANSWER(entry_tables, 22688, v1, v2, v3, v4, v5, v6);
  const double noObject = oVC(205932), noObjectR = oVC(203815), noC = oVC(205756), noCR = oVC(202532);
  const double sel1 = oVC(204029), sel1S = oVC(205459), sel1M = oVC(201057);
  const double sel2 = oVC(200503), sel2S = oVC(203578), sel2M = oVC(205371);
  const double sel3S = oVC(200658), sel3M = oVC(202162);
  const double noN = oVC(205687), noNR = oVC(202562);
  const double a = v1, b = v2, c = v3, d = v4, out = v5;
  sfClearRing(out);
  double nums = Ring();
  bool listed = false;
  if (Eq(a, noObject)) {
    r7s = noObjectR;
  } else if (Eq(c, noC)) {
    r7s = noCR;
  } else if (Eq(b, sel1)) {
    r7s = sf22664(kListing, a, sel1S, sel1M, out, nums);
    listed = true;
  } else if (Eq(b, sel2)) {
    r7s = sf22664(kListing, a, sel2S, sel2M, out, nums);
    listed = true;
  } else if (!Eq(Get(d, 100516), 202033)) {
    r7s = sf22664(kListing, a, sel3S, sel3M, out, nums);
    listed = true;
  } else {
    double n = Get(c, 100666);
    if (Eq(n, noN)) {
      sfPrtWord(201834);
      r7s = noNR;
    } else {
      r7s = sf21194(n, a, out, v6);
    }
  }
  if (listed) sfDelSubRings(nums);
  sDSR();
  Drop(nums);
  return r7s;
}
