// Marker blocks attached to a host object: the attach word, the relation
// entry that ties (record, host) to the local point, the release word and
// the word that dissolves an attachment.
//
// A marker is a member of the pool ring 87827 whose block number stands under
// 108712; while it is handed out it carries 586639 = 10802. The relation list
// is the values of (544628, 552965); each entry carries its record (556240),
// its host (555652) and the attachment point in the host's frame (106393, three
// numbers x, y, z). The attachment record of the caller gets the host's two
// reference axis points in the marker's frame (106378, 106373).
#include "compiled/block_axes/block_axes.h"
#include "compiled/literal_cells.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/engine_glue/engine_glue.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/point_library/point_library.h"
#include "compiled/range_records/range_records.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/register_setters/register_setters.h"
#include "compiled/show_steps/show_steps.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace marker_blocks {

using namespace library;
using literal_cells::TraceLit;

constexpr double kFirstRef = 106378, kSecondRef = 106373;

// The six role words a release may be handed, each standing for the object
// that one TLan global holds.
constexpr double kRoleWords[6] = {820052, 938898, 938858, 938832, 933857, 926826};

// A new point p - q.
inline double Diff(double p, double q) {
  return sfNewPoi(sfminus(sfPoiX(p), sfPoiX(q)), sfminus(sfPoiY(p), sfPoiY(q)), sfminus(sfPoiZ(p), sfPoiZ(q)));
}

// Replaces the point of relation entry e by the coordinates of p.
inline void PutEntryPoint(double e, double p) {
  sfDelAtr(e, kLocalPoint);
  Store(e, kLocalPoint, sfPoiX(p));
  Store(e, kLocalPoint, sfPoiY(p));
  Store(e, kLocalPoint, sfPoiZ(p));
}

inline bool IsMarker(double m) { return sfIsMember(m, kPool) == 1.0; }

// Block number n of a marker with the volume of its block, for the trace.
inline void TraceBlock(double n) {
  sfTrNum(n);
  sfTrReal(sfBlkVol(n));
}

}  // namespace marker_blocks

double sf46919(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_STANDIN(46919, v1, v2, v3, v4, v5, v6, v7);
  using namespace marker_blocks;
  const double tol = oVC(1282309), centreMode = oVC(1263135);
  const double mi = oVC(1283308), mj = oVC(1283933);
  const double a1i = oVC(1275308), a1j = oVC(1279207), a2i = oVC(1263515), a2j = oVC(1279533);
  const double nearYes = oVC(1274297), nearKind = oVC(1258233), nearRes = oVC(1280292);
  const double lineYes = oVC(1281582), lineKind = oVC(1276443), lineRes = oVC(1280283);
  const double trArgs = oVC(1264390), trEnd = oVC(1278908);
  // The trace lines between the first and the last switch on cells of the
  // registry's trace block, since the sources name only those two.
  const double trRef = TraceLit(0), trMove = TraceLit(1), trHost = TraceLit(2), trRec = TraceLit(3);
  sCSR();
  if (Eq(g87910, trArgs)) {
    sfTrCRLF();
    sfTrWord(1264390);
    sf22805(v1);
    sfTrReal(v2);
    sfTrReal(v3);
    sfTrReal(v4);
    sfTrReal(v5);
    sfTrNum(v6);
    sf22805(v7);
  }
  const double m = sf46933(v2, tol);
  // The reference point of the marker: its block's centre in the centre
  // mode, else the axis point the two index cells name. A block the engine
  // has no centre for gives the origin, never a centre left by another block.
  double R = 0.0;
  if (Eq(v6, centreMode)) {
    if (sfBlkCenter2(m) == 1.0)
      R = sfNewPoi(sfResX(), sfResY(), sfResZ());
    else
      R = sfNewPoi(0, 0, 0);
  } else {
    R = sf31484(m, mi, mj);
  }
  if (Eq(g87910, trRef)) {
    sfTrCRLF();
    sf26428(R);
    sf22805(m);
    sfTrNum(Get(m, kBlockNumber));
  }
  const double P = sfNewPoi(v3, v4, v5);
  const double W = sf29825(P, v1);
  const double D = Diff(W, R);
  if (Eq(g87910, trMove)) {
    sfTrCRLF();
    sf26428(P);
    sf26428(W);
    sf26428(D);
  }
  sf30518(sfPoiX(D), sfPoiY(D), sfPoiZ(D), m);
  const double A1 = sf31484(v1, a1i, a1j);
  const double A2 = sf31484(v1, a2i, a2j);
  const double L1 = sf29834(A1, m);
  const double L2 = sf29834(A2, m);
  if (Eq(g87910, trHost)) {
    sfTrCRLF();
    sf26428(A1);
    sf26428(A2);
    sf26428(L1);
    sf26428(L2);
  }
  double r7s = 0.0;
  if (Eq(sfPoiNear(A1, A2, tol), nearYes)) {
    sf35851(710761, nearKind);
    r7s = nearRes;
  } else if (Eq(sf31140(W, A1, A2, tol), lineYes)) {
    sf35851(710785, lineKind);
    r7s = lineRes;
  } else {
    sf35502(L1, v7);
    sf35495(L2, v7);
    sf65535(P, v1, v7);
    if (Eq(g87910, trRec)) {
      sfTrCRLF();
      sf56360(v7);
    }
    r7s = m;
  }
  if (Eq(g87910, trEnd)) {
    sfTrCRLF();
    sfTrWord(1278908);
    sfTrNum(r7s);
    sf22805(r7s);
    sf46844(r7s);
  }
  for (double p : {R, P, W, D, A1, A2, L1, L2}) sfDelPoi(p);
  return Leave(r7s);
}

