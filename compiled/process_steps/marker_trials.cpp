// Arm trials toward marker blocks: a marker is placed next to an object, the
// markers are moved, and the arm trials of each object toward its marker run
// in a fixed order; the first failed trial ends the sequence with its
// message and result. The held object rides along with its holder through
// the carry pair of words around the trials; the point the first of them
// hands out is deleted by the second, or here when a trial fails first.
#include "compiled/captioned_sequences/captioned_sequences.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/engine_glue/engine_glue.h"
#include "compiled/library/library.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace marker_trials {

using namespace library;

constexpr UL kHolder = 444077, kCarried = 443202, kMarkerZ = 120186, kWatched = 474538;

// One arm trial of an object toward its marker: the two step cells, the cell
// its failure answers with, the message word and kind cell shown then, and
// the result cell of the sequence it ends. `second` picks the second object
// and its marker; `sixth` is a cell for the trial's last argument, or 0 to
// hand on the sequence's mode.
struct Trial {
  bool second;
  UL c1, c2, sixth, fail, msg, kind, result;
};

// The objects, markers and last marker arguments of a run of trials.
struct Pair {
  double obj[2], marker[2], k[2];
};

// Runs trials [from, to) of t; true when one fails, with its result in r.
inline bool RunTrials(const Trial* t, int from, int to, const Pair& p, double mode, double& r) {
  for (int i = from; i < to; i++) {
    const int s = t[i].second ? 1 : 0;
    const double sixth = t[i].sixth ? oVC(t[i].sixth) : mode;
    const double x = sf53083(p.obj[s], p.marker[s], p.k[s], oVC(t[i].c1), oVC(t[i].c2), sixth);
    if (Eq(x, oVC(t[i].fail))) {
      sf35851(t[i].msg, oVC(t[i].kind));
      r = oVC(t[i].result);
      return true;
    }
  }
  return false;
}

// Writes the X, Y and Z of axis point i + j of object o's block as reals.
inline void TraceAxis(double o, UL i, UL j) {
  sfGetAxisXYZ(Get(o, kBlockNumber), oVC(i), oVC(j));
  sfTrReal(sfResX());
  sfTrReal(sfResY());
  sfTrReal(sfResZ());
}

inline bool TraceOn(UL cell) { return Eq(g87910, oVC(cell)); }

// The list of carried objects, hung on its holder for the carry word.
inline double CarryStart(double held, double holder, double r) {
  sf21422(held, kHolder, holder);
  Values(kScene, kCarried, r);
  return sf30663(r);
}

// The scene set-up step under mode cell c.
inline void SceneStep(UL c) {
  g634019 = oVC(c);
  sf46885();
}

// The trace of an object, its marker and their relation, after the trials.
inline void TraceMarker(double a, double m, double k, UL i, UL j) {
  sfTrWord(659868);
  TraceAxis(a, i, j);
  sf46844(a);
  sf46855(a, m);
  sf46878(a, m, k);
  sfTrWord(668542);
  sf46844(m);
}

constexpr Trial kCarryTrials[4] = {
    {false, 671062, 668773, 0, 668595, 667475, 672906, 655703},
    {false, 663716, 668042, 0, 670442, 665291, 668674, 659720},
    {true, 671991, 667030, 0, 666545, 668019, 665089, 669156},
    {true, 665559, 671023, 0, 671921, 664691, 668050, 668067},
};
constexpr Trial kOtherTrials[4] = {
    {false, 667176, 673508, 0, 666892, 668792, 668520, 667181},
    {true, 668473, 661781, 0, 665635, 668692, 668845, 668642},
    {false, 671723, 669824, 0, 666631, 671901, 665816, 669748},
    {true, 667406, 671424, 0, 672012, 671821, 672501, 666881},
};
constexpr Trial kSideCarryTrials[4] = {
    {false, 675361, 675363, 675375, 675394, 675413, 675415, 675434},
    {false, 675444, 675452, 675469, 675476, 675495, 675497, 675504},
    {true, 675523, 675528, 675536, 675550, 675568, 675572, 675605},
    {true, 675620, 675630, 675652, 675668, 675682, 675691, 675708},
};
constexpr Trial kSideOtherTrials[4] = {
    {false, 675761, 675771, 0, 675779, 675809, 675811, 675819},
    {true, 675828, 675835, 0, 675849, 675868, 675879, 675887},
    {false, 675906, 675937, 0, 675951, 675955, 675946, 675940},
    {true, 675930, 675933, 0, 675916, 675918, 675917, 675884},
};

}  // namespace marker_trials

