// Robot bodies, joints and arms: what other subsystems call or read.
//
// The robot code works on the tables of the geometry kernel
// (geometry/geometry.h), with its frames, matrices and inside tests: the
// primitive builder writes solids into the face table and sets their axis
// frames, and a block is copied with its faces and axes.
#pragma once

#include <cstdint>

#include "geometry/geometry.h"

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
