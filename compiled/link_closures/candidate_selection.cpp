// The entry of the record classification: the candidates of a matching
// record whose own records can be proven from a ring of known records, for
// one record or for every record of a ring in turn; the attribute list the
// proofs may look at; and the object that carries a record's matching
// record.
//
// Every own ring is made at entry and deleted on the way out; the number
// cells that the candidate reader leaves in N are freed after each
// candidate.
#include "compiled/link_closures/triple_rings.h"
#include "compiled/startup/globals.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/library/library.h"

namespace candidate_selection {

using namespace library;
using namespace flag_walks;
using namespace triple_rings;


// The literal cells of one proof site: the two levels that choose the
// traced proof, and, for each way, the mode cell that hands the proof a
// literal restriction in place of the attribute list A.
struct ProofSite {
  double level, level2, tracedMode, tracedLit, litArg, listArg, plainMode, plainLit;
};


// The proof of the records L of one candidate against the known ring K;
// `plain` is set when it ran through sf23702.
inline double Prove(const ProofSite& s, double L, double K, double A, double m, double k, double S, bool& plain) {
  plain = false;
  if (BothLevels(s.level, s.level2)) {
    sfClearRing(S);
    if (Eq(m, s.tracedMode)) return sf29111(L, K, s.tracedLit, kForward, s.litArg, k, S);
    return sf29111(L, K, A, kForward, s.listArg, k, S);
  }
  plain = true;
  if (Eq(m, s.plainMode)) return sf23702(L, K, s.plainLit);
  return sf23702(L, K, A);
}

}  // namespace candidate_selection

double sf23580(double v1, double v2) {
  VORN_ENTER(candidate_selection, 23580, v1, v2);
  const double none = oVC(235844), noFirst = oVC(235969), noSecond = oVC(236094), some = oVC(236219);
  double r7s = none;
  sfClearRing(v2);
  double V = Ring();
  Values(v1, 198817, V);
  Walk(V, [&](double v) {
    double u = Get(v, 198827), w = Get(v, 198856);
    double x = sfEqint(u, noFirst);
    double y = sfEqint(w, noSecond);
    if (sfOr(x, y) == 1) return;
    sfApndVal(u, v2);
    sfApndVal(w, v2);
    r7s = some;
  });
  sDSR();
  Drop(V);
  return r7s;
}

double sf23290(double v1) {
  VORN_ENTER_ANSWER(candidate_selection, 23290, v1);
  const double none = oVC(237432), rNone = oVC(234701), noMatch = oVC(228932), rNoMatch = oVC(236088);
  if (Eq(v1, none)) {
    r7s = rNone;
  } else {
    double k = sf23491(v1);
    if (Eq(k, noMatch))
      r7s = rNoMatch;
    else
      r7s = FirstHolder(k, 198811);
  }
  return Leave(r7s);
}

