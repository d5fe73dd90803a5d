// Composite task records: a task of a composite kind (623297 under 623672)
// expanded into a plan record with one step record per item of the kind
// (619922), each step holding the item's record derived for the task; the
// test of a record's kind; and the summary status of a plan's steps. And
// the removal of one part from the scene list (443202 of the scene object).
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace composite_tasks {

using namespace library;

constexpr UL kCompositeAtr = 623672, kCompositeMark = 623297;
constexpr UL kTemplate = 622297, kItems = 619922, kPlanAction = 46629, kSceneList = 443202;

// The five marks of a plan record and of a step record: (attribute, value).
constexpr UL kPlanMarks[5][2] = {{105040, 104736}, {161949, 161949}, {112378, 148287}, {126028, 129373}, {210415, 122651}};
constexpr UL kStepMarks[5][2] = {{105040, 104736}, {161949, 161949}, {112378, 112342}, {126028, 133935}, {210415, 122651}};

// A refusal of the expansion: its message, its outcome in global 87848 and
// its result.
inline double Refuse(double word, UL kind, UL outcome, UL result) {
  sf35851(word, oVC(kind));
  g87848 = oVC(outcome);
  return oVC(result);
}

// The kind of record a: under 108596, or else under 108574.
inline double KindOf(double a) {
  const double k = Get(a, kSecondKind);
  return CodeOf(k) != 0 ? k : Get(a, kKind);
}

}  // namespace composite_tasks

double sf37105(double v1, double v2) {
  VORN_ENTER(composite_tasks, 37105, v1, v2);
  double items = Ring();
  g87848 = oVC(618881);
  const double kind = Get(v1, kSecondKind);
  double r = 0.0;
  if (!Eq(Get(kind, kCompositeAtr), kCompositeMark)) {
    r = Refuse(613857, 623232, 613002, 616127);
    sf22805(kind);
  } else if (Eq(kind, oVC(614686))) {
    r = Refuse(621932, 614036, 624111, 618157);
  } else {
    const double tmpl = Get(kind, kTemplate);
    Values(kind, kItems, items);
    if (Eq(tmpl, oVC(616511))) {
      r = Refuse(625227, 614611, 619231, 618732);
    } else if (Empty(items)) {
      r = Refuse(622546, 621207, 614102, 624296);
    } else {
      sf22805(tmpl);
      const double plan = sf32760(sfNewRing(), oVC(626157));
      if (!Eq(v2, oVC(619052))) {
        Replace(v2, kWaitsFor, plan);
        Store(v2, 242481, kPlanAction);
      }
      for (const auto& m : kPlanMarks) sf21422(plan, m[0], m[1]);
      Walk(items, [&](double item) {
        const double derived = sf32656(v1, tmpl, item);
        const double step = sfNewRing();
        Store(plan, kLink, step);
        for (const auto& m : kStepMarks) Store(step, m[0], m[1]);
        Store(step, kKnowRec, derived);
      });
      sf22853(plan, oVC(623222));
      g87848 = plan;
      r = oVC(623847);
    }
  }
  sDSR();
  Drop(items);
  return r;
}

double sf37113(double v1) {
  VORN_ENTER(composite_tasks, 37113, v1);
  const double kind = KindOf(v1);
  double r = 0.0;
  if (Eq(kind, oVC(616062))) r = oVC(613611);
  else if (Eq(Get(kind, kCompositeAtr), kCompositeMark)) r = oVC(624216);
  else r = oVC(624551);
  return LeaveWith(r, r);
}

double sf37123(double v1) {
  VORN_ENTER(composite_tasks, 37123, v1);
  const double open = oVC(625797), special = oVC(617046);
  double steps = Ring();
  Values(v1, kLink, steps);
  double r = oVC(614162);
  Walk(steps, [&](double step) {
    if (!Eq(r, open)) return;
    const double status = Get(step, kOutcome);
    if (Eq(status, special)) {
      r = oVC(628808);
    } else if (Eq(status, kFailed)) {
      r = oVC(617956);
    } else if (!Eq(status, kSucceeded)) {
      sf35851(617021, oVC(614687));
      r = oVC(625341);
    }
  });
  if (Eq(r, oVC(613845))) r = oVC(620962);
  Drop(steps);
  return Leave(r);
}

double sf37135() {
  VORN_ENTER(composite_tasks, 37135);
  if (Eq(g89965, oVC(615352))) return Leave(oVC(620542));
  double r = sf37123(g89965);
  if (Eq(r, oVC(614815))) r = oVC(613171);
  return Leave(r);
}

double sf37633(double v1) {
  VORN_ENTER(composite_tasks, 37633, v1);
  double list = Ring();
  Values(kScene, kSceneList, list);
  sfRemoveVal(v1, list);
  sf18500(kScene, kSceneList);
  sf19567(kScene, kSceneList, list);
  Drop(list);
  return Leave(oVC(626629));
}
