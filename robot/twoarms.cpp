// Two-arm operations: the tip of a two-link arm brought to a target point.
//
// Link A (upper arm) sits on the shoulder S at its point 1 and ends at its
// point 5, the elbow; link B hangs there and ends at its point 5, the wrist.
// The elbow of a reach to target T lies on the joint circle of
// GetCIn2Links(S, T, |A|, |B|); the candidate is one point of it, taken in
// the reach frame (origin S, x towards T, z normal to S, T and A's y end),
// A turns to the candidate and B to the target. The stepwise forms give the
// two angles of A's turn only. Every block and axis point that comes from
// outside is checked before it is read.
#include <cmath>
#include <cstdio>
#include <string>

#include "robot/nodemark.h"
#include "robot/robot.h"
#include "store/store.h"

namespace twoarms {

bool LinkOk(int32_t b, const char* where) { return b > 0 && BlkInRange(b, where); }

int32_t AxNode(int32_t blk, int32_t p) {
  int32_t n = NewNodeNum();
  if (n >= 0) BlkAxisPoiToNode(blk, p, n);
  return n;
}

double BlkLen(int32_t b, int32_t p) {
  double d[3];
  SubVec(rbAxis[b][p], rbAxis[b][1], d);
  return std::sqrt(DotVec(d, d));
}

// The reach frame's third point R (a copy of `from`, nudged off the line S T
// when it lies on it), then the world elbow of candidate C.
int32_t ElbowOfCand(int32_t S, int32_t T, int32_t from, int32_t fallback, int32_t C, int32_t blkA,
                    const char* const* msg) {
  int32_t R = NewNode(NodeArea[from][0], NodeArea[from][1], NodeArea[from][2]);
  if (R < 0) return -1;
  auto onLine = [&] {
    int32_t k = rgh;
    int r = NodeCloserThan(R, S, T, rgPoiTol);
    rgh = k;
    return r;
  };
  if (onLine()) {
    PrnLabelNum(msg[0], blkA);
    NodeArea[R][2] += 0.1;
    if (onLine()) {
      PrnLabelNum(msg[1], blkA);
      NodeArea[R][2] -= 0.1;
      NodeArea[R][0] += 0.1;
      if (onLine()) {
        PrnLabelNum(msg[2], blkA);
        NodeArea[R][0] -= 0.1;
        NodeArea[R][1] += 0.1;
        if (onLine()) {
          PrnLabelNum(msg[3], blkA);
          CopyNode(fallback, R);
        }
      }
    }
  }
  int32_t Q = NewNode(NodeArea[C][1], NodeArea[C][2], NodeArea[C][0]);
  if (Q < 0) return -1;
  return LcsPoiToWcs(S, T, R, Q, 1);
}

const char* const kMsgTAO[4] = {"ErTAONotOn1LineABlkNum=", "ErTAONotOn1LineABlkNum2nd=", "ErTAONotOn1LineABlkNum3rd=",
                                "ErTAONotOn1LineABlkNum4th="};
const char* const kMsgStW[4] = {"ErTAOSTWNotOn1LineABlkNum=", "ErTAOSTWNotOn1LineABlkNum2nd=",
                                "ErTAOSTWNotOn1LineABlkNum3rd=", "ErTAOSTWNotOn1LineABlkNum4th="};
const char* const kMsg4[4] = {"ErTAOSTWJ4NotOn1LineABlkNum=", "ErTAOSTWJ4NotOn1LineABlkNum2nd=",
                              "ErTAOSTWJ4NotOn1LineABlkNum3rd=", "ErTAOSTWJ4NotOn1LineABlkNum4th="};
const char* const kMsg4B[4] = {"ErTAOSTWBJ4BNotOn1LineABlkNum=", "ErTAOSTWBJ4BNotOn1LineBBlkNum2nd=",
                               "ErTAOSTWBJ4BNotOn1LineBBlkNum3rd=", "ErTAOSTWBJ4BNotOn1LineBBlkNum4th="};

}  // namespace twoarms

