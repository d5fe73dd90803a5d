// Blocks changed as solids: a block's faces copied to another number, the
// Boolean of two blocks, a cut by a plane, a division in two, the fillet of
// an edge, and edits of vertices and faces in place. Only the face table
// changes; axis frames, links, balloons and mass points stay.
//
// An operation that is refused changes nothing: the Boolean, the cut, the
// division and the fillet keep the face table and the block count as they
// found them on every path that does not finish, and a copy that would run
// out of rows copies nothing.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "robot/robot.h"
#include "screen/screen.h"
#include "store/store.h"

namespace solids {

void ScreenN(const char* fmt, long n) {
  char buf[96];
  snprintf(buf, sizeof buf, fmt, n);
  PrnText(buf);
}

void Trace(const char* tag, double x) {
  TraceNewLine();
  TraceNumber(tag, x);
}

int32_t FaceCount() { return rbpfl < 0 ? 0 : rbpfl > FaceMax ? FaceMax : rbpfl; }

// Everything a solid operation may change, kept so that a refused one can
// put it back.
struct FaceState {
  double pf[FaceMax][FaceLen];
  int16_t lay[FaceMax];
  uint8_t ft[FaceMax], mark[FaceMax];
  double timeD[FaceMax];
  int32_t g[FaceMax], gnc[FaceMax], gs[FaceMax], cut[FaceMax];
  int32_t pfl, nodes;
  int16_t blknum;
};

std::unique_ptr<FaceState> KeepFaces() {
  auto s = std::make_unique<FaceState>();
  memcpy(s->pf, rbpf, sizeof rbpf);
  memcpy(s->lay, rblay, sizeof rblay);
  memcpy(s->ft, rbft, sizeof rbft);
  memcpy(s->mark, rbBoolMark, sizeof rbBoolMark);
  memcpy(s->timeD, rbTimeD, sizeof rbTimeD);
  memcpy(s->g, rbg, sizeof rbg);
  memcpy(s->gnc, rbgnc, sizeof rbgnc);
  memcpy(s->gs, rbgs, sizeof rbgs);
  memcpy(s->cut, rbCutMark, sizeof rbCutMark);
  s->pfl = rbpfl;
  s->nodes = rgh;
  s->blknum = rbblknum;
  return s;
}

void PutBackFaces(const FaceState& s) {
  memcpy(rbpf, s.pf, sizeof rbpf);
  memcpy(rblay, s.lay, sizeof rblay);
  memcpy(rbft, s.ft, sizeof rbft);
  memcpy(rbBoolMark, s.mark, sizeof rbBoolMark);
  memcpy(rbTimeD, s.timeD, sizeof rbTimeD);
  memcpy(rbg, s.g, sizeof rbg);
  memcpy(rbgnc, s.gnc, sizeof rbgnc);
  memcpy(rbgs, s.gs, sizeof rbgs);
  memcpy(rbCutMark, s.cut, sizeof rbCutMark);
  rbpfl = s.pfl;
  rgh = s.nodes;
  rbblknum = s.blknum;
}

// The vertex count of a face for the in-place edits: up to the first x of
// 999999 or more, at most 38 vertices.
int EditVertexCount(int32_t f) {
  int n = 0;
  while (n < 38 && rbpf[f][3 * n] < 999999.0) n++;
  return n;
}

bool Near(const double* a, const double* b, double tol) { return NearXYZ(a, b, tol) == 1; }

}  // namespace solids

// ---------------------------------------------------------------------------
// Copy.

void CopyFaceToSlot(int32_t i, int32_t n) {
  if (!FaceInRange(i, "CopyFaceToSlot") || !FaceInRange(n, "CopyFaceToSlot")) return;
  int len = 3 * FaceVertexCount(i);
  memmove(rbpf[n], rbpf[i], sizeof(double) * len);
  if (len < FaceLen) rbpf[n][len] = PolyEnd;
}

