// The builders of a reach-and-orient record: a request to bring palm a to
// object b becomes an ArmOpRec that names the two arm segments above the
// palm, the palm, the object, a target point and a step limit; it is put on
// the pending ring and its first step runs at once (sf34190). sf34202 takes
// the approach point toward the object, sf34181 the object's stored point.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace reach_orient_builders {

using namespace library;

// The literals of one builder.
struct Builder {
  double noB, rNoB, noA, rNoA, limit, result, traceSegments, tracePoint;
};

// The record of palm a and object b: segment B is the part a hangs on,
// segment A the part B hangs on; target(B) makes the target point. The
// result literal of the builder, or of the missing segment.
template <class Target>
double Build(double a, double b, const Builder& L, Target&& target) {
  sfTrCRLF();
  sfTrWord(528165);
  sfTrWord(a);
  sfTrWord(b);
  double B = Parent(a);
  if (Eq(B, L.noB)) {
    sf22818(530564);
    return L.rNoB;
  }
  double A = Parent(B);
  if (Eq(A, L.noA)) {
    sf22818(527307);
    return L.rNoA;
  }
  sfTrCRLF();
  sfTrWord(L.traceSegments);
  sfTrWord(A);
  sfTrWord(B);
  double P = target(B);
  sfTrCRLF();
  sfTrWord(L.tracePoint);
  sf26428(P);
  double R = sfNewRing();
  if (CodeOf(R) == 0) {
    DropPoints({P});
    return L.result;
  }
  Store(R, kTaskMark, kTaskMark);
  Store(R, 525075, A);
  Store(R, 530197, B);
  Store(R, 530527, a);
  Store(R, 530657, b);
  Store(R, 106724, P);
  Store(R, 106402, L.limit);
  Store(R, kTaskKind, 525960);
  sfApndVal(R, kTaskList);
  sfUniqAry(kTaskList);
  sf34190(R);
  return L.result;
}

}  // namespace reach_orient_builders

double sf34202(double v1, double v2) {
  VORN_ENTER(reach_orient_builders, 34202, v1, v2);
  const Builder L{oVC(528415), oVC(530413), oVC(524932), oVC(527682), oVC(524477), oVC(525835), 528807, 528835};
  const double distance = oVC(530182);
  return Leave(Build(v1, v2, L, [&](double B) { return sf33988(B, v2, distance); }));
}

double sf34181(double v1, double v2) {
  VORN_ENTER(reach_orient_builders, 34181, v1, v2);
  const Builder L{oVC(528004), oVC(537213), oVC(537218), oVC(537223), oVC(537248), oVC(537253), 537232, 537246};
  return Leave(Build(v1, v2, L, [&](double) { return sf34125(v2, 537238); }));
}
