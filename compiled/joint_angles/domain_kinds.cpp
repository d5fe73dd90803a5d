// Kind definitions: the definition entries of the domains, the stand-alone
// definitions and the per-kind instances.
//
// A kind definition is a holder that names the kind word under 101006 (first
// sort) or 99956 (second sort); sf21137 gives the holder one entry and the
// kind one indexed entry per name of a list. The lists are fixed rings of
// names that the TLan sources fill; a definition passes a copy of its list,
// never the fixed ring itself.
//
// An instance of sf27584 is made only once its kind's subject is known: a
// kind without a subject gets its report and leaves no empty object behind.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace domain_kinds {

using namespace library;


// sf21137 (holder, kind, a copy of list ring `list`).
inline void Entries(double holder, double kind, double list) {
  double L = Ring();
  sfCpyAry(list, L);
  sf21137(holder, kind, L);
  Drop(L);
}

// Holder h names the kind under `sort`, and gets the entries of the list.
inline void Holder(double h, double sort, double kind, double list) {
  Store(h, sort, kind);
  Entries(h, kind, list);
}

// The range marks of an indexed entry: (e, 152521, 108864) and its two ends.
inline void RangeMarks(double e, double high, double low) {
  Store(e, kMark, kFound);
  Store(e, kAtOne, high);
  Store(e, kAtZero, low);
}

// The record of instance x derived and registered.
inline void Register(double x) {
  double r = sf25371(x);
  sf27192(r);
}

// Ring P := (x, y).
inline void PairOf(double P, double x, double y) {
  sfClearRing(P);
  sfApndVal(x, P);
  sfApndVal(y, P);
}

// The list step of sf27350: a new kind and instance for each record of
// ring 90859.
inline void ListStep() {
  const double wanted = oVC(325043), start = oVC(325064), step = oVC(10289), limitOwn = oVC(325121);
  const double limit = oVC(325126), viaHolder = oVC(325111), noSubject = oVC(325096);
  const double atFirst = oVC(325089), atSecond = oVC(325058), noVerb = oVC(325047);
  const double lit = oVC(324991), done = oVC(324973);
  if (!Eq(g90275, wanted)) return;
  sfPrtWord(325062);
  double n = start;
  double P = Ring();
  double p = noVerb;
  bool own = Eq(g90637, 325119);
  Walk(90859, [&](double x) {
    sfPrtWord(325106);
    sfPrtRingWords(x);
    sfPrtWord(135084);
    n = sfplus(n, step);
    if (own && sfGeInt(n, limitOwn) == 1) return;
    if (sfGeInt(n, limit) == 1) return;
    double k = Get(x, kSecondKind);
    double c = Get(k, 308239);
    if (Eq(c, viaHolder)) c = FirstHolder(k, 323171);
    if (Eq(c, noSubject)) {
      sf22818(322614);
      return;
    }
    double H = sfNewRing(), R = sfNewRing();
    double N = own ? sfNewRing() : 325086;
    if (CodeOf(H) == 0 || CodeOf(R) == 0 || CodeOf(N) == 0) {  // a full store: no kind
      sfFreeIfEmpty(H);
      sfFreeIfEmpty(R);
      if (own) sfFreeIfEmpty(N);
      return;
    }
    Holder(H, kFirstSort, N, 324984);
    if (own) {
      if (Eq(n, atFirst)) p = FirstHolder(325075, 325067);
      if (Eq(n, atSecond)) p = FirstHolder(325046, 325067);
      if (!Eq(p, noVerb)) Store(N, 154831, p);
    }
    Store(R, kKind, N);
    Store(R, kSecond, c);
    sfPrtWord(325006);
    sfPrtRingWords(R);
    sfPrtWord(135084);
    sfApndVal(R, P);
    sfApndVal(x, P);
  });
  sf27574(lit, P);
  g90652 = done;
  if (Eq(g90297, 306229)) sf27611();
  Drop(P);
}

// The fixed definition of domain 324979.
inline void FixedDefinition() {
  const double lit = oVC(325030), done = oVC(325035);
  sfPrtWord(325003);
  Holder(325011, kFirstSort, 325018, 324986);
  Store(325023, kKind, 325018);
  Store(325023, kSubject, 311469);
  double P = Ring();
  PairOf(P, 325023, 325027);
  sf27574(lit, P);
  Drop(P);
  g90652 = done;
}

