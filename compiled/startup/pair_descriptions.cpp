// Attribute-value pair descriptions and member closures.
//
// A pair ring holds an attribute code followed by a value code, pair after
// pair. The words describe an object by such pairs (its own, those of the
// objects above it, or those the pattern query answers), compare two
// descriptions, find the objects that hold every pair of one, and collect
// the members of an object through the member link 98266.
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"

namespace pair_descriptions {
using namespace library;
}  // namespace pair_descriptions

double sf19291(double v1, double v2) {
  VORN_ENTER(pair_descriptions, 19291, v1, v2);
  sfClearRing(v2);
  double T1 = Ring(), T2 = Ring(), T3 = Ring();
  sf19399(v1, T3);
  sfClearRing(T1);
  sfApndVal(v1, T1);
  sfApA(T3, T1);
  Walk(T1, [&](double x) {
    sfSelPairs(x, T2);
    sfApA(T2, v2);
  });
  double r7s = v2;
  sDSR();
  Drop(T1);
  Drop(T2);
  Drop(T3);
  return r7s;
}

double sf19298(double v1, double v2, double v3) {
  VORN_ENTER(pair_descriptions, 19298, v1, v2, v3);
  sfClearRing(v3);
  double P = Ring(), Q = Ring();
  sf19291(v1, P);
  sf19291(v2, Q);
  WalkPairs(P, [&](double x1, double y1) {
    WalkPairs(Q, [&](double x2, double y2) {
      sfAnd(sfEqint(x1, x2), sfEqint(y1, y2));
      if (oifret == 1) {
        sfApndVal(x1, v3);
        sfApndVal(y1, v3);
      }
    });
  });
  double r7s = v3;
  sDSR();
  Drop(P);
  Drop(Q);
  return r7s;
}

double sf19306(double v1, double v2) {
  VORN_ENTER(pair_descriptions, 19306, v1, v2);
  const double first = oVC(114441), firstIf = oVC(114666), step = oVC(10289), none = oVC(114791);
  double T = Ring(), H = Ring(), I = Ring();
  sfClearRing(T);
  double n = first;
  WalkPairs(v1, [&](double x, double y) {
    Holders(y, x, H);
    if (Eq(n, firstIf)) {
      sfApA(H, T);
    } else {
      sfAryIntsct(H, T, I);
      sfClearRing(T);
      sfCpyAry(I, T);
    }
    n = sfplus(n, step);
  });
  sfClearRing(v2);
  Walk(T, [&](double o) {
    double w = FirstHolder(o, 116034);
    sfApndVal(Eq(w, none) ? o : w, v2);
  });
  double r7s = v2;
  sDSR();
  Drop(T);
  Drop(H);
  Drop(I);
  return r7s;
}

double sf19323(double v1, double v2) {
  VORN_ENTER(pair_descriptions, 19323, v1, v2);
  const double keepKind = oVC(116588), skip = oVC(115321);
  sfClearRing(v2);
  double T = Ring();
  sfSelPlain(v1, T);
  Walk(T, [&](double x) {
    sf19313(x);
    if (oifret == 1) return;
    double y = x;
    sfNeInt(Get(x, 112901), keepKind);
    if (oifret == 1) y = Get(x, 100606);
    sf19313(y);
    if (oifret == 1) return;
    if (Eq(y, skip)) return;
    sfApndVal(y, v2);
  });
  double r7s = v2;
  sDSR();
  Drop(T);
  return r7s;
}

double sf19332(double v1, double v2, double v3) {
  VORN_ENTER(pair_descriptions, 19332, v1, v2, v3);
  const double none = oVC(115564);
  sfClearRing(v2);
  double T = Ring();
  Holders(v1, 100126, T);
  sf19159(T, 105040, 114913);
  Walk(T, [&](double r) {
    double p = Get(r, 100606);
    sfNeInt(p, none);
    if (oifret == 1) {
      sfApndVal(p, v2);
      sfApndVal(r, v3);
    }
  });
  double r7s = v2;
  sDSR();
  Drop(T);
  return r7s;
}

double sf19343(double v1, double v2) {
  VORN_ENTER(pair_descriptions, 19343, v1, v2);
  sfClearRing(v2);
  AddValues(v1, 116034, v2);
  AddValues(v1, 115575, v2);
  AddValues(v1, 115625, v2);
  return Leave(v2);
}

double sf19353(double v1, double v2) {
  VORN_ENTER(pair_descriptions, 19353, v1, v2);
  sfClearRing(v2);
  AddHolders(v1, 116034, v2);
  AddHolders(v1, 115575, v2);
  AddHolders(v1, 115625, v2);
  return Leave(v2);
}