int jCopBlk(int32_t old, int32_t nw, double d) {
  using namespace solids;
  if (!BlkInRange(old, "jCopBlk") || !BlkInRange(nw, "jCopBlk")) return 0;
  const int32_t n = FaceCount();
  int32_t count = 0;
  for (int32_t i = 0; i < n; i++)
    if (rblay[i] == old) count++;
  // Every target row must lie below 1,197: a copy that would not fit copies
  // nothing.
  if (count > 0 && n + count > FaceMax - 3) {
    ScreenN("ErjCopBlk.OvrArea=%ld", n + count - 1);
    return 0;
  }
  for (int32_t i = 0; i < n; i++) {
    if (rblay[i] != old) continue;
    int32_t t = rbpfl;
    const double* src = rbpf[i];
    int len = 0;
    while (len < FaceLen - 2 && src[len] != PolyEnd) len++;
    len -= len % 3;
    for (int k = 0; k < len; k++) rbpf[t][k] = src[k] + d;
    rbpf[t][len] = PolyEnd;
    rblay[t] = (int16_t)nw;
    rbft[t] = 0;
    rbTimeD[t] = 0;
    rbpfl++;
    if (rbpfl < FaceMax) rbpf[rbpfl][0] = PolyEnd;
  }
  return 1;
}

int RenumBlkFaces(int32_t old, int32_t nw) {
  if (!BlkInRange(old, "RenumBlkFaces") || !BlkInRange(nw, "RenumBlkFaces")) return 0;
  int any = 0;
  for (int32_t f = 0, n = solids::FaceCount(); f < n; f++)
    if (rblay[f] == old) {
      rblay[f] = (int16_t)nw;
      any = 1;
    }
  return any;
}

// ---------------------------------------------------------------------------
// Boolean.

int IfFaceVerInBlk(int32_t f, int32_t i, int32_t blk) {
  if (!FaceInRange(f, "IfFaceVerInBlk") || !VxIdxInRange(i, "IfFaceVerInBlk") || !BlkInRange(blk, "IfFaceVerInBlk"))
    return 0;
  const double* v = rbpf[f] + i;
  return IfPoiInBlk(v[0], v[1], v[2], blk) == 1 ? 1 : 0;
}

namespace solids {

// A face of the first three vertices inside the block: taken out of its own
// block and marked as inside.
void ClassifyAgainst(int32_t f, int32_t blk) {
  if (FaceVertexCount(f) < 3) return;
  if (IfFaceVerInBlk(f, 0, blk) && IfFaceVerInBlk(f, 3, blk) && IfFaceVerInBlk(f, 6, blk)) {
    rbBoolMark[f] = 1;
    rbft[f] = 2;
  }
}

// The outward normal of the face of its own block that a part of face i came
// from: the first face below `built` of the same owner whose plane is i's.
// The division does not keep a part's vertex order in line with its face, so
// the copies are turned by this. False when none is found.
bool ParentNormal(int32_t i, int32_t built, double* n) {
  if (!FaceNormal(i)) return false;
  const double ni[3] = {rbFaceNrm[0], rbFaceNrm[1], rbFaceNrm[2]};
  if (i < built) {
    memcpy(n, ni, sizeof ni);
    return true;
  }
  for (int32_t g = 0; g < built && g < FaceMax; g++) {
    if (rblay[g] != rblay[i] || FaceVertexCount(g) < 3 || !FaceNormal(g)) continue;
    double d[3];
    SubVec(rbpf[i], rbpf[g], d);
    if (std::fabs(DotVec(ni, rbFaceNrm)) > 1 - 1e-6 && std::fabs(DotVec(rbFaceNrm, d)) <= rgLnTol) {
      memcpy(n, rbFaceNrm, sizeof ni);
      return true;
    }
  }
  return false;
}

}  // namespace solids

