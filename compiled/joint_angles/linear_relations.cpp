// Linear relations between a target number and an entry value, fitted from
// four samples and kept as experience under the kind of the compared record,
// and the similarity of listed observations that picks the stored sample to
// apply.
//
// A sample holds its target under 108871 and its entries under 157682 (name
// 100111, value 108864); a relation record holds the entry name (108697), its
// form (291547 = 293271, the linear form), the slope (108887) and the
// intercept (108899). The relation records stay in the store.
//
// A divisor of 0 never reaches the division: an entry whose ratios cannot be
// formed is not fitted, and a count or slope of 0 answers as too small.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace linear_relations {

using namespace library;

constexpr double kTarget = 108871, kSampleEntries = 157682;
constexpr double kObservations = 159548, kRelation = 288271, kRelName = 108697, kForm = 291547;
constexpr double kLinear = 293271, kSlope = 108887, kIntercept = 108899, kExperience = 289769;

inline double Abs(double x) { return sf19702(x); }
inline bool Zero(double x) { return sfEqReal(x, 0.0) == 1; }

}  // namespace linear_relations

double sf21541(double v1, double v2) {
  VORN_ENTER(linear_relations, 21541, v1, v2);
  const double none = oVC(292688), flagStart = oVC(292334), skipAll = oVC(294326), skipName = oVC(296102);
  double r7s = none, flag = flagStart;
  double E = Ring();
  Values(v1, kSampleEntries, E);
  Walk(E, [&](double e) {
    if (Eq(flag, skipAll)) return;
    double m = Get(e, kName);
    if (Eq(m, skipName)) return;
    if (Eq(m, v2)) r7s = Get(e, kFound);
  });
  Drop(E);
  return Leave(r7s);
}

double sf21666(double v1) {
  VORN_ENTER_ANSWER(linear_relations, 21666, v1);
  const double least = oVC(288284), rFew = oVC(288159), bestStart = oVC(290720), nameStart = oVC(290970);
  const double formStart = oVC(289449), skipName = oVC(287933), dx2Min = oVC(290199), dx3Min = oVC(290074);
  const double dx4Min = oVC(288832), kMin = oVC(287111), qMin = oVC(290556), qMax = oVC(292448);
  const double qFold = oVC(292348), one = oVC(292023), noName = oVC(292442), rNoFit = oVC(292297);
  if (sfLtInt(sfRingLen(v1), least) == 1) {
    r7s = rFew;
  } else {
    double r[4], y[4], x[4];
    sfTrWord(289009);
    for (int i = 0; i < 4; i++) {
      r[i] = sfNthVal(v1, i + 1);
      sf22805(r[i]);
    }
    double best = bestStart, name = nameStart, form = formStart, m = 0.0, b = 0.0;
    double E = Ring();
    Values(r[0], kSampleEntries, E);
    const double labels[4] = {291841, 293265, 288909, 291216};
    Walk(E, [&](double e) {
      double n = Get(e, kName);
      if (Eq(n, skipName)) {
        sfPrtWord(293016);
        return;
      }
      sfTrWord(288741);
      sfTrWord(n);
      for (int i = 0; i < 4; i++) {
        y[i] = Get(r[i], kTarget);
        x[i] = sf21541(r[i], n);
        sfTrWord(labels[i]);
        sfTrNum(y[i]);
        sfTrNum(x[i]);
      }
      double dy[4], dx[4];
      for (int i = 1; i < 4; i++) {
        dy[i] = sfminus(y[i], y[0]);
        dx[i] = sfminus(x[i], x[0]);
      }
      if (sfLtReal(Abs(dx[1]), dx2Min) == 1 || sfLtReal(Abs(dx[2]), dx3Min) == 1 ||
          sfLtReal(Abs(dx[3]), dx4Min) == 1)
        return;
      if (Zero(dx[1]) || Zero(dx[2]) || Zero(dx[3])) return;
      double k2 = sfdiv(dy[1], dx[1]), k3 = sfdiv(dy[2], dx[2]), k4 = sfdiv(dy[3], dx[3]);
      if (sfLtReal(Abs(k2), kMin) == 1 || Zero(k2) || Zero(k4)) return;
      double q = sfdiv(sfdiv(k3, k2), sfdiv(k4, k2));
      if (sfLtReal(Abs(q), qMin) == 1 || Zero(q)) return;
      if (sfGtReal(q, qMax) == 1) q = sfdiv(qFold, q);
      double dev = sfminus(one, q);
      if (sfLtReal(dev, best) == 1) {
        best = dev;
        name = n;
        form = kLinear;
        m = k2;
        b = sfminus(y[0], sfmulti(k2, x[0]));
      }
    });
    Drop(E);
    if (Eq(name, noName)) {
      r7s = rNoFit;
    } else if (Eq(form, kLinear)) {
      double rel = sfNewRing();
      sfTrWord(291882);
      sfTrNum(m);
      sfTrNum(b);
      sf22805(name);
      if (CodeOf(rel) != 0) {
        Store(rel, kRelName, name);
        Store(rel, kForm, kLinear);
        Store(rel, kSlope, m);
        Store(rel, kIntercept, b);
      }
      r7s = rel;
    }
  }
  return Leave(r7s);
}

