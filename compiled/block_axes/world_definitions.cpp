// The fixed knowledge of the reasoning run: group records for a set of
// object words (each with its member list taken from a list ring), the
// start and goal of the world object 198834, and a chain of steps between
// objects, each step tied to the object it concerns by a relation tag.
// sf31503 defines the larger world, sf31512 a small one. Storing a triple
// that is there already only re-stamps it, so running a word twice adds no
// second copy of its own triples.
#include "compiled/block_axes/axis_word_literals.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace world_definitions {

using namespace library;
using namespace axis_word_literals;

constexpr UL kShared = 440220;

inline void Shown(double w) {
  sf22818(w);
}

// The step chain of the larger world: (from, to, concerned, tag, follow-on);
// a follow-on of 0 stands for the word's 'none' literal.
struct StepRow {
  UL from, to, concerned, tag, followOn;
};
constexpr StepRow kSteps[] = {{382073, 379571, 390530, 390844, 390616},
                              {379571, 370283, 390616, 390853, 390660},
                              {370283, 384112, 390660, 390866, 390690},
                              {384112, 390714, 390690, 390890, 0}};

constexpr UL kGroups[] = {327336, 369577, 369584, 369591, 368920, 368805, 361665, 362723, 382073, 390530,
                          411958, 379571, 370283, 390573, 390602, 390616, 390660, 384112, 390690, 390714};

// The entry named 108128 of group g, with its kind and its two numbers, and
// the number of g under 108156.
inline void NumberedEntry(double g, double mode, double n1, double n2, double n3) {
  double e = sf21211(g, mode, 108128);
  Store(e, 152521, 108864);
  Store(e, 108824, n1);
  Store(e, 108830, n2);
  Store(g, 108156, n3);
}

}  // namespace world_definitions

// literals: 0-19 the selectors of the groups of kGroups, 20-22 of 361890,
// 368899, 368788, 23-24 of 368649, 368813, 25 of 447214, 26 of 361890 in the
// variant's own part, 27-28 the two literals whose difference 361890 keeps
// under 108172, 29 the selector of 368899, 30 the mode given to sf21211,
// 31-33 its numbers under 108824, 108830 and 108156, 34 the selector of
// 368788, 35-37 its numbers, 38 the selector of 365907, 39 the variant, 40
// and 41 the two switch literals, 42 the 'none' follow-on
double sf31503() {
  VORN_ENTER(world_definitions, 31503);
  double L[43];
  for (UL k = 0; k < 43; k++) L[k] = Lit(kS31503, k);
  double r7s = 0.0;
  const double variant = L[39], none = L[42];
  double M = Ring();
  Shown(448035);
  sfCpyAry(441643, M);
  UL k = 0;
  for (UL g : kGroups) sf27940(g, M, L[k++]);
  if (!Eq(variant, L[40])) {
    sf27940(361890, M, L[20]);
    sf27940(368899, M, L[21]);
    sf27940(368788, M, L[22]);
  }
  sf27940(368649, M, L[23]);
  sf27940(368813, M, L[24]);
  Store(336325, kShared, 447214);
  Store(kWorld, kShared, 447214);
  sf27940(447214, M, L[25]);
  Store(kWorld, kStages, 368920);
  Store(kWorld, kTop, 368813);
  Store(368920, kNext, 382073);
  sf29083(368920, 367811, 382073);
  sf29483(kWorld, 382073, 368813, 390810, 390530);
  Store(382073, kRelValue, 411958);
  for (const StepRow& s : kSteps) {
    Store(s.from, kNext, s.to);
    Store(s.from, kAlsoNext, s.to);
    sf29483(kWorld, s.to, s.concerned, s.tag, s.followOn == 0 ? none : (double)s.followOn);
  }
  if (!Eq(variant, L[41])) {
    sfCpyAry(447215, M);
    sf27940(361890, M, L[26]);
    Store(361890, 108172, sfminus(L[27], L[28]));
    sfCpyAry(443490, M);
    sf27940(368899, M, L[29]);
    NumberedEntry(368899, L[30], L[31], L[32], L[33]);
    sf27940(368788, M, L[34]);
    NumberedEntry(368788, L[30], L[35], L[36], L[37]);
    Store(108128, 148320, 148320);
    sfDeclNumAtr(108128);
    Store(361890, 361910, 365907);
    sfCpyAry(449144, M);
    sf27940(365907, M, L[38]);
  }
  Drop(M);
  return Leave(r7s);
}

// literals: 0-3 the selectors of 368920, 445472, 445547 and 445622
double sf31512() {
  VORN_ENTER_ANSWER(world_definitions, 31512);
  const double s1 = Lit(kS31512, 0), s2 = Lit(kS31512, 1), s3 = Lit(kS31512, 2), s4 = Lit(kS31512, 3);
  double M = Ring();
  Shown(445402);
  sfCpyAry(446012, M);
  sf27940(368920, M, s1);
  sf27940(445472, M, s2);
  sf27940(445547, M, s3);
  sf27940(445622, M, s4);
  Store(kWorld, kStages, 368920);
  Store(kWorld, kTop, 445472);
  Store(368920, kNext, 445547);
  sf29483(kWorld, 445547, 445472, 445772, 445952);
  Store(445547, kRelValue, 445622);
  Drop(M);
  return Leave(r7s);
}
