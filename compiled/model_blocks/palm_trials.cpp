// Palm-anchored trials on the world snapshot: the turns of the parts above a
// palm that keep the palm in place while the upper chain moves by a
// displacement, or while an object moves, tried on the live geometry saved
// to slot 1 and handed on as candidate records once the world is restored;
// a third point beside two points (off their line); and the trace of one
// axis frame of a block.
//
// Every way out after the save restores the world, and every point a trial
// makes is deleted. An axis point that the engine refuses (it reports the
// block or point number) is read as the origin rather than as whatever an
// earlier routine left in the result point. A chain check of the object
// trial that fails returns the cell it was compared with, and makes nothing.
#include <vector>

#include "compiled/core_motion/core_motion.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/range_records/range_records.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace palm_trials {
using namespace model_steps;

// Axis point (i, j) of block n; the origin when the engine refuses it.
inline Xyz AxisAt(double n, double i, double j) {
  Xyz v;
  if (!AxisXyz(n, i, j, v)) v = Xyz{};
  return v;
}

// One planned turn: the part, the axis cell of the rotation verb (0 for a
// turn that is only recorded), the angle, and the cells of its record.
struct Turn {
  double part, axis, angle, sel, fifth;
};

// Turns the part now, on the saved world.
inline void Make(const Turn& t) { sf32332(t.part, t.axis, t.angle); }

// The candidate records of the turns, each on a new ring of the run list.
inline void Issue(const std::vector<Turn>& turns) {
  for (const Turn& t : turns) {
    double R = sfNewRing();
    sf31584(t.part, t.sel, t.angle, t.angle, R, t.fifth);
    sfApndVal(R, kTaskList);
    sfUniqAry(kTaskList);
  }
}

// A failed check: a line break, the message, the object traced (when one
// is given), and the failure cell.
inline double Refuse(double msg, double traced, bool trace, double fail) {
  sfTrCRLF();
  sf22818(msg);
  if (trace) sf22805(traced);
  return fail;
}

}  // namespace palm_trials

