// Reach processes with block moves: each step first moves the target block
// (along a path, along one of its own axes, or by the robot) and then has the
// hand reach for the block's grasp points (sf34416). The path-reach and the
// list-reach processes keep the request-marker life cycle of the face-slide
// process; two fixed scripts move block 541204 and reach for it with hand
// 357021 and grasp line 537238, the second in stages counted under 87948.
//
// A list-reach record keeps three lists, each as the values of one attribute
// in ring order: numbers (87976), words (589198) and points (587394); the
// step picks its operands by position.
//
// The self-scheduling path and list processes count their own steps: a
// step ends the process when the count reaches the limit or the hand
// reports the target reached (sf36206), and otherwise clears the old record
// and hands on a new one with its own action word.
#include "compiled/captioned_sequences/captioned_sequences.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace reach_processes {

using namespace library;

constexpr UL kRequest = 581926, kFreshRequest = 579959, kKindWord = 582097, kAction = 579714;
constexpr UL kStepCount = 87948, kNumbers = 87976, kWords = 589198, kPoints = 587394;
constexpr UL kPathKind = 581450, kListKind = 587367, kScriptKind = 587851, kStagedAction = 589635;
constexpr UL kScriptBlock = 541204, kScriptLine = 537238;
constexpr UL kDivisor = 87935, kSmallAngle = 87942, kPathAction = 586084, kListAction = 591866;

// The state of the path-reach process, in the creator's order.
constexpr UL kPathState[9] = {579499, 582123, 584855, 584846, 88001, 562479, 88008, 88014, 88021};
enum PathSlot { kPathHand, kPathTarget, kPathStart, kPathEnd, kPathParam, kPathLine, kPathExtra1, kPathExtra2, kPathLimit };

// The request of a step: the step count, and whether the record was a fresh
// request, which is then released (cleared and freed).
struct Request {
  double n;
  bool fresh;
};
inline Request Release(double a) {
  if (Eq(Get(a, kRequest), kFreshRequest)) {
    sf35802(a);
    sfFreeIfEmpty(a);
    return Request{0.0, true};
  }
  return Request{Get(a, kStepCount), false};
}

// The three messages of a failed reach, with their kind cells.
inline void ReachFailed(const double (&words)[3], const UL (&kinds)[3]) {
  for (int k = 0; k < 3; k++) sf35851(words[k], oVC(kinds[k]));
}

// The alignment notice: when the hand, its local point and the second grasp
// point lie on one line, the message and the three words traced.
inline void AlignmentNotice(double hand, double target, double line, double word, UL kind) {
  if (!Eq(sf35895(hand, target, line), 1)) return;
  sf35851(word, oVC(kind));
  sf22805(hand);
  sf22805(target);
  sf22805(line);
}

// The three lists of record a: the numbers as new number cells, the words
// and the points.
struct Lists {
  double nums, words, points;
};
inline Lists CopyLists(double a) {
  Lists l{Ring(), Ring(), Ring()};
  NumberCopy(a, kNumbers, l.nums);
  Values(a, kWords, l.words);
  Values(a, kPoints, l.points);
  return l;
}
inline void DropLists(const Lists& l) {
  Drop(l.nums, true);
  Drop(l.words);
  Drop(l.points);
}
// Stores the lists on record r, each in ring order.
inline void StoreLists(double r, const Lists& l) {
  sf19574(r, kNumbers, l.nums);
  sf19567(r, kWords, l.words);
  sf19567(r, kPoints, l.points);
}

// A reach result that is a candidate ring: sf34416 lists every ring it
// hands on on RunList; a failure value is none of them.
inline bool Handed(double r) { return CodeOf(r) != 0 && Member(r, kTaskList); }

// The robot moves the script's block by (x, y, z) and the hand reaches for it.
inline double ScriptReach(UL x, UL y, UL z, UL p1, UL p2) {
  sf30518(oVC(x), oVC(y), oVC(z), kScriptBlock);
  return sf34416(kPalm, kScriptBlock, kScriptLine, oVC(p1), oVC(p2));
}

}  // namespace reach_processes

double sf35873(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8,
               double v9) {
  VORN_STANDIN(35873, v1, v2, v3, v4, v5, v6, v7, v8, v9);
  using namespace reach_processes;
  const double r = sfNewRing();
  const double state[9] = {v1, v2, v3, v4, v5, v6, v7, v8, v9};
  for (int k = 0; k < 9; k++) Store(r, kPathState[k], state[k]);
  Store(r, kRequest, kFreshRequest);
  return sf35886(r);
}

