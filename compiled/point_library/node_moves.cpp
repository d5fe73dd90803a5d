// Small motion and node tools: the move of one block object's own block, a
// point put into the node area and read back, one point transformed between
// two reference points inside a node bracket, a point copied into another,
// and a unit axis line through a point parallel to one axis of a block frame.
//
// None of them records a motion step, redraws or pauses. The node bracket
// of sf30365 notes the node count first and sets it back before it returns,
// so the nodes it takes are released whatever the engine made of them.
#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace node_moves {

using namespace library;
using library_literals::Lit;

}  // namespace node_moves

double sf30518(double v1, double v2, double v3, double v4) {
  VORN_ENTER(node_moves, 30518, v1, v2, v3, v4);
  const double noTurn = oVC(417077), none = oVC(415939), noBlock = oVC(407650), save = oVC(416398);
  const double done = oVC(414015), refused = oVC(412724);
  double r7s = done;
  sfSetMoveParm(noTurn, v1, v2, v3);
  double n = Get(v4, kBlockNumber);
  if (Eq(n, none)) {
    sf22818(408916);
    r7s = refused;
  } else if (!Eq(n, noBlock)) {
    sfRbMoveBlock2(n, save);
  }
  return Leave(r7s);
}

double sf30338(double v1) {
  using namespace node_moves;
  VORN_STANDIN(30338, v1);
  double x = sfPoiX(v1), y = sfPoiY(v1), z = sfPoiZ(v1);
  return sfNewNode(x, y, z);
}

double sf30372(double v1) {
  using namespace node_moves;
  VORN_STANDIN(30372, v1);
  double x = sfNodeX(v1), y = sfNodeY(v1), z = sfNodeZ(v1);
  return sfNewPoi(x, y, z);
}

double sf30345(double v1, double v2) {
  using namespace node_moves;
  VORN_STANDIN(30345, v1, v2);
  const double done = oVC(417238);
  sfSetPoi(v2, sfPoiX(v1), sfPoiY(v1), sfPoiZ(v1));
  return done;
}

double sf30365(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(node_moves, 30365, v1, v2, v3, v4, v5, v6, v7);
  double count = sfNodeCount();
  double node = sf30338(v7);
  double out = sPVb422(v1, v2, v3, v4, v5, v6, node);
  double r7s = sf30372(out);
  sfSetNodeCount(count);
  return Leave(r7s);
}

double sf30307(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(node_moves, 30307, v1, v2, v3, v4, v5, v6, v7);
  (void)v7;
  const double none = Lit(30307, 0), done = Lit(30307, 1), refused = Lit(30307, 2);
  const double oOff = Lit(30307, 3), xOff = Lit(30307, 4), yOff = Lit(30307, 5), zOff = Lit(30307, 6);
  const double sel1 = Lit(30307, 7), sel2 = Lit(30307, 8), sel3 = Lit(30307, 9);
  const double low = Lit(30307, 10), high = Lit(30307, 11);
  double r7s = done;
  double n = Get(v1, kBlockNumber);
  if (Eq(n, none)) {
    sf22818(415655);
    return Leave(refused);
  }
  sfOrthoBlkAxis(n, v3);
  sfGetAxisXYZ(n, v3, oOff);
  sfSetPoi(v5, sfResX(), sfResY(), sfResZ());
  if (Eq(v4, sel1)) sfGetAxisXYZ(n, v3, xOff);
  if (Eq(v4, sel2)) sfGetAxisXYZ(n, v3, yOff);
  if (Eq(v4, sel3)) sfGetAxisXYZ(n, v3, zOff);
  if (sfGtReal(v4, low) != 1 || sfLtReal(v4, high) != 1) {
    sf22818(412638);
    r7s = refused;
  } else {
    sfSetPoi(v6, sfResX(), sfResY(), sfResZ());
    double v = sf29683(v2, v5);
    double e2 = sf29675(v5, v);
    double f2 = sf29675(v6, v);
    sf30345(e2, v5);
    sf30345(f2, v6);
    sf29567(v);
    sf29567(e2);
    sf29567(f2);
  }
  return Leave(r7s);
}
