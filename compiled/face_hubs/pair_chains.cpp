// Record-pair chains: a pair record carries two sub-records that are tried
// by running them as sentences. The chain head (sf33110), the trial of one
// pair record (sf33092), its expansion into new pair records below it
// (sf33101), its depth (sf33084), an attribute read on it or its chain head
// (sf33121), and the pass-by-pass search over the tree (sf33077).
//
// A pass of the search that tries nothing and changes no status leaves the
// tree as the next pass would find it: the search ends there with
// "Er.PairSearchOvr" and the neutral answer 0, as it does after kLoopCap
// passes. The depth count also stops after kLoopCap steps.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/library/library.h"

namespace pair_chains {

using namespace library;

// Record x fails: its review status becomes 90337 alone.
inline void Fail(double x) { Replace(x, 100296, 90337); }

// The answer of record r run as a sentence with scratch ring R.
inline double Run(double r, double R) { return sf32623(r, R); }

}  // namespace pair_chains

double sf33110(double v1, double v2) {
  VORN_ENTER(pair_chains, 33110, v1, v2);
  double n = sfNewRing();
  if (CodeOf(n) == 0) return Leave(n);
  Store(n, 509668, v1);
  Store(n, 509728, v2);
  Store(n, 105040, 112351);
  Store(n, 104140, 104140);
  Store(n, 161949, 161949);
  return Leave(n);
}

double sf33121(double v1, double v2) {
  VORN_ENTER(pair_chains, 33121, v1, v2);
  const double noValue = oVC(504294), noHead = oVC(504961), rNoHead = oVC(503849);
  double v = Get(v1, v2);
  if (!Eq(v, noValue)) return Leave(v);
  double h = sf18557(v1);
  if (Eq(h, noHead)) return Leave(rNoHead);
  return Leave(Get(h, v2));
}

double sf33092(double v1) {
  VORN_ENTER(pair_chains, 33092, v1);
  const double noFirst = oVC(511579), noSecond = oVC(508442), rNoFirst = oVC(509492), rNoSecond = oVC(508344),
               firstStop = oVC(509219), rFirst = oVC(505925), secondStop = oVC(506422), rSecond = oVC(510393),
               rNeither = oVC(509652);
  double R = Ring();
  auto leave = [&](double r) {
    Drop(R);
    return Leave(r);
  };
  double p = sf33121(v1, 509668);
  if (Eq(p, noFirst)) {
    Store(v1, 100296, 90337);
    return leave(rNoFirst);
  }
  double q = sf33121(v1, 509728);
  if (Eq(q, noSecond)) {
    Store(v1, 100296, 90337);
    return leave(rNoSecond);
  }
  double r1 = Run(p, R);
  if (Eq(r1, 90337) || Eq(r1, 134868) || Eq(r1, firstStop)) {
    Store(v1, 100296, 90337);
    return leave(rFirst);
  }
  double r2 = Run(q, R);
  if (Eq(r2, 103510) || Eq(r2, kYes) || Eq(r2, secondStop)) {
    Store(v1, 100296, 103510);
    return leave(rSecond);
  }
  return leave(rNeither);
}

double sf33084(double v1) {
  VORN_ENTER(pair_chains, 33084, v1);
  const double start = oVC(509324), step = oVC(10289), limit = oVC(511413), noParent = oVC(511425);
  double k = start, a = v1;
  for (long turns = 0;; turns++) {
    k = sfplus(k, step);
    if (Ge(k, limit) || turns >= kLoopCap) {
      sfTrCRLF();
      sf22818(511423);
      return Leave(k);
    }
    a = Parent(a);
    if (Eq(a, noParent)) return Leave(k);
  }
}

double sf33101(double v1, double v2, double v3) {
  VORN_ENTER(pair_chains, 33101, v1, v2, v3);
  const double start = oVC(503525), step = oVC(10289), b1 = oVC(504369), b2w = oVC(510859), c1 = oVC(510894),
               c2w = oVC(510924), bound = oVC(510944), result = oVC(511009);
  double i = start;
  long turns = 0;
  do {
    if (++turns > kLoopCap) {
      ErMsgN("Er.PairExpandOvr=%ld", kLoopCap);
      break;
    }
    i = sfplus(i, step);
    double bc = sf32631(v2);
    if (Eq(i, b1)) Replace(bc, kSubject, 198834);
    if (Eq(i, b2w)) Replace(bc, kSubject, 327101);
    double cc = sf32631(v3);
    if (Eq(i, c1)) Replace(cc, kSubject, 198834);
    if (Eq(i, c2w)) Replace(cc, kSubject, 327101);
    double n = sfNewRing();
    if (CodeOf(n) == 0) break;
    Store(v1, kLink, n);
    Store(v1, 112378, 112342);
    Store(n, 105040, 112351);
    Store(n, 161949, 161949);
    Store(n, 509668, bc);
    Store(n, 509728, cc);
  } while (Lt(i, bound));
  return Leave(result);
}

double sf33077(double v1) {
  VORN_ENTER(pair_chains, 33077, v1);
  const double end1 = oVC(508893), end2 = oVC(508983), rEnd1 = oVC(508958), rEnd2 = oVC(509043),
               noLink = oVC(509083), f1Start = oVC(509143), f2Start = oVC(509183), f1Stop = oVC(509243),
               f1Had = oVC(509283), f1Got = oVC(509503), depthLimit = oVC(509338), expand = oVC(509563),
               noFirst = oVC(509683), noSecond = oVC(509758), grown = oVC(509818), f2Grown = oVC(510680),
               failed = oVC(510687), f1End = oVC(510696), f2End = oVC(510711), rF1 = oVC(510706),
               rF2 = oVC(510713);
  double T = Ring(), L = Ring();
  auto leave = [&](double r) {
    Drop(T);
    Drop(L);
    return Leave(r);
  };
  double s0 = sf33092(v1);
  if (Eq(s0, end1)) return leave(rEnd1);
  if (Eq(s0, end2)) return leave(rEnd2);
  for (long pass = 1;; pass++) {
    sf28214(v1, T);
    sfClearRing(L);
    Walk(T, [&](double x) {
      if (Eq(Get(x, kLink), noLink)) sfApndVal(x, L);
    });
    double f1 = f1Start, f2 = f2Start;
    bool changed = false;
    Walk(L, [&](double x) {
      if (Eq(f1, f1Stop)) return;
      if (Eq(Get(x, 100296), 103510)) f1 = f1Had;
      if (Holds(x, 100296)) return;
      changed = true;
      if (Ge(sf33084(x), depthLimit)) {
        Fail(x);
        sfTrCRLF();
        sf22818(509493);
        return;
      }
      double s = sf33092(x);
      if (Eq(Get(x, 100296), 103510)) f1 = f1Got;
      if (!Eq(s, expand)) return;
      double p = sf33121(x, 509668);
      if (Eq(p, noFirst)) {
        Fail(x);
        return;
      }
      double q = sf33121(x, 509728);
      if (Eq(q, noSecond)) {
        Fail(x);
        return;
      }
      double r = sf33101(x, p, q);
      if (Eq(r, grown)) f2 = f2Grown;
      if (Eq(r, failed)) Fail(x);
    });
    if (Eq(f1, f1End)) return leave(rF1);
    if (Eq(f2, f2End)) return leave(rF2);
    if (!changed || pass >= kLoopCap) {
      ErMsgN("Er.PairSearchOvr=%ld", pass);
      return leave(0.0);
    }
  }
}
