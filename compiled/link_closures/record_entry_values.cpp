// Record entry values and records from objects.
//
// A knowledge record lists its entries under 108930; an entry names itself
// under 100111 and holds a value under 100236 or a number under 108842. An
// entry whose value is word 174960 is open: its number is still to be found.
// A kind object lists its indexed entries under 141316; an indexed entry (or,
// failing that, its name word) gives a fixed value (108792) or a range from a
// start (108830) to an end (108824) over numbered positions.
//
// sf24704 fills the open entry of an object's record position by position
// until the verbs of the record's kinds give an answer; the positions end at
// a literal limit, and a step that never reaches it ends at a hard cap,
// reported. sf21764 builds a new record from the attributes of an object.
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/flag_walks.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace record_entry_values {

using namespace library;
using namespace flag_walks;

constexpr double kOpen = 174960;
constexpr double kFixed = 108792;

// The value of a range attribute: the entry's own, else its name word's,
// else the default.
inline double RangeValue(double e, double n, double atr, double dflt) {
  if (sfHasPlainVal(e, atr) == 1) return Get(e, atr);
  if (sfHasPlainVal(n, atr) == 1) return Get(n, atr);
  return dflt;
}

}  // namespace record_entry_values

double sf24614(double v1) {
  VORN_ENTER(record_entry_values, 24614, v1);
  const double start = oVC(220516), fStart = oVC(211362), fStop = oVC(219263), fHit = oVC(220756);
  double r7s = start;
  double es = Ring();
  Values(v1, kEntries, es);
  StopFlagWalkFrom(es, fStart, fStop, [&](double e, double& flag) {
    if (Eq(Get(e, kValue), kOpen)) {
      flag = fHit;
      r7s = Get(e, kName);
    }
  });
  Drop(es);
  return Leave(r7s);
}

double sf24624(double v1, double v2) {
  VORN_ENTER(record_entry_values, 24624, v1, v2);
  const double fStart = oVC(219394), fStop = oVC(219861), fHit = oVC(219986);
  double es = Ring();
  Values(v1, kEntries, es);
  double f = StopFlagWalkFrom(es, fStart, fStop, [&](double e, double& flag) {
    bool named = Eq(Get(e, kName), v2);
    bool open = Eq(Get(e, kValue), kOpen);
    if (named && open) flag = fHit;
  });
  Drop(es);
  sDSR();
  oifret = CodeOf(f);
  return f;
}

double sf24634(double v1) {
  VORN_ENTER(record_entry_values, 24634, v1);
  const double none = oVC(218030);
  const double rYes = oVC(221328), cYes = oVC(221323), rNo = oVC(221346), cNo = oVC(221333);
  Answer a;
  if (sfNeInt(sf24614(v1), none) == 1)
    a.Set(rYes, cYes);
  else
    a.Set(rNo, cNo);
  sDSR();
  return a.Give();
}

double sf24670(double v1, double v2) {
  VORN_ENTER(record_entry_values, 24670, v1, v2);
  const double dflt = oVC(219717);
  return Leave(RangeValue(v1, v2, kFixed, dflt));
}

double sf24678(double v1, double v2) {
  VORN_ENTER(record_entry_values, 24678, v1, v2);
  const double dflt = oVC(221341);
  return Leave(RangeValue(v1, v2, kAtOne, dflt));
}

double sf24686(double v1, double v2) {
  VORN_ENTER(record_entry_values, 24686, v1, v2);
  const double dflt = oVC(221658);
  return Leave(RangeValue(v1, v2, kAtZero, dflt));
}

double sf24695(double v1, double v2, double v3, double v4) {
  VORN_ENTER(record_entry_values, 24695, v1, v2, v3, v4);
  const double found0 = oVC(220107), none = oVC(219251), steps = oVC(219301), first = oVC(10300);
  double found = found0;
  double es = Ring();
  Values(v3, kIndexed, es);
  Walk(es, [&](double e) {
    if (Eq(Get(e, kName), v4)) found = e;
  });
  Drop(es);
  double r7s = 0.0;
  if (Eq(found, none)) {
    r7s = v1;
  } else {
    double end = sf24678(found, v4);
    double start = sf24686(found, v4);
    bool fixedHere = sfHasPlainVal(found, kFixed) == 1;
    bool fixedName = sfHasPlainVal(v4, kFixed) == 1;
    if (fixedHere || fixedName)
      r7s = sf24670(found, v4);
    else  // a step count of 0 is reported by sfdiv
      r7s = sfplus(start, sfmulti(sfdiv(sfminus(end, start), steps), sfminus(v2, first)));
  }
  return Leave(r7s);
}

