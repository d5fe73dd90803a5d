// Knowledge records run as sentences: each verb attribute of a record names a
// verb and the attributes whose values are its words, and the record runs as
// one sentence per verb attribute (in check mode comparing each result with
// the value the record gives it); the alternatives of each verb attribute
// tried on copies of a record; and a record derived from a pattern whose
// slots are filled from an object through a key record.
//
// A sentence is a working ring: the members' values (a number cell for a
// number attribute, the code for any other), then the verb. Its number cells
// are freed after the run, on every way out.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace record_runs {
using namespace model_steps;

// Appends to ring P the (attribute, value) pairs of ring A (a pair ring)
// whose attribute is a verb attribute.
inline void VerbPairs(double A, double P) {
  WalkPairs(A, [&](double e, double v) {
    if (Eq(Get(e, kAttrClass), kKind)) {
      sfApndVal(e, P);
      sfApndVal(v, P);
    }
  });
}

// The result words of check mode, each with the cell that stands with it.
struct Signs {
  double posR, posV, negR, negV;
};
inline bool Positive(double x, double cell) { return Eq(x, cell) || Eq(x, 103510) || Eq(x, kYes); }
inline bool Negative(double x, double cell) { return Eq(x, cell) || Eq(x, 90337) || Eq(x, 134868); }

}  // namespace record_runs

double sf32623(double v1, double v2) {
  VORN_ENTER(record_runs, 32623, v1, v2);
  const double single = oVC(547150), byPairs = oVC(546972), singleMode = oVC(543709), pairMode = oVC(542143);
  const double noKind = oVC(546842), noKindLast = oVC(543239), noCandFactor = oVC(549350), noVerb = oVC(551011);
  const double noVerbAnswer = oVC(549218), checkMode = oVC(550819), lastMode = oVC(543825), verdictMode = oVC(543990);
  const Signs S{oVC(543154), oVC(549282), oVC(546292), oVC(543399)};
  sfClearRing(v2);
  double P = Ring(), Full = Ring(), E = Ring(), W = Ring();
  auto done = [&](double r) {
    Drop(W, true);
    Drop(E);
    Drop(Full);
    Drop(P);
    return Leave(r);
  };
  double mode = 0.0;
  double k2 = Get(v1, kSecondKind);
  if (!Eq(k2, single)) {
    sfApndVal(k2, P);
    sfApndVal(kPlaceholder, P);
    mode = singleMode;
  } else if (Eq(k2, byPairs)) {
    mode = pairMode;
    sfSelPairs(v1, Full);
    VerbPairs(Full, P);
  }
  if (Empty(P)) {
    double k = Get(v1, kKind);
    if (Eq(k, noKind)) {
      sfTrCRLF();
      sf22818(543115);
      sf22812(Full);
      sfTrWord(135084);
      g88723 = noKindLast;
      return done(134868);
    }
    sfApndVal(k, P);
    sfApndVal(kYes, P);
  }
  double verdict = kYes, r = 0.0;
  bool stopped = false;
  WalkPairs(P, [&](double e, double v) {
    if (stopped) return;
    if (Holds(e, kIssuesCands)) {
      double x = Holds(v1, kCandFactor) ? Get(v1, kCandFactor) : noCandFactor;
      sf32681(g89965, e, x);
      sfApndVal(g89965, kTaskList);
      sfUniqAry(kTaskList);
      r = kYes;
    } else if (Holds(e, kComposite)) {
      sfClearRing(kVerbMemo);
      r = sf32674(e, Get(v1, kSubject), Get(v1, 175523), Get(v1, 550958), Get(v1, kSecond));
    } else {
      double M = Ring();
      Values(e, kSentenceMembers, M);
      Walk(M, [&](double m) {
        double x = Get(v1, m);
        if (sfIsNumAtr(m) == 1)
          oANA(x, CodeOf(W));
        else
          oAA(CodeOf(x), CodeOf(W));
      });
      Drop(M);
      double w = Get(e, kProgram);
      if (Eq(w, noVerb)) {
        sfTrCRLF();
        sf22818(550794);
        sfTrNum(e);
        stopped = true;
        return;
      }
      sfApndVal(w, W);
      r = sCallDVerb(CodeOf(W));
      FreeNums(W);
    }
    if (Eq(mode, checkMode)) {
      sfApndVal(e, v2);
      sfApndVal(r, v2);
      sf19406(r, E);
      bool agree = (Positive(r, S.posR) && Positive(v, S.posV)) || (Negative(r, S.negR) && Negative(v, S.negV));
      if (!agree && !Member(v, E)) verdict = 134868;
    }
  });
  if (stopped) return done(noVerbAnswer);
  g88723 = r;
  if (Eq(mode, lastMode)) return done(r);
  if (Eq(mode, verdictMode)) return done(verdict);
  return done(0.0);
}

