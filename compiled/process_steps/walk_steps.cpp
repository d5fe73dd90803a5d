// Steps of the record walk: the next record of the walk from one record (a
// finished record hands over to its linking record, an open one to a linked
// record or to its own procedure), the neighbour of a walk record in a
// direction (196718 to its linking record, 199146 to one of its linked
// records), the procedure of a record chosen by its kind (105040), and the
// procedure of an action record: it runs the sentence of the record's
// knowledge record or starts its item-list process, and writes the outcome
// as the record's state.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/library/library.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/show_steps/show_steps.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace walk_steps {

using namespace library;

constexpr UL kUp = 196718, kDown = 199146, kAction = 104736, kBranchKind = 103635, kFirstOpen = 148287;
constexpr UL kPendingObject = 672350, kPendingState = 672367;
constexpr UL kStarted = 242521;  // a sub-record or follow-up process was started

// One of the four kinds of walk record besides the branch kind.
inline bool WalkKind(double k) { return Eq(k, kAction) || Eq(k, 112351) || Eq(k, 133222) || Eq(k, 174154); }

// The three kinds whose step is chosen by the step test alone.
inline bool PlainKind(double k) { return Eq(k, 112351) || Eq(k, 133222) || Eq(k, 174154); }

// A trace line with a label word, opened while switch g holds the cell's
// value.
inline bool TraceLine(double g, UL cell, UL word) {
  if (!Eq(g, oVC(cell))) return false;
  sfTrCRLF();
  sfTrWord(word);
  return true;
}

}  // namespace walk_steps

double sf32880(double v1, double v2) {
  VORN_ENTER(walk_steps, 32880, v1, v2);
  if (Eq(v1, oVC(672247))) return Leave(oVC(672252));
  const double k = Get(v1, kClass), m2 = Get(v1, 112378);
  if (Eq(v2, kUp) && (Eq(k, kBranchKind) || WalkKind(k))) {
    const double h = FirstHolder(v1, kLink);
    if (Eq(k, kAction) && Eq(h, oVC(672338))) {
      const double v = Get(v1, kPendingObject);
      if (!Eq(v, oVC(672352))) {
        sf21422(v, kPendingState, 672382);
        Delete(v1, kPendingObject, v);
        sfTrCRLF();
        sfTrWord(672396);
        sf22805(v);
      }
    }
    return Leave(h);
  }
  if (Eq(v2, kDown)) {
    const bool first = Eq(m2, kFirstOpen);
    if (Eq(k, kBranchKind)) {
      const double r = first ? sf18526(v1, oVC(672277)) : sf18517(v1, oVC(672286));
      return Leave(r);
    }
    if (WalkKind(k)) {
      const double r = first ? sf18526(v1, oVC(672262)) : sf18517(v1, oVC(672267));
      return Leave(r);
    }
  }
  return Leave(oVC(672257));
}

double sf32716(double v1) {
  VORN_ENTER(walk_steps, 32716, v1);
  const double k = Get(v1, kClass);
  if (Eq(g88172, oVC(673442))) {
    sfTrCRLF();
    sfTrWord(656956);
    sf22805(v1);
    sf22805(k);
  }
  double r = kStepMade;
  if (Eq(k, kAction)) r = sf32744(v1);
  else if (Eq(k, kBranchKind)) r = sf32725(v1);
  else if (Eq(k, 133222)) r = sf33055(v1);
  else if (Eq(k, 174154)) r = sf19696(v1);
  return Leave(r);
}

