// The painted drawing of a graphic window (drawing mode 2).
//
// The blocks are painted one after another from back to front, so that a
// later block covers an earlier one; within a block, the faces turned away
// from the viewer are skipped. Each face is projected into the polygon
// buffer, cut into a fan of triangles from its first point and entered row by
// row into the scan-line tables; once every block is in, the tables are drawn
// on the view and into the memory bitmap, and the bitmap redraw puts the
// other windows over them.
//
// The order of the blocks is computed by the TLan verb
// "lcHiddenOrderProcAll3" on a copy of the store: the store is saved before
// the verb runs and put back after the painting, so only the verb's answer
// list (the block words under RB1, "cHDGrpBlksAftSortAndReplace") is used.
// When the working directory's sources do not define that verb, the painter
// says so once and orders the blocks itself, without touching the store: a
// block is painted after every block that it covers as seen from the eye.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "geometry/geometry.h"
#include "screen/screen.h"
#include "screen/wnrange.h"
#include "store/store.h"
#include "tlan/tlan.h"

unsigned char BlkFillColr = 2, BlkFrameColr = 1;

namespace painting {

constexpr int OrderMax = 98;   // block words of one ordering
constexpr int FanMax = PoliXYMax - 2;
const char* const OrderVerb = "lcHiddenOrderProcAll3";

struct CodeColour {
  unsigned char code;
  int pen;
  unsigned char r, g, b;
};
constexpr CodeColour kCodes[] = {
    {1, 1, 255, 0, 0},      {2, 2, 0, 255, 0},      {3, 3, 0, 0, 255},      {4, 4, 125, 255, 65},
    {5, 5, 0, 0, 0},        {21, 7, 80, 80, 80},    {22, 8, 180, 180, 180}, {23, 9, 220, 220, 220},
    {24, 10, 250, 250, 250}, {25, 11, 100, 20, 0},   {26, 12, 250, 120, 0},  {27, 13, 240, 150, 150},
    {28, 14, 220, 220, 80}, {29, 15, 255, 255, 0},  {30, 16, 150, 220, 140}, {31, 17, 0, 220, 20},
    {32, 18, 0, 255, 255},  {33, 19, 150, 150, 240}, {34, 20, 255, 0, 255},
};

const CodeColour* CodeOf(unsigned char c) {
  for (const CodeColour& k : kCodes)
    if (k.code == c) return &k;
  return nullptr;
}

// The painting clip window from window wn; window 0 is the whole bitmap.
void ClipToWin(int wn) {
  if (wn == 0) {
    iVdWx0 = iVdWy0 = 0;
    iVdWdx = WinWidth[0];
    iVdWdy = WinHeight[0];
    iVdWx1 = iVdmx - 1;
    iVdWy1 = iVdmy - 1;
    return;
  }
  iVdWx0 = WinLeft[wn];
  iVdWy0 = WinTop[wn];
  iVdWdx = WinWidth[wn];
  iVdWdy = WinHeight[wn];
  iVdWx1 = iVdWx0 + iVdWdx - 1;
  iVdWy1 = iVdWy0 + iVdWdy - 1;
}

// The values of (word, attribute) read as numbers, at most OrderMax.
std::vector<double> NumbersOf(UL word, const char* attr) {
  std::vector<double> out;
  if (word == 0) return out;
  const UL a = FindWordCode(attr);
  if (a == 0) return out;
  const UL n = Otq3ToiAnsAry(word, a);
  for (UL i = 0; i < n && i < (UL)OrderMax && iAnsAry[i] != 0; i++)
    out.push_back(GAFTempAnsRingC(iAnsAry[i]));
  return out;
}

unsigned char CodeByte(double v) {
  double x = v + 0.5;
  if (!(x >= 0)) return 0;
  if (x >= 256) return 255;
  return (unsigned char)x;
}

// The colour of the k-th face (from 1) from a block's list: the k-th value,
// the first beyond the last, dflt for an empty list.
unsigned char KthColour(const std::vector<double>& v, int k, unsigned char dflt) {
  if (v.empty()) return dflt;
  return CodeByte(k > (int)v.size() || k < 1 ? v[0] : v[k - 1]);
}

// The block a word stands for: its one "cBlkNum" value; block 0 otherwise.
int32_t BlkOfWord(UL word) {
  const std::vector<double> v = NumbersOf(word, "cBlkNum");
  if (v.size() != 1) return 0;
  const double b = std::floor(v[0] + 0.5);
  return b >= 0 && b < BlkMax ? (int32_t)b : 0;
}

// A face seen from the eye of a window: its points in the view's frame (x
// and y across the picture, z toward the viewer), its bounding box across
// the picture and its plane.
struct ViewFace {
  int32_t blk;
  std::vector<std::array<double, 3>> p;
  double x0, y0, x1, y1;
  double n[3], d;  // n . q = d for the points q of the plane
};

// The depth (z) of face f at (x, y) when the point lies inside its outline
// across the picture; false when it lies outside or the face is seen edge-on.
bool DepthAt(const ViewFace& f, double x, double y, double* z) {
  if (x < f.x0 || x > f.x1 || y < f.y0 || y > f.y1) return false;
  if (std::fabs(f.n[2]) < 1e-9) return false;
  bool in = false;
  const size_t n = f.p.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const auto& a = f.p[i];
    const auto& b = f.p[j];
    if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]) in = !in;
  }
  if (!in) return false;
  *z = (f.d - f.n[0] * x - f.n[1] * y) / f.n[2];
  return true;
}

