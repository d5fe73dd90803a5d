// The approach process with a spare target: the hand of one arm approaches
// an object by aiming at a spare object from the pool (ring 87827) that is
// given the object's frame and centre and moved off by a distance. The
// creator fills and registers the record, runs the begin phase and the first
// step; each step checks its ending conditions, runs the hold check and the
// arm step (sf36206) and moves the whole state onto the arm step's newest
// candidate ring; the ending releases the target, takes the list ring off
// the registry ring and ends the registration (sf36918).
//
// The phases of the hub sf36451 run only while the record's mode (600208)
// is word 596928.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/engine_glue/engine_glue.h"
#include "compiled/library/library.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/range_records/range_records.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace approach_process {

using namespace library;

constexpr UL kMode = 600208, kRunMode = 596928, kHandAtr = 579499, kObject = 579649, kHolder = 562479;
constexpr UL kExtra1 = 88008, kExtra2 = 88014, kDivisor = 87935, kSmall = 87942, kLimit = 88049;
constexpr UL kRegistryRing = 600195, kTarget = 588088, kStepCount = 87948, kAction = 579714;
constexpr UL kApproachAction = 598995, kDistance = 88001, kPointIndex = 87532;
constexpr UL kHeldList = 451071, kFixedPoint = 416987;
// The arguments that the process only carries along, in the creator's order.
constexpr UL kCarried[6] = {582123, kDistance, kPointIndex, 87537, 600213, 600218};

// The state a step hands on, as it reads it from the record.
struct State {
  double hand, object, holder, extra1, extra2, divisor, small, limit, held, registry, list, mode;
};

// The end of the process on record a: the end phase, the list ring off the
// registry ring, the list ring freed when empty, the registration ended
// with the outcome, the record emptied.
inline double Ending(double a, const State& s) {
  sf37069(a, s.mode);
  Delete(s.registry, kProcessRing, s.list);
  sf18500(a, kProcessRing);
  if (!Eq(sfNextCell(s.list), s.list)) {
    sf35851(599930, oVC(599980));
    sf22805(s.list);
    sf22812(s.list);
    sfTrWord(kEnd);
  }
  // The word standing in for a missing list ring is a word of the store,
  // not a ring of the process: it is never freed.
  if (!Eq(s.list, kPlaceholder)) sfFreeIfEmpty(s.list);
  sf36918(a, s.registry, sfplus(g87848, oVC(600105)));
  sf18500(a, kHeldWord);
  sf35802(a);
  return oVC(596151);
}

// A failed check of the begin phase: its message with its kind.
inline double Refuse(double word, UL kind, UL result) {
  sf35851(word, oVC(kind));
  return oVC(result);
}

inline double Begin(double r) {
  const double hand = Get(r, kHandAtr), object = Get(r, kObject), distance = Get(r, kDistance),
               index = Get(r, kPointIndex), holder = Get(r, kHolder);
  if (Eq(hand, oVC(605568))) return Refuse(605634, 605659, 605772);
  if (Eq(object, oVC(605732))) return Refuse(605806, 605989, 606056);
  if (Eq(holder, oVC(605939))) return Refuse(605890, 605929, 605904);
  const double target = sf36798();
  if (Eq(target, oVC(600869))) return Refuse(600544, 605823, 605700);
  Store(target, kInUse, kYes);
  sf36616(object, target);
  sf36491(target, object);
  const double p1 = sf31484(hand, oVC(605723), oVC(605678)), p2 = sf31484(hand, oVC(605494), oVC(605286));
  sf36755(target, hand, p1, p2, holder);
  const double q1 = sf31484(object, oVC(605632), oVC(605437)), q2 = sf31484(object, oVC(605575), index);
  sf30323(q1, q2, kFixedPoint, distance, target);
  const double third = sf34524(q1, q2);
  sfTrCRLF();
  sfTrWord(605292);
  sfTrReal(sfPoiX(third));
  sfTrReal(sfPoiY(third));
  sfTrReal(sfPoiZ(third));
  for (double p : {third, p1, p2, q1, q2}) DropPoint(p);
  sf21422(r, kTarget, target);
  sf21422(r, kMode, kRunMode);
  return 0.0;
}

