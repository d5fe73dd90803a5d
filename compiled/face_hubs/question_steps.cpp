// Repeated question steps: a question about two objects (an action record)
// is started with its owner record, answer record and step object
// (sf31765), asked again step by step until its answer says to stop
// (sf31775), and removed with its records (sf31726); sf33015 runs a record
// as a sentence for one object.
//
// The action record that a question is built from is the word's own: it is
// deleted once the question record has been copied from it, and when no
// record matches it.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace question_steps {

using namespace library;

// Deletes record r in the form of the generation level: the flat form at or
// above `level`, else the older one.
inline void DeleteRecord(double r, double level) {
  if (Ge(g90695, level))
    sf32638(r);
  else
    sf22037(r);
}

// The answer to record r asked as a sentence, in the form of the level.
inline double Ask(double r, double level) {
  if (!Ge(g90695, level)) return sf31782(r);
  double R = Ring();
  sf32623(r, R);
  Drop(R);
  return g88723;
}

// Runs answer record t for step object n in the form of the level.
inline void RunFor(double t, double n, double level) {
  if (Ge(g90695, level))
    sf33015(t, n);
  else
    sf31755(t, n);
}

}  // namespace question_steps

double sf33015(double v1, double v2) {
  VORN_ENTER(question_steps, 33015, v1, v2);
  const double keep = g89965;
  g89965 = v2;
  double R = Ring();
  sf32623(v1, R);
  g89965 = keep;
  Drop(R);
  return Leave(g88723);
}

double sf31765(double v1, double v2, double v3, double v4) {
  VORN_ENTER(question_steps, 31765, v1, v2, v3, v4);
  const double noOwner = oVC(496450), exists = oVC(500234), mode = oVC(500432), noMatch = oVC(495130),
               copyLevel = oVC(495655), runLevel = oVC(496260);
  if (!Eq(sf31870(v1, v2, v3), noOwner)) {
    sfTrCRLF();
    sfTrWord(500345);
    for (double x : {v1, v2, v3}) sf22805(x);
    return Leave(exists);
  }
  double K = sf29226(v1, v2, v3, v4);
  double R = Ring();
  sf31746(K, mode, R);
  if (Empty(R)) {
    Drop(R);
    DeleteRecord(K, copyLevel);
    return Leave(noMatch);
  }
  double F = First(R);
  Drop(R);
  double T = sf31737(F, K);
  double root = sf30981(v1);
  double S = Ge(g90695, copyLevel) ? sf32631(K) : sf21945(K);
  DeleteRecord(K, copyLevel);
  double N = sf31717(root, S, T);
  sfTrCRLF();
  sfTrWord(496365);
  RunFor(T, N, runLevel);
  sfApndVal(N, kTaskList);
  sfUniqAry(kTaskList);
  Store(N, 500152, 500152);
  return Leave(N);
}

double sf31775(double v1) {
  VORN_ENTER(question_steps, 31775, v1);
  const double notDue = oVC(499960), result = oVC(499562), noOwner = oVC(499745), noRoot = oVC(499631),
               noQuestion = oVC(499459), noW1 = oVC(491413), noW2 = oVC(492956), step = oVC(10289),
               askLevel = oVC(493631), stopLit = oVC(493806), failLit = oVC(494156), failCount = oVC(494206),
               noAnswer = oVC(494406), noKind = oVC(493206), noVerb = oVC(493606), askLevel2 = oVC(492856),
               dropLevel = oVC(491221), noPrevious = oVC(487618), noName = oVC(491487), runLevel = oVC(499531);
  if (!Eq(Get(v1, 500152), 500152)) return Leave(notDue);
  Delete(v1, 500152, 500152);
  double O = FirstHolder(v1, 468371);
  if (Eq(O, noOwner)) {
    sf22818(499663);
    return Leave(result);
  }
  double root = Get(O, 468392);
  if (Eq(root, noRoot)) {
    sf22818(499491);
    return Leave(result);
  }
  auto shortExit = [&] {
    sf31644(root, v1);
    return Leave(result);
  };
  auto fail = [&](double word) {
    sf22818(word);
    return shortExit();
  };
  double S = Get(O, 468318);
  if (Eq(S, noQuestion)) return fail(499385);
  double w1 = Get(S, kSecond);
  if (Eq(w1, noW1)) return fail(492906);
  double w2 = Get(S, kSubject);
  if (Eq(w2, noW2)) return fail(493531);
  double count = sfplus(Get(v1, 106858), step);
  double answer = Ask(S, askLevel);
  bool stop = Eq(answer, 103510) || Eq(answer, kYes) || Eq(answer, stopLit);
  if (!stop && (Eq(answer, 90337) || Eq(answer, 134868) || Eq(answer, failLit))) stop = Ge(count, failCount);
  if (stop) {
    sf31726(O);
    sf31807(v1);
    Delete(v1, 500152, 500152);
    sfDelAtr(v1, 106891);
    sfDelAtr(v1, 106858);
    sfRemoveVal(v1, kTaskList);
    sfFreeIfEmpty(v1);
    return shortExit();
  }
  double T = Get(O, 468337);
  if (Eq(T, noAnswer)) return fail(493731);
  double k = Get(T, kSecondKind);
  if (Eq(k, noKind)) return fail(493856);
  double u = Get(S, 108574);
  if (Eq(u, 181023)) u = sf31828(S);
  if (Eq(u, noVerb)) return fail(493031);
  double X = sfNewRing();
  double answer2 = 0.0;
  if (CodeOf(X) != 0) {
    Store(X, kSecond, w1);
    Store(X, kSubject, w2);
    Store(X, 108574, Get(u, 492831));
    answer2 = Ask(X, askLevel2);
    DeleteRecord(X, dropLevel);
  }
  double p = Holds(v1, 106891) ? Get(v1, 106891) : noPrevious;
  sf31799(v1, p, answer2);
  double z = sf31839(v1);
  double name = sf27401(k);
  if (Eq(name, noName)) {
    sfTrCRLF();
    return fail(499483);
  }
  sf21422(T, name, z);
  sf31644(root, v1);
  RunFor(T, v1, runLevel);
  sf21422(v1, 500152, 500152);
  sf21422(v1, 106891, z);
  sf21422(v1, 106858, count);
  return Leave(result);
}

double sf31726(double v1) {
  VORN_ENTER(question_steps, 31726, v1);
  const double noS = oVC(494780), sLevel = oVC(494805), noT = oVC(494830), tLevel = oVC(494855),
               noN = oVC(494880), noRoot = oVC(494905), result = oVC(494930);
  sfTrCRLF();
  sfTrWord(494770);
  sf22805(v1);
  double S = Get(v1, 468318);
  if (!Eq(S, noS)) {
    Delete(v1, 468318, S);
    DeleteRecord(S, sLevel);
  }
  double T = Get(v1, 468337);
  if (!Eq(T, noT)) {
    Delete(v1, 468337, T);
    DeleteRecord(T, tLevel);
  }
  double N = Get(v1, 468371), root = Get(v1, 468392);
  if (!Eq(N, noN)) Delete(v1, 468371, N);
  if (!Eq(root, noRoot)) Delete(v1, 468392, root);
  Delete(468239, 468279, v1);
  sfFreeIfEmpty(v1);
  return Leave(result);
}
