// Robot bodies, joints and arms: what other subsystems call or read.
//
// The robot code works on the tables of the geometry kernel
// (geometry/geometry.h), with its frames, matrices and inside tests: the
// primitive builder writes solids into the face table and sets their axis
// frames, and a block is copied with its faces and axes.
#pragma once

#include <cstdint>

#include "geometry/geometry.h"
#include "store/store.h"

// ---------------------------------------------------------------------------
// Primitive solids.
//
// A caller sets the five sizes, calls rbDefPrim with a kind and a block, and
// then moves the block into place. A build appends its faces at rbpfl, owned
// by the block with type 0, ends the table after them and sets the block's
// axis frames 1 and 5 (kinds 12 and 14 set none). Every face faces outward.

extern double rbPrimSize[5];
inline constexpr int SflpMax = 60;
extern double sflp[SflpMax][3];   // the builder's point table
extern int32_t rbilf;             // the face row being filled
extern int32_t rbis;              // the next double of that row
extern int16_t rbCurBlk;          // the owner Rbp records

void SetPrimSize(double a, double b, double c, double d, double e);
int rbDefPrim(int kind, int32_t blk);
void Rbp(int p);
void RbpFace3(int a, int b, int c, int32_t blk);
void RbpFace4(int a, int b, int c, int d, int32_t blk);
void SetSflpPoi(int i, double x, double y, double z);
void SetBlkAxisPoi(int32_t blk, int32_t p, double x, double y, double z);
double DegCos(double x);
double DegSin(double x);
void DelBlk(int32_t blk);
void TrnsRbpf(int32_t from, int32_t to);
void ClearRbpf(int32_t row);
double PutRbpfVal(int32_t f, int32_t i, double v);
int32_t PutRblay(int32_t f, int32_t blk);
int GetRbft(int32_t f);
int PutRbft(int32_t f, int type);
double PolyEndMark();
int RbpfRowLen();
double sflpGetpn(int32_t i, int32_t j);
double sflppn(int32_t i, int32_t j, double v);

// The shape definitions of the kinds that are neither built inside rbDefPrim
// nor kind 14: the number of faces a kind writes (-1 for a kind that has no
// definition), and the definition itself.
int ShapeFaceCount(int kind);
void DefPrimShape(int kind, int16_t blk);

// ---------------------------------------------------------------------------
// Block copy.

int jCopBlk2(int32_t a, int32_t b, int32_t v, int32_t p, int32_t q, double deg, int32_t mode);
int32_t jCopPF(int32_t n, int32_t v, int32_t p, int32_t q, double deg, int32_t mode);
int IfBlkAxisExists(int32_t k, int32_t i);
int RegNewBlkDirect(int32_t k);

// ---------------------------------------------------------------------------
// Blocks changed as solids.
//
// A refused Boolean, cut, division or fillet leaves the face table and the
// block count as it found them; a copy that would not fit copies nothing.

// Copies the vertices of face i over face n and ends them.
void CopyFaceToSlot(int32_t i, int32_t n);
// Block old's faces appended as block nw's, every value shifted by d; 1, or
// 0 when the table has no room for all of them.
int jCopBlk(int32_t old, int32_t nw, double d);
// Every face of block old goes to block nw; 1 when any did.
int RenumBlkFaces(int32_t old, int32_t nw);
int IfFaceVerInBlk(int32_t f, int32_t i, int32_t blk);
// The faces of A and B divided along each other and the chosen parts copied
// to block N: op 0 A minus B, 1 the common part, 2 the union. 1; 0 when the
// blocks do not cross; -1 when the face table has no room.
int BoolBlkFaces(int32_t A, int32_t B, int32_t N, int op);
// The Boolean as a new block (its number), A and B deleted when del is 1;
// 0 when it failed.
int32_t GenNewBoolBlkBy2B(int32_t A, int32_t B, int op, int del);
// Block b without its part on the side of the plane (nodes k1, k2, k3) that
// node e points to; the rest becomes a new block, whose number is the answer
// (0 when the cut was refused).
int32_t CutBlkByPln(int32_t b, int32_t k1, int32_t k2, int32_t k3, int32_t e);
// Block b cut in two by the plane; 1, or 0 when refused.
int DivBlk(int32_t b, int32_t k1, int32_t k2, int32_t k3);
void ShowPoiWork(int32_t i);

// The fillet: the edge P1-P2 of block b cut flat at distance s from it.
struct FilletFaces {
  int32_t edge1 = NotFound, edge2 = NotFound;   // the faces that hold the edge
  int32_t end1 = NotFound, end2 = NotFound;     // the faces that hold one end
  double cut[2][3] = {};                        // the last trimmed edge, P1's end first
};
extern FilletFaces rbFillet;
int Fillet(int32_t b, const double* P1, const double* P2, double s, double tol);
void FindFilletFaces(int32_t blk, const double* P1, const double* P2, double tol);
int CountEdgeEnds(int32_t f, const double* P1, const double* P2, double tol);
int CountPoiInFace(int32_t f, const double* P, double tol);
int ChngFcFilTp(int32_t f, const double* P1, const double* P2, double tol, double s);
int ChngFcFilTpEnd(int32_t f, const double* P, double tol, double s);
int32_t PoiToward(int32_t a, int32_t b, double d);
// 1 when the points differ by at most tol in each of x, y and z.
int NearXYZ(const double* a, const double* b, double tol);