// Table A of sf27343 (domain 311214); P gets its instance pair.
inline void TableA(double P) {
  const double value = oVC(310831), mode = oVC(312870), high = oVC(314259), low = oVC(317511);
  const double extra = oVC(317836);
  const double s = 315620;
  Store(316595, kKind, 317616);
  Store(316595, kSubject, s);
  Store(317611, kSecondKind, 314575);
  Store(317611, 108413, value);
  Holder(314502, kFirstSort, 317616, 313847);
  Holder(310484, kSecondSort, 314575, 317756);
  PairOf(P, 316595, 317611);
  sf22185(s, 317616);
  sfPrtWord(316540);
  double e = sf21211(314575, mode, 108413);
  sfTrWord(175729);
  sf22805(e);
  RangeMarks(e, high, low);
  Store(317616, 101454, extra);
  sfPrtWord(316545);
}

// Table B of sf27343 (domain 315852); P gets its instance pair.
inline void TableB(double P) {
  const double m1 = oVC(316315), h1 = oVC(311884), l1 = oVC(311695);
  const double m2 = oVC(316839), h2 = oVC(317696), l2 = oVC(310959);
  const double kindLit = oVC(314240), value = oVC(313951);
  const double m3 = oVC(315472), h3 = oVC(310641), l3 = oVC(306850);
  const double m4 = oVC(314815), h4 = oVC(313878), l4 = oVC(311320), extra = oVC(317214);
  const double s = 315620;
  Holder(317960, kSecondSort, 318473, 317656);
  RangeMarks(sf21211(318473, m1, 95154), h1, l1);
  Holder(313790, kSecondSort, 314466, 312235);
  RangeMarks(sf21211(314466, m2, 95154), h2, l2);
  sfDeclNumAtr(95154);
  Store(95154, 148320, 148320);
  Store(315770, kKind, 315020);
  Store(315770, kSubject, s);
  Holder(310819, kFirstSort, 315020, 312817);
  Store(311255, kKind, 309684);
  Store(311255, kSubject, s);
  Holder(316696, kFirstSort, 309684, 316981);
  double k = sf27376(307910, 318473, 314466, 315770, 311255, kindLit);
  sfTrWord(315600);
  sfTrNum(k);
  Store(315725, kSecondKind, k);
  Store(315725, kSubject, s);
  Store(315725, 95154, value);
  double N = sfNewRing();
  if (CodeOf(N) != 0) Holder(N, kSecondSort, k, 316440);
  RangeMarks(sf21211(k, m3, 95154), h3, l3);
  Store(314995, kKind, 314695);
  Store(314995, kSubject, s);
  Holder(317532, kFirstSort, 314695, 311989);
  PairOf(P, 314995, 315725);
  sf22185(s, 314695);
  sfPrtWord(316540);
  double e = sf21211(k, m4, 95154);
  sfTrWord(175729);
  sf22805(e);
  RangeMarks(e, h4, l4);
  Store(314695, 101454, extra);
  sfPrtWord(316545);
}

}  // namespace domain_kinds

double sf27350() {
  VORN_ENTER_ANSWER(domain_kinds, 27350);
  const double levelList = oVC(324927);
  double d = g90637, sub = g90297;
  bool list = false;
  if (Eq(d, 324881) && Eq(sub, 324886)) {
    sf27627();
  } else if (Eq(d, 324881) && Eq(sub, 324900)) {
    sf27806();
  } else if (Eq(d, 324881) && Eq(sub, 324906)) {
    sf27930();
  } else if (Eq(d, 324881) && Eq(sub, 324912)) {
    sf27816();
  } else if (Eq(d, 324925) && Eq(sub, 324912)) {
    if (AtLevel(levelList))
      sf38668();
    else
      sf27816();
    list = true;
  } else if (Eq(d, 324881) || Eq(d, 324925)) {
    // a sub-domain without a definition: nothing
  } else if (Eq(d, 324966)) {
    sf28186();
  } else if (Eq(d, 324979)) {
    FixedDefinition();
  } else {
    list = true;
  }
  if (list) ListStep();
  return Leave(r7s);
}

double sf27627() {
  VORN_ENTER_ANSWER(domain_kinds, 27627);
  const double value = oVC(323560), mode = oVC(323589), high = oVC(323629), low = oVC(323663);
  const double extra = oVC(323709), lit = oVC(323746);
  sfTrWord(317030);
  Holder(318356, kFirstSort, 318429, 323855);
  Holder(318446, kSecondSort, 318473, 323873);
  Store(316675, kSecond, 310716);
  Store(316675, kSubject, 198834);
  Store(316675, kKind, 318429);
  Store(317596, kSecond, 310716);
  Store(317596, kSubject, 198834);
  Store(317596, kSecondKind, 318473);
  Store(317596, 318293, value);
  double e = sf21211(318473, mode, 318293);
  sfTrWord(175729);
  sf22805(e);
  RangeMarks(e, high, low);
  Store(318473, 101454, extra);
  sf27208(lit, 316675, 317596);
  Register(316675);
  return Leave(r7s);
}

