// Knowledge records: entries, indexed entries and the record of an object.
//
// A record R lists its entries under 108930; an entry E holds its name under
// 100111 and its datum under 108842 (a number, when the name carries the
// number mark 148320) or under 100236 (a word). The record's kind K lists
// indexed entries under 141316: a name (100111) and a position (108836).
// An object reaches its record through 97737. Entries and indexed entries are
// fresh objects made with sfNewRing and stay in the store; the builders stop
// making them when the store is full (sfNewRing gives 0 and has reported it),
// so no triple is ever stored on the cell 0.
#include "compiled/record_entries/entry_steps.h"

namespace know_records {

using namespace entry_steps;

// Ring out := the names (100111) of the values of (o, a), leaving out names
// equal to `skip` when one is given.
inline void NamesOf(double o, double a, double out, const double* skip) {
  double E = Ring();
  Values(o, a, E);
  Walk(E, [&](double e) {
    double n = Get(e, 100111);
    if (skip != nullptr && Eq(n, *skip)) return;
    sfApndVal(n, out);
  });
  Drop(E);
}

// The record of object a when it has a kind under `atr`: [noRec] gives
// rNoRec, a record whose kind equals [noKind] gives rNoKind.
inline double RecordByKind(double a, double atr, double noRec, double rNoRec, double noKind, double rNoKind) {
  double k = Get(a, 97737);
  if (Eq(k, noRec)) return rNoRec;
  if (Eq(Get(k, atr), noKind)) return rNoKind;
  return k;
}

// Stores the kinds of `from` (108574, 108596) on N unless they equal the
// no-kind values.
inline void CopyKinds(double from, double N, double no74, double no96) {
  double k = Get(from, 108574);
  if (!Eq(k, no74)) Store(N, 108574, k);
  k = Get(from, 108596);
  if (!Eq(k, no96)) Store(N, 108596, k);
}

// The datum of entry e named n: a number under 108842 when the name carries
// the number mark, else a word under 100236.
inline void SetDatum(double e, double n, double c) {
  if (Marked(n, 148320))
    sf21422(e, 108842, c);
  else
    sf21422(e, 100236, c);
}

}  // namespace know_records

double sf21137(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(know_records, 21137, v1, v2, v3);
  const double start = oVC(157634), step = oVC(10289);
  double P = start;
  bool full = false;
  Walk(v3, [&](double x) {
    if (full) return;
    double E = sfNewRing();
    if (CodeOf(E) == 0) {
      full = true;
      return;
    }
    Store(v1, 108930, E);
    Store(E, 100111, x);
    double I = sfNewRing();
    if (CodeOf(I) == 0) {
      full = true;
      return;
    }
    Store(v2, 141316, I);
    P = sfplus(P, step);
    Store(I, 100111, x);
    Store(I, 108836, P);
  });
  return Leave(r7s);
}

double sf21185(double v1) {
  VORN_ENTER_ANSWER(know_records, 21185, v1);
  const double noCopy = oVC(157633), first = oVC(157658), firstIdx = oVC(157683), step = oVC(10289);
  double W = Ring(), Q = Ring(), Q2 = Ring();
  double k = Get(v1, 97737);
  if (!Eq(noCopy, 151448)) {
    Values(k, 108930, W);
    Walk(W, [&](double e) {
      double n = Get(e, 100111), v = Get(e, 100236);
      sf19313(n);
      if (oifret == 1) return;  // a private name is not copied
      sfApndVal(n, Q2);
      sfApndVal(v, Q2);
    });
    sfCpyAry(Q2, Q);
  }
  double N = sfNewRing(), M = sfNewRing();
  if (CodeOf(N) != 0 && CodeOf(M) != 0) {
    Store(N, 99806, 99084);
    Store(N, 100306, k);
    Store(N, 99956, M);
    double P = first;
    bool full = false;
    WalkPairs(Q, [&](double n, double v) {
      double E = full ? 0.0 : sfNewRing();
      if (CodeOf(E) == 0) {
        full = true;
        return;
      }
      Store(N, 108930, E);
      Store(E, 100111, n);
      Store(E, 100236, v);
      Store(E, 108836, P);
      P = sfplus(P, step);
    });
    Store(N, 100481, v1);
    Store(M, 99961, 153603);
    P = firstIdx;
    WalkPairs(Q, [&](double n, double) {
      double I = full ? 0.0 : sfNewRing();
      if (CodeOf(I) == 0) {
        full = true;
        return;
      }
      Store(M, 141316, I);
      Store(I, 100111, n);
      Store(I, 108836, P);
      P = sfplus(P, step);
    });
  }
  r7s = N;
  sDSR();
  Drop(W);
  Drop(Q);
  Drop(Q2);
  return r7s;
}

double sf21211(double v1, double v2, double v3) {
  VORN_ENTER(know_records, 21211, v1, v2, v3);
  const double start = oVC(157645), byName = oVC(159779), hit = oVC(159784);
  const double none = oVC(159789), rNone = oVC(159798);
  const FirstMatch L = FirstMatchLits();
  double r7s = 0.0;
  double E = Ring();
  Values(v1, 141316, E);
  double F = start, last = 0.0;
  bool examined = false;
  if (Eq(v2, byName))
    FirstMatchWalk(E, F, L, [&](double I) {
      last = I;
      examined = true;
      if (Eq(Get(I, 100111), v3)) F = hit;
    });
  // Without an entry examined (another mode, or a kind without indexed
  // entries) there is no entry to give: the not-found answer stands for it.
  if (Eq(F, none) || !examined) {
    oifret = 1;
    r7s = rNone;
  } else {
    r7s = last;
  }
  sDSR();
  Drop(E);
  return r7s;
}

