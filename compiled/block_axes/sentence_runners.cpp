// Record-to-sentence runners.
//
// A template record names, position by position, the entries whose values
// make up a sentence (its indexed entries, 141316) and holds the verb that
// ends it (154831); a value record supplies the values. sf27593 fills the
// positions from the value record alone, sf18573 also from a context object,
// and sf28370 wraps two values in a temporary record for sf27593.
//
// A value named by a numbered entry name goes into the sentence through a
// number record (158549 marked, its number under 108848), which the runner
// makes, lists and deletes again (sf21437); the sentence's number cells are
// freed before the sentence ring is deleted.
//
// The remembered value (207611, 108697) is replaced through sf21422, which
// clears the attribute whether or not it is a number attribute, so it holds
// the one value last put there.
#include "compiled/block_axes/block_axes.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/library/library.h"

namespace sentence_runners {

using namespace library;

// The number record of v, listed in T for deletion.
inline double NumberRecord(double v, double T) {
  double R = sfNewRing();
  if (CodeOf(R) == 0) return v;
  Store(R, 158549, 158549);
  Store(R, 108848, v);
  sfApndVal(R, T);
  return R;
}

// Appends v to the sentence S: a number record as a number cell holding
// its number, anything else as it is.
inline void AppendValue(double v, double S) {
  if (Eq(Get(v, 158549), 158549))
    sfApndNum(Get(v, 108848), S);
  else
    sfApndVal(v, S);
}

// Frees the sentence's number cells and the number records of T.
inline void FreeNumbers(double S, double T) {
  sfDelSubRings(S);
  sf21437(T);
}

// The counted pass loop: k from [10390] while below n, by [10402]; a step
// that never brings k to n is held by the hard cap, reported.
template <class F>
void Passes(double n, const char* tag, F&& pass) {
  const double k0 = oVC(10390), kStep = oVC(10402);
  double k = k0;
  long turns = 0;
  while (sfLtInt(k, n) == 1) {
    if (++turns > kLoopCap) {
      ErMsgN(tag, turns);
      break;
    }
    k = sfplus(k, kStep);
    if (!pass()) break;
  }
}

}  // namespace sentence_runners

double sf27593(double v1, double v2, double v3) {
  VORN_ENTER(sentence_runners, 27593, v1, v2, v3);
  (void)v3;
  const double first = oVC(489040), step = oVC(10289), noVerb = oVC(477906), rNoVerb = oVC(472558);
  double r7s = 0.0;
  double T = Ring(), I = Ring(), S = Ring();
  Values(v2, 141316, I);
  double n = sfRingLen(I);
  double p = first;
  Passes(n, "Er.SentenceRunOvr=%ld", [&] {
    double e = sf18550(v2, p);
    double v = sf18565(v1, e);
    sfTrWord(488439);
    sf22805(e);
    sf22805(v);
    if (Eq(e, 108338)) sf21422(207611, 108697, v);
    if (Eq(Get(e, 148320), 148320)) v = NumberRecord(v, T);
    AppendValue(v, S);
    p = sfplus(p, step);
    return true;
  });
  sfTrWord(477656);
  sf22805(v2);
  double verb = Get(v2, 154831);
  if (Eq(verb, noVerb)) {
    sfTrCRLF();
    sf22818(476821);
    sf22805(v2);
    FreeNumbers(S, T);
    r7s = rNoVerb;
  } else {
    sfApndVal(verb, S);
    sfTrWord(473321);
    sf22812(S);
    sfTrWord(488498);
    r7s = sCallDVerb(CodeOf(S));
    sfTrWord(488503);
    sfTrReal(r7s);
    sfDelSubRings(S);
    sfTrWord(474399);
    sf21437(T);
    sfTrWord(477790);
  }
  Drop(S);
  Drop(I);
  Drop(T);
  return Leave(r7s);
}

