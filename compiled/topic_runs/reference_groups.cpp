// Reference groups of an object for the pairing step: groups of two or three
// values (a reference point object, then one or two further point objects or
// edges) appended one after the other to the caller's ring T, chosen by the
// object's kind (attribute 257630).
//
// The point objects made for a group (midpoints and centres) stay in use as
// values of T and are the caller's to release. One that ends up in no group
// (the word stops, or a value is skipped, before it is appended) is released
// here at once, so no point object is left that nothing names.
#include "compiled/record_entries/chain_steps.h"
#include "compiled/startup/globals.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/library/library.h"

namespace reference_groups {

using namespace library;
using namespace chain_steps;


// A point object made for the groups: appended as often as needed, released
// when no group took it.
struct GroupPoint {
  double p = 0.0;
  bool used = false;
  explicit GroupPoint(double x) : p(x) {}
  void To(double T) {
    sfApndVal(p, T);
    used = true;
  }
  void Done() {
    if (!used) sf25991(p);
  }
};

// The groups (c, h, i) for each point object i of G far from the line
// through c and h; false, after message `noneFar`, when there is none.
inline bool FarGroups(GroupPoint& c, GroupPoint& h, double G, double H, double T, double noneFar) {
  sfClearRing(H);
  sf25710(c.p, h.p, G, H);
  if (Empty(H)) {
    sf22818(noneFar);
    return false;
  }
  Walk(H, [&](double i) {
    c.To(T);
    h.To(T);
    sfApndVal(i, T);
  });
  return true;
}

}  // namespace reference_groups

double sf26006(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(reference_groups, 26006, v1, v2, v3);
  const double kNone = oVC(271504), selEnds = oVC(269004), selParts = oVC(271032);
  const double o = v1, T = v3;
  sfClearRing(T);
  double k = Get(o, kShapeKind);
  double A = Ring(), C = Ring(), D = Ring(), E = Ring(), K = Ring(), F = Ring(), G = Ring(), H = Ring();
  if (Eq(k, kNone)) {
    sf22818(269129);
    sf22824(o);
    sf22818(o);
  } else if (Eq(k, 256010) || Eq(k, 257993)) {
    GroupPoint c(sf25810(o));
    double d = sf25699(o, A);
    if (Empty(A)) {
      sf22818(268629);
    } else {
      c.To(T);
      sfApndVal(d, T);
    }
    c.Done();
  } else if (Eq(k, 260221)) {
    GroupPoint c(sf25810(o));
    double ends = Ring();
    Values(o, kOtherEnds, ends);
    bool stop = false;
    Walk(ends, [&](double e) {
      if (stop) return;
      sfCpyAry(v2, C);
      sf25818(C, selEnds, c.p, g90459);
      sf26281(c.p, C, D);
      if (Empty(D)) {
        sf22818(268004);
        sfPrtWord(o);
        stop = true;
        return;
      }
      Walk(D, [&](double f) {
        c.To(T);
        sfApndVal(e, T);
        sfApndVal(f, T);
      });
    });
    Drop(ends);
    c.Done();
  } else {
    Values(o, kParts, K);
    if (Empty(K)) {
      sf22818(266379);
      sf22824(o);
      sf22818(o);
    } else if (Eq(k, 257000)) {
      GroupPoint c(sf25767(o));
      sf25830(c.p, o, E);
      if (Empty(E)) sf22818(271877);
      Walk(E, [&](double e) {
        c.To(T);
        sfApndVal(e, T);
      });
      c.Done();
    } else if (Eq(k, 257637)) {
      GroupPoint c(sf25767(o));
      sf25818(K, selParts, c.p, g90459);
      if (Empty(K)) {
        sf22818(271652);
      } else {
        sf25974(c.p, K, F);
        if (Empty(F)) sf22818(272202);
        Walk(F, [&](double g) {
          GroupPoint h(sf25810(g));
          sfClearRing(G);
          sf25759(K, G);
          if (Empty(G))
            sf22818(272242);
          else
            FarGroups(c, h, G, H, T, 276054);
          h.Done();
        });
      }
      c.Done();
    } else if (Eq(k, 257642)) {
      GroupPoint c(sf25767(o));
      double J = Ring();
      sf25854(c.p, o, g90459, J);
      if (Empty(J)) {
        sf22818(275529);
        sf22818(o);
      }
      Walk(J, [&](double j) {
        GroupPoint h(sf25767(j));
        sfClearRing(G);
        sf25749(j, G);
        if (Empty(G))
          sf22818(274454);
        else
          FarGroups(c, h, G, H, T, 276677);
        h.Done();
      });
      Drop(J);
      c.Done();
    }
  }
  Drop(H);
  Drop(G);
  Drop(F);
  Drop(K);
  Drop(E);
  Drop(D);
  Drop(C);
  Drop(A);
  return Leave(r7s);
}
