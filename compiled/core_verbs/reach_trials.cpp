// Arm-reach trials on the world snapshot and the placement step that runs
// two of them on a probe cube.
//
// The world snapshot is geometry copy slot 1: built-in 424 saves the whole
// block geometry into it, built-in 426 copies it back. The contact-candidate
// mode word (built-ins 674 and 675) is the engine's switch between one
// contact candidate at a given angle and a full circle of them; every word
// here that sets it puts the old value back before it returns.
#include "compiled/core_motion/core_motion.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/engine_glue/engine_glue.h"
#include "compiled/motion_a/motion_a.h"
#include "compiled/motion_b/motion_b.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/point_library/point_library.h"
#include "compiled/range_records/range_records.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/register_setters/register_setters.h"
#include "compiled/show_steps/show_steps.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace reach_trials {

using namespace library;

constexpr double kListWord = 395806, kListA = 637659, kListB = 633574;

// A trace line: the label word (the switch cell's own code) on a new line,
// while the third trace switch holds the cell's value.
inline bool TraceLine(double sw, UL cell) {
  if (!Eq(sf68402(), sw)) return false;
  sfTrCRLF();
  sfTrWord(cell);
  return true;
}

// A new point with the coordinates of point p.
inline double CopyPoi(double p) { return sfNewPoi(sfPoiX(p), sfPoiY(p), sfPoiZ(p)); }

}  // namespace reach_trials

double sf72771(double v1, double v2) {
  VORN_ENTER(reach_trials, 72771, v1, v2);
  const double firstPair = oVC(1392512), secondPair = oVC(1384321);
  // A palm at none of the four chain ends gives 0: one candidate mode that
  // asks for the full circle, as before the trial.
  double r7s = 0.0;
  if (Eq(v1, sf66983()) || Eq(v1, sf66995())) r7s = firstPair;
  if (Eq(v1, sf70489()) || Eq(v1, sf70495())) r7s = secondPair;
  return Leave(r7s);
}

double sf49293(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(reach_trials, 49293, v1, v2, v3, v4, v5, v6);
  const double start = oVC(1389845), handOver = oVC(1389810), selArg = oVC(1389705);
  const double testArg = oVC(1389430), testFail = oVC(1390050), failKind = oVC(1390965);
  const double failRes = oVC(1391010), fSave = oVC(1389675);
  const double fCheck1 = oVC(1390815), fCheck2 = oVC(1390600), checkRec = oVC(1390340);
  const double c2 = oVC(1390160), c3 = oVC(1389975), c4 = oVC(1380388), checkLow = oVC(1380811);
  const double fFixed = oVC(1389350), fixedRes = oVC(1389855), fRestore = oVC(1390975);
  const double endVal = oVC(1389935);
  const double trHand = oVC(1389560), trBA = oVC(1389475), trCF = oVC(1389690);
  const double trTest = oVC(1389730), trRestore = oVC(1390325), trRestored = oVC(1390785);
  double r7s = start;
  if (Eq(sf72022(), handOver)) {
    const double keep = sPVb674();
    const double t = sf72771(v1, selArg);
    sPVb675(t);
    if (TraceLine(trHand, 1389560)) {
      sfTrNum(t);
      sf22805(v1);
    }
    r7s = sf72481(v1, v2, v3, t);
    sPVb675(keep);
    return Leave(r7s);
  }
  const double b = sf56001(v2);
  if (TraceLine(trBA, 1389475)) {
    sf22805(b);
    sf22805(v1);
  }
  if (TraceLine(trCF, 1389690)) {
    sf22805(v3);
    sfTrNum(v6);
  }
  if (Eq(v6, fSave)) {
    sPVb424();
    sf49158();
  }
  TraceLine(trTest, 1389730);
  const double k = sf37484(v1, b, v3, testArg);
  if (Eq(k, testFail)) {
    sf35851(1390780, failKind);
    r7s = failRes;
  } else {
    if (Eq(v6, fCheck1) || Eq(v6, fCheck2)) {
      const double keep = g86889;
      g86889 = checkRec;
      const double q = sf37454(v1, c2, c3, c4);
      g86889 = keep;
      sfGeInt(q, checkLow);
      if (oifret == 1) r7s = q;
    }
    if (Eq(v6, fFixed)) r7s = fixedRes;
  }
  TraceLine(trRestore, 1390325);
  if (Eq(v6, fRestore)) {
    sPVb426();
    sf49167();
  }
  TraceLine(trRestored, 1390785);
  g688059 = endVal;
  return Leave(r7s);
}

