// Chain walks over the link attribute 104685.
//
// The parent of x is the first object that holds x under 104685. The walks
// go up from an object through its parents (sf18557 to the chain end,
// sf21912 to a collect-marked ancestor, sf21921 to a given object, sf21936
// and sf21929 collecting what they meet, sf18684 to an inherited value) or
// over the objects linked below it (sf22423).
//
// The counted walks stop at their literal limits; a count that never reaches
// its limit (a step of 0) is held by a hard cap of kLoopCap steps, reported
// with "...Ovr". sf18684 counts nothing: it keeps the objects it has passed
// and stops, reported, where the links close a cycle.
#include "compiled/record_entries/chain_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"

namespace chain_walks {

using namespace library;
using library::Marked;

// One more step of a counted climb: false, reported, past the hard cap.
inline bool UnderCap(long& steps, const char* tag) {
  if (++steps <= kLoopCap) return true;
  ErMsgN(tag, steps);
  return false;
}

}  // namespace chain_walks

double sf18557(double v1) {
  VORN_ENTER_ANSWER(chain_walks, 18557, v1);
  const double count0 = oVC(165600), none = oVC(166893), rNone = oVC(167518);
  const double noParent = oVC(168407), rNoParent = oVC(168732), step = oVC(10289);
  const double limit = oVC(168857), rLong = oVC(166411);
  double count = count0, x = v1;
  long steps = 0;
  if (Eq(x, none)) {
    r7s = rNone;
  } else {
    for (;;) {
      if (Marked(x, 104140)) {
        r7s = x;
        break;
      }
      x = Parent(x);
      if (Eq(x, noParent)) {
        r7s = rNoParent;
        break;
      }
      count = sfplus(count, step);
      if (sfGtReal(count, limit) == 1 || !UnderCap(steps, "Er.ChainEndOvr=%ld")) {
        sfPrtWord(135794);
        r7s = rLong;
        break;
      }
    }
  }
  return Leave(r7s);
}

double sf21912(double v1) {
  VORN_ENTER_ANSWER(chain_walks, 21912, v1);
  const double count0 = oVC(158135), limit = oVC(161191), rLimit = oVC(160429);
  const double step = oVC(10289), rEnd = oVC(162181);
  double x = v1, count = count0;
  long steps = 0;
  for (;;) {
    if (sfGeInt(count, limit) == 1 || !UnderCap(steps, "Er.MarkedAncestorOvr=%ld")) {
      r7s = rLimit;
      break;
    }
    x = Parent(x);
    count = sfplus(count, step);
    if (Marked(x, 161949)) {
      r7s = x;
      break;
    }
    if (Marked(x, 104140)) {
      r7s = rEnd;
      break;
    }
  }
  return Leave(r7s);
}

double sf21921(double v1, double v2) {
  VORN_ENTER(chain_walks, 21921, v1, v2);
  const double noA = oVC(163045), noB = oVC(163050), blockA = oVC(163072);
  const double count0 = oVC(163038), limit = oVC(163084), step = oVC(10289), block = oVC(163089);
  double r7s = 90337;
  bool skip = Eq(v1, noA) || Eq(v2, noB) || Eq(v1, v2);
  if (!skip) {
    double s = Get(v1, 100296);
    skip = Eq(s, 90337) || Eq(s, blockA);
  }
  if (!skip) {
    double x = v1, count = count0;
    long steps = 0;
    for (;;) {
      if (sfGeInt(count, limit) == 1 || !UnderCap(steps, "Er.AboveTestOvr=%ld")) break;
      x = Parent(x);
      count = sfplus(count, step);
      double s = Get(x, 100296);
      if (Eq(s, 90337) || Eq(s, block)) break;
      if (Eq(x, v2)) {
        r7s = 103510;
        break;
      }
    }
  }
  return Leave(r7s);
}

double sf21936(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(chain_walks, 21936, v1, v2, v3);
  const double noA = oVC(163700), noB = oVC(163705), count0 = oVC(163695), limit = oVC(163726);
  const double noEntry = oVC(163748), noName = oVC(163755), step = oVC(10289);
  sfClearRing(v3);
  if (!(Eq(v1, noA) || Eq(v2, noB) || Eq(v1, v2))) {
    double x = v1, count = count0;
    long steps = 0;
    while (sfLtInt(count, limit) == 1 && UnderCap(steps, "Er.PathPairsOvr=%ld")) {
      if (Eq(Get(x, 163746), 158256)) {
        double e = Get(x, 157280);
        if (!Eq(e, noEntry)) {
          double n = Get(e, 100111), v = Get(e, 136095);
          if (!Eq(n, noName)) {
            sfApndVal(n, v3);
            sfApndVal(v, v3);
          }
        }
      }
      x = Parent(x);
      count = sfplus(count, step);
      if (Eq(x, 163782)) break;
    }
  }
  return Leave(r7s);
}

