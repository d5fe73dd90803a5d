// Candidate records by part kind: a kind word names three parts in a fixed
// table; candidate records are issued for the three parts of a kind, for two
// or four kinds in turn, or for fixed parts, each on the caller's candidate
// ring with the angle pair scaled from the arguments.
//
// A first angle is the second divided by the divisor. A divisor of 0 gives no
// angle: the run-time division reports it, and the record, which would turn
// its joint by the division's overflow value, is not issued.
#include "compiled/model_blocks/model_steps.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/startup/startup.h"

namespace kind_candidates {
using namespace model_steps;

// Issues the candidate record of part p with second angle t and first angle
// t / g on ring a, unless g is 0.
inline void Issue(double p, double sel, double t, double g, double a, double traced) {
  if (!GtReal(sfAbs(g), 0)) {
    sfdiv(t, g);
    return;
  }
  sf31584(p, sel, sfdiv(t, g), t, a, traced);
}

}  // namespace kind_candidates

double sf46208(double v1, double v2) {
  VORN_ENTER(kind_candidates, 46208, v1, v2);
  struct Row {
    UL kind, at[3], part[3];
  };
  static const Row rows[10] = {
      {576867, {576802, 576709, 572803}, {311469, 411598, 402663}},
      {575987, {575865, 576976, 576084}, {407376, 409186, 400291}},
      {576814, {576579, 576692, 576668}, {406938, 407540, 400316}},
      {576827, {577043, 574003, 576387}, {575403, 559136, 570861}},
      {573206, {577066, 576667, 573684}, {559348, 577145, 576624}},
      {576059, {573754, 575826, 573514}, {576777, 573834, 519610}},
      {576643, {570382, 576729, 575859}, {577070, 565337, 515188}},
      {574889, {576249, 576439, 575761}, {575789, 575378, 516198}},
      {576743, {576012, 572753, 565642}, {574037, 575526, 577062}},
      {576287, {576184, 557997, 576769}, {576944, 576362, 576559}},
  };
  for (const Row& r : rows) {
    if (!Eq(v1, r.kind)) continue;
    for (int k = 0; k < 3; k++)
      if (Eq(v2, oVC(r.at[k]))) return Leave(r.part[k]);
  }
  return Leave(oVC(574173));
}

double sf35548(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(kind_candidates, 35548, v1, v2, v3, v4, v5, v6, v7);
  double k[3] = {sf46208(v2, oVC(573789)), sf46208(v2, oVC(575306)), sf46208(v2, oVC(573328))};
  sfTrCRLF();
  sfTrWord(575576);
  sfTrNum(v1);
  for (double x : k) sfTrWord(x);
  const double comp[3] = {v4, v5, v6};
  const double sel[3] = {oVC(561485), oVC(572053), oVC(576523)};
  const double traced[3] = {oVC(575417), oVC(576934), oVC(576528)};
  for (int i = 0; i < 3; i++) Issue(k[i], sel[i], sfmulti(v3, comp[i]), v7, v1, traced[i]);
  return Leave(oVC(576398));
}

double sf35635(double v1, double v2, double v3, double v4) {
  VORN_ENTER(kind_candidates, 35635, v1, v2, v3, v4);
  double k = sf46208(v3, oVC(570966));
  Issue(k, oVC(576527), v2, v4, v1, oVC(576552));
  return Leave(oVC(576577));
}

namespace kind_candidates {

// sf35548 for each kind with its factor, the component cells and divisor g.
inline void Kinds(double a, double b, std::initializer_list<std::pair<UL, double>> kinds, const UL (&cells)[3],
                  double g) {
  for (const auto& [kind, factor] : kinds)
    sf35548(a, kind, sfmulti(b, factor), oVC(cells[0]), oVC(cells[1]), oVC(cells[2]), g);
}

}  // namespace kind_candidates

double sf35569(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_ENTER(kind_candidates, 35569, v1, v2, v3, v4, v5, v6, v7, v8);
  Kinds(v1, v2, {{576867, v3}, {575987, v4}, {576814, v5}, {576827, v6}}, {578956, 578963, 578968}, v8);
  return Leave(oVC(578975));
}

double sf35579(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_ENTER(kind_candidates, 35579, v1, v2, v3, v4, v5, v6, v7, v8);
  Kinds(v1, v2, {{576059, v3}, {576643, v4}, {574889, v5}, {576743, v6}}, {579186, 576629, 575582}, v8);
  return Leave(oVC(576848));
}

double sf35598(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(kind_candidates, 35598, v1, v2, v3, v4, v5);
  Kinds(v1, v2, {{576867, v3}, {575987, v4}}, {579342, 577412, 577437}, v5);
  return Leave(oVC(577462));
}

double sf35609(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(kind_candidates, 35609, v1, v2, v3, v4, v5);
  Kinds(v1, v2, {{576059, v3}, {576643, v4}}, {577777, 577337, 579377}, v5);
  return Leave(oVC(578943));
}

double sf35618(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(kind_candidates, 35618, v1, v2, v3, v4, v5);
  double t = sfminus(oVC(576661), v2);
  Issue(406638, oVC(579143), sfmulti(t, v3), v5, v1, oVC(577308));
  Issue(402367, oVC(579031), sfmulti(t, v4), v5, v1, oVC(570442));
  return Leave(oVC(578723));
}

double sf35626(double v1, double v2, double v3) {
  VORN_ENTER(kind_candidates, 35626, v1, v2, v3);
  Issue(356726, oVC(577632), v2, v3, v1, oVC(578747));
  Issue(525264, oVC(578772), v2, v3, v1, oVC(578797));
  return Leave(oVC(578822));
}