int CPTAD(double h, int32_t centre, int32_t n, int32_t k, int32_t first) {
  if (!NodeInRange(centre, "CPTAD") || !NodeInRange(first, "CPTAD")) return 0;
  double y = NodeArea[centre][1];
  double deg = k;   // the angle of the single candidate, degrees
  if (rbCandTenDeg != 0) {
    n = 1000;
    deg = 10.0 * k;
  }
  if (n == 1000) {
    double a = deg * 0.0174532925;
    SetNode(first, h * std::cos(a), y, -h * std::sin(a));
    return 1;
  }
  if (n <= 0 || n > 360) {
    ReportOvr("CPTAD", "n", n);
    return 0;
  }
  if (!iNodeRoom(n + 1)) return 0;
  int cnt = 0;
  for (double a = 0; a < 6.28319 && cnt < n + 1; a += 6.28319 / n, cnt++) {
    double p[3] = {h * std::cos(a), y, -h * std::sin(a)};
    TraceNewLine();
    TraceNumber("CPTAD.b.xyz=", p[0]);
    TraceNumber(",", p[1]);
    TraceNumber(",", p[2]);
    if (cnt == 0) SetNode(first, p[0], p[1], p[2]);
    else NewNode(p[0], p[1], p[2]);
  }
  return cnt;
}

namespace twoarms {

// The candidate of the three CPICand forms once S, the lengths and T are
// known: a new node in the circle frame, 0 when there is none.
int32_t CandOf(int32_t S, double la, double lb, int32_t T, int32_t n, int32_t k) {
  int32_t centre = NewNodeNum();
  if (centre < 0) return 0;
  double h = GetCIn2Links(S, T, la, lb, centre);
  if (h > 999998 && h < 1000002) return 0;
  int32_t first = NewNodeNum();
  if (first < 0) return 0;
  int made = CPTAD(h, centre, n, k, first);
  if (made <= 0) return 0;
  int32_t pick = (n == 1000 || rbCandTenDeg != 0) ? first : first + k;
  if (pick >= first + made) return 0;
  return NewNode(NodeArea[pick][0], NodeArea[pick][1], NodeArea[pick][2]);
}

bool CandIdxOk(int32_t n, int32_t k) {
  if (n != 1000 && (k >= n || k < 0)) {
    PrnText("Er.CPICandNumOver ");
    return false;
  }
  return true;
}

}  // namespace twoarms

int32_t CPICand(int32_t A, int32_t B, int32_t T, int32_t n, int32_t k) {
  using namespace twoarms;
  if (!CandIdxOk(n, k) || !LinkOk(A, "CPICand") || !LinkOk(B, "CPICand")) return 0;
  if (!iNodeRoom(n > 0 && n < 361 ? n + 12 : 12)) return 0;
  int32_t S = AxNode(A, 1);
  double la = BlkLen(A, 5), lb = BlkLen(B, 5);
  if (la <= 0.01) return PrnLabelNum("ErCPAALenA0", 0), 0;
  if (lb <= 0.01) return PrnLabelNum("ErCPAALenB0", 0), 0;
  return CandOf(S, la, lb, T, n, k);
}

int32_t CPICand4(int32_t A, int32_t B, int32_t T, int32_t p, int32_t n, int32_t k) {
  using namespace twoarms;
  if (!CandIdxOk(n, k) || !LinkOk(A, "CPICand4") || !LinkOk(B, "CPICand4") || !AxPoiInRange(p, "CPICand4")) return 0;
  if (!iNodeRoom(n > 0 && n < 361 ? n + 12 : 12)) return 0;
  int32_t S = AxNode(A, 1);
  double la = BlkLen(A, 5), lb = BlkLen(B, p);
  if (la <= 0.01) return PrnLabelNum("ErCPA4ALenA0", 0), 0;
  if (lb <= 0.01) return PrnLabelNum("ErCPA4ALenB0", 0), 0;
  return CandOf(S, la, lb, T, n, k);
}

