// The definition entries of the staged object structure: kind words with
// their kind definitions, the stage chain hung from the root object 198834
// and object 368920, the relation declarations of the stages and the number
// portion (attribute 108128 on the records of 368899 and 368788, object
// 361890 and its closing word 365907). Five entries write the structure in
// variants that differ in their literal rings, selectors and numbers, in the
// number of stages and in how the relations are declared; beside them stand
// four words that each show one message word.
//
// A name ring R serves the kind definitions: each copy of a literal ring of
// the source into R replaces its names, and serves every kind definition
// made after it until the next copy.
#include <vector>

#include "compiled/block_axes/block_axes.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace staged_structure {

using namespace library;

constexpr UL kFirst = 368920;
constexpr UL kRegistry = 347392;
constexpr UL kRelation = 367811, kNumAtr = 108128;
// sf21211's answer when a record has no indexed entry of the name.
constexpr UL kNoEntry = 159798;

// A kind definition made in the first portion: object and its selector
// literal; object 0 stands for the root store (198834, 326806, 368920).
struct KindLit {
  UL object, sel;
};

// How the relations between the stages are written.
enum class Relations {
  Written,         // the stores of both declarations written out
  Declared,        // two stages declared through sf29483
  RootThenDeclared,  // the root store first, then as Declared
  FiveStages,      // five stages declared through sf29483
};

// A record of the number portion: its kind definition, the mode of the
// entry lookup, the two ends of the range and the record's own 108156.
struct NumberRec {
  UL sel, mode, lo, hi, own;
};

struct Variant {
  UL message;  // 0: none shown
  UL sLit;
  UL ring1;
  std::vector<KindLit> first;
  UL skipLit, sel361890, sel368899, sel368788;
  UL sel368649;
  UL ring2;  // 0: the first ring serves 368813 too
  UL sel368813;
  Relations relations;
  UL lastNext;  // the next value of the last declared stage
  UL endLit;
  UL ring71, sel71, minuend, subtrahend;
  UL ring72;
  NumberRec rec368899, rec368788;
  UL ring75, sel75;
};

inline double K(UL code) { return oVC(code); }

inline void CopyNames(UL ring, double R) { sfCpyAry(ring, R); }

inline void KindDef(UL object, double R, UL sel) { sf27940(object, R, K(sel)); }

// The range of the indexed entry named 108128 of record o, and o's 108156.
inline void NumberRange(UL o, const NumberRec& n) {
  double e = sf21211(o, K(n.mode), kNumAtr);
  if (!Eq(e, K(kNoEntry)) && CodeOf(e) != 0) {
    Store(e, 152521, 108864);
    Store(e, 108824, K(n.lo));
    Store(e, 108830, K(n.hi));
  }
  Store(o, 108156, K(n.own));
}

// A stage chained from an earlier stage: under both 368687 and 365928.
inline void Chain(UL from, UL stage) {
  Store(from, kNext, stage);
  Store(from, kAlsoNext, stage);
}

inline void WrittenRelations() {
  struct T {
    UL o, a, v;
  } const rows[] = {
      {kRegistry, kMembers, 366122}, {368805, 366122, kYes},    {368813, 366122, kYes},
      {kWorld, kStages, 368805},    {368805, kRelValue, 361665}, {368805, kNext, 362723},
      {368805, kAlsoNext, 362723}, {kRegistry, kMembers, 344862}, {362723, 344862, kYes},
      {361665, 344862, kYes},      {kWorld, kStages, 362723},
  };
  for (const T& t : rows) Store(t.o, t.a, t.v);
}

inline void Structure(const Variant& v) {
  if (v.relations == Relations::RootThenDeclared || v.relations == Relations::FiveStages)
    Store(kWorld, kStages, kFirst);
  Store(kWorld, kTop, 368813);
  if (v.relations == Relations::FiveStages) {
    struct Stage {
      UL stage, from, relation, partner, next;
    } const stages[] = {
        {382073, kFirst, 390810, 368813, 390530}, {379571, 382073, 390844, 390530, 390616},
        {370283, 379571, 390853, 390616, 390660}, {384112, 370283, 390866, 390660, 390690},
        {390714, 384112, 390890, 390690, 0},
    };
    for (const Stage& s : stages) {
      if (s.from == kFirst) {
        Store(kFirst, kNext, s.stage);
        sf29083(kFirst, kRelation, s.stage);
      } else {
        Chain(s.from, s.stage);
      }
      sf29483(kWorld, s.stage, s.partner, s.relation, s.next != 0 ? (double)s.next : K(v.lastNext));
    }
    return;
  }
  Store(kFirst, kNext, 368805);
  sf29083(kFirst, kRelation, 368805);
  if (v.relations == Relations::Written) {
    WrittenRelations();
    return;
  }
  sf29483(kWorld, 368805, 368813, 366122, 361665);
  Chain(368805, 362723);
  sf29483(kWorld, 362723, 361665, 344862, K(v.lastNext));
}

