// Run-time programs per part face, and the scored order of candidates.
//
// sf24292 writes a small TLan program for every face step of every robot
// part and every word of a list, registers it as a program ring, runs it
// through verb 14216 and keeps a record of it. sf43166 scores candidates
// through verb 13903 and gives the one after the current choice, lowest
// score first. Both hand their sentences to the interpreter: the arguments
// as number cells, then the verb code.
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace part_programs {

using namespace library;

constexpr UL kPartMark = 217206, kFace = 217216, kPartWord = 216287;

// Runs the verb on the arguments through the interpreter; its result.
inline double RunVerb(UL verb, std::initializer_list<double> args) {
  UL s = sMakeRing();
  if (s == 0) return 0.0;
  for (double x : args) oANA(x, s);
  oAA(verb, s);
  double r = sCallDVerb(s);
  sVS(s);
  oDelRing(s);
  return r;
}

}  // namespace part_programs

double sf24292(double v1, double v2) {
  VORN_ENTER(part_programs, 24292, v1, v2);
  const double count0 = oVC(343540), noAnchor = oVC(343535), c0 = oVC(343517), i0 = oVC(10390);
  const double iStep = oVC(10402), step = oVC(10289), lvCount = oVC(343543), testArg = oVC(343525);
  const double lvNoMore = oVC(341962);
  struct Mode {
    UL word, limitCell;
  };
  static const Mode modes[] = {{324881, 343071}, {326271, 343112}, {327499, 343146}, {325119, 343190},
                               {236501, 343233}, {236541, 343276}, {236621, 343333}, {236716, 343377},
                               {235016, 343415}, {227899, 343463}, {232534, 341987}, {234887, 343001}};
  double limits[12];
  for (int k = 0; k < 12; k++) limits[k] = oVC(modes[k].limitCell);
  double T = Ring(), Q = Ring();
  double count = count0;
  double o = FirstHolder(343548, 325067);
  if (Eq(o, noAnchor)) {
    sf22818(343501);
  } else {
    sfPrtWord(343518);
    sfTrWord(343518);
    // Whether (229593, 183260, R) is left out at this count.
    auto leftOut = [&]() {
      if (Eq(g90637, 324925)) return true;
      for (int k = 0; k < 12; k++)
        if (Eq(g90637, modes[k].word)) return sfGeInt(count, limits[k]) == 1;
      return false;
    };
    Walk(v1, [&](double x) {
      double n = sfFaceCountOfBlk(x);
      double c = c0, i = i0;
      // A face step that does not move i would never end the loop.
      for (long turns = 0; sfLtInt(i, n) == 1; turns++) {
        if (turns >= kLoopCap) {
          ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
          break;
        }
        i = sfplus(i, iStep);
        c = sfplus(c, step);
        double w = sf24312(c);
        Walk(v2, [&](double v) {
          double P = sfNewRing(), R = sfNewRing();
          Store(R, kProgram, P);
          sfApndVal(R, 90832);
          sfClearRing(T);
          for (double code : {sfLParnCode(), sfLParnCode(), x, w, v, o, sfRParnCode(), sfRetCode(), sfRParnCode(),
                              sfSemicolonCode()})
            sfApndVal(code, T);
          sfRegProgByAry(P, T);
          RunVerb(14216, {P});
          Store(R, kPartMark, kPartMark);
          Store(R, kPart, x);
          Store(R, kFace, w);
          Store(R, kPartWord, v);
          Store(343554, 98266, R);
          if (!AtLevelGuarded(lvCount, testArg)) return;
          count = sfplus(count, step);
          if (AtLevel(lvNoMore)) return;
          if (!leftOut()) Store(229593, 183260, R);
          sfCpyAry(343029, Q);
          sf24954(R, Q);
        });
      }
    });
  }
  Drop(Q);
  Drop(T);
  return Leave(0.0);
}

double sf43166(double v1, double v2, double v3) {
  VORN_ENTER(part_programs, 43166, v1, v2, v3);
  const double empty = oVC(344106), first = oVC(345731), noCell = oVC(346356);
  const double notThere = oVC(346981), last = oVC(348606);
  double S = Ring();
  sfRemoveVal(v1, v3);
  Walk(v3, [&](double x) { sfApndNum(RunVerb(13903, {v1, x}), S); });
  sf21861(v3, S);
  sfDelSubRings(S);
  sfInvtAry(v3);
  double r;
  if (sfIsEmpty(v3) == 1) {
    r = empty;
  } else if (Eq(v2, first)) {
    r = First(v3);
  } else {
    double c = sfCellOfVal(v3, v2);
    if (Eq(c, noCell) || CodeOf(c) == 0)
      r = notThere;
    else if (Eq(sfNextCell(c), v3))
      r = last;
    else
      r = sfCellVal(sfNextCell(c));
  }
  Drop(S);
  return Leave(r);
}
