// The step decision of a record: where the processing of a record of the
// linked-record structure goes next.
//
// Most answers are one of the record's two neighbours (sf18533 in direction
// 196718 or 199146); the others are a classification verdict or a literal.
// The decision reads the record's kind (105040), state (100296), link
// (104685) and a few marks, asks the classification words of the record's
// kind, and on some paths repairs the state: every repair deletes all old
// state values before it stores the new one, so a record keeps one state.
#include <optional>

#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace record_steps {

using namespace library;

constexpr UL kR = 124191, kQ = 333946;

// A self-valued flag: the object holds the attribute's own code under it.
inline bool Flag(double o, UL atr) { return Eq(Get(o, atr), atr); }
// Whether a word called just before left 1 in the condition word.
inline bool Held() { return oifret == 1; }
// The five kinds of the record classes.
inline bool FiveKinds(double k) {
  return Eq(k, 104736) || Eq(k, 98614) || Eq(k, 112351) || Eq(k, 133222) || Eq(k, 174154);
}
inline bool TwinKinds(double k) { return Eq(k, 129488) || Eq(k, 131247); }

}  // namespace record_steps

double sf18636(double v1) {
  VORN_ENTER(record_steps, 18636, v1);
  const double failEarly = oVC(341774), rFailEarly = oVC(335788), goOn = oVC(334135);
  const double hStart = oVC(341324), hMarked = oVC(343613), hRetried = oVC(341713);
  const double link8a = oVC(340013), link8b = oVC(340513);
  const double noD10 = oVC(340688), noE2_10 = oVC(341288), no99361 = oVC(341338);
  const double lv11 = oVC(338198), lv12 = oVC(338902), noW12 = oVC(339152);
  const double link14 = oVC(339627), no210415 = oVC(340127);
  const double lv15 = oVC(340477), big15 = oVC(340652);
  const double sA = oVC(340952), noG = oVC(343565), lvG = oVC(343578), dA1 = oVC(343585), dA2 = oVC(343590);
  const double sB = oVC(343597), gB = oVC(343604), noF = oVC(343609), dB1 = oVC(343616), dB2 = oVC(343622);
  const double sC = oVC(343676), gC = oVC(343682), dC1 = oVC(343700), dC2 = oVC(343712), noZ = oVC(343751);
  const double g16 = oVC(343765), lv17 = oVC(343783), noW17 = oVC(343806);
  const double noD18 = oVC(343818), d18 = oVC(343814), e1_18 = oVC(343787), e2_18 = oVC(343793);
  const double lv19a = oVC(343761), d19 = oVC(343683), e2_19 = oVC(343713), f19 = oVC(343635);
  const double lv19b = oVC(343661);
  const double d21 = oVC(339677), e2_21 = oVC(339427), f21 = oVC(339477);
  const double link23 = oVC(337285);
  const double lv26 = oVC(337191), h26 = oVC(336857), noV26 = oVC(341813);
  const double lv27 = oVC(341638), noW27 = oVC(340913), link29 = oVC(340363), none36 = oVC(339788);
  const double a = v1;
  double F = Ring(), G = Ring();
  double h = hStart;
  auto up = [&] { return sf18533(a, 196718); };
  auto across = [&] { return sf18533(a, 199146); };
  auto state = [&] { return Get(a, kOutcome); };
  double kind = 0.0, link = 0.0;
  // The steps before the common tail: an answer, or nothing for the tail.
  auto head = [&]() -> std::optional<double> {
    sf25338(a);
    sf21415(a);
    double s = sf23986(a);
    if (Eq(s, failEarly)) {
      sfPrtWord(334701);
      return rFailEarly;
    }
    if (!Eq(s, goOn)) {
      sfPrtWord(334886);
      return s;
    }
    sf21415(a);
    double p = state(), q = Get(a, kQ), r = Get(a, kR), u = Get(a, kU);
    link = Get(a, kLink);
    kind = Get(a, kClass);
    sfTrWord(333544);
    sfTrNum(p);
    sfTrWord(331613);
    sfTrNum(link);
    sfTrWord(338788);
    sfTrNum(u);
    sfTrWord(339363);
    sfTrNum(kind);
    if (TwinKinds(kind) && (Eq(r, 127452) || Eq(r, 127165))) return up();
    if (!Eq(kind, 103635) && (Eq(p, kSucceeded) || Eq(p, kFailed))) return up();
    if (Eq(kind, 103635) && (Eq(q, 230840) || Eq(q, 230826))) return up();
    bool classKind = TwinKinds(kind) || Eq(kind, 112351) || Eq(kind, 133222) || Eq(kind, 174154);
    if (!classKind && !Eq(u, 129373)) return std::nullopt;
    if (Eq(kind, 98614) || Eq(kind, 112351) || Eq(kind, 133222) || Eq(kind, 174154)) {
      bool viaParts = Eq(Get(a, 194192), 194198);
      double v = viaParts ? sf18804(a) : sf18542(a);
      if (!Eq(v, 111237)) return up();
      if (Eq(link, viaParts ? link8a : link8b)) return std::nullopt;
      return across();
    }
    if (!Eq(kind, 104736)) {
      if (TwinKinds(kind)) {
        if (Eq(sf18542(a), 134763)) return std::nullopt;
        return up();
      }
      if (Eq(kind, 103635)) {
        if (!Eq(sf18542(a), 230709)) return up();
        if (Eq(link, link23)) return std::nullopt;
        return across();
      }
      return std::nullopt;
    }
    // Kind 104736.
    sf25046(a);
    double d = Get(a, kKnowRec);
    bool skip = Eq(d, noD10) || Flag(d, 98686) || Eq(Get(d, 108574), noE2_10) ||
                ((!Eq(Get(a, 157275), 171671) || Eq(Get(a, 99361), no99361)) && !Flag(a, 161949));
    if (!skip) {
      double v = sf18581(a);
      if (AtLevel(lv11) && Eq(v, 242521)) return 242521.0;
      if (Eq(v, 127809)) {
        if (AtLevel(lv12)) {
          sf27043(a);
          if (Held()) {
            sf22818(339027);
            double w = sf27051(a);
            if (!Eq(w, noW12)) return w;
          }
        }
        if (Eq(state(), kSucceeded)) return up();
        sf18500(a, kOutcome);
      }
    }
    double t = sf18542(a);
    if (Eq(t, 111237)) {
      if (Eq(link, link14)) return std::nullopt;
      sf23146(a);
      if (!Held() || Eq(Get(a, 210415), no210415)) return across();
      double s2 = sf23093(a, F, G);
      sf22838(a);
      if (AtLevel(lv15) && sfGeInt(s2, big15) == 1) sf22818(340902);
      // The d-ring rule: a record whose own flag 98686 is set gets a new
      // empty ring under 108574 of its KnowRec.
      auto dRing = [&](double l1, double l2, double msg) {
        double dd = Get(a, kKnowRec);
        if (Eq(dd, l1)) return;
        if (!Flag(dd, 98686)) return;
        dd = Get(a, kKnowRec);
        if (Eq(dd, l2))
          sf22818(msg);
        else
          Store(dd, 108574, sfNewRing());
      };
      if (Eq(s2, sA)) {
        double f = First(F);
        Store(f, 190136, 99361);
        double g = sf21218(a, 94702);
        if (!Eq(g, noG) && AtLevel(lvG) && Flag(g, 330994)) Store(f, 335861, 335861);
        dRing(dA1, dA2, 185550);
      } else if (Eq(s2, sB) && Eq(g90790, gB)) {
        double f = First(F);
        if (!Eq(f, noF) && !Eq(Get(a, kKnowRec), dB1)) {
          dRing(dB1, dB2, 343631);
          Store(a, 343646, 343652);
          Store(f, 343660, 343667);
          Store(f, 290149, a);
        }
      } else if (Eq(s2, sC) && Eq(g90790, gC)) {
        sf23185(a);
        if (!Held() && !Eq(Get(a, kKnowRec), dC1)) {
          dRing(dC1, dC2, 343724);
          double z = sf23192(a);
          double now = Eq(z, noZ) ? kFailed : kSucceeded;
          sf18500(a, kOutcome);
          Store(a, kOutcome, now);
          return up();
        }
      }
      if (Eq(g90606, g16) && Flag(a, 104140)) {
        sfTrWord(343812);
        sfTrNum(a);
      }
      return across();
    }
    if (AtLevel(lv17)) {
      sf27043(a);
      if (Held()) {
        sf22818(343804);
        double w = sf27051(a);
        if (!Eq(w, noW17)) return w;
      }
    }
    d = Get(a, kKnowRec);
    // Without a record the kind numbers read as none.
    double e1 = 0.0, e2 = 0.0;
    if (!Eq(d, noD18)) {
      e1 = Get(d, 108596);
      e2 = Get(d, 108574);
    }
    bool marked = Flag(a, 161949);
    if (!Eq(d, d18) && (!Eq(e1, e1_18) || !Eq(e2, e2_18)) && Eq(state(), kFailed) && marked)
      return std::nullopt;
    if (AtLevel(lv19a) && !Eq(d, d19) && !Eq(e2, e2_19) && Eq(state(), kSucceeded) && marked &&
        Eq(Get(d, 98686), f19) && AtLevel(lv19b)) {
      h = hMarked;
      return std::nullopt;
    }
    sf23617(a);
    if (Held()) return across();
    if (!Flag(a, 301873)) {
      sf25387(a);
      if (Held()) return across();
    }
    if (!Eq(d, d21) && !Eq(e2, e2_21) && Eq(Get(d, 98686), f21) && marked) return std::nullopt;
    return up();
  };
  auto tail = [&]() -> double {
    double v = sf18629(a);
    if (AtLevel(lv26) && Eq(h, h26) && Eq(state(), kFailed)) {
      h = hRetried;
      v = sf28238(a);
      if (!Eq(v, noV26)) return v;
    }
    if (AtLevel(lv27)) {
      sf27043(a);
      if (Held()) {
        sf22818(341138);
        double w = sf27051(a);
        if (!Eq(w, noW27)) return w;
      }
    }
    if (Eq(v, 242521)) {
      sfPrtWord(340938);
      return 242521.0;
    }
    if (Eq(v, 111237) && Eq(kind, 104736) && Eq(link, link29)) {
      sfPrtWord(340113);
      sf18500(a, kOutcome);
      Store(a, kOutcome, kFailed);
      return up();
    }
    if (Eq(v, 127809) && FiveKinds(kind)) {
      sfTrWord(339813);
      sfTrNum(a);
      return up();
    }
    if (Eq(v, 111237) && FiveKinds(kind)) return across();
    if (Eq(v, 134495) && TwinKinds(kind)) return up();
    if (Eq(v, 134763) && TwinKinds(kind)) {
      double x = across();
      if (Eq(x, a)) {
        Store(a, kR, 127452);
        return up();
      }
      return x;
    }
    if (Eq(v, 230832) && Eq(kind, 103635)) return up();
    if (Eq(v, 230709) && Eq(kind, 103635)) return across();
    return none36;
  };
  std::optional<double> ans = head();
  double r7s = ans ? *ans : tail();
  Drop(G);
  Drop(F);
  return Leave(r7s);
}