int BoolBlkFaces(int32_t A, int32_t B, int32_t N, int op) {
  using namespace solids;
  if (!BlkInRange(A, "BoolBlkFaces") || !BlkInRange(B, "BoolBlkFaces") || !BlkInRange(N, "BoolBlkFaces")) return 0;
  for (int32_t f = 0, n = FaceCount(); f < n; f++)
    if (rblay[f] == A || rblay[f] == B) rbBoolMark[f] = 2;
  if (!IntersectBlkFaces(A, B)) return 0;
  if (rbpfl + 4 >= FaceMax) {
    PrnText("Er.Ov.RBPFM");
    return -1;
  }
  // Which faces go to the new block: chosen first, so that a table without
  // room for all of them refuses the whole copy.
  static int32_t chosen[FaceMax];
  int nc = 0;
  for (int32_t i = 0, n = FaceCount(); i < n; i++) {
    int32_t owner = rblay[i];
    bool pick = false;
    switch (op) {
      case 0:
        if (owner == A) ClassifyAgainst(i, B);
        pick = rbft[i] == 0 && ((rbBoolMark[i] == 2 && owner == A) || (rbBoolMark[i] == 1 && owner == B));
        break;
      case 1:
        pick = rbBoolMark[i] == 1 && rbft[i] == 0 && (owner == A || owner == B);
        break;
      case 2:
        if (owner == A) ClassifyAgainst(i, B);
        else if (owner == B) ClassifyAgainst(i, A);
        pick = rbBoolMark[i] == 2 && rbft[i] == 0 && (owner == A || owner == B);
        break;
      default:
        break;
    }
    if (pick) chosen[nc++] = i;
  }
  if (rbpfl + nc >= FaceMax) {
    PrnText("Er.Ov.RBPFM");
    return -1;
  }
  const int32_t built = rbpflBuilt;
  for (int k = 0; k < nc; k++) {
    int32_t i = chosen[k], n = rbpfl;
    CopyFaceToSlot(i, n);
    // Every copy faces out of the new block: as its own block's face did,
    // except the faces of B that close the cavity of A minus B, which face
    // into B.
    double pn[3];
    if (ParentNormal(i, built, pn) && FaceNormal(n)) {
      bool into = op == 0 && rblay[i] == B;
      double d = DotVec(pn, rbFaceNrm);
      if (into ? d > 0 : d < 0) InvtFace(n);
    }
    rbft[n] = 0;
    rblay[n] = (int16_t)N;
    rbBoolMark[n] = 2;
    rbpfl++;
    if (rbpfl < FaceMax) rbpf[rbpfl][0] = PolyEnd;
  }
  return 1;
}

int32_t GenNewBoolBlkBy2B(int32_t A, int32_t B, int op, int del) {
  using namespace solids;
  if (!BlkInRange(A, "GenNewBoolBlkBy2B") || !BlkInRange(B, "GenNewBoolBlkBy2B")) return 0;
  const int32_t N = rbblknum;
  if (N < 0 || N >= BlkMax) {
    PrnText("ErGenNewBoolBlkBy2B.OvrBlkNum ");
    return 0;
  }
  if (!iNodeRoom(64)) return 0;
  Trace("BlkNum1=", A);
  TraceNumber("BlkNum2=", B);
  TraceNumber("RBPFL=", rbpfl);
  auto kept = KeepFaces();
  rbpflBuilt = rbpfl;
  int r = BoolBlkFaces(A, B, N, op);
  if (r <= 0) {
    // No crossing leaves the marks as they are; a table that ran out puts
    // back everything.
    if (r < 0) PutBackFaces(*kept);
    rgh = kept->nodes;
    return 0;
  }
  if (del == 1) {
    DelBlk(A);
    DelBlk(B);
  }
  rgh = kept->nodes;
  rbblknum++;
  if (rbblknum >= BlkMax - 4) PrnText("ErGenNewBoolBlkBy2B.OvrBlkNum ");
  return N;
}

// ---------------------------------------------------------------------------
// Cut and division.

void ShowPoiWork(int32_t i) {
  if (i < 0 || i >= PoiWorkMax) return;
  char buf[96];
  solids::ScreenN("PoiWkL1=%ld", i);
  snprintf(buf, sizeof buf, "%lf", rbPoiWork[i][0]);
  PrnText(buf);
  snprintf(buf, sizeof buf, ",%lf", rbPoiWork[i][1]);
  PrnText(buf);
  snprintf(buf, sizeof buf, ",%lf", rbPoiWork[i][2]);
  PrnText(buf);
}