double sf34505(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(palm_trials, 34505, v1, v2, v3, v4, v5, v6);
  const double a = v1;
  double D[5] = {a};
  const double noParent[4] = {oVC(561063), oVC(560688), oVC(560263), oVC(559238)};
  const double parentMsg[4] = {560813, 560513, 559588, 559438}, parentFail[4] = {oVC(560788), oVC(560488),
                                                                                  oVC(559563), oVC(559463)};
  for (int k = 1; k <= 4; k++) {
    D[k] = Parent(D[k - 1]);
    if (Eq(D[k], noParent[k - 1])) return Leave(Refuse(parentMsg[k - 1], D[k - 1], true, parentFail[k - 1]));
  }
  const double noBlock[5] = {oVC(558738), oVC(558488), oVC(557342), oVC(562147), oVC(561582)};
  const double blockMsg[5] = {558463, 558088, 562347, 561787, 561302};
  const double blockFail[5] = {oVC(558638), oVC(558138), oVC(562297), oVC(561717), oVC(561272)};
  double B[5];
  for (int k = 0; k < 5; k++) {
    B[k] = Get(D[k], kBlockNumber);
    if (Eq(B[k], noBlock[k])) return Leave(Refuse(blockMsg[k], D[k], true, blockFail[k]));
  }
  Xyz p0 = AxisAt(B[0], oVC(561117), oVC(560922));
  double V = sf34476(v6, D[3], oVC(560832), oVC(560662));
  double P3 = NewPoi(AxisAt(B[3], oVC(560437), oVC(561326))), T1 = sf29675(P3, V);
  double P2 = NewPoi(AxisAt(B[2], oVC(564489), oVC(563541))), T2 = sf29675(P2, V);
  double P2b = 0.0;
  auto done = [&](double r) {
    sPVb426();
    for (double p : {V, P2, P2b, T2, P3, T1}) FreePoint(p);
    return Leave(r);
  };
  sPVb424();
  Xyz t1;
  ReadPoi(T1, t1);
  std::vector<Turn> turns;
  auto turn = [&](double part, double axis, double angle, double sel, double fifth) {
    turns.push_back(Turn{part, axis, angle, sel, fifth});
    Make(turns.back());
  };
  if (Eq(sPVb470(B[4], B[3], t1.x, t1.y, t1.z, oVC(558395), v5), oVC(561815)))
    return done(Refuse(560855, 0, false, oVC(562105)));
  double al = sPVb468(), be = sPVb469();
  turn(D[4], oVC(559774), be, oVC(557864), oVC(564494));
  turn(D[4], oVC(560399), al, oVC(561141), oVC(558830));
  sPVb471(B[3], t1.x, t1.y, t1.z);
  al = sPVb468();
  be = sPVb469();
  turn(D[3], oVC(561024), be, oVC(561955), oVC(559744));
  turn(D[3], oVC(561649), al, oVC(560369), oVC(560994));
  P2b = NewPoi(AxisAt(B[2], oVC(562274), oVC(562899)));
  turn(D[3], oVC(563524), sf34516(D[3], P2b, T2), oVC(561619), oVC(562244));
  if (Eq(sPVb470(B[2], B[1], p0.x, p0.y, p0.z, oVC(557968), v4), oVC(558593)))
    return done(Refuse(559718, 0, false, oVC(559968)));
  al = sPVb468();
  be = sPVb469();
  turn(D[2], oVC(560593), be, oVC(562869), oVC(562337));
  turn(D[2], oVC(561218), al, oVC(562187), oVC(562017));
  sPVb471(B[1], p0.x, p0.y, p0.z);
  sfTrCRLF();
  sfTrWord(562343);
  al = sPVb468();
  be = sPVb469();
  turn(D[1], oVC(562593), be, oVC(561887), oVC(561737));
  turn(D[1], oVC(563218), al, oVC(561517), oVC(561462));
  double G = sf34133(v2, v3);
  Xyz g;
  ReadPoi(G, g);
  sPVb459();
  sPVb460(g.x, g.y, g.z);
  double r = sPVb472(a, kPlaceholder);
  FreePoint(G);
  if (!Eq(r, oVC(546437))) return done(Refuse(558787, 0, false, oVC(559037)));
  al = sPVb468();
  be = sPVb469();
  turn(a, oVC(559662), be, oVC(561227), oVC(561187));
  turn(a, oVC(564969), al, oVC(561022), oVC(560842));
  turn(a, oVC(559590), sf34170(v2, a, v3), oVC(560752), oVC(560507));
  sPVb426();
  Issue(turns);
  for (double p : {V, P2, P2b, T2, P3, T1}) FreePoint(p);
  return Leave(oVC(560327));
}

