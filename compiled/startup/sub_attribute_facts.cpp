// Storing and deleting facts through sub-attribute words.
//
// Under its own requirement sf19717 stores the triple and sf19724 deletes it.
// Under any other requirement the fact goes to the sub-attributes of the
// attribute: the pattern query gives the values the object's sub-attributes
// hold under the requirement, and for each one equal to the given value every
// sub-attribute of the object that holds it (an attribute whose parent,
// 100606, is the given one) is stored again or deleted. sf19732 applies the
// fact list of word 124829, in groups of five (requirement, object,
// attribute, value and a fifth element not read), once per object linked to
// a start object.
#include "compiled/library/library.h"

namespace sub_attribute_facts {
using namespace library;

// Ring r := the attributes of o that hold v.
inline void AtrsHolding(double o, double v, double r) {
  sfClearRing(r);
  to = CodeOf(o);
  ta = oque;
  tv = CodeOf(v);
  oTP();
  UL keep = sSrMod;
  sSrMod = 0;
  tq2();
  sSrMod = keep;
  if (u1h != 0) sfApA(u1h, r);
  FreeTq3Rings();
}

// The fact (b, c, d) applied to the sub-attributes of c on b: `apply` runs on
// (b, x, v) for every sub-attribute x of c that b holds v under.
template <class F>
void ThroughSubAtrs(double a, double b, double c, double d, F&& apply) {
  double A = Ring(), E = Ring(), F2 = Ring();
  sf19236(a, b, c, 5, E, F2);
  Walk(E, [&](double v) {
    if (!Eq(v, d)) return;
    AtrsHolding(b, d, A);
    Walk(A, [&](double x) {
      if (Eq(Get(x, 100606), c)) apply(b, x, v);
    });
  });
  Drop(A);
  Drop(E);
  Drop(F2, true);
}
}  // namespace sub_attribute_facts

double sf19717(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(sub_attribute_facts, 19717, v1, v2, v3, v4);
  const double direct = oVC(121082);
  if (Eq(v1, direct))
    Store(v2, v3, v4);
  else
    ThroughSubAtrs(v1, v2, v3, v4, [](double o, double x, double v) { Store(o, x, v); });
  return Leave(r7s);
}

double sf19724(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(sub_attribute_facts, 19724, v1, v2, v3, v4);
  const double direct = oVC(121481);
  if (Eq(v1, direct))
    Delete(v2, v3, v4);
  else
    ThroughSubAtrs(v1, v2, v3, v4, [](double o, double x, double v) { Delete(o, x, v); });
  return Leave(r7s);
}

double sf19732(double v1) {
  VORN_ENTER_ANSWER(sub_attribute_facts, 19732, v1);
  const double emptyLen = oVC(124811), standsFor = oVC(124813);
  double L = Ring(), G = Ring();
  sf18718(v1, L);
  Walk(L, [&](double x) {
    if (Eq(Get(x, 104140), 104140)) return;
    sfCpyAry(124829, G);
    if (Eq(sfRingLen(G), emptyLen)) return;
    // groups of five; a last group cut short by the head is not applied
    LoopGuard g;
    double c = sfNextCell(G);
    for (;;) {
      double f[5];
      int k = 0;
      for (; k < 5; k++) {
        sfEqint(c, G);
        if (oifret == 1 || CodeOf(c) == 0) break;
        f[k] = sfCellVal2(c);
        c = WalkNext(c, G, g);
      }
      if (k < 5) break;
      double r = f[0];
      if (Eq(r, 124795)) r = standsFor;
      sf19717(r, f[1], f[2], f[3]);
    }
  });
  sDSR();
  Drop(L);
  Drop(G);
  return r7s;
}
