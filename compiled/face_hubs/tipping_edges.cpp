// The tipping step of an object that rests on three or more contact points:
// the edge of the contact polygon through which the push leaves it, the test
// whether the object tips over that edge, and the turn about it.
//
// Every way out but one (no new contact point) sets the outcome code (TLan
// global 88636); every way out that gives up on the step clears the tipping
// state first. The points of the old record belong to the record and go with
// it; the contact points belong to the contact group; the word deletes only
// the points it made, and sets the node count back on every way out.
#include "compiled/block_axes/tipping_steps.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"

namespace tipping_edges {

using namespace library;
using namespace tipping_steps;


}  // namespace tipping_edges

double sf31081(double v1, double v2) {
  VORN_ENTER(tipping_edges, 31081, v1, v2);
  const GateLits L{oVC(492400), oVC(492409), oVC(492430), oVC(492444), oVC(492450), oVC(492463)};
  const RestLits S{oVC(490584), oVC(491209), oVC(484923), oVC(485858)};
  const double result = oVC(486783), t = oVC(492349), noContact = oVC(492554);
  const double noAxis1 = oVC(492671), noAxis2 = oVC(492679), axis1 = oVC(492699), axis2 = oVC(492696);
  const double nullOut = oVC(492691), missing1 = oVC(492684), missing1Out = oVC(492675);
  const double missing2 = oVC(492657), missing2Out = oVC(492632), sameLit = oVC(492631), sameOut = oVC(492587);
  const double centre1 = oVC(492589), centre1Out = oVC(492535), centre2 = oVC(492540), centre2Out = oVC(492532);
  const double nullAxisOut = oVC(492514), noCentre = oVC(492465), noCentreOut = oVC(492494);
  const double noEdge = oVC(492470), noEdgeOut = oVC(492466), none1 = oVC(492439), far1 = oVC(492457);
  const double none2 = oVC(492419), far2 = oVC(492433), edgeOut = oVC(492425);
  const double pick1 = oVC(492396), pos1a = oVC(492412), pos1b = oVC(492379);
  const double pick2 = oVC(492389), pos2a = oVC(492383), pos2b = oVC(492373);
  const double pick3 = oVC(492367), pos3a = oVC(492363), pos3b = oVC(492355);
  const double tipFirst = oVC(492331), tipSecond = oVC(492335), stands = oVC(488058), standsOut = oVC(484815);
  const double subSteps = oVC(490042), unitNum = oVC(472085), unitDen = oVC(490181);
  const double plus = oVC(486088), minus = oVC(489959), sign = oVC(485430), markLevel = oVC(490098);
  const double recordSet = oVC(492563), pushSet = oVC(492342), tipSet1 = oVC(489897), tipSet2 = oVC(480845);
  const double tip1 = oVC(487415), tip2 = oVC(473416), angleSet = oVC(490806);
  const double ox1 = oVC(492570), oy1 = oVC(492578), oz1 = oVC(492585), ox2 = oVC(492595), oy2 = oVC(492601);
  const double oz2 = oVC(492609), ox3 = oVC(492621), oy3 = oVC(492628), oz3 = oVC(492638);
  const double oDir = oVC(492647), oAngle = oVC(492665);
  const bool trace = Tracing(kTraceLevelMany);
  double nodes = sfNodeCount();
  double R1 = Ring(), R2 = Ring(), R3 = Ring(), R4 = Ring(), R5 = Ring();
  double G = sf31356(v1);
  // the points this word makes, deleted on every way out; a none answer of
  // the word that was to make one is no point and stays
  double Q1 = 0.0, Q2 = 0.0, Q3 = 0.0, Spush = 0.0, C2 = 0.0, E1 = 0.0, E2 = 0.0, P3 = 0.0;
  auto leave = [&] {
    for (double p : {G, Q1, Q2, Q3, Spush, P3}) DropPoint(p);
    DropPoint(C2, {noCentre});
    DropPoint(E1, {noEdge, none1});
    DropPoint(E2, {none2});
    sfSetNodeCount(nodes);
    sDSR();
    for (double r : {R1, R2, R3, R4, R5}) Drop(r);
    return result;
  };
  // the exits that give up on the step
  auto give_up = [&](double message, double outcome) {
    if (CodeOf(message) != 0) sf22818(message);
    if (trace) sfTrWord(481224);
    ClearTipping(v1);
    g88636 = outcome;
    return leave();
  };
  if (Gate(v1, L) || Held(v1, L)) return leave();
  if (trace) TraceNum(492398, v1);
  Values(v2, kLowerPoints, R1);
  if (trace) {
    sfTrWord(492506);
    sf22812(R1);
    sfTrWord(492529);
    sfTrWord(135084);
  }
  double P1 = sf30806(v1), P2 = sf30815(v1);
  double C = sf31171(R1, P1, P2);
  if (Eq(C, noContact)) {
    sf30549(v1);
    return leave();
  }
  if (Eq(g89100, recordSet)) {
    Q1 = sfNewPoi(ox1, oy1, oz1);
    Q2 = sfNewPoi(ox2, oy2, oz2);
    Q3 = sfNewPoi(ox3, oy3, oz3);
    sf30558(Q1, Q2, Q3, oDir, oAngle, kHand);
    P1 = Q1;
    P2 = Q2;
  }
  auto near = [&](double p, double q) { return sfPoiNear(p, q, t); };
  if (Eq(P1, noAxis1) || Eq(P2, noAxis2)) {
    double Fm = sf30744(v1, C), Wt = sf30752(v1);
    Spush = sf29675(Fm, Wt);
    DropPoint(Fm);
    DropPoint(Wt);
    if (sf30966(Spush, t), oifret == 1) return give_up(0, nullOut);
  } else if (!Eq(P1, axis1) && !Eq(P2, axis2)) {
    double C1 = sf31114(R1);
    double message = 0.0, outcome = 0.0;
    if (Eq(P1, missing1))
      message = 492650, outcome = missing1Out;
    else if (Eq(P2, missing2))
      message = 492542, outcome = missing2Out;
    else if (Eq(near(P1, P2), sameLit))
      message = 492605, outcome = sameOut;
    else if (Eq(near(P1, C1), centre1))
      message = 492569, outcome = centre1Out;
    else if (Eq(near(P2, C1), centre2))
      message = 492537, outcome = centre2Out;
    if (CodeOf(message) == 0) Spush = sf30958(v1, C1, P1, P2);
    DropPoint(C1);
    if (CodeOf(message) != 0) return give_up(message, outcome);
    if (sf30966(Spush, t), oifret == 1) return give_up(0, nullAxisOut);
  } else {
    // an axis point that is neither missing nor usable gives no push to
    // tip by: the step ends as for a null push
    return give_up(0, nullOut);
  }
  if (trace) TraceNum(492503, Spush);
  C2 = sf31114(R1);
  if (Eq(C2, noCentre)) return give_up(0, noCentreOut);
  Values(v2, kLowerPoints, R2);
  Values(v2, kUpperPoints, R3);
  E1 = sf31045(R2, G, Spush, R4);
  E2 = sf31045(R3, G, Spush, R5);
  if (trace) TraceNum(492484, E1);
  if (Eq(E1, noEdge)) return give_up(0, noEdgeOut);
  double d1 = Eq(E1, none1) ? far1 : sf30905(C2, E1);
  double d2 = Eq(E2, none2) ? far2 : sf30905(C2, E2);
  if (sfLeReal(d1, t), oifret == 1) return give_up(0, edgeOut);
  double choice = 0.0, A = 0.0, B = 0.0;
  bool second = false;
  if (sfLeReal(d2, t), oifret == 1) {
    choice = pick1, A = sfNthVal(R4, pos1a), B = sfNthVal(R4, pos1b);
  } else if (sfLeReal(d1, d2), oifret == 1) {
    choice = pick2, A = sfNthVal(R4, pos2a), B = sfNthVal(R4, pos2b);
  } else {
    choice = pick3, A = sfNthVal(R5, pos3a), B = sfNthVal(R5, pos3b);
    second = true;
  }
  if (trace) TraceNum(490278, C2), TraceNum(481070, A), TraceNum(485278, B), TraceNum(487890, choice);
  if (Eq(g89351, pushSet)) {
    DropPoint(Spush);
    Spush = sfNewPoi(g89358, g89365, g89372);
  }
  // The tip test runs with the crossing the choice names; a choice that names
  // neither takes the crossing of the ring its edge came from.
  double T = 0.0;
  if (Eq(choice, tipFirst))
    T = sf31132(E1, G, Spush, A, B, R1);
  else if (Eq(choice, tipSecond))
    T = sf31132(E2, G, Spush, A, B, R1);
  else
    T = sf31132(second ? E2 : E1, G, Spush, A, B, R1);
  if (Eq(g89451, tipSet1))
    T = tip1;
  else if (Eq(g89451, tipSet2))
    T = tip2;
  if (Eq(T, stands)) {
    sfTrWord(490125);
    sfTrWord(491375);
    return give_up(0, standsOut);
  }
  P3 = sf30771(A, B);
  double speed = sf30944(v1, subSteps, C2, A, B);
  double angle = sfmulti(speed, sfdiv(unitNum, unitDen));
  if (Eq(g89324, angleSet)) angle = g89332;
  double dir = Direction(angle, plus, minus, sign);
  if (trace) TraceNum(486683, angle), TraceNum(490820, dir), TraceNum(491445, speed);
  sfResetCounter();
  sf30549(v1);
  Settle(v1, S, A, B, P3, dir, angle);
  if (AtLevel(markLevel)) sPVb457();
  sf31548(R1);
  return leave();
}