double sf22695(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(candidate_selection, 22695, v1, v2, v3, v4, v5, v6);
  const double noList = oVC(236720), noOwner = oVC(235850);
  const double noQ = oVC(233159), rNoQ = oVC(234226), cNoQ = oVC(237377);
  const double noMatch = oVC(236590), rNoMatch = oVC(236121), cNoMatch = oVC(231478);
  const double mode1 = oVC(235848), mode1b = oVC(237405), proven1 = oVC(235965);
  const ProofSite site1{oVC(235837), oVC(235840), oVC(235907), oVC(236451),
                        oVC(235091), oVC(235304), oVC(237366), oVC(236462)};
  const double count0 = oVC(237396), kept0 = oVC(235026), noEntries = oVC(237398);
  const double collectMode = oVC(236136), collectValue = oVC(236246), noKept = oVC(235873);
  const double anyQ = oVC(236514), noK = oVC(235088);
  const double mode2 = oVC(235274), mode2b = oVC(235998), proven2 = oVC(235787);
  const ProofSite site2{oVC(237394), oVC(234853), oVC(237009), oVC(230998),
                        oVC(237067), oVC(235889), oVC(226923), oVC(229399)};
  const double firstCount = oVC(235253), step = oVC(10289);
  const double one = oVC(235263), rOne = oVC(236300), cOne = oVC(235195), rOther = oVC(236540);
  const double cOther = oVC(236301);
  Answer ans;
  double A = Ring(), C = Ring(), L = Ring(), N = Ring(), Y = Ring(), P = Ring(), S = Ring();
  double H = Ring(), C2 = Ring(), E = Ring();
  sfClearRing(v6);
  double m = noList;
  if (!Eq(v4, noOwner)) m = sf23580(v4, A);
  sfTrWord(235538);
  sf22812(A);
  sfTrNum(m);
  bool early = false;
  double r0 = 0.0;
  if (Empty(v2)) {
    double k = 0.0;
    if (Eq(v5, noQ)) {
      ans.Set(rNoQ, cNoQ);
      early = true;
    } else if (k = sf23491(v5), Eq(k, noMatch)) {
      ans.Set(rNoMatch, cNoMatch);
      early = true;
    } else {
      Holders(k, 162909, C);
      Walk(C, [&](double e) {
        sf22664(v1, e, mode1, mode1b, L, N);
        if (!Empty(L)) {
          bool plain = false;
          double t = Prove(site1, L, v3, A, m, k, S, plain);
          if (Eq(t, proven1)) sfApndVal(e, Y);
        }
        FreeNums(N);
      });
      sfCpyAry(Y, v6);
      r0 = k;
    }
  } else {
    r0 = First(v2);
    double n = count0;
    // The record whose matching record narrows the candidates: none is
    // taken when q is the literal that asks for none, and the proofs then
    // receive 0.
    double k = 0.0;
    Walk(v2, [&](double rec) {
      sfTrCRLF();
      sfTrCRLF();
      sfTrWord(236685);
      sf22805(rec);
      double r = rec, o = kept0;
      bool flat = false;
      if (!Eq(Get(r, 108930), noEntries)) {
        o = r;
        r = sf21771(r);
        flat = true;
      }
      sf25290(r, collectMode, collectValue, C);
      // Only a flat copy made here is deleted: the record itself is the
      // caller's.
      if (flat && !Eq(o, noKept)) {
        sf22037(r);
        r = o;
      }
      sfTrWord(235935);
      sf22812(C);
      sfTrWord(150050);
      if (!Eq(v5, anyQ)) {
        k = sf23491(v5);
        sfTrWord(236208);
        sf22805(k);
        if (!Eq(k, noK)) {
          Holders(k, 162909, H);
          sfAryIntsct(H, C, C2);
          sfCpyAry(C2, C);
        }
      }
      sfTrWord(236321);
      sf22812(C);
      sfTrWord(150050);
      sfClearRing(Y);
      Walk(C, [&](double e) {
        sf22664(v1, e, mode2, mode2b, L, N);
        if (!Empty(L)) {
          sfTrCRLF();
          sfTrWord(236060);
          sf22812(L);
          sfTrWord(234405);
          sf22812(v3);
          sfTrWord(234691);
          sf22812(E);
          sfTrNum(0.0);
          bool plain = false;
          double t = Prove(site2, L, v3, A, m, k, S, plain);
          if (plain) {
            sfTrWord(235720);
            sfTrNum(t);
          }
          if (Eq(t, proven2)) sfApndVal(e, Y);
        }
        FreeNums(N);
      });
      if (Eq(n, firstCount))
        sfCpyAry(Y, v6);
      else
        sfAryIntsct(P, Y, v6);
      sfCpyAry(v6, P);
      n = sfplus(n, step);
    });
    sfTrWord(236054);
    sf22812(v6);
    sfTrWord(189350);
  }
  if (!early) {
    sf22941(v6, v1, r0);
    sfTrWord(236664);
    sf22812(v6);
    sfTrWord(189350);
    if (Eq(sfRingLen(v6), one))
      ans.Set(rOne, cOne);
    else
      ans.Set(rOther, cOther);
  }
  sDSR();
  for (double x : {A, C, L, N, Y, P, S, H, C2, E}) Drop(x);
  return ans.Give();
}