double sf21728(double v1, double v2) {
  VORN_ENTER_ANSWER(linear_relations, 21728, v1, v2);
  const double noKind = oVC(294777), rNoKind = oVC(296251), noRel = oVC(296276), rNoRel = oVC(296301);
  const double noSample = oVC(296326), rNoSample = oVC(296371), done = oVC(296884);
  double kC = Get(v1, 108574);
  if (Eq(kC, noKind)) {
    r7s = rNoKind;
  } else if (double rel = sf21666(v2); Eq(rel, noRel)) {
    r7s = rNoRel;
  } else if (double s1 = First(v2); Eq(s1, noSample)) {
    r7s = rNoSample;
  } else {
    Store(kC, kExperience, s1);
    sf21422(s1, kRelation, rel);
    sfTrWord(296881);
    sfTrNum(s1);
    sfTrNum(rel);
    r7s = done;
  }
  return Leave(r7s);
}

double sf21674(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(linear_relations, 21674, v1, v2, v3, v4);
  const double noA = oVC(295115), noB = oVC(295120), rNoKind = oVC(295125), rOther = oVC(295130);
  const double noOa = oVC(295135), rNoOa = oVC(295146), noOb = oVC(295151), rNoOb = oVC(295168);
  const double listed = oVC(295173), rUnlisted = oVC(295206), spanA = oVC(295239), rSpanA = oVC(295244);
  const double spanB = oVC(295258), rSpanB = oVC(295275), one = oVC(295287), least = oVC(295294);
  const double rLow = oVC(295315);
  double ka = Get(v1, 161039), kb = Get(v2, 161039);
  double e1 = sfEqint(ka, noA), e2 = sfEqint(kb, noB);
  if (sfOr(e1, e2) == 1) {
    r7s = rNoKind;
  } else if (!Eq(ka, kb)) {
    r7s = rOther;
  } else {
    double oa = FirstHolder(ka, 125413), ob = 0.0;
    if (Eq(oa, noOa)) {
      sfPrtWord(295144);
      r7s = rNoOa;
    } else if (Eq(ob = FirstHolder(kb, 125413), noOb)) {
      sfPrtWord(295165);
      r7s = rNoOb;
    } else if (Eq(v3, listed) && sfNot(sfIsMember(ka, v4)) == 1) {
      r7s = rUnlisted;
    } else {
      double xa = Get(v1, 108854), xb = Get(v2, 108854);
      double ua = Get(oa, 108876), la = Get(oa, 108881), ub = Get(ob, 108876), lb = Get(ob, 108881);
      double wa = sfminus(ua, la), wb = sfminus(ub, lb);
      if (sfLtReal(Abs(wa), spanA) == 1 || Zero(wa)) {
        r7s = rSpanA;
      } else if (sfLtReal(Abs(wb), spanB) == 1 || Zero(wb)) {
        r7s = rSpanB;
      } else {
        double na = sfdiv(sfminus(xa, la), wa), nb = sfdiv(sfminus(xb, lb), wb);
        double sim = Abs(sfminus(one, Abs(sfminus(na, nb))));
        r7s = sfLtReal(sim, least) == 1 ? rLow : sim;
      }
    }
  }
  return Leave(r7s);
}

