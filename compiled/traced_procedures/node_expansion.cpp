// The expansion of one node of a linked-record tree into alternative,
// candidate and value nodes.
//
// Under the node a grows one alternative node per item that has candidates,
// under it one candidate node per candidate, and under each candidate node
// one value node per value of each of the candidate's entries, level by
// level, so that the leaves stand for every combination of entry values.
// Each candidate then has a goal object made per leaf; the goal objects go to
// the caller's ring. Children hang under 104685, records under 97737.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace node_expansion {

using namespace library;

constexpr UL kType = 112378;
constexpr UL kRole = 157275;

// The leaves of one candidate stop growing at this many: every entry
// multiplies them by the number of its values.
inline constexpr long kLeafCap = 100000;

// The marks every new node of the expansion carries, its role last.
inline void NodeMarks(double x, double type, double role) {
  Store(x, kClass, 103635);
  Store(x, kType, type);
  Store(x, kU, 129373);
  Store(x, kRole, role);
}

}  // namespace node_expansion

double sf21398(double v1, double v2, double v3) {
  VORN_ENTER(node_expansion, 21398, v1, v2, v3);
  const double made0 = oVC(348169), madeHit = oVC(346846), madeYes = oVC(328600);
  const double rMade = oVC(346841), rNone = oVC(353505), counter0 = oVC(348374), step = oVC(10289);
  const double noRoot = oVC(348149), noRootRec = oVC(347999), noRec = oVC(345075), noLinked = oVC(345729);
  const double lvItems = oVC(352716), noItems = oVC(351816), lvPairs = oVC(346354), noDerived = oVC(344890);
  const double g757a = oVC(346590), fA = oVC(353975), fB = oVC(353395), fC = oVC(348319), fD = oVC(348154);
  const double lvCands = oVC(356084), rootMark = oVC(346154), lvType = oVC(353135), g833 = oVC(344090);
  const double manyIf = oVC(354146), oneIf = oVC(334695);
  const double kA0 = oVC(353121), kB0 = oVC(334599), noKind = oVC(345391), noDef = oVC(354085);
  const double leave = oVC(348525), stFixed = oVC(346514), g757b = oVC(353466);
  const double stOwn = oVC(355987), noVal = oVC(356462), byName = oVC(353186), noEntry = oVC(345426);
  const double noAppend = oVC(345840), badVal = oVC(353720);
  const double noB = oVC(346034), goalB = oVC(347190), noA = oVC(352870), goalA = oVC(356333);
  const double limit623 = oVC(346951), limitAll = oVC(344640);
  struct Mode {
    UL word, limitCell;
  };
  static const Mode modes[] = {{236501, 355723}, {236541, 348200}, {236621, 353371}, {236716, 355961},
                               {235016, 354105}, {227899, 344490}, {232534, 346221}, {234887, 356002}};
  double limits[8];
  for (int k = 0; k < 8; k++) limits[k] = oVC(modes[k].limitCell);
  const double a = v1, b = v2, c = v3;
  double cand = Ring(), comp = Ring(), items = Ring(), linked = Ring(), one = Ring(), entries = Ring();
  double cur = Ring(), nw = Ring(), vals = Ring(), goals = Ring(), Fr = Ring();
  sfClearRing(c);
  double made = made0, counter = counter0;
  sf21422(a, 161949, 161949);
  double root = 0.0, rr = 0.0, r = 0.0;
  // Steps 1 and 2: false when a guard ends the expansion.
  auto prepare = [&]() {
    root = sf18557(a);
    if (Eq(root, noRoot)) {
      sf22818(348114);
      return false;
    }
    rr = Get(root, kKnowRec);
    if (Eq(rr, noRootRec)) {
      sfPrtWord(346065);
      return false;
    }
    r = Get(a, kKnowRec);
    if (Eq(r, noRec)) return false;
    sfTrWord(355938);
    sf25004(r);
    sfTrWord(230943);
    sf19406(r, linked);
    if (Eq(sfRingLen(linked), noLinked)) return false;
    sfTrWord(356337);
    sf22845(r);
    sfTrWord(352635);
    bool find = true;
    if (AtLevel(lvItems)) {
      sfClearRing(one);
      sfApndVal(rr, one);
      if (Eq(sf28881(a, one, items), noItems)) find = false;
    }
    if (find) {
      if (AtLevel(lvPairs))
        sf27297(linked, b, a, items);
      else
        sf22681(linked, b, a, items);
    }
    double v = sf22997(a);
    if (Eq(v, noDerived))
      sf22818(345215);
    else
      sf22932(items, v, r);
    return sfIsEmpty(items) != 1;
  };
  // The value list and the status of the value finder carry over from one
  // entry to the next where a finder leaves them as they were.
  double status = 0.0;
  // Step 4 for candidate y of the item's alternative node N.
  auto candidate = [&](double N, double t, double y, double z) {
    sfTrWord(356095);
    sf25004(y);
    sfTrWord(135084);
    sf22812(y);
    sfTrWord(150050);
    double M = sfNewRing();
    Store(N, kLink, M);
    NodeMarks(M, 112342, 165845);
    Store(M, kKnowRec, y);
    sfClearRing(cur);
    sfApndVal(M, cur);
    // The leaves start as the candidate node itself, so a candidate without
    // entries (or whose first entry is left) has M as its one leaf, not the
    // leaves of the candidate before it.
    sfCpyAry(cur, nw);
    double kA = kA0, kB = kB0;
    double k = Get(y, 108574);
    if (!Eq(k, noKind)) kA = k;
    k = Get(y, 108596);
    if (!Eq(k, noDef)) kB = k;
    Values(y, kEntries, entries);
    Walk(entries, [&](double e) {
      sfTrWord(344406);
      sf22805(e);
      sfTrWord(338973);
      sfTrNum(kB);
      double n = Get(e, kName);
      if (Eq(n, leave)) {
        sfPrtWord(328250);
      } else {
        sfTrWord(346215);
        sf25018(n);
        sf21144(kB, n);
        if (oifret == 1) {
          sfClearRing(vals);
          sfApndVal(353375, vals);
          status = stFixed;
        } else if (Eq(g90757, g757b)) {
          sfClearRing(Fr);
          sf22869(r, t, y, n, fC, fD, vals, Fr);
          sfDelSubRings(Fr);
        } else {
          status = sf21252(Eq(Get(root, 100516), 202033) ? rr : r, t, n, root, vals);
          sfTrWord(343951);
          sf27459(vals);
          sfTrWord(135084);
        }
        sfTrWord(353875);
        sfTrNum(status);
        if (Eq(status, stOwn)) {
          sf22818(353235);
          double v = Get(y, n);
          if (Eq(v, noVal)) {
            double ee = sf18780(y, byName, n);
            if (!Eq(ee, noEntry)) v = Get(ee, kValue);
          }
          if (!Eq(v, noAppend)) sfApndVal(v, vals);
          if (Eq(v, badVal)) {
            sf22818(347700);
            sfApndVal(356093, vals);
            sfPrtWord(356515);
            sfPrtCodeWord(n);
            sf18753(y);
          }
        }
        sfClearRing(nw);
        long leaves = 0;
        bool capped = false;
        Walk(cur, [&](double leaf) {
          double P = sfNewRing();
          Store(leaf, 157308, P);
          Store(P, kName, n);
          sf19567(P, 346009, vals);
          Walk(vals, [&](double v) {
            if (capped) return;
            if (++leaves > kLeafCap) {
              ErMsgN("Er.LeafOvr=%ld", kLeafCap);
              capped = true;
              return;
            }
            double Q = sfNewRing(), S = sfNewRing();
            Store(leaf, kLink, Q);
            sfApndVal(Q, nw);
            Store(Q, 163746, 158256);
            Store(Q, 157280, S);
            Store(S, kName, n);
            Store(S, 136095, v);
            sfTrWord(333781);
            sf25018(n);
            sf25018(v);
            sfTrReal(v);
            sfTrWord(343990);
            NodeMarks(Q, 112342, 158256);
          });
        });
      }
      sfCpyAry(nw, cur);
      sfTrWord(356489);
      sf22812(cur);
    });
    sfTrWord(345121);
    sf22805(kB);
    sf22805(kA);
    sfClearRing(goals);
    if (!Eq(kB, noB)) sf21243(nw, kB, goalB, y, z, goals);
    if (!Eq(kA, noA)) sf21243(nw, kA, goalA, y, z, goals);
    sfApA(goals, c);
    sfClearRing(goals);
    sfTrWord(354045);
    sf22812(nw);
  };
  // Steps 3 and 4 for item x.
  auto item = [&](double x) {
    double t = Get(x, kPairRecord), s = Get(x, kPairMatch);
    sfTrWord(353355);
    double q = 0.0;
    if (Eq(g90757, g757a)) {
      sfClearRing(Fr);
      q = sf22869(r, t, fA, fB, fC, fD, cand, Fr);
      sf21861(cand, Fr);
      sfDelSubRings(Fr);
    } else {
      sfTrWord(352795);
      if (AtLevel(lvCands))
        q = sf27305(s, b, a, root, cand, comp);
      else
        q = sf22688(s, b, a, root, cand, comp);
      if (!Eq(Get(root, 208945), rootMark)) q = 112342;
      if (AtLevel(lvType) && sfGeInt(g89833, g833) == 1 && Eq(Get(root, kClass), 133222)) q = 112342;
      sfTrWord(344501);
      sf22812(cand);
      sfTrWord(135084);
      sfTrNum(sfRingLen(cand));
    }
    sf21798(cand);
    sfTrWord(348906);
    sf22812(cand);
    sfTrWord(135084);
    sf22756(a, cand);
    if (sfIsEmpty(cand) == 1) return;
    made = madeHit;
    double N = sfNewRing();
    Store(a, kLink, N);
    NodeMarks(a, Eq(Get(r, 98686), 98686) ? 94253 : 112342, 344464);
    Store(N, 100816, s);
    Store(N, 346159, t);
    Store(N, 210415, s);
    if (sfHasPlainVal(s, 108547) == 1) Store(N, 108547, Get(s, 108547));
    Store(N, kKnowRec, r);
    Walk(cand, [&](double y) { Store(t, kRelated, y); });
    double nc = sfRingLen(cand);
    if (!Eq(nc, manyIf)) NodeMarks(N, q, 171671);
    if (Eq(nc, oneIf)) {
      Store(N, kClass, 103635);
      Store(N, kType, q);
      Store(N, kU, 129373);
      Store(N, 230819, 230826);
      Store(N, 100296, 90337);
      Store(N, 168358, 167139);
      Store(N, kRole, 171671);
    }
    // The companion list goes in step with the candidates; one that ends
    // early gives 0 for the candidates past its end.
    double zc = comp;
    bool zEnd = false;
    LoopGuard zg;
    Walk(cand, [&](double y) {
      double z = 0.0;
      if (!zEnd) {
        zc = WalkNext(zc, comp, zg);
        if (Eq(zc, comp))
          zEnd = true;
        else
          z = sfCellVal(zc);
      }
      candidate(N, t, y, z);
    });
    sfTrWord(353345);
    Walk(cand, [&](double y) { Delete(t, kRelated, y); });
  };
  if (prepare()) {
    bool ended = false;
    Walk(items, [&](double x) {
      if (ended) return;
      item(x);
      for (int k = 0; k < 8; k++) {
        if (!Eq(g90637, modes[k].word)) continue;
        counter = sfplus(counter, step);
        if (sfGeInt(counter, limits[k]) == 1) ended = true;
        break;
      }
      if (ended) return;
      if (Eq(g90623, 90631)) {
        counter = sfplus(counter, step);
        if (sfGeInt(counter, limit623) == 1) {
          ended = true;
          return;
        }
      }
      counter = sfplus(counter, step);
      if (sfGeInt(counter, limitAll) == 1) {
        ended = true;
        return;
      }
      sfTrWord(344390);
    });
  }
  sfTrWord(341625);
  Walk(items, [&](double x) {
    sf18500(x, kPairRecord);
    sf18500(x, kPairMatch);
    sfFreeIfEmpty(x);
  });
  double r7s = Eq(made, madeYes) ? rMade : rNone;
  Drop(Fr);
  Drop(goals);
  Drop(vals);
  Drop(nw);
  Drop(cur);
  Drop(entries);
  Drop(one);
  Drop(linked);
  Drop(items);
  Drop(comp);
  Drop(cand);
  return Leave(r7s);
}