// The nearest surface of a block at (x, y): the greatest depth of its faces
// there; false when none of them covers the point.
bool BlockDepthAt(const std::vector<ViewFace>& faces, const std::vector<int>& of, double x, double y, double* z) {
  bool any = false;
  for (int k : of) {
    double d;
    if (!DepthAt(faces[k], x, y, &d)) continue;
    if (!any || d > *z) *z = d;
    any = true;
  }
  return any;
}

// The blocks that own faces in the order they are painted, so that no block
// is painted over by one that lies behind it: where the outlines of two
// blocks overlap across the picture, the nearer surface at the shared points
// decides which of the two comes later. Blocks with no such relation, and
// blocks whose relations go round in a circle, come farthest first by the
// depth of their vertex centre along the view direction. The words are the
// blocks' names where they have one.
std::vector<std::pair<UL, int32_t>> OrderByDepth(int wn) {
  const int32_t keep = rgh;
  double v[3] = {0, 0, 0};
  if (int32_t u = VOAW(wn); u > 0)
    for (int i = 0; i < 3; i++) v[i] = NodeArea[u][i];
  rgh = keep;
  // The frame of the picture: x and y along the window's view axes, z along
  // the view direction, each of unit length.
  double ax[3][3];
  const double* P0 = WinAxis[wn][0];
  for (int i = 0; i < 3; i++) {
    ax[0][i] = WinAxis[wn][1][i] - P0[i];
    ax[1][i] = WinAxis[wn][2][i] - P0[i];
    ax[2][i] = v[i];
  }
  bool frame = true;
  for (auto& a : ax) {
    const double l = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    if (!(l > 1e-12) || !std::isfinite(l)) {
      frame = false;
      break;
    }
    for (double& c : a) c /= l;
  }
  std::vector<double> sum(BlkMax * 4, 0.0);
  std::vector<ViewFace> faces;
  const int32_t nf = std::min<int32_t>(rbpfl, FaceMax);
  for (int32_t f = 0; f < nf; f++) {
    const int32_t b = rblay[f];
    if (b < 0 || b >= BlkMax || rbft[f] == 2) continue;
    const int n = FaceVertexCount(f);
    ViewFace vf{b, {}, 1e300, 1e300, -1e300, -1e300, {0, 0, 0}, 0};
    for (int k = 0; k < n; k++) {
      std::array<double, 3> q{};
      for (int i = 0; i < 3; i++) {
        const double w = rbpf[f][3 * k + i];
        sum[b * 4 + i] += w;
        for (int j = 0; j < 3; j++) q[j] += (w - P0[i]) * ax[j][i];
      }
      sum[b * 4 + 3] += 1;
      vf.x0 = std::min(vf.x0, q[0]), vf.x1 = std::max(vf.x1, q[0]);
      vf.y0 = std::min(vf.y0, q[1]), vf.y1 = std::max(vf.y1, q[1]);
      vf.p.push_back(q);
    }
    if (!frame || n < 3) continue;
    // The plane by Newell's sums, through the points' centre.
    double c[3] = {0, 0, 0};
    for (int k = 0; k < n; k++) {
      const auto& a = vf.p[k];
      const auto& b2 = vf.p[(k + 1) % n];
      vf.n[0] += (a[1] - b2[1]) * (a[2] + b2[2]);
      vf.n[1] += (a[2] - b2[2]) * (a[0] + b2[0]);
      vf.n[2] += (a[0] - b2[0]) * (a[1] + b2[1]);
      for (int i = 0; i < 3; i++) c[i] += a[i] / n;
    }
    vf.d = vf.n[0] * c[0] + vf.n[1] * c[1] + vf.n[2] * c[2];
    if (std::isfinite(vf.d)) faces.push_back(std::move(vf));
  }
  std::vector<int32_t> blocks;
  std::vector<double> centre(BlkMax, 0.0);
  for (int32_t b = 0; b < BlkMax; b++) {
    const double n = sum[b * 4 + 3];
    if (n == 0) continue;
    double d = 0;
    for (int i = 0; i < 3; i++) d += (sum[b * 4 + i] / n - P0[i]) * v[i];
    centre[b] = d;
    blocks.push_back(b);
  }
  // Each block's faces and its box across the picture.
  const size_t nb = blocks.size();
  std::vector<int> slot(BlkMax, -1);
  for (size_t i = 0; i < nb; i++) slot[blocks[i]] = (int)i;
  std::vector<std::vector<int>> of(nb);
  std::vector<std::array<double, 4>> box(nb, {1e300, 1e300, -1e300, -1e300});
  for (size_t k = 0; k < faces.size(); k++) {
    const int i = slot[faces[k].blk];
    of[i].push_back((int)k);
    box[i][0] = std::min(box[i][0], faces[k].x0), box[i][1] = std::min(box[i][1], faces[k].y0);
    box[i][2] = std::max(box[i][2], faces[k].x1), box[i][3] = std::max(box[i][3], faces[k].y1);
  }
  // later[i]: the blocks painted after block i, which cover it; before[j]:
  // how many blocks block j covers. The points tried are the faces' centres
  // and their corners drawn a little toward them; the block whose surface is
  // nearer at more of the points that both cover is the one in front.
  std::vector<std::vector<int>> later(nb);
  std::vector<int> before(nb, 0);
  for (size_t i = 0; i < nb; i++)
    for (size_t j = i + 1; j < nb; j++) {
      if (box[i][0] > box[j][2] || box[j][0] > box[i][2] || box[i][1] > box[j][3] || box[j][1] > box[i][3]) continue;
      int iFront = 0, jFront = 0;
      for (size_t s : {i, j})
        for (int k : of[s]) {
          const ViewFace& f = faces[k];
          double cx = 0, cy = 0;
          for (const auto& q : f.p) cx += q[0] / f.p.size(), cy += q[1] / f.p.size();
          std::vector<std::pair<double, double>> pts{{cx, cy}};
          for (const auto& q : f.p) pts.push_back({cx + 0.9 * (q[0] - cx), cy + 0.9 * (q[1] - cy)});
          for (const auto& [x, y] : pts) {
            double zi, zj;
            if (!BlockDepthAt(faces, of[i], x, y, &zi) || !BlockDepthAt(faces, of[j], x, y, &zj)) continue;
            const double tol = 1e-6 * (1.0 + std::fabs(zi) + std::fabs(zj));
            if (zi > zj + tol) iFront++;
            else if (zj > zi + tol) jFront++;
          }
        }
      if (iFront == jFront) continue;
      const size_t back = iFront > jFront ? j : i, front = iFront > jFront ? i : j;
      later[back].push_back((int)front);
      before[front]++;
    }
  // Farthest first among the blocks whose blocks behind are all painted;
  // where none is free (a circle), the farthest of those left.
  std::vector<int32_t> order;
  std::vector<bool> done(nb, false);
  for (size_t step = 0; step < nb; step++) {
    int pick = -1;
    for (size_t i = 0; i < nb; i++)
      if (!done[i] && before[i] == 0 && (pick < 0 || centre[blocks[i]] < centre[blocks[pick]])) pick = (int)i;
    if (pick < 0)
      for (size_t i = 0; i < nb; i++)
        if (!done[i] && (pick < 0 || centre[blocks[i]] < centre[blocks[pick]])) pick = (int)i;
    done[pick] = true;
    for (int k : later[pick]) before[k]--;
    order.push_back(blocks[pick]);
  }
  // The names the wire drawing shows; looked up without adding words, since
  // this order leaves the store as it is.
  const UL cBlk = FindWordCode("cBlk"), cNames = FindWordCode("cNames");
  std::vector<std::pair<UL, int32_t>> out;
  for (int32_t b : order) out.push_back({cBlk && cNames ? BlkNum2Name(cBlk, cNames, b) : 0, b});
  return out;
}

