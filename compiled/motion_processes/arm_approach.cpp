// The arm approach process: a registered, self-scheduling process that
// brings the hand of one arm towards a target object step by step. The
// creator fills and registers the record and runs the first step; each step
// checks its ending conditions, plans the turns with the arm step (sf36206)
// and moves the whole state onto the newest candidate ring; the ending takes
// the list ring off the registry ring, ends the registration, releases the
// target and deletes a temporary target box (10802 under 603691) with its
// engine block.
//
// And the arm trial on the world snapshot: the turns of a two-part arm
// towards a target worked out on the saved world, one step of each issued
// as a candidate record.
#include "compiled/core_motion/core_motion.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/engine_glue/engine_glue.h"
#include "compiled/library/library.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/candidate_steps.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/range_records/range_records.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace arm_approach {

using namespace library;
using candidate_steps::IssueCandidate;

constexpr UL kRegistryRing = 600195, kStepCount = 87948, kAction = 579714, kApproachAction = 629023;
constexpr UL kBoxMark = 603691, kHeldList = 451071;
// The creator's values, in its order.
constexpr UL kState[8] = {579499, 579649, 562479, 88008, 88014, 87935, 87942, 88049};
enum Slot { kHandSlot, kTargetSlot, kHolderSlot, kD, kE, kF, kG, kLimitSlot };

struct Process {
  double v[8];
  double held, registry, list;
};

// A failed check: its message with its kind and its reason in global 87848.
inline void Reason(double word, UL kind, UL reason) {
  sf35851(word, oVC(kind));
  g87848 = oVC(reason);
}

inline double Ending(double a, const Process& p) {
  const double hand = p.v[kHandSlot], target = p.v[kTargetSlot], holder = p.v[kHolderSlot];
  const double block = Get(target, kBlockNumber);
  sfTrNum(block);
  Delete(p.registry, kProcessRing, p.list);
  sf18500(a, kProcessRing);
  if (!Eq(sfNextCell(p.list), p.list)) {
    sf35851(599930, oVC(628790));
    sf22805(p.list);
    sf22812(p.list);
    sfTrWord(kEnd);
  }
  // The word standing in for a missing list ring is never freed.
  if (!Eq(p.list, kPlaceholder)) sfFreeIfEmpty(p.list);
  sf36918(a, p.registry, sfplus(g87848, oVC(627594)));
  sf18500(a, kHeldWord);
  sf35802(a);
  sf36859(target, hand, holder);
  if (!Eq(Get(target, kBoxMark), kYes)) return oVC(629250);
  if (Eq(hand, oVC(629349))) {
    sf35851(628243, oVC(629375));
    return oVC(628845);
  }
  if (Eq(target, oVC(627882))) {
    sf35851(628969, oVC(627782));
    return oVC(627919);
  }
  if (Eq(holder, oVC(628918))) {
    sf35851(629141, oVC(627935));
    return oVC(628284);
  }
  sf18500(target, kBoxMark);
  sf36789(hand, target, holder);
  sf37244(target);
  // A box without a block number names no block of its own: block 0 and
  // its axis points are not the box's to delete.
  if (CodeOf(block) != 0) {
    sPVb552(block);
    sPVb549(block);
  }
  sf37232(target);
  return oVC(629250);
}

// The step's ending and its result, with the scratch ring freed.
inline double Ended(double a, const Process& p, double scratch) {
  const double r = Ending(a, p);
  sDSR();
  Drop(scratch);
  return r;
}

}  // namespace arm_approach

double sf37004(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_STANDIN(37004, v1, v2, v3, v4, v5, v6, v7, v8);
  using namespace arm_approach;
  const double r = sfNewRing();
  const double vals[8] = {v1, v2, v3, v4, v5, v6, v7, v8};
  for (int k = 0; k < 8; k++) Store(r, kState[k], vals[k]);
  Store(kProcessRegistry, kProcessTickets, g87632);
  Store(r, kRegistryRing, g87632);
  Store(r, kProcessRing, g87638);
  sf36868(g89965, r);
  return sf37016(r);
}