double sf21929(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER_ANSWER(chain_walks, 21929, v1, v2, v3, v4, v5, v6);
  const double noA = oVC(164596), noB = oVC(167401), rNo = oVC(164970), rSame = oVC(166179);
  const double count0 = oVC(166404), limit = oVC(166354), rLimit = oVC(164539);
  const double noRecA = oVC(166004), noRecB = oVC(167095), rMarkedB = oVC(167345);
  const double noVal = oVC(169598), noRecE = oVC(166276), rB = oVC(165131), step = oVC(10289);
  sfClearRing(v3);
  sfClearRing(v4);
  sfClearRing(v5);
  sfClearRing(v6);
  if (Eq(v1, noA) || Eq(v2, noB)) {
    r7s = rNo;
  } else if (Eq(v1, v2)) {
    r7s = rSame;
  } else {
    double x = v1, count = count0;
    long steps = 0;
    for (;;) {
      if (sfGeInt(count, limit) == 1 || !UnderCap(steps, "Er.RecordsBetweenOvr=%ld")) {
        r7s = rLimit;
        break;
      }
      if (Eq(x, v1) && Marked(x, 161949)) {
        double r = Get(x, 97737);
        if (!Eq(r, noRecA)) sfApndVal(r, v6);
      }
      if (Eq(x, v2) && Marked(x, 161949)) {
        double r = Get(x, 97737);
        if (!Eq(r, noRecB)) sfApndVal(r, v3);
        r7s = rMarkedB;
        break;
      }
      double d = Get(x, 100816);
      if (!Eq(d, noVal)) sfApndVal(d, v4);
      if (Eq(Get(x, 157275), 165845)) {
        double r = Get(x, 97737);
        if (!Eq(r, noRecE)) sfApndVal(r, v5);
      }
      if (Eq(x, v2)) {
        r7s = rB;
        break;
      }
      x = Parent(x);
      count = sfplus(count, step);
    }
  }
  return Leave(r7s);
}

double sf18684(double v1, double v2) {
  VORN_ENTER_ANSWER(chain_walks, 18684, v1, v2);
  const double none = oVC(168584), rNone = oVC(168609), rType = oVC(168654);
  const double noVal = oVC(168689), noProto = oVC(168714), noProtoVal = oVC(168784);
  const double rEnd = oVC(168819);
  double x = v1;
  Visited seen;
  for (long steps = 1;; steps++) {
    if (Eq(x, none)) {
      r7s = rNone;
      break;
    }
    if (!Eq(Get(x, 105040), 112351)) {
      r7s = rType;
      break;
    }
    double v = Get(x, v2);
    if (!Eq(v, noVal)) {
      r7s = v;
      break;
    }
    double y = Get(x, 166393);
    if (!Eq(y, noProto)) {
      double w = Get(y, v2);
      if (!Eq(w, noProtoVal)) {
        r7s = w;
        break;
      }
    }
    if (Marked(x, 104140)) {
      r7s = rEnd;
      break;
    }
    // An object met before: the links close a cycle, and the climb has
    // nothing more to find. It ends as at a chain end.
    if (seen.Seen(x)) {
      ErMsgN("Er.InheritedValOvr=%ld", steps);
      r7s = rEnd;
      break;
    }
    x = Parent(x);
  }
  return Leave(r7s);
}

double sf22423(double v1, double v2) {
  VORN_ENTER_ANSWER(chain_walks, 22423, v1, v2);
  const double noChild = oVC(171069), children = oVC(170561);
  sfClearRing(v2);
  double C = Ring();
  sf18718(v1, C);
  double s = Get(v1, 105040);
  double K = Ring();
  Walk(C, [&](double x) {
    if (Eq(x, v1)) return;
    if (!Eq(Get(x, 105040), s) || Marked(x, 104140)) return;
    double first = Get(x, 104685);
    if (Eq(first, noChild)) {
      sfApndVal(x, v2);
      return;
    }
    Values(x, 104685, K);
    if (Eq(sfRingLen(K), children) && Eq(Get(first, 105040), s)) sfApndVal(x, v2);
  });
  Drop(K);
  Drop(C);
  return Leave(r7s);
}
