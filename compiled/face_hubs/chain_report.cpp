// The trace report of a record chain (sf22853): one numbered line for every
// record of the linked set of a starting record, with the positions of the
// records listed under it, its status words and its kind record.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace chain_report {

using namespace library;

}  // namespace chain_report

double sf22853(double v1, double v2) {
  VORN_ENTER_ANSWER(chain_report, 22853, v1, v2);
  const double start = oVC(506091), step = oVC(10289), marked = oVC(505055), below = oVC(502597),
               linked = oVC(505036), noKindRecord = oVC(505231), noFirst = oVC(507613), noKind = oVC(501041),
               noT1 = oVC(504354), noT2 = oVC(505157);
  double S = Ring(), P = Ring(), C = Ring();
  sfTrCRLF();
  sfTrWord(504841);
  sf18718(v1, S);
  sfCpyAry(S, P);
  double k = start;
  Walk(S, [&](double v) {
    k = sfplus(k, step);
    if (Eq(v2, marked) && !Eq(Get(v, 161949), 161949)) return;
    sfTrCRLF();
    sfTrNum(k);
    sfTrNum(v);
    sfTrWord(503773);
    sfClearRing(C);
    if (Eq(v2, below)) sf22798(v, P, C);
    if (Eq(v2, linked)) Values(v, kLink, C);
    Walk(C, [&](double w) { sfTrNum(sf20957(P, w)); });
    sf22838(v);
    double kr = Get(v, 97737);
    if (Eq(kr, noKindRecord)) return;
    double kind = Get(kr, 108574);
    if (Eq(kind, noFirst)) kind = Get(kr, kSecondKind);
    if (!Eq(kind, noKind)) {
      double t1 = Get(kind, kWord);
      if (!Eq(t1, noT1)) {
        sfTrWord(361312);
        sfTrWord(t1);
      }
      double t2 = Get(kind, 321352);
      if (!Eq(t2, noT2)) {
        sfTrWord(352612);
        sf22805(t2);
      }
    }
    sf22845(kr);
  });
  Drop(S);
  Drop(P);
  Drop(C);
  return Leave(r7s);
}
