// Records as sets of attributes: copy, copy with two slots, delete, merge of
// their lists, the kind numbers of their members, and the verb an object
// names run on four arguments.
//
// A copy is a new anonymous object (sfNewRing). Of attribute 484954 (a list of
// attribute words) every value is copied in order; of every other attribute
// only the first value. A number attribute's value is stored again, so the
// copy holds a number variable of its own.
#include <vector>

#include "compiled/block_axes/block_axes.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"
#include "compiled/startup/startup.h"

namespace record_copy_words {

using namespace library;

constexpr double kScaled = 106627;
constexpr double kNumberLists[] = {106591, 106598, 106620};

}  // namespace record_copy_words

double sf32631(double v1) {
  VORN_ENTER(record_copy_words, 32631, v1);
  double A = Ring(), V = Ring();
  sfSelPlain(v1, A);
  double N = sfNewRing();
  Walk(A, [&](double t) {
    if (Eq(t, kExcluded)) {
      Values(v1, kExcluded, V);
      sf19567(N, kExcluded, V);
      return;
    }
    double x = Get(v1, t);
    // An attribute left without values has nothing to copy: cell 0 is no
    // value code, and only a number attribute keeps a value of 0.
    if (sfIsNumAtr(t) != 1 && CodeOf(x) == 0) return;
    Store(N, t, x);
  });
  sDSR();
  Drop(A);
  Drop(V);
  return N;
}

double sf32648(double v1, double v2, double v3) {
  VORN_ENTER(record_copy_words, 32648, v1, v2, v3);
  double N = sf32631(v3);
  sf21422(N, kSecond, v1);
  sf21422(N, kSubject, v2);
  return Leave(N);
}

double sf32638(double v1) {
  VORN_ENTER(record_copy_words, 32638, v1);
  const double done = oVC(487327);
  double A = Ring();
  sfSelPlain(v1, A);
  Walk(A, [&](double t) {
    if (sfIsNumAtr(t) == 1)
      sfDelAtr(v1, t);
    else
      sf18500(v1, t);
  });
  sf21844(v1);
  sfFreeIfEmpty(v1);
  sDSR();
  Drop(A);
  return done;
}

double sf32689(double v1, double v2, double v3, double v4) {
  VORN_ENTER(record_copy_words, 32689, v1, v2, v3, v4);
  // the two word lists, the eight number copies and the five merged lists
  double Wb = Ring(), Wc = Ring(), Mw = Ring();
  Values(v2, kIssuesCands, Wb);
  Values(v3, kIssuesCands, Wc);
  sfApA(Wb, Mw);
  sfApA(Wc, Mw);
  sf19567(v1, kIssuesCands, Mw);
  std::vector<double> numbers;
  for (double atr : kNumberLists) {
    double Nb = Ring(), Nc = Ring(), M = Ring();
    library::NumberCopy(v2, atr, Nb);
    library::NumberCopy(v3, atr, Nc);
    sfCpyAryN(Nb, M);
    sfCpyAryN2(Nc, M);
    sf19574(v1, atr, M);
    numbers.insert(numbers.end(), {Nb, Nc, M});
  }
  double Sb = Ring(), Sc = Ring(), Ms = Ring();
  library::NumberCopy(v2, kScaled, Sb);
  library::NumberCopy(v3, kScaled, Sc);
  sfCpyAryN(Sb, Ms);
  WalkCells(Sc, [&](double c, double) { sfApndNum(sfmulti(sfCellNum(c), v4), Ms); });
  sf19574(v1, kScaled, Ms);
  numbers.insert(numbers.end(), {Sb, Sc, Ms});
  sDSR();
  Drop(Wb);
  Drop(Wc);
  Drop(Mw);
  for (double r : numbers) Drop(r, true);
  return v1;
}

double sf32590(double v1, double v2) {
  VORN_ENTER(record_copy_words, 32590, v1, v2);
  const double none = oVC(487744);
  sfClearRing(v2);
  Walk(v1, [&](double x) {
    double k = Get(x, kSecondKind);
    if (sfNeInt(k, none), oifret != 1) return;
    sfApndVal(k, v2);
    sfUniqAry(v2);
  });
  return Leave(v2);
}

double sf32598(double v1, double v2) {
  VORN_ENTER(record_copy_words, 32598, v1, v2);
  double M = Ring();
  Values(v1, kSubRecords, M);
  sfClearRing(v2);
  sf32590(M, v2);
  sDSR();
  Drop(M);
  return v2;
}

double sf32616(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(record_copy_words, 32616, v1, v2, v3, v4, v5);
  const double none = oVC(485752), noVerb = oVC(485892);
  UL s = sMakeRing();
  if (s == 0) {  // a full store: nothing to run the verb with
    return Leave(noVerb);
  }
  for (double x : {v1, v2, v3, v4}) oANA(x, s);
  double v = Get(v5, kProgram);
  if (Eq(v, none)) {
    sfTrCRLF();
    sf22818(485842);
    sf22818(v5);
    r7s = noVerb;
  } else {
    oAA(CodeOf(v), s);
    r7s = sCallDVerb(s);
  }
  sDSR();
  Drop(s, true);
  return r7s;
}
