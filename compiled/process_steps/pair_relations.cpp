// Pair relations and the candidate trace: the relations that hold between
// the objects of two lists, each relation word of a pair run as a sentence
// on the pair and listed as (object, object, relation, answer) unless its
// answer is passed over; and a record of the rotation list written to the
// trace with the candidate node that points at it and the node's holder.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/library/library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace pair_relations {

using namespace library;

}  // namespace pair_relations

double sf31463(double v1, double v2, double v3) {
  VORN_ENTER(pair_relations, 31463, v1, v2, v3);
  sfClearRing(v3);
  if (!Eq(g88594, oVC(657819))) return Leave(oVC(652773));
  const double passed = oVC(657532), mode = oVC(650852), level = oVC(654756), noRecord = oVC(654881),
               listed = oVC(655006);
  double r = oVC(655898);
  double words = Ring();
  Walk(v1, [&](double e) {
    Walk(v2, [&](double f) {
      if (Eq(f, kFurther)) return;
      sf31439(e, f, words);
      Walk(words, [&](double g) {
        const double k = sf28370(e, f, g, mode);
        if (Eq(k, kSucceeded) || Eq(k, kYes) || Eq(k, passed)) return;
        Append3(e, f, g, v3);
        sfApndVal(k, v3);
        // the level is compared as an unsigned whole number
        if (CodeOf(g90695) >= CodeOf(level) && Eq(sf31765(e, f, g, kSucceeded), noRecord)) return;
        r = listed;
      });
    });
  });
  Drop(words);
  return Leave(r);
}

double sf37293(double v1) {
  VORN_ENTER(pair_relations, 37293, v1);
  const double done = oVC(651988);
  sfTrCRLF();
  if (Eq(v1, oVC(655223))) return Leave(done);
  const double x = FirstHolder(v1, kCandOwner);
  sfTrNum(v1);
  sfTrWord(657147);
  sf22812(v1);
  sfTrWord(kEnd);
  if (!Eq(x, oVC(657397))) {
    sf22812(x);
    sfTrWord(kEnd);
  }
  if (!Eq(x, oVC(655205))) {
    sfTrWord(656409);
    sf22805(FirstHolder(x, kCandRecs));
  }
  return Leave(done);
}
