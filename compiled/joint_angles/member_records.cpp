// Member records: the one-record forms of the builder, the reading of one
// list of a member record by mode, the proof of a record against the list a
// mode selects, and the extension of two lists by the records that proof
// does not hold for.
//
// A member record holds lists of knowledge records under 97837, 162909,
// 98162, 314794 and 316283, a number under 108911 and two result words
// under 315153 and 307681 (word 94253 while undecided).
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace member_records {

using namespace library;

constexpr double kUndecided = 94253;

// The builder on one record for each of its two rings.
inline void BuildOne(double a, double b, double c, double fourth) {
  double M1 = RingOf(b), M2 = RingOf(c);
  sf22650(a, M1, M2, fourth);
  Drop(M2);
  Drop(M1);
}

}  // namespace member_records

double sf27208(double v1, double v2, double v3) {
  VORN_ENTER(member_records, 27208, v1, v2, v3);
  const double fourth = oVC(316932);
  BuildOne(v1, v2, v3, fourth);
  return Leave(0.0);
}

double sf27200(double v1, double v2, double v3) {
  VORN_ENTER(member_records, 27200, v1, v2, v3);
  const double fourth = oVC(316437);
  BuildOne(v1, v2, v3, fourth);
  double b2 = sf21756(v2);
  sf27192(b2);
  return Leave(0.0);
}

double sf22664(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(member_records, 22664, v1, v2, v3, v4, v5, v6);
  const double form2 = oVC(315379), derive2 = oVC(313982), none2 = oVC(316357);
  const double m316283 = oVC(314458), m314794 = oVC(317583), m98162 = oVC(315834);
  const double listLevel = oVC(310421), derive1 = oVC(311685), resultLevel = oVC(308758);
  const double first1 = oVC(318324), first2 = oVC(311535), second1 = oVC(315653), second2 = oVC(316278);
  const double none1 = oVC(310594), noneLow = oVC(313732);
  double o = v2, m = v3, f = v4, out = v5, nums = v6;
  double res = 0.0;
  sfClearRing(out);
  sfClearRing(nums);
  double n = Get(o, 108911);
  double V = Ring();
  if (Eq(m, form2)) {
    AddValues(o, 162909, V);
    AddValues(o, 97837, V);
    Walk(V, [&](double e) {
      sfApndVal(e, out);
      sfApndNum(n, nums);
    });
    if (Eq(f, derive2)) sf21788(out);
    res = Get(o, 307681);
    if (Eq(res, none2)) res = kUndecided;
  } else {
    // A mode that names no list reads none.
    double t = 0.0;
    if (Eq(m, m316283)) t = 316283;
    if (Eq(m, m314794)) t = 314794;
    if (Eq(m, m98162)) t = 98162;
    if (!AtLevel(listLevel)) t = 98162;
    if (CodeOf(t) != 0) Values(o, t, V);
    Walk(V, [&](double e) {
      sfTrWord(313604);
      sf22845(e);
      sfApndVal(e, out);
      sfApndNum(n, nums);
    });
    if (Eq(f, derive1)) sf21788(out);
    if (AtLevel(resultLevel)) {
      // A mode that names no result word gives the undecided word.
      res = kUndecided;
      bool first = Eq(m, first1);
      first = Eq(m, first2) || first;
      if (first) res = Get(o, 315153);
      bool second = Eq(m, second1);
      second = Eq(m, second2) || second;
      if (second) res = Get(o, 307681);
      if (Eq(res, none1)) res = kUndecided;
    } else {
      res = Get(o, 315153);
      if (Eq(res, noneLow)) res = kUndecided;
    }
  }
  Drop(V);
  return Leave(res);
}

double sf27272(double v1, double v2, double v3, double v4) {
  VORN_ENTER(member_records, 27272, v1, v2, v3, v4);
  const double flag = oVC(316169), emptyR = oVC(316419), emptyIf = oVC(316294);
  const double restrict_ = oVC(316844), mode = oVC(316969);
  double r = 0.0, cond = 0.0;
  double L = Ring(), N = Ring();
  sf22664(v1, v2, v4, flag, L, N);
  sfDelSubRings(N);
  sfIsEmpty(L);
  if (oifret == 1) {
    r = emptyR;
    cond = emptyIf;
  } else {
    double C = RingOf(v3);
    r = sf23713(C, L, restrict_, mode);
    cond = r;
    Drop(C);
  }
  Drop(N);
  Drop(L);
  sDSR();
  oifret = CodeOf(cond);
  return r;
}

double sf27264(double v1, double v2, double v3, double v4) {
  VORN_ENTER(member_records, 27264, v1, v2, v3, v4);
  const double mode1 = oVC(313682), mode2 = oVC(315169);
  // The records are walked from copies: a proof may reach the caller's rings.
  double R1 = Ring(), R2 = Ring();
  sfCpyAry(v2, R1);
  sfCpyAry(v3, R2);
  Walk(R1, [&](double e) {
    if (sfNot(sf27272(v1, v4, e, mode1)) == 1) Store(v4, 314794, e);
  });
  Walk(R2, [&](double e) {
    if (sfNot(sf27272(v1, v4, e, mode2)) == 1) Store(v4, 316283, e);
  });
  Drop(R2);
  Drop(R1);
  return Leave(0.0);
}
