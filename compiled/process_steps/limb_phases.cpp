// Two-limb phase words and the height-matching angle: each call runs one
// phase of a motion of two limbs (globals 87363 and 87368), queues the
// rotations of the phase for each limb's chain, keeps running totals of
// them (globals 87405 to 87435) and leaves the next phase in global 87383;
// in phase 1 the limbs exchange roles when they meet. The angle at which
// one limb comes level with another is solved from two trial rotations on
// the saved world, through the line solver.
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_motion/core_motion.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace limb_phases {

using namespace library;

constexpr UL kHeldObject = 444077, kPendingHolder = 619631, kFoundList = 623184, kSceneList = 443202;
constexpr UL kFirstArm = 434664, kSecondArm = 479182;

// A limb and its chain x1, x2, x3 (values of 104685, 0 when absent).
struct Chain {
  double x, x1, x2, x3;
};
inline Chain ChainOf(double x) {
  const double a = Get(x, kLink), b = Get(a, kLink);
  return Chain{x, a, b, Get(b, kLink)};
}

// A coordinate of an axis point of x: 0 for x, 1 for y, 2 for z.
inline double AxisCoord(double x, UL s1, UL s2, int k) {
  const double p = sf31484(x, oVC(s1), oVC(s2));
  const double r = k == 0 ? sfPoiX(p) : k == 1 ? sfPoiY(p) : sfPoiZ(p);
  DropPoint(p);
  return r;
}

// A trace line: its word, then an axis point of x written and deleted.
inline void TraceAxis(UL word, double x, UL s1, UL s2) {
  sfTrCRLF();
  sfTrWord(word);
  const double p = sf31484(x, oVC(s1), oVC(s2));
  sf26428(p);
  DropPoint(p);
}

inline void TraceChains(UL word, const Chain& p, const Chain& s) {
  sfTrCRLF();
  sfTrWord(word);
  for (double x : {p.x1, s.x1, p.x2, s.x2, p.x3, s.x3}) sfTrWord(x);
}

// The exchange of the two limbs: their queued rotations cancelled, the
// roles swapped in the globals, and ROOT's pending holder set to the other
// of the two arm words. The new chains.
inline void Exchange(Chain& p, Chain& s, double root) {
  sf37197(p.x);
  sf37197(s.x);
  std::swap(p, s);
  g87363 = p.x;
  g87368 = s.x;
  p = ChainOf(p.x);
  s = ChainOf(s.x);
  const double v = Eq(Get(root, kHeldObject), kFirstArm) ? kSecondArm : kFirstArm;
  sf21422(root, kPendingHolder, v);
}

// One trial rotation of a and w on the saved world with the held-object
// bracket around it; the height of b over w afterwards.
inline double Trial(double a, double w, double b, double angle, const UL (&cells)[7]) {
  sPVb424();
  double l = Ring();
  Values(kScene, kSceneList, l);
  const double h = sf30663(l);
  sf32332(a, oVC(cells[0]), angle);
  sf32332(w, oVC(cells[1]), sfminus(oVC(cells[2]), angle));
  sf30672(l, h);
  const double yw = AxisCoord(w, cells[3], cells[4], 1), yb = AxisCoord(b, cells[5], cells[6], 1);
  Drop(l);
  sPVb426();
  return sfminus(yb, yw);
}

}  // namespace limb_phases

double sf37277(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(limb_phases, 37277, v1, v2, v3, v4, v5);
  sfTrCRLF();
  sfTrWord(614293);
  for (double x : {v1, v2, v3, v4, v5}) sfTrReal(x);
  const double eps = oVC(623928);
  if (LtReal(sfAbs(sfminus(v2, v4)), eps)) return Leave(v1);
  if (LtReal(sfAbs(sfminus(v1, v3)), eps)) {
    sf35851(619293, oVC(620543));
    return Leave(v1);
  }
  const double m = sfdiv(sfminus(v2, v4), sfminus(v1, v3)), n = sfdiv(sfminus(v1, v3), sfminus(v2, v4));
  return Leave(sfmulti(sfplus(sfminus(sfmulti(m, v1), v2), v5), n));
}

double sf37267(double v1, double v2, double v3, double v4) {
  VORN_ENTER(limb_phases, 37267, v1, v2, v3, v4);
  if (Eq(v1, oVC(615533))) {
    sf35851(617033, oVC(617283));
    return Leave(oVC(617908));
  }
  if (Eq(v2, oVC(618533))) {
    sf35851(620033, oVC(620283));
    return Leave(oVC(620908));
  }
  const double u = Get(v1, kLink), w = Get(u, kLink);
  if (Eq(u, oVC(621533)) || Eq(w, oVC(622158))) {
    sf35851(629851, oVC(630351));
    return Leave(oVC(620578));
  }
  const UL first[7] = {620703, 620828, 620953, 621128, 621253, 621428, 621653};
  const UL second[7] = {621828, 622153, 622278, 622628, 622953, 625753, 626228};
  const double g1 = Trial(v1, w, v2, v3, first);
  const double g2 = Trial(v1, w, v2, v4, second);
  const double target = oVC(626678);
  sDSR();
  return sf37277(v3, g1, v4, g2, target);
}