int32_t CutBlkByPln(int32_t b, int32_t k1, int32_t k2, int32_t k3, int32_t e) {
  using namespace solids;
  if (b == 0) {
    PrnText("ErCutBlkBPln.BlkNum0");
    return 0;
  }
  if (!BlkInRange(b, "CutBlkByPln")) return 0;
  for (int32_t n : {k1, k2, k3, e})
    if (!NodeInUse(n, "CutBlkByPln")) return 0;
  const int32_t keep = rgh;
  Trace("CutBlk.A.rbblknum=", rbblknum);
  for (int32_t f = 0; f < FaceMax; f++) rbCutMark[f] = 0;
  int32_t n = CrsPoiBP(b, k1, k2, k3);
  if (n == 0) {
    GeoReport("ErCutBlkByPln1", "ErCutBlkByPln1", 0);
    rgh = keep;
    return 0;
  }
  Trace("CrsPois=", n);
  for (int32_t i = 0; i < n; i++) ShowPoiWork(i);
  Trace("JJ ", 0);
  TraceNumber("RbpflA=", rbpfl);
  TraceNumber("RbblknumA= ", rbblknum);
  auto kept = KeepFaces();
  auto refuse = [&](const char* screen, const char* tag) {
    GeoReport(screen, tag, 0);
    PutBackFaces(*kept);
    return 0;
  };
  CRSPoisToBRPLST(b, n);
  if (rbpfl + 1 >= FaceMax) return refuse("ErCutBlkOvrRBPF ", "ErCutBlkOvrRBPF ");
  const int32_t c = rbpfl++;
  rbpf[rbpfl][0] = PolyEnd;
  for (int32_t i = 0; i < n; i++) memcpy(rbpf[c] + 3 * i, rbPoiWork[i], sizeof(double) * 3);
  rbpf[c][3 * n] = PolyEnd;
  rblay[c] = 0;
  rbft[c] = 0;
  Trace("RBPFaLf=", c);
  ShowRbpfLp(c);
  Trace("JJ ", 0);
  InvtFace(c);
  if (!EnlargeFS(c, 10, 1)) return refuse(nullptr, "ErCutBlkByPln2");
  const int32_t prism = rbblknum;
  if (prism + 1 >= BlkMax - 4) return refuse("ErCutBlk.OvrBlkNum ", "ErCutBlk.OvrBlkNum ");
  rbblknum++;
  Trace("CutBlk.BLKNUM2=", prism);
  const int32_t before = rbpfl;
  ColumnizBlk(prism, c, e, 10000);
  if (rbpfl == before) return refuse(nullptr, "ErCutBlkByPln3");
  Trace("RbpflC=", rbpfl);
  TraceNumber("RbblknumC=", rbblknum);
  int32_t nb = GenNewBoolBlkBy2B(b, prism, 0, 1);
  if (nb == 0) return refuse("ErCutBlkByPln3", "ErCutBlkByPln3");
  Trace("CUTBL.ln.NewBlk=", nb);
  TraceNumber("CUTBL.Last.Rbpfl=", rbpfl);
  TraceNumber("Rbblknum.Last=", rbblknum);
  RedrawAllWindows();
  rgh = keep;
  return nb;
}

int DivBlk(int32_t b, int32_t k1, int32_t k2, int32_t k3) {
  using namespace solids;
  if (!BlkInRange(b, "DivBlk")) return 0;
  for (int32_t n : {k1, k2, k3})
    if (!NodeInUse(n, "DivBlk")) return 0;
  const int32_t e = rbblknum;
  if (e + 1 >= BlkMax - 4) {
    PrnText("ErDivBlk.rbblknum=");
    return 0;
  }
  auto kept = KeepFaces();
  rbblknum++;
  if (!jCopBlk(b, e, 0)) {
    PrnText("ErDivBlk.CannotCopy");
    PutBackFaces(*kept);
    return 0;
  }
  const int32_t keep = rgh;
  int32_t g = NormalOf3Nodes(k1, k2, k3);
  int32_t h = g < 0 ? -1 : NewNode(-NodeArea[g][0], -NodeArea[g][1], -NodeArea[g][2]);
  if (g < 0 || h < 0) {
    PutBackFaces(*kept);
    return 0;
  }
  double pts[3][3];
  const int32_t ks[3] = {k1, k2, k3};
  for (int i = 0; i < 3; i++) memcpy(pts[i], NodeArea[ks[i]], sizeof pts[i]);
  CutBlkByPln(b, k1, k2, k3, g);
  for (int i = 0; i < 3; i++) memcpy(NodeArea[ks[i]], pts[i], sizeof pts[i]);
  CutBlkByPln(e, k1, k2, k3, h);
  rgh = keep;
  RedrawAllWindows();
  return 1;
}

// ---------------------------------------------------------------------------
// Fillet.