double sf35886(double v1) {
  VORN_ENTER(reach_processes, 35886, v1);
  const double freshFlag = oVC(580926), noticeFlag = oVC(581051), scheduleFlag = oVC(581675);
  const double tried = oVC(581826), reachFailed = oVC(579575), outcomeFailed = oVC(580975),
               rFailed = oVC(581100), firstCount = oVC(581500);
  double flag = oVC(584923);
  double s[9];
  for (int k = 0; k < 9; k++) s[k] = Get(v1, kPathState[k]);
  const Request q = Release(v1);
  if (q.fresh) flag = freshFlag;
  const double hand = s[kPathHand], target = s[kPathTarget], line = s[kPathLine];
  if (Eq(flag, noticeFlag)) AlignmentNotice(hand, target, line, 581451, 581501);
  sf35772(target, s[kPathStart], s[kPathEnd], s[kPathParam]);
  const double r = sf34416(hand, target, line, s[kPathExtra1], s[kPathExtra2]);
  g87880 = tried;
  if (Eq(r, reachFailed)) {
    ReachFailed({580175, 580500, 580800}, {580225, 580450, 580750});
    sf22805(target);
    sf22805(hand);
    g87880 = outcomeFailed;
    return Leave(rFailed);
  }
  Store(r, kKindWord, kPathKind);
  for (int k = 0; k < 9; k++) Store(r, kPathState[k], s[k]);
  if (Eq(flag, scheduleFlag)) sf35814(r, sfplus(q.n, firstCount), s[kPathLimit]);
  return Leave(r);
}

double sf35909(double v1, double v2, double v3) {
  VORN_STANDIN(35909, v1, v2, v3);
  using namespace reach_processes;
  sf22812(v1);
  sf22812(v2);
  sf22812(v3);
  const double r = sfNewRing();
  sf19574(r, kNumbers, v1);
  sf19567(r, kWords, v2);
  sf19567(r, kPoints, v3);
  sCSR();
  double stored = Ring();
  NumberCopy(r, kNumbers, stored);
  sf22812(stored);
  Drop(stored, true);
  sDSR();
  Store(r, kRequest, kFreshRequest);
  return sf35922(r);
}

double sf35922(double v1) {
  VORN_ENTER(reach_processes, 35922, v1);
  const double freshFlag = oVC(587618), noticeFlag = oVC(587707), scheduleFlag = oVC(587182),
               geometrySw = oVC(585693);
  const double tried = oVC(588818), reachFailed = oVC(587457), outcomeFailed = oVC(587348),
               rFailed = oVC(586999), firstCount = oVC(589548);
  double flag = oVC(586073);
  const Lists l = CopyLists(v1);
  sf22812(l.nums);
  sf22812(l.words);
  sf22812(l.points);
  const double hand = sfNthVal(l.words, oVC(585868)), target = sfNthVal(l.words, oVC(588118)),
               line = sfNthVal(l.words, oVC(588868));
  const double p1 = sfNthNum(l.nums, oVC(588022)), p2 = sfNthNum(l.nums, oVC(585822)),
               limit = sfNthNum(l.nums, oVC(588167)), kind = sfNthNum(l.nums, oVC(587243));
  const Request q = Release(v1);
  if (q.fresh) flag = freshFlag;
  sf22805(hand);
  sf22805(target);
  sf22805(line);
  sfTrNum(q.n);
  if (Eq(flag, noticeFlag)) {
    AlignmentNotice(hand, target, line, 586102, 589335);
    if (Eq(g88073, geometrySw)) sf34265(hand, target, line);
  }
  sf35949(target, kind, q.n, l.points, l.words, l.nums);
  const double r = sf34416(hand, target, line, p1, p2);
  g87880 = tried;
  if (Eq(r, reachFailed)) {
    ReachFailed({587248, 587043, 586319}, {588498, 588293, 587739});
    g87880 = outcomeFailed;
    sDSR();
    DropLists(l);
    return rFailed;
  }
  Store(r, kKindWord, kListKind);
  StoreLists(r, l);
  if (Eq(flag, scheduleFlag)) sf35814(r, sfplus(q.n, firstCount), limit);
  sDSR();
  DropLists(l);
  return r;
}