int32_t CPICand4B(int32_t S, double la, double lb, int32_t T, int32_t n, int32_t k) {
  using namespace twoarms;
  if (!CandIdxOk(n, k)) return 0;
  if (!iNodeRoom(n > 0 && n < 361 ? n + 12 : 12)) return 0;
  if (la <= 0.01) return PrnLabelNum("ErCPA4BALenA0", 0), 0;
  if (lb <= 0.01) return PrnLabelNum("ErCPA4BALenB0", 0), 0;
  return CandOf(S, la, lb, T, n, k);
}

int TwoArmsOperation(int32_t A, int32_t B, double x, double y, double z, int32_t n, int32_t k) {
  using namespace twoarms;
  if (!LinkOk(A, "TwoArmsOperation") || !LinkOk(B, "TwoArmsOperation") || !iNodeRoom(60)) return 0;
  NodeMark m;
  PrnLabelNum("TAO.ABlkNum=", A);
  TraceNumber("TAO.BBlkNum=", B);
  int32_t T = NewNode(x, y, z), S = AxNode(A, 1), A2 = AxNode(A, 2), A3 = AxNode(A, 3);
  if (NodesEqual(S, T)) {
    PrnLabelNum("Er.TAO.A0EQBTip ", 0);
    return 0;
  }
  int32_t C = CPICand(A, B, T, n, k);
  if (C <= 0) {
    PrnLabelNum("NotERTwoArmsOpeCandPoi ", 0);
    return 0;
  }
  int32_t E = ElbowOfCand(S, T, A3, A2, C, A, kMsgTAO);
  if (E < 0) return 0;
  PrnLabelNum("TAO.Cwcs=", 0);
  ShowNodeTrace(E);
  MB5PHead(A, S, A2, A3, E);
  LocateArms(A);
  int32_t B1 = AxNode(B, 1), B2 = AxNode(B, 2), B3 = AxNode(B, 3);
  if (B3 < 0) return 0;
  MB5PHead(B, B1, B2, B3, T);
  LocateArms(B);
  PrnText("TAO.A5wcs=");
  PrnLabelNum("TAO.B2.A5wcs=", 0);
  return 1;
}

namespace twoarms {

// The common end of the stepwise forms: the angles of A's turn to the elbow.
int StWAngles(int32_t S, int32_t A2, int32_t A3, int32_t E) {
  if (E < 0) return 0;
  PoiAnglesInAxis(S, A2, A3, E);
  return 1;
}

}  // namespace twoarms

int TwoArmsOperationStW(int32_t A, int32_t B, double x, double y, double z, int32_t n, int32_t k) {
  using namespace twoarms;
  if (!LinkOk(A, "TwoArmsOperationStW") || !LinkOk(B, "TwoArmsOperationStW") || !iNodeRoom(60)) return 0;
  NodeMark m;
  int32_t T = NewNode(x, y, z), S = AxNode(A, 1), A2 = AxNode(A, 2), A3 = AxNode(A, 3);
  if (NodesEqual(S, T)) return PrnText("Er.TAO.A0EQBTip "), 0;
  int32_t C = CPICand(A, B, T, n, k);
  if (C <= 0) return PrnLabelNum("NotErTwoArmsOpeCandPoiStW ", 0), 0;
  return StWAngles(S, A2, A3, ElbowOfCand(S, T, A3, A2, C, A, kMsgStW));
}

int TwoArmsOperation4(int32_t A, int32_t B, double x, double y, double z, int32_t p, int32_t n, int32_t k) {
  using namespace twoarms;
  if (!LinkOk(A, "TwoArmsOperation4") || !LinkOk(B, "TwoArmsOperation4") || !AxPoiInRange(p, "TwoArmsOperation4") ||
      !iNodeRoom(60))
    return 0;
  NodeMark m;
  int32_t T = NewNode(x, y, z), S = AxNode(A, 1), A2 = AxNode(A, 2), A3 = AxNode(A, 3);
  if (NodesEqual(S, T)) return PrnText("Er.TAO4.A0EQBTip "), 0;
  int32_t C = CPICand4(A, B, T, p, n, k);
  if (C <= 0) return PrnLabelNum("NotERTwoArmsOpeCandPoiStW4o ", 0), 0;
  return StWAngles(S, A2, A3, ElbowOfCand(S, T, A3, A2, C, A, kMsg4));
}