double sf24704(double v1) {
  VORN_ENTER(record_entry_values, 24704, v1);
  const double mode0 = oVC(222675), answer0 = oVC(222680);
  const double noMarked = oVC(222685), noRec1 = oVC(222711), searchKind = oVC(222741), searchMode = oVC(222747);
  const double noRec2 = oVC(222774), noKind = oVC(222795), noName = oVC(222807), entryArg = oVC(222847);
  const double noEntry = oVC(222856), i0 = oVC(222902), step = oVC(10289), iEnd = oVC(222891);
  const double dflt = oVC(222907), modeA = oVC(222877), iA = oVC(222878), rA = oVC(222875);
  const double modeB = oVC(222864), rB = oVC(222865), notYet = oVC(222852);
  double mode = mode0, answer = answer0;
  auto fail = [&](double word) {
    sf22818(word);
    return Leave(answer);
  };
  double r = sf22744(v1);
  if (Eq(r, noMarked)) return fail(222701);
  double k1 = Get(r, kKnowRec);
  if (Eq(k1, noRec1)) return fail(222732);
  double t = Get(k1, kKind);
  bool searchable = Eq(t, searchKind);
  bool marked = Eq(Get(k1, 98686), 98686);
  if (!(searchable && marked)) return fail(222763);
  mode = searchMode;
  double k2 = Get(v1, kKnowRec);
  if (Eq(k2, noRec2)) return fail(222786);
  double u = Get(k2, kSecondKind);
  if (Eq(u, noKind)) return fail(222805);
  double n = sf24614(k2);
  if (Eq(n, noName)) return fail(222835);
  double e = sf18780(k2, entryArg, n);
  if (Eq(e, noEntry)) return fail(222888);
  double i = i0;
  for (long turns = 0;; turns++) {
    i = sfplus(i, step);
    // Out of positions: the open entry keeps the number 0, since no position
    // gave an answer.
    if (sfGeInt(i, iEnd) == 1 || turns >= kLoopCap) {
      if (turns >= kLoopCap) ErMsgN("Er.EntrySearchOvr=%ld", kLoopCap);
      sf22818(222887);
      sf21422(e, kNumber, 0.0);
      break;
    }
    double v = sf24695(dflt, i, u, n);
    sf21422(e, kNumber, v);
    sf18573(k2, u, v1);
    bool a = Eq(mode, modeA);
    bool b = Eq(i, iA);
    if (a && b)
      answer = rA;
    else if (Eq(mode, modeB))
      answer = rB;
    else
      answer = sf18573(k1, t, v1);
    if (sfNeInt(answer, notYet) == 1) {
      sf21422(e, kNumber, v);
      break;
    }
  }
  return Leave(answer);
}

double sf21764(double v1) {
  VORN_ENTER(record_entry_values, 21764, v1);
  const double noEntries = oVC(219989), none2 = oVC(223826), byKind1 = oVC(223831), none1 = oVC(223836);
  const double noKinds = oVC(223841), rNoKinds = oVC(223856);
  if (sfNeInt(Get(v1, kEntries), noEntries) == 1) {
    sfPrtWord(223824);
    return Leave(v1);
  }
  // The kinds are read before the record is taken, so that an object the
  // word turns away leaves no empty record behind.
  double k = Get(v1, kSecondKind);
  bool keep2 = sfNeInt(k, none2) == 1;
  double k2 = k, k1 = 0.0;
  bool keep1 = false;
  if (Eq(k, byKind1)) {
    k = Get(v1, kKind);
    k1 = k;
    keep1 = sfNeInt(k, none1) == 1;
  }
  if (Eq(k, noKinds)) {
    sfPrtWord(223850);
    return Leave(rNoKinds);
  }
  double rec = sfNewRing();
  if (keep2) Store(rec, kSecondKind, k2);
  if (keep1) Store(rec, kKind, k1);
  double atrs = Ring();
  sfSelPlain(v1, atrs);
  if (!Eq(Get(v1, kKind), 181023)) {
    double names = Ring();
    sf21742(v1, names);
    sfApA(names, atrs);
    Drop(names);
    sfUniqAry(atrs);
  }
  Walk(atrs, [&](double c) {
    bool kind1 = Eq(c, kKind);
    bool kind2 = Eq(c, kSecondKind);
    if (kind1 || kind2) return;
    double e = sfNewRing();
    Store(rec, kEntries, e);
    Store(e, kName, c);
    // A name of the kind that the object does not hold leaves its entry
    // with the name alone: there is no value to copy, and a stored 0 would
    // read as a value (or a number) that the object never had.
    if (sfHasPlainVal(v1, c) != 1) return;
    double v = Get(v1, c);
    Store(e, sfIsNumAtr(c) == 1 ? kNumber : kValue, v);
  });
  Drop(atrs);
  return Leave(rec);
}
