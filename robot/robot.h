// Robot bodies, joints and arms: what other subsystems call or read.
//
// The robot code works on the tables of the geometry kernel
// (geometry/geometry.h): the frames and matrices below convert between the
// world, a block's axis frames and a window's view; the primitive builder
// writes solids into the face table and sets their axis frames.
#pragma once

#include <cstdint>

#include "geometry/geometry.h"

// The error reporter of the robot and geometry files, used by other file
// readers too: the label and the value on the screen, then in the trace.
void ReportErrValue(const char* label, double v);

// ---------------------------------------------------------------------------
// Frames and matrices.
//
// A matrix is 3 x 3 doubles stored row by row. Element (j, i) is the dot
// product of axis j of the source frame with axis i of the target frame, and a
// point is converted as a row vector: component i of the result is
// x·m(0, i) + y·m(1, i) + z·m(2, i). The frame of three nodes A, B, C has its
// origin at A, x axis U = unit(B - A), z axis W = unit(U x (C - A)) and y axis
// V = unit(W x U): right-handed, with C in its xy plane on the side of +y.
// A degenerate frame gives the identity matrix.

extern double rbe[9];     // the current conversion matrix
extern double rbeM2[9];   // a frame-to-world matrix kept while rbe is rebuilt
extern double rbeBak[9];  // a plain backup of rbe
extern double rbe2[9];    // the matrix of the window line drawing
extern double rbCos, rbSin;   // the current rotation angle

// Converts p by the matrix m into out (p and out may not overlap).
inline void ConvByMatrix(const double* m, const double* p, double* out) {
  out[0] = p[0] * m[0] + p[1] * m[3] + p[2] * m[6];
  out[1] = p[0] * m[1] + p[1] * m[4] + p[2] * m[7];
  out[2] = p[0] * m[2] + p[1] * m[5] + p[2] * m[8];
}

// Turns p about the x (type 1), y (2) or z (3) axis by the angle of rbCos and
// rbSin, right-handed; any other type copies it.
inline void TurnAboutAxis(const double* p, int type, double* out) {
  const double c = rbCos, s = rbSin;
  switch (type) {
    case 1:
      out[0] = p[0];
      out[1] = p[1] * c - p[2] * s;
      out[2] = p[1] * s + p[2] * c;
      break;
    case 2:
      out[0] = p[2] * s + p[0] * c;
      out[1] = p[1];
      out[2] = p[2] * c - p[0] * s;
      break;
    case 3:
      out[0] = p[0] * c - p[1] * s;
      out[1] = p[0] * s + p[1] * c;
      out[2] = p[2];
      break;
    default:
      out[0] = p[0];
      out[1] = p[1];
      out[2] = p[2];
  }
}

int UnitFrameOf3Nodes(int32_t n);
void RbeOf2Frames(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f);
void RbeOf3Nodes(int32_t a, int32_t b, int32_t c, int dir);
int32_t RbeFrom2Axes(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f);
int32_t Rbconvxyz(int32_t n);
int32_t RbconvxyzM2(int32_t n);
int32_t Rbconvxyz2(int32_t n);
void RbeOf3Nodes2(int32_t a, int32_t b, int32_t c, int dir);
void RbeOf2Frames2(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f);
int32_t LcsPoiToWcs(int32_t a, int32_t b, int32_t c, int32_t p, int sw);
int32_t WcsPoiToLcs(int32_t a, int32_t b, int32_t c, int32_t p, int sw);
int32_t ViewConvNode(int32_t n, int type);
void CopyRbeToM2();
void CopyM2ToRbe();
void CopyRbeToBak();
void CopyBakToRbe();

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
int BlkAxisFrom3Nodes(int32_t blk, int32_t p);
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
// Block copy, volume centre and inside tests.
//
// The faces of a block face outward: (V1 - V0) x (V2 - V0) of a face's first
// three vertices points out of the block. The volume is the sum of the
// pyramids from one apex over the block's faces, and a point lies inside a
// block when it lies, for every face, on the side opposite to that normal or
// in the face's plane.

extern double rbBlkVol;
extern double rbBlkCen[3];
extern double rbFaceArea;
extern double rbFaceCen[3];

int jCopBlk2(int32_t a, int32_t b, int32_t v, int32_t p, int32_t q, double deg, int32_t mode);
int32_t jCopPF(int32_t n, int32_t v, int32_t p, int32_t q, double deg, int32_t mode);
int IfBlkAxisExists(int32_t k, int32_t i);
int RegNewBlkDirect(int32_t k);
int rbBlockVolumeCenter(int32_t k);
void FacePyramid(double x, double y, double z, int32_t f);
void FaceAreaCen(int32_t f);
void TriAreaCen(const double* q0, int32_t f, int32_t k);
int IfPoiInFace(double x, double y, double z, int32_t f);
int IfPoiInFaceBack(double x, double y, double z, int32_t f);
int IfPoiInBlk(double x, double y, double z, int32_t k);
// IfPoiInBlk for a caller that tests many points against one block: faces
// lists the n faces IfPoiInBlk would visit, in its order, and area and cen
// hold what FaceAreaCen gives for each of them. The answer and the words it
// leaves (rbBlkVol, rbBlkCen, rbFaceArea, rbFaceCen) are those of IfPoiInBlk.
int IfPoiInBlkListed(const double* p, const int32_t* faces, int n, const double* area, const double (*cen)[3]);