inline void Run(const Variant& v) {
  double R = Ring();
  if (v.message != 0) sf22818(v.message);
  double S = K(v.sLit);
  CopyNames(v.ring1, R);
  for (const KindLit& k : v.first) {
    if (k.object == 0)
      Store(kWorld, kStages, kFirst);
    else
      KindDef(k.object, R, k.sel);
  }
  if (!Eq(S, K(v.skipLit))) {
    KindDef(361890, R, v.sel361890);
    KindDef(368899, R, v.sel368899);
    KindDef(368788, R, v.sel368788);
  }
  KindDef(368649, R, v.sel368649);
  if (v.ring2 != 0) CopyNames(v.ring2, R);
  KindDef(368813, R, v.sel368813);
  Structure(v);
  if (!Eq(S, K(v.endLit))) {
    CopyNames(v.ring71, R);
    KindDef(361890, R, v.sel71);
    Store(361890, 108172, sfminus(K(v.minuend), K(v.subtrahend)));
    CopyNames(v.ring72, R);
    KindDef(368899, R, v.rec368899.sel);
    NumberRange(368899, v.rec368899);
    KindDef(368788, R, v.rec368788.sel);
    NumberRange(368788, v.rec368788);
    Store(kNumAtr, 148320, 148320);
    sfDeclNumAtr(kNumAtr);
    Store(361890, 361910, 365907);
    CopyNames(v.ring75, R);
    KindDef(365907, R, v.sel75);
  }
  Drop(R);
}

// The base variant.
const Variant kBase{0,      362465, 365998,
                    {{368920, 368989}, {0, 0}, {368805, 368691}, {361665, 344137}, {362723, 366082}},
                    359344, 366348, 368955, 368914,
                    368818, 367913, 368728,
                    Relations::Written, 0, 339429,
                    366194, 361373, 362827, 368446,
                    365719, {368917, 368820, 368877, 368881, 365251}, {368993, 368682, 368938, 368803, 366684},
                    348043, 366527};

const Variant kFirstVariant{382390, 383640, 379779,
                            {{327336, 385795}, {368920, 383977}, {0, 0}, {368805, 385539}, {361665, 378371},
                             {362723, 384993}},
                            382955, 374609, 382300, 385527,
                            385521, 379676, 386622,
                            Relations::Written, 0, 386672,
                            382120, 386897, 382240, 385390,
                            386003, {382271, 380126, 385634, 384494, 385378},
                            {380176, 381821, 385741, 386891, 386616},
                            382526, 386691};

const Variant kModel{374167, 375006, 386778,
                     {{327336, 385341}, {368920, 382912}, {0, 0}, {368805, 378650}, {361665, 381943},
                      {362723, 382950}},
                     383575, 385657, 385832, 380201,
                     383321, 386858, 385148,
                     Relations::Declared, 382616, 382295,
                     386878, 382920, 383170, 384295,
                     386908, {385426, 385551, 385651, 385776, 385826}, {386051, 386628, 386653, 386673, 386698},
                     387513, 386733};

const Variant kThird{383447, 385569, 387733,
                     {{327336, 383105}, {368920, 387608}, {368805, 387620}, {361665, 387625}, {362723, 387645}},
                     387668, 387673, 387675, 387696,
                     387700, 0, 387705,
                     Relations::RootThenDeclared, 387773, 387833,
                     387726, 387838, 387842, 387848,
                     387730, {387861, 387856, 387806, 387853, 387803}, {387768, 387800, 387764, 387758, 387751},
                     387681, 387732};

const Variant kFourth{390428, 390430, 391056,
                      {{327336, 390435}, {368920, 390440}, {368805, 390445}, {361665, 390468}, {362723, 390488},
                       {382073, 390495}, {390530, 390532}, {379571, 390538}, {370283, 390547}, {390573, 390575},
                       {390602, 390604}, {390616, 390617}, {390660, 390658}, {384112, 390667}, {390690, 390700},
                       {390714, 390716}},
                      390721, 390734, 390751, 390756,
                      390767, 0, 390776,
                      Relations::FiveStages, 390892, 390897,
                      391058, 390902, 390911, 390933,
                      391062, {390941, 390954, 390961, 390970, 390989}, {391002, 391017, 391022, 391027, 391031},
                      391065, 391036};

}  // namespace staged_structure

double sf28749() {
  VORN_ENTER(staged_structure, 28749);
  Run(kBase);
  return Leave(0.0);
}

double sf28713() {
  VORN_ENTER(staged_structure, 28713);
  sf22818(368516);
  return Leave(0.0);
}

double sf28722() {
  VORN_ENTER(staged_structure, 28722);
  sf22818(367816);
  return Leave(0.0);
}

double sf28731() {
  VORN_ENTER(staged_structure, 28731);
  sf22818(359085);
  return Leave(0.0);
}

double sf28740() {
  VORN_ENTER(staged_structure, 28740);
  sf22818(345247);
  return Leave(0.0);
}

double sf29454() {
  VORN_ENTER(staged_structure, 29454);
  Run(kFirstVariant);
  return Leave(0.0);
}

double sf29463() {
  VORN_ENTER(staged_structure, 29463);
  Run(kModel);
  return Leave(0.0);
}

double sf29492() {
  VORN_ENTER(staged_structure, 29492);
  Run(kThird);
  return Leave(0.0);
}

double sf29510() {
  VORN_ENTER(staged_structure, 29510);
  Run(kFourth);
  return Leave(0.0);
}