double sf27930() {
  VORN_ENTER_ANSWER(domain_kinds, 27930);
  const double kindLit = oVC(322375), lit = oVC(320798);
  const double g47 = oVC(320973), g69 = oVC(321273), g75 = oVC(321448);
  Store(321131, kSubject, 211000);
  Store(321131, kKind, 322006);
  Store(322631, kSubject, 211000);
  Store(322631, kKind, 322125);
  double k = sf27836(321131, 318473, 322631, 314466, kindLit);
  sfPrtWord(317425);
  sfPrtReal(k);
  double L = Ring();
  sfCpyAry(321698, L);
  const double holders[5][3] = {{318356, kFirstSort, 318429},
                                {322704, kSecondSort, 318473},
                                {322929, kSecondSort, 314466},
                                {316761, kFirstSort, 322006},
                                {320448, kFirstSort, 322125}};
  for (const auto& h : holders) {
    Store(h[0], h[1], h[2]);
    sf21137(h[0], h[2], L);
  }
  Drop(L);
  Store(316675, kSubject, 211000);
  Store(316675, kKind, 318429);
  Store(320748, kSubject, 211000);
  Store(320748, kSecondKind, k);
  sf27208(lit, 316675, 320748);
  Register(316675);
  g90647 = g47;
  g90669 = g69;
  g90675 = g75;
  return Leave(r7s);
}

double sf27816() {
  VORN_ENTER_ANSWER(domain_kinds, 27816);
  Holder(327329, kFirstSort, 327336, 327338);
  return Leave(r7s);
}

double sf38668() {
  VORN_ENTER_ANSWER(domain_kinds, 38668);
  Holder(327329, kFirstSort, 327336, 327387);
  return Leave(r7s);
}

double sf27574(double v1, double v2) {
  VORN_ENTER_ANSWER(domain_kinds, 27574, v1, v2);
  WalkPairs(v2, [&](double x, double y) {
    sf27208(v1, x, y);
    sfTrWord(323346);
    sfTrWord(x);
    sfTrWord(y);
    Register(x);
  });
  return Leave(r7s);
}

double sf27343() {
  VORN_ENTER_ANSWER(domain_kinds, 27343);
  const double lit = oVC(310470);
  double P = Ring(), Q = Ring(), Q2 = Ring();
  if (Eq(g90637, 311214))
    TableA(P);
  else if (Eq(g90637, 315852))
    TableB(P);
  else
    sf27357(P);
  WalkPairs(P, [&](double x, double y) {
    sf27200(lit, x, y);
    Register(x);
  });
  sf27175(307977, Q, Q2);
  sfPrtWord(318136);
  Walk(Q, [&](double z) {
    sf24020(z, 307977);
    sfPrtWord(313956);
  });
  Drop(Q2);
  Drop(Q);
  Drop(P);
  return Leave(r7s);
}

double sf27357(double v1) {
  VORN_ENTER_ANSWER(domain_kinds, 27357, v1);
  sfClearRing(v1);
  Store(317571, kKind, 311095);
  Store(317571, kSubject, 313915);
  Store(317316, kSecondKind, 312220);
  Store(317316, kSubject, 313915);
  sfApndVal(317571, v1);
  sfApndVal(317316, v1);
  sf22185(313915, 311095);
  Entries(312131, 311095, 317283);
  return Leave(r7s);
}

double sf27327(double v1) {
  VORN_ENTER_ANSWER(domain_kinds, 27327, v1);
  sfClearRing(v1);
  const double stores[8][3] = {{317571, kKind, 311095}, {317571, kSubject, 313915}, {310559, kKind, 315745},
                               {310559, kSubject, 313915}, {317316, kSecondKind, 312220}, {317316, kSubject, 313915},
                               {316840, kSecondKind, 312116},   {316840, kSubject, 313915}};
  for (const auto& t : stores) Store(t[0], t[1], t[2]);
  for (double x : {317571.0, 317316.0, 310559.0, 316840.0}) sfApndVal(x, v1);
  Store(311081, kKind, 313965);
  Store(311081, kSubject, 313915);
  Store(315525, kKind, 310781);
  Store(315525, kSubject, 313915);
  sf22185(313915, 311095);
  sf22185(313915, 315745);
  double L = Ring();
  sfCpyAry(314875, L);
  const double pairs[4][2] = {{312131, 311095}, {311584, 315745}, {312709, 313965}, {312234, 310781}};
  for (const auto& h : pairs) sf21137(h[0], h[1], L);
  Drop(L);
  return Leave(r7s);
}