double sf35949(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(reach_processes, 35949, v1, v2, v3, v4, v5, v6);
  const double pathKind = oVC(587969), axisKind = oVC(588239), axisPathKind = oVC(588439), done = oVC(588034);
  sf22805(v1);
  sfTrNum(v2);
  sfTrNum(v3);
  if (Eq(v2, pathKind)) {
    const double p = sfNthVal(v4, oVC(587994)), q = sfNthVal(v4, oVC(588054));
    sf22805(p);
    sf22805(q);
    sf35772(v1, p, q, sfNthNum(v6, oVC(588089)));
  } else if (Eq(v2, axisKind)) {
    sf36030(v1, sfNthNum(v6, oVC(588334)), sfNthNum(v6, oVC(588309)));
  } else if (Eq(v2, axisPathKind)) {
    const double s = sfNthNum(v6, oVC(588649));
    const struct {
      UL sel, f1, p1, f2, p2;
    } axes[3] = {{588739, 588679, 588499, 588619, 588509},
                 {588519, 588454, 588474, 588354, 588284},
                 {588194, 588169, 588249, 588179, 588134}};
    // A selector of no axis has no path: nothing moves.
    for (const auto& x : axes) {
      if (!Eq(s, oVC(x.sel))) continue;
      const double from = sf31484(v1, oVC(x.f1), oVC(x.p1)), to = sf31484(v1, oVC(x.f2), oVC(x.p2));
      sf36030(v1, s, sfNthNum(v6, oVC(588544)));
      sf35772(v1, from, to, sfNthNum(v6, oVC(588714)));
      sfTrNum(sfNthNum(v6, oVC(588579)));
      DropPoint(from);
      DropPoint(to);
      break;
    }
  }
  return Leave(done);
}

double sf35794(double v1) {
  VORN_ENTER(reach_processes, 35794, v1);
  const double reachFailed = oVC(585926), rFailed = oVC(586901), first = oVC(587901);
  const double r = ScriptReach(586457, 588422, 588547, 588672, 588797);
  if (Eq(r, reachFailed)) {
    sfTrCRLF();
    sf22818(586851);
    return Leave(rFailed);
  }
  Store(r, kKindWord, kScriptKind);
  if (Eq(v1, first)) sf35814(r, oVC(588251), oVC(588426));
  return Leave(r);
}

double sf35760(double v1) {
  VORN_ENTER(reach_processes, 35760, v1);
  const double none = oVC(588625), firstStage = oVC(588650), second1 = oVC(589659), second2 = oVC(589664);
  const double last = oVC(589794), ended = oVC(589805), idle = oVC(589812), step = oVC(10289);
  double n = Get(v1, kStepCount);
  sf22805(v1);
  sfTrNum(n);
  if (Eq(v1, none) || Eq(n, firstStage)) {
    const double r = ScriptReach(588705, 588730, 588755, 588780, 588805);
    // A failed reach answers a value that is no record: nothing is stored.
    if (Handed(r)) {
      Store(r, kStepCount, oVC(588830));
      Store(r, kAction, kStagedAction);
    }
    sf22812(kTaskList);
    return Leave(r);
  }
  if (Eq(n, second1) || Eq(n, second2)) {
    n = sfplus(n, step);
    sfDelAtr(v1, kStepCount);
    sf18500(v1, kAction);
    const double r = ScriptReach(589731, 589743, 589758, 589772, 589780);
    if (Handed(r)) {
      sfDelAtr(r, kStepCount);
      Store(r, kStepCount, n);
      Store(r, kAction, kStagedAction);
    }
    return Leave(r);
  }
  if (Ge(n, last)) {
    sfDelAtr(v1, kStepCount);
    sf18500(v1, kAction);
    return Leave(ended);
  }
  return Leave(idle);
}

double sf36269(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8,
               double v9) {
  VORN_STANDIN(36269, v1, v2, v3, v4, v5, v6, v7, v8, v9);
  using namespace reach_processes;
  const double r = sfNewRing();
  const double state[9] = {v1, v2, v3, v4, v5, v6, v7, v8, v9};
  for (int k = 0; k < 9; k++) Store(r, kPathState[k], state[k]);
  Store(r, kDivisor, oVC(588872));
  Store(r, kSmallAngle, oVC(588506));
  return sf36282(r);
}