// The block words that the ordering verb leaves, with their blocks; read
// while the verb's store is still in place.
std::vector<std::pair<UL, int32_t>> OrderByVerb(int32_t node) {
  for (int i = 0; i < 3; i++) ResultPoi3[i] = NodeArea[node][i];
  const UL rb1 = WordCode("RB1");
  UL ring = NewListRing();
  if (ring != 0) {
    AppendToRing(rb1, ring);
    AppendToRing(WordCode(OrderVerb), ring);
    RunTLanSentence((unsigned)ring);
    oValiDelRing(ring);
  }
  std::vector<UL> words;
  const UL n = Otq3ToiAnsAry(rb1, WordCode("cHDGrpBlksAftSortAndReplace"));
  for (UL i = 0; i < n && i < (UL)OrderMax && iAnsAry[i] != 0; i++) words.push_back(iAnsAry[i]);
  std::vector<std::pair<UL, int32_t>> out;
  for (UL w : words) out.push_back({w, BlkOfWord(w)});
  return out;
}

}  // namespace painting

int PaintPen(unsigned char c) {
  using namespace painting;
  const CodeColour* k = CodeOf(c);
  return k ? k->pen : 0;
}

bool PaintRGB(unsigned char c, int* r, int* g, int* b) {
  using namespace painting;
  const CodeColour* k = CodeOf(c);
  if (!k) return false;
  *r = k->r, *g = k->g, *b = k->b;
  return true;
}

