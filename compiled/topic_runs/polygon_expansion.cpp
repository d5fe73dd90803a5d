// The polygon expansion: the step of the record tree that carries polygons
// onto planes and joins the carried ones to the polygons above them.
//
// Its records hold the mark 285353 and either a polygon to carry (275500) or
// a carried polygon (273134); the first record of an expansion holds 273334.
// The root of the tree holds the polygons to start from under 285045.
#include "compiled/topic_runs/shape_steps.h"
#include "compiled/library/library.h"

namespace polygon_expansion {

using namespace library;
using namespace shape_steps;

// A new successor of the polygon expansion.
inline double PolygonRecord(double p) {
  double c = NewSuccessor(p);
  Store(c, 285353, 285353);
  return c;
}

}  // namespace polygon_expansion

double sf25421(double v1) {
  VORN_ENTER(polygon_expansion, 25421, v1);
  const double noRoot = oVC(281081), firstAt = oVC(285135), noJoin = oVC(281277), noNeighbour = oVC(282599);
  double r7s = kDone;
  {
    OwnRings own;
    double t = sf18557(v1);
    if (Eq(t, noRoot)) {
      Show(284890);
      Outcome(v1, kFailed);
    } else if (Marked(v1, 273334)) {
      Show(284920);
      double S = own.ValuesOf(t, 285045);
      if (Empty(S)) {
        Show(285125);
        Outcome(v1, kFailed);
      } else {
        double v = sfNthVal(S, firstAt);
        double c = PolygonRecord(v1);
        Store(c, 275500, v);
        sfPrtWord(285225);
        sfPrtReal(c);
        sfPrtWord(285260);
        sfPrtWord(v);
        r7s = kStepMade;
      }
    } else if (sfAnd(sfEqint(Get(v1, 285353), 285353), sfNot(sfHasPlainVal(v1, 273134))) == 1) {
      Show(285290);
      double v = Get(v1, 275500);
      sfPrtWord(285330);
      sfPrtCodeWord(v);
      double R = own.New();
      sf26755(v1, v, R);
      if (Empty(R)) {
        Outcome(v1, kFailed);
      } else {
        Walk(R, [&](double x) {
          double c = sfNewRing();
          Store(v1, kLink, c);
          Store(v1, 112378, 112342);
          sf25412(c);
          Store(c, 285353, 285353);
          Store(c, 273134, x);
          sfPrtWord(282485);
          sfPrtReal(c);
        });
        r7s = kStepMade;
      }
    } else if (sfAnd(sfEqint(Get(v1, 285353), 285353), sfHasPlainVal(v1, 273134)) == 1) {
      Show(271930);
      double s = sf26797(v1);
      if (Eq(s, noJoin)) {
        Outcome(v1, kFailed);
        Show(268740);
      } else {
        double b = sf26729(v1);
        if (Eq(b, noNeighbour)) {
          Show(282849);
          sf26684(v1);
          Outcome(v1, kSucceeded);
        } else {
          Show(282974);
          Show(281843);
          Show(b);
          double c = PolygonRecord(v1);
          Store(c, 275500, b);
          sfPrtWord(282258);
          sfPrtReal(c);
          r7s = kStepMade;
        }
      }
    } else {
      Outcome(v1, kFailed);
    }
  }
  return Leave(r7s);
}
