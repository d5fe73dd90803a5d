// Nodes: the node area's primitives, vector arithmetic on nodes, the plane and
// line registers, constructions from nodes and faces, and the node dumps.
//
// Every computation of the kernel works on numbered nodes rather than on
// point values: a routine takes node numbers, makes its results as new nodes
// at the top of the area and answers their numbers. A node argument out of the
// area is reported and the operation gives its neutral value (-1 for a new
// node, 0 for a number or a test) without writing anything. When the area is
// full a new node is refused: "Er.OvrNodeArea " and -1, and no node past
// 19,999 is ever written.
#include <cmath>
#include <cstdio>

#include "geometry/boxes.h"
#include "geometry/geometry.h"
#include "store/store.h"

namespace nodes {

inline double* Nd(int32_t n) { return NodeArea[n]; }

inline void Sub3(const double* a, const double* b, double* r) {
  r[0] = a[0] - b[0];
  r[1] = a[1] - b[1];
  r[2] = a[2] - b[2];
}
inline double Dot3(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline void Cross3(const double* a, const double* b, double* r) {
  r[0] = a[1] * b[2] - a[2] * b[1];
  r[1] = a[2] * b[0] - a[0] * b[2];
  r[2] = a[0] * b[1] - a[1] * b[0];
}

bool Nodes2(int32_t a, int32_t b, const char* w) { return NodeInRange(a, w) && NodeInRange(b, w); }
bool Nodes3(int32_t a, int32_t b, int32_t c, const char* w) {
  return NodeInRange(a, w) && NodeInRange(b, w) && NodeInRange(c, w);
}

void ReportNodeAreaFull() { GeoReport("Er.OvrNodeArea ", "Er.OvrNodeArea ", 0); }

// The nodes of a plane register are in the area; reported once when not.
bool PlaneNodesOk(const int32_t* p, const char* w) { return Nodes3(p[0], p[1], p[2], w); }
bool LineNodesOk(const int32_t* l, const char* w) { return Nodes2(l[0], l[1], w); }

}  // namespace nodes

// ---------------------------------------------------------------------------
// Node primitives.

int32_t NewNodeNum() {
  using namespace nodes;
  // the area is a stack that never holds fewer than no nodes
  VORN_CHECK(rgh >= 0 && rgh <= NodeMax, "NodeCount");
  if (rgh < 0 || rgh >= NodeMax) {
    ReportNodeAreaFull();
    return -1;
  }
  int32_t n = rgh++;
  if (rgh == NodeMax) ReportNodeAreaFull();
  return n;
}

int32_t NewNode(double x, double y, double z) {
  int32_t n = NewNodeNum();
  if (n >= 0) {
    NodeArea[n][0] = x;
    NodeArea[n][1] = y;
    NodeArea[n][2] = z;
  }
  return n;
}

int32_t NewNodeXYZ(double x, double y, double z) { return NewNode(x, y, z); }

void SetNode(int32_t n, double x, double y, double z) {
  using namespace nodes;
  if (!NodeInRange(n, "SetNode")) return;
  Nd(n)[0] = x;
  Nd(n)[1] = y;
  Nd(n)[2] = z;
}

void CopyNode(int32_t a, int32_t b) {
  using namespace nodes;
  if (!Nodes2(a, b, "CopyNode")) return;
  Nd(b)[0] = Nd(a)[0];
  Nd(b)[1] = Nd(a)[1];
  Nd(b)[2] = Nd(a)[2];
}

int32_t NodeCount() { return rgh; }

void NodeCountSet(int32_t n) {
  if (n < 0 || n > NodeMax) {
    ReportOvr("NodeCountSet", "n", n);
    return;
  }
  rgh = n;
}

double NodeX(int32_t n) { return NodeInRange(n, "NodeX") ? nodes::Nd(n)[0] : 0.0; }
double NodeY(int32_t n) { return NodeInRange(n, "NodeY") ? nodes::Nd(n)[1] : 0.0; }
double NodeZ(int32_t n) { return NodeInRange(n, "NodeZ") ? nodes::Nd(n)[2] : 0.0; }

void BlkAxisPoiToNode(int32_t blk, int32_t p, int32_t n) {
  using namespace nodes;
  if (!BlkInRange(blk, "BlkAxisPoiToNode") || !AxPoiInRange(p, "BlkAxisPoiToNode") ||
      !NodeInRange(n, "BlkAxisPoiToNode"))
    return;
  const double* s = rbAxis[blk][p];
  Nd(n)[0] = s[0];
  Nd(n)[1] = s[1];
  Nd(n)[2] = s[2];
}

void BlkAxisBakToNode(int32_t blk, int32_t p, int32_t n) {
  using namespace nodes;
  if (!BlkInRange(blk, "BlkAxisBakToNode") || !AxPoiInRange(p, "BlkAxisBakToNode") ||
      !NodeInRange(n, "BlkAxisBakToNode"))
    return;
  const double* s = rbAxisBak[blk][p];
  Nd(n)[0] = s[0];
  Nd(n)[1] = s[1];
  Nd(n)[2] = s[2];
}

// ---------------------------------------------------------------------------
// Vector operations.

int32_t AddNodes(int32_t a, int32_t b) {
  using namespace nodes;
  if (!Nodes2(a, b, "AddNodes")) return -1;
  const double *p = Nd(a), *q = Nd(b);
  return NewNode(p[0] + q[0], p[1] + q[1], p[2] + q[2]);
}

int32_t SubNodes(int32_t a, int32_t b) {
  using namespace nodes;
  if (!Nodes2(a, b, "SubNodes")) return -1;
  const double *p = Nd(a), *q = Nd(b);
  return NewNode(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

int32_t SubNodesNew(int32_t a, int32_t b) {
  using namespace nodes;
  if (!Nodes2(a, b, "SubNodesNew")) return -1;
  const double *p = Nd(a), *q = Nd(b);
  return NewNode(q[0] - p[0], q[1] - p[1], q[2] - p[2]);
}

int32_t AddDiffNode(int32_t a, int32_t b, int32_t c) {
  using namespace nodes;
  if (!Nodes3(a, b, c, "AddDiffNode")) return -1;
  const double *p = Nd(a), *q = Nd(b), *r = Nd(c);
  return NewNode(r[0] + p[0] - q[0], r[1] + p[1] - q[1], r[2] + p[2] - q[2]);
}

void NegateNode(int32_t a) {
  if (!NodeInRange(a, "NegateNode")) return;
  double* p = nodes::Nd(a);
  p[0] = -p[0];
  p[1] = -p[1];
  p[2] = -p[2];
}

int NormalizeNode(int32_t a) {
  using namespace nodes;
  if (!NodeInRange(a, "NormalizeNode")) return -1;
  double* p = Nd(a);
  double len = std::sqrt(Dot3(p, p));
  if (!(std::fabs(len) > rgNrmTol)) return -1;
  p[0] /= len;
  p[1] /= len;
  p[2] /= len;
  return 1;
}

double NodeDot(int32_t a, int32_t b) {
  using namespace nodes;
  return Nodes2(a, b, "NodeDot") ? Dot3(Nd(a), Nd(b)) : 0.0;
}

double DotOf3Nodes(int32_t a, int32_t b, int32_t c) {
  using namespace nodes;
  if (!Nodes3(a, b, c, "DotOf3Nodes")) return 0.0;
  double u[3], v[3];
  Sub3(Nd(b), Nd(a), u);
  Sub3(Nd(c), Nd(a), v);
  return Dot3(u, v);
}

double DotNodeDiff(int32_t a, int32_t b, int32_t c) {
  using namespace nodes;
  if (!Nodes3(a, b, c, "DotNodeDiff")) return 0.0;
  double v[3];
  Sub3(Nd(c), Nd(b), v);
  return Dot3(Nd(a), v);
}

int32_t CrossNodes(int32_t a, int32_t b) {
  using namespace nodes;
  if (!Nodes2(a, b, "CrossNodes")) return -1;
  double r[3];
  Cross3(Nd(a), Nd(b), r);
  return NewNode(r[0], r[1], r[2]);
}

int32_t NormalOf3Nodes(int32_t a, int32_t b, int32_t c) {
  using namespace nodes;
  if (!Nodes3(a, b, c, "NormalOf3Nodes")) return -1;
  double u[3], v[3], r[3];
  Sub3(Nd(b), Nd(a), u);
  Sub3(Nd(c), Nd(a), v);
  Cross3(u, v, r);
  return NewNode(r[0], r[1], r[2]);
}

int32_t NormalOf3NodesW(int32_t a, int32_t b, int32_t c) { return NormalOf3Nodes(a, b, c); }

int32_t NormalPoiOf3Nodes(int32_t a, int32_t b, int32_t c) {
  using namespace nodes;
  if (!Nodes3(a, b, c, "NormalPoiOf3Nodes")) return -1;
  double u[3], v[3], r[3];
  const double* p = Nd(a);
  Sub3(Nd(b), p, u);
  Sub3(Nd(c), p, v);
  Cross3(u, v, r);
  return NewNode(p[0] + r[0], p[1] + r[1], p[2] + r[2]);
}

double NodeDist2(int32_t a, int32_t b) {
  using namespace nodes;
  if (!Nodes2(a, b, "NodeDist2")) return 0.0;
  double d[3];
  Sub3(Nd(a), Nd(b), d);
  return Dot3(d, d);
}

double NodeDistance(int32_t a, int32_t b) {
  using namespace nodes;
  if (!Nodes2(a, b, "NodeDistance")) return 0.0;
  double d[3];
  Sub3(Nd(a), Nd(b), d);
  return std::sqrt(Dot3(d, d));
}

double NodeDistanceW(int32_t a, int32_t b) { return NodeDistance(a, b); }

int32_t MidNode(int32_t a, int32_t b) {
  using namespace nodes;
  if (!Nodes2(a, b, "MidNode")) return -1;
  const double *p = Nd(a), *q = Nd(b);
  return NewNode((p[0] + q[0]) / 2, (p[1] + q[1]) / 2, (p[2] + q[2]) / 2);
}

int32_t CentroidOf3Nodes(int32_t a, int32_t b, int32_t c) {
  using namespace nodes;
  if (!Nodes3(a, b, c, "CentroidOf3Nodes")) return -1;
  const double *p = Nd(a), *q = Nd(b), *r = Nd(c);
  return NewNode((p[0] + q[0] + r[0]) / 3, (p[1] + q[1] + r[1]) / 3, (p[2] + q[2] + r[2]) / 3);
}

int32_t PoiOnLineRatio(int32_t a, int32_t b, double t) {
  using namespace nodes;
  if (!Nodes2(a, b, "PoiOnLineRatio")) return -1;
  const double *p = Nd(a), *q = Nd(b);
  return NewNode(p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]), p[2] + t * (q[2] - p[2]));
}

// The foot of the perpendicular from c on the line through a and b. A line
// too short to carry a direction gives its first node, with a warning in the
// trace only.
int32_t PerpendicularFoot(int32_t a, int32_t b, int32_t c) {
  using namespace nodes;
  if (!Nodes3(a, b, c, "PerpendicularFoot")) return -1;
  const double* p = Nd(a);
  double d[3], e[3];
  Sub3(Nd(b), p, d);
  Sub3(Nd(c), p, e);
  double R = Dot3(d, d);
  double S = Dot3(e, d);
  double t = 0.0;
  if (std::fabs(R) > rgPoiTol) t = S / R;
  else PrnLabelNum("Wr.NaisekiTnSinglr.d1=", R);
  return NewNode(p[0] + t * d[0], p[1] + t * d[1], p[2] + t * d[2]);
}

// ---------------------------------------------------------------------------
// Comparisons.

int NodesEqual(int32_t a, int32_t b) {
  using namespace nodes;
  return Nodes2(a, b, "NodesEqual") && WithinEach(Nd(a), Nd(b), rgPoiTol) ? 1 : 0;
}

int NodesEqualWithin(int32_t a, int32_t b, double d) {
  using namespace nodes;
  return Nodes2(a, b, "NodesEqualWithin") && WithinEach(Nd(a), Nd(b), d) ? 1 : 0;
}

int NodeEqualsXYZ(int32_t a, double x, double y, double z) {
  double p[3] = {x, y, z};
  return NodeInRange(a, "NodeEqualsXYZ") && WithinEach(nodes::Nd(a), p, rgPoiTol) ? 1 : 0;
}

int NodeNearXYZ(int32_t a, double x, double y, double z) {
  double p[3] = {x, y, z};
  return NodeInRange(a, "NodeNearXYZ") && WithinEach(nodes::Nd(a), p, 10.0) ? 1 : 0;
}

int PoisEqual(double x1, double y1, double z1, double x2, double y2, double z2) {
  double p[3] = {x1, y1, z1}, q[3] = {x2, y2, z2};
  return WithinEach(p, q, rgPoiTol) ? 1 : 0;
}

int IfNodeInSegment(int32_t a, int32_t b, int32_t c) {
  using namespace nodes;
  if (!Nodes3(a, b, c, "IfNodeInSegment")) return 0;
  const double *p = Nd(a), *q = Nd(b), *r = Nd(c);
  double t = rg1tol;
  for (int i = 0; i < 3; i++) {
    bool in = (p[i] - t <= r[i] && r[i] <= q[i] + t) || (q[i] - t <= r[i] && r[i] <= p[i] + t);
    if (!in) return 0;
  }
  return 1;
}

int IfDotNotNegative(int32_t a, int32_t b) {
  using namespace nodes;
  return Nodes2(a, b, "IfDotNotNegative") && Dot3(Nd(a), Nd(b)) >= 0.0 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// The plane and line registers.

int32_t SetPlaneNodes(int32_t a, int32_t b, int32_t c) {
  rgpln[0] = a;
  rgpln[1] = b;
  rgpln[2] = c;
  return c;
}

void SwapPlanes() {
  for (int i = 0; i < 3; i++) {
    int32_t t = rgpln[i];
    rgpln[i] = rgpln2[i];
    rgpln2[i] = t;
  }
}

namespace nodes {

int LineOk(const int32_t* l, const char* w) {
  if (!LineNodesOk(l, w)) return -1;
  if (l[0] == l[1] || WithinEach(Nd(l[0]), Nd(l[1]), rgLnTol)) return -1;
  return 1;
}

int PlaneOk(const int32_t* p, const char* w) {
  if (!PlaneNodesOk(p, w)) return -1;
  if (p[0] == p[1] || p[1] == p[2] || p[2] == p[0]) return -1;
  if (WithinEach(Nd(p[0]), Nd(p[1]), rgLnTol) || WithinEach(Nd(p[1]), Nd(p[2]), rgLnTol) ||
      WithinEach(Nd(p[2]), Nd(p[0]), rgLnTol))
    return -1;
  return 1;
}

}  // namespace nodes

int IfLineOk() { return nodes::LineOk(rglin, "IfLineOk"); }
int IfLine2Ok() { return nodes::LineOk(rglin2, "IfLine2Ok"); }
int IfPlaneOk() { return nodes::PlaneOk(rgpln, "IfPlaneOk"); }
int IfPlane2Ok() { return nodes::PlaneOk(rgpln2, "IfPlane2Ok"); }

int IfLine2OnLine() {
  using namespace nodes;
  if (!LineNodesOk(rglin, "IfLine2OnLine") || !LineNodesOk(rglin2, "IfLine2OnLine")) return 0;
  if (!iNodeRoom(2)) return 0;
  int32_t keep = rgh;
  int32_t f1 = PerpendicularFoot(rglin[0], rglin[1], rglin2[0]);
  int32_t f2 = PerpendicularFoot(rglin[0], rglin[1], rglin2[1]);
  int r = NodeDist2(rglin2[0], f1) <= rgLnTol && NodeDist2(rglin2[1], f2) <= rgLnTol ? 1 : 0;
  rgh = keep;
  return r;
}

int IfPlane2OnPlane() {
  using namespace nodes;
  if (!PlaneNodesOk(rgpln, "IfPlane2OnPlane") || !PlaneNodesOk(rgpln2, "IfPlane2OnPlane")) return 0;
  if (!iNodeRoom(9)) return 0;
  int32_t keep = rgh;
  int r = 1;
  for (int i = 0; i < 3 && r; i++) {
    int32_t f = ProjectNodeOnPlane(rgpln2[i]);
    if (f < 0 || NodeDist2(rgpln2[i], f) > rgLnTol) r = 0;
  }
  rgh = keep;
  return r;
}

// The foot of the normal through a on the plane rgpln: three nodes stay taken.
// A degenerate plane is reported and the projection still computed.
int32_t ProjectNodeOnPlane(int32_t a) {
  if (!NodeInRange(a, "ProjectNodeOnPlane") || !nodes::PlaneNodesOk(rgpln, "ProjectNodeOnPlane")) return -1;
  if (!iNodeRoom(3)) return -1;
  if (IfPlaneOk() < 0) GeoReport("Er.BadPlane. ", "Er.BadPlane ", 0);
  int32_t n = NormalPoiOf3Nodes(rgpln[0], rgpln[1], rgpln[2]);
  int32_t m = AddDiffNode(n, rgpln[0], a);
  return PerpendicularFoot(a, m, rgpln[0]);
}

// Where the line of the plane rgpln2 from a, at right angles to the line the
// two planes share, meets rgpln; -2 when the planes coincide, -1 when there is
// no such point.
int32_t PlaneCrossPoi(int32_t a) {
  using namespace nodes;
  if (!NodeInRange(a, "PlaneCrossPoi") || !PlaneNodesOk(rgpln, "PlaneCrossPoi") ||
      !PlaneNodesOk(rgpln2, "PlaneCrossPoi"))
    return -1;
  if (!iNodeRoom(16)) return -1;
  int32_t B = ProjectNodeOnPlane(a);
  SwapPlanes();
  int32_t C = ProjectNodeOnPlane(B);
  SwapPlanes();
  double d = NodeDist2(a, C), e = NodeDist2(B, C);
  double t;
  if (d <= rgLnTol && e <= rgLnTol) {
    if (IfPlane2OnPlane()) return -2;
    t = 0.0;
  } else if (d > rgLnTol) {
    t = e / d;
  } else {
    return -1;
  }
  const double *c = Nd(C), *p = Nd(a);
  return NewNode(c[0] + t * (c[0] - p[0]), c[1] + t * (c[1] - p[1]), c[2] + t * (c[2] - p[2]));
}

int CrossPlanes() {
  if (IfPlaneOk() < 0 || IfPlane2Ok() < 0) return -1;
  int32_t q[3] = {rgpln2[0], rgpln2[1], rgpln2[2]};
  int32_t D = PlaneCrossPoi(q[0]);
  if (D < 0) return -1;
  int32_t E = PlaneCrossPoi(q[1]);
  if (E < 0) return -1;
  int32_t F = PlaneCrossPoi(q[2]);
  if (F < 0) return -1;
  rglin[0] = D;
  rglin[1] = NodeDist2(D, F) >= NodeDist2(D, E) ? F : E;
  return 1;
}

// The crossing of the lines rglin and rglin2 as a new node; -3 when a line
// register is degenerate, -2 when the lines coincide, -1 when they do not
// meet. All feet stay taken.
int32_t CrossLines() {
  using namespace nodes;
  if (IfLineOk() < 0 || IfLine2Ok() < 0) return -3;
  if (!iNodeRoom(5)) return -1;
  int32_t L0 = rglin[0], L1 = rglin[1], M0 = rglin2[0], M1 = rglin2[1];
  int32_t C = PerpendicularFoot(M0, M1, L0);
  int32_t E = PerpendicularFoot(L0, L1, C);
  double d1 = NodeDist2(L0, E), d2 = NodeDist2(C, E);
  double t;
  if (d1 <= rg1tol && d2 <= rg1tol) {
    int32_t C2 = PerpendicularFoot(M0, M1, L1);
    int32_t E2 = PerpendicularFoot(L0, L1, C2);
    if (NodeDist2(L1, E2) <= rg1tol && NodeDist2(C2, E2) <= rg1tol) return -2;
    t = 0.0;
  } else if (d1 == 0.0) {
    return -1;
  } else {
    t = d2 / d1;
  }
  const double *e = Nd(E), *l = Nd(L0);
  return NewNode(e[0] + t * (e[0] - l[0]), e[1] + t * (e[1] - l[1]), e[2] + t * (e[2] - l[2]));
}

int32_t CrossOf2Lines(int32_t a, int32_t b, int32_t c, int32_t d) {
  rglin[0] = a;
  rglin[1] = b;
  rglin2[0] = c;
  rglin2[1] = d;
  int32_t x = CrossLines();
  if (x < 0) return 0;
  if (IfNodeInSegment(a, b, x) && IfNodeInSegment(c, d, x)) return x;
  return 0;
}

int If2LinesCross(int32_t a, int32_t b, int32_t c, int32_t d) {
  int32_t keep = rgh;
  int r = CrossOf2Lines(a, b, c, d) != 0 ? 1 : 0;
  rgh = keep;
  return r;
}

namespace nodes {

// ((c - b) x d) . (b - a), tested against 0 by the two routines below.
double SideProduct(int32_t a, int32_t b, int32_t c, int32_t d) {
  double u[3], w[3], v[3];
  Sub3(Nd(c), Nd(b), u);
  Cross3(u, Nd(d), w);
  Sub3(Nd(b), Nd(a), v);
  return Dot3(w, v);
}

}  // namespace nodes

int TripleSign(int32_t a, int32_t b, int32_t c, int32_t d) {
  using namespace nodes;
  if (!Nodes2(a, b, "TripleSign") || !Nodes2(c, d, "TripleSign")) return 0;
  return SideProduct(a, b, c, d) >= 0.0 ? 1 : 0;
}

int32_t NodePairAcross(int32_t a, int32_t b, int32_t c) {
  using namespace nodes;
  int32_t keep = rgh;
  if (!Nodes3(a, b, c, "NodePairAcross") || !Nodes2(rbCenPoi1, rbCenPoi2, "NodePairAcross")) return keep;
  double u[3], d[3], p[3] = {Nd(a)[0], Nd(a)[1], Nd(a)[2]};
  Sub3(Nd(b), p, u);
  Cross3(u, Nd(c), d);
  SetNode(rbCenPoi1, p[0] - d[0], p[1] - d[1], p[2] - d[2]);
  SetNode(rbCenPoi2, p[0] + d[0], p[1] + d[1], p[2] + d[2]);
  return keep;
}

// Reserved nodes 0 and 1 := a and b, exchanged when a lies on the negative side.
// The four nodes are read before the reserved nodes are written, so a pair
// that already sits in the reserved nodes is ordered, not overwritten.
void OrderNodePairBySide(int32_t a, int32_t b, int32_t c, int32_t d) {
  using namespace nodes;
  if (!Nodes2(a, b, "OrderNodePairBySide") || !Nodes2(c, d, "OrderNodePairBySide") ||
      !Nodes2(rbCenPoi1, rbCenPoi2, "OrderNodePairBySide"))
    return;
  double s = SideProduct(a, b, c, d);
  double pa[3] = {Nd(a)[0], Nd(a)[1], Nd(a)[2]}, pb[3] = {Nd(b)[0], Nd(b)[1], Nd(b)[2]};
  const double* first = s < 0.0 ? pb : pa;
  const double* second = s < 0.0 ? pa : pb;
  SetNode(rbCenPoi1, first[0], first[1], first[2]);
  SetNode(rbCenPoi2, second[0], second[1], second[2]);
}

// ---------------------------------------------------------------------------
// Constructions from nodes and faces.

int32_t SetFaceTriangle(int32_t f, int32_t b, int32_t c, int32_t d) {
  using namespace nodes;
  if (!FaceInRange(f, "SetFaceTriangle") || !Nodes3(b, c, d, "SetFaceTriangle")) return NotFound;
  double* r = rbpf[f];
  const int32_t n[3] = {b, c, d};
  for (int k = 0; k < 3; k++) {
    r[3 * k] = Nd(n[k])[0];
    r[3 * k + 1] = Nd(n[k])[1];
    r[3 * k + 2] = Nd(n[k])[2];
  }
  r[9] = PolyEnd;
  return f;
}

int NodeCloserThan(int32_t a, int32_t b, int32_t c, double d) {
  if (!nodes::Nodes3(a, b, c, "NodeCloserThan")) return 0;
  int32_t foot = PerpendicularFoot(b, c, a);
  if (foot < 0) return 0;
  double dist = NodeDistance(a, foot);
  ResultPoi[0] = dist;
  return dist <= d ? 1 : 0;
}

// The midpoint of the last edge of the face whose line carries both a and b.
int32_t FaceEdgeMidNode(int32_t f, int32_t a, int32_t b) {
  if (!FaceInRange(f, "FaceEdgeMidNode") || !nodes::Nodes2(a, b, "FaceEdgeMidNode")) return 0;
  if (!iNodeRoom(4)) return 0;
  int32_t P = NewNode(0, 0, 0), Q = NewNode(0, 0, 0);
  rglin[0] = P;
  rglin[1] = Q;
  rglin2[0] = a;
  rglin2[1] = b;
  int n = FaceVertexCount(f);
  const double* r = rbpf[f];
  int32_t res = 0;
  for (int k = 0; k < n; k++) {
    const double* v1 = r + 3 * k;
    const double* v2 = r + 3 * ((k + 1) % n);
    SetNode(P, v1[0], v1[1], v1[2]);
    SetNode(Q, v2[0], v2[1], v2[2]);
    double keepTol = rgLnTol;
    rgLnTol = 10.0;
    int on = IfLine2OnLine();
    rgLnTol = keepTol;
    if (on == 1) {
      int32_t m = MidNode(P, Q);
      if (m >= 0) res = m;
    }
  }
  return res;
}

// The double index of the first vertex of the edge whose crossing with the
// segment b-c lies farthest from b; 10,000 when no edge crosses.
double CrossLineFaceEdges(int32_t f, int32_t b, int32_t c) {
  using namespace nodes;
  jDistD = 0.0;
  if (!FaceInRange(f, "CrossLineFaceEdges") || !Nodes2(b, c, "CrossLineFaceEdges")) return 10000.0;
  int32_t keep = rgh;
  double res = 10000.0;
  int n = FaceVertexCount(f);
  const double* r = rbpf[f];
  for (int k = 0; k < n; k++) {
    const double* v1 = r + 3 * k;
    const double* v2 = r + 3 * ((k + 1) % n);
    double mid[3] = {(v1[0] + v2[0]) / 2, (v1[1] + v2[1]) / 2, (v1[2] + v2[2]) / 2};
    if (WithinEach(mid, Nd(b), rgPoiTol)) continue;
    if (!iNodeRoom(12)) break;
    int32_t P = NewNode(v1[0], v1[1], v1[2]);
    int32_t Q = NewNode(v2[0], v2[1], v2[2]);
    int32_t x = CrossOf2Lines(P, Q, b, c);
    if (x != 0) {
      double dist = NodeDistance(x, b);
      if (dist >= jDistD) {
        jDistD = dist;
        res = 3.0 * k;
      }
    }
    rgh = keep;
  }
  rgh = keep;
  return res;
}

// ---------------------------------------------------------------------------
// Dumps.

void ShowNode(int32_t n) {
  snprintf(MsgBuf, sizeof MsgBuf, "\nNdN=%ld", (long)n);
  PrnText(MsgBuf);
  if (n == -1 || !NodeInRange(n, "ShowNode")) return;
  for (int i = 0; i < 3; i++) {
    snprintf(MsgBuf, sizeof MsgBuf, " %f:", nodes::Nd(n)[i]);
    PrnText(MsgBuf);
  }
}

void ShowNodeTr(int32_t n) {
  using namespace nodes;
  TraceNumber("NdN=", n);
  if (n == -1 || !NodeInRange(n, "ShowNodeTr")) return;
  TraceNumber(" ", Nd(n)[0]);
  TraceNumber(",", Nd(n)[1]);
  TraceNumber(",", Nd(n)[2]);
}

int ShowNodeTrace(int32_t n) {
  using namespace nodes;
  if (n < 0 || n >= rgh || n >= NodeMax) return 0;
  TraceNewLine();
  TraceNumber(" rgn(", n);
  TraceNumber(")x=", Nd(n)[0]);
  TraceNumber(" y=", Nd(n)[1]);
  TraceNumber(" z=", Nd(n)[2]);
  return 1;
}

void ShowRgh() {
  snprintf(MsgBuf, sizeof MsgBuf, "\nrgh=%ld ", (long)rgh);
  PrnText(MsgBuf);
}

void ShowPlanes() {
  PrnText("\nrgpln,rgpln2=");
  const int32_t v[6] = {rgpln[0], rgpln[1], rgpln[2], rgpln2[0], rgpln2[1], rgpln2[2]};
  for (int32_t x : v) {
    snprintf(MsgBuf, sizeof MsgBuf, "%ld ", (long)x);
    PrnText(MsgBuf);
  }
}
