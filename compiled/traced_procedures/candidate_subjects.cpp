// Candidate definitions for the subjects of an object, each proposal written
// down as a SubjectRec (definition 108596, subject 135140, part 135113, and
// the mark 108128 when the definition asks for it) and as a LinkTreeNode
// that carries the definition under 367758. The subjects of a are its
// 233456 values (sf22989); every subject gets its candidates under 341242
// afterwards.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace candidate_subjects {

using namespace library;

constexpr UL kRelatives = 366566;


// Writes a marker word, a ring and the closing word 135084 to the trace file,
// on the line the trace is on.
inline void TraceRingInLine(double word, double ring) {
  sfTrWord(word);
  sf22812(ring);
  sfTrWord(135084);
}

// The literals of one proposal word.
struct Proposal {
  double passLevel, skipLevel, skipArg, markLevel, mark, nodeLevel;
  double nodeMarker, nodeMessage;
};

// Definition y is passed over for subject x.
inline bool PassedOver(double x, double y, const Proposal& p) {
  sf27727(x, y);
  if (oifret == 1) return true;
  if (AtLevel(p.skipLevel)) {
    sf28846(y, p.skipArg);
    if (oifret == 1) return true;
  }
  return false;
}

// The 108128 mark of a proposal R for definition y.
inline void MarkIfAsked(double R, double y, const Proposal& p) {
  if (!AtLevel(p.markLevel)) return;
  sf28956(y);
  if (oifret == 1) Store(R, 108128, p.mark);
}

// A new root node for subject x with its PairRec, carrying y.
inline double PlantNode(double x, double y, const Proposal& p, double N) {
  sfClearRing(N);
  sf27672(x, N);
  TraceRingInLine(p.nodeMarker, N);
  if (sfIsEmpty(N) == 1) {
    sf22818(p.nodeMessage);
    sfTrWord(y);
  }
  double w = AtLevel(p.nodeLevel) ? g90201 : g90229;
  double pr = sf27921(x, N, w);
  double t = sf27852(x, pr);
  Store(t, kValueWord, y);
  return t;
}

// A subject other than the current one is passed over at the level.
inline bool SubjectPassed(double x, double level) { return AtLevel(level) && !Eq(x, g90237); }

}  // namespace candidate_subjects

double sf27636(double v1, double v2, double v3) {
  VORN_ENTER(candidate_subjects, 27636, v1, v2, v3);
  const Proposal p{oVC(365091), oVC(365216), oVC(365441), oVC(365741), oVC(365866), oVC(359850), 367544, 367623};
  const double borrow = oVC(365566), giveBack = oVC(366041);
  sfClearRing(v2);
  sfClearRing(v3);
  double S = Ring(), Y = Ring(), N = Ring();
  sf22989(v1, S);
  TraceRingInLine(362600, S);
  Walk(S, [&](double x) {
    if (SubjectPassed(x, p.passLevel)) return;
    sf27647(x, Y);
    Walk(Y, [&](double y) {
      if (PassedOver(x, y, p)) return;
      double R = sfNewRing();
      Store(R, 108596, y);
      Store(R, 135140, x);
      double kept = g90229;
      if (AtLevel(borrow)) kept = sf28817(y);
      Store(R, 135113, g90229);
      MarkIfAsked(R, y, p);
      if (AtLevel(giveBack)) g90229 = kept;
      sfApndVal(R, v2);
      sfApndVal(PlantNode(x, y, p, N), v3);
    });
    sf19567(x, 341242, Y);
  });
  Drop(N);
  Drop(Y);
  Drop(S);
  return Leave(0.0);
}

double sf27826(double v1, double v2, double v3) {
  VORN_ENTER(candidate_subjects, 27826, v1, v2, v3);
  const Proposal p{oVC(352158), oVC(344087), oVC(345212), oVC(346712), oVC(347587), oVC(344217), 351212, 352087};
  const double firstAll = oVC(358392), firstNone = oVC(341593), firstMode = oVC(352259);
  const double firstPart = oVC(359844), firstMarkLevel = oVC(334094), firstMark = oVC(360037);
  const double mode = oVC(353658), partLevel = oVC(349087);
  sfClearRing(v2);
  sfClearRing(v3);
  double S = Ring(), A = Ring(), M = Ring(), Y = Ring(), N = Ring();
  sf22989(v1, S);
  sfPrtWord(362600);
  sfPrtRingWords(S);
  sfPrtWord(135084);
  sf24208(336325, A);
  TraceRingInLine(360869, A);
  const double s = 362473;
  Walk(A, [&](double x) {
    if (!(AtLevel(firstAll) || sfLtInt(g90695, firstNone) == 1 || Eq(s, g90229))) return;
    sf27790(x, firstMode, M);
    Walk(M, [&](double y) {
      double R = sfNewRing();
      Store(R, 108596, y);
      Store(R, 135140, s);
      if (AtLevel(firstPart)) {
        Store(R, 135113, g90201);
      } else {
        Store(R, 135113, g90229);
        if (AtLevel(firstMarkLevel)) {
          sf28956(y);
          if (oifret == 1) Store(R, 108128, firstMark);
        }
      }
      sfApndVal(R, v2);
      sfApndVal(94702, v3);
    });
  });
  Walk(S, [&](double x) {
    sfTrWord(350908);
    sf22805(x);
    sfTrWord(351908);
    sf22805(g90237);
    sfTrWord(135084);
    if (SubjectPassed(x, p.passLevel)) return;
    sf27790(x, mode, Y);
    TraceRingInLine(343837, Y);
    Walk(Y, [&](double y) {
      if (PassedOver(x, y, p)) return;
      double R = sfNewRing();
      Store(R, 108596, y);
      Store(R, 135140, x);
      Store(R, 135113, AtLevel(partLevel) ? g90201 : g90229);
      MarkIfAsked(R, y, p);
      sfApndVal(R, v2);
      sfApndVal(PlantNode(x, y, p, N), v3);
    });
    sf19567(x, 341242, Y);
  });
  Drop(N);
  Drop(Y);
  Drop(M);
  Drop(A);
  Drop(S);
  return Leave(0.0);
}

