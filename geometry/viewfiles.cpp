// The view file "ViewObjc.b", the four view save areas and the camera of the
// current graphic window.
//
// "ViewObjc.b" is 450 little-endian doubles: for windows 0 to 29 the four
// view points (origin, ends of the x, y and z axes), then for windows 0 to 29
// the view object point. It holds neither the scale nor the turn angle. The
// loader reads the whole file and takes it only when it is all there, no
// longer, and every value is a finite number; otherwise it reports and the
// views stay.
#include <cmath>
#include <cstring>
#include <vector>

#include "geometry/geometry.h"
#include "screen/screen.h"
#include "store/store.h"

ViewArea ViewSaveArea[ViewAreaMax];
int32_t SaveViewNum, LoadViewNum;

namespace viewfiles {
const char* const kViewFile = "ViewObjc.b";
inline constexpr size_t ViewFileDoubles = NWin * 4 * 3 + NWin * 3;
static_assert(ViewFileDoubles == 450);
}  // namespace viewfiles

int SvVwObj() {
  using namespace viewfiles;
  std::vector<double> v;
  v.reserve(ViewFileDoubles);
  for (int w = 0; w < NWin; w++)
    for (int p = 0; p < 4; p++)
      for (int c = 0; c < 3; c++) v.push_back(WinAxis[w][p][c]);
  for (int w = 0; w < NWin; w++)
    for (int c = 0; c < 3; c++) v.push_back(WinObReprPoi[w][c]);
  if (!ReplaceFile(kViewFile, v.data(), v.size() * sizeof(double))) {
    SetPrnXY(10, 20);
    PrnText("ErSvVwObj.1 ");
    PrnLabelNum("ErSvVwObj.1 ", 0);
    return 0;
  }
  return 1;
}

int LdVwObj() {
  using namespace viewfiles;
  std::vector<uint8_t> b;
  int r = ReadWholeFile(kViewFile, b, ViewFileDoubles * sizeof(double));
  if (r == 0) {
    PrnText("ErLdVwObj.FileOpen ");
    PrnLabelNum("ErLdVwObj.FileOpen ", 0);
    return 0;
  }
  const char* tag = nullptr;
  if (r < 0 || b.size() < ViewFileDoubles * sizeof(double)) tag = b.size() < NWin * 12 * sizeof(double) ? "ErLdVwObj.1 " : "ErLdVwObj.2 ";
  std::vector<double> v(ViewFileDoubles);
  if (!tag) {
    memcpy(v.data(), b.data(), ViewFileDoubles * sizeof(double));
    for (double x : v)
      if (!std::isfinite(x)) tag = "ErLdVwObj.NaN ";
  }
  if (tag) {
    SetPrnXY(10, 20);
    PrnText(tag);
    PrnLabelNum(tag, (double)b.size());
    return 0;
  }
  size_t k = 0;
  for (int w = 0; w < NWin; w++)
    for (int p = 0; p < 4; p++)
      for (int c = 0; c < 3; c++) WinAxis[w][p][c] = v[k++];
  for (int w = 0; w < NWin; w++)
    for (int c = 0; c < 3; c++) WinObReprPoi[w][c] = v[k++];
  return 1;
}

int SaveViewOnA(int32_t n) {
  if ((uint32_t)n >= (uint32_t)ViewAreaMax) {
    PrnText(" ErSaveViewOnA.n=");
    return 0;
  }
  ViewArea& a = ViewSaveArea[n];
  memcpy(a.axis, WinAxis, sizeof a.axis);
  memcpy(a.angle, WinRollAng, sizeof a.angle);
  memcpy(a.scale, WinScale, sizeof a.scale);
  memcpy(a.objc, WinObReprPoi, sizeof a.objc);
  return 1;
}

int LoadViewOnA(int32_t n) {
  if ((uint32_t)n >= (uint32_t)ViewAreaMax) {
    PrnText(" ErLoadViewOnA.n=");
    return 0;
  }
  const ViewArea& a = ViewSaveArea[n];
  memcpy(WinAxis, a.axis, sizeof a.axis);
  memcpy(WinRollAng, a.angle, sizeof a.angle);
  memcpy(WinScale, a.scale, sizeof a.scale);
  memcpy(WinObReprPoi, a.objc, sizeof a.objc);
  return 1;
}

// ---------------------------------------------------------------------------
// The camera of the current graphic window, as the motion file records it:
// 1 to 3 view points 0 to 2; 4 the scale, the turn angle and 0; 5 the view
// object point (setting it turns the view to it).

namespace viewfiles {
int CamWin() { return (uint32_t)CurGWin < (uint32_t)NWin ? CurGWin : -1; }
}  // namespace viewfiles

void GetCamera(int k, double* v) {
  v[0] = v[1] = v[2] = 0;
  int w = viewfiles::CamWin();
  if (w < 0) return;
  if (k >= 1 && k <= 3) {
    for (int c = 0; c < 3; c++) v[c] = WinAxis[w][k - 1][c];
  } else if (k == 4) {
    v[0] = WinScale[w];
    v[1] = WinRollAng[w];
  } else if (k == 5) {
    for (int c = 0; c < 3; c++) v[c] = WinObReprPoi[w][c];
  }
}

void SetCamera(int k, const double* v) {
  int w = viewfiles::CamWin();
  if (w < 0) return;
  if (k >= 1 && k <= 3) {
    for (int c = 0; c < 3; c++) WinAxis[w][k - 1][c] = v[c];
  } else if (k == 4) {
    WinScale[w] = v[0];
    WinRollAng[w] = v[1];
  } else if (k == 5) {
    for (int c = 0; c < 3; c++) WinObReprPoi[w][c] = v[c];
    VOAW(w);
  }
}
