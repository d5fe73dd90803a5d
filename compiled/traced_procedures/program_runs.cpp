// The run-time programs of the robot parts, one per (part, word), and the
// records that stand for the parts.
//
// A program is ten codes: "(", "(", part, word, "arg1", verb, ")", "ret",
// ")", ";", where the verb is the first object whose 325067 holds 352098. Its
// ProgRec keeps the program word under 154831, the mark 217010, the part
// under 216269 and the word under 217120, and enters ring 90839. The level
// G90695 and the mode word G90637 decide which further records a part gets.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace program_runs {

using namespace library;

constexpr UL kVerbKey = 325067, kOnRec = 356696;
constexpr UL kParam = 108351;

// The twelve fixed rings of the particular parts, in the order they are emptied.
constexpr UL kPartRings[] = {90075, 90082, 90089, 90096, 90103, 90110, 90117, 90126, 90134, 90141, 90148, 90155};

// Runs verb 14216 on the one argument p, as a sentence of its own.
inline void RunProgramVerb(double p) {
  UL s = sMakeRing();
  oANA(p, s);
  oAA(14216, s);
  sCallDVerb(s);
  sVS(s);
  oDelRing(s);
}

// Marks a parameter entry e found by sf21211: 152521 = 108864 and its two numbers.
inline void MarkParameter(double e, double lo, double hi) {
  Store(e, 152521, 108864);
  Store(e, 108824, lo);
  Store(e, 108830, hi);
}

// Gives record x a holder under 99956 with the entries named by the fixed list.
inline void HolderOf(double holder, double x, UL names, double N) {
  sfClearRing(N);
  sfCpyAry(names, N);
  Store(holder, kSecondSort, x);
  sf21137(holder, x, N);
}

}  // namespace program_runs

double sf28593(double v1, double v2, double v3) {
  VORN_ENTER(program_runs, 28593, v1, v2, v3);
  const double done = oVC(360734);
  double r = sfNewRing();
  Store(r, kSecondKind, v1);
  Store(r, kSubject, v3);
  Store(r, kSecond, v2);
  return Leave(done);
}

double sf28613(double v1, double v2, double v3) {
  VORN_ENTER(program_runs, 28613, v1, v2, v3);
  const double done = oVC(360123);
  double r = sfNewRing();
  Store(r, kKind, v1);
  Store(r, kSubject, v3);
  Store(r, kSecond, v2);
  return Leave(done);
}

double sf28603(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(program_runs, 28603, v1, v2, v3, v4, v5);
  (void)v4;
  const double done = oVC(359878);
  double r = sfNewRing();
  Store(r, kSecondKind, v1);
  Store(r, 348652, v5);
  Store(r, kSecond, v2);
  Store(r, 359513, v3);
  return Leave(done);
}

double sf28567(double v1, double v2, double v3, double v4) {
  VORN_ENTER(program_runs, 28567, v1, v2, v3, v4);
  (void)v4;
  const double p357186 = oVC(357186), which = oVC(357246), lo = oVC(357306), hi = oVC(357341);
  double N = Ring();
  for (UL r : kPartRings) sfClearRing(r);
  double m = Get(v1, 354633);
  // One of the three parts with its own program verb: the record X stands for it.
  auto own = [&](double x, UL verbKey, UL names, UL holder) {
    double q = FirstHolder(verbKey, kVerbKey);
    Store(x, kProgram, q);
    HolderOf(holder, x, names, N);
    Store(v1, kStandsFor, x);
    Store(x, kOnRec, kOnRec);
  };
  if (Eq(v1, 336325) && Eq(v2, 314965)) {
    own(356636, 356596, 357401, 356671);
    sfApndVal(356636, 90075);
  } else if (Eq(v1, 356726) && Eq(v2, 314965)) {
    double x = sfNewRing();
    own(x, 356846, 357456, 356926);
    sfApndVal(x, 90082);
    sfApndVal(sf28593(x, 356726, 358334), 90089);
    sfApndVal(sf28613(100969, 356726, 358334), 90096);
  } else if (Eq(v1, 357021) && Eq(v2, 314965)) {
    double x = sfNewRing();
    own(x, 357071, 357476, 357146);
    sfApndVal(x, 90110);
    sfApndVal(sf28593(x, 357021, 358334), 90148);
  } else if (Eq(m, 354767) && Eq(v2, 317068)) {
    Store(v1, kStandsFor, v3);
    Store(v3, kOnRec, kOnRec);
    sfApndVal(v3, 90117);
    HolderOf(357176, v3, 357486, N);
    Store(v1, kStandsFor, v3);
    Store(v3, kOnRec, kOnRec);
    Store(kParam, kAsNumber, kAsNumber);
    double y = sfNewRing();
    Store(y, kSecondKind, v3);
    Store(y, kSubject, 358334);
    Store(y, 320583, 317068);
    Store(y, kParam, p357186);
    double e = sf21211(v3, which, kParam);
    MarkParameter(e, lo, hi);
    sfApndVal(y, 90155);
  }
  Drop(N);
  return Leave(0.0);
}

