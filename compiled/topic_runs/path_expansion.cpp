// Paths of edges grown as branches of the step-record tree.
//
// Each record of a path holds one edge under 269298 and the mark 281195; the
// record where a path starts also holds 281350, the first record of an
// expansion 282276. The path of a record is the edges from its own back up
// to the start record's (sf25431). A path is closed when its tip, the end of
// its last edge away from the edge before, stands where its start point
// does; a closed path becomes a polygon, recorded on the record that closed
// it and on the root, and the next path starts from a fresh starting pair.
// The edges here hold their ends under 130911.
#include "compiled/topic_runs/shape_steps.h"
#include "compiled/library/library.h"

namespace path_expansion {

using namespace library;
using namespace shape_steps;

// Ring r := the path of record o.
inline void PathOf(double o, double r) { sf25431(o, 269298, 281350, 281350, r); }

// A new successor of p holding edge v, with the path mark and, when asked,
// the mark of a path's start.
inline double PathRecord(double p, double v, bool start) {
  double c = NewSuccessor(p);
  if (start) Store(c, 281350, 281350);
  Store(c, 281195, 281195);
  Store(c, 269298, v);
  return c;
}

}  // namespace path_expansion

double sf26694(double v1, double v2) {
  VORN_ENTER(path_expansion, 26694, v1, v2);
  const double noEdge = oVC(279707), noPoint = oVC(278599), rNone = oVC(271384), ifNone = oVC(270509);
  const double rNoEnds = oVC(274793), ifNoEnds = oVC(272884), rAtA = oVC(272797), ifAtA = oVC(278795);
  const double rAtB = oVC(268632), ifAtB = oVC(271068), rNeither = oVC(272384), ifNeither = oVC(271947);
  Answer ans;
  {
    OwnRings own;
    if (sfOr(sfEqint(v2, noEdge), sfEqint(v1, noPoint)) == 1) {
      ans.Set(rNone, ifNone);
    } else {
      double R = own.ValuesOf(v2, 130911);
      if (Empty(R)) {
        ans.Set(rNoEnds, ifNoEnds);
      } else {
        // with one end the second cell is the ring's head, and its value is
        // compared as the ring holds it
        double c1 = sfNextCell(R);
        double a = sfCellVal(c1), b = sfCellVal(sfNextCell(c1));
        sf26646(v1, a);
        if (oifret == 1) {
          ans.Set(rAtA, ifAtA);
        } else {
          sf26646(v1, b);
          if (oifret == 1)
            ans.Set(rAtB, ifAtB);
          else
            ans.Set(rNeither, ifNeither);
        }
      }
    }
  }
  sDSR();
  return ans.Give();
}

double sf26702(double v1) {
  VORN_ENTER_ANSWER(path_expansion, 26702, v1);
  const double noPred = oVC(269348), rNoPred = oVC(269473), atA = oVC(269798), atB = oVC(269923);
  const double noEdge = oVC(270298), rNeither = oVC(270423);
  {
    OwnRings own;
    double v = Get(v1, 269298);
    double u = Parent(v1);
    if (Eq(u, noPred)) {
      r7s = rNoPred;
    } else {
      double w = Get(u, 269298);
      double V = own.ValuesOf(v, 130911);
      double a = sfNthVal(V, atA), b = sfNthVal(V, atB);
      if (Eq(w, noEdge)) {
        r7s = b;
      } else {
        sf26694(a, w);
        if (oifret == 1) {
          r7s = b;
        } else {
          sf26694(b, w);
          r7s = oifret == 1 ? a : rNeither;
        }
      }
    }
  }
  return Leave(r7s);
}

double sf26494(double v1) {
  VORN_ENTER_ANSWER(path_expansion, 26494, v1);
  const double common = oVC(281327), rNotOne = oVC(281403), atX = oVC(272745), atA = oVC(281425);
  const double atB = oVC(268520), rNeither = oVC(276100);
  {
    OwnRings own;
    double Q = own.New();
    PathOf(v1, Q);
    double last = 0.0, prev = 0.0;
    double lb = sfLastButOne(Q);
    // an empty path has no last cell to read
    if (CodeOf(lb) != 0) {
      prev = sfCellVal(lb);
      last = sfCellVal(sfNextCell(lb));
    }
    double L = own.ValuesOf(last, 130911), P = own.ValuesOf(prev, 130911);
    double C = own.New();
    sfAryIntsct(L, P, C);
    if (sfNeInt(Len(C), common) == 1) {
      r7s = rNotOne;
    } else {
      double x = sfNthVal(C, atX);
      double a = sfNthVal(L, atA), b = sfNthVal(L, atB);
      if (Eq(x, a))
        r7s = b;
      else if (Eq(x, b))
        r7s = a;
      else
        r7s = rNeither;
    }
  }
  return Leave(r7s);
}