double sf65535(double v1, double v2, double v3) {
  VORN_ENTER(marker_blocks, 65535, v1, v2, v3);
  const double updated = oVC(1289959), made = oVC(1289969), neither = oVC(1289974);
  const double flagStart = oVC(1263797), flagOpen = oVC(1289964);
  double r7s = neither;
  bool matched = false;
  double E = Ring();
  Values(kLocalList, kLocalListAtr, E);
  Walk(E, [&](double e) {
    if (matched) return;
    if (!Eq(Get(e, kLocalKey), v3) || !Eq(Get(e, kLocalBlock), v2)) return;
    PutEntryPoint(e, v1);
    matched = true;
  });
  Drop(E);
  if (matched) {
    r7s = updated;
  } else if (Eq(flagStart, flagOpen)) {
    const double e = sfNewRing();
    if (CodeOf(e) != 0) {
      Store(kLocalList, kLocalListAtr, e);
      Store(e, kLocalKey, v3);
      Store(e, kLocalBlock, v2);
      PutEntryPoint(e, v1);
      r7s = made;
    }
  }
  return Leave(r7s);
}

double sf36859(double v1, double v2, double v3) {
  VORN_ENTER(marker_blocks, 36859, v1, v2, v3);
  const double released = oVC(1281826), notMarker = oVC(1279711);
  const double noRec = oVC(1283013), noHost = oVC(1276947);
  const double geoOn = oVC(1276707);
  const double recNone = oVC(1267821), recKind = oVC(1267221);
  const double hostNone = oVC(1280142), hostKind = oVC(1241203);
  const double hostKeep = oVC(1241873), markKeep = oVC(1279922);
  const double tr1 = oVC(1258586), tr2 = oVC(1267176), tr3 = oVC(1252650);
  const double tf1 = oVC(1274892), tf2 = oVC(1279671), tf3 = oVC(1276259), tf4 = oVC(1278776);
  const double ai = oVC(1238656), aj = oVC(1278038), bi = oVC(1269091), bj = oVC(1282957);
  if (Eq(g86707, tr1)) {
    sfTrCRLF();
    sfTrWord(1258586);
    sfTrNum(v1);
    sf22805(v1);
  }
  if (Eq(g86707, tr2)) {
    sfTrCRLF();
    sfTrWord(1267176);
    sf22805(v1);
    sf22805(v2);
    sf22805(v3);
  }
  const double before = Get(v1, kBlockNumber);
  double m = v1;
  for (double w : kRoleWords)
    if (Eq(v1, w)) m = sf56001(v1);
  const double after = Get(m, kBlockNumber);
  if (Eq(g86707, tr3)) {
    sfTrCRLF();
    sfTrWord(1252650);
    TraceBlock(before);
    TraceBlock(after);
  }
  if (Eq(g693618, tf1)) {
    sfTrCRLF();
    sfTrWord(1274892);
    sf22805(sf36798());
  }
  if (Eq(g693618, tf2)) {
    sfTrCRLF();
    sfTrWord(1279671);
    if (sfGetAxisXYZ(after, ai, aj) != 0.0) {
      sfTrReal(sfResX());
      sfTrReal(sfResY());
      sfTrReal(sfResZ());
    }
    if (sfGetAxisXYZ(after, bi, bj) != 0.0) {
      sfTrReal(sfResX());
      sfTrReal(sfResY());
      sfTrReal(sfResZ());
    }
  }
  if (Eq(g693618, tf3)) {
    sfTrCRLF();
    sfTrWord(1276259);
    TraceBlock(before);
  }
  if (Eq(g693618, tf4)) {
    sfTrCRLF();
    sfTrWord(1278776);
    TraceBlock(after);
  }
  double r7s = 0.0;
  if (!IsMarker(m)) {
    // Not a marker: its block stays in use, so no number goes to the pool.
    r7s = notMarker;
  } else {
    // Only a marker still handed out gives its number back: a marker already
    // free has given it before, and the pool must not hold it twice or hand
    // it out while another marker holds it.
    if (CodeOf(Get(m, kInUse)) != 0) sf64002(after);
    sf18500(m, kInUse);
    if (Eq(g88073, geoOn)) sf34265(v2, m, v3);
    if (Eq(v3, recNone)) {
      sf35851(1269609, recKind);
      r7s = noRec;
    } else if (Eq(v2, hostNone)) {
      sf35851(1280688, hostKind);
      r7s = noHost;
    } else {
      if (!Eq(v2, hostKeep) && !Eq(m, markKeep)) sf36789(v2, m, v3);
      r7s = released;
    }
  }
  return Leave(r7s);
}

double sf36789(double v1, double v2, double v3) {
  VORN_ENTER(marker_blocks, 36789, v1, v2, v3);
  const double res = oVC(1274403);
  const double tr1 = oVC(1276517), tr2 = oVC(1275037), tr3 = oVC(1282416);
  if (Eq(g693618, tr1)) {
    sfTrCRLF();
    sfTrWord(1276517);
    sf22805(v1);
    sf22805(v2);
    sf22805(v3);
  }
  if (Eq(g693618, tr2)) {
    sfTrCRLF();
    sfTrWord(1275037);
    sf22812(v2);
  }
  sf36805(v3);
  sf36812(v3);
  sf36819(v1, v3);
  sf35802(v3);
  sfFreeIfEmpty(v3);
  if (!IsMarker(v2)) {
    const double d = sf35802(v2);
    if (Eq(g693618, tr3)) {
      sfTrCRLF();
      sfTrWord(1282416);
      sfTrNum(d);
    }
  }
  return Leave(res);
}
