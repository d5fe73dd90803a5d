// Entry value resolution: the value of a named entry for a knowledge
// record, looked up among the entries of a list of source records and
// appended to a ring, as a number object, an argument object, or the value
// of the entry of the same name in a second record.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

double sf21252(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(library, 21252, v1, v2, v3, v4, v5);
  const double m0 = oVC(307675), noSources = oVC(306770), rNoSources = oVC(308299);
  const double found0 = oVC(309854), h0 = oVC(308964), s0 = oVC(306076), bySource = oVC(303973);
  const double missed = oVC(310188), sHit = oVC(308858), noFound = oVC(307484), rNoFound = oVC(307804);
  const double k0 = oVC(309798), noVo = oVC(308443), noV = oVC(309745), noK = oVC(306514);
  const double level = oVC(308339), byNumber = oVC(306719), noValHigh = oVC(309695), rNoValHigh = oVC(309031);
  const double noValLow = oVC(309050), rNoValLow = oVC(306516), noG = oVC(307635), argNum = oVC(309030);
  const double rArg = oVC(308915), mWord = oVC(308746), byValue = oVC(309534), byName = oVC(308783);
  const double noInQ = oVC(306464), rNoInQ = oVC(309311), noW = oVC(309110), rNoW = oVC(310118);
  const double byName0 = oVC(310087), noInR0 = oVC(309128), rNoInR0 = oVC(308459), noX = oVC(309136);
  const double rNoX = oVC(308848), noMap = oVC(310189), rValue = oVC(305879);
  const library::FirstMatch A = FirstMatchLits();
  double r0 = v1, q = v2, n = v3, d = v4, out = v5;
  double r7s = 0.0;
  sfClearRing(out);
  double m = m0;
  double R = Ring();
  Values(q, 97179, R);
  // Each step either ends the word with its answer or goes on.
  auto run = [&]() -> double {
    if (Eq(sfRingLen(R), noSources)) return rNoSources;
    double found = found0, h = h0, s = s0;
    FirstMatchWalk(R, s, A, [&](double e) {
      sfTrWord(308900);
      sf22845(e);
      found = sf18780(e, bySource, n);
      if (!Eq(found, missed)) {
        s = sHit;
        h = e;
      }
      sfTrWord(309335);
      sfTrNum(found);
    });
    if (Eq(found, noFound)) return rNoFound;
    double g = Get(found, 100361), vo = Get(found, 100761), k = k0, v = 0.0;
    bool follow = false;
    if (!Eq(vo, noVo)) {
      v = Get(vo, 99681);
      k = Get(vo, 99406);
      follow = !Eq(v, noV) && !Eq(k, noK);
    }
    if (!follow) {
      if (AtLevel(level)) {
        if (sfIsNumAtr(n) == 1) {
          double e2 = sf18780(h, byNumber, n);
          v = Get(e2, 108842);
          double mo = sfNewRing();
          if (CodeOf(mo) == 0) return rValue;  // a full store: nothing to give
          Store(mo, 108377, v);
          sfTrWord(309633);
          sfTrReal(v);
          sfApndVal(mo, out);
          return rValue;
        }
        v = Get(found, 100236);
        if (Eq(v, noValHigh)) return rNoValHigh;
      } else {
        v = Get(found, 100236);
        if (Eq(v, noValLow)) return rNoValLow;
      }
    }
    if (!Eq(g, noG)) {
      double x = sfNewRing();
      if (CodeOf(x) == 0) return rArg;  // a full store
      Store(x, 158549, 158549);
      Store(x, 108848, argNum);
      Store(d, 309249, x);
      sfApndVal(x, out);
      return rArg;
    }
    found = Eq(m, mWord) ? sf18780(q, byValue, v) : sf18780(q, byName, n);
    if (Eq(found, noInQ)) return rNoInQ;
    double w = Get(found, 100111);
    if (Eq(w, noW)) return rNoW;
    found = sf18780(r0, byName0, w);
    if (Eq(found, noInR0)) return rNoInR0;
    double x = Get(found, 100236);
    if (Eq(x, noX)) return rNoX;
    if (!Eq(k, noMap)) x = sf18788(x, k);
    sfApndVal(x, out);
    return rValue;
  };
  r7s = run();
  Drop(R);
  return Leave(r7s);
}