inline double StepPhase(double r) {
  sf37078(r);
  const double hand = Get(r, kHandAtr), target = Get(r, kTarget);
  const double next = sf36206(hand, target, g87545, g87552, g87559, g87564, g87570);
  if (!Eq(next, oVC(605869)) && !Eq(next, oVC(606050))) Store(next, kTarget, target);
  return next;
}

inline double EndPhase(double r) {
  const double hand = Get(r, kHandAtr), target = Get(r, kTarget), holder = Get(r, kHolder);
  sf18500(r, kTarget);
  sf36859(target, hand, holder);
  return oVC(605251);
}

}  // namespace approach_process

double sf36451(double v1, double v2) {
  VORN_ENTER(approach_process, 36451, v1, v2);
  sfTrCRLF();
  sfTrWord(605550);
  sfTrNum(v1);
  sfTrNum(v2);
  double r = 0.0;
  if (Eq(v1, oVC(605529))) r = Begin(v2);
  else if (Eq(v1, oVC(605441))) r = StepPhase(v2);
  else if (Eq(v1, oVC(605731))) r = EndPhase(v2);
  return Leave(r);
}

double sf37037(double v1, double v2) {
  VORN_ENTER(approach_process, 37037, v1, v2);
  if (!Eq(v2, kRunMode)) return Leave(0.0);
  const double begin = oVC(590649);
  sDSR();
  return sf36451(begin, v1);
}

double sf37069(double v1, double v2) {
  VORN_ENTER(approach_process, 37069, v1, v2);
  const double done = oVC(605272);
  if (Eq(v2, kRunMode)) sf36451(oVC(605543), v1);
  return Leave(done);
}

double sf37078(double v1) {
  VORN_ENTER(approach_process, 37078, v1);
  g87545 = Get(v1, kHolder);
  g87552 = Get(v1, kExtra1);
  g87559 = Get(v1, kExtra2);
  g87564 = Get(v1, kDivisor);
  g87570 = Get(v1, kSmall);
  g87576 = Get(v1, kRegistryRing);
  g87582 = Get(v1, kProcessRing);
  return Leave(oVC(600829));
}

double sf37058(double v1, double v2) {
  VORN_ENTER(approach_process, 37058, v1, v2);
  const double held = oVC(600524), rHeld = oVC(605170);
  double others = Ring();
  Values(kScene, kHeldList, others);
  const double object = Get(v1, kObject), registry = Get(v1, kRegistryRing);
  sfRemoveVal(object, others);
  double r = 0.0;
  if (Eq(sf36978(registry, others), held)) {
    sf35851(605158, oVC(605160));
    sf22805(v2);
    sf22805(registry);
    sf22805(object);
    g87848 = oVC(605165);
    r = rHeld;
  } else if (Eq(v2, kRunMode)) {
    r = sf36451(oVC(605175), v1);
  }
  Drop(others);
  return Leave(r);
}

