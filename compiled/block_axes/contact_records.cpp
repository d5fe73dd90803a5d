// Contact records between blocks: a vertex of one block's face that lies on
// a face of another block becomes a record of the store (the point under
// 107175, the vertex owner under 432132, the other object under 435901, the
// side kind under 432107 and the face number under 107145). The words build
// the records for two rings of objects, delete them again (with or without
// their points), delete the contact groups sorted from them, mark contact
// points in the kernel's list, and find the face on which a block stands
// (ContactFace, global 89140), which the kernel's collision tests then pass
// over.
//
// The records are temporary: the words that ask for contacts delete them
// before they return. The face loops stop at the face count; a step literal
// that would never reach it ends the loop after a hard cap, with a report.
#include "compiled/block_axes/axis_word_literals.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/value_steps.h"
#include "compiled/point_library/library_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/range_records/range_records.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "tlan/primitives/entries.h"

namespace contact_records {

using namespace library;
using namespace axis_word_literals;
using value_steps::RemoveAtr;

constexpr UL kOther = 435901, kFace = 107145;

// A counted loop's turn; false (with the report) once the cap is passed.
inline bool Turn(long& turns, const char* tag) {
  if (++turns <= kLoopCap) return true;
  ErMsgN(tag, kLoopCap);
  return false;
}

// The records of ring R of vertex owner o (any owner when o is 0) with side
// 135113, in ring order; each one's face becomes ContactFace, and a face
// other than 'none' goes to the kernel. f is called with each record first.
template <class F>
void TakeSupportFaces(double R, double none, F&& each) {
  Walk(R, [&](double r) {
    if (!each(r)) return;
    if (!Eq(Get(r, kSide), kSecond)) return;
    g89140 = Get(r, kFace);
    if (!Eq(g89140, none)) sfSetEngWord(g89140);
  });
}

}  // namespace contact_records

// literals: 0 face start, 1 face step, 2 vertex start, 3 y offset, 4 z
// offset, 5 vertex step, 6 end-of-row bound, 7 ContactFace 'none', 8 the
// 'yes' answer of the face test
double sf31018(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(contact_records, 31018, v1, v2, v3, v4);
  const double fStart = Lit(kS31018, 0), fStep = Lit(kS31018, 1), vStart = Lit(kS31018, 2);
  const double yOff = Lit(kS31018, 3), zOff = Lit(kS31018, 4), vStep = Lit(kS31018, 5);
  const double end = Lit(kS31018, 6), none = Lit(kS31018, 7), yes = Lit(kS31018, 8);
  if (sfHasPlainVal(v1, kBlockNumber) != 1 || sfHasPlainVal(v2, kBlockNumber) != 1) {
    return Leave(r7s);
  }
  const double A = Get(v1, kBlockNumber), B = Get(v2, kBlockNumber);
  const bool exempt = !Eq(g89140, none);
  if (exempt) {
    sfTrWord(437215);
    sfTrNum(g89140);
  }
  const double n = sfFaceCount();
  long ti = 0;
  for (double i = fStart; sfLtReal(i, n), oifret == 1; i = sfplus(i, fStep)) {
    if (!Turn(ti, "Er.ContactFaceLoopOvr=%ld")) break;
    if (!Eq(sfFaceBlkNum(i), A)) continue;
    long tj = 0;
    for (double j = vStart;; j = sfplus(j, vStep)) {
      double x = sfFaceRowVal(i, j);
      sfGeReal(x, end);
      if (oifret == 1) break;
      if (!Turn(tj, "Er.ContactVertexLoopOvr=%ld")) break;
      double y = sfFaceRowVal(i, sfplus(j, yOff)), z = sfFaceRowVal(i, sfplus(j, zOff));
      long tk = 0;
      for (double k = fStart; sfLtReal(k, n), oifret == 1; k = sfplus(k, fStep)) {
        if (!Turn(tk, "Er.ContactFaceLoopOvr=%ld")) break;
        if (!Eq(sfFaceBlkNum(k), B)) continue;
        if (exempt && Eq(k, g89140)) continue;
        if (!Eq(sfPoiNearFaceTest(x, y, z, k), yes)) continue;
        double p = sfNewPoi(x, y, z);
        sf31092(p, v4);
        if (oifret == 1) {
          sfDelPoi(p);
          continue;
        }
        double r = sfNewRing();
        Store(r, kContactPoint, p);
        Store(r, kOwner, v1);
        Store(r, kOther, v2);
        Store(r, kSide, v3);
        Store(r, kFace, k);
        sfApndVal(r, v4);
      }
    }
  }
  return Leave(r7s);
}

