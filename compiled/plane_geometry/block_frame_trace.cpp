// Block-frame trace words: the axis frame of a block object, a block's
// centre and a point seen from a block's frame, a full report on a pair of
// blocks with the record points of a reference, and two gated trace lines.
//
// They only write: every point they make is deleted before they return,
// whether the trace file is switched on or not. A callee that cannot make its
// point answers a value that is no point; it is written as it is and not
// deleted.
#include "compiled/block_axes/block_axes.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/plane_geometry/plane_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace block_frame_trace {

using namespace library;
using namespace plane_steps;

// A line break, then the label word.
inline void Line(double word) {
  sfTrCRLF();
  sfTrWord(word);
}

// The label word and the three co-ordinates of p.
inline void Labelled(double word, double p) {
  sfTrWord(word);
  sf26428(p);
}

}  // namespace block_frame_trace

double sf46844(double v1) {
  VORN_ENTER(block_frame_trace, 46844, v1);
  const double o = sf31484(v1, oVC(773892), oVC(773967));
  const double e1 = sf29920(v1, oVC(774002)), e2 = sf29920(v1, oVC(774072));
  Line(774172);
  sf22805(v1);
  Labelled(774302, o);
  Line(774477);
  sf26428(e1);
  Labelled(760523, e2);
  DropPoints({o, e1, e2});
  return Leave(oVC(762226));
}

double sf46855(double v1, double v2) {
  VORN_ENTER(block_frame_trace, 46855, v1, v2);
  sfBlkCenter(v2);
  const double c = ResultPoint();
  const double d = sf29834(c, v1);
  Line(775274);
  sf22805(v1);
  sf22805(v2);
  sf26428(d);
  Line(774935);
  sf26428(c);
  const double e = sf31484(v2, oVC(775506), oVC(775062));
  Line(762124);
  sf26428(e);
  DropPoints({e, c, d});
  return Leave(oVC(769089));
}

double sf46865(double v1, double v2) {
  VORN_ENTER(block_frame_trace, 46865, v1, v2);
  const double d = sf29834(v1, v2);
  sfTrWord(773032);
  sf22805(v2);
  sf26428(d);
  DropPoints({d});
  return Leave(oVC(773082));
}

double sf46878(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(block_frame_trace, 46878, v1, v2, v3);
  sfTrCRLF();
  sfTrCRLF();
  Line(771342);
  sf22805(v1);
  sf22805(v2);
  const double p1 = sf31484(v1, oVC(774097), oVC(771492));
  const double p2 = sf31484(v1, oVC(775018), oVC(774663));
  const double p3 = sf31484(v2, oVC(771937), oVC(773582));
  Line(771887);
  sf26428(p1);
  Line(775099);
  sf26428(p2);
  Line(772387);
  sf26428(p3);
  Line(774937);
  sf46865(p1, v2);
  Line(771742);
  sf46865(p2, v2);
  Line(775663);
  sf46865(p3, v1);
  DropPoints({p1, p2, p3});
  const double n = Get(v2, kBlockNumber);
  const double q1 = sf34125(v2, v3), q2 = sf34133(v2, v3), q3 = sf34140(v1, v3);
  // the engine refuses a block or axis point out of its table; no point then
  double q4 = 0.0;
  if (sfGetAxisXYZ(n, oVC(771257), oVC(773642)) != 0.0) q4 = ResultPoint();
  Line(775647);
  sf26428(q1);
  Line(775465);
  sf26428(q2);
  Line(775397);
  sf26428(q3);
  Line(765735);
  sf26428(q4);
  Line(771757);
  sf46865(q1, v2);
  Line(774222);
  sf46865(q2, v2);
  Line(775539);
  sf46865(q3, v1);
  Line(773557);
  sf46865(q4, v1);
  DropPoints({q1, q2, q3, q4});
  sfTrCRLF();
  sfTrCRLF();
  return Leave(r7s);
}

double sf55397() {
  VORN_ENTER(block_frame_trace, 55397);
  if (Eq(g86696, oVC(786121))) Line(786171);
  if (Eq(g86696, oVC(786211))) Line(786271);
  return Leave(oVC(786291));
}
