// The swing-and-reach phase word: the chain of one limb is swung by four
// fixed angles inside the held-object bracket on its root, the same turns
// are queued, the two-arm reach runs from the second link of the other limb
// towards a trial block, and the chain swings back inside the bracket on
// object 336325; the reach's answer decides the result code (global 87848).
#include "compiled/core_motion/core_motion.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace swing_reach {

using namespace library;

constexpr UL kHeldObject = 444077;

// The seven offsets of the reach step from seven cells.
inline void SetOffsets(const UL (&cells)[7]) {
  double* globals[7] = {&g87293, &g87298, &g87303, &g87308, &g87313, &g87318, &g87323};
  for (int k = 0; k < 7; k++) *globals[k] = oVC(cells[k]);
}

// The four turns of the chain (object, axis cell, angle) inside the
// held-object bracket on object `on`.
inline void Swing(double l, double on, const double (&parts)[4], const UL (&axes)[4], const double (&angles)[4],
                  bool traced) {
  sfClearRing(l);
  sfApndVal(on, l);
  const double h = sf30663(l);
  if (traced) {
    sfTrCRLF();
    sfTrWord(618085);
    sf26428(h);
  }
  for (int k = 0; k < 4; k++) sf32332(parts[k], oVC(axes[k]), angles[k]);
  if (traced) {
    sfTrCRLF();
    sfTrWord(623674);
  }
  sf30672(l, h);
}

}  // namespace swing_reach

double sf37342(double v1, double v2, double v3) {
  VORN_ENTER(swing_reach, 37342, v1, v2, v3);
  double l = Ring();
  g87848 = oVC(631156);
  g87363 = v2;
  g87368 = v3;
  const double p1 = Get(v2, kLink), p2 = Get(p1, kLink), p3 = Get(p2, kLink);
  const double s1 = Get(v3, kLink), s2 = Get(s1, kLink), s3 = Get(s2, kLink);
  sfTrCRLF();
  sfTrWord(631231);
  sfTrNum(v1);
  for (double x : {p1, s1, p2, s2, p3, s3}) sfTrWord(x);
  double r = 0.0;
  bool run = true;
  if (Eq(v1, oVC(631241))) {
  } else if (Eq(v1, oVC(631266))) {
    g87848 = oVC(631331);
    r = oVC(631416);
    run = false;
  } else if (Ge(v1, oVC(631441))) {
    sf35851(631776, oVC(631786));
    g87848 = oVC(631811);
    r = oVC(631811);
    run = false;
  }
  double root = 0.0;
  if (run) {
    root = sf30981(v2);
    if (Eq(root, oVC(631871))) {
      sf35851(631956, oVC(631966));
      g87848 = oVC(631996);
      r = oVC(631996);
      run = false;
    }
  }
  if (run) {
    sfTrCRLF();
    sfTrWord(632066);
    sf22805(root);
    const double a = oVC(624330), c = sfminus(oVC(623960), sfmulti(oVC(624330), oVC(619540))), e = oVC(624150);
    const double parts[4] = {v2, p1, p2, p3};
    Swing(l, root, parts, {615629, 620570, 625570, 626820}, {a, c, a, e}, true);
    sfTrCRLF();
    sfTrWord(614428);
    sf37175(v2, a, c, a, e);
    sfTrCRLF();
    sfTrWord(617178);
    const double q = sfNewRing();
    const double k = sf37187(kFurther, s2, q, oVC(617328));
    sfTrCRLF();
    sfTrWord(617703);
    SetOffsets({617753, 617878, 619353, 619978, 620303, 620428, 620003});
    r = sf36206(s2, k, q, oVC(619903), oVC(619178), oVC(619703), oVC(619378));
    sfTrCRLF();
    sfTrWord(618803);
    sf22805(r);
    sf22805(Get(kHand, kHeldObject));
    SetOffsets({618528, 618903, 618603, 618053, 618428, 618353, 618278});
    Swing(l, kHand, parts, {617078, 617028, 616378, 616403},
          {sfminus(oVC(617228), a), sfminus(oVC(616903), c), sfminus(oVC(616553), a), sfminus(oVC(616128), e)},
          false);
    if (Eq(r, oVC(616303))) {
      g87848 = oVC(616078);
    } else if (Eq(r, oVC(615853))) {
      g87848 = oVC(614828);
    } else {
      sfTrCRLF();
      sfTrWord(615228);
      sf37349(k, s2, q);
      g87383 = oVC(615328);
      g87848 = oVC(615578);
    }
  }
  Drop(l);
  return Leave(r);
}
