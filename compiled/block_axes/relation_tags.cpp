// Relation tags and the relation attributes of a pair of objects.
//
// A relation tag d between b and c is the pair of triples (b, d, 10802) and
// (c, d, 10802); every tag is listed under 98266 of 347392 and of 439510, the
// list that the partner search walks. The relation attributes of an object
// are its values under 447425 (as first object), 443525 (as second) and
// 440220 (shared with the other object).
#include "compiled/block_axes/block_axes.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace relation_tags {

using namespace library;


}  // namespace relation_tags

double sf29483(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(relation_tags, 29483, v1, v2, v3, v4, v5);
  const double none = oVC(439715), done = oVC(437325);
  Store(347392, kMembers, v4);
  Store(v2, v4, kYes);
  Store(v3, v4, kYes);
  Store(439510, kMembers, v4);
  Store(v1, 326806, v2);
  if (!Eq(v5, none)) Store(v2, 352988, v5);
  r7s = done;
  return Leave(r7s);
}

double sf31452(double v1, double v2) {
  VORN_ENTER_ANSWER(relation_tags, 31452, v1, v2);
  double T = Ring(), R = Ring(), H = Ring();
  Values(439510, kMembers, T);
  Walk(T, [&](double t) {
    if (!Eq(Get(v1, t), kYes)) return;
    Holders(kYes, t, H);
    Walk(H, [&](double o) {
      if (Eq(o, v1)) return;
      sf24752(o);
      if (oifret != 1) return;
      sfApndVal(o, R);
      sfUniqAry(R);
    });
  });
  sfCpyAry(R, v2);
  Drop(T);
  Drop(R);
  Drop(H);
  r7s = v2;
  return Leave(r7s);
}

double sf31439(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(relation_tags, 31439, v1, v2, v3);
  sfClearRing(v3);
  AddValues(v1, 447425, v3);
  AddValues(v2, 443525, v3);
  double A = Ring(), B = Ring(), S = Ring();
  Values(v1, 440220, A);
  Values(v2, 440220, B);
  // the shared values in the order of a's
  sfAryIntsct(A, B, S);
  sfApA(S, v3);
  sfUniqAry(v3);
  Drop(A);
  Drop(B);
  Drop(S);
  r7s = v3;
  return Leave(r7s);
}
