// The reference points of an object (RefPoiRec: points 0, 1 and 2 under
// 106470, 106477 and 106484, in the axis frame of the object's block) as
// world positions and directions, and the tests of how directions line up:
// with each other, with the way to another block, in a cascade, and by the
// stored points themselves with the blocks' volumes. Every point and ring a
// word makes for itself is deleted before it leaves; a point a word returns
// belongs to its caller.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/library/library.h"

namespace direction_records {

using namespace library;

// The positions of x, y and z of a point in its number list.
struct Positions {
  double x, y, z;
};

// Point `atr` of object a as a new point, its coordinates at positions P of
// the list (0 for a position past its end); 0 when the list is empty.
inline double StoredPoint(double a, double atr, const Positions& P) {
  double T = Ring();
  NumberCopy(a, atr, T);
  double p = 0.0;
  if (!Empty(T)) p = sfNewPoi(sfNthNum(T, P.x), sfNthNum(T, P.y), sfNthNum(T, P.z));
  Drop(T, true);
  return p;
}

// A line break in the trace, then the message word and, when asked, the
// object.
inline void Say(double word, double a, bool object) {
  sfTrCRLF();
  sf22818(word);
  if (object) sf22818(a);
}

// The literals and message words of one world-vector word.
struct VectorLits {
  double none, noBlock, noStart, startEmpty;
  Positions start;
  double noEnd;
  Positions end;
  double p, o;
  double sayNoBlock, sayNoStart, sayNoEnd;
};

// The world vector from point 0 to point `endAtr` of object a.
inline double WorldVector(double a, double endAtr, const VectorLits& L) {
  double n = Get(a, kBlockNumber);
  if (Eq(n, L.none)) {
    Say(L.sayNoBlock, a, true);
    return L.noBlock;
  }
  if (sfNot(sfHasPlainVal(a, kRefPoint0)) == 1) {
    Say(L.sayNoStart, a, true);
    return L.noStart;
  }
  double s = StoredPoint(a, kRefPoint0, L.start);
  if (CodeOf(s) == 0) return L.startEmpty;
  if (sfNot(sfHasPlainVal(a, endAtr)) == 1) {
    Say(L.sayNoEnd, a, true);
    DropPoints({s});
    return L.noEnd;
  }
  double e = StoredPoint(a, endAtr, L.end);
  double v = sf29683(e, s);
  DropPoints({s, e});
  double w = sf29825(v, a);
  sfGetAxisXYZ(n, L.p, L.o);
  double o = sfNewPoi(sfResX(), sfResY(), sfResZ());
  double r = sf29683(w, o);
  DropPoints({v, w, o});
  return r;
}

}  // namespace direction_records

double sf33584(double v1) {
  VORN_ENTER(direction_records, 33584, v1);
  const VectorLits L{oVC(518899), oVC(519104), oVC(517669), oVC(516978),
                     {oVC(513805), oVC(514121), oVC(516448)}, oVC(514719),
                     {oVC(516472), oVC(515938), oVC(515725)}, oVC(519089), oVC(514555),
                     519049, 518410, 517043};
  return Leave(WorldVector(v1, kRefPoint1, L));
}

double sf33287(double v1) {
  VORN_ENTER(direction_records, 33287, v1);
  const VectorLits L{oVC(519214), oVC(520046), oVC(520060), oVC(520065),
                     {oVC(520074), oVC(520079), oVC(520093)}, oVC(520109),
                     {oVC(520119), oVC(520124), oVC(520129)}, oVC(520144), oVC(520149),
                     520044, 520058, 520107};
  return Leave(WorldVector(v1, kRefPoint2, L));
}

double sf33731(double v1) {
  VORN_ENTER(direction_records, 33731, v1);
  const double none = oVC(518945), noBlock = oVC(519412), noStart = oVC(518951), empty = oVC(519622);
  const Positions P{oVC(518447), oVC(518922), oVC(519521)};
  const double p = oVC(519946), o = oVC(520342);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, none)) {
    Say(519690, v1, false);
    return Leave(noBlock);
  }
  if (sfNot(sfHasPlainVal(v1, kRefPoint0)) == 1) {
    Say(518559, v1, true);
    return Leave(noStart);
  }
  double s = StoredPoint(v1, kRefPoint0, P);
  if (CodeOf(s) == 0) return Leave(empty);
  double w = sf29825(s, v1);
  sfGetAxisXYZ(n, p, o);
  DropPoints({s});
  return Leave(w);
}

double sf33723(double v1, double v2, double v3) {
  VORN_ENTER(direction_records, 33723, v1, v2, v3);
  const double noA = oVC(520344), rNoA = oVC(517573), noB = oVC(519766), rNoB = oVC(519106),
               aligned = oVC(520534), notAligned = oVC(519068);
  double u = sf29642(v1);
  if (Eq(u, noA)) {
    Say(519705, 0, false);
    return LeaveWith(rNoA, rNoA);
  }
  double v = sf29642(v2);
  if (Eq(v, noB)) {
    Say(516471, 0, false);
    DropPoints({u});
    return LeaveWith(rNoB, rNoB);
  }
  double k = sf29635(u, v);
  g90248 = k;
  double r = GeReal(k, v3) ? aligned : notAligned;
  DropPoints({u, v});
  return LeaveWith(r, r);
}

