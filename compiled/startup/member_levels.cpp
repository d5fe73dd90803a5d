// Member-link distances and closures.
//
// The values of (o, 98266) are the members of o; the objects that hold o
// under 98266 are the objects above it. The words count the member levels
// between two objects, down or up, and collect what lies above an object
// together with all members of each of those objects.
//
// The member link may close a cycle. The level counts end at their own limit
// literals, which a cycle reaches; a limit that the count can never meet (a
// step of 0, a limit the count passes by) would leave a cyclic walk running,
// so each also stops after kLevelCap levels and says so. The collection keeps
// the objects it has taken up, so each object above is followed once.
#include "compiled/library/library.h"

namespace member_levels {
using namespace library;

// More member levels than any database holds.
constexpr long kLevelCap = 1000;

// Ring to := the contents of ring from; from is left empty.
inline void MoveInto(double from, double to) {
  sfClearRing(to);
  sfCpyAry(from, to);
  sfClearRing(from);
}
}  // namespace member_levels

double sf20209(double v1, double v2) {
  VORN_ENTER_ANSWER(member_levels, 20209, v1, v2);
  const double start = oVC(137283), same = oVC(136068), notMember = oVC(137184), step = oVC(10289);
  const double limit = oVC(137809), atLimit = oVC(138256), noMembers = oVC(137679);
  double count = start;
  if (Eq(v1, v2)) {
    r7s = same;
    return Leave(r7s);
  }
  double F = Ring(), N = Ring(), V = Ring();
  sfApndVal(v1, F);
  for (long level = 1;; level++) {
    sfIsEmpty(F);
    if (oifret == 1) {
      r7s = notMember;
      break;
    }
    count = sfplus(count, step);
    sfGeInt(count, limit);
    if (oifret == 1) {
      sfPrtWord(138336);
      r7s = atLimit;
      break;
    }
    if (level > kLevelCap) {
      ErMsgN("Er.MemberLevelsOvr=%ld", kLevelCap);
      r7s = atLimit;
      break;
    }
    Walk(F, [&](double y) {
      Values(y, 98266, V);
      if (Eq(First(V), noMembers)) return;
      sfApA(V, N);
    });
    sfUniqAry(N);
    sfIsMember(v2, N);
    if (oifret == 1) {
      r7s = count;
      break;
    }
    MoveInto(N, F);
  }
  sDSR();
  Drop(F);
  Drop(N);
  Drop(V);
  return r7s;
}

double sf20297(double v1, double v2) {
  VORN_ENTER(member_levels, 20297, v1, v2);
  const double nobody = oVC(136823);
  double F = Ring(), N = Ring(), M = Ring(), H = Ring();
  sfClearRing(v2);
  sfApndVal(v1, F);
  // Each object above enters the frontier once, a1 never: where the member
  // link closes a cycle above a1 the walk runs out as on a tree.
  Visited seen;
  seen.Seen(v1);
  bool cycled = false;
  while (sfIsEmpty(F), oifret != 1) {
    Walk(F, [&](double y) {
      Holders(y, 98266, H);
      if (Eq(First(H), nobody)) return;
      Walk(H, [&](double x) {
        if (CodeOf(x) == CodeOf(v1)) cycled = true;
        if (!seen.Seen(x)) sfApndVal(x, N);
      });
      sfApA(H, v2);
      Walk(N, [&](double x) {
        sf19413(x, M);
        sfRemoveVal(v1, M);
        sfApA(M, v2);
      });
      sfUniqAry(v2);
    });
    sfUniqAry(N);
    MoveInto(N, F);
  }
  sfUniqAry(v2);
  // A cycle through a1 makes it an object above itself; it stays out all
  // the same.
  if (cycled) sfRemoveVal(v1, v2);
  double r7s = v2;
  sDSR();
  Drop(F);
  Drop(N);
  Drop(M);
  Drop(H);
  return r7s;
}

double sf20289(double v1, double v2) {
  VORN_ENTER(member_levels, 20289, v1, v2);
  sf20297(v1, v2);
  sfApndVal(v1, v2);
  return Leave(v2);
}

double sf20305(double v1, double v2) {
  VORN_ENTER_ANSWER(member_levels, 20305, v1, v2);
  const double start = oVC(139094), same = oVC(139895), runOut = oVC(139900), step = oVC(10289);
  const double limit = oVC(139909), atLimit = oVC(139918), nobody = oVC(139923);
  const double found0 = oVC(139932), foundSkip = oVC(139938), far = oVC(139943), foundSet = oVC(139955);
  const double foundIf = oVC(139962), floor = oVC(139974), floorTo = oVC(139986);
  double count = start;
  if (Eq(v1, v2)) {
    r7s = same;
    return Leave(r7s);
  }
  double F = Ring(), N = Ring(), H = Ring();
  sfApndVal(v1, F);
  for (long level = 1;; level++) {
    sfIsEmpty(F);
    if (oifret == 1) {
      r7s = runOut;
      break;
    }
    count = sfplus(count, step);
    if (Eq(count, limit)) {
      r7s = atLimit;
      break;
    }
    if (level > kLevelCap) {
      ErMsgN("Er.MemberLevelsOvr=%ld", kLevelCap);
      r7s = atLimit;
      break;
    }
    Walk(F, [&](double y) {
      Holders(y, 98266, H);
      if (Eq(First(H), nobody)) return;
      sfApA(H, N);
    });
    sfUniqAry(N);
    sfIsMember(v2, N);
    if (oifret == 1) {
      r7s = count;
      break;
    }
    double found = found0, d = 0.0;
    Walk(N, [&](double x) {
      if (Eq(found, foundSkip)) return;
      d = sf20209(x, v2);
      sfNeInt(d, far);
      if (oifret == 1) found = foundSet;
    });
    if (Eq(found, foundIf)) {
      count = sfminus(count, d);
      sfLeInt(count, floor);
      if (oifret == 1) count = floorTo;
      r7s = count;
      break;
    }
    MoveInto(N, F);
  }
  sDSR();
  Drop(F);
  Drop(N);
  Drop(H);
  return r7s;
}