double sf36282(double v1) {
  VORN_ENTER(reach_processes, 36282, v1);
  const double traceSw = oVC(589669), step = oVC(10289), rLimit = oVC(586086), noticeUpTo = oVC(586931),
               moveUpTo = oVC(586135);
  const double tried = oVC(588010), reachFailed = oVC(588260), outcomeFailed = oVC(586218),
               rFailed = oVC(586440), reached = oVC(587486), rReached = oVC(586585);
  double s[9];
  for (int k = 0; k < 9; k++) s[k] = Get(v1, kPathState[k]);
  const double divisor = Get(v1, kDivisor), small = Get(v1, kSmallAngle);
  if (Eq(g87910, traceSw)) {
    for (double x : s) sf22805(x);
    sfTrNum(divisor);
    sfTrNum(small);
  }
  const double n = sfplus(Get(v1, kStepCount), step);
  if (Ge(n, s[kPathLimit])) {
    sf35802(v1);
    return Leave(rLimit);
  }
  const double hand = s[kPathHand], target = s[kPathTarget], line = s[kPathLine];
  if (Le(n, noticeUpTo)) AlignmentNotice(hand, target, line, 581451, 587556);
  if (Le(n, moveUpTo)) sf35772(target, s[kPathStart], s[kPathEnd], s[kPathParam]);
  const double r = sf36206(hand, target, line, s[kPathExtra1], s[kPathExtra2], divisor, small);
  g87880 = tried;
  if (Eq(r, reachFailed)) {
    ReachFailed({586033, 586916, 586309}, {588113, 585958, 588587});
    sf22805(target);
    sf22805(hand);
    g87880 = outcomeFailed;
    return Leave(rFailed);
  }
  sf35802(v1);
  if (Eq(r, reached)) return Leave(rReached);
  Store(r, kAction, kPathAction);
  for (int k = 0; k < 9; k++) Store(r, kPathState[k], s[k]);
  Store(r, kDivisor, divisor);
  Store(r, kSmallAngle, small);
  Store(r, kStepCount, n);
  return Leave(r);
}

double sf36296(double v1, double v2, double v3) {
  VORN_STANDIN(36296, v1, v2, v3);
  using namespace reach_processes;
  if (Eq(g87910, oVC(589531))) {
    sf22812(v1);
    sf22812(v2);
    sf22812(v3);
  }
  const double r = sfNewRing();
  sf19574(r, kNumbers, v1);
  sf19567(r, kWords, v2);
  sf19567(r, kPoints, v3);
  if (Eq(g87910, oVC(591523))) {
    sCSR();
    double stored = Ring();
    NumberCopy(r, kNumbers, stored);
    sf22812(stored);
    Drop(stored, true);
    sDSR();
  }
  Store(r, kDivisor, oVC(591536));
  Store(r, kSmallAngle, oVC(591563));
  return sf36310(r);
}

double sf36310(double v1) {
  VORN_ENTER(reach_processes, 36310, v1);
  const double traceSw = oVC(590717), step = oVC(10289), rLimit = oVC(591167), noticeUpTo = oVC(590802),
               geometrySw = oVC(591975), moveUpTo = oVC(591999);
  const double tried = oVC(591608), reachFailed = oVC(591582), outcomeFailed = oVC(587646),
               rFailed = oVC(587225), reached = oVC(590367), rReached = oVC(591948);
  const Lists l = CopyLists(v1);
  if (Eq(g87910, traceSw)) {
    sf22812(l.nums);
    sf22812(l.words);
    sf22812(l.points);
  }
  const double hand = sfNthVal(l.words, oVC(591202)), target = sfNthVal(l.words, oVC(591212)),
               line = sfNthVal(l.words, oVC(591257));
  const double p1 = sfNthNum(l.nums, oVC(591312)), p2 = sfNthNum(l.nums, oVC(591292)),
               limit = sfNthNum(l.nums, oVC(591132)), kind = sfNthNum(l.nums, oVC(591152));
  const double divisor = Get(v1, kDivisor), small = Get(v1, kSmallAngle);
  const double n = sfplus(Get(v1, kStepCount), step);
  double r = 0.0;
  if (Ge(n, limit)) {
    sf35802(v1);
    r = rLimit;
  } else {
    if (Le(n, noticeUpTo)) {
      AlignmentNotice(hand, target, line, 591940, 591950);
      if (Eq(g88073, geometrySw)) sf34265(hand, target, line);
    }
    if (Le(n, moveUpTo)) sf35949(target, kind, n, l.points, l.words, l.nums);
    r = sf36206(hand, target, line, p1, p2, divisor, small);
    g87880 = tried;
    if (Eq(r, reachFailed)) {
      ReachFailed({586363, 586520, 589318}, {580580, 587324, 588553});
      g87880 = outcomeFailed;
      r = rFailed;
    } else if (Eq(r, reached)) {
      sf35802(v1);
      r = rReached;
    } else {
      sf35802(v1);
      Store(r, kAction, kListAction);
      StoreLists(r, l);
      Store(r, kDivisor, divisor);
      Store(r, kSmallAngle, small);
      Store(r, kStepCount, n);
    }
  }
  sDSR();
  DropLists(l);
  return r;
}
