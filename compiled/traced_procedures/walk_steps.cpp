// One step of the walk over the robot's parts, and the current part and
// subject written down as two SubjectRec records.
//
// G90201 is the part whose chain the walk covers, G90229 the current part and
// G90237 the current subject; the candidates of a part are the fixed ring
// 90194 as sf43166 orders them for it.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

double sf28222() {
  VORN_ENTER(library, 28222);
  const double notBegun = oVC(347413), first = oVC(357948), fromStart = oVC(353667), stepped = oVC(361573);
  const double still = oVC(361617), noNext = oVC(347918), noPart = oVC(344192), ended = oVC(356972);
  const double restart = oVC(360923);
  double r7s = stepped;
  double S = Ring();
  sfCpyAry(90194, S);
  if (Eq(g90229, notBegun)) {
    g90229 = sf28205(g90201, first);
    g90237 = sf43166(g90229, fromStart, S);
  } else if (!Eq(g90229, still)) {
    double next = sf43166(g90229, g90237, S);
    g90237 = next;
    if (Eq(next, noNext)) {
      g90229 = sf28205(g90201, g90229);
      if (Eq(g90229, noPart))
        r7s = ended;
      else
        g90237 = sf43166(g90229, restart, S);
    }
  }
  Drop(S);
  return Leave(r7s);
}

double sf28670(double v1, double v2) {
  VORN_ENTER(library, 28670, v1, v2);
  const double save1 = oVC(358396), back1 = oVC(358076), noVerb = oVC(356786), rNoVerb = oVC(346898);
  const double save2 = oVC(351373), back2 = oVC(363677), done = oVC(332849);
  // The part is borrowed for b under one level and given back under another;
  // a level that gives back without having borrowed leaves G90229 as it is.
  auto partOfB = [&](double rec, double save, double back) {
    double kept = g90229;
    if (AtLevel(save)) kept = sf28817(v2);
    Store(rec, 135113, g90229);
    if (AtLevel(back)) g90229 = kept;
  };
  double R1 = sfNewRing();
  Store(R1, 108596, v2);
  Store(R1, 135140, g90237);
  partOfB(R1, save1, back1);
  double R2 = sfNewRing();
  double w = FirstHolder(356966, 325067);
  if (Eq(w, noVerb)) {
    sf22818(347203);
    return Leave(rNoVerb);
  }
  double R3 = sfNewRing();
  Store(R3, 154831, w);
  Store(R2, 108574, R3);
  Store(R2, 135140, g90237);
  partOfB(R2, save2, back2);
  sf27208(v1, R2, R1);
  double y = sf25371(R2);
  sf27192(y);
  sfApndVal(R2, 90875);
  sfApndVal(v1, 90875);
  return Leave(done);
}

double sf28705(double v1, double v2) {
  VORN_ENTER(library, 28705, v1, v2);
  // Walked on a copy: the step appends to ring 90875, which may be b itself.
  double B = Ring();
  sfCpyAry(v2, B);
  Walk(B, [&](double x) { sf28670(v1, x); });
  Drop(B);
  return Leave(0.0);
}
