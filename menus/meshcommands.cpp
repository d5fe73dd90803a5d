// The named commands of the drawing mesh: its plane from three point
// registers (cDefMeshPln) and its grid counts, pitch and mark size
// (cDefMeshSize). A refused call leaves the mesh as it was.
#include <cmath>

#include "geometry/geometry.h"
#include "menus/cfuncs.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "store/store.h"

// The origin and the two directions from the point words of arguments 1 to
// 3; the directions keep the mesh's pitch as their length.
double cDefMeshPln() {
  static const char* const kFetch[3] = {"ErDefMeshPlnpa", "ErDefMeshPlnpb", "ErDefMeshPlnpc"};
  static const char* const kUnset[3] = {"ErDefMeshPlnx0", "ErDefMeshPlnx1", "ErDefMeshPlny1"};
  const int32_t keep = rgh;
  double p[3][3];
  for (int i = 0; i < 3; i++) {
    int32_t n = ABCPoiToNode(CFuncArgs[i + 1]);
    if (n <= 0 || n >= rgh) {
      rgh = keep;
      TraceStr(kFetch[i]);
      return 0.0;
    }
    for (int k = 0; k < 3; k++) p[i][k] = NodeArea[n][k];
    if (!(p[i][0] < RegUnset - 1.0)) {
      rgh = keep;
      TraceStr(kUnset[i]);
      return 0.0;
    }
  }
  rgh = keep;
  double v[2][3];
  for (int j = 0; j < 2; j++) {
    double l = 0;
    for (int k = 0; k < 3; k++) {
      v[j][k] = p[j + 1][k] - p[0][k];
      l += v[j][k] * v[j][k];
    }
    l = std::sqrt(l);
    if (!(l > 1e-9) || !std::isfinite(l)) {
      TraceStr(j == 0 ? "ErDefMeshPlnLen1" : "ErDefMeshPlnLen2");
      return 0.0;
    }
    const double s = j == 0 ? MeshSize : std::trunc(MeshSize);
    for (int k = 0; k < 3; k++) v[j][k] *= s / l;
  }
  for (int k = 0; k < 3; k++) {
    MeshOriginPoi[k] = p[0][k];
    MeshVec1[k] = v[0][k];
    MeshVec2[k] = v[1][k];
  }
  RedrawAllWindows();
  return 1.0;
}

// The grid counts (always, 0 included), then the pitch and the mark size when
// not 0. A number that is not finite or beyond a million is refused.
double cDefMeshSize() {
  SetArgsByiCdn(0, 0, 'n', 'n', 'n', 'n', 0, 0, 0);
  double a[4];
  for (int i = 0; i < 4; i++) {
    a[i] = ArgNumByCdn[3 + i];
    double x;
    if (ArgNum(CFuncArgs[i + 1], &x)) a[i] = x;
    if (!(std::fabs(a[i]) < 1e6)) {
      TraceLabelNumber("ErDefMeshSize.Arg=", i + 1);
      return 0.0;
    }
  }
  MeshRows = (int)a[0];
  MeshCols = (int)a[1];
  if ((int)a[2] != 0) MeshSize = (int)a[2];
  if ((int)a[3] != 0) MeshMarkSize = (int)a[3];
  return 1.0;
}