void PaintWinByView(int wn) {
  if (!WnInRange(wn, "PaintWinByView")) return;
  const int32_t keep = rgh;
  const int32_t e = WinViewNodes(wn);
  if (e >= 0) {
    for (int i = 0; i < 3; i++) ResultPoi[i] = NodeArea[e][i];
    PaintWindow(wn, e);
  }
  rgh = keep;
}

void PaintWindow(int wn, int32_t node) {
  using namespace painting;
  if (!WnInRange(wn, "PaintWindow") || !NodeInRange(node, "PaintWindow")) return;
  for (int i = 0; i < 3; i++) ResultPoi[i] = WinObReprPoi[wn][i];
  // The verb works on a copy of the store; without the verb the store is
  // never touched and needs no copy.
  // Without the ordering verb the message window says so once (not the
  // running text cursor, which may lie outside every window).
  const bool byVerb = VerbDefinedOrSay(OrderVerb, "ErNoVerb.", ShowInMsgWin);
  if (byVerb) SaveBaseInMem();
  const std::vector<std::pair<UL, int32_t>> order = byVerb ? OrderByVerb(node) : OrderByDepth(wn);
  ClipToWin(wn);
  for (int& c : P3ErrCount) c = 0;
  P3ClYL(0, (uint32_t)(std::min(iVdmy, P3Rows) - 1));
  for (const auto& [word, blk] : order) P3PaintBlk(wn, word, blk, node);
  if (byVerb) RestoreBaseInMem();
  if (DrawMode == 2) CLRW(wn);
  ClrBitMap();
  ClrScanLines();
  P3Drw();
  RedrawAllBitMap();
}