double sf32706(double v1) {
  VORN_ENTER(walk_steps, 32706, v1);
  if (TraceLine(g88707, 663782, 665870)) sf22805(v1);
  if (TraceLine(g88172, 665872, 665882)) sf22805(v1);
  TraceLine(g88707, 665884, 665892);
  const double r = sf23986(v1);
  if (Eq(r, oVC(665894))) return Leave(oVC(665899));
  if (!Eq(r, oVC(665904))) return Leave(r);
  if (TraceLine(g88172, 665909, 665923)) sf22805(v1);
  const double s = Get(v1, kOutcome), q = Get(v1, 333946), l = Get(v1, kLink), m = Get(v1, kU),
               k = Get(v1, kClass);
  if (Eq(g88707, oVC(665933))) {
    sfTrCRLF();
    sfTrCRLF();
    sfTrWord(665962);
    for (double x : {v1, s, q}) sf22805(x);
  }
  if (TraceLine(g88707, 665973, 665993))
    for (double x : {l, m, k}) sf22805(x);
  if (!Eq(k, kBranchKind) && (Eq(s, kSucceeded) || Eq(s, kFailed))) return Leave(sf32880(v1, kUp));
  if (Eq(k, kBranchKind) && (Eq(q, 230840) || Eq(q, 230826))) return Leave(sf32880(v1, kUp));
  // The steps that run the record's procedure (step 12 of the walk) are the
  // common end of every branch below that does not leave at once.
  double f = 0.0;
  const bool procedure = [&]() -> bool {
    if (!PlainKind(k) && !Eq(m, 129373)) return true;
    if (TraceLine(g88172, 666000, 666023)) sf22805(v1);
    return false;
  }();
  if (!procedure) {
    if (PlainKind(k)) {
      TraceLine(g88707, 666026, 666057);
      const double r2 = sf32889(v1);
      if (!Eq(r2, kStepMade)) return Leave(sf18533(v1, kUp));
      if (!Eq(l, oVC(666059))) return Leave(sf18533(v1, kDown));
    } else if (Eq(k, kBranchKind)) {
      TraceLine(g88707, 666355, 666350);
      const double r5 = sf32889(v1);
      if (!Eq(r5, 230709)) return Leave(sf32880(v1, kUp));
      if (!Eq(l, oVC(666354))) return Leave(sf32880(v1, kDown));
    } else if (Eq(k, kAction)) {
      TraceLine(g88707, 666066, 666086);
      const double p = Get(v1, kKnowRec);
      bool run = false;
      if (!Eq(p, oVC(666089)) && !Eq(Get(p, kKind), oVC(666108))) {
        const double u = Get(v1, 99361), v = Get(v1, 157275);
        if (TraceLine(g88707, 666113, 666143)) {
          sf22805(u);
          sfTrWord(666149);
          sf22805(v);
        }
        run = (Eq(v, 171671) && !Eq(u, oVC(666151))) || Eq(Get(v1, 161949), 161949);
      }
      if (run) {
        if (TraceLine(g88707, 666159, 666173)) sf22805(v1);
        const double r3 = sf32744(v1);
        if (TraceLine(g88707, 666179, 666215)) {
          sf22805(r3);
          sfTrReal(666226);
        }
        if (Eq(r3, kStarted)) return Leave(kStarted);
        if (Eq(r3, kDone)) {
          TraceLine(g88707, 666237, 666300);
          if (Eq(Get(v1, kOutcome), kSucceeded)) return Leave(sf32880(v1, kUp));
          sf18500(v1, kOutcome);
        }
      }
      const double r4 = sf32889(v1);
      if (Eq(r4, kStepMade)) {
        TraceLine(g88707, 666302, 666323);
        if (!Eq(l, oVC(666338))) return Leave(sf32880(v1, kDown));
      } else {
        TraceLine(g88707, 666343, 666382);
        const double p2 = Get(v1, kKnowRec);
        double x = 0.0, n = 0.0;
        if (!Eq(p2, oVC(666386))) {
          x = Get(p2, kSecondKind);
          n = Get(p2, kKind);
        }
        const bool flagged = Eq(Get(v1, 161949), 161949);
        if (!Eq(p2, oVC(666391)) && (!Eq(x, oVC(666408)) || !Eq(n, oVC(666419))) &&
            Eq(Get(v1, kOutcome), kFailed) && flagged) {
          TraceLine(g88707, 666428, 666447);
        } else {
          TraceLine(g88707, 666452, 666473);
          if (!Eq(p2, oVC(666479)) && !Eq(n, oVC(666484)) && Eq(Get(v1, kOutcome), kSucceeded) && flagged) {
            TraceLine(g88707, 666463, 666417);
            f = oVC(666461);
          } else {
            TraceLine(g88707, 666445, 666403);
            sf23617(v1);
            if (oifret == 1) {
              TraceLine(g88707, 666440, 666392);
              return Leave(sf32880(v1, kDown));
            }
            if (!Eq(Get(v1, 301873), 301873)) {
              sf25387(v1);
              if (oifret == 1) {
                TraceLine(g88707, 666400, 666394);
                return Leave(sf32880(v1, kDown));
              }
            }
            TraceLine(g88707, 666358, 666369);
            return Leave(sf32880(v1, kUp));
          }
        }
      }
    }
  }
  TraceLine(g88707, 666352, 666325);
  if (TraceLine(g88172, 666333, 666318)) sf22805(v1);
  const double r6 = sf32716(v1);
  if (Eq(f, oVC(666308)) && Eq(Get(v1, kOutcome), kFailed)) {
    TraceLine(g88707, 666297, 666279);
    const double r7 = sf28238(v1);
    if (!Eq(r7, oVC(666273))) return Leave(r7);
  }
  if (TraceLine(g88707, 666274, 666259)) sf22805(r6);
  if (Eq(r6, kStarted)) return Leave(kStarted);
  if (Eq(r6, kStepMade) && Eq(k, kAction) && Eq(Get(v1, kLink), oVC(666263))) {
    sfTrCRLF();
    sf22818(340113);
    Replace(v1, kOutcome, kFailed);
    return Leave(sf32880(v1, kUp));
  }
  if (Eq(r6, kDone) && WalkKind(k)) {
    TraceLine(g88707, 666241, 666244);
    return Leave(sf32880(v1, kUp));
  }
  if (Eq(r6, kStepMade) && WalkKind(k)) {
    TraceLine(g88707, 666234, 666211);
    return Leave(sf32880(v1, kDown));
  }
  if (Eq(r6, 230832) && Eq(k, kBranchKind)) return Leave(sf32880(v1, kUp));
  if (Eq(r6, 230709) && Eq(k, kBranchKind)) return Leave(sf32880(v1, kDown));
  return Leave(oVC(666209));
}

