// The edges of a composite and the kind class of a shape.
//
// A composite holds its parts under 106226; an object without parts is a
// leaf, and a leaf is an edge when it holds its ends under 130911 or 130918.
// The edges are collected level by level, so an edge reached along two paths
// is listed twice. The part links are data of the store and may close a
// cycle; a walk whose depth passes the number of distinct objects it has met
// must have gone round one, and stops there with a report
// ("Er.PartCycleOvr"), as does a walk past kPartCap objects.
#include <unordered_set>

#include "compiled/topic_runs/shape_steps.h"

namespace composite_edges {

using namespace shape_steps;

// Objects a part walk takes in all before it stops and says so.
constexpr long kPartCap = 200000;

}  // namespace composite_edges

double sf26039(double v1) {
  VORN_ENTER(composite_edges, 26039, v1);
  const double rEnds = oVC(266402), ifEnds = oVC(274994), rCarried = oVC(273513), ifCarried = oVC(279099);
  const double rOther = oVC(272047), ifOther = oVC(268569);
  Answer ans;
  if (Holds(v1, 130911))
    ans.Set(rEnds, ifEnds);
  else if (Holds(v1, 130918))
    ans.Set(rCarried, ifCarried);
  else
    ans.Set(rOther, ifOther);
  sDSR();
  return ans.Give();
}

double sf25718(double v1, double v2) {
  VORN_ENTER(composite_edges, 25718, v1, v2);
  const double none = oVC(268088);
  {
    OwnRings own;
    sfClearRing(v2);
    if (!Eq(v1, none)) {
      double L = own.New(), N = own.New(), D = own.New();
      sfApndVal(v1, L);
      std::unordered_set<UL> met{CodeOf(v1)};
      long taken = 0;
      for (long depth = 0;; depth++) {
        sfClearRing(N);
        Walk(L, [&](double c) {
          taken++;
          Values(c, 106226, D);
          if (Empty(D)) {
            if (sfNot(sf26039(c)) == 0)
              sfApndVal(c, v2);
            else
              Show(269874);
          }
          sfApA(D, N);
        });
        if (Empty(N)) break;
        Walk(N, [&](double c) { met.insert(CodeOf(c)); });
        // a path down from v1 of depth + 2 objects with fewer distinct
        // objects met than that repeats one: the parts go round a cycle
        if (depth + 2 > (long)met.size() || taken + Len(N) > kPartCap) {
          ErMsgN("Er.PartCycleOvr=%ld", depth + 1);
          break;
        }
        sfCpyAry(N, L);
      }
    }
  }
  return Leave(v2);
}

double sf26203(double v1) {
  VORN_ENTER(composite_edges, 26203, v1);
  const double plainKind = oVC(256877), rPlain = oVC(256574), rEdge = oVC(259426), rCarried = oVC(256791);
  const double rOther = oVC(259432);
  double r7s = rOther;
  double k = Get(v1, 257630);
  if (Eq(k, plainKind))
    r7s = rPlain;
  else if (Eq(k, 256010) || Eq(k, 257993) || Eq(k, 257000))
    r7s = rEdge;
  else if (Eq(k, 260221) || Eq(k, 257637) || Eq(k, 257642))
    r7s = rCarried;
  return Leave(r7s);
}