double sf37317(double v1, double v2, double v3) {
  VORN_ENTER(limb_phases, 37317, v1, v2, v3);
  g87363 = v2;
  g87368 = v3;
  Chain p = ChainOf(v2), s = ChainOf(v3);
  const double root = sf30981(v2);
  sfTrCRLF();
  sfTrWord(632118);
  sfTrNum(v1);
  sfTrWord(v2);
  sfTrWord(v3);
  TraceChains(632128, p, s);
  int phase = 0;
  if (Eq(v1, oVC(632130))) phase = 0;
  else if (Eq(v1, oVC(632135))) phase = 1;
  else if (Eq(v1, oVC(632140))) phase = 2;
  else if (Ge(v1, oVC(632145))) {
    sf35851(632158, oVC(632160));
    return Leave(oVC(632165));
  }
  if (phase == 0) {
    sfTrCRLF();
    sfTrWord(632178);
    const double d = sfminus(oVC(632180), oVC(632185)), e = oVC(632190), f = sfminus(oVC(632207), oVC(632235));
    sf37175(p.x, d, oVC(632285), sfminus(oVC(632299), d), oVC(632304));
    const double r = sf37175(s.x, e, f, sfminus(oVC(632309), sfplus(f, e)), oVC(632314));
    g87405 = sfplus(g87405, d);
    g87415 = sfplus(g87415, sfminus(oVC(632324), d));
    g87425 = sfplus(g87425, e);
    g87430 = sfplus(g87430, f);
    g87435 = sfplus(g87435, sfminus(oVC(632347), sfplus(f, e)));
    g87383 = oVC(632383);
    return Leave(r);
  }
  if (phase == 1) {
    sfTrCRLF();
    sfTrWord(632405);
    const double yp = AxisCoord(p.x2, 632408, 632413, 1), ys = AxisCoord(s.x2, 632420, 632425, 1);
    if (!(sfLeReal(ys, yp) == 1)) {
      const double t = sf37267(p.x, s.x2, oVC(632562), oVC(632567));
      const double r = sf37175(p.x, t, oVC(632576), sfminus(oVC(632581), t), oVC(632614));
      g87405 = sfplus(g87405, t);
      g87415 = sfplus(g87415, sfminus(oVC(632659), t));
      g87383 = oVC(632673);
      return Leave(r);
    }
    sfTrCRLF();
    sfTrWord(632442);
    Exchange(p, s, root);
    TraceChains(632464, p, s);
  }
  sfTrCRLF();
  sfTrWord(632752);
  TraceChains(632795, p, s);
  g87395 = oVC(632797);
  sf37175(p.x, sfminus(oVC(632804), g87425), sfminus(oVC(632809), g87430), sfminus(oVC(632814), g87435),
          oVC(632819));
  const double r = sf37175(s.x, sfminus(oVC(632828), g87405), sfminus(oVC(632859), g87410),
                           sfminus(oVC(632867), g87415), oVC(632891));
  g87405 = oVC(632936);
  g87410 = oVC(633011);
  g87415 = oVC(633024);
  g87425 = oVC(633044);
  g87430 = oVC(633057);
  g87435 = oVC(633078);
  g87383 = oVC(633096);
  return Leave(r);
}