double sf32744(double v1) {
  VORN_ENTER(walk_steps, 32744, v1);
  double v = oVC(660835), w = oVC(664734), u = 0.0, y = 0.0;
  const double R = Ring();
  if (TraceLine(g88707, 665734, 666859)) sf22805(v1);
  if (TraceLine(g88172, 666909, 667259)) sf22805(v1);
  g89965 = v1;
  if (Eq(Get(v1, 104140), 104140) && CodeOf(Get(v1, kOutcome)) == 0 && Holds(v1, 134883) && Holds(v1, kLink)) {
    sf28929(v1);
    if (oifret == 1) sf35247(v1, oVC(667309));
  }
  double p = Get(v1, kKnowRec);
  // The end of every path but a failed item-list start: the claim released,
  // the current record cleared.
  auto end = [&](double result) {
    if (Eq(w, oVC(673057))) sf28583(p);
    if (TraceLine(g88707, 672781, 660543)) sf22805(result);
    g89965 = oVC(664831);
    sDSR();
    Drop(R);
    return result;
  };
  // The state from the outcome v, the reports, and the answer 127809.
  auto settle = [&](double v) {
    Replace(v1, kOutcome, Eq(v, oVC(664751)) ? kFailed : kSucceeded);
    if (Eq(g88680, oVC(673474)) && Eq(u, oVC(673726))) sf32788(v1);
    if (Eq(g88680, oVC(673531)) && Eq(u, oVC(673242))) sf32856(v1);
    return end(kDone);
  };
  // The outcome word of a procedure's answer o, then the state.
  auto outcome = [&](double o) {
    double x = oVC(664679);
    if (Eq(o, kFailed)) x = oVC(665690);
    if (Eq(o, oVC(665165))) x = oVC(661250);
    if (Eq(o, 134868)) x = oVC(661766);
    return settle(x);
  };
  // The trace lines after a sentence run with answer v.
  auto traceRun = [&](UL c1, UL w1, UL c2, UL c3, UL w3) {
    if (TraceLine(g88707, c1, w1)) {
      sf22805(v);
      sfTrReal(v);
    }
    if (TraceLine(g88195, c2, 666773)) {
      sfTrNum(v1);
      sf22805(v1);
      sf22805(v);
      sfTrReal(v);
    }
    if (TraceLine(g88172, c3, w3)) sf22805(v1);
  };
  if (Eq(p, oVC(667559))) {
    sf22818(450343);
    sf22805(v1);
    Replace(v1, kOutcome, kFailed);
    return end(kDone);
  }
  w = sf28575(p);
  if (TraceLine(g88707, 667684, 667334)) {
    sf22812(p);
    sfTrWord(kEnd);
  }
  u = oVC(667384);
  const double x = Get(p, kSecondKind);
  if (!Eq(x, oVC(664984))) {
    u = oVC(661411);
    y = x;
  } else {
    const double n = Get(p, kKind);
    y = n;
    if (!Eq(n, oVC(659680))) u = oVC(650644);
    if (Eq(u, oVC(657541))) {
      sf22818(450410);
      sf22845(p);
      Replace(v1, kOutcome, kSucceeded);
      return end(kDone);
    }
  }
  if (TraceLine(g88172, 665470, 650782)) sf22805(v1);
  const double m = Get(v1, kU);
  if (Eq(u, oVC(659905))) {
    if (Eq(m, oVC(665229))) {
      sf22818(450452);
      Replace(v1, kOutcome, kFailed);
      return end(kDone);
    }
    v = sf32623(p, R);
    traceRun(666533, 667048, 667098, 666638, 665340);
    if (Eq(v, kFailed)) v = oVC(664865);
    if (Eq(v, 134868)) v = oVC(663819);
    sf28969(v1, y, v);
    return settle(v);
  }
  p = Get(v1, kKnowRec);
  if (Eq(p, oVC(665601))) return settle(oVC(664676));
  const double x2 = Get(p, kSecondKind);
  if (Eq(x2, oVC(672619))) return settle(oVC(673743));
  TraceLine(g88707, 673546, 673149);
  if (Eq(Get(x2, 623672), 672860)) {
    const double s = sf38033(v1, x2);
    if (Eq(s, kStarted)) return end(kStarted);
    if (Eq(s, oVC(672762))) return settle(oVC(672507));
  }
  if (Holds(x2, 643353)) {
    if (Holds(x2, 661201)) {
      sf38073(x2);
      return outcome(oVC(657166));
    }
    const double t = sf38058(x2, g89965);
    if (Eq(t, oVC(665079))) {
      sf35851(666738, oVC(666928));
      const double r = oVC(667013);
      sDSR();
      Drop(R);
      return r;
    }
    const double t2 = sf38065(t);
    sfTrCRLF();
    sfTrWord(665804);
    sfTrNum(t2);
    sf22812(t);
    sfTrWord(kEnd);
    sf35802(t);
    sf37232(t);
    sfTrCRLF();
    sfTrWord(652979);
    if (!Eq(t2, oVC(665790))) return end(kStarted);
    if (Eq(t2, oVC(664815))) {
      sf35851(665076, oVC(661705));
      return outcome(oVC(673479));
    }
  }
  sf27777(v1);
  if (oifret == 1) {
    v = sf33031(p, v1);
    if (Eq(v, kStarted)) return end(kStarted);
    return outcome(v);
  }
  if (Eq(g88361, oVC(664956))) {
    sfTrWord(537015);
    sf37569(oVC(661536), 665304);
    sf24979();
  }
  v = sf32623(p, R);
  traceRun(665704, 666803, 666958, 667028, 665529);
  sf35302(v1);
  if (Eq(v, kStarted)) return end(kStarted);
  return outcome(v);
}
