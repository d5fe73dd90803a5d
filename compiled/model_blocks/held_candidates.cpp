// Candidate and held-object records of the objects a two-arm trial works
// with: deleting the candidates an owner has, a group's candidates and
// held-object records, finding and testing candidates, and the saved copy of
// both kinds that lets a trial be undone (clear, save, restore).
//
// A candidate is removed with its owner and numbers, unlisted from its object
// and freed once empty; a saved candidate likewise. A held-object record's
// points are its own: a point is deleted when its attribute is removed or
// its value replaced, never left in the store unheld. The walks copy what
// they walk first, since they remove what they pass.
#include "compiled/link_closures/link_closures.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace held_candidates {
using namespace model_steps;

// The numbers of a candidate and of its saved copy, axis by axis.
inline constexpr UL kCandNums[6] = {107399, 107994, 107419, 108005, 107435, 108020};
inline constexpr UL kSavedNums[6] = {107044, 107323, 107053, 107343, 107070, 107363};
// A held-object record's points and values, and their saved places.
inline constexpr UL kHeldPoints[3] = {107867, 107881, 107891};
inline constexpr UL kSavedPoints[3] = {106924, 106931, 106966};
inline constexpr UL kHeldValues[8] = {107379, 107914, 107449, 107462, 107468, 107473, 107479, 107484};
inline constexpr UL kSavedValues[8] = {106974, 107269, 106981, 107279, 106992, 107293, 107027, 107307};
inline constexpr UL kNeverSaved = 107935;

// Removes candidate c listed by x (the triple kept when keepTriple).
inline void RemoveCandidate(double x, double c, bool keepTriple = false) {
  sf18500(c, kCandOwner);
  for (UL a : kCandNums) RemoveAttribute(c, a);
  if (!keepTriple) Delete(x, kCandRecs, c);
  sfFreeIfEmpty(c);
}

// Removes saved candidate d listed by x.
inline void RemoveSaved(double x, double d, bool keepTriple = false) {
  sf18500(d, kSavedOwner);
  for (UL a : kSavedNums) RemoveAttribute(d, a);
  if (!keepTriple) Delete(x, kSavedCands, d);
  sfFreeIfEmpty(d);
}

// Removes attribute a of record r holding a point, and deletes the point
// unless it is the none value.
inline void RemovePoint(double r, UL a, double none) {
  double p = Get(r, a);
  sf18500(r, a);
  if (!Eq(p, none)) FreePoint(p);
}

// Point p copied into a new point, made the only value of (r, a); the point
// it replaces is deleted unless it is the none value.
inline void CopyPointTo(double r, UL a, double p, double none) {
  double q = sf29590(p);
  double old = Get(r, a);
  if (!Eq(old, none)) FreePoint(old);
  sf21422(r, a, q);
}

// The candidates (or saved candidates) of every object of group G, removed
// where owned(record) holds; the objects of G are taken in turn.
template <class F>
inline void RemoveGroupCandidates(double G, bool saved, F&& owned) {
  double C = Ring();
  Walk(G, [&](double x) {
    Values(x, saved ? kSavedCands : kCandRecs, C);
    Walk(C, [&](double c) {
      if (!owned(c)) return;
      if (saved)
        RemoveSaved(x, c);
      else
        RemoveCandidate(x, c);
    });
  });
  Drop(C);
}

// The last-found-record warning of an owner: a line break, the message and
// the owner with its records in the trace.
inline void TooMany(double a, double C, double msg) {
  sfTrCRLF();
  sf22818(msg);
  sfTrNum(a);
  sf22812(C);
  sfTrWord(135084);
}

}  // namespace held_candidates

double sf32373(double v1) {
  VORN_ENTER(held_candidates, 32373, v1);
  const double traceOn = oVC(545078), limit = oVC(545853), noCand = oVC(546128), noLister = oVC(546253);
  const double keepSaved = oVC(546378), limitSaved = oVC(546653), noSaved = oVC(543272);
  const double noSavedLister = oVC(543567), done = oVC(543597);
  sfTrCRLF();
  sfTrWord(545028);
  sfTrNum(v1);
  if (Eq(g86740, traceOn)) {
    sfTrWord(545803);
    sf22805(v1);
  }
  double C = Ring();
  Holders(v1, kCandOwner, C);
  if (Gt(sfRingLen(C), limit)) TooMany(v1, C, 546078);
  double c = First(C);
  if (!Eq(c, noCand)) {
    double x = FirstHolder(c, kCandRecs);
    RemoveCandidate(x, c, Eq(x, noLister));
  }
  if (!Eq(g89040, keepSaved)) {
    Holders(v1, kSavedOwner, C);
    if (Gt(sfRingLen(C), limitSaved)) TooMany(v1, C, 543222);
    double d = First(C);
    if (!Eq(d, noSaved)) {
      double x = FirstHolder(d, kSavedCands);
      sfTrWord(543552);
      sfTrNum(x);
      RemoveSaved(x, d, Eq(x, noSavedLister));
    }
  }
  Drop(C);
  return Leave(done);
}