double sf33594(double v1, double v2, double v3) {
  VORN_ENTER(direction_records, 33594, v1, v2, v3);
  const double aligned = oVC(520436), notAligned = oVC(520441);
  double w = sf33584(v1);
  double d = sf29642(w);
  double x = sf33334(v2, v1);
  double t = sf29642(x);
  double r = GeReal(sf29635(d, t), v3) ? aligned : notAligned;
  DropPoints({w, d, x, t});
  return LeaveWith(r, r);
}

double sf33702(double v1, double v2, double v3) {
  VORN_ENTER(direction_records, 33702, v1, v2, v3);
  double d = sf33287(v1);
  double o = sf33243(v1);
  double m = sf33545(v2);
  double t = sf29683(m, o);
  double r = sf33723(d, t, v3);
  DropPoints({d, o, m, t});
  return LeaveWith(r, r);
}

double sf33751(double v1, double v2, double v3) {
  VORN_ENTER(direction_records, 33751, v1, v2, v3);
  const double failA = oVC(520968), failAIf = oVC(520973), rFailA = oVC(520978), failB = oVC(520996),
               failBIf = oVC(521003), rFailB = oVC(521008);
  double da = sf33287(v1);
  if (Eq(da, failA)) return LeaveWith(rFailA, failAIf);
  double db = sf33287(v2);
  if (Eq(db, failB)) {
    DropPoints({da});
    return LeaveWith(rFailB, failBIf);
  }
  double r = sf33723(da, db, v3);
  DropPoints({da, db});
  return LeaveWith(r, r);
}

double sf33770(double v1, double v2, double v3, double v4) {
  VORN_ENTER(direction_records, 33770, v1, v2, v3, v4);
  const double near = oVC(520398), rNear = oVC(517997), pointing = oVC(517469), rPointing = oVC(520647),
               failing = oVC(519123), rFailing = oVC(519358), rest = oVC(514793);
  double r = rest;
  if (Eq(sf33760(v1, v2, v3), near))
    r = rNear;
  else if (Eq(sf33741(v1, v2, v4), pointing))
    r = rPointing;
  else if (Eq(sf33751(v1, v2, v4), failing))
    r = rFailing;
  return LeaveWith(r, r);
}

double sf33471(double v1, double v2, double v3, double v4) {
  VORN_ENTER(direction_records, 33471, v1, v2, v3, v4);
  const Positions A0{oVC(515176), oVC(508929), oVC(514671)}, A2{oVC(514620), oVC(513022), oVC(512015)},
      B0{oVC(515108), oVC(515624), oVC(515659)}, B2{oVC(515684), oVC(515749), oVC(515784)};
  const double notNear = oVC(515809), notNearIf = oVC(515874), rNotNear = oVC(515934), agreeIf = oVC(515969),
               agree = oVC(516029), differIf = oVC(516064), differ = oVC(516089);
  double sa = StoredPoint(v1, kRefPoint0, A0), ea = StoredPoint(v1, kRefPoint2, A2);
  double da = sf29683(ea, sa);
  double ua = sf29642(da);
  double sb = StoredPoint(v2, kRefPoint0, B0), eb = StoredPoint(v2, kRefPoint2, B2);
  double db = sf29683(eb, sb);
  double ub = sf29642(db);
  double near = sfPoiNear(sa, sb, v3);
  DropPoints({sa, sb, ea, eb});
  double r = rNotNear, c = notNearIf;
  if (!Eq(near, notNear)) {
    bool ok = GeReal(sf29635(ua, ub), v4);
    r = ok ? agree : differ;
    c = ok ? agreeIf : differIf;
  }
  DropPoints({da, ua, db, ub});
  return LeaveWith(r, c);
}

double sf33443(double v1, double v2, double v3) {
  VORN_ENTER(direction_records, 33443, v1, v2, v3);
  const double foldA = oVC(514441), baseA = oVC(514852), foldB = oVC(515085), baseB = oVC(515110),
               yesIf = oVC(515175), yes = oVC(515275), noIf = oVC(515305), no = oVC(515335);
  double a = LtReal(v1, foldA) ? sfminus(baseA, v1) : v1;
  double b = LtReal(v2, foldB) ? sfminus(baseB, v2) : v2;
  double q = GeReal(b, a) ? sfdiv(a, b) : sfdiv(b, a);
  if (GeReal(q, v3)) return LeaveWith(yes, yesIf);
  return LeaveWith(no, noIf);
}

double sf33791(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(direction_records, 33791, v1, v2, v3, v4, v5);
  const double stop = oVC(521906), stopIf = oVC(521911), rStop = oVC(521916);
  if (Eq(sf33471(v1, v2, v3, v4), stop)) return LeaveWith(rStop, stopIf);
  double r = sf33443(sf31251(v1), sf31251(v2), v5);
  return LeaveWith(r, r);
}
