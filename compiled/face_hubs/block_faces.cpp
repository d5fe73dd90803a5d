// Face hubs: what the engine's face table tells about one face or the faces
// of a block. The centre of a face's bounding box as a new point (sf33342),
// the foot of a perpendicular on a plane (sf33352), an axis frame of a block
// made orthonormal (sf33361), the distinct vertices of a block's faces as
// points (sf33369, with its membership test sf33378), the face numbers of a
// block (sf33386), and the vertices of one face on the screen (sf33393) or
// in the trace (sf33400).
//
// The faces of a block come from the engine one after the other (built-in
// 522, which skips faces of another owner or of another type than 0), the
// vertices of a face by their position in its row (built-in 521). Every
// counted loop also stops after kLoopCap turns and says so, so that a step
// literal of 0 cannot keep it going.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace block_faces {

using namespace library;

// A counter that runs from `start` by `step` and is done once it reaches
// `limit` (compared as integers), or after kLoopCap turns.
struct FaceCounter {
  double n, step, limit;
  long turns = 0;
  bool Done() {
    if (++turns > kLoopCap) {
      ErMsgN("Er.FaceLoopOvr=%ld", kLoopCap);
      return true;
    }
    n = sfplus(n, step);
    return Ge(n, limit);
  }
};

// A walk over the vertex positions of one face that stops after kLoopCap
// turns, for a position step that never reaches the engine's end.
struct VertexTurns {
  long turns = 0;
  bool Over() {
    if (++turns <= kLoopCap) return false;
    ErMsgN("Er.VertexLoopOvr=%ld", kLoopCap);
    return true;
  }
};

// The literals of the vertex writer of one face.
struct VertexLits {
  double start, count, countStep, limit, none, step, separator;
};

// Writes the vertices of face a, each as three numbers by `number` and the
// separator word by `word`.
template <class N, class Wd>
void WriteVertices(double a, const VertexLits& L, N&& number, Wd&& word) {
  FaceCounter k{L.count, L.countStep, L.limit};
  double pos = L.start;
  while (!k.Done()) {
    double r = sPVb521(a, pos);
    if (Eq(r, L.none)) return;
    number(sfResX());
    number(sfResY());
    number(sfResZ());
    word(L.separator);
    pos = sfplus(pos, L.step);
  }
}

}  // namespace block_faces

double sf33342(double v1) {
  VORN_ENTER(block_faces, 33342, v1);
  const double noBox = oVC(493262), none = oVC(504972);
  double r = sPVb524(v1);
  if (Eq(r, noBox)) return Leave(none);
  return Leave(sfNewPoi(sfResX(), sfResY(), sfResZ()));
}

double sf33352(double v1, double v2, double v3, double v4) {
  VORN_ENTER(block_faces, 33352, v1, v2, v3, v4);
  const double result = oVC(513665);
  double count = sfNodeCount();
  double a = sf30338(v1), b = sf30338(v2), c = sf30338(v3), d = sf30338(v4);
  sPVb520(a, b, c, d);
  sfSetNodeCount(count);
  return Leave(result);
}

double sf33361(double v1, double v2) {
  VORN_ENTER(block_faces, 33361, v1, v2);
  const double noBlock = oVC(512950), none = oVC(513496);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, noBlock)) return Leave(none);
  return Leave(sfOrthoBlkAxis(n, v2));
}

double sf33369(double v1, double v2) {
  VORN_ENTER(block_faces, 33369, v1, v2);
  const double tol = oVC(513617), noBlock = oVC(510942), first = oVC(512890), start = oVC(505205),
               step = oVC(10289), limit = oVC(512470), end = oVC(512867), firstPos = oVC(512639),
               noVertex = oVC(504670), posStep = oVC(511989), result = oVC(513605);
  sfClearRing(v2);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, noBlock)) {
    sfTrCRLF();
    sf22818(512640);
    return Leave(result);
  }
  double face = first;
  FaceCounter k{start, step, limit};
  for (;;) {
    if (k.Done()) {
      sfTrCRLF();
      sf22818(513073);
      return Leave(result);
    }
    face = sPVb522(face, n);
    if (Eq(face, end)) return Leave(result);
    double pos = firstPos;
    VertexTurns vt;
    while (!vt.Over()) {
      double r = sPVb521(face, pos);
      if (Eq(r, noVertex)) break;
      double p = sfNewPoi(sfResX(), sfResY(), sfResZ());
      double near = sf33378(p, v2, tol);
      if (sfNot(near) == 1)
        sfApndVal(p, v2);
      else
        sfDelPoi(p);
      pos = sfplus(pos, posStep);
    }
  }
}

double sf33378(double v1, double v2, double v3) {
  VORN_ENTER(block_faces, 33378, v1, v2, v3);
  const double notFound = oVC(505590), stop = oVC(514222), near = oVC(514227), found = oVC(514232);
  double flag = notFound;
  StopFlagWalk(v2, flag, stop, [&](double q) {
    if (Eq(sfPoiNear(v1, q, v3), near)) flag = found;
  });
  return LeaveWith(flag, flag);
}

double sf33386(double v1, double v2) {
  VORN_ENTER(block_faces, 33386, v1, v2);
  const double start = oVC(513967), step = oVC(10289), limit = oVC(514102), noBlock = oVC(513992),
               first = oVC(514017), end = oVC(514182), result = oVC(514217);
  sfClearRing(v2);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, noBlock)) return Leave(result);
  double face = first;
  FaceCounter k{start, step, limit};
  while (!k.Done()) {
    face = sPVb522(face, n);
    if (Eq(face, end)) break;
    sfApndNum(face, v2);
  }
  return Leave(result);
}

double sf33393(double v1) {
  VORN_ENTER_ANSWER(block_faces, 33393, v1);
  const VertexLits L{oVC(512469), oVC(513494), oVC(10289), oVC(513852), oVC(512505), oVC(513439), 513047};
  WriteVertices(
      v1, L, [](double x) { sfPrtReal(x); }, [](double w) { sfPrtWord(w); });
  return Leave(r7s);
}

double sf33400(double v1) {
  VORN_ENTER_ANSWER(block_faces, 33400, v1);
  const VertexLits L{oVC(512365), oVC(513102), oVC(10289), oVC(514262), oVC(514209), oVC(513754), 513047};
  WriteVertices(
      v1, L, [](double x) { sfTrReal(x); }, [](double w) { sfTrWord(w); });
  return Leave(r7s);
}