double sf37207(double v1) {
  VORN_ENTER(held_candidates, 37207, v1);
  const double traceOn = oVC(541933), none = oVC(545433), noneAnswer = oVC(549046), noCand = oVC(542853);
  const double noCandAnswer = oVC(543603), mode = oVC(544352), deleted = oVC(544482), notRunning = oVC(548683);
  if (Eq(g86740, traceOn)) {
    sfTrWord(544058);
    sfTrNum(v1);
  }
  sfTrWord(544933);
  sfTrNum(v1);
  if (Eq(v1, none)) return Leave(noneAnswer);
  double c = Get(v1, kCandRecs);
  sfTrWord(542478);
  sfTrNum(v1);
  sfTrNum(c);
  if (Eq(c, noCand)) return Leave(noCandAnswer);
  double t = Get(c, kCandOwner);
  if (!Member(t, kTaskList)) return Leave(notRunning);
  g89040 = mode;
  sf32373(t);
  return Leave(deleted);
}

double sf31618(double v1) {
  VORN_ENTER(held_candidates, 31618, v1);
  const double traceOn = oVC(544667), keepSaved = oVC(545013), done = oVC(548185);
  if (Eq(g86740, traceOn)) {
    sfTrWord(542513);
    sfTrNum(v1);
  }
  double G = Ring();
  sf24208(v1, G);
  sf31631(v1);
  auto all = [](double) { return true; };
  RemoveGroupCandidates(G, false, all);
  if (!Eq(g89040, keepSaved)) RemoveGroupCandidates(G, true, all);
  Drop(G);
  return Leave(done);
}

double sf31644(double v1, double v2) {
  VORN_ENTER(held_candidates, 31644, v1, v2);
  const double traceOn = oVC(545348), keepSaved = oVC(547432), done = oVC(547477);
  if (Eq(g86740, traceOn)) {
    sfTrWord(547422);
    sfTrNum(v1);
    sfTrNum(v2);
  }
  double G = Ring();
  sf24208(v1, G);
  RemoveGroupCandidates(G, false, [&](double c) { return Eq(Get(c, kCandOwner), v2); });
  if (!Eq(g89040, keepSaved)) RemoveGroupCandidates(G, true, [&](double d) { return Eq(Get(d, kSavedOwner), v2); });
  Drop(G);
  return Leave(done);
}

double sf31631(double v1) {
  VORN_ENTER(held_candidates, 31631, v1);
  const double none[3] = {oVC(544541), oVC(544566), oVC(544591)};
  const double savedNone[3] = {oVC(544681), oVC(544706), oVC(544731)};
  const double keepSavedPoints = oVC(544616), keepSavedValues = oVC(544766), keepRecord = oVC(544841);
  const double done = oVC(544901);
  double R = Ring();
  Values(v1, kHeld, R);
  Walk(R, [&](double r) {
    for (int k = 0; k < 3; k++) RemovePoint(r, kHeldPoints[k], none[k]);
    if (!Eq(g89040, keepSavedPoints))
      for (int k = 0; k < 3; k++) RemovePoint(r, kSavedPoints[k], savedNone[k]);
    RemoveAttribute(r, kNeverSaved);
    for (UL a : kHeldValues) RemoveAttribute(r, a);
    if (!Eq(g89040, keepSavedValues))
      for (UL a : kSavedValues) RemoveAttribute(r, a);
    if (!Eq(g89040, keepRecord)) {
      Delete(v1, kHeld, r);
      sfFreeIfEmpty(r);
    }
  });
  Drop(R);
  return Leave(done);
}

double sf31692(double v1, double v2) {
  VORN_ENTER(held_candidates, 31692, v1, v2);
  const double limit = oVC(546911), first = oVC(546961), second = oVC(546986), third = oVC(547111);
  double r = oVC(546936);
  Walk(v2, [&](double x) {
    double c = Get(x, kCandRecs);
    if (!Eq(Get(c, kCandOwner), v1)) return;
    if (Gt(sfAbs(Get(c, 107994)), limit)) r = first;
    if (Gt(sfAbs(Get(c, 108005)), limit)) r = second;
    if (Gt(sfAbs(Get(c, 108020)), limit)) r = third;
  });
  return LeaveWith(r, r);
}

