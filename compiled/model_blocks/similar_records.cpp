// Similar objects and the search for an equivalent record: the objects that
// share (attribute, value) pairs and serve as the value of a given attribute,
// the answers of the pairs combined by intersection or union; the objects
// similar to an object through its own pairs and through the related
// attributes of its attributes; those of them that the record comparer
// accepts, and the records that hold them; whether one of those records
// corresponds, both ways, to a ring of members; and a record's trace.
//
// Nothing is stored or deleted: the words fill their result rings and free
// the rings they make for themselves.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace similar_records {
using namespace model_steps;

inline constexpr UL kRelatedAttr = 472216;

// True when the record comparer accepts x against y: its verdict, left in
// global 88741, equals `accept`.
inline bool Accepted(double x, double y, double c, double e, double mode, double accept) {
  sf32460(x, y, c, e, mode);
  return Eq(g88741, accept);
}

}  // namespace similar_records

double sf32565(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(similar_records, 32565, v1, v2, v3, v4, v5);
  const double step = oVC(10289), first = oVC(566076), intersect = oVC(566398), unite = oVC(565147);
  const double noWeight = oVC(565816), noHolder = oVC(572275);
  double count = oVC(566124), flag = oVC(560850);
  double A = Ring(), T = Ring(), U = Ring(), X = Ring();
  WalkPairs(v1, [&](double k, double v) {
    if (sfIsNumAtr(k) == 1) return;
    double cls = Get(k, kAttrClass);
    if (!Eq(cls, 489790)) {
      if (!Eq(cls, kKind)) return;
      flag = oVC(561546);
      double w = sf32574(k, oVC(558628));
      if (Eq(w, noWeight)) {
        sfTrCRLF();
        sf22818(572027);
        sf22818(k);
        return;
      }
      if (Lt(w, v3)) return;
    }
    Holders(v, k, T);
    sfClearRing(U);
    Walk(T, [&](double o) {
      if (!Eq(FirstHolder(o, v2), noHolder)) sfApndVal(o, U);
    });
    sfUniqAry(U);
    if (Empty(U)) return;
    count = sfplus(count, step);
    if (Eq(count, first)) {
      sfClearRing(A);
      sfCpyAry(U, A);
      return;
    }
    if (Eq(v4, intersect)) sfAryIntsct(U, A, X);
    if (Eq(v4, unite)) sfAryUnion(U, A, X);
    sfClearRing(A);
    sfCpyAry(X, A);
  });
  sfClearRing(v5);
  sfCpyAry(A, v5);
  if (Eq(flag, oVC(566414))) sfClearRing(v5);
  for (double r : {X, U, T, A}) Drop(r);
  return Leave(v5);
}

double sf32551(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(similar_records, 32551, v1, v2, v3, v4);
  sfClearRing(v4);
  if (sfHasPlainVal(v1, kSecondKind) == 1) return Leave(r7s);
  double P = Ring(), Q = Ring(), D1 = Ring(), D2 = Ring();
  sfSelPairs(v1, P);
  sf32565(P, v2, v3, oVC(561990), D1);
  const double noRelated = oVC(565490);
  WalkPairs(P, [&](double k, double v) {
    double o = FirstHolder(k, kRelatedAttr);
    if (Eq(o, noRelated)) return;
    sfApndVal(o, Q);
    sfApndVal(v, Q);
    sf20765(Q);
  });
  sf32565(Q, kReferToToo, v3, oVC(566315), D2);
  sfCpyAry(D1, v4);
  sfApA(D2, v4);
  sfUniqAry(v4);
  for (double r : {D2, D1, Q, P}) Drop(r);
  return Leave(r7s);
}

double sf32530(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(similar_records, 32530, v1, v2, v3, v4, v5, v6);
  const double mode = oVC(564624), accept = oVC(565702);
  double S = Ring(), M = Ring();
  sf32551(v1, v2, v4, S);
  sfRemoveVal(v1, S);
  Walk(S, [&](double s) {
    if (Accepted(v1, s, v3, v5, mode, accept)) sfApndVal(s, M);
  });
  sfClearRing(v6);
  Walk(M, [&](double s) { AddHolders(s, v2, v6); });
  Drop(M);
  Drop(S);
  return Leave(v6);
}

double sf32582(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(similar_records, 32582, v1, v2, v3, v4, v5);
  double result = oVC(559805);
  const double done = oVC(567609);
  double C = Ring(), Kb = Ring(), Ky = Ring(), E = Ring(), R = Ring();
  sf32530(v1, kReferToToo, v3, v4, v5, C);
  sf32590(v2, Kb);
  Walk(C, [&](double y) {
    if (Eq(result, done)) return;
    sf32598(y, Ky);
    Values(y, kSubRecords, E);
    sfClearRing(R);
    double st = oVC(565170);
    // members to entries
    Walk(v2, [&](double z) {
      if (Eq(st, oVC(568346))) return;
      double kz = Get(z, kSecondKind);
      if (!Eq(kz, oVC(557886))) {
        if (!Eq(sfIsMember(kz, Ky), oVC(568221))) st = oVC(562528);
        return;
      }
      double flag = oVC(560403);
      Walk(E, [&](double w) {
        if (Eq(flag, oVC(567796)) || !Eq(Get(w, kSecondKind), oVC(559755))) return;
        if (Accepted(w, z, v3, v5, oVC(558752), oVC(559130))) {
          flag = oVC(566659);
          sfApndVal(w, R);
          sfApndVal(z, R);
        }
      });
      if (Eq(flag, oVC(560179))) st = oVC(562373);
    });
    if (Eq(st, oVC(560878))) return;
    // entries to members
    st = oVC(567821);
    Walk(E, [&](double w) {
      if (Eq(st, oVC(563309))) return;
      double kw = Get(w, kSecondKind);
      if (!Eq(kw, oVC(567466))) {
        if (!Eq(sfIsMember(kw, Kb), oVC(558377))) st = oVC(567861);
        return;
      }
      double flag = oVC(560334);
      Walk(v2, [&](double z) {
        if (Eq(flag, oVC(560459)) || !Eq(Get(z, kSecondKind), oVC(568341))) return;
        if (Eq(sf29217(w, z, R), oVC(567256)))
          flag = oVC(559278);
        else if (Accepted(w, z, v3, v5, oVC(563304), oVC(567741)))
          flag = oVC(561123);
      });
      if (Eq(flag, oVC(562239))) st = oVC(563332);
    });
    if (Eq(st, oVC(558235))) result = oVC(560623);
  });
  for (double r : {R, E, Ky, Kb, C}) Drop(r);
  return Leave(result);
}

double sf35254(double v1) {
  VORN_ENTER(similar_records, 35254, v1);
  sfTrCRLF();
  sfTrWord(571335);
  sf22805(v1);
  double L = Ring();
  for (const auto& pair : {std::pair<UL, UL>{kReferToToo, 571340}, {kSubRecords, 571345}}) {
    const UL label = pair.second;
    Values(v1, pair.first, L);
    Walk(L, [&](double v) {
      sfTrCRLF();
      sfTrWord(label);
      sf22812(v);
      sfTrWord(135084);
    });
  }
  Drop(L);
  return Leave(oVC(571347));
}