void P3PaintBlk(int wn, UL word, int32_t blk, int32_t) {
  using namespace painting;
  if (!WnInRange(wn, "P3PaintBlk")) return;
  const int32_t keep = rgh;
  double v[3] = {0, 0, 0};
  if (int32_t u = VOAW(wn); u > 0)
    for (int i = 0; i < 3; i++) v[i] = NodeArea[u][i];
  rgh = keep;
  const std::vector<double> fills = NumbersOf(word, "cBlkColr");
  const std::vector<double> frames = NumbersOf(word, "cFrameColr");
  int k = 0;
  const int32_t faces = std::min<int32_t>(rbpfl, FaceMax);
  for (int32_t f = 0; f < faces; f++) {
    if (rblay[f] != blk) continue;
    k++;
    if (!FaceNormal(f)) continue;
    if (v[0] * rbFaceNrm[0] + v[1] * rbFaceNrm[1] + v[2] * rbFaceNrm[2] < 0.0) continue;
    BlkFillColr = KthColour(fills, k, 2);
    BlkFrameColr = KthColour(frames, k, 1);
    P3Drw1FaceOnWin(wn, f, PanX, PanY, BlkFillColr, BlkFrameColr);
  }
}

void GetBlkColrs(UL word, int k) {
  using namespace painting;
  UL saved[NIANSARY];
  memcpy(saved, iAnsAry, sizeof saved);
  const std::vector<double> fills = NumbersOf(word, "cBlkColr");
  const std::vector<double> frames = NumbersOf(word, "cFrameColr");
  BlkFillColr = KthColour(fills, k, 2);
  BlkFrameColr = KthColour(frames, k, 1);
  memcpy(iAnsAry, saved, sizeof saved);
}

void P3Drw1FaceOnWin(int wn, int32_t f, double panX, double panY, unsigned char fill,
                     unsigned char frame) {
  if (P3TraceSw == 1) PrnLabelNum("P3Drw1FaceOnWin.1.lf=", f);
  if (!FaceToPoliXY(wn, f, panX, panY)) {
    PrnLabelNum("ErP3Drw1FaceOnWin.AftFaceToPoli.lf=", f);
    return;
  }
  P3OverPaint1Face(fill, frame);
}

int FaceToPoliXY(int wn, int32_t f, double panX, double panY) {
  if (!WnInRange(wn, "FaceToPoliXY")) return 0;
  double cx, cy;
  WinCentre(wn, &cx, &cy);
  const double s = WinScale[wn];
  if (f < 0 || f >= FaceMax) {
    PrnLabelNum("ErFaceToPoliXY.Ovr.lf=", f);
    return 0;
  }
  int n = 0;
  while (n < FaceLen / 3 && rbpf[f][3 * n] != PolyEnd) n++;
  if (n == FaceLen / 3) {
    PrnLabelNum("ErFaceToPoliXY.NotFoundLast.lf=", f);
    return 0;
  }
  if (n == 0) {
    PrnLabelNum("ErFaceToPoliXY.AnxNega.lp=", 0);
    return 0;
  }
  const int32_t keep = rgh;
  const int32_t e = WinViewNodes(wn);
  if (e < 0 || !iNodeRoom(1)) {
    rgh = keep;
    return 0;
  }
  ViewObjectPoint(wn, e, e + 1);
  SetAxisWWin(wn);
  int m = 0;
  for (int k = n - 1; k >= 0 && m < painting::FanMax; k--) {
    const int32_t mark = rgh;
    const int32_t p = NewNode(rbpf[f][3 * k], rbpf[f][3 * k + 1], rbpf[f][3 * k + 2]);
    const int32_t l =
        p < 0 ? -1 : WcsPoiToLcs(ViewAxNode[0], ViewAxNode[1], ViewAxNode[2], p, m == 0 ? 1 : 0);
    if (l < 0) {
      rgh = keep;
      return 0;
    }
    PoliXY[m][0] = NodeArea[l][0] * s + cx - panX;
    PoliXY[m][1] = cy + panY - s * NodeArea[l][1];
    m++;
    rgh = mark;
  }
  PoliXY[m][0] = PolyEnd;
  rgh = keep;
  return 1;
}

