// A verb word for a group of records: found among the words whose recorded
// uses match the sentence elements, or defined anew.
//
// A new word is the 101006 value of the KnowRec that sf20818 makes for the
// group; it gets an empty program ring (154831) declared as a primitive verb
// by the number of the group's entry pairs, and its level number (108629).
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace verb_declarations {

using namespace library;

constexpr UL kLevel = 108629;

// Gives word V an empty program ring declared as a primitive verb by the
// count m of entry pairs: every one of the three tests that holds declares.
inline void Declare(double V, double n, double m, double one, double two, double many) {
  double P = sfNewRing();
  Store(V, kProgram, P);
  Store(V, kLevel, n);
  if (Eq(m, one)) DeclrPVbN(P);
  if (Eq(m, two)) DeclrPVbT(P);
  if (sfGeInt(m, many) == 1) DeclrPVbL(P);
}

}  // namespace verb_declarations

double sf23263(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(verb_declarations, 23263, v1, v2, v3, v4, v5);
  const double rNoB = oVC(349026), k1 = oVC(349051), k2 = oVC(349076), k3 = oVC(349101);
  const double rNoC = oVC(349241), step = oVC(10289), nTop = oVC(349266), nCap = oVC(349326);
  const double searchIf = oVC(349426), refused = oVC(349486), rRefused = oVC(349521);
  const double noV = oVC(349546), rNoV = oVC(349626), one = oVC(349696), two = oVC(349731);
  const double many = oVC(349761), rDefined = oVC(349791), rNoB2 = oVC(349826);
  const double f1 = oVC(349851), skip1 = oVC(349876), hit1 = oVC(350031), end1 = oVC(350056), r1 = oVC(350081);
  const double f2 = oVC(350116), skip2 = oVC(350176), hit2 = oVC(350206), end2 = oVC(350281), r2 = oVC(350311);
  const double f3 = oVC(350381), g3 = oVC(350441), skip3 = oVC(350476), hit3 = oVC(350536);
  const double end3 = oVC(350701), r3 = oVC(350726);
  const double noV2 = oVC(350751), rNoV2 = oVC(350901), one2 = oVC(350936), two2 = oVC(350971);
  const double many2 = oVC(351031);
  const double a = v1, b = v2, c = v3, e = v5;
  double C = Ring(), E = Ring();
  double r7s = 0.0;
  sfClearRing(e);
  auto body = [&]() -> double {
    if (sfIsEmpty(b) == 1) return rNoB;
    sf25162(c, k1, k2, k3);
    sfTrWord(349161);
    Walk(c, [&](double x) { sf22845(x); });
    sfTrWord(349231);
    if (sfIsEmpty(c) == 1) return rNoC;
    double n = sfplus(sf25305(c), step);
    if (sfGeInt(n, nTop) == 1) n = nCap;
    sfTrWord(349416);
    sfTrNum(n);
    sf23221(c, E);
    double m = sfRingLen(E);
    if (!Eq(sf23229(c), searchIf)) {
      sf23238(b, c);
      if (Eq(sf23245(c), refused)) return rRefused;
      double W = sf20818(a, c, E);
      double V = Get(W, kFirstSort);
      if (Eq(V, noV)) {
        sf22818(349616);
        return rNoV;
      }
      Declare(V, n, m, one, two, many);
      sfApndVal(V, e);
      return rDefined;
    }
    if (sfIsEmpty(b) == 1) return rNoB2;
    // A pass over the candidates: after a find the flag stops the pass
    // from taking more (unless the flag's literals say otherwise).
    auto pass = [&](double start, double skip, double hit, auto&& holds, auto&& found) {
      double flag = start;
      Walk(C, [&](double x) {
        if (Eq(flag, skip)) return;
        if (holds(x)) {
          sfApndVal(x, e);
          found(x);
          flag = hit;
        }
      });
      return flag;
    };
    auto nothing = [](double) {};
    sf20780(b, C);
    if (Eq(pass(
               f1, skip1, hit1,
               [&](double x) {
                 sf20604(x, b);
                 return oifret == 1;
               },
               nothing),
           end1))
      return r1;
    sf20656(b, C);
    if (Eq(pass(
               f2, skip2, hit2,
               [&](double x) {
                 sf20639(x, b);
                 return oifret == 1;
               },
               [&](double x) { sf20803(x, b); }),
           end2))
      return r2;
    g90596 = g3;
    if (Eq(pass(
               f3, skip3, hit3,
               [&](double x) {
                 sf22163(x, b, g90596);
                 return oifret == 1;
               },
               nothing),
           end3))
      return r3;
    double W = sf20818(a, c, E);
    double V = Get(W, kFirstSort);
    if (Eq(V, noV2)) {
      sfPrtWord(350846);
      return rNoV2;
    }
    double u = sf20803(V, b);
    sfApndVal(V, e);
    Declare(V, n, m, one2, two2, many2);
    return u;
  };
  r7s = body();
  Drop(E);
  Drop(C);
  return Leave(r7s);
}