double sf37046(double v1) {
  VORN_ENTER(approach_process, 37046, v1);
  g87782 = v1;
  g87848 = oVC(597252);
  State s{Get(v1, kHandAtr),     Get(v1, kObject),        Get(v1, kHolder),      Get(v1, kExtra1),
          Get(v1, kExtra2),   Get(v1, kDivisor),       Get(v1, kSmall),       Get(v1, kLimit),
          Get(v1, kHeldWord), Get(v1, kRegistryRing), Get(v1, kProcessRing), Get(v1, kMode)};
  sfTrCRLF();
  sfTrWord(592463);
  sfTrNum(v1);
  sfTrNum(s.hand);
  sfTrNum(Get(v1, kTarget));
  sfTrNum(s.holder);
  // The ending checks, in order: the first that fails ends the process
  // with its reason in global 87848.
  const struct {
    double value;
    UL none, word, kind, reason;
  } checks[2] = {{s.registry, 596833, 599901, 599981, 594902}, {s.list, 596913, 593918, 595981, 590625}};
  for (const auto& c : checks) {
    if (!Eq(c.value, oVC(c.none))) continue;
    sf35851(c.word, oVC(c.kind));
    g87848 = oVC(c.reason);
    s.list = kPlaceholder;
    return Leave(Ending(v1, s));
  }
  double n = Get(v1, kStepCount);
  const struct {
    double value;
    UL none, word, kind, reason;
  } parts[3] = {{s.hand, 599273, 590368, 599851, 599916},
                {s.object, 586195, 596702, 599860, 595667},
                {s.holder, 599144, 592308, 599193, 599951}};
  for (const auto& c : parts) {
    if (!Eq(c.value, oVC(c.none))) continue;
    sf35851(c.word, oVC(c.kind));
    g87848 = oVC(c.reason);
    return Leave(Ending(v1, s));
  }
  if (Ge(n, s.limit)) {
    g87848 = oVC(596621);
    return Leave(Ending(v1, s));
  }
  n = sfplus(n, oVC(10289));
  double carried[6];
  for (int k = 0; k < 6; k++) carried[k] = Get(v1, kCarried[k]);
  const double r = sf37058(v1, s.mode);
  sfTrCRLF();
  sfTrWord(596076);
  sfTrNum(r);
  sfTrNum(g87848);
  if (Eq(r, oVC(599074))) {
    sf35851(592833, oVC(599239));
    g87848 = oVC(599968);
    return Leave(Ending(v1, s));
  }
  if (Eq(r, oVC(600093))) {
    g87848 = oVC(599050);
    return Leave(Ending(v1, s));
  }
  if (!Eq(g87848, oVC(599238))) return Leave(Ending(v1, s));
  sfTrWord(597117);
  sf35802(v1);
  const double state[11] = {s.hand,  s.object, s.holder, s.extra1,   s.extra2, s.divisor,
                            s.small, s.limit,  s.held,   s.registry, s.list};
  const UL atrs[11] = {kHandAtr, kObject, kHolder, kExtra1, kExtra2, kDivisor, kSmall, kLimit, kHeldWord,
                       kRegistryRing, kProcessRing};
  for (int k = 0; k < 11; k++) Store(r, atrs[k], state[k]);
  Store(r, kStepCount, n);
  Store(r, kAction, kApproachAction);
  Store(r, kMode, s.mode);
  for (int k = 0; k < 6; k++) Store(r, kCarried[k], carried[k]);
  sfTrWord(593622);
  return Leave(r);
}

double sf37026(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8,
               double v9) {
  VORN_STANDIN(37026, v1, v2, v3, v4, v5, v6, v7, v8, v9);
  using namespace approach_process;
  const double r = sfNewRing();
  Store(r, kHandAtr, v2);
  Store(r, kObject, v3);
  Store(r, kHolder, g87522);
  Store(r, kExtra1, g88383);
  Store(r, kExtra2, g88389);
  Store(r, kDivisor, g87792);
  Store(r, kSmall, g87800);
  Store(r, kLimit, g87806);
  Store(r, kHeldWord, g89965);
  Store(kProcessRegistry, kProcessTickets, g87632);
  Store(r, kRegistryRing, g87632);
  Store(r, kProcessRing, g87638);
  Store(r, kMode, v1);
  const double carried[6] = {v4, v5, v6, v7, v8, v9};
  for (int k = 0; k < 6; k++) Store(r, kCarried[k], carried[k]);
  sf36868(g89965, r);
  sf37037(r, v1);
  return sf37046(r);
}