// A fan of triangles from the first point. Each triangle's rows go into the
// span table from 16 below the window's top; its outer edges go into the
// frame table (the inner diagonals of the fan get no frame). A polygon is
// painted whole, however many points it has.
int P3OverPaint1Face(unsigned char fill, unsigned char frame) {
  int n = 0;
  while (n <= PoliXYMax && PoliXY[n][0] != PolyEnd) n++;
  if (n > PoliXYMax) {
    PrnLabelNum("ErP3OverPaint1Face.BadPoliXY=", 0);
    return 0;
  }
  if (P3TraceSw == 1) PrnLabelNum("P3Pnt1Fc.adrFin=", n);
  for (int k = 1;; k++) {
    if (k + 1 >= n) {
      PrnLabelNum("ErP3OverPaint1Face.lpp=", k);
      return 0;
    }
    const double* a = PoliXY[0];
    const double* b = PoliXY[k];
    const double* c = PoliXY[k + 1];
    const bool last = k + 2 >= n;
    if (P3TraceSw == 1) {
      PrnLabelNum("P3Pnt1Fc.lpp=", k);
      TraceNumber(",lfn=", n);
    }
    P3FillTri(a[0], a[1], b[0], b[1], c[0], c[1]);
    const double top = std::max(iyyMin, (double)iVdWy0 + 16);
    if (std::isfinite(top) && std::isfinite(iyyMax)) {
      const int64_t from = top < 0 ? 0 : (int64_t)top;
      for (int64_t y = from; y <= iyyMax - 1 && y <= (int64_t)iVdWy1 - 1 && y < P3Rows; y++)
        P3PutSpan((int)y, P3SpanBuf[y][0], P3SpanBuf[y][1], fill);
    }
    if (k == 1) P3PtLnkMAF(a[0], a[1], b[0], b[1], frame);
    P3PtLnkMAF(b[0], b[1], c[0], c[1], frame);
    if (last) {
      P3PtLnkMAF(c[0], c[1], a[0], a[1], frame);
      return 1;
    }
  }
}

// The rows of the clip window below its title bar: first the spans in table
// order, then the frame pixels over them, each on the view and in the bitmap.
void P3Drw() {
  const int x0 = iVdWx0;
  const int64_t top = (int64_t)iVdWy0 + 16, bottom = iVdWy1;
  for (int64_t y = top < 0 ? 0 : top; y < bottom && y < P3Rows; y++) {
    const P3SpanRow& r = iP3MA[y];
    for (int i = 0; i < r.n; i += 2) {
      uint32_t s = r.v[i], e = r.v[i + 1];
      const unsigned char c = r.col[i];
      if (s == P3Erased || e == P3Erased || PaintPen(c) == 0) continue;
      if (s > 200000000u) {
        PrnLabelNum("NotErP3Drw,x1Nega.y", (double)y);
        s = (uint32_t)(x0 + 1);
      }
      if (e > 200000000u) {
        PrnLabelNum("WrErP3Drw.2.y=", (double)y);
        continue;
      }
      PUTLNKDMtb(0, s, (double)y, e, (double)y, c);
      SelectPenN(PaintPen(c));
      MoveToXY((int)s, (int)y);
      LineToXY((int)e, (int)y);
      RestorePen();
    }
    const P3FrameRow& fr = iP3MAF[y];
    for (int i = 0; i < fr.n; i++) {
      const uint32_t x = fr.x[i];
      int rr, gg, bb;
      if (x == P3Erased || !PaintRGB(fr.col[i], &rr, &gg, &bb)) continue;
      if (x > 200000000u) {
        PrnLabelNum("WrErP3Drw.3.y=", (double)y);
        continue;
      }
      SetPixelRGB((int)x, (int)y, rr, gg, bb);
      PUTLNKDMtb(0, x, (double)y, x, (double)y, fr.col[i]);
    }
  }
}

void PenTest() {
  int col = 0, row = 0;
  auto cell = [&](unsigned char c) {
    SelectPenN(PaintPen(c));
    for (int j = 0; j < 40; j++) {
      MoveToXY(col, row + j);
      LineToXY(col + 40, row + j);
    }
    char t[8];
    snprintf(t, sizeof t, "%d", (int)c);
    SetPrnXY(col + 4, row + 4);
    PrnText(t);
    RestorePen();
    col += 60;
    if (col > 599) {
      col = 0;
      row += 60;
    }
  };
  for (unsigned char c = 1; c <= 5; c++) cell(c);
  for (unsigned char c = 21; c <= 34; c++) cell(c);
}
