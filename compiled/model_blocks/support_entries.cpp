// The support step and the entry advance, one verb chosen by a mode: the
// contact points between the blocks of two groups, collected per block and
// handed to the support word that their number and a line test choose; and
// every object of the entry list moved on to its next entry, which becomes a
// candidate record (on a new ring in the run list, or on the object).
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace support_entries {
using namespace model_steps;

inline constexpr UL kEntryList = 89534;

// Traces word w and prints it on the graphics window when the trace level
// (global 88669) equals cell `at`.
inline void Note(double at, double w) {
  if (!Eq(g88669, at)) return;
  sfTrWord(w);
  sfPrtWord(w);
}

// The support stage over the blocks of rings a and b.
inline void Support(double a, double b, double e) {
  Note(oVC(551991), 551896);
  if (Eq(e, oVC(551861))) {
    sfSetEngWord(oVC(551821));
    sPVb457();
    g89140 = oVC(551731);
  }
  if (Eq(g88669, oVC(551791))) {
    sfTrWord(551736);
    sf22812(a);
    sfTrWord(550818);
    sf22812(b);
  }
  double R = Ring(), G = Ring(), P = Ring();
  sf31006(a, b, R);
  sf30992(R, G);
  if (Eq(g88669, oVC(550793))) sf31149(R);
  if (Eq(g88669, oVC(550693))) sf31158(G);
  const double one = oVC(553994), line = oVC(553971), lineOk = oVC(553928), many = oVC(553881);
  Walk(G, [&](double g) {
    if (Ge(g90695, oVC(554017)) && Eq(g88771, oVC(554105))) {
      g88636 = oVC(554134);
      return;
    }
    double k = Get(g, kTreeRoot);
    Values(g, 107157, P);
    double n = sfRingLen(P);
    sfTrWord(554008);
    if (Eq(g88669, oVC(545955))) {
      sfTrWord(549554);
      sfTrNum(k);
    }
    if (Eq(g88669, oVC(553873))) {
      sfTrWord(553965);
      sfTrReal(n);
    }
    if (Eq(n, one)) {
      sf31065(k, g);
    } else if (Eq(n, line) || Eq(sf31374(P, oVC(544884)), 1)) {
      if (Eq(sf31073(k, g), lineOk)) sf31065(k, g);
    } else if (Ge(n, many)) {
      sf31081(k, g);
    }
  });
  Note(oVC(553827), 553764);
  sf31027(R, oVC(553755));
  sf31036(G, oVC(553707));
  Note(oVC(553684), 553595);
  Drop(P);
  Drop(G);
  Drop(R);
}

// Moves every object of the entry list on to its next entry.
inline void AdvanceEntries() {
  const double step = oVC(10289), noEntry = oVC(549437), onRing = oVC(551145), tag = oVC(549646);
  double L = Ring();
  sfCpyAry(kEntryList, L);
  Walk(L, [&](double x) {
    double i = sfplus(Get(x, 107193), step);
    double e = sf30788(x, i);
    if (Eq(e, noEntry)) return;
    double s = Get(e, 107208), p = Get(e, 107219), q = Get(e, 107235);
    if (Ge(g90695, onRing)) {
      double o = sfNewRing();
      sf31584(x, s, p, q, o, tag);
      sfApndVal(o, kTaskList);
      sfUniqAry(kTaskList);
    } else {
      sf30578(x, s, p, q);
    }
    ReplaceNumber(x, 107193, i);
  });
  Drop(L);
}

}  // namespace support_entries

double sf30704(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(support_entries, 30704, v1, v2, v3, v4, v5);
  const double done = oVC(546867);
  double M = oVC(551941);
  if (Eq(v4, oVC(549553))) {
    M = oVC(551906);
    Note(oVC(550843), 551831);
  }
  if (!Eq(v5, oVC(551966)) && Eq(v4, oVC(552081))) {
    M = oVC(552011);
    Note(oVC(552146), 551876);
  }
  if (Eq(M, oVC(552051))) {
    Support(v1, v2, v5);
    if (!Eq(M, oVC(553570)) || Empty(kEntryList)) return Leave(done);
  }
  if ((Eq(M, oVC(553491)) || Eq(M, oVC(553437))) && !Empty(kEntryList))
    AdvanceEntries();
  else
    Note(oVC(547124), 549268);
  return Leave(done);
}
