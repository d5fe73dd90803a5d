// Task records.
//
// A task record stands for one robot task carried out over several engine
// steps: its task mark, its kind (whose step verb the scheduler runs), the
// step verb's four arguments, the stage reached, the child it waits for and
// the result. These words make a record, start a sub-task of it, clear its
// attributes, delete it, and test it for a failure report that has not been
// accepted. The task list is the ring of the word 89063.
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/hand_task_literals.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace task_records {

using namespace library;
using hand_task_literals::HandLit;

constexpr UL kArg1 = 463830, kArg2 = 359513;
constexpr UL kReportWord = 463292, kReportClass = 461100, kReportMark = 469448, kAccepted = 88765;

}  // namespace task_records

// Literals: 0 the none record, 1-3 the none values of the second, third and
// fourth argument, 4 made.
double sf32231(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(task_records, 32231, v1, v2, v3, v4, v5, v6, v7);
  const double none = HandLit(32231, 0), noneC = HandLit(32231, 1), noneD = HandLit(32231, 2);
  const double noneE = HandLit(32231, 3), made = HandLit(32231, 4);
  sfTrCRLF();
  sfTrWord(462230);
  if (Eq(v1, none)) {
    sfTrCRLF();
    sf22818(462505);
    return Leave(made);
  }
  Store(v1, kTaskMark, kTaskMark);
  Store(v1, kTaskKind, v7);
  Store(v1, kArg1, v2);
  if (!Eq(v3, noneC)) Store(v1, kArg2, v3);
  if (!Eq(v4, noneD)) Store(v1, kSubject, v4);
  if (!Eq(v5, noneE)) Store(v1, kReachPoint, v5);
  return Leave(made);
}

double sf32410(double v1, double v2, double v3, double v4) {
  VORN_ENTER(task_records, 32410, v1, v2, v3, v4);
  const double linked = oVC(476848);
  sf21422(v1, kChild, v2);
  sf21422(v2, kTaskMark, kTaskMark);
  sf21422(v2, kTaskKind, v3);
  sfApndVal(v2, kTaskList);
  sfUniqAry(kTaskList);
  sf21422(v1, kStage, v4);
  return Leave(linked);
}

double sf32224(double v1) {
  VORN_ENTER(task_records, 32224, v1);
  const double cleared = oVC(471184);
  for (UL a : {kTaskMark, kTaskKind, kArg1, kArg2, kSubject}) sf18500(v1, a);
  double n = Get(v1, kReachPoint);
  sfTrCRLF();
  sfTrWord(472349);
  sfTrReal(n);
  sfDelAtr(v1, kReachPoint);
  for (UL a : {472429u, 469676u, kChild, kStage, 472424u}) sf18500(v1, a);
  for (UL a : {106760u, 106778u, 106800u}) sfDelAtr(v1, a);
  for (UL a : {460267u, 462745u, 451947u, 461125u, kReportMark, kReportWord, kReportClass, 471189u, 471509u,
               471869u, 471134u})
    sf18500(v1, a);
  return Leave(cleared);
}

// Deletes the task record; sets no result (0).
double sf32442(double v1) {
  VORN_ENTER(task_records, 32442, v1);
  sf32373(v1);
  sf32224(v1);
  sfRemoveVal(v1, kTaskList);
  sfTrCRLF();
  sfTrWord(465281);
  sfTrNum(v1);
  sf22812(v1);
  sfTrWord(135084);
  sfTrCRLF();
  sfTrWord(456205);
  sfTrNum(sfRingLen(v1));
  sfFreeIfEmpty(v1);
  return Leave(0.0);
}

// The true and the false condition, the reported and the clear answer.
double sf32433(double v1) {
  VORN_ENTER(task_records, 32433, v1);
  const double yes = oVC(459890), no = oVC(453604);
  const double reported = oVC(467274), clear = oVC(455027);
  double r7s = clear;
  double cond = no;
  double word = Get(v1, kReportWord);
  sfTrCRLF();
  sfTrWord(462820);
  sfTrWord(word);
  sfTrNum(word);
  if (Eq(Get(v1, kReportMark), kReportMark)) {
    double cls = Get(v1, kReportClass);
    sfTrCRLF();
    sfTrWord(466107);
    sfTrWord(cls);
    if (sfIsMember(cls, kAccepted) != 1.0) {
      sfTrCRLF();
      sfTrWord(463549);
      cond = yes;
      r7s = reported;
    }
  }
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}

// Literal: 0 the constant.
double sf32128(double v1, double v2) {
  VORN_ENTER(task_records, 32128, v1, v2);
  const double k = HandLit(32128, 0);
  return Leave(k);
}
