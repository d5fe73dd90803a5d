// Number lists kept under an owner by key, and the mark of a step record.
//
// An owner lists its entries under 249981; an entry holds its key under
// 250256 and its numbers under the number attribute 108531. The first entry
// with a key is the one read and written; a key without an entry reads as
// the default list of five numbers. The numbers handed to a caller are new
// number variables of the caller's ring; a word that reads a list only to
// find the entry frees them at once.
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"

namespace keyed_number_lists {

using namespace library;

constexpr UL kKeyedEntries = 249981, kKey = 250256, kNumbers = 108531;

// The entry of key k under owner o as sf25675 finds it; its numbers, read
// into a ring of the word's own, are freed again.
inline double EntryOf(double o, double k) {
  double t = Ring();
  double e = sf25675(o, k, t);
  Drop(t, true);
  return e;
}

// Takes entry v out of owner o's table: its key triple (o's key k), its
// numbers and the owner's triple, in this order.
inline void Detach(double o, double k, double v) {
  Delete(v, kKey, k);
  sfDelAtr(v, kNumbers);
  Delete(o, kKeyedEntries, v);
}

}  // namespace keyed_number_lists

double sf25675(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(keyed_number_lists, 25675, v1, v2, v3);
  const double noOwner = oVC(249135), rNoOwner = oVC(247201);
  const double start = oVC(247326), open = oVC(247551), notFound = oVC(247876), rDefault = oVC(248026);
  sfClearRing(v3);
  if (Eq(v1, noOwner)) {
    r7s = rNoOwner;
  } else {
    double E = Ring(), V = Ring();
    Values(v1, kKeyedEntries, E);
    double found = start;
    Walk(E, [&](double v) {
      if (sfNeInt(found, open) == 1) return;
      if (Eq(Get(v, kKey), v2)) {
        Values(v, kNumbers, V);
        sfCpyAryN(V, v3);
        found = v;
      }
    });
    Drop(E);
    Drop(V);
    if (Eq(found, notFound)) {
      sf26115(v3);
      r7s = rDefault;
    } else {
      r7s = found;
    }
  }
  return Leave(r7s);
}

double sf25668(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(keyed_number_lists, 25668, v1, v2, v3);
  const double noOwner = oVC(250307), none1 = oVC(252182), none2 = oVC(247331);
  if (Eq(v1, noOwner)) {
    sf22818(251932);
  } else {
    double e = EntryOf(v1, v2);
    if (sfAnd(sfNeInt(e, none1), sfNeInt(e, none2)) == 1) {
      sfDelAtr(e, kNumbers);
      sf19574(e, kNumbers, v3);
    } else {
      e = sfNewRing();
      Store(v1, kKeyedEntries, e);
      Store(e, kKey, v2);
      sf19574(e, kNumbers, v3);
    }
  }
  return Leave(r7s);
}

double sf25682(double v1, double v2) {
  VORN_ENTER_ANSWER(keyed_number_lists, 25682, v1, v2);
  const double noOwner = oVC(249736), none1 = oVC(250121), none2 = oVC(250246);
  bool done = false;
  if (sfNeInt(v1, noOwner) == 1) {
    double e = EntryOf(v1, v2);
    if (sfAnd(sfNeInt(e, none1), sfNeInt(e, none2)) == 1) {
      Detach(v1, v2, e);
      done = true;
    }
  }
  if (!done) {
    double E = Ring();
    Values(v1, kKeyedEntries, E);
    Walk(E, [&](double v) { Detach(v1, v2, v); });
    Drop(E);
  }
  return Leave(r7s);
}

double sf25661(double v1) {
  VORN_ENTER_ANSWER(keyed_number_lists, 25661, v1);
  sfPrtWord(249506);
  sfPrtRingWords(v1);
  double E = Ring(), N = Ring();
  Values(v1, kKeyedEntries, E);
  Walk(E, [&](double v) {
    sfPrtWord(250131);
    sfPrtCodeWord(Get(v, kKey));
    Values(v, kNumbers, N);
    sfPrtRingNums(N);
  });
  sDSR();
  Drop(E);
  Drop(N);
  return r7s;
}

double sf26115(double v1) {
  VORN_ENTER_WORD(26115, v1);
  const double n1 = oVC(254400), n2 = oVC(255193), n3 = oVC(254491), n4 = oVC(250663), n5 = oVC(252050);
  double r7s = 0.0;
  sfClearRing(v1);
  for (double n : {n1, n2, n3, n4, n5}) sfApndNum(n, v1);
  return Leave(r7s);
}

double sf26124(double v1) {
  VORN_ENTER_ANSWER(keyed_number_lists, 26124, v1);
  Store(v1, 105040, 112351);
  Store(v1, 161949, 161949);
  Store(v1, 251608, 251608);
  return Leave(r7s);
}