double sf37016(double v1) {
  VORN_ENTER(arm_approach, 37016, v1);
  double scratch = Ring();
  g87782 = v1;
  g87848 = oVC(628010);
  Process p{};
  for (int k = 0; k < 8; k++) p.v[k] = Get(v1, kState[k]);
  p.held = Get(v1, kHeldWord);
  p.registry = Get(v1, kRegistryRing);
  p.list = Get(v1, kProcessRing);
  if (Eq(p.registry, oVC(627267))) {
    Reason(628862, 628937, 629037);
    p.list = kPlaceholder;
    return Ended(v1, p, scratch);
  }
  if (Eq(p.list, oVC(629161))) {
    Reason(627487, 627874, 627577);
    p.list = kPlaceholder;
    return Ended(v1, p, scratch);
  }
  double n = Get(v1, kStepCount);
  const double hand = p.v[kHandSlot], target = p.v[kTargetSlot], holder = p.v[kHolderSlot];
  const struct {
    double value;
    UL none, word, kind, reason;
  } parts[3] = {{hand, 628560, 627701, 627737, 627231},
                {target, 627646, 627305, 629152, 628807},
                {holder, 627721, 592308, 628504, 627741}};
  for (const auto& c : parts) {
    if (!Eq(c.value, oVC(c.none))) continue;
    Reason(c.word, c.kind, c.reason);
    return Ended(v1, p, scratch);
  }
  if (Ge(n, p.v[kLimitSlot])) {
    Reason(629351, 628746, 628751);
    sfTrNum(n);
    return Ended(v1, p, scratch);
  }
  n = sfplus(n, oVC(10289));
  Values(kScene, kHeldList, scratch);
  sfRemoveVal(target, scratch);
  if (Eq(sf36978(p.registry, scratch), oVC(627395))) {
    Reason(627412, 627216, 627606);
    return Ended(v1, p, scratch);
  }
  if (Eq(g87910, oVC(628995))) sf34265(hand, target, holder);
  const double r = sf36206(hand, target, holder, p.v[kD], p.v[kE], p.v[kF], p.v[kG]);
  if (Eq(r, oVC(627382))) {
    Reason(629071, 628587, 627726);
    return Ended(v1, p, scratch);
  }
  if (Eq(r, oVC(628792))) {
    g87848 = oVC(628309);
    return Ended(v1, p, scratch);
  }
  sf35802(v1);
  for (int k = 0; k < 8; k++) Store(r, kState[k], p.v[k]);
  Store(r, kHeldWord, p.held);
  Store(r, kRegistryRing, p.registry);
  Store(r, kProcessRing, p.list);
  Store(r, kStepCount, n);
  Store(r, kAction, kApproachAction);
  sDSR();
  Drop(scratch);
  return r;
}

double sf36681(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_ENTER(arm_approach, 36681, v1, v2, v3, v4, v5, v6, v7, v8);
  sf32340(v2);
  sf32340(v3);
  const double nb = Get(v2, kBlockNumber), nc = Get(v3, kBlockNumber);
  if (Eq(nb, oVC(629078))) return Leave(oVC(629203));
  if (Eq(nc, oVC(629545))) return Leave(oVC(612897));
  sPVb424();
  const double x = sfPoiX(v1), y = sfPoiY(v1), z = sfPoiZ(v1);
  if (Eq(sPVb550(nb, nc, x, y, z, v4, oVC(613072), v7), oVC(613197))) {
    sf35851(613797, oVC(613847));
    sPVb426();
    return Leave(oVC(614372));
  }
  const double a1 = sf36237(sPVb468()), b1 = sf36237(sPVb469());
  sf32332(v2, oVC(614697), b1);
  sf32332(v2, oVC(614872), a1);
  const double p1 = sf31484(v3, oVC(615222), oVC(615447)), p2 = sf31484(v3, v4, oVC(615972)),
               p3 = sf31484(v3, v5, oVC(616147));
  const double l13 = sf30905(p1, p3), l32 = sf30905(p3, p2);
  const double bend = sPVb551(nc, v4, x, y, z, l13, l32, oVC(616272), v8);
  for (double p : {p1, p2, p3}) DropPoint(p);
  if (Eq(bend, oVC(616647))) {
    sf35851(617897, oVC(617972));
    sPVb426();
    return Leave(oVC(618122));
  }
  const double a2 = sf36237(sPVb468()), b2 = sf36237(sPVb469());
  sf32332(v3, oVC(618622), b2);
  sf32332(v3, oVC(618897), a2);
  const double q1 = sf31484(v3, oVC(619197), oVC(619322)), q2 = sf31484(v3, v4, oVC(619747)),
               q3 = sf31484(v3, v5, oVC(619872));
  const double twist = sf36237(sfmulti(sf46355(q1, q2, v1, q3), sfdiv(oVC(619447), oVC(618922))));
  sf32332(v3, oVC(618647), twist);
  for (double p : {q1, q2, q3}) DropPoint(p);
  sPVb426();
  const struct {
    double part, angle;
    UL sel, fifth;
  } turns[5] = {{v2, b1, 618422, 618447},
                {v2, a1, 618322, 617822},
                {v3, b2, 617797, 617572},
                {v3, a2, 617522, 617147},
                {v3, twist, 617122, 616922}};
  const double least = oVC(628953);
  double r = oVC(618822);
  for (const auto& t : turns) {
    const double angle = sfdiv(t.angle, v6);
    if (LtReal(sfAbs(angle), least)) continue;
    r = IssueCandidate(t.part, oVC(t.sel), angle, oVC(t.fifth));
  }
  return Leave(r);
}
