// Relation records of a choice: one per step of a choice record, from a
// source record and the next alternative (sf32825), and the one of the
// chosen alternative, built from the cause and effect pairs of the rule
// that proposed the action (sf32816).
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace choice_relations {

using namespace library;

// Ring r := the values of (o, a), or of (o, b) when (o, a) has none.
inline void PairsOf(double o, double a, double b, double r) {
  Values(o, a, r);
  if (Empty(r)) Values(o, b, r);
}

// A new action-kind record with the arguments and then one value per pair
// of ring pairs; 0 when the store is full.
inline double PairRecord(double first, double second, double pairs) {
  double K = sfNewRing();
  if (CodeOf(K) == 0) return 0.0;
  Store(K, 108574, 181023);
  Store(K, kSubject, first);
  Store(K, kSecond, second);
  WalkPairs(pairs, [&](double p, double q) { Store(K, p, q); });
  return K;
}

// A word and a value in the trace.
inline void TraceWord(double w, double x) {
  sfTrWord(w);
  sf22805(x);
}

}  // namespace choice_relations

double sf32825(double v1, double v2, double v3) {
  VORN_ENTER(choice_relations, 32825, v1, v2, v3);
  const double result = oVC(526673), noHead = oVC(534124), rNoHead = oVC(534399), rNotHead = oVC(534524),
               rNoLink = oVC(534649), noChoice = oVC(534774), rNoChoice = oVC(535674),
               noSecondVerb = oVC(537074), noU1 = oVC(528534), noU2 = oVC(529159), noAction = oVC(529659),
               step = oVC(10289);
  sfTrCRLF();
  sfTrWord(534074);
  sfClearRing(v3);
  double h = sf18557(v1);
  if (Eq(h, noHead)) {
    sf22818(534349);
    return Leave(rNoHead);
  }
  if (!Eq(h, v1)) return Leave(rNotHead);
  if (!Holds(v1, 134883)) return Leave(rNoLink);
  double P = Get(v1, 134883);
  if (Eq(P, noChoice)) {
    sf22818(535624);
    return Leave(rNoChoice);
  }
  TraceWord(535874, P);
  double m = First(v2);
  sfTrWord(536174);
  sf22812(m);
  sfTrWord(kEnd);
  double u = Get(m, kSecond), w = Get(m, kSubject), i = Get(P, 108133);
  sfTrWord(536599);
  for (double x : {u, w, i}) sf22805(x);
  double A = Ring();
  Values(P, 351842, A);
  sfTrWord(536774);
  sf22812(A);
  sfTrWord(kEnd);
  double v = sfNthVal(A, i);
  Drop(A);
  TraceWord(537024, v);
  double d = Get(P, 368170);
  double action = 0.0;
  if (!Eq(d, noSecondVerb)) {
    action = sfNewRing();
    if (CodeOf(action) != 0) {
      Store(action, 108574, 181023);
      Store(action, d, kYes);
      Store(action, kSubject, w);
      if (!Eq(u, noU1)) Store(action, kSecond, u);
      TraceWord(524923, action);
      sf22812(action);
      sfTrWord(kEnd);
    }
  }
  double alt = sfNewRing();
  double G = sfNewRing();
  if (CodeOf(alt) == 0 || CodeOf(G) == 0) return Leave(0.0);
  Store(alt, kSecondKind, v);
  Store(alt, kSubject, w);
  if (!Eq(u, noU2)) Store(alt, kSecond, u);
  TraceWord(525423, alt);
  sf22812(alt);
  sfTrWord(kEnd);
  Store(G, 97837, m);
  if (!Eq(d, noAction) && CodeOf(action) != 0) Store(G, kSubRecords, action);
  Store(G, kSubRecords, alt);
  TraceWord(526423, G);
  sfApndVal(G, v3);
  Store(P, 358700, G);
  ReplaceNumber(P, 108133, sfplus(i, step));
  return Leave(result);
}

double sf32816(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(choice_relations, 32816, v1, v2, v3, v4, v5);
  const double flagStart = oVC(533225), noEffects = oVC(536928), withK2 = oVC(531693), dropK2 = oVC(527393),
               listK2 = oVC(526013), result = oVC(532714), noCauses = oVC(535415), rejected = oVC(532642),
               m1 = oVC(536068), m2 = oVC(534917), m3 = oVC(534890), reject = oVC(529504),
               relation = oVC(531741), t1 = oVC(536395), t2 = oVC(533738), t3 = oVC(529693), t4 = oVC(536502),
               t5 = oVC(531864), t6 = oVC(532490), c1 = oVC(535240), c2 = oVC(536115), c3 = oVC(536865);
  auto traceOn = [](double s) { return Eq(g88690, s); };
  if (traceOn(t1)) {
    sfTrWord(534718);
    for (double x : {v1, v2, v3, v4}) sf22805(x);
    sfTrWord(525143);
    sf22812(v5);
    sfTrWord(kEnd);
  }
  double flag = flagStart;
  double C = Ring(), E = Ring(), L = Ring();
  auto leave = [&](double r) {
    Drop(C);
    Drop(E);
    Drop(L);
    return Leave(r);
  };
  PairsOf(v5, 94792, 94732, C);
  if (Empty(C)) return leave(noCauses);
  double K1 = PairRecord(v3, v2, C);
  if (traceOn(t2)) TraceWord(533212, K1);
  PairsOf(v5, 94822, 94762, E);
  double K2 = 0.0;
  if (Empty(E))
    flag = noEffects;
  else
    K2 = PairRecord(v3, v2, E);
  if (CodeOf(K2) != 0 && traceOn(t3)) TraceWord(533980, K2);
  double K3 = sfNewRing();
  if (CodeOf(K3) != 0) {
    Store(K3, kSecondKind, v4);
    Store(K3, kSubject, v3);
    Store(K3, kSecond, v2);
  }
  if (traceOn(t4)) TraceWord(535344, K3);
  if (Eq(flag, withK2) && CodeOf(K2) != 0) sfApndVal(K2, L);
  sfApndVal(K3, L);
  double r = sf32582(K1, L, m1, m2, m3);
  if (traceOn(t5)) TraceWord(528254, r);
  if (Eq(r, reject)) {
    sf32638(K1);
    if (Eq(flag, dropK2) && CodeOf(K2) != 0) sf32638(K2);
    sf32638(K3);
    return leave(rejected);
  }
  double G = sfNewRing();
  if (CodeOf(G) == 0) return leave(result);
  Store(G, 97837, K1);
  if (Eq(flag, listK2) && CodeOf(K2) != 0) Store(G, kSubRecords, K2);
  Store(G, kSubRecords, K3);
  Store(G, 333184, 125306);
  Store(G, 108911, relation);
  Store(G, 307681, 94253);
  Store(G, 315153, 94253);
  if (traceOn(t6)) {
    TraceWord(533865, G);
    TraceWord(534865, K1);
    double copy = sf32631(K1);
    TraceWord(532464, sf32582(copy, L, c1, c2, c3));
  }
  return leave(result);
}