double sf18573(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(sentence_runners, 18573, v1, v2, v3);
  const double first = oVC(488382), step = oVC(10289);
  const double noNamed = oVC(488387), noKind = oVC(488405), noLinked = oVC(488410);
  const double stopValue = oVC(488416), rStopped = oVC(488430);
  const double noEnd = oVC(488442), numNoEnd = oVC(488451), noTable = oVC(488455), numNoTable = oVC(488462);
  const double noVerb = oVC(488474), rNoVerb = oVC(488485);
  sfTrCRLF();
  sfTrWord(488380);
  sf22845(v1);
  double T = Ring(), I = Ring(), S = Ring();
  Values(v2, 141316, I);
  double n = sfRingLen(I);
  double p = first;
  bool stopped = false;
  Passes(n, "Er.ContextSentenceRunOvr=%ld", [&] {
    double e = sf18550(v2, p);
    double O = FirstHolder(e, 99636);
    if (!Eq(O, noNamed) && Eq(O, v3)) {
      // the position names the context object: its own number fills it
      double v = Get(v3, 94617);
      sfTrWord(488403);
      sfTrReal(v);
      sfApndNum(v, S);
      sf21422(207611, 108697, v);
    } else {
      double r = sf21234(v2, e);
      bool done = false;
      if (!Eq(r, noKind)) {
        double w = sf21226(v3, r);
        if (!Eq(w, noLinked)) {
          sfApndVal(w, S);
          done = true;
        } else if (Eq(w, stopValue)) {
          sfTrWord(488428);
          stopped = true;
          return false;
        }
      }
      if (!done) {
        double v = sf18565(v1, e);
        sfTrWord(488439);
        sf22805(e);
        sf22805(v);
        if (Eq(Get(e, 148320), 148320)) {
          v = NumberRecord(v, T);
          sfTrWord(488444);
          sf22805(e);
          sf22805(v);
        }
        if (Eq(v, 353375)) {
          // the number kept for the context object at the end of its chain
          double ch = sf18557(v3);
          if (Eq(ch, noEnd)) {
            v = numNoEnd;
          } else {
            double t = Get(ch, 151437);
            if (Eq(t, noTable)) {
              v = numNoTable;
            } else {
              double x = sf20991(t, v3, e);
              v = Get(x, 108864);
              sfTrWord(488472);
              sf22805(e);
              sfTrNum(v);
            }
          }
          sfApndNum(v, S);
        } else {
          AppendValue(v, S);
        }
      }
    }
    p = sfplus(p, step);
    return true;
  });
  if (stopped) {
    FreeNumbers(S, T);
    r7s = rStopped;
  } else {
    double verb = Get(v2, 154831);
    if (Eq(verb, noVerb)) {
      sfTrCRLF();
      sf22818(488483);
      sf22805(v2);
      FreeNumbers(S, T);
      r7s = rNoVerb;
    } else {
      sfApndVal(verb, S);
      sfTrWord(488494);
      sf22812(S);
      sfTrWord(488498);
      r7s = sCallDVerb(CodeOf(S));
      sfTrWord(488503);
      sfTrReal(r7s);
      FreeNumbers(S, T);
    }
  }
  Drop(S);
  Drop(I);
  Drop(T);
  return Leave(r7s);
}

double sf28370(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(sentence_runners, 28370, v1, v2, v3, v4);
  double R = sfNewRing(), E1 = sfNewRing(), E2 = sfNewRing();
  if (CodeOf(R) != 0 && CodeOf(E1) != 0 && CodeOf(E2) != 0) {
    Store(R, 108574, v3);
    Store(R, 108930, E1);
    Store(R, 108930, E2);
    Store(E1, 100111, 135113);
    Store(E1, 100236, v1);
    Store(E2, 100111, 135140);
    Store(E2, 100236, v2);
    r7s = sf27593(R, v3, v4);
    sf22037(R);
  } else {  // a full store: the rings that were made go back
    for (double x : {R, E1, E2})
      if (CodeOf(x) != 0) sfFreeIfEmpty(x);
  }
  return Leave(r7s);
}