double sf25456(double v1) {
  VORN_ENTER(path_expansion, 25456, v1);
  const double off = oVC(281204);
  // when polygons are not made the answer is 0, no polygon
  double r7s = 0.0;
  if (Eq(281194, off)) {
    Show(281506);
  } else {
    OwnRings own;
    double Q = own.New();
    PathOf(v1, Q);
    sfInvtAry(Q);
    sf19567(v1, 281515, Q);
    r7s = sfNewRing();
    sf19567(r7s, 256010, Q);
  }
  return Leave(r7s);
}

double sf26566(double v1, double v2) {
  VORN_ENTER_ANSWER(path_expansion, 26566, v1, v2);
  const double noRoot = oVC(273445), rNoRoot = oVC(269130), rNoEdges = oVC(281221);
  const double flagStart = oVC(276775), resStart = oVC(281143), looking = oVC(281008), found = oVC(275651);
  {
    OwnRings own;
    double t = sf18557(v1);
    if (Eq(t, noRoot)) {
      r7s = rNoRoot;
    } else {
      double R = own.ValuesOf(t, 268345);
      if (Empty(R)) {
        r7s = rNoEdges;
      } else {
        double flag = flagStart, res = resStart;
        double U = own.New();
        Walk(R, [&](double x) {
          if (sfNeInt(flag, looking) == 1) return;
          Holders(x, 256010, U);
          if (Eq(Len(U), v2)) {
            flag = found;
            res = x;
          }
        });
        r7s = res;
      }
    }
  }
  return Leave(r7s);
}

double sf26531(double v1, double v2) {
  VORN_ENTER_ANSWER(path_expansion, 26531, v1, v2);
  const double rNoEdges = oVC(281178), noEnd = oVC(281622), rNoEnd = oVC(281627);
  {
    OwnRings own;
    double R = own.New();
    sf26484(v1, v2, R);
    if (Empty(R)) {
      r7s = rNoEdges;
    } else {
      double q = sf26475(v1, v2);
      r7s = Eq(q, noEnd) ? rNoEnd : sf26502(q, v2, R);
    }
  }
  return Leave(r7s);
}

double sf26520(double v1, double v2) {
  VORN_ENTER_ANSWER(path_expansion, 26520, v1, v2);
  const double users1 = oVC(271720), none1 = oVC(275125), users2 = oVC(281192), none2 = oVC(280827);
  const double rNoStart = oVC(266961), twoEnds = oVC(276356), rNotTwo = oVC(281211);
  const double atA = oVC(281752), atB = oVC(281812);
  const double noNextA = oVC(281847), rNoNextA = oVC(281917), newA = oVC(282037);
  const double noNextB = oVC(282072), rNoNextB = oVC(282132), newB = oVC(282157), rUsed = oVC(282097);
  {
    OwnRings own;
    sfClearRing(v2);
    double e = sf26566(v1, users1);
    bool have = true;
    if (Eq(e, none1)) {
      e = sf26566(v1, users2);
      if (Eq(e, none2)) {
        r7s = rNoStart;
        have = false;
      }
    }
    if (have) {
      double Q = own.ValuesOf(e, 130911);
      if (sfNeInt(Len(Q), twoEnds) == 1) {
        Show(281092);
        r7s = rNotTwo;
      } else {
        double a = sfNthVal(Q, atA), b = sfNthVal(Q, atB);
        // the pair (e, x) starts a path unless a polygon of the chain has it
        auto tryEnd = [&](double p, double noNext, double rNoNext, double isNew) {
          double x = sf26531(p, e);
          if (Eq(x, noNext)) {
            r7s = rNoNext;
            return true;
          }
          if (Eq(sf26541(v1, e, x), isNew)) {
            sfApndVal(e, v2);
            sfApndVal(x, v2);
            r7s = e;
            return true;
          }
          return false;
        };
        if (!tryEnd(a, noNextA, rNoNextA, newA) && !tryEnd(b, noNextB, rNoNextB, newB)) r7s = rUsed;
      }
    }
  }
  return Leave(r7s);
}