double sf27336(double v1) {
  VORN_ENTER_ANSWER(domain_kinds, 27336, v1);
  double R = sfNewRing();
  double E = CodeOf(R) != 0 ? sfNewRing() : 0.0;
  if (CodeOf(E) == 0) {  // a full store: no record
    if (CodeOf(R) != 0) sfFreeIfEmpty(R);
  } else {
    sfApndVal(R, v1);
    Store(R, kKind, 313965);
    Store(R, 108930, E);
    Store(E, 100111, kSubject);
    Store(E, 100236, 313915);
  }
  return Leave(r7s);
}

double sf27955() {
  VORN_ENTER_ANSWER(domain_kinds, 27955);
  double L = Ring();
  sfCpyAry(326836, L);
  auto holder = [&](double h, double sort, double kind) {
    Store(h, sort, kind);
    sf21137(h, kind, L);
  };
  holder(326431, kFirstSort, 326456);
  holder(326481, kFirstSort, 326506);
  holder(326531, kFirstSort, 309684);
  holder(326616, kFirstSort, 326756);
  for (double k : {326456.0, 326506.0, 309684.0, 326756.0}) Store(211000, 326806, k);
  holder(326866, kFirstSort, 308323);
  holder(326916, kFirstSort, 315872);
  holder(326941, kSecondSort, 326981);
  holder(327006, kSecondSort, 327076);
  Drop(L);
  const double stores[][3] = {
      {326431, kFirstSort, 326456}, {326481, kFirstSort, 326506}, {327101, 98266, 211000},
      {327156, kKind, 308323},     {327156, kSubject, 211000},   {327156, 326456, 327176},
      {327156, 326506, 327126},     {327146, kKind, 315872},     {327146, kSubject, 327101},
      {327146, 309684, 327176},     {327146, 326756, 327126},     {326856, 93853, 327156},
      {326856, 317145, 327011},     {327011, kSecondKind, 326981},     {326881, 93853, 327146},
      {326881, 317145, 326841},     {326841, kSecondKind, 327076},     {327011, kSubject, 211000},
      {326841, kSubject, 327101}};
  for (const auto& t : stores) Store(t[0], t[1], t[2]);
  return Leave(r7s);
}

double sf27962() {
  VORN_ENTER_ANSWER(domain_kinds, 27962);
  const double lit = oVC(323247), level = oVC(324302);
  Holder(318356, kFirstSort, 318429, 324392);
  Holder(318446, kSecondSort, 318473, 324467);
  Holder(327240, kFirstSort, 327295, 324517);
  Store(316675, kSubject, 211000);
  Store(316675, kKind, 318429);
  Store(317596, kSubject, 211000);
  Store(317596, kSecondKind, 318473);
  Store(318473, 321352, 327295);
  sf27208(lit, 316675, 317596);
  Register(316675);
  g90647 = level;
  return Leave(r7s);
}

double sf27584(double v1, double v2) {
  VORN_ENTER_ANSWER(domain_kinds, 27584, v1, v2);
  const double viaHolder = oVC(323009), noSubject = oVC(322196), argValue = oVC(323719);
  const double noHolder = oVC(322162), mode = oVC(321931), high = oVC(321161), low = oVC(315795);
  sfClearRing(v2);
  Store(108338, 148320, 148320);
  Walk(v1, [&](double k) {
    double c = Get(k, 308239);
    if (Eq(c, viaHolder)) c = FirstHolder(k, 323171);
    if (Eq(c, noSubject)) {
      sf22818(322614);
      return;
    }
    double R = sfNewRing();
    if (CodeOf(R) == 0) return;  // a full store: no instance
    Store(R, kSecondKind, k);
    Store(R, kSubject, c);
    Store(R, 320583, 317068);
    Store(R, 108338, argValue);
    double h = FirstHolder(k, kSecondSort);
    if (Eq(h, noHolder)) {
      sf22818(320566);
      return;
    }
    double L = Ring();
    sfCpyAry(310319, L);
    sf27948(h, k, L);
    Drop(L);
    double e = sf21211(k, mode, 108338);
    sf21422(e, kMark, kFound);
    sf21422(e, kAtOne, high);
    sf21422(e, kAtZero, low);
    sfApndVal(R, v2);
  });
  return Leave(r7s);
}

double sf27948(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(domain_kinds, 27948, v1, v2, v3);
  const double step = oVC(10289);
  double I = Ring();
  Values(v2, 141316, I);
  double n = sfRingLen(I);
  Drop(I);
  Walk(v3, [&](double x) {
    double E1 = sfNewRing();
    if (CodeOf(E1) == 0) return;  // a full store: no further entries
    Store(v1, 108930, E1);
    Store(E1, 100111, x);
    double E2 = sfNewRing();
    if (CodeOf(E2) == 0) return;
    Store(v2, 141316, E2);
    n = sfplus(n, step);
    Store(E2, 100111, x);
    Store(E2, 108836, n);
  });
  return Leave(r7s);
}