double sf21683(double v1, double v2, double v3, double v4) {
  VORN_ENTER(linear_relations, 21683, v1, v2, v3, v4);
  const double sumStart = oVC(288358), countStart = oVC(289513), step = oVC(10289), least = oVC(286935);
  const double rFew = oVC(291163);
  double sum = sumStart, count = countStart;
  Walk(v1, [&](double x) {
    count = sfplus(count, step);
    Walk(v2, [&](double y) { sum = sfplus(sum, sf21674(x, y, v3, v4)); });
  });
  return Leave((sfLtReal(Abs(count), least) == 1 || Zero(count)) ? rFew : sfdiv(sum, count));
}

double sf21696(double v1, double v2, double v3, double v4) {
  VORN_ENTER(linear_relations, 21696, v1, v2, v3, v4);
  const double bestStart = oVC(291958), none = oVC(293418);
  double best = bestStart, pick = none;
  double P = Ring(), E = Ring(), B = Ring();
  Values(v2, 292418, P);
  Values(v1, kExperience, E);
  Walk(E, [&](double s) {
    Values(s, kObservations, B);
    double v = sf21683(P, B, v3, v4);
    if (sfGtReal(v, best) == 1) {
      best = v;
      pick = s;
    }
  });
  Drop(P);
  Drop(E);
  Drop(B);
  return Leave(pick);
}

double sf21705(double v1, double v2, double v3) {
  VORN_ENTER(linear_relations, 21705, v1, v2, v3);
  const double noRel = oVC(292124), none = oVC(295384), mMin = oVC(291786);
  double r7s = none;
  double rel = Get(v2, kRelation);
  if (!Eq(rel, noRel) && sfNeInt(v3, Get(rel, kRelName)) != 1) {
    if (Eq(Get(rel, kForm), kLinear)) {
      double m = Get(rel, kSlope);
      if (sfLtReal(Abs(m), mMin) != 1 && !Zero(m)) r7s = sfdiv(sfminus(v1, Get(rel, kIntercept)), m);
    } else {
      r7s = 0.0;
    }
  }
  return Leave(r7s);
}

double sf21714(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(linear_relations, 21714, v1, v2, v3, v4);
  const double noKind = oVC(292078), mode = oVC(291422), noK = oVC(292250), rNoK = oVC(291715);
  const double noK2 = oVC(290181), rNoK2 = oVC(291893), none = oVC(295013), done = oVC(291685);
  double D = Ring(), H = Ring();
  Values(v3, 161233, H);
  Walk(H, [&](double h) {
    double k = Get(h, 161023);
    if (!Eq(k, noKind)) sfApndVal(k, D);
  });
  double best = sf21696(v2, v4, mode, D);
  double K = Get(v4, 97737), k2 = 0.0;
  if (Eq(K, noK)) {
    r7s = rNoK;
  } else if (Eq(k2 = Get(K, 108596), noK2)) {
    r7s = rNoK2;
  } else {
    sf21627(k2, D);
    Walk(D, [&](double v) {
      double x = sf21705(v1, best, v);
      if (!Eq(x, none)) sf21533(v3, v, x);
    });
    sf21525(v4, v3);
    r7s = done;
  }
  Drop(D);
  Drop(H);
  return Leave(r7s);
}