// Edits in place: positive x values shifted or scaled, a vertex replaced,
// a face turned about the axis through two nodes.
void MoveXBlk(int32_t b, double dx);
void EnlargeXBlk(int32_t b, double k);
int ChangePoiBlk(int32_t b, const double* P, const double* Q, double tol);
int ChngFaceRot(int32_t f, int32_t a, int32_t b, double deg);
void BlkVolCen(int32_t b);

// The block files "JAxis.b" and "JAction.b" and their twins "JAxisNw.b" and
// "JActionNw.b" (robot/blockfiles.cpp). A reader checks what it reads before
// any table changes; a damaged file is reported and changes nothing.

inline constexpr int AxRecSize = 1732;   // one "JAxis.b" record
// RbBlksToFile and rbBlkFileMode are the kernel's (geometry/geometry.h).
extern int32_t rbAcFound;                // RAcF in mode 3 met its action code
extern int32_t rbFileBlkMax;             // the largest block number the last RAcF met
extern double iRetValForExeArFunc;

int ApAxF(int32_t blk, int32_t key1, int32_t key2);
int RsAxF(int32_t key1, int32_t key2, int32_t target);
int ApAcF(int32_t blk, int32_t stored, int32_t action, double time, int32_t first, int32_t end);
int RAcF(int32_t blkIn, int32_t action, double time, int32_t first, int32_t newBlk);
int jCopyFile(int32_t n);
void PutNumToRbBlksToFile(int32_t v, int32_t i);
void SetBlkFileMode(int32_t m);
int ClearJAxisFile();
int ClearJAxisNwFile();
int ClearJActionFile();
int ClearJActionNwFile();
int ClrAxEtcBlkNum(int32_t b);
int CopyAxEtcBlkNum(int32_t a, int32_t b);
int ClRpA(int32_t first, int32_t end);
int DelBlkRpbf(int32_t first, int32_t end, int32_t blk);
int32_t CopyRpbfArea(int32_t s, int32_t e, int32_t blk, int32_t t, int32_t n);
int32_t CopyRpbfByNew(int32_t blk, int32_t nb, int32_t first, int32_t end, int32_t t);
// The shared error reporters: the label and value in the trace, on the
// current line (TraceErr) or a new one (TraceErrNl).
void TraceErr(const char* label, double v);
void TraceErrNl(const char* label, double v);

// ---------------------------------------------------------------------------
// The motion file "JFAM2.txt" (robot/motionfile.cpp).

extern UL FAM2Name;   // the active motion name: number register 16, rounded
extern int32_t iF2FAM2Code, iF2Name, iF2Blk, iF2Ax;   // the fields of the statement being replayed
extern double iF2t, iF2Deg, iF2Velo, iF2Sw;

int ClrFM2();
int iStrToF2(const char* text);
int ApndF2End();
int ApndF2(UL name, double t, UL blk, int32_t axis, double deg, double velo, double sw);
int ApndF2Camera();
int DoFAM2(UL name, int32_t level);
int DoF2Line(UL name);
// Traces the characters of the first statement of "JFAM2.txt"; 0 (traced)
// when the file cannot be read.
int iDoFAM3();
void DoF2TRRB(UL blk, int32_t axis, double deg, double velo);
int jCopAx(int32_t w, int32_t b, int32_t c, int32_t d);
// The number of the menus' tables the scene snapshot packs (15: seven
// register tables, the string registers, four answer-array save areas and
// three words of the scroll board).
int RegistersInSnapshot();
// The number of the primitive builder's working values it packs (4).
int BuilderInSnapshot();
// Missing verbs are named once per run; tests start over with this.
void ForgetMissingFAM2Verbs();

// ---------------------------------------------------------------------------
// Arm kinematics (robot/arms.cpp). An arm chain is a table of points;
// segment i runs from point i - 1 to point i. Nodes follow the
// mark-and-release rule of the kernel.

inline constexpr int VecAngSlots = 24;
extern int32_t rbArmColSeg;                 // the segment ArmCol found a face in, 0 none
extern double rbVecAngA[VecAngSlots], rbVecAngB[VecAngSlots];   // radians, 0 to 2 pi

