// Knowledge-record printers and the record from an object's attributes.
//
// sf18753 shows a knowledge record on the screen and sf22845 writes it to
// the trace file; both return the record and change nothing in the store.
// sf25371 turns a plain object into a knowledge record: a new object with
// the object's kind and one entry per attribute (a compound object, of kind
// 181023, has its kind attributes copied instead).
#include "compiled/block_axes/block_axes.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace record_printers {

using namespace library;

// The entry of x on record R: a new entry object with x as its name and the
// object's value of x, under 108842 for a number attribute, else 100236.
inline void MakeEntry(double R, double a, double x) {
  double e = sfNewRing();
  if (CodeOf(e) == 0) return;
  Store(R, 108930, e);
  Store(e, 100111, x);
  Store(e, sfIsNumAtr(x) == 1 ? 108842 : 100236, Get(a, x));
}

// x passes the listed-word test, or is the subject 135140 or the second
// word 135113.
inline bool EntryWord(double x) {
  sf24765(x);
  return oifret == 1 || Eq(x, 135140) || Eq(x, 135113);
}

}  // namespace record_printers

double sf18753(double v1) {
  VORN_ENTER(record_printers, 18753, v1);
  // A record without an entry list, and a kind that is not set, read as 0.
  const double noList = 0.0, noKind = 0.0;
  double r7s = v1;
  sfTrWord(440246);
  sf22805(v1);
  if (Eq(Get(v1, 108930), noList)) {
    sfPrtWord(155427);
    sfPrtRingWords(v1);
  } else {
    sfPrtWord(228395);
    sfPrtRingWords(v1);
    for (double kindAtr : {108574.0, 108596.0}) {
      double k = Get(v1, kindAtr);
      if (!Eq(k, noKind)) {
        sfPrtWord(kindAtr);
        sfPrtCodeWord(k);
      }
    }
    double E = Ring(), S = Ring();
    Values(v1, 108930, E);
    Walk(E, [&](double e) {
      sfPrtWord(Get(e, 100111));
      if (sfHasPlainVal(e, 100236) == 1) sfPrtWord(Get(e, 100236));
      if (sfHasPlainVal(e, 108842) == 1) {
        sfPrtWord(440428);
        sfPrtReal(Get(e, 108842));
      }
      Values(e, 100761, S);
      Walk(S, [](double v) {
        sfPrtWord(233581);
        sfPrtCodeWord(v);
        sfPrtRingWords(v);
      });
    });
    Drop(S);
    Drop(E);
  }
  return Leave(r7s);
}

double sf22845(double v1) {
  VORN_ENTER(record_printers, 22845, v1);
  const double noList = oVC(444502);
  double r7s = v1;
  sfTrWord(440246);
  sf22805(v1);
  if (Eq(Get(v1, 108930), noList)) {
    sfTrWord(155427);
    sf25011(v1);
  } else {
    sfTrWord(228395);
    sf25011(v1);
    double E = Ring(), S = Ring(), K = Ring();
    Values(v1, 108930, E);
    sfTrWord(446183);
    Walk(E, [&](double e) {
      sfTrWord(Get(e, 100111));
      if (sfHasPlainVal(e, 100236) == 1) sf25018(Get(e, 100236));
      if (sfHasPlainVal(e, 108842) == 1) {
        sfTrWord(440428);
        sfTrReal(Get(e, 108842));
      }
      Values(e, 100761, S);
      Walk(S, [](double v) {
        sfTrWord(233581);
        sf22805(v);
        sf22812(v);
      });
    });
    sfTrWord(230983);
    sf24722(v1, 223338, K);
    sf22812(K);
    sfTrWord(230943);
    Drop(K);
    Drop(S);
    Drop(E);
  }
  return Leave(r7s);
}

double sf25371(double v1) {
  VORN_ENTER_ANSWER(record_printers, 25371, v1);
  const double noList = oVC(447433), no96 = oVC(445568), via74 = oVC(440522), no74 = oVC(443647);
  const double noKind = oVC(443449), rNoKind = oVC(440903);
  const double copyLevel = oVC(445338), markLevel = oVC(437084);
  // Both refusals are made before the record is: a refused object leaves
  // nothing behind in the store.
  if (!Eq(Get(v1, 108930), noList)) {
    sfPrtWord(223824);
    r7s = v1;
    return Leave(r7s);
  }
  double k96 = Get(v1, 108596), k = k96, k74 = 0.0;
  bool via = Eq(k96, via74);
  if (via) k = k74 = Get(v1, 108574);
  if (Eq(k, noKind)) {
    sfPrtWord(223850);
    r7s = rNoKind;
    return Leave(r7s);
  }
  double R = sfNewRing();
  if (CodeOf(R) == 0) {  // a full store: no record
    return Leave(r7s);
  }
  if (!Eq(k96, no96)) Store(R, 108596, k96);
  if (via && !Eq(k74, no74)) Store(R, 108574, k74);
  double A = Ring();
  sfSelPlain(v1, A);
  if (Eq(Get(v1, 108574), 181023)) {
    Walk(A, [&](double x) {
      if (Eq(x, 108574) || Eq(x, 108596)) return;
      if (AtLevel(copyLevel)) {
        sf24752(x);
        if (oifret == 1)
          Store(R, x, Get(v1, x));
        else if (EntryWord(x))
          MakeEntry(R, v1, x);
        return;
      }
      if (EntryWord(x)) {
        MakeEntry(R, v1, x);
        return;
      }
      sf24752(x);
      if (oifret == 1) {
        double v = Get(v1, x);
        sfTrWord(447213);
        sfTrWord(x);
        Store(R, x, v);
        sfTrWord(447838);
        sfTrWord(v);
      }
    });
  } else {
    double T = Ring();
    sf21742(v1, T);
    sfApA(T, A);
    sfUniqAry(A);
    Drop(T);
    Walk(A, [&](double x) {
      if (Eq(x, 108574) || Eq(x, 108596)) return;
      if (AtLevel(markLevel) && !EntryWord(x)) {
        sf19313(x);
        if (oifret == 1) return;
      }
      MakeEntry(R, v1, x);
    });
  }
  Drop(A);
  r7s = R;
  return Leave(r7s);
}
