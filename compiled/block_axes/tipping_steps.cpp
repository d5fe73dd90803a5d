// One step of the tipping of a supported object: the turning speed about an
// axis, and the steps for one and for two contact points.
//
// The speed is the sum of three terms: the move of the last step, the turn of
// the last step carried over from the old axis to the new one, and gravity
// over the length of a step. Each entry word removes the object's old
// held-object record and, unless the object comes to rest, writes a new one
// with the axis, a reference point, the direction and the angle; it sets the
// node count back on every way out, so the scratch nodes of the geometry
// words it calls never accumulate.
#include "compiled/block_axes/tipping_steps.h"

#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"

namespace tipping_steps {

using namespace library;

}  // namespace tipping_steps

double sf30944(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(tipping_steps, 30944, v1, v2, v3, v4, v5);
  const double level = oVC(499265), gravRecord = oVC(499270), gravOutcome = oVC(499275);
  const double noRecord = oVC(499285), rNoRecord = oVC(499290), least = oVC(499244);
  const double rNoInertia = oVC(499306), rNoMass = oVC(499311), unitNum = oVC(499316), unitDen = oVC(499321);
  const double noAxis1 = oVC(499326), noAxis2 = oVC(499331), noCarry = oVC(499336);
  (void)v3;
  const bool trace = Tracing(kTraceLevelSpeed);
  double R = Get(v1, kHeld);
  if (trace) TraceNum(499263, R), TraceNum(499263, g88636);
  double v = 0.0, G = 0.0, w1 = 0.0, w2 = 0.0;
  double high = sfGeInt(g90695, level);
  double gravOnly = sfAnd(sfAnd(high, sfEqint(R, gravRecord)), sfEqint(g88636, gravOutcome));
  if (CodeOf(gravOnly) == 1) {
    // no record: no stored move and no previous turn, so the move and the
    // carried-over terms are 0
    G = sf31356(v1);
  } else {
    if (Eq(R, noRecord)) {
      return Leave(rNoRecord);
    }
    v = sfNewPoi(Get(R, kMoveX), Get(R, kMoveY), Get(R, kMoveZ));
    double P1 = sf30806(v1), P2 = sf30815(v1);
    G = sf31356(v1);
    w1 = sf30921(G, v, v4, v5);
    if (trace) TraceNum(499304, w1);
    double I = Get(v1, kInertia);
    if (sfLtReal(I, least), oifret == 1) {
      DropPoint(v), DropPoint(G);
      return Leave(rNoInertia);
    }
    double m = Get(v1, kMass);
    if (sfLtReal(m, least), oifret == 1) {
      DropPoint(v), DropPoint(G);
      return Leave(rNoMass);
    }
    double s = sfmulti(Get(R, kTurnRate), sfdiv(unitNum, unitDen));
    if (Eq(P1, noAxis1) || Eq(P2, noAxis2))
      w2 = noCarry;
    else
      w2 = sf30928(I, m, s, G, P1, P2, v4, v5);
    if (trace) TraceNum(499360, w2);
  }
  double T = Get(kScene, kPeriod);
  double I = Get(v1, kInertia), m = Get(v1, kMass);
  if (trace) TraceNum(499394, T), TraceNum(499421, I);
  double w3 = sf30935(T, v2, m, G, v4, v5, I);
  if (trace) TraceNum(499451, w3);
  DropPoint(v);
  DropPoint(G);
  double r7s = sfplus(sfplus(w1, w2), w3);
  if (trace) TraceNum(499515, r7s);
  return Leave(r7s);
}