double sf46982(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8, double v9) {
  VORN_ENTER(marker_trials, 46982, v1, v2, v3, v4, v5, v6, v7, v8, v9);
  const double R = Ring();
  const double d = sfminus(oVC(667531), v5);
  if (TraceOn(671542)) {
    sfTrCRLF();
    sfTrWord(668200);
    TraceAxis(v3, 668498, 661695);
    sf46844(v3);
    sfTrWord(667931);
    TraceAxis(kWatched, 668106, 669544);
  }
  const double A = sf46919(v3, oVC(665739), oVC(673571), oVC(671967), kMarkerZ, oVC(670917), v7);
  if (TraceOn(670292)) {
    sfTrCRLF();
    sfTrWord(654865);
    sf46844(A);
  }
  const double B = sf46919(v2, oVC(665739), oVC(672076), oVC(667940), kMarkerZ, oVC(672221), v8);
  sf30518(v4, d, v6, A);
  sf30518(v4, d, v6, B);
  const Pair pair{{v3, v2}, {A, B}, {v7, v8}};
  double r = 0.0;
  if (Eq(v9, oVC(667156))) {
    const double p = CarryStart(v1, v2, R);
    if (RunTrials(kCarryTrials, 0, 4, pair, v9, r)) {
      Delete(v1, kHolder, v2);
      DropPoint(p);
    } else {
      if (TraceOn(669799)) {
        sfTrCRLF();
        sfTrWord(660729);
        TraceMarker(v3, A, v7, 669112, 669498);
      }
      sf30672(R, p);
      Delete(v1, kHolder, v2);
      if (TraceOn(668737)) {
        sfTrCRLF();
        sfTrWord(669631);
        TraceAxis(kWatched, 672804, 671799);
      }
      r = oVC(664770);
    }
  } else {
    const double p = CarryStart(v1, v2, R);
    Delete(v1, kHolder, v2);
    bool failed = RunTrials(kOtherTrials, 0, 2, pair, v9, r);
    if (!failed) {
      SceneStep(670431);
      failed = RunTrials(kOtherTrials, 2, 4, pair, v9, r);
    }
    if (failed) DropPoint(p);
    else {
      SceneStep(667601);
      if (TraceOn(667760)) {
        sfTrCRLF();
        sfTrWord(671926);
        sfTrWord(664925);
        TraceMarker(v3, A, v7, 667465, 671881);
      }
      sf21422(v1, kHolder, v2);
      sf30672(R, p);
      Delete(v1, kHolder, v2);
      if (TraceOn(671971)) {
        sfTrCRLF();
        sfTrWord(669631);
        TraceAxis(kWatched, 660330, 669281);
      }
      r = oVC(667825);
    }
  }
  sf36859(A, v3, v7);
  sf36859(B, v2, v8);
  sDSR();
  Drop(R);
  return r;
}

