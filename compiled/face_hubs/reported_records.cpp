// Reported records hung on a knowledge record (sf27443, sf33023): the new
// record joins the active list through the report word, carries the mark
// 210823 under 125878, and the knowledge record notes it under 242283 with
// two fixed marks. And two trace words: the cells of a ring up to a bound
// (sf33070) and the linked set of an object (sf33063).
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/library/library.h"

namespace reported_records {

using namespace library;

// Knowledge record b notes reported record r: its old 242283 values go, then
// (b, 242283, r), (b, 242481, 46629) and (b, 108394, mark).
inline void NoteReport(double b, double r, double mark) {
  sf18500(b, kWaitsFor);
  Store(b, kWaitsFor, r);
  Store(b, 242481, 46629);
  Store(b, 108394, mark);
}

}  // namespace reported_records

double sf27443(double v1, double v2) {
  VORN_ENTER(reported_records, 27443, v1, v2);
  const double none = oVC(501765), mark = oVC(499703);
  double k = sf27436(v2);
  if (Eq(k, none)) sf22818(500976);
  double r = sf24020(v1, k);
  Store(r, 125878, 210823);
  double s = sf22997(v2);
  sfTrWord(498773);
  sf22805(s);
  double c = sf27466(s);
  sf21422(r, 178344, c);
  NoteReport(v2, r, mark);
  return Leave(r);
}

double sf33023(double v1, double v2) {
  VORN_ENTER(reported_records, 33023, v1, v2);
  const double second = oVC(498287), mark = oVC(496223);
  double r = sf32760(v1, second);
  Store(r, 125878, 210823);
  NoteReport(v2, r, mark);
  return Leave(r);
}

double sf33070(double v1, double v2, double v3) {
  VORN_ENTER(reported_records, 33070, v1, v2, v3);
  const double start = oVC(505828), step = oVC(10289), result = oVC(506278);
  sfTrCRLF();
  sfTrWord(503697);
  sfTrNum(v1);
  double x = v1, n = start;
  // The bound b ends the walk; a ring that never comes back to a (a broken
  // link) ends after kLoopCap cells.
  for (long turns = 0;; turns++) {
    n = sfplus(n, step);
    if (Ge(n, v2)) {
      sfTrWord(506128);
      break;
    }
    if (turns >= kLoopCap) {
      ErMsgN("Er.RingTraceOvr=%ld", kLoopCap);
      break;
    }
    sfTrWord(506228);
    sfTrNum(x);
    sf22805(sfCellVal2(x));
    x = sfNextCell(x);
    if (Eq(x, v1) || CodeOf(x) == 0) break;
  }
  return Leave(result);
}

double sf33063(double v1, double v2) {
  VORN_ENTER(reported_records, 33063, v1, v2);
  const double result = oVC(502056);
  double R = Ring();
  sf18718(v1, R);
  sfTrCRLF();
  sfTrWord(503312);
  sfTrNum(v2);
  sf22812(R);
  sfTrWord(135084);
  Drop(R);
  return Leave(result);
}