int32_t ArmCol(const double (*chain)[3], int npts, uint32_t count, int32_t blk);
int IfVecAlongFaceNormal(int32_t f, double x1, double y1, double z1, double x2, double y2, double z2);
double jCalcTh(const double (*chain)[3], int npts, int32_t f, int32_t i);
double jArmPowToX(double n, double x, double y, double z, int32_t f, double th, double L, double k1, double k2);
int32_t GABC(int32_t a, int32_t b, int32_t c);
double GetCIn2Links(int32_t A, int32_t B, double ra, double rb, int32_t out);
int CirclePois6(double r, int32_t c, int32_t first);
void CNMr(int32_t a, int32_t b, int32_t c, int32_t d);
int VecAngles(int32_t node, int32_t slot);
void PoiAnglesInAxis(int32_t o, int32_t x, int32_t y, int32_t p);
int PoiAnglesInBlkAxis(int32_t blk, double x, double y, double z);
void LineYAtX(double x, double x1, double y1, double x2, double y2, int32_t sw);
void LineXAtY(double y, double x1, double y1, double x2, double y2, int32_t sw);

// ---------------------------------------------------------------------------
// Palm orientation (robot/palms.cpp).

int MB5PHead(int32_t blk, int32_t o, int32_t x, int32_t y, int32_t target);
// 1 done; 2 no palm block; 3 no object centre; 4 no object block; 5 no roll.
int PalmOri(UL palm, UL object);
int PalmOri12StW(UL palm, UL object);
int PalmOri3StW(UL palm, UL object);
// The signed roll (degrees, in (-180, 180]) about o->x that turns y - o
// towards e; 1000000 when there is none.
double GRDB0(int32_t o, int32_t x, int32_t y, int32_t d, int32_t e);
void SetPalmOnce();
void SetAimPoi(double x, double y, double z);

// ---------------------------------------------------------------------------
// Two-arm operations (robot/twoarms.cpp). 1 done, 0 not (reported; nothing
// moved).

int CPTAD(double h, int32_t centre, int32_t n, int32_t k, int32_t first);
int32_t CPICand(int32_t A, int32_t B, int32_t T, int32_t n, int32_t k);
int32_t CPICand4(int32_t A, int32_t B, int32_t T, int32_t p, int32_t n, int32_t k);
int32_t CPICand4B(int32_t S, double la, double lb, int32_t T, int32_t n, int32_t k);
int TwoArmsOperation(int32_t A, int32_t B, double x, double y, double z, int32_t n, int32_t k);
int TwoArmsOperationStW(int32_t A, int32_t B, double x, double y, double z, int32_t n, int32_t k);
int TwoArmsOperation4(int32_t A, int32_t B, double x, double y, double z, int32_t p, int32_t n, int32_t k);
int TwoArmsOperation4B(int32_t A, int32_t b, double x, double y, double z, double ra, double rb, int32_t n, int32_t k);
int TwoArmsOpe(UL a, UL b, double x, double y, double z, int32_t n, int32_t k);
int ArmAxisToPoi(int32_t blk, int32_t P, int32_t F, double d);
int32_t PrePalmTArm(UL palm, int32_t P, UL a, UL b, int32_t c, double d);
// The self-test world: the geometry reset, block 1's first frame turned 45
// degrees about z, and the four points about (0, 100, 100) that
// ArmAxisToPoi gives; the first of the four nodes (they stay taken), or 0.
int TwoArmsTestWorld();
// Point p in the frame of a, b, c on the window drawing's matrix rbe2 (switch
// 1 builds it first from a, b, c; rbe is not touched): a new node, -1 when a
// node is out of range.
int32_t WcsPoiToLcs2(int32_t a, int32_t b, int32_t c, int32_t p, int sw);
// Trace dumps of two blocks' ends and lower links, and the checks of the
// robot model's upper arm ("RB4", 800 long) and elbow joint (RB4's point 5 on
// RB5's point 1): 1 when the check holds, 0 when not or a block is missing.
int TrShowDistOf2Blks(int32_t i, int32_t j, int32_t label);
int TrCheckRB4Length();
int TrCheckRB4RB5Joint();

// ---------------------------------------------------------------------------
// Laying the robot and the grasp-point search (robot/laying.cpp).

inline constexpr int LaySlideMax = 20;   // slides of one LayRobo before it gives up
int32_t GCP(int32_t g);
void FNewRot(int32_t N1, int32_t N2, int32_t N3, int32_t C, int32_t P, int32_t G, int32_t U);
int32_t LayRobo(int32_t G, int32_t U, int32_t P);
int LayRoboAtPoi(int32_t G, int32_t U, double x, double y, double z);
double AngleAtNodeDeg(int32_t a, int32_t b, int32_t c);
int SimGCP(int32_t S, int32_t X, int32_t Y, int32_t T, double la, double lb, int32_t l5);
int GetCandPoisInTwoArmsOpe(UL a, UL b, double x, double y, double z, int32_t l5);
int RotBlkTillFingerAng0(UL name, double th);
int SMPBlk(UL nameA, UL nameB, int32_t type, double th);
