// Relation declarations and the lists made from the relations of an owner.
//
// An owner lists its relation words under 326806. A relation word keeps its
// relation value (352988), its result word (368687) and the words listed for
// it (365928); the declaration attribute is registered under 98266 of the
// fixed object 347392, and the relation word and its second object hold it
// with the word 10802. An outcome list holds (relation word, outcome) pairs.
#include "compiled/block_axes/block_axes.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace relation_lists {

using namespace library;


}  // namespace relation_lists

double sf29501(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(relation_lists, 29501, v1, v2, v3, v4, v5, v6);
  const double noResult = oVC(383426), done = oVC(383511);
  sf29483(v1, v2, v4, v6, v5);
  if (!Eq(v3, noResult)) Store(v2, kNext, v3);
  return Leave(done);
}

double sf43716(double v1, double v2, double v3, double v4) {
  VORN_ENTER(relation_lists, 43716, v1, v2, v3, v4);
  const double level = oVC(384171), done = oVC(381908);
  if (sfGeReal(g90695, level) != 1) Store(135025, 322899, v1);
  Store(135025, 384997, v1);
  Store(347392, 98266, v3);
  Store(v1, v3, kYes);
  Store(v2, v3, kYes);
  Store(198834, kStages, v1);
  Store(v1, kRelValue, v4);
  return Leave(done);
}

double sf29043(double v1, double v2, double v3) {
  VORN_ENTER(relation_lists, 29043, v1, v2, v3);
  const double none = oVC(379785), mode = oVC(385336), failed = oVC(382034), some = oVC(384523);
  const double yes = oVC(382612);
  double R = Ring();
  Values(v2, kStages, R);
  double r7s = none;
  sfClearRing(v3);
  Walk(R, [&](double x) {
    double y = sf28370(v1, v2, x, mode);
    if (Eq(y, failed) || Eq(y, 90337)) return;
    r7s = some;
    if (Eq(y, yes)) y = kYes;
    sfApndVal(x, v3);
    sfApndVal(y, v3);
  });
  Drop(R);
  return Leave(r7s);
}

double sf29052(double v1, double v2) {
  VORN_ENTER(relation_lists, 29052, v1, v2);
  const double done = oVC(382956);
  sfClearRing(v2);
  WalkPairs(v1, [&](double x, double) { AddValues(x, kNext, v2); });
  return Leave(done);
}

double sf29063(double v1, double v2) {
  VORN_ENTER(relation_lists, 29063, v1, v2);
  const double done = oVC(382017);
  sfClearRing(v2);
  sfTrCRLF();
  sfTrWord(384837);
  sf22812(v1);
  sfTrWord(kEnd);
  double S = Ring();
  WalkPairs(v1, [&](double x, double y) {
    AddValues(x, kAlsoNext, v2);
    sf29073(x, y, S);
    sfApA(S, v2);
    sfUniqAry(v2);
  });
  sfTrCRLF();
  sfTrWord(379714);
  sf22812(v2);
  sfTrWord(kEnd);
  Drop(S);
  return Leave(done);
}
