// Collect-mark walks along the link attribute, and entry-list entries.
//
// Objects tied by 104685 form trees: an object's values under 104685 are its
// children, its first holder under 104685 its parent. An object carries the
// collect mark when its 161949 value is 161949 and the end mark when its
// 104140 value is 104140. sf22997 climbs to the first collect-marked ancestor
// that holds a 178344 value; sf23129 walks down level by level and collects
// the collect-marked objects it meets (without going below them, and dropping
// the end-marked ones with what hangs on them); sf23315 narrows that
// collection to objects with the positive verdict. sf22547 makes an entry of
// an object's entry list whose record list holds one record per owner.
//
// The links are the store's and nothing keeps them acyclic: the climb keeps
// the objects it has passed, and the walk down keeps, for each object it
// follows, the path it came by, so an object is never followed below itself.
// An object that two parents hold is still followed (and collected) once per
// parent.
#include <vector>

#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"

namespace collect_walks {

using namespace library;
using library::Marked;

// The walk down stops after this many objects followed (a tree whose paths
// multiply through shared objects could otherwise fill the store).
constexpr size_t kCollectCap = 1000000;

}  // namespace collect_walks

double sf22997(double v1) {
  VORN_ENTER_ANSWER(collect_walks, 22997, v1);
  const double none = oVC(188129), end = oVC(186367), rEnd = oVC(186508), noVal = oVC(186378);
  double v = Get(v1, 178344);
  if (!Eq(v, none)) {
    sfTrWord(187441);
    sfTrNum(v1);
    r7s = v;
  } else {
    double x = v1;
    Visited seen;
    seen.Seen(x);
    for (long steps = 1;; steps++) {
      x = sf22744(x);
      if (Eq(x, end)) {
        sf22818(188016);
        r7s = rEnd;
        break;
      }
      double w = Get(x, 178344);
      if (!Eq(w, noVal)) {
        r7s = w;
        break;
      }
      // Back at an object passed before: the links close a cycle that holds
      // no value, and the climb ends as at the top.
      if (seen.Seen(x)) {
        ErMsgN("Er.AttachClimbOvr=%ld", steps);
        sf22818(188016);
        r7s = rEnd;
        break;
      }
    }
  }
  return Leave(r7s);
}

double sf23129(double v1, double v2) {
  VORN_ENTER_ANSWER(collect_walks, 23129, v1, v2);
  sfClearRing(v2);
  // Each object followed, with the index of the object it was reached from.
  struct Step {
    UL obj;
    long up;
  };
  std::vector<Step> path{{CodeOf(v1), -1}};
  std::vector<long> level{0}, next;
  auto onPath = [&](UL x, long i) {
    for (; i >= 0; i = path[i].up)
      if (path[i].obj == x) return true;
    return false;
  };
  bool cycled = false, capped = false;
  double C = Ring();
  while (!level.empty() && !capped) {
    next.clear();
    for (long i : level) {
      Values((double)path[i].obj, 104685, C);
      Walk(C, [&](double x) {
        if (capped) return;
        if (Marked(x, 161949)) {
          sfApndVal(x, v2);
          return;
        }
        if (Marked(x, 104140)) return;
        if (onPath(CodeOf(x), i)) {
          if (!cycled) ErMsgN("Er.CollectWalkOvr=%ld", (long)CodeOf(x));
          cycled = true;
          return;
        }
        if (path.size() >= kCollectCap) {
          ErMsgN("Er.CollectWalkOvr=%ld", (long)path.size());
          capped = true;
          return;
        }
        path.push_back({CodeOf(x), i});
        next.push_back((long)path.size() - 1);
      });
    }
    level.swap(next);
  }
  sDSR();
  Drop(C);
  return r7s;
}

double sf23315(double v1, double v2, double v3) {
  VORN_ENTER(collect_walks, 23315, v1, v2, v3);
  const double none = oVC(191491), all = oVC(192784);
  double r7s = v3;
  double p = sf21912(v1);
  if (!Eq(p, none)) {
    sf23129(p, v3);
    sfRemoveVal(v1, v3);
    if (!Eq(v2, all)) {
      double K = Ring();
      Walk(v3, [&](double x) {
        if (Eq(Get(x, 100296), 103510)) sfApndVal(x, K);
      });
      sfCpyAry(K, v3);
      Drop(K);
    }
  }
  return Leave(r7s);
}

double sf22547(double v1, double v2, double v3) {
  VORN_ENTER(collect_walks, 22547, v1, v2, v3);
  const double sw1 = oVC(195025), mode = oVC(195030), sw2 = oVC(195046);
  double H = sfNewRing(), T = sfNewRing(), M = sfNewRing();
  Store(v1, 142580, M);
  Store(M, 108810, v3);
  Store(M, 143153, H);
  sf25150(195023, sw1);
  double D = Ring(), P = Ring(), Q = Ring();
  Walk(v2, [&](double b) {
    sf19406(b, D);
    sfClearRing(P);
    sfClearRing(Q);
    Walk(D, [&](double y) { AddValues(y, 183260, Q); });
    sfUniqAry(Q);
    Walk(Q, [&](double q) {
      sf21844(T);
      Store(T, 135140, b);
      Store(T, 108574, q);
      double d = sf21756(T);
      double s = sf21647(d, mode, 94702);
      // The record built from T is of use only for its run: it goes again.
      if (!Eq(d, T)) sf22037(d);
      sfApndVal(q, P);
      sfApndVal(s, P);
      sf21844(T);
    });
    sf20765(P);
    double N = sfNewRing();
    sf22463(N, P);
    Store(N, 135140, b);
    Store(N, 108574, 181023);
    Store(H, 142858, N);
  });
  sf25150(195044, sw2);
  sfFreeIfEmpty(T);
  double r7s = H;
  sDSR();
  Drop(D);
  Drop(P);
  Drop(Q);
  return r7s;
}