double sf19360(double v1, double v2, double v3) {
  VORN_ENTER(pair_descriptions, 19360, v1, v2, v3);
  sfClearRing(v3);
  double T = Ring(), Rec = Ring(), S = Ring();
  sf19323(v2, T);
  sfApA(T, v3);
  sf19332(v2, T, Rec);
  sfApA(T, v3);
  sf19343(v2, S);
  Walk(S, [&](double o) {
    sf19323(o, T);
    sfApA(T, v3);
  });
  double r7s = v3;
  sDSR();
  Drop(T);
  Drop(Rec);
  Drop(S);
  return r7s;
}

double sf19367(double v1, double v2, double v3) {
  VORN_ENTER(pair_descriptions, 19367, v1, v2, v3);
  const double one = oVC(109253);
  sfClearRing(v3);
  double T = Ring(), R1 = Ring(), R2 = Ring();
  sf19360(v1, v2, T);
  Walk(T, [&](double x) {
    sfClearRing(R1);
    sfClearRing(R2);
    sf19284(v1, v2, x, 5, R1, R2);
    sfDelSubRings(R2);
    sfClearRing(R2);
    sfNeInt(sfRingLen(R1), one);
    if (oifret == 1) return;
    double v = First(R1);
    sfApndVal(x, v3);
    sfApndVal(v, v3);
  });
  double r7s = v3;
  sDSR();
  Drop(T);
  Drop(R1);
  Drop(R2, true);
  return r7s;
}

double sf19375(double v1, double v2, double v3, double v4) {
  VORN_ENTER(pair_descriptions, 19375, v1, v2, v3, v4);
  sfClearRing(v4);
  double P = Ring(), Q = Ring();
  sf19367(v1, v2, P);
  sf19367(v1, v3, Q);
  WalkPairs(P, [&](double x1, double y1) {
    WalkPairs(Q, [&](double x2, double y2) {
      sfAnd(sfEqint(x1, x2), sfEqint(y1, y2));
      if (oifret == 1) {
        sfApndVal(x1, v4);
        sfApndVal(y1, v4);
      }
    });
  });
  double r7s = v4;
  sDSR();
  Drop(P);
  Drop(Q);
  return r7s;
}

double sf19392(double v1, double v2, double v3) {
  VORN_ENTER(pair_descriptions, 19392, v1, v2, v3);
  const double first = oVC(116754), firstIf = oVC(117771), step = oVC(10289);
  double T = Ring(), I = Ring(), R1 = Ring(), R2 = Ring();
  sfClearRing(T);
  double n = first;
  WalkPairs(v2, [&](double x, double y) {
    sfClearRing(R1);
    sfClearRing(R2);
    sf19284(v1, 5, x, y, R1, R2);
    sfDelSubRings(R2);
    sfClearRing(R2);
    if (Eq(n, firstIf)) {
      sfApA(R1, T);
    } else {
      sfAryIntsct(R1, T, I);
      sfCpyAry(I, T);
    }
    n = sfplus(n, step);
  });
  sfCpyAry(T, v3);
  double r7s = v3;
  sDSR();
  Drop(T);
  Drop(I);
  Drop(R1);
  Drop(R2, true);
  return r7s;
}

double sf19436(double v1, double v2, double v3) {
  VORN_ENTER(pair_descriptions, 19436, v1, v2, v3);
  const double per = oVC(114145);
  double T = Ring();
  sf19375(v1, v2, v3, T);
  double r7s = sfdiv(sfRingLen(T), per);
  sDSR();
  Drop(T);
  return r7s;
}

double sf19413(double v1, double v2) {
  VORN_ENTER(pair_descriptions, 19413, v1, v2);
  const double none = oVC(115315);
  sfClearRing(v2);
  double F = Ring(), N = Ring(), V = Ring();
  sfApndVal(v1, F);
  // Each object enters the frontier once: member links that close a cycle
  // (or reach an object on two paths) add no further level.
  Visited seen;
  seen.Seen(v1);
  while (sfIsEmpty(F), oifret != 1) {
    Walk(F, [&](double x) {
      Values(x, 98266, V);
      if (Eq(First(V), none)) return;
      Walk(V, [&](double m) {
        sfApndVal(m, v2);
        if (!seen.Seen(m)) sfApndVal(m, N);
      });
    });
    sfClearRing(F);
    sfCpyAry(N, F);
    sfClearRing(N);
  }
  sfUniqAry(v2);
  double r7s = v2;
  sDSR();
  Drop(F);
  Drop(N);
  Drop(V);
  return r7s;
}

double sf19421(double v1, double v2) {
  VORN_ENTER(pair_descriptions, 19421, v1, v2);
  sfClearRing(v2);
  sfApndVal(v1, v2);
  double T = Ring();
  sf19413(v1, T);
  sfApA(T, v2);
  double r7s = v2;
  sDSR();
  Drop(T);
  return r7s;
}