double sf34534(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8,
               double v9) {
  VORN_ENTER(palm_trials, 34534, v1, v2, v3, v4, v5, v6, v7, v8, v9);
  const double a = v1;
  double D1 = Parent(a);
  if (Eq(D1, oVC(568656))) return Leave(oVC(568656));
  double D2 = Parent(D1);
  if (Eq(D2, oVC(569337))) return Leave(oVC(569337));
  double Ba = Get(a, kBlockNumber), B1 = Get(D1, kBlockNumber), B2 = Get(D2, kBlockNumber);
  if (Eq(Ba, oVC(569232))) return Leave(oVC(569232));
  if (Eq(B1, oVC(569253))) return Leave(oVC(569253));
  if (Eq(B2, oVC(569275))) return Leave(oVC(569275));
  Xyz p0 = AxisAt(Ba, oVC(569299), oVC(569305));
  sPVb424();
  if (Eq(v6, oVC(569322))) {
    sf30316(v7, v8, v9, v2);
  } else if (Eq(v6, oVC(569308))) {
    double Q = sf34524(v7, v8);
    sf30527(v7, v8, Q, v9, v2);
    FreePoint(Q);
  }
  auto traced = [&](double at, double label, std::initializer_list<double> xs) {
    if (!Eq(g88372, at)) return;
    sfTrCRLF();
    sfTrWord(label);
    for (double x : xs) sfTrReal(x);
  };
  std::vector<Turn> turns;
  auto turn = [&](double part, double axis, double angle, double sel, double fifth) {
    turns.push_back(Turn{part, axis, angle, sel, fifth});
    Make(turns.back());
  };
  if (Eq(sPVb470(B2, B1, p0.x, p0.y, p0.z, oVC(569323), v5), oVC(568697))) {
    sPVb426();
    return Leave(Refuse(568761, 0, false, oVC(568771)));
  }
  double al = sPVb468(), be = sPVb469();
  traced(oVC(568931), 569131, {be, al});
  turn(D2, oVC(568818), be, oVC(568853), oVC(568921));
  turn(D2, oVC(568854), al, oVC(569029), oVC(569139));
  sPVb471(B1, p0.x, p0.y, p0.z);
  al = sPVb468();
  be = sPVb469();
  traced(oVC(569381), 569612, {be, al});
  turn(D1, oVC(569163), be, oVC(569252), oVC(569349));
  turn(D1, oVC(569259), al, oVC(569491), oVC(569611));
  double G = sf34133(v3, v4);
  Xyz g;
  ReadPoi(G, g);
  sPVb459();
  sPVb460(g.x, g.y, g.z);
  double r = sPVb472(a, kPlaceholder);
  FreePoint(G);
  if (!Eq(r, oVC(569605))) {
    sPVb426();
    return Leave(Refuse(569522, 0, false, oVC(569543)));
  }
  al = sPVb468();
  be = sPVb469();
  traced(oVC(569457), 569403, {be, al});
  turn(a, oVC(569518), be, oVC(569595), oVC(569559));
  turn(a, oVC(569488), al, oVC(569523), oVC(569502));
  double delta = sf34170(v3, a, v4);
  traced(oVC(569377), 568677, {delta});
  turns.push_back(Turn{a, 0.0, delta, oVC(569462), oVC(569440)});
  sPVb426();
  if (Eq(v6, oVC(568687))) {
    sf30568(v7, v8, v9, v7, v8, v9, v2);
    g88636 = oVC(568734);
  } else if (Eq(v6, oVC(568770))) {
    double Q = sf34524(v7, v8);
    sf30558(v7, v8, Q, v9, v9, v2);
    g88636 = oVC(568817);
    FreePoint(Q);
  }
  Issue(turns);
  return Leave(oVC(569405));
}

double sf34524(double v1, double v2) {
  VORN_ENTER(palm_trials, 34524, v1, v2);
  double x = sfPoiX(v1), y = sfPoiY(v1), z = sfPoiZ(v1);
  double P = sfNewPoi(sfplus(x, oVC(559891)), y, z);
  if (Eq(sf31140(v1, v2, P, oVC(568497)), oVC(568502))) {
    sfDelPoi(P);
    P = sfNewPoi(x, sfplus(y, oVC(568507)), z);
  }
  return Leave(P);
}

double sf35230(double v1, double v2) {
  VORN_ENTER(palm_trials, 35230, v1, v2);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, oVC(566984))) {
    sfTrCRLF();
    sf22818(560380);
    return Leave(oVC(559585));
  }
  sfTrCRLF();
  sfTrWord(564485);
  sfTrWord(v1);
  sfTrNum(v2);
  const double offsets[3] = {oVC(561808), oVC(559752), oVC(561334)};
  const double labels[3] = {562834, 562903, 566809};
  for (int k = 0; k < 3; k++) {
    sfTrWord(labels[k]);
    Xyz p;
    if (!AxisXyz(n, v2, offsets[k], p)) continue;
    sfTrReal(p.x);
    sfTrReal(p.y);
    sfTrReal(p.z);
  }
  return Leave(oVC(566784));
}