// literals: 0 result; the fixed object 198834 is traced
double sf31006(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(contact_records, 31006, v1, v2, v3);
  const double done = Lit(kS31006, 0);
  double S = Ring();
  sfCpyAry(v1, S);
  sf31190(v1);
  sfClearRing(v3);
  Walk(v1, [&](double x) {
    Walk(v2, [&](double y) {
      if (Eq(x, 198834)) {
        sfTrWord(438991);
        sfTrWord(x);
        sfTrWord(y);
      }
      sf31018(x, y, kSecond, v3);
      sf31018(y, x, kSubject, v3);
    });
  });
  sfClearRing(v1);
  sfApA(S, v1);
  Drop(S);
  r7s = done;
  return Leave(r7s);
}

// literals: 0 trace-switch literal of 88658, 1 'delete points', 2 'none'
double sf31027(double v1, double v2) {
  VORN_ENTER_ANSWER(contact_records, 31027, v1, v2);
  const double traceOn = Lit(kS31027, 0), delPoints = Lit(kS31027, 1), none = Lit(kS31027, 2);
  Walk(v1, [&](double r) {
    double p = Get(r, kContactPoint);
    if (Eq(g88658, traceOn)) {
      sfTrWord(435881);
      sf26428(p);
    }
    sf18500(r, kContactPoint);
    sf18500(r, kOwner);
    sf18500(r, kOther);
    sf18500(r, kSide);
    RemoveAtr(r, kFace);
    sfFreeIfEmpty(r);
    // the point goes once no record names it any more
    if (Eq(v2, delPoints) && !Eq(p, none) && library_steps::IsPoint(p)) sfDelPoi(p);
  });
  return Leave(r7s);
}

// literals: 0 first 'delete points', 1 second 'delete points', 2 'none'
double sf31036(double v1, double v2) {
  VORN_ENTER_ANSWER(contact_records, 31036, v1, v2);
  const double del1 = Lit(kS31036, 0), del2 = Lit(kS31036, 1), none = Lit(kS31036, 2);
  double S = Ring();
  Walk(v1, [&](double g) {
    sf18500(g, kTreeRoot);
    auto points = [&](UL atr, double flag) {
      Values(g, atr, S);
      RemoveAtr(g, atr);
      if (Eq(v2, flag))
        Walk(S, [&](double p) {
          if (!Eq(p, none) && library_steps::IsPoint(p)) sfDelPoi(p);
        });
    };
    points(kLowerPoints, del1);
    points(kUpperPoints, del2);
    sfFreeIfEmpty(g);
  });
  Drop(S);
  return Leave(r7s);
}

// literals: [441297] the 'full' answer of the kernel's list, [442447] result
double sf31548(double v1) {
  VORN_ENTER_ANSWER(contact_records, 31548, v1);
  const double full = oVC(441297), done = oVC(442447);
  Walk(v1, [&](double p) {
    double a = sPVb456(sfPoiX(p), sfPoiY(p), sfPoiZ(p));
    if (Eq(a, full)) sf22818(441197);
  });
  r7s = done;
  return Leave(r7s);
}

