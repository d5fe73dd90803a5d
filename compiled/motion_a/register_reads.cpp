// Register entries read by a fixed index, and the small selectors of the
// motion procedures: the block object they act on, the current face, the
// selected list (the ring of 832119) and the trace switch 832390.
//
// The register built-ins check the index. A point register that cannot be
// read leaves the result point as the last routine left it, so a point read
// that fails gives a point at the origin rather than whatever point came
// before it.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/motion_a/motion_a.h"
#include "compiled/startup/globals.h"
#include "tlan/primitives/entries.h"

namespace register_reads {

inline double BlockRegister(UL cell) {
  double n = oVC(cell);
  sCSR();
  return Leave(sPVb584(n));
}

// Point register n of the cell as a new point, which the caller deletes.
inline double PointRegister(UL cell) {
  double n = oVC(cell);
  sCSR();
  double x = 0.0, y = 0.0, z = 0.0;
  if (sPVb586(n) != 0) {
    x = sfResX();
    y = sfResY();
    z = sfResZ();
  }
  return Leave(sfNewPoi(x, y, z));
}

double x1499057, x1501370, x1505003, x1500842, x1502933, x1504867, x1512550;
double x1512828, x1512890, x1512548, x1512510;

}  // namespace register_reads

double sf67043() {
  VORN_STANDIN(67043);
  using namespace register_reads;
  return BlockRegister(1512844);
}

double sf67049() {
  VORN_STANDIN(67049);
  using namespace register_reads;
  return BlockRegister(1512741);
}

double sf67055() {
  VORN_ENTER(register_reads, 67055);
  x1512510 = oVC(1512510);
  return Leave(sPVb589(x1512510));
}

double sf66949() {
  VORN_STANDIN(66949);
  using namespace register_reads;
  return PointRegister(1504377);
}

double sf66955() {
  VORN_STANDIN(66955);
  using namespace register_reads;
  return PointRegister(1504597);
}

double sf67061() {
  VORN_STANDIN(67061);
  using namespace register_reads;
  return PointRegister(1512908);
}

double sf67067() {
  VORN_STANDIN(67067);
  using namespace register_reads;
  return PointRegister(1512360);
}

double sf66943() {
  VORN_STANDIN(66943);
  return 336325;
}

double sf66971() {
  VORN_STANDIN(66971);
  return g832640;
}

double sf66965() {
  VORN_ENTER_WORD(66965);
  sfTrCRLF();
  sfTrWord(1499114);
  sf33400(g832640);
  return Leave(g832640);
}

double sf67790(double v1) {
  VORN_ENTER(register_reads, 67790, v1);
  x1499057 = oVC(1499057);
  x1501370 = oVC(1501370);
  double r7s = x1501370;
  sfEqint(v1, x1499057);
  if (oifret == 1) r7s = 832119;
  return Leave(r7s);
}

double sf67798(double v1) {
  VORN_ENTER_ANSWER(register_reads, 67798, v1);
  x1505003 = oVC(1505003);
  x1500842 = oVC(1500842);
  x1502933 = oVC(1502933);
  x1504867 = oVC(1504867);
  if (sfEqint(v1, x1505003), oifret == 1)
    sfCpyAry(1495556, 832119);
  else if (sfEqint(v1, x1500842), oifret == 1)
    sfCpyAry(1504975, 832119);
  else if (sfEqint(v1, x1502933), oifret == 1)
    sfCpyAry(1504990, 832119);
  else if (sfEqint(v1, x1504867), oifret == 1)
    sfClearRing(832119);
  return Leave(r7s);
}

double sf832011(double v1, double v2) {
  VORN_ENTER_ANSWER(register_reads, 832011, v1, v2);
  x1512550 = oVC(1512550);
  sfEqint(v1, x1512550);
  if (oifret == 1) g832390 = v2;
  return Leave(r7s);
}

double sf67074(double v1) {
  VORN_ENTER(register_reads, 67074, v1);
  x1512828 = oVC(1512828);
  x1512890 = oVC(1512890);
  x1512548 = oVC(1512548);
  double r7s = x1512548;
  sfEqint(sfPoiX(v1), x1512828);
  if (oifret == 1) r7s = x1512890;
  return Leave(r7s);
}
