// Agenda entries: a new entry for an object with its derived record, on the
// end of the ActiveList (209698, 151214) in state 418567; the run of an
// entry, with steps switched on by StageLevel and four TLan switches; and
// the closing of an entry, state 417302.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace agenda_entries {
using namespace library;
using library_literals::Lit;

constexpr double kState = 208992;
// True when StageLevel is at or above t.
inline bool StageFrom(double t) { return sfGeReal(g90695, t) == 1; }
// True when the guard sf24892 holds for g.
inline bool Guard(double g) {
  sf24892(g);
  return oifret == 1;
}
}  // namespace agenda_entries

double sf24020(double v1, double v2) {
  VORN_ENTER(agenda_entries, 24020, v1, v2);
  const double stage = oVC(413127), guard = oVC(413189), report = oVC(418306);
  if (StageFrom(stage) && Guard(guard)) sf26893(v1, 207831);
  double e = sf18593(v1);
  sf22922(e, v2);
  Store(209698, 151214, e);
  sf21422(e, kState, 418567);
  sfTrCRLF();
  sfTrWord(415784);
  sf22853(e, report);
  // below the answering stage the new entry is made but not handed back
  return Leave(StageFrom(oVC(407423)) ? e : 0.0);
}

double sf24036(double v1) {
  VORN_ENTER(agenda_entries, 24036, v1);
  const double stage1 = Lit(24036, 0), stage2 = Lit(24036, 1), guard = Lit(24036, 2);
  const double stage3 = Lit(24036, 3), answer = Lit(24036, 4), stage5 = Lit(24036, 5);
  const double on6 = Lit(24036, 6), on7 = Lit(24036, 7), on8 = Lit(24036, 8), on10 = Lit(24036, 9);
  const double report = Lit(24036, 10);
  if (StageFrom(stage1)) sf28911(v1);
  if (!(StageFrom(stage2) && Guard(guard))) sfTrWord(417731);
  if (StageFrom(stage3)) sf18500(v1, kState);
  sf22818(417757);
  double v = sf22997(v1);
  if (Eq(v, answer)) sf22818(417770);
  if (StageFrom(stage5)) sf27844(v1);
  if (Eq(g89685, on6)) sf22231(v1, v);
  if (Eq(g89693, on7)) sf22207(v);
  if (Eq(g89703, on8)) sf22642(v1);
  sfTrCRLF();
  sfTrWord(417430);
  sf22853(v1, report);
  if (Eq(g89711, on10)) sf22975(v1);
  return Leave(0.0);
}

double sf24028(double v1) {
  VORN_ENTER(agenda_entries, 24028, v1);
  const double report = Lit(24028, 0), stage = Lit(24028, 1), stage2 = Lit(24028, 2);
  sf18737(v1);
  sf22818(417273);
  sfTrCRLF();
  sfTrWord(417279);
  sf22853(v1, report);
  if (StageFrom(stage)) {
    sf21422(v1, kState, 417302);
  } else {
    // beside any earlier value, even an equal one
    US keep = NewCellSw;
    NewCellSw = 1;
    Store(v1, kState, 417302);
    NewCellSw = keep;
  }
  if (StageFrom(stage2)) sf28949(v1);
  return Leave(0.0);
}
