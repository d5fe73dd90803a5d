// Group-record set-up tables: group records for a fixed set of objects, all
// with one copy of a fixed member list, a chain of stage objects hung on the
// central object 198834, and a few single facts. sf29529 and sf30175 are
// twins that differ in their lists and in one value of the chain; sf30120
// sets up a smaller arrangement and, from a StageLevel threshold on, the
// candidate table of sf30141.
#include "compiled/block_axes/block_axes.h"
#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace group_setups {

using namespace library;
using library_literals::BlockLit;


// What the twins differ in.
struct Twin {
  UL block;              // the block of the word's literals
  double message;        // shown first
  double list1, list2, list3, list4;  // fixed member lists
  bool zIsObject;        // the z of chain step 2: 390660, or a literal
};

// Makes g a group of a copy of ring `list`, with selector c.
inline void GroupOf(double g, double list, double c) {
  double M = Ring();
  sfCpyAry(list, M);
  sf27940(g, M, c);
  Drop(M);
}

// The indexed entry named 108128 of o made a variable entry, and o's value
// under 108156.
inline void VariableEntry(const Twin& t, double o, double v156) {
  double x = sf21211(o, BlockLit(t.block, 34), 108128);
  // a group without that entry gets no variable facts on a stray object
  if (CodeOf(x) != 0 && !Eq(x, BlockLit(t.block, 41))) {
    Store(x, 152521, 108864);
    Store(x, 108824, BlockLit(t.block, 35));
    Store(x, 108830, BlockLit(t.block, 36));
  }
  Store(o, 108156, v156);
}

inline void SetUpTwin(const Twin& t) {
  auto L = [&](UL k) { return BlockLit(t.block, k); };
  const double sw = L(25), first = L(26), second = L(27);
  sf22818(t.message);
  double M = Ring();
  sfCpyAry(t.list1, M);
  const double objs[20] = {327336, 369577, 369584, 369591, 368920, 368805, 361665, 362723, 382073, 390530,
                           411958, 379571, 370283, 390573, 390602, 390616, 390660, 384112, 390690, 390714};
  for (UL i = 0; i < 20; i++) sf27940(objs[i], M, L(i));
  if (!Eq(sw, first)) {
    sf27940(361890, M, L(20));
    sf27940(368899, M, L(21));
    sf27940(368788, M, L(22));
  }
  sf27940(368649, M, L(23));
  sf27940(368813, M, L(24));
  Store(kWorld, kStages, 368920);
  Store(kWorld, 322989, 368813);
  Store(368920, kNext, 382073);
  sf29083(368920, 367811, 382073);
  sf29483(kWorld, 382073, 368813, 390810, 390530);
  Store(382073, 352988, 411958);
  const double z2 = t.zIsObject ? 390660 : L(28);
  struct Step {
    double x, y, prevZ, r, z;
  };
  const Step steps[4] = {{382073, 379571, 390530, 390844, 390616},
                         {379571, 370283, 390616, 390853, z2},
                         {370283, 384112, z2, 390866, 390690},
                         {384112, 390714, 390690, 390890, L(29)}};
  for (const Step& s : steps) {
    Store(s.x, kNext, s.y);
    Store(s.x, kAlsoNext, s.y);
    sf29483(kWorld, s.y, s.prevZ, s.r, s.z);
  }
  if (!Eq(sw, second)) {
    GroupOf(361890, t.list2, L(30));
    Store(361890, 108172, sfminus(L(31), L(32)));
    GroupOf(368899, t.list3, L(33));
    VariableEntry(t, 368899, L(37));
    GroupOf(368788, t.list3, L(38));
    VariableEntry(t, 368788, L(39));
    Store(108128, 148320, 148320);
    sfDeclNumAtr(108128);
    Store(361890, 361910, 365907);
    GroupOf(365907, t.list4, L(40));
  }
  Drop(M);
}

}  // namespace group_setups

double sf29529() {
  VORN_ENTER(group_setups, 29529);
  SetUpTwin(Twin{2, 414029, 418035, 418050, 418097, 418133, false});
  return Leave(0.0);
}

double sf30175() {
  VORN_ENTER(group_setups, 30175);
  SetUpTwin(Twin{3, 416694, 415891, 415801, 415711, 415596, true});
  return Leave(0.0);
}

double sf30120() {
  using namespace group_setups;
  VORN_STANDIN(30120);
  auto L = [](UL k) { return BlockLit(4, k); };
  sCSR();
  sf22818(413622);
  double M = Ring();
  sfCpyAry(407096, M);
  const double objs[11] = {368920, 413897, 414172, 414472, 415536, 368643, 368649, 368655, 368899, 368788, 416266};
  for (UL i = 0; i < 11; i++) sf27940(objs[i], M, L(i));
  struct Fact {
    double o, a, v;
  };
  const Fact facts[] = {{kWorld, kStages, 368920}, {kWorld, 322989, 413897}, {413897, 135099, 416441},
                        {413897, 135099, 416491},    {413897, 135099, 416516},   {413897, 135099, 416536},
                        {416591, 416656, 416736},    {416736, 416811, 414172},   {414172, 392191, 414472},
                        {416736, 416836, 416441},    {416736, 416836, 416491},   {416736, 416836, 416516},
                        {416736, 416836, 416536},    {416736, 417011, 413897},   {414472, 361910, 415536},
                        {413897, 417056, 417071},    {413897, 417056, 417186},   {413897, 417056, 417251},
                        {413897, 417056, 417266}};
  for (const Fact& f : facts) Store(f.o, f.a, f.v);
  if (sfGeReal(g90695, L(11)) == 1) {
    Store(409345, 409520, 406278);
    Store(406278, 409645, 368920);
    Store(406278, 409645, 406471);
    Store(406278, 407704, 416266);
  }
  Drop(M);
  return Leave(0.0);
}
