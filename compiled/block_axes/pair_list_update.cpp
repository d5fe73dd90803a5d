// The update of the working lists of the reasoning run for a context
// object: the pair ring 89928 (a record and its value, two members a pair)
// rebuilt from the records the context object holds, the save trigger 89671
// raised when the pairs hold the pair that object 418274 names, stale links
// of group members dropped at lower stages, and the follow-on records of the
// pairs stored on the context object.
#include "compiled/block_axes/axis_word_literals.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/value_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace pair_list_update {

using namespace library;
using namespace axis_word_literals;

constexpr UL kNextList = 89937, kFurtherList = 89946;
constexpr UL kTrigger = 418274;
constexpr UL kGroupKinds[] = {327336, 369577, 369584, 369591};

// A list traced between its label word and the closing word 135084.
inline void TraceList(double label, double ring) {
  sfTrWord(label);
  sf22812(ring);
  sfTrWord(135084);
}

}  // namespace pair_list_update

// literals: 0 'none' of the trigger pair, 1 the 'set' value of global 89671,
// 2 first stage threshold, 3 the level literal of global 89833, 4 second
// stage threshold, 5 third stage threshold, 6 result
double sf29035(double v1, double v2) {
  VORN_ENTER_ANSWER(pair_list_update, 29035, v1, v2);
  const double none = Lit(kS29035, 0), set = Lit(kS29035, 1), stage1 = Lit(kS29035, 2);
  const double level = Lit(kS29035, 3), stage2 = Lit(kS29035, 4), stage3 = Lit(kS29035, 5);
  const double done = Lit(kS29035, 6);
  sfTrCRLF();
  sfTrWord(447902);
  sf29043(v1, v2, kPairs);
  sfTrWord(447908);
  sfTrWord(v2);
  sf22812(kPairs);
  sfTrWord(135084);
  const double p1 = Get(kTrigger, 418296), p2 = Get(kTrigger, 418303);
  if (!Eq(p1, none) && !Eq(p2, none))
    WalkPairs(kPairs, [&](double x, double v) {
      if (Eq(g89671, set)) return;
      if (Eq(x, p1) && Eq(v, p2)) g89671 = set;
    });
  sf18500(v2, 346324);
  sf18500(v2, 322899);
  sf18500(v2, 384997);
  const bool keepLinks = (GeReal(g90695, stage1) && Eq(g89833, level)) || GeReal(g90695, stage2);
  if (!keepLinks && GeReal(g90695, stage3)) {
    double K = Ring(), H = Ring();
    for (UL kind : kGroupKinds) AddHolders(kind, kKind, K);
    Walk(K, [&](double k) {
      Holders(k, kReferToToo, H);
      Walk(H, [&](double o) {
        Delete(o, kReferToToo, k);
        sfTrWord(447970);
        sfTrNum(k);
      });
    });
    Drop(K);
    Drop(H);
  }
  sf29052(kPairs, kNextList);
  sf19567(v2, 346324, kNextList);
  TraceList(447979, kNextList);
  sf29063(kPairs, kFurtherList);
  sf19567(v2, 384997, kFurtherList);
  TraceList(447984, kFurtherList);
  r7s = done;
  return Leave(r7s);
}
