// Centre of mass of a set of blocks, and the direction test of a held object.
//
// Each block counts with its mass, its volume times its density: the volume
// stored under 107753 (else the one the engine measured with the block's
// centre), the density stored under 107109 (else a default). The objects the
// blocks carry (421590) are taken into the set once each. sf31915 works on the
// caller's ring and leaves the carried objects in it; sf31858 works on a copy
// of the fixed ring 488321.
#include "compiled/block_axes/block_axes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace mass_centres {

using namespace library;

constexpr double kBlockSet = 488321, kLineA = 245648, kLineB = 247661;

struct MassLits {
  double minVolume, minDensity, sx, sy, sz, w, bound, minuend, density, total, message;
};

// A new point: the centre of mass of the objects of ring r and the objects
// they carry (appended to r).
inline double CentreOfMass(double r, const MassLits& L) {
  sf31190(r);
  double Sx = L.sx, Sy = L.sy, Sz = L.sz, W = L.w;
  Walk(r, [&](double x) {
    sfBlkCenter(x);
    double cx = sfResX(), cy = sfResY(), cz = sfResZ();
    double m = Get(x, kVolume);
    if (sfLtReal(m, L.minVolume), oifret == 1) m = sPVb421();
    if (sfLtReal(m, L.bound), oifret == 1) m = sfminus(L.minuend, m);
    double d = Get(x, kDensity);
    if (sfLtReal(sfAbs(d), L.minDensity), oifret == 1) d = L.density;
    double w = sfmulti(m, d);
    W = sfplus(W, w);
    Sx = sfplus(Sx, sfmulti(cx, w));
    Sy = sfplus(Sy, sfmulti(cy, w));
    Sz = sfplus(Sz, sfmulti(cz, w));
  });
  if (sfLtReal(sfAbs(W), L.minVolume), oifret == 1) {
    sfTrCRLF();
    sf22818(L.message);
    W = L.total;
  }
  return sfNewPoi(sfdiv(Sx, W), sfdiv(Sy, W), sfdiv(Sz, W));
}

}  // namespace mass_centres

double sf31915(double v1) {
  VORN_ENTER(mass_centres, 31915, v1);
  const MassLits L{oVC(485048), oVC(485548), oVC(487014), oVC(488034), oVC(487773), oVC(486288),
                   oVC(484803), oVC(472996), oVC(475858), oVC(489592), 486839};
  return Leave(CentreOfMass(v1, L));
}

double sf31858(double v1) {
  VORN_ENTER(mass_centres, 31858, v1);
  const MassLits L{oVC(485038), oVC(485271), oVC(485496), oVC(488021), oVC(488046), oVC(488071),
                   oVC(488096), oVC(488121), oVC(488146), oVC(488201), 488191};
  double S = Ring();
  sfCpyAry(kBlockSet, S);
  double r7s = CentreOfMass(S, L);
  sDSR();
  Drop(S);
  return r7s;
}

double sf38704(double v1, double v2) {
  VORN_ENTER(mass_centres, 38704, v1, v2);
  const double noRecord = oVC(480549), noAxis1 = oVC(481174), noAxis2 = oVC(483051);
  const double ux = oVC(483226), uy = oVC(483551), uz = oVC(483901), least = oVC(489278);
  double r7s = 103510;
  sfTrCRLF();
  sfTrWord(480299);
  sfTrWord(v1);
  sfTrWord(v2);
  double P = sf31858(v1);
  double f = Get(v1, kHeld);
  bool missing = Eq(f, noRecord) || sfHasPlainVal(f, kAxis1) != 1 || sfHasPlainVal(f, kAxis2) != 1 ||
                 Eq(Get(f, kAxis1), noAxis1) || Eq(Get(f, kAxis2), noAxis2);
  if (missing) {
    sfDelPoi(P);
    return Leave(r7s);
  }
  double M = sf30914(kLineA, kLineB, P);
  double D = sf29683(P, M);
  double U = sfNewPoi(ux, uy, uz);
  double cosine = sfdiv(sf29635(D, U), sfmulti(sf29713(D), sf29713(U)));
  sfDelPoi(P);
  g89029 = cosine;
  sfDelPoi(M);
  sfDelPoi(D);
  sfDelPoi(U);
  if (sfGeReal(cosine, least), oifret != 1) r7s = 90337;
  return Leave(r7s);
}