double sf33006(double v1, double v2) {
  VORN_ENTER(record_runs, 33006, v1, v2);
  const double stop = oVC(547956), traceAlt = oVC(547961), flag0 = oVC(547981), flagStop = oVC(547986);
  const double noValue = oVC(548000), noValueRun = oVC(548013), traceRun = oVC(548022), failRun = oVC(548034);
  const double held = oVC(548039), heldTest = oVC(548044), found = oVC(548049), traceEnd = oVC(548066);
  double r = oVC(541889);
  double A = Ring(), Q = Ring(), W = Ring();
  sfSelPlain(v1, A);
  double flag = flag0;
  Walk(A, [&](double e) {
    if (Eq(r, stop) || !Eq(Get(e, kAttrClass), kKind)) return;
    Values(e, kListed, Q);
    if (Eq(g88707, traceAlt)) {
      sfTrWord(547979);
      sf22812(Q);
      sfTrWord(135084);
    }
    flag = flag0;
    Walk(Q, [&](double q) {
      if (Eq(flag, flagStop)) return;
      if (sfIsNumAtr(q) == 1) {
        sfTrCRLF();
        sf22818(547998);
        sf22818(q);
        return;
      }
      double R = sf32631(v1);
      double v = Get(R, e);
      double run = noValueRun;
      if (Eq(v, noValue)) {
        sfTrCRLF();
        sf22818(548011);
      } else {
        sf18500(R, e);
        Store(R, q, v);
        if (Eq(g88707, traceRun)) {
          sfTrWord(548032);
          sf22805(R);
        }
        run = sf32623(R, W);
      }
      sf32638(R);
      if (!Eq(run, failRun) && !Eq(run, 90337)) flag = held;
    });
    if (Eq(flag, heldTest)) r = found;
  });
  if (Eq(g88707, traceEnd)) {
    sfTrWord(548075);
    sfTrNum(flag);
  }
  Drop(W);
  Drop(Q);
  Drop(A);
  return Leave(r);
}

double sf32656(double v1, double v2, double v3) {
  VORN_ENTER(record_runs, 32656, v1, v2, v3);
  const double noValue = oVC(545098), start = oVC(547295), noMatch = oVC(547474), itself = oVC(544969);
  double B = Ring(), S = Ring();
  sfSelPlain(v2, B);
  double R = sf32631(v3);
  sfSelPlain(R, S);
  Walk(S, [&](double e) {
    if (!Eq(Get(e, kAttrClass), kSlotClass) && !Eq(e, kSecond) && !Eq(e, kSubject)) return;
    if (sfIsNumAtr(e) == 1) {
      if (Holds(v1, e)) sf21422(R, e, Get(v1, e));
      return;
    }
    double v = Get(v3, e);
    if (Eq(v, noValue)) return;
    double f = start;
    bool matched = false;
    Walk(B, [&](double x) {
      if (!matched && Eq(Get(v2, x), v)) {
        f = x;
        matched = true;
      }
    });
    if (Eq(f, noMatch)) return;
    if (Eq(f, itself)) f = e;
    if (Holds(v1, f)) sf21422(R, e, Get(v1, f));
  });
  Drop(S);
  Drop(B);
  return Leave(R);
}