double sf24284(double v1, double v2, double v3) {
  VORN_ENTER(program_runs, 24284, v1, v2, v3);
  const double n0 = oVC(359948), noVerb = oVC(360323), lvPart = oVC(359593), lvPart2 = oVC(351598);
  const double p360083 = oVC(360083), which = oVC(358504), lo = oVC(359838), hi = oVC(358049);
  const double lvA = oVC(357159), lvB = oVC(363131), ruleArg = oVC(359693), lvRec = oVC(359049);
  const double p337053 = oVC(337053), p358383 = oVC(358383), lvNoCount = oVC(353723), lvCount = oVC(359393);
  const double guard = oVC(357238), step = oVC(10289);
  const double m4 = oVC(349973), m5 = oVC(357578), m6 = oVC(344882), m7 = oVC(359799), m8 = oVC(360403);
  const double m9 = oVC(347848), m10 = oVC(364115), m11 = oVC(359668), m12 = oVC(360208), m13 = oVC(357779);
  double T = Ring(), E = Ring(), F = Ring();
  double n = n0;
  sfPrtWord(361959);
  sfTrWord(361959);
  double o = FirstHolder(352098, kVerbKey);
  if (Eq(o, noVerb)) {
    sf22818(363254);
  } else {
    Walk(v1, [&](double v) {
      Walk(v2, [&](double w) {
        double P = sfNewRing(), R = sfNewRing();
        Store(R, kProgram, P);
        sfTrWord(360484);
        sfTrWord(v);
        sfTrWord(w);
        sfApndVal(R, 90839);
        sfClearRing(T);
        for (double c : {sfLParnCode(), sfLParnCode(), v, w, sfArg1Code(), o, sfRParnCode(), sfRetCode(),
                         sfRParnCode(), sfSemicolonCode()})
          sfApndVal(c, T);
        sfRegProgByAry(P, T);
        Store(R, 217010, 217010);
        Store(R, 216269, v);
        Store(R, 217120, w);
        RunProgramVerb(P);
        if (AtLevel(lvPart) || AtLevel(lvPart2)) {
          sf28567(v, w, R, v3);
          return;
        }
        if (Eq(v, 311469) && Eq(w, 317068) && Eq(g90637, 324979)) {
          sfPrtWord(359438);
          Store(kParam, kAsNumber, kAsNumber);
          Store(325027, kSecondKind, R);
          Store(325027, kSubject, 311469);
          Store(325027, 320583, 317068);
          Store(325027, kParam, p360083);
          sfClearRing(F);
          sfCpyAry(359913, F);
          Store(363894, kSecondSort, R);
          sf21137(363894, R, F);
          double e = sf21211(R, which, kParam);
          MarkParameter(e, lo, hi);
          Store(v, kStandsFor, R);
          Store(R, 360293, 360293);
        } else if (Eq(g90695, lvA) || Eq(g90695, lvB)) {
          sfTrWord(346152);
          if (Eq(v, 311469) && Eq(w, 317068)) {
            double q = FirstHolder(360163, kVerbKey);
            Store(v, kStandsFor, q);
            double r = FirstHolder(346723, kVerbKey);
            double s1 = sfNewRing();
            Store(s1, kSecondKind, q);
            Store(s1, kSecond, v);
            Store(s1, kSubject, 94702);
            double Q = sfNewRing();
            Store(Q, kKind, r);
            double e1 = sfNewRing();
            Store(Q, 108930, e1);
            Store(e1, 100111, kSecond);
            Store(e1, 100236, v);
            double e2 = sfNewRing();
            Store(Q, 108930, e2);
            Store(e2, 100111, kSubject);
            Store(e2, 100236, 315620);
            double s2 = sfNewRing();
            Store(s2, kKind, r);
            Store(s2, kSecond, v);
            Store(s2, kSubject, 315620);
            sf27208(ruleArg, s2, s1);
            sfTrWord(362709);
            sfTrWord(289082);
            sfTrWord(151448);
            sf27192(Q);
          }
        } else if (AtLevel(lvRec)) {
          if (Eq(w, 317068)) {
            Store(v, kStandsFor, R);
            sfTrWord(360218);
            sfTrWord(v);
            double Z = sfNewRing();
            sf27564(Z, R, kParam, p337053, p358383);
          }
        }
        if (AtLevel(lvNoCount)) return;
        if (!library::AtLevelGuarded(lvCount, guard)) return;
        n = sfplus(n, step);
        auto ge = [&](double m) { return sfGeInt(n, m) == 1; };
        bool holder = true;
        if (Eq(g90637, 311214)) {
          holder = false;
        } else if (Eq(g90637, 324925)) {
        } else if (Eq(g90637, 324881) || Eq(g90637, 326271) || Eq(g90637, 327499) || Eq(g90637, 325119) ||
                   Eq(g90637, 324979) || Eq(g90637, 315852)) {
          holder = false;
        } else if ((Eq(g90637, 236501) && ge(m4)) || (Eq(g90637, 236541) && ge(m5)) ||
                   (Eq(g90637, 236621) && ge(m6)) || (Eq(g90637, 236716) && ge(m7)) ||
                   (Eq(g90637, 235016) && ge(m8)) || (Eq(g90637, 227899) && ge(m9)) ||
                   (Eq(g90637, 232534) && ge(m10)) || (Eq(g90637, 234887) && ge(m11)) ||
                   (Eq(g90623, 90631) && ge(m12)) || ge(m13)) {
        } else {
          sf22703(v3, 177189, R);
        }
        if (holder) {
          sfClearRing(E);
          sfCpyAry(358858, E);
          sf24946(R, E);
        }
      });
    });
  }
  sfTrWord(359583);
  sDSR();
  Drop(F);
  Drop(E);
  Drop(T);
  return 0.0;
}
