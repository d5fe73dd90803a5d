// The staged set-up of the derivation records: each call does the part of
// the work that its call counter (TLan global 90275) selects. One count
// defines six group records and the links of object 198834 to them, two later
// counts change the mode global 90647 (the second also removes two of those
// links), and from a final count on the word does nothing at all. What a
// stage stores stays in the store.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

double sf27969() {
  VORN_ENTER(library, 27969);
  const double last = oVC(325229), first = oVC(324560), second = oVC(325384), third = oVC(325289);
  const double kA = oVC(322687), kB = oVC(326031), kC = oVC(317105), kD = oVC(324726), kE = oVC(322552);
  const double kF = oVC(327355), mode1 = oVC(327782), mode2 = oVC(322531), mode3 = oVC(320453);
  const double step = oVC(10289);
  if (!Eq(g90275, last)) {
    sfTrCRLF();
    sfTrCRLF();
    sfTrWord(327362);
    sfTrNum(g90275);
    sfTrCRLF();
    double M = Ring();
    sfApndVal(135140, M);
    if (Eq(g90275, first)) {
      Store(327692, 135140, 198834);
      Store(327692, 108574, 181023);
      Store(327692, 325486, 327176);
      Store(327877, 135140, 198834);
      Store(327877, 108574, 181023);
      Store(327877, 327580, 327126);
      sf27940(324477, M, kA);
      sf27940(325906, M, kB);
      sf27940(314928, M, kC);
      sf27940(325486, M, kD);
      sf27940(327580, M, kE);
      Store(198834, 322899, 324477);
      Store(198834, 322989, 325906);
      sf27940(325236, M, kF);
      Store(198834, 326806, 325236);
      g90647 = mode1;
      g90652 = 327176;
    }
    if (Eq(g90275, second)) {
      Delete(198834, 322899, 324477);
      Delete(198834, 322989, 325906);
      g90647 = mode2;
    }
    if (Eq(g90275, third)) g90647 = mode3;
    g90275 = sfplus(g90275, step);
    Drop(M);
  }
  return Leave(0.0);
}