double sf53304(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_ENTER(marker_trials, 53304, v1, v2, v3, v4, v5, v6, v7, v8);
  if (GeReal(v5, oVC(666957))) {
    sf35851(675073, oVC(675075));
    return Leave(oVC(675080));
  }
  const double R = Ring();
  const double A = sf46919(v3, oVC(675090), oVC(675095), oVC(675100), kMarkerZ, oVC(675105), v6);
  const double B = sf46919(v2, oVC(675090), oVC(675110), oVC(675115), kMarkerZ, oVC(675128), v7);
  const double P = sf31484(v2, oVC(675153), oVC(675174));
  const double Q = sfNewPoi(sfPoiX(P), oVC(675234), sfPoiZ(P));
  sf35772(B, P, Q, v4);
  DropPoint(P);
  DropPoint(Q);
  const double d = sfminus(oVC(675260), v5);
  sf30518(oVC(675267), d, oVC(675275), A);
  sf30518(oVC(675305), d, oVC(675317), B);
  const Pair pair{{v3, v2}, {A, B}, {v6, v7}};
  double r = 0.0;
  const bool carry = Eq(v8, oVC(675350));
  if (carry) {
    const double p = CarryStart(v1, v2, R);
    if (RunTrials(kSideCarryTrials, 0, 4, pair, v8, r)) {
      Delete(v1, kHolder, v2);
      DropPoint(p);
    } else {
      sf30672(R, p);
      Delete(v1, kHolder, v2);
      r = oVC(675715);
    }
  } else {
    const double p = CarryStart(v1, v2, R);
    Delete(v1, kHolder, v2);
    bool failed = RunTrials(kSideOtherTrials, 0, 2, pair, v8, r);
    if (!failed) {
      SceneStep(675902);
      failed = RunTrials(kSideOtherTrials, 2, 4, pair, v8, r);
    }
    if (failed) DropPoint(p);
    else {
      SceneStep(675894);
      sf21422(v1, kHolder, v2);
      sf30672(R, p);
      Delete(v1, kHolder, v2);
      r = oVC(675883);
    }
  }
  sf36859(A, v3, v6);
  sf36859(B, v2, v7);
  if (carry && TraceOn(675725)) {
    sfTrCRLF();
    sfTrWord(669631);
    TraceAxis(kWatched, 675733, 675754);
  }
  sDSR();
  Drop(R);
  return r;
}

double sf46960(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_ENTER(marker_trials, 46960, v1, v2, v3, v4, v5, v6, v7, v8);
  const double lift = oVC(667403);
  const double A = sf46919(v1, oVC(667528), oVC(667653), oVC(667778), lift, oVC(668303), v6);
  const double n = Get(v2, kBlockNumber);
  if (Eq(n, oVC(668928))) return Leave(oVC(669328));
  sfGetAxisXYZ(n, oVC(669578), oVC(669703));
  const double px = sfplus(sfResX(), v3), py = sfplus(sfResY(), v4), pz = sfplus(sfResZ(), v5);
  sfGetAxisXYZ(Get(A, kBlockNumber), oVC(669878), oVC(670078));
  sf30518(sfminus(px, sfResX()), sfminus(sfminus(py, sfResY()), lift), sfminus(pz, sfResZ()), A);
  sf53083(v1, A, v6, oVC(670703), oVC(670878), v8);
  if (!Eq(v8, oVC(671103))) SceneStep(671253);
  sf53083(v1, A, v6, oVC(671478), oVC(671603), v8);
  if (!Eq(v8, oVC(671978))) SceneStep(671778);
  if (TraceOn(671653)) {
    sfTrCRLF();
    sfTrWord(670553);
    TraceAxis(v1, 671278, 670903);
    sf46844(v1);
    sfTrWord(669453);
    TraceAxis(A, 670528, 670128);
    sf46844(A);
  }
  sf36859(A, v1, v6);
  return Leave(oVC(669178));
}

double sf46907(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8, double v9) {
  VORN_ENTER(marker_trials, 46907, v1, v2, v3, v4, v5, v6, v7, v8, v9);
  sPVb424();
  double r = sf37484(v1, v2, v3, oVC(671331));
  if (Eq(r, oVC(671356))) {
    sf35851(671421, oVC(671431));
    sPVb426();
    return Leave(oVC(671456));
  }
  if (Eq(v9, oVC(671481))) sf46971(v1);
  else sf37454(v1, v7, v8, oVC(671506));
  r = sf37484(v4, v5, v6, oVC(671531));
  if (Eq(r, oVC(671596))) {
    sf35851(671721, oVC(671731));
    sPVb426();
    return Leave(oVC(671796));
  }
  if (Eq(v9, oVC(672036))) {
    sf46971(v4);
    sPVb426();
    return Leave(oVC(672111));
  }
  const double e = sf37454(v4, v7, v8, oVC(672141));
  sPVb426();
  return Leave(e);
}