double sf18550(double v1, double v2) {
  VORN_ENTER(know_records, 18550, v1, v2);
  const double start = oVC(166173), stop = oVC(166899), hit = oVC(168687), none = oVC(168777);
  double r7s = none;
  double E = Ring();
  Values(v1, 141316, E);
  double F = start;
  StopFlagWalk(E, F, stop, [&](double I) {
    if (Eq(Get(I, 108836), v2)) {
      r7s = Get(I, 100111);
      F = hit;
    }
  });
  sDSR();
  Drop(E);
  return r7s;
}

double sf21627(double v1, double v2) {
  VORN_ENTER_ANSWER(know_records, 21627, v1, v2);
  const double skip = oVC(160864);
  sfClearRing(v2);
  NamesOf(v1, 141316, v2, &skip);
  return Leave(r7s);
}

double sf21430(double v1, double v2) {
  VORN_ENTER_ANSWER(know_records, 21430, v1, v2);
  sfClearRing(v2);
  NamesOf(v1, 108930, v2, nullptr);
  return Leave(r7s);
}

double sf21742(double v1, double v2) {
  VORN_ENTER_ANSWER(know_records, 21742, v1, v2);
  const double noKind = oVC(167456), noRec = oVC(169235), skip = oVC(166103);
  const double noKind2 = oVC(168631), noRec2 = oVC(163635), skip2 = oVC(169045);
  sfClearRing(v2);
  bool done = false;
  double k = Get(v1, 108596);
  if (!Eq(k, noKind)) {
    double g = FirstHolder(k, 99956);
    if (!Eq(g, noRec)) {
      NamesOf(g, 108930, v2, &skip);
      done = true;
    }
  }
  if (!done) {
    k = Get(v1, 108574);
    if (!Eq(k, noKind2)) {
      double g = FirstHolder(k, 101006);
      if (!Eq(g, noRec2)) NamesOf(g, 108930, v2, &skip2);
    }
  }
  return Leave(r7s);
}

double sf21218(double v1, double v2) {
  VORN_ENTER(know_records, 21218, v1, v2);
  (void)v2;  // not read
  const double noRec = oVC(160119), rNoRec = oVC(158660), no96 = oVC(158685), no74 = oVC(158710);
  const double rNoKind = oVC(158775);
  double r7s = 0.0;
  double k = Get(v1, 97737);
  if (Eq(k, noRec)) {
    r7s = rNoRec;
  } else {
    double x = Get(k, 108596);
    if (!Eq(x, no96)) {
      r7s = x;
    } else {
      double y = Get(k, 108574);
      r7s = Eq(y, no74) ? rNoKind : y;
    }
  }
  return Leave(r7s);
}

double sf21490(double v1) {
  VORN_ENTER(know_records, 21490, v1);
  const double noRec = oVC(158997), rNoRec = oVC(160424), noKind = oVC(158146), rNoKind = oVC(158640);
  return Leave(RecordByKind(v1, 108596, noRec, rNoRec, noKind, rNoKind));
}

double sf21497(double v1) {
  VORN_ENTER(know_records, 21497, v1);
  const double noRec = oVC(160508), rNoRec = oVC(158916), noKind = oVC(160548), rNoKind = oVC(155997);
  return Leave(RecordByKind(v1, 108574, noRec, rNoRec, noKind, rNoKind));
}

double sf21945(double v1) {
  VORN_ENTER_ANSWER(know_records, 21945, v1);
  const double no74 = oVC(164057), no96 = oVC(164062);
  double S = Ring();
  double N = sfNewRing();
  if (CodeOf(N) != 0) {
    sfSelPlain(v1, S);
    Walk(S, [&](double x) {
      sf19313(x);
      if (oifret == 1) return;
      Store(N, x, Get(v1, x));
    });
    CopyKinds(v1, N, no74, no96);
  }
  r7s = N;
  sDSR();
  Drop(S);
  return r7s;
}

double sf21954(double v1) {
  VORN_ENTER_ANSWER(know_records, 21954, v1);
  const double skip = oVC(164092), no74 = oVC(163147), no96 = oVC(163272);
  double E = Ring();
  double N = sfNewRing();
  if (CodeOf(N) != 0) {
    Values(v1, 108930, E);
    Walk(E, [&](double e) {
      double n = Get(e, 100111);
      if (Eq(n, skip)) return;
      sf19313(n);
      if (oifret == 1) return;
      Store(N, n, Get(e, 136095));
    });
    CopyKinds(v1, N, no74, no96);
  }
  r7s = N;
  sDSR();
  Drop(E);
  return r7s;
}

double sf21505(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(know_records, 21505, v1, v2, v3);
  const double noName = oVC(160220), start = oVC(160596), stop = oVC(155824);
  const double hit = oVC(159469), none = oVC(160218);
  sfClearRing(157534);
  if (!Eq(v2, noName)) {
    double E = Ring();
    Values(v1, 108930, E);
    double F = start;
    StopFlagWalk(E, F, stop, [&](double e) {
      if (!Eq(Get(e, 100111), v2)) return;
      F = hit;
      sf21422(e, 100111, v2);
      SetDatum(e, v2, v3);
    });
    if (Eq(F, none)) {
      double e = sfNewRing();
      if (CodeOf(e) != 0) {
        Store(v1, 108930, e);
        Store(e, 100111, v2);
        SetDatum(e, v2, v3);
      }
    }
    Drop(E);
  }
  return Leave(r7s);
}

double sf21514(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(know_records, 21514, v1, v2, v3);
  const double noRec = oVC(159693), rNoRec = oVC(161301), rSet = oVC(161306);
  double r = sf21490(v1);
  if (Eq(r, noRec)) {
    r7s = rNoRec;
  } else {
    sf21505(r, v2, v3);
    r7s = rSet;
  }
  return Leave(r7s);
}
