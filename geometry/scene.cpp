// The scene reset and the move words it sets.
//
// ResetScene gives the kernel's state words their start values and leaves the
// scene itself alone: it builds and draws nothing, and the faces and rbpfl
// keep their values. The view of window 2, which the move reset also sets
// back, belongs to the view projection of the window drawing and is set there.
#include "geometry/geometry.h"

void ResetMoveState() {
  rbMoveStep = 1.0;
  rbSenserNear = 10.0;
  rbFaceFrom = 0;
  rbFaceTo = FaceMax;
}

void ResetScene() {
  InitGeoState();
  ResetMoveState();
}