double sf37331(double v1, double v2, double v3, double v4) {
  VORN_ENTER(limb_phases, 37331, v1, v2, v3, v4);
  double found = Ring();
  g87848 = oVC(617505);
  const double root = sf30981(v2);
  g87363 = v2;
  g87368 = v3;
  Chain p = ChainOf(v2), s = ChainOf(v3);
  sfTrCRLF();
  sfTrWord(616029);
  for (double x : {p.x1, p.x2, p.x3}) sf22805(x);
  sfTrCRLF();
  sfTrWord(616179);
  for (double x : {s.x1, s.x2, s.x3}) sf22805(x);
  sfTrCRLF();
  sfTrWord(616354);
  sf22805(Get(kHand, kHeldObject));
  double r = 0.0;
  // The failures leave the phase and the totals as they were.
  auto refuse = [&](double word, UL kind, UL code, UL result) {
    sf35851(word, oVC(kind));
    g87848 = oVC(code);
    r = oVC(result);
  };
  int phase = -1;
  if (Eq(p.x1, oVC(616404)) || Eq(p.x2, oVC(616529)) || Eq(p.x3, oVC(616654))) {
    refuse(616929, 616979, 617104, 617854);
  } else if (Eq(s.x1, oVC(618879)) || Eq(s.x2, oVC(619254)) || Eq(s.x3, oVC(619479))) {
    refuse(620304, 620354, 620704, 621854);
  } else if (Eq(v1, oVC(622704))) {
    phase = 0;
  } else if (Eq(v1, oVC(623054))) {
    phase = 1;
  } else if (Eq(v1, oVC(623229))) {
    phase = 2;
  } else if (Ge(v1, oVC(623404))) {
    phase = 3;
  } else if (Ge(v1, oVC(623654))) {
    refuse(617145, 617195, 617320, 617545);
  } else {
    phase = 0;
  }
  if (phase == 0) {
    sfTrCRLF();
    sfTrWord(618745);
    sfTrNum(v1);
    TraceAxis(619020, p.x, 619070, 619270);
    const double d = sfminus(oVC(619470), oVC(619645)), e = oVC(619820), f = sfminus(oVC(619945), oVC(619595));
    const double r1 = sf37175(p.x, d, oVC(618945), sfminus(oVC(618670), d), oVC(618795));
    sfTrCRLF();
    sfTrWord(623729);
    sfTrNum(r1);
    r = sf37175(s.x, e, f, sfminus(oVC(618295), sfplus(f, e)), oVC(618245));
    sfTrCRLF();
    sfTrWord(617795);
    sfTrNum(r);
    g87405 = sfplus(g87405, d);
    g87415 = sfplus(g87415, sfminus(oVC(623279), d));
    g87425 = sfplus(g87425, e);
    g87430 = sfplus(g87430, f);
    g87435 = sfplus(g87435, sfminus(oVC(622254), sfplus(f, e)));
    g87383 = oVC(622354);
    g87848 = oVC(622479);
  }
  double phaseNumber = v1;
  if (phase == 1) {
    sfTrCRLF();
    sfTrWord(621629);
    sfTrNum(v1);
    TraceAxis(619020, p.x, 622004, 621404);
    Values(v4, kFoundList, found);
    const double m1 = Member(kFurther, found) ? 1.0 : 0.0, m2 = Member(s.x1, found) ? 1.0 : 0.0,
                 m3 = Member(s.x2, found) ? 1.0 : 0.0;
    const double z1 = AxisCoord(p.x2, 621829, 621429, 2), z2 = AxisCoord(s.x2, 621504, 621229, 2);
    const double apart = Ge(sfAbs(sfminus(z1, z2)), oVC(621254)) ? oVC(620979) : oVC(620529);
    sfTrCRLF();
    sfTrWord(620604);
    for (double x : {m1, m2, m3, apart}) sfTrNum(x);
    sf18500(v4, kFoundList);
    if (Eq(m1, oVC(620004)) && Eq(apart, oVC(619904)) && (Eq(m2, oVC(619629)) || Eq(m3, oVC(619029)))) {
      sfTrCRLF();
      sfTrWord(619079);
      Exchange(p, s, root);
      phaseNumber = oVC(618629);
      phase = 2;
    } else {
      const double d = sfminus(oVC(618429), oVC(618129));
      r = sf37175(p.x, d, oVC(617929), sfminus(oVC(617629), d), oVC(617729));
      g87405 = sfplus(g87405, d);
      g87415 = sfplus(g87415, sfminus(oVC(617454), d));
      g87383 = oVC(620755);
      g87848 = oVC(623880);
    }
  }
  if (phase == 2) {
    sfTrCRLF();
    sfTrWord(616609);
    sfTrNum(phaseNumber);
    TraceAxis(619020, p.x, 626024, 626340);
    g87395 = oVC(624749);
    const double k = oVC(618415), c = oVC(613388);
    sf37175(p.x, sfmulti(sfminus(oVC(622144), g87425), k), sfmulti(sfminus(oVC(618260), g87430), k),
            sfmulti(sfminus(oVC(621385), g87435), k), oVC(624510));
    r = sf37175(s.x, sfplus(sfminus(oVC(617239), g87405), c), sfminus(sfminus(oVC(620364), g87410), c),
                sfminus(oVC(623489), g87415), oVC(619605));
    g87405 = oVC(626480);
    g87410 = oVC(615459);
    g87415 = oVC(624759);
    g87425 = oVC(615819);
    g87430 = oVC(618190);
    g87435 = oVC(612703);
    g87383 = oVC(620860);
    g87848 = oVC(623985);
  }
  if (phase == 3) {
    sfTrCRLF();
    sfTrWord(616714);
    sfTrNum(v1);
    const double c = oVC(617964);
    sf37175(p.x, sfminus(oVC(621089), g87425), sfminus(oVC(617205), g87430), sfminus(oVC(620330), g87435),
            oVC(623455));
    r = sf37175(s.x, sfminus(sfminus(oVC(626580), g87405), c), sfplus(sfminus(oVC(615559), g87410), c),
                sfminus(oVC(624714), g87415), oVC(613523));
    g87405 = oVC(618690);
    g87410 = oVC(612948);
    g87415 = oVC(622540);
    g87425 = oVC(622969);
    g87430 = oVC(619085);
    g87435 = oVC(622210);
    g87383 = oVC(614314);
    g87848 = oVC(617439);
  }
  Drop(found);
  return Leave(r);
}
