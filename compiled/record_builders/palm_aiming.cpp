// The palm aiming step: the palm block turned toward the grasp point of an
// object (two angles from the engine's palm orientation, then a twist), as a
// plain move, a trial that gives the scene back, or a step that records the
// three turns as candidates.
#include "compiled/library/library.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_motion/core_motion.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_builders/candidate_records.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/topic_runs/topic_runs.h"

namespace palm_aiming {

using namespace library;
using namespace candidate_records;

// The frames of the two reference objects the turn traces show.
inline void TraceFrames() {
  sf46844(434664);
  sf46844(479182);
}

// One turn of the candidate mode: the angle, its kind, trace and hand-over
// cells.
struct Candidate {
  double angle;
  UL kind, trace, first, second;
};

}  // namespace palm_aiming

double sf54306(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(palm_aiming, 54306, v1, v2, v3, v4, v5);
  const double save = oVC(714664), keep = oVC(715937), restore = oVC(707743), candidates = oVC(716186);
  if (Eq(g86696, oVC(716386))) {
    sfTrCRLF();
    sfTrWord(714914);
    sf22805(v1);
    sf22805(v2);
  }
  if (Eq(g86696, oVC(716106))) {
    sfTrCRLF();
    sfTrWord(716044);
    sf22805(v3);
    sf22805(v4);
    sfTrNum(v5);
  }
  if (Eq(v5, save)) sPVb424();
  const double g = sf34133(v2, v3);
  if (Eq(g88073, oVC(716765))) {
    sfTrCRLF();
    sfTrWord(716473);
    sf26428(g);
  }
  if (Eq(g87910, oVC(716094))) {
    const double h = sf34125(v2, v3);
    const double d = sf29683(g, h);
    if (Eq(g86696, oVC(715624))) {
      sfTrCRLF();
      sfTrWord(716318);
      sf26428(d);
    }
    if (Eq(g86696, oVC(716141))) {
      sfTrCRLF();
      sfTrWord(716111);
      sf46844(434664);
    }
    DropPoints({h, d});
  }
  const double ob = sf31484(v2, oVC(716540), oVC(716518));
  const double v = sf29683(g, ob);
  const double oa = sf31484(v1, oVC(714463), oVC(714659));
  const double t = sf29675(oa, v);
  const double x = sfPoiX(t), y = sfPoiY(t), z = sfPoiZ(t);
  DropPoints({ob, v, oa, t});
  if (Eq(g88073, oVC(716011))) {
    sfTrCRLF();
    sfTrWord(716261);
    sfTrReal(x);
    sfTrReal(y);
    sfTrReal(z);
  }
  sf32340(v1);
  sPVb459();
  sPVb460(x, y, z);
  const double ori = sPVb472(v1, 94702);
  DropPoints({g});
  if (!Eq(ori, oVC(715091))) {
    sf35851(716356, oVC(714954));
    return Leave(oVC(713810));
  }
  const double a1 = sf36237(sPVb468()), a2 = sf36237(sPVb469());
  sf32332(v1, oVC(716484), a2);
  if (Eq(g87910, oVC(715081))) {
    sfTrCRLF();
    sfTrWord(713145);
    sf22805(v1);
    TraceFrames();
  }
  sf32332(v1, oVC(713536), a1);
  if (Eq(g87910, oVC(716759))) {
    sfTrCRLF();
    sfTrWord(716096);
    sfTrReal(a2);
    sfTrReal(a1);
  }
  if (Eq(g87910, oVC(713143))) {
    sfTrCRLF();
    sfTrWord(716236);
    TraceFrames();
  }
  const double a3 = sf36237(sf54427(v2, v1, v3));
  if (Eq(g87910, oVC(716502))) {
    sfTrCRLF();
    sfTrWord(714864);
    sfTrReal(a3);
  }
  sf32332(v1, oVC(716173), a3);
  if (Eq(g87910, oVC(714161))) {
    sfTrCRLF();
    sfTrWord(716849);
    TraceFrames();
  }
  if (Eq(v5, keep)) return Leave(oVC(716524));
  if (Eq(v5, restore)) {
    sPVb426();
    return Leave(oVC(716685));
  }
  if (Eq(v5, candidates)) {
    const double tol = oVC(714578);
    r7s = oVC(716080);
    const Candidate turns[] = {{a2, 714720, 715233, 714974, 714253},
                               {a1, 714959, 716824, 716728, 716876},
                               {a3, 716074, 716018, 716853, 716193}};
    for (const Candidate& c : turns)
      if (GtReal(sfAbs(c.angle), tol))
        r7s = RecordTurn(v1, oVC(c.kind), c.angle, oVC(c.trace), oVC(c.first), oVC(c.second));
  }
  return Leave(r7s);
}