int NearXYZ(const double* a, const double* b, double tol) {
  // a hair of slack so that a difference written as the tolerance counts
  const double t = tol + 1e-9;
  return std::fabs(a[0] - b[0]) <= t && std::fabs(a[1] - b[1]) <= t && std::fabs(a[2] - b[2]) <= t ? 1 : 0;
}

int CountPoiInFace(int32_t f, const double* P, double tol) {
  if (!FaceInRange(f, "CountPoiInFace")) return 0;
  int n = FaceVertexCount(f), c = 0;
  for (int k = 0; k < n; k++)
    if (solids::Near(rbpf[f] + 3 * k, P, tol)) c++;
  return c;
}

int CountEdgeEnds(int32_t f, const double* P1, const double* P2, double tol) {
  return CountPoiInFace(f, P1, tol) + CountPoiInFace(f, P2, tol);
}

int32_t PoiToward(int32_t a, int32_t b, double d) {
  if (!NodeInRange(a, "PoiToward") || !NodeInRange(b, "PoiToward")) return -1;
  const double* A = NodeArea[a];
  double v[3];
  SubVec(NodeArea[b], A, v);
  double L = std::sqrt(DotVec(v, v));
  double t = L > 0 ? d / L : 0;
  return NewNode(A[0] + v[0] * t, A[1] + v[1] * t, A[2] + v[2] * t);
}

FilletFaces rbFillet;

void FindFilletFaces(int32_t blk, const double* P1, const double* P2, double tol) {
  rbFillet = FilletFaces{};
  for (int32_t f = 0, n = solids::FaceCount(); f < n; f++) {
    if (rblay[f] != blk) continue;
    int ends = CountEdgeEnds(f, P1, P2, tol);
    if (ends == 2 && CountPoiInFace(f, P1, tol) == 1) {
      if (rbFillet.edge1 == NotFound) rbFillet.edge1 = f;
      else if (rbFillet.edge2 == NotFound) rbFillet.edge2 = f;
      continue;
    }
    // A face that holds the whole edge is an edge face, never an end face.
    if (rbFillet.end1 == NotFound && CountPoiInFace(f, P1, tol) == 1 && CountPoiInFace(f, P2, tol) == 0)
      rbFillet.end1 = f;
    if (rbFillet.end2 == NotFound && CountPoiInFace(f, P2, tol) == 1 && CountPoiInFace(f, P1, tol) == 0)
      rbFillet.end2 = f;
  }
}

namespace solids {

// A trimmed face row built in a work list, then copied over the face.
struct TrimList {
  double v[FaceLen];
  int n = 0;   // doubles
  bool Add(const double* p) {
    if (n >= FaceLen - 9) return false;
    memcpy(v + n, p, sizeof(double) * 3);
    n += 3;
    return true;
  }
};

bool NodeAt(const double* p, int32_t* out) {
  *out = NewNode(p[0], p[1], p[2]);
  return *out >= 0;
}

// The point d from a towards b.
bool Toward(const double* a, const double* b, double d, double* out) {
  int32_t keep = rgh, na, nb;
  if (!NodeAt(a, &na) || !NodeAt(b, &nb)) {
    rgh = keep;
    return false;
  }
  int32_t r = PoiToward(na, nb, d);
  if (r >= 0) memcpy(out, NodeArea[r], sizeof(double) * 3);
  rgh = keep;
  return r >= 0;
}

bool TrimFrame(int32_t f, int* nv, const char* where) {
  if (!FaceInRange(f, where)) return false;
  *nv = FaceVertexCount(f);
  if (*nv == 0 || *nv > 38) {
    char buf[64];
    snprintf(buf, sizeof buf, "Er%s.lf=", where);
    PrnText(buf);
    return false;
  }
  return true;
}

}  // namespace solids