// literals: 0 the flag given to sf31027, 1 the flag given to sf31036, 2
// result. The groups hold the records' own points: the database's flags ask
// at most one of the two deleters to delete them.
double sf31560(double v1, double v2) {
  VORN_ENTER_ANSWER(contact_records, 31560, v1, v2);
  const double flag1 = Lit(kS31560, 0), flag2 = Lit(kS31560, 1), done = Lit(kS31560, 2);
  double R1 = Ring(), R2 = Ring(), S = Ring();
  sf31006(v1, v2, R1);
  sf30992(R1, R2);
  Walk(R2, [&](double g) {
    Values(g, kLowerPoints, S);
    sf31548(S);
  });
  sf31027(R1, flag1);
  sf31036(R2, flag2);
  Drop(R1);
  Drop(R2);
  Drop(S);
  r7s = done;
  return Leave(r7s);
}

// literals: 0-2 the reference point, 3-5 the scales, 6-8 the divisors, 9-11
// the vertex indexes of the face, 12 ContactFace 'none', 13 the flag given
// to sf31027
double sf31200(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(contact_records, 31200, v1, v2, v3);
  const double px = Lit(kS31200, 0), py = Lit(kS31200, 1), pz = Lit(kS31200, 2);
  const double s1 = Lit(kS31200, 3), s2 = Lit(kS31200, 4), s3 = Lit(kS31200, 5);
  const double q1 = Lit(kS31200, 6), q2 = Lit(kS31200, 7), q3 = Lit(kS31200, 8);
  const double k1 = Lit(kS31200, 9), k2 = Lit(kS31200, 10), k3 = Lit(kS31200, 11);
  const double none = Lit(kS31200, 12), flag = Lit(kS31200, 13);
  double P = sfNewPoi(px, py, pz);
  double B = Ring(), R = Ring();
  sfApndVal(v2, B);
  sf31006(B, v3, R);
  TakeSupportFaces(R, none, [&](double r) { return Eq(Get(r, kOwner), v2); });
  if (!Eq(g89140, none)) {
    sf30549(v2);
    double count = sfNodeCount();
    double a = sf30722(g89140, k1), b = sf30722(g89140, k2), c = sf30722(g89140, k3);
    // a face without three vertices at those places gives no plane
    if (CodeOf(a) != 0 && CodeOf(b) != 0 && CodeOf(c) != 0) {
      sf30851(a, b, c);
      double pa = sf30870(v1), pp = sf30870(P);
      double d = sf29683(pa, pp);
      sfDelPoi(pa);
      sfDelPoi(pp);
      double x = sfmulti(sfPoiX(d), s1), y = sfmulti(sfPoiY(d), s2), z = sfmulti(sfPoiZ(d), s3);
      sf30568(x, y, z, sfdiv(x, q1), sfdiv(y, q2), sfdiv(z, q3), v2);
      sfDelPoi(d);
    }
    for (double p : {a, b, c})
      if (CodeOf(p) != 0) sfDelPoi(p);
    sfSetNodeCount(count);
  }
  sfDelPoi(P);
  sf31027(R, flag);
  Drop(B);
  Drop(R);
  return Leave(r7s);
}

// literals: 0 ContactFace 'none', 1 the flag given to sf31027
double sf31522() {
  VORN_ENTER_ANSWER(contact_records, 31522);
  const double none = Lit(kS31522, 0), flag = Lit(kS31522, 1);
  double A = Ring(), B = Ring(), R = Ring();
  sfCpyAry(433010, A);
  sfApndVal(433508, B);
  sf31006(A, B, R);
  TakeSupportFaces(R, none, [&](double r) {
    double owner = Get(r, kOwner);
    if (!Eq(owner, 434664) && !Eq(owner, 434312)) return false;
    if (!Eq(Get(r, kSide), kSecond)) return false;
    sfTrWord(447815);
    sfTrWord(owner);
    sfTrWord(447845);
    sfTrWord(Get(r, kOther));
    sfTrWord(447875);
    sfTrNum(Get(r, kFace));
    return true;
  });
  sf31027(R, flag);
  Drop(A);
  Drop(B);
  Drop(R);
  return Leave(r7s);
}