double sf53083(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER_ANSWER(reach_trials, 53083, v1, v2, v3, v4, v5, v6);
  const double testArg = oVC(1391617), testFail = oVC(1385996), failKind = oVC(1386442);
  const double failRes = oVC(1386689), fApply = oVC(1386292);
  const double rec688514 = oVC(1389211), rec684441 = oVC(1390411);
  const double angArg1 = oVC(1390786), angArg3 = oVC(1391111);
  const double appliedVal = oVC(1391611), appliedRes = oVC(1391811);
  const double switchOn = oVC(1391986), checkRec = oVC(1392161), switchBack = oVC(1385421);
  const double c4 = oVC(1384700);
  const double trBA = oVC(1390192), trCF = oVC(1390567), trSaved = oVC(1390917);
  const double trTested = oVC(1392042), trRecord = oVC(1389386), trEnd = oVC(1383846);
  const double b = sf56001(v2);
  if (TraceLine(trBA, 1390192)) {
    sf22805(b);
    sf22805(v1);
  }
  if (TraceLine(trCF, 1390567)) {
    sf22805(v3);
    sfTrNum(v6);
  }
  sPVb424();
  TraceLine(trSaved, 1390917);
  const double k = sf37484(v1, b, v3, testArg);
  TraceLine(trTested, 1392042);
  if (Eq(k, testFail)) {
    sf35851(1385904, failKind);
    sfTrWord(1381950);
    sf22805(v1);
    sPVb426();
    return Leave(failRes);
  }
  sPVb426();
  if (Eq(v6, fApply)) {
    sf46971(v1);
    if (TraceLine(trRecord, 1389386)) {
      sfTrNum(g688059);
      sfTrNum(g684441);
    }
    if (Eq(g688514, rec688514) && Eq(g684441, rec684441)) sf56613(angArg1, v1, angArg3);
    g86929 = appliedVal;
    r7s = appliedRes;
  } else {
    // The recording object is switched for the check only when the switch
    // global asks for it, and put back only when it was switched: with no
    // value kept there is nothing to put back.
    bool kept = false;
    double keep = 0.0;
    if (Eq(g639734, switchOn)) {
      keep = g86889;
      g86889 = checkRec;
      kept = true;
    }
    const double q = sf37454(v1, v4, v5, c4);
    if (Eq(g639734, switchBack) && kept) g86889 = keep;
    g86929 = q;
    r7s = q;
  }
  if (TraceLine(trEnd, 1383846)) sfTrNum(g86929);
  return Leave(r7s);
}

double sf51865(double v1, double v2) {
  VORN_ENTER(reach_trials, 51865, v1, v2);
  const double ok = oVC(1383763), edge = oVC(1381401), second = oVC(1381751), place5 = oVC(1382926);
  const double r1y = oVC(1382426), r1z = oVC(1383026), r2y = oVC(1381651), r2z = oVC(1382001);
  const double r3dx = oVC(1380926), r3y = oVC(1381426), r3z = oVC(1381526);
  const double mode = oVC(1381226);
  const double d1 = oVC(1380501), e1 = oVC(1380901), f1 = oVC(1380701), fail1 = oVC(1380576);
  const double kind1 = oVC(1379976), res1 = oVC(1380051);
  const double d2 = oVC(1386632), e2 = oVC(1360981), f2 = oVC(1366601), fail2 = oVC(1386707);
  const double kind2 = oVC(1385257), res2 = oVC(1385757);
  const double trAB = oVC(1383888), trFrameB = oVC(1383207);
  const double trP[3] = {oVC(1383507), oVC(1383832), oVC(1384157)};
  const double trQ[3] = {oVC(1385482), oVC(1359661), oVC(1380301)};
  const double trCube = oVC(1381926), trBefore = oVC(1382601), trAfter = oVC(1383301);
  const double trVol = oVC(1384001), trTrial1 = oVC(1379926), trTrial2 = oVC(1385832);
  const UL trPCell[3] = {1383507, 1383832, 1384157}, trQCell[3] = {1385482, 1359661, 1380301};
  double r7s = ok;
  const double W = Ring();
  if (TraceLine(trAB, 1383888)) {
    sf22805(v1);
    sf22805(v2);
  }
  if (TraceLine(trFrameB, 1383207)) sf46844(v2);
  library::NumberCopy(v2, Eq(sf68803(), kListWord) ? kListA : kListB, W);
  sf51908(W);
  const double P[3] = {CopyPoi(g633785), CopyPoi(g637139), CopyPoi(g637889)};
  sfDelSubRings(W);
  double Q[3];
  for (int i = 0; i < 3; i++) Q[i] = sf29825(P[i], v2);
  for (int i = 0; i < 3; i++)
    if (TraceLine(trP[i], trPCell[i])) sf26428(P[i]);
  for (int i = 0; i < 3; i++)
    if (TraceLine(trQ[i], trQCell[i])) sf26428(Q[i]);
  const double c = sf46933(edge, second);
  if (TraceLine(trCube, 1381926)) {
    sf22805(c);
    sfTrNum(Get(c, kBlockNumber));
  }
  if (TraceLine(trBefore, 1382601)) sf46844(c);
  sf52065(c, Q[0], Q[1], Q[2], place5);
  if (TraceLine(trAfter, 1383301)) sf46844(c);
  if (TraceLine(trVol, 1384001)) {
    const double n = Get(c, kBlockNumber);
    sfTrNum(n);
    sfTrReal(sfBlkVol(n));
  }
  const double N = sfNewRing();
  const double g = sf68870();
  const double R[3] = {sfNewPoi(g, r1y, r1z), sfNewPoi(g, r2y, r2z), sfNewPoi(sfminus(g, r3dx), r3y, r3z)};
  sf54848(R[0], R[1], R[2], v1, N);
  const double keep = sPVb674();
  sPVb675(mode);
  const double k1 = sf49293(v1, c, N, d1, e1, f1);
  if (Eq(k1, fail1)) {
    sf35851(1366451, kind1);
    r7s = res1;
  } else {
    if (TraceLine(trTrial1, 1379926)) sf46844(kPalm);
    const double k2 = sf49293(v1, c, N, d2, e2, f2);
    if (Eq(k2, fail2)) {
      sf35851(1385782, kind2);
      r7s = res2;
    } else {
      if (TraceLine(trTrial2, 1385832)) sf46844(kPalm);
      sf36859(c, v1, N);
    }
  }
  sPVb675(keep);
  for (double p : P) sfDelPoi(p);
  for (double q : Q) sfDelPoi(q);
  for (double r : R) sfDelPoi(r);
  Drop(W);
  return Leave(r7s);
}