double sf26806(double v1) {
  VORN_ENTER(path_expansion, 26806, v1);
  const double shortest = oVC(283067), rShort = oVC(283077), ifShort = oVC(283072);
  const double rClosed = oVC(283095), ifClosed = oVC(283090), rOpen = oVC(283115), ifOpen = oVC(283108);
  Answer ans;
  {
    OwnRings own;
    double Q = own.New();
    PathOf(v1, Q);
    if (sfLeInt(Len(Q), shortest) == 1) {
      ans.Set(rShort, ifShort);
    } else {
      double a = sf26494(v1);
      double b = sf26702(v1);
      if (Eq(b, a))
        ans.Set(rClosed, ifClosed);
      else
        ans.Set(rOpen, ifOpen);
    }
  }
  sDSR();
  return ans.Give();
}

double sf26815(double v1) {
  VORN_ENTER_ANSWER(path_expansion, 26815, v1);
  const double noTip = oVC(282228), rNoTip = oVC(282551), shortest = oVC(282576), rShort = oVC(282711);
  const double at = oVC(282736), noEdge = oVC(282761), rNoEdge = oVC(282526);
  {
    OwnRings own;
    double p = sf26702(v1);
    if (Eq(p, noTip)) {
      sfPrtWord(282541);
      r7s = rNoTip;
    } else {
      double Q = own.New();
      PathOf(v1, Q);
      if (sfLeInt(Len(Q), shortest) == 1) {
        Show(282701);
        r7s = rShort;
      } else {
        double e = sfNthVal(Q, at);
        if (Eq(e, noEdge)) {
          Show(282681);
          r7s = rNoEdge;
        } else {
          double R = own.HoldersOf(p, 130911);
          sfRemoveVal(e, R);
          r7s = sf26502(p, e, R);
        }
      }
    }
  }
  return Leave(r7s);
}

double sf25447(double v1) {
  VORN_ENTER_ANSWER(path_expansion, 25447, v1);
  const double noStart = oVC(281790), at1 = oVC(281176), at2 = oVC(282060), noNext = oVC(281542);
  const double noRoot = oVC(282033), noPair = oVC(282232), at3 = oVC(282539), at4 = oVC(282484);
  const double allDone = oVC(282499);
  {
    OwnRings own;
    double PAIR = own.New();
    // the two records of a new path: its start and the edge after it
    auto startPath = [&](double atFirst, double atSecond) {
      double c1 = PathRecord(v1, sfNthVal(PAIR, atFirst), true);
      PathRecord(c1, sfNthVal(PAIR, atSecond), false);
    };
    bool path = Marked(v1, 281195);
    if (sfAnd(path, sfEqint(Get(v1, 282276), 282276)) == 1) {
      double x = sf26520(v1, PAIR);
      if (Eq(x, noStart)) {
        Show(282263);
        Outcome(v1, kFailed);
        r7s = kDone;
      } else {
        startPath(at1, at2);
        r7s = kStepMade;
      }
    } else if (path) {
      if (sfNot(sf26806(v1)) == 1) {
        double y = sf26815(v1);
        double C = own.New();
        if (sfNeInt(y, noNext) == 1) sfApndVal(y, C);
        if (Empty(C)) {
          Outcome(v1, kFailed);
          r7s = kDone;
        } else {
          Walk(C, [&](double v) { PathRecord(v1, v, false); });
          r7s = kStepMade;
        }
      } else {
        double f = sf25456(v1);
        // no polygon made (answer 0) is not recorded as one
        if (CodeOf(f) != 0) Store(v1, 282269, f);
        double t = sf18557(v1);
        if (Eq(t, noRoot)) {
          Show(281646);
          Outcome(v1, kFailed);
          r7s = kDone;
        } else {
          if (CodeOf(f) != 0) Store(t, 282254, f);
          double x = sf26520(v1, PAIR);
          if (sfNeInt(x, noPair) == 1) {
            startPath(at3, at4);
            r7s = kStepMade;
          } else if (Eq(x, allDone)) {
            Outcome(v1, kSucceeded);
            r7s = kDone;
          } else {
            Outcome(v1, kFailed);
            r7s = kDone;
          }
        }
      }
    } else {
      Outcome(v1, kFailed);
      r7s = kDone;
    }
  }
  return Leave(r7s);
}