int ChngFcFilTp(int32_t f, const double* P1, const double* P2, double tol, double s) {
  using namespace solids;
  int nv;
  if (!TrimFrame(f, &nv, "ChngFcFilTp")) return 0;
  const double* r = rbpf[f];
  auto near_end = [&](int k) { return Near(r + 3 * k, P1, tol) || Near(r + 3 * k, P2, tol); };
  // The edge is the pair of neighbours that are both near an end; the walk
  // starts after it, so that the edge never wraps past the list's end.
  int k0 = -1;
  for (int k = 0; k < nv && k0 < 0; k++)
    if (near_end(k) && near_end((k + 1) % nv)) k0 = k;
  if (k0 < 0) return 0;
  TrimList out;
  for (int i = 0; i < nv; i++) {
    int k = (k0 + 2 + i) % nv;
    if (k == (k0 + 1) % nv) continue;
    if (k != k0) {
      if (!out.Add(r + 3 * k)) {
        PrnText("ErChngFcFilTp.Ovr");
        return 0;
      }
      continue;
    }
    const double *V = r + 3 * k, *Vp = r + 3 * ((k + nv - 1) % nv);
    const double *Vn = r + 3 * ((k + 1) % nv), *Vnn = r + 3 * ((k + 2) % nv);
    double a[3], b[3];
    if (!Toward(V, Vp, s, a) || !Toward(Vn, Vnn, s, b)) return 0;
    if (out.n >= 111 || !out.Add(a) || !out.Add(b)) {
      PrnText("ErChngFcFilTp.Ovr");
      return 0;
    }
    // The new edge, its end near P1 first.
    bool firstAtP1 = Near(V, P1, tol);
    memcpy(rbFillet.cut[0], firstAtP1 ? a : b, sizeof a);
    memcpy(rbFillet.cut[1], firstAtP1 ? b : a, sizeof a);
  }
  memcpy(rbpf[f], out.v, sizeof(double) * out.n);
  rbpf[f][out.n] = PolyEnd;
  return 1;
}

int ChngFcFilTpEnd(int32_t f, const double* P, double tol, double s) {
  using namespace solids;
  int nv;
  if (!TrimFrame(f, &nv, "ChngFcFilTpEnd")) return 0;
  const double* r = rbpf[f];
  TrimList out;
  for (int k = 0; k < nv; k++) {
    const double* V = r + 3 * k;
    if (!Near(V, P, tol)) {
      if (!out.Add(V)) {
        PrnText("ErChngFcFilTp.Ovr");
        return 0;
      }
      continue;
    }
    double a[3], b[3];
    if (!Toward(V, r + 3 * ((k + nv - 1) % nv), s, a) || !Toward(V, r + 3 * ((k + 1) % nv), s, b)) return 0;
    if (out.n >= 111 || !out.Add(a) || !out.Add(b)) {
      PrnText("ErChngFcFilTp.Ovr");
      return 0;
    }
  }
  memcpy(rbpf[f], out.v, sizeof(double) * out.n);
  rbpf[f][out.n] = PolyEnd;
  return 1;
}

int Fillet(int32_t b, const double* P1, const double* P2, double s, double tol) {
  using namespace solids;
  if (!BlkInRange(b, "Fillet")) return 0;
  const int32_t o = rbblknum;
  if (o < 0 || o >= BlkMax - 4) {
    PrnText("ErFillet.rbblknum=");
    return 0;
  }
  auto kept = KeepFaces();
  auto fail = [&](const char* msg) {
    PrnText(msg);
    PutBackFaces(*kept);
    return 0;
  };
  if (!jCopBlk(b, o, 0)) return fail("ErFilletCopy");
  FindFilletFaces(o, P1, P2, tol);
  if (rbFillet.edge1 == NotFound || !ChngFcFilTp(rbFillet.edge1, P1, P2, tol, s)) return fail("ErFilletChngFcFL1");
  double first[2][3];
  memcpy(first, rbFillet.cut, sizeof first);
  if (rbFillet.edge2 == NotFound || !ChngFcFilTp(rbFillet.edge2, P1, P2, tol, s)) return fail("ErFilletChngFcFL2");
  if (rbFillet.end1 == NotFound || !ChngFcFilTpEnd(rbFillet.end1, P1, tol, s)) return fail("ErFilletChngFcFT1");
  if (rbFillet.end2 == NotFound || !ChngFcFilTpEnd(rbFillet.end2, P2, tol, s)) return fail("ErFilletChngFcFT2");
  if (rbpfl + 1 >= FaceMax - 3) return fail("ErFillet.rbpfl=");
  // The closing face joins the two new edges: P1's end of the first, its P2
  // end, then the second edge back from P2 to P1, turned to face away from
  // the edge that was cut off.
  const double* q[4] = {first[0], first[1], rbFillet.cut[1], rbFillet.cut[0]};
  const int32_t c = rbpfl++;
  for (int i = 0; i < 4; i++) memcpy(rbpf[c] + 3 * i, q[i], sizeof(double) * 3);
  rbpf[c][12] = PolyEnd;
  rbpf[rbpfl][0] = PolyEnd;
  rblay[c] = (int16_t)o;
  rbft[c] = 0;
  rbTimeD[c] = 0;
  double u[3], v[3], nrm[3], out[3];
  SubVec(q[1], q[0], u);
  SubVec(q[2], q[0], v);
  CrossVec(u, v, nrm);
  for (int i = 0; i < 3; i++) out[i] = (P1[i] + P2[i]) / 2 - (q[0][i] + q[1][i] + q[2][i] + q[3][i]) / 4;
  if (DotVec(nrm, out) < 0) InvtFace(c);
  rgh = kept->nodes;
  DelBlk(b);
  RenumBlkFaces(o, b);
  return 1;
}