int TwoArmsOperation4B(int32_t A, int32_t b, double x, double y, double z, double ra, double rb, int32_t n,
                       int32_t k) {
  using namespace twoarms;
  if (!LinkOk(A, "TwoArmsOperation4B") || !AxPoiInRange(b, "TwoArmsOperation4B") || !iNodeRoom(60)) return 0;
  NodeMark m;
  int32_t T = NewNode(x, y, z), S = AxNode(A, 1), Ab = AxNode(A, b), A3 = AxNode(A, 3), A2 = AxNode(A, 2);
  if (NodesEqual(S, Ab)) return PrnText("Er.TAO4B.A0EQBTip "), 0;
  {
    int32_t keep = rgh;
    int on = NodeCloserThan(S, Ab, A3, rgPoiTol);
    rgh = keep;
    if (on) return PrnText("Er.TAO4B.SinglrA0EQBTip "), 0;
  }
  int32_t C = CPICand4B(S, ra, rb, T, n, k);
  if (C <= 0) return PrnLabelNum("NotERTwoArmsOpeCandPoiStW4B ", 0), 0;
  int32_t E = ElbowOfCand(S, T, A3, Ab, C, A, kMsg4B);
  TraceErrNl("WrNotERButAnxChangedAftTestTrnsltrPart09SEP8D", 0);
  return StWAngles(S, A2, A3, E);
}

int TwoArmsOpe(UL a, UL b, double x, double y, double z, int32_t n, int32_t k) {
  int32_t A = BlockNumberOf(a), B = BlockNumberOf(b);
  if (A <= 0) return PrnText("Er.TAOABlkNum0 "), 0;
  if (B <= 0) return PrnText("Er.TAOBBlkNum0 "), 0;
  return TwoArmsOperation(A, B, x, y, z, n, k);
}

int ArmAxisToPoi(int32_t blk, int32_t P, int32_t F, double d) {
  using namespace twoarms;
  if (!BlkInRange(blk, "ArmAxisToPoi") || !NodeInRange(P, "ArmAxisToPoi") || !NodeInRange(F, "ArmAxisToPoi") ||
      !NodeInRange(F + 3, "ArmAxisToPoi") || !iNodeRoom(20))
    return 0;
  int32_t o = AxNode(blk, 1), a = AxNode(blk, 2), c = AxNode(blk, 3);
  int32_t L = WcsPoiToLcs(o, a, c, P, 1);
  if (L < 0) return 0;
  const double off[4][2] = {{d, 0}, {0, d}, {-d, 0}, {0, -d}};
  double l[3] = {NodeArea[L][0], NodeArea[L][1], NodeArea[L][2]};
  for (int i = 0; i < 4; i++) {
    int32_t q = NewNode(l[0], l[1] + off[i][0], l[2] + off[i][1]);
    int32_t w = LcsPoiToWcs(o, a, c, q, 1);
    if (w < 0) return 0;
    CopyNode(w, F + i);
  }
  return 4;
}

int32_t PrePalmTArm(UL palm, int32_t P, UL a, UL b, int32_t c, double d) {
  int32_t pb = BlockNumberOf(palm), A = BlockNumberOf(a), B = BlockNumberOf(b);
  if (pb <= 0 || A <= 0) return PrnText("Er.PPTABlkNum0 "), 0;
  if (B <= 0) return PrnText("Er.PPTBBlkNum0 "), 0;
  if (!NodeInUse(P, "PrePalmTArm") || !iNodeRoom(80)) return 0;
  NodeMark m;
  int32_t F = rgh;
  for (int i = 0; i < 40; i++) NewNodeNum();
  ArmAxisToPoi(pb, P, F, d);
  char msg[40];
  for (int i = 1; i <= 4; i++) {
    snprintf(msg, sizeof msg, "PPT.J=%ld", (long)(F + i - 1));
    PrnText(msg);
    ShowNode(F + i - 1);
    if (i == c) {
      const double* q = NodeArea[F + i - 1];
      TwoArmsOperation(A, B, q[0], q[1], q[2], rbPPTCandNum, rbPPTCandIdx);
    }
  }
  return F;
}

