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