double sf31603(double v1, double v2) {
  VORN_ENTER(held_candidates, 31603, v1, v2);
  const double open = oVC(544466);
  double r = oVC(543841);
  double C = Ring();
  Values(v1, kCandRecs, C);
  Walk(C, [&](double c) {
    if (Eq(r, open) && Eq(Get(c, kCandOwner), v2)) r = c;
  });
  Drop(C);
  return Leave(r);
}

double sf31672(double v1) {
  VORN_ENTER_ANSWER(held_candidates, 31672, v1);
  const double none[3] = {oVC(542073), oVC(544153), oVC(543878)};
  double R = Ring();
  Walk(v1, [&](double x) {
    Values(x, kHeld, R);
    Walk(R, [&](double r) {
      for (int k = 0; k < 3; k++) RemovePoint(r, kSavedPoints[k], none[k]);
      for (UL a : kSavedValues) RemoveAttribute(r, a);
    });
    Values(x, kSavedCands, R);
    Walk(R, [&](double d) {
      Delete(x, kSavedCands, d);
      RemoveSaved(x, d, true);
    });
  });
  Drop(R);
  return Leave(r7s);
}

double sf31653(double v1) {
  VORN_ENTER_ANSWER(held_candidates, 31653, v1);
  const double root = oVC(547056), trace1 = oVC(544010), trace2 = oVC(544100);
  const double none[3] = {oVC(544200), oVC(544295), oVC(544430)};
  sf31672(v1);
  double R = Ring();
  Walk(v1, [&](double x) {
    if (Eq(Parent(x), root)) {
      Values(x, kHeld, R);
      Walk(R, [&](double r) {
        if (Eq(g86728, trace1) || Eq(g86728, trace2)) sfTrNum(r);
        for (int k = 0; k < 3; k++) {
          double p = Get(r, kHeldPoints[k]);
          if (Eq(p, none[k])) break;
          CopyPointTo(r, kSavedPoints[k], p, none[k]);
        }
        for (int k = 0; k < 8; k++) sf21422(r, kSavedValues[k], Get(r, kHeldValues[k]));
      });
    }
    Values(x, kCandRecs, R);
    Walk(R, [&](double c) {
      double d = sfNewRing();
      Store(x, kSavedCands, d);
      sf21422(d, kSavedOwner, Get(c, kCandOwner));
      for (int k = 0; k < 6; k++)
        if (Holds(c, kCandNums[k])) Store(d, kSavedNums[k], Get(c, kCandNums[k]));
    });
  });
  Drop(R);
  return Leave(r7s);
}

double sf31662(double v1) {
  VORN_ENTER_ANSWER(held_candidates, 31662, v1);
  const double traceOn = oVC(543223), mode = oVC(549835), trace1 = oVC(549840), trace2 = oVC(549858);
  const double none[3] = {oVC(549882), oVC(549888), oVC(549900)}, noOwner = oVC(549921);
  if (Eq(g86740, traceOn)) {
    sfTrWord(549833);
    sf22812(v1);
  }
  Walk(v1, [&](double x) {
    g89040 = mode;
    sf31618(x);
  });
  double R = Ring();
  Walk(v1, [&](double x) {
    Values(x, kHeld, R);
    Walk(R, [&](double r) {
      if (Eq(g86740, trace1) || Eq(g86740, trace2)) sfTrNum(r);
      for (int k = 0; k < 3; k++) {
        double p = Get(r, kSavedPoints[k]);
        if (Eq(p, none[k])) break;
        CopyPointTo(r, kHeldPoints[k], p, none[k]);
      }
      for (int k = 0; k < 8; k++) sf21422(r, kHeldValues[k], Get(r, kSavedValues[k]));
    });
    Values(x, kSavedCands, R);
    Walk(R, [&](double d) {
      double c = sfNewRing();
      Store(x, kCandRecs, c);
      double o = Get(d, kSavedOwner);
      if (Eq(o, noOwner)) {
        sfTrCRLF();
        sf22818(549948);
      }
      sf21422(c, kCandOwner, o);
      sf18500(d, kSavedOwner);
      for (int k = 0; k < 6; k++)
        if (Holds(d, kSavedNums[k])) {
          Store(c, kCandNums[k], Get(d, kSavedNums[k]));
          RemoveAttribute(d, kSavedNums[k]);
        }
    });
  });
  Drop(R);
  return Leave(r7s);
}
