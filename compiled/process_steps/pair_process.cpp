// The two-pair motion process: its creator, which registers the ticket,
// makes and registers the record and runs the first step; the trace of four
// fixed objects' axis points; and the distance test of an object's axis
// point against a point.
#include "compiled/block_axes/block_axes.h"
#include "compiled/library/library.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace pair_process {

using namespace library;

constexpr UL kTicketHolder = 615238, kTickets = 623633;
}  // namespace pair_process

double sf37375(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8,
               double v9) {
  VORN_STANDIN(37375, v1, v2, v3, v4, v5, v6, v7, v8, v9);
  using namespace pair_process;
  Store(kTicketHolder, kTickets, v7);
  const double n = sfNewRing();
  const UL atrs[17] = {629733, 632037, 622543, 629661, 630693, 616368, 87158, 87164, 87146,
                       87152,  87140,  87935,  87942,  88049,  597774, 600195, 600201};
  const double vals[17] = {v1, v2, v3, v4, v5, v6, g87041, g87047, g87053,
                           g87059, v9, g87792, g87800, g87806, g89965, v7, v8};
  for (int k = 0; k < 17; k++) Store(n, atrs[k], vals[k]);
  sf36868(g89965, n);
  return sf37384(n);
}

double sf37553(double v1, double v2, double v3, double v4) {
  VORN_ENTER(pair_process, 37553, v1, v2, v3, v4);
  sfTrCRLF();
  sfTrWord(644045);
  const struct {
    UL object, s1, s2, word;
  } rows[4] = {{516131, 644034, 644035, 644022}, {434664, 643996, 643990, 643958},
               {kPalm, 643932, 643903, 643912}, {479182, 643884, 643892, 643860}};
  for (const auto& r : rows) {
    const double p = sf31484(r.object, oVC(r.s1), oVC(r.s2));
    sfTrCRLF();
    sfTrWord(r.word);
    sf26428(p);
    DropPoint(p);
  }
  return Leave(oVC(643845));
}

double sf37562(double v1, double v2, double v3) {
  VORN_ENTER(pair_process, 37562, v1, v2, v3);
  if (Eq(v1, oVC(644913))) return LeaveWith(oVC(644622), oVC(644347));
  const double p = sf31484(v1, oVC(644259), oVC(644070));
  const double d = sf30905(p, v2);
  sfTrCRLF();
  sfTrWord(644726);
  sfTrReal(d);
  sf26428(p);
  sf26428(v2);
  DropPoint(p);
  const double r = GtReal(d, v3) ? oVC(644799) : oVC(644675);
  return LeaveWith(r, r);
}