// ---------------------------------------------------------------------------
// In-place edits.

void MoveXBlk(int32_t b, double dx) {
  using namespace solids;
  for (int32_t f = 0, n = FaceCount(); f < n; f++) {
    if (rblay[f] != b) continue;
    for (int k = 0, nv = EditVertexCount(f); k < nv; k++)
      if (rbpf[f][3 * k] > 0) rbpf[f][3 * k] += dx;
  }
}

void EnlargeXBlk(int32_t b, double k) {
  using namespace solids;
  for (int32_t f = 0, n = FaceCount(); f < n; f++) {
    if (rblay[f] != b) continue;
    for (int i = 0, nv = EditVertexCount(f); i < nv; i++)
      if (rbpf[f][3 * i] > 0) rbpf[f][3 * i] *= k;
  }
}

int ChangePoiBlk(int32_t b, const double* P, const double* Q, double tol) {
  using namespace solids;
  int any = 0;
  for (int32_t f = 0, n = FaceCount(); f < n; f++) {
    if (rblay[f] != b) continue;
    for (int i = 0, nv = EditVertexCount(f); i < nv; i++)
      if (Near(rbpf[f] + 3 * i, P, tol)) {
        memcpy(rbpf[f] + 3 * i, Q, sizeof(double) * 3);
        any = 1;
      }
  }
  return any;
}

int ChngFaceRot(int32_t f, int32_t a, int32_t b, double deg) {
  using namespace solids;
  if (f < 0 || f >= FaceMax) {
    ScreenN("ErChngFaceRot.lf=%ld", f);
    return 0;
  }
  if (!NodeInRange(a, "ChngFaceRot") || !NodeInRange(b, "ChngFaceRot")) return 0;
  for (int i = 0, nv = EditVertexCount(f); i < nv; i++) {
    double* v = rbpf[f] + 3 * i;
    RotPoiAroundAxis(a, b, deg, v[0], v[1], v[2]);
    memcpy(v, rbRotPoi, sizeof rbRotPoi);
  }
  return 1;
}

// The normal of every face of the block and the axis its first three
// vertices share a value on (1 x, 2 y, 3 z).
void BlkVolCen(int32_t b) {
  if (!BlkInRange(b, "BlkVolCen")) return;
  if (!rbBlockVolumeCenter(b)) {
    PrnText("ErBlkVolCen ");
    return;
  }
  long axis = 0;
  double shared = 0;
  char buf[64];
  for (int32_t f = 0, n = solids::FaceCount(); f < n; f++) {
    if (rblay[f] != b || FaceVertexCount(f) < 3) continue;
    PrnText("FcV=");
    int32_t keep = rgh;
    if (FaceNormal(f)) {
      int32_t nn = NewNode(rbFaceNrm[0], rbFaceNrm[1], rbFaceNrm[2]);
      if (nn >= 0) ShowNode(nn);
    }
    rgh = keep;
    const double* r = rbpf[f];
    for (int a = 0; a < 3; a++)
      if (std::fabs(r[a] - r[3 + a]) <= rgLnTol && std::fabs(r[a] - r[6 + a]) <= rgLnTol) {
        axis = a + 1;
        shared = r[a];
        break;
      }
    snprintf(buf, sizeof buf, ",%ld", axis);
    PrnText(buf);
    snprintf(buf, sizeof buf, ",%lf ", shared);
    PrnText(buf);
  }
}