double sf27873(double v1, double v2, double v3) {
  VORN_ENTER(candidate_subjects, 27873, v1, v2, v3);
  const Proposal p{oVC(364382), oVC(347518), oVC(351697), oVC(359162), oVC(362287), 0, 0, 0};
  const double partLevel = oVC(351608);
  sfClearRing(v2);
  sfClearRing(v3);
  double S = Ring(), Y = Ring(), T = Ring();
  sf22989(v1, S);
  TraceRingInLine(364279, S);
  Walk(S, [&](double x) {
    sfTrWord(350928);
    sf22805(x);
    if (SubjectPassed(x, p.passLevel)) return;
    sfClearRing(Y);
    sfClearRing(T);
    sf27863(x, Y, T);
    // The n-th value word goes with the n-th node, whatever was passed over.
    LoopGuard g;
    double tc = sfNextCell(T);
    Walk(Y, [&](double y) {
      double t = 0.0;
      bool node = !Eq(tc, T) && CodeOf(tc) != 0;
      if (node) {
        t = sfCellVal(tc);
        tc = WalkNext(tc, T, g);
      }
      if (PassedOver(x, y, p)) return;
      double R = sfNewRing();
      Store(R, 108596, y);
      Store(R, 135140, x);
      Store(R, 135113, AtLevel(partLevel) ? g90201 : g90229);
      MarkIfAsked(R, y, p);
      sfApndVal(R, v2);
      if (node) sfApndVal(t, v3);
    });
    sf19567(x, 341242, Y);
  });
  Drop(T);
  Drop(Y);
  Drop(S);
  return Leave(0.0);
}

double sf27647(double v1, double v2) {
  VORN_ENTER(candidate_subjects, 27647, v1, v2);
  const double score = oVC(366843), match = oVC(366848), noValue = oVC(366853);
  sfClearRing(v2);
  double M = Ring(), P = Ring(), Q = Ring();
  sf19406(v1, M);
  Walk(M, [&](double x) { AddValues(x, kTop, v2); });
  sf27655(v1, P);
  if (sfIsEmpty(P) != 1) {
    sf27662(P, score, M);
    Walk(M, [&](double x) { AddValues(x, kTop, v2); });
  }
  sfClearRing(P);
  sf27672(v1, P);
  if (sfIsEmpty(P) != 1) {
    sf27683(v1, P, match, Q);
    Walk(Q, [&](double q) {
      double v = sf27692(q);
      if (!Eq(v, noValue)) sfApndVal(v, v2);
    });
  }
  Drop(Q);
  Drop(P);
  Drop(M);
  return Leave(0.0);
}

double sf27790(double v1, double v2, double v3) {
  VORN_ENTER(candidate_subjects, 27790, v1, v2, v3);
  const double relatives = oVC(366121), lvNone = oVC(366211), noRec = oVC(366236), noTrace = oVC(366281);
  sfTrWord(366111);
  sfTrWord(v1);
  sfTrNum(v2);
  sfClearRing(v3);
  if (Eq(v2, relatives)) {
    double M = Ring();
    sf19406(v1, M);
    Walk(M, [&](double x) {
      sfTrWord(366391);
      sf22805(Get(x, kRelatives));
      AddValues(x, kRelatives, v3);
      sfUniqAry(v3);
    });
    Drop(M);
    TraceRingInLine(366621, v3);
  } else if (!AtLevel(lvNone)) {
    double r = Get(v1, kStandsFor);
    if (!Eq(r, noRec)) sfApndVal(r, v3);
    if (!Eq(r, noTrace)) {
      sfTrWord(366366);
      sfTrWord(r);
    }
    double O = Ring();
    sf27798(v1, O);
    sfApA(O, v3);
    Drop(O);
  }
  return Leave(0.0);
}

double sf28387(double v1) {
  VORN_ENTER(candidate_subjects, 28387, v1);
  const double none = oVC(365622);
  double v = Get(v1, 208031);
  if (Eq(v, none)) {
    sf22818(365640);
  } else {
    sfDelAtr(v1, 108804);
    Delete(v1, 208031, v);
    Delete(207831, 207916, v1);
    sfFreeIfEmpty(v1);
  }
  return Leave(0.0);
}
