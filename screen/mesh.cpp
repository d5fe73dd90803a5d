// The drawing mesh: a plane grid in world space on which 2-D figures are
// drawn, given by an origin and two directions. A point of the mesh's own
// co-ordinates (x along the first direction, y along the second at right
// angles to it in the mesh plane, z along the plane's normal) becomes a
// world point through the kernel's frame conversion.
#include "geometry/geometry.h"
#include "screen/screen.h"

double MeshOriginPoi[3] = {0, 0, 0};
double MeshVec1[3] = {10, 0, 0};
double MeshVec2[3] = {0, 10, 0};
double MeshSize = 20.0;

int32_t Circle2DToNodes(double x, double y, double z) {
  if (!iNodeRoom(8)) return -1;
  const double* o = MeshOriginPoi;
  int32_t a = NewNode(o[0], o[1], o[2]);
  int32_t b = NewNode(o[0] + MeshVec1[0], o[1] + MeshVec1[1], o[2] + MeshVec1[2]);
  int32_t c = NewNode(o[0] + MeshVec2[0], o[1] + MeshVec2[1], o[2] + MeshVec2[2]);
  int32_t p = NewNode(x, y, z);
  return LcsPoiToWcs(a, b, c, p, 1);
}