double sf31065(double v1, double v2) {
  VORN_ENTER(tipping_steps, 31065, v1, v2);
  const GateLits L{oVC(491528), oVC(491533), oVC(491538), oVC(491543), oVC(491548), oVC(491553)};
  const RestLits S{oVC(491837), oVC(491523), oVC(491850), oVC(491909)};
  const double result = oVC(491951), noContact = oVC(491568), noContactOut = oVC(491573);
  const double subSteps = oVC(491627), unitNum = oVC(491634), unitDen = oVC(491639);
  const double plus = oVC(491597), minus = oVC(491697), sign = oVC(491666);
  const double pushSet = oVC(491578), angleSet = oVC(491726);
  const bool trace = Tracing(kTraceLevelOne);
  double nodes = sfNodeCount();
  double R1 = Ring();
  auto leave = [&] {
    sfSetNodeCount(nodes);
    sDSR();
    Drop(R1);
    return result;
  };
  if (Gate(v1, L) || Held(v1, L)) return leave();
  if (trace) TraceNum(491521, v1);
  Values(v2, kLowerPoints, R1);
  double P1 = sf30806(v1), P2 = sf30815(v1);
  double C = sf31171(R1, P1, P2);
  if (Eq(C, noContact)) {
    sf30549(v1);
    g88636 = noContactOut;
    return leave();
  }
  if (trace) TraceNum(430058, C);
  double G = sf31356(v1);
  double Fm = sf30744(v1, C), Wt = sf30752(v1);
  double F = sf29675(Fm, Wt);
  if (Eq(g89175, pushSet)) {
    DropPoint(F);
    F = sfNewPoi(g89181, g89187, g89193);
  }
  double C1 = sf29590(C);
  double A2 = sf30761(C1, F, G);
  double P3 = sf30771(C1, A2);
  if (trace) TraceNum(491591, C1), TraceNum(430478, A2);
  double speed = sf30944(v1, subSteps, C, C1, A2);
  double angle = sfmulti(speed, sfdiv(unitNum, unitDen));
  double dir = Direction(angle, plus, minus, sign);
  if (Eq(g89222, angleSet)) angle = g89230;
  if (trace) TraceNum(491833, angle);
  sf30549(v1);
  Settle(v1, S, C1, A2, P3, dir, angle);
  for (double p : {C1, A2, P3, Wt, F, Fm, G}) DropPoint(p);
  return leave();
}

double sf31073(double v1, double v2) {
  VORN_ENTER(tipping_steps, 31073, v1, v2);
  const GateLits L{oVC(490182), oVC(490207), oVC(490232), oVC(490257), oVC(490282), oVC(490307)};
  const RestLits S{oVC(492164), oVC(490132), oVC(492196), oVC(492209)};
  const double rOther = oVC(490157), rNoSecond = oVC(490722), rDecided = oVC(492230);
  const double first = oVC(490427), from = oVC(490482), step = oVC(10289), noPoint = oVC(490577);
  const double tol = oVC(490132), noSecondOut = oVC(490782), subSteps = oVC(490977);
  const double plus = oVC(490357), minus = oVC(491162), sign = oVC(491022);
  const double unitNum = oVC(491197), unitDen = oVC(491222), angleSet = oVC(491267);
  const bool trace = Tracing(kTraceLevelTwo);
  double nodes = sfNodeCount();
  double R1 = Ring();
  auto leave = [&](double r) {
    sfSetNodeCount(nodes);
    sDSR();
    Drop(R1, true);
    return r;
  };
  if (Gate(v1, L) || Held(v1, L)) return leave(rOther);
  if (trace) TraceNum(490122, v1);
  library::NumberCopy(v2, kLowerPoints, R1);
  double p1 = sfNthNum(R1, first);
  // the first contact point that is not near p1; the positions end with the
  // ring (a position past it is no contact point, whatever the none literal)
  const double len = sfRingLen(R1);
  double p2 = noPoint;
  long turns = 0;
  for (double k = from; sfLeInt(k, len), oifret == 1; k = sfplus(k, step)) {
    double q = sfNthNum(R1, k);
    if (Eq(q, noPoint)) break;
    if (sfPoiNear(p1, q, tol), oifret != 1) {
      p2 = q;
      break;
    }
    if (++turns >= kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
      break;
    }
  }
  if (Eq(p2, noPoint)) {
    sf22818(490712);
    g88636 = noSecondOut;
    return leave(rNoSecond);
  }
  double P3 = sf30771(p1, p2);
  // p1 and p2 stay the codes of the contact points themselves
  sfDelSubRings(R1);
  sfClearRing(R1);
  double speed = sf30944(v1, subSteps, 94702, p1, p2);
  double dir = Direction(speed, plus, minus, sign);
  double angle = sfmulti(speed, sfdiv(unitNum, unitDen));
  if (Eq(g89297, angleSet)) angle = g89305;
  if (trace) {
    TraceNum(492097, angle);
    TraceNum(492141, dir);
    TraceNum(492158, 422738);
  }
  sfResetCounter();
  sf30549(v1);
  sf18500(v1, kStepState);
  Settle(v1, S, p1, p2, P3, dir, angle);
  if (trace) TraceNum(492228, 422738);
  DropPoint(P3);
  sfResetCounter();
  return leave(rDecided);
}