// ---------------------------------------------------------------------------
// The self-test world and the traces of the arm checks.

int TwoArmsTestWorld() {
  rbTestWorldWord = 0;
  ResetGeoState();
  SetBlkAxisPoi(1, 1, 0, 0, 0);
  SetBlkAxisPoi(1, 2, 1, 1, 0);
  SetBlkAxisPoi(1, 3, -1, 1, 0);
  int32_t P = NewNode(0, 100, 100);
  int32_t F = NewNodeNum();
  for (int i = 1; i < 4; i++) NewNodeNum();
  if (P < 0 || F < 0 || F + 3 >= rgh) return 0;
  int r = ArmAxisToPoi(1, P, F, 10);
  char msg[32];
  snprintf(msg, sizeof msg, "n=%ld ", (long)r);
  PrnText(msg);
  for (int i = 0; i < 4; i++) ShowNode(F + i);
  // The nodes stay taken: the caller looks at them.
  return r == 4 ? F : 0;
}

namespace twoarms {

double AxDist(int32_t a, int32_t p, int32_t b, int32_t q) {
  double d[3];
  SubVec(rbAxis[b][q], rbAxis[a][p], d);
  return std::sqrt(DotVec(d, d));
}

// The block of a name word, or 0 with a trace line.
int32_t BlockOfName(const char* name, const char* where) {
  int32_t b = BlockNumberOf(WordCode(name));
  if (b <= 0) {
    std::string tag = std::string("Er") + where + ".NoBlk." + name;
    TraceErrNl(tag.c_str(), 0);
  }
  return b;
}

void TraceAxPoi(int32_t blk, int32_t p) {
  NodeMark m;
  int32_t n = AxNode(blk, p);
  if (n >= 0) ShowNodeTr(n);
}

}  // namespace twoarms

int TrShowDistOf2Blks(int32_t i, int32_t j, int32_t label) {
  using namespace twoarms;
  if (!BlkInRange(i, "TrShowDistOf2Blks") || !BlkInRange(j, "TrShowDistOf2Blks")) return 0;
  TraceErrNl("TrShowDistOf2Blks", label);
  TraceErr("v1=", BlkLen(i, 5));
  TraceErr("v2=", AxDist(i, 5, j, 1));
  TraceErrNl("BLK1", i);
  TraceAxPoi(i, 1);
  TraceAxPoi(i, 5);
  TraceErrNl("BLK2", j);
  TraceAxPoi(j, 1);
  for (int32_t b : {i, j}) {
    TraceErrNl("BlkNum=", b);
    TraceErr("LowerBlk=", rbLowerBlk[b]);
    TraceErr("p=", rbLowerAxis[b]);
  }
  TraceErrNl("TrShowLowerBlkAxis", 0);
  return 1;
}

int TrCheckRB4Length() {
  using namespace twoarms;
  int32_t b = BlockOfName("RB4", "TrCheckRB4Length");
  if (b <= 0) return 0;
  double len = BlkLen(b, 5);
  TraceErrNl("Tr1LengthRB4=", len);
  if (len > 799 && len < 801) return 1;
  TraceErr("RB4BlkNum=", b);
  TraceErr("Tr1Not800 ", 0);
  return 0;
}

int TrCheckRB4RB5Joint() {
  using namespace twoarms;
  int32_t a = BlockOfName("RB4", "TrCheckRB4RB5Joint"), b = BlockOfName("RB5", "TrCheckRB4RB5Joint");
  if (a <= 0 || b <= 0) return 0;
  double d = AxDist(a, 5, b, 1);
  TraceErrNl("Tr1LengthRB4p5RB5p1=", d);
  if (d < 1) return 1;
  TraceErr("RB4BlkNum=", a);
  TraceErr("RB5BlkNum=", b);
  TraceErr("Tr1NotZero ", 0);
  return 0;
}
