// A knowledge record run as a verb sentence.
//
// The record's kind names, by index, the entries whose values make up the
// sentence (its indexed entries, 141316) and holds the verb that ends it
// (154831). A value of a number-valued name (one whose 148320 holds 148320)
// goes into the sentence as a number variable, through a number holder
// (158549 marked, its number under 108848) that the word makes for it and
// takes apart again with sf21437; a holder already in the record goes in as
// its number too, whether or not its name is number-valued. The sentence's number variables and the holders are given
// back on every way out, the run without a verb included.
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"

namespace record_sentence {

using namespace library;

// A verb takes a handful of arguments; a count that would pass this many
// has a step that never brings it to the end.
constexpr long kSentenceCap = 10000;

}  // namespace record_sentence

double sf21647(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(record_sentence, 21647, v1, v2, v3);
  const double via74 = oVC(286610), noKind = oVC(282593), rNoKind = oVC(293094);
  const double first = oVC(292987), from = oVC(10390), step = oVC(10289), count = oVC(10402);
  const double noVerb = oVC(283525), rNoVerb = oVC(290064), keep = oVC(293085);
  double W = Ring(), E = Ring(), S = Ring();
  double k = Get(v1, 108596);
  if (Eq(k, via74)) k = Get(v1, 108574);
  if (Eq(k, noKind)) {
    r7s = rNoKind;
  } else {
    Values(k, 141316, E);
    double c = sfRingLen(E);
    double j = first, i = from;
    // i only counts the entries and j addresses them; a count step that
    // never brings i to c is held by the cap.
    for (long turns = 1; sfLtInt(i, c), oifret == 1; turns++) {
      if (turns > kSentenceCap) {
        ErMsgN("Er.RecordSentenceOvr=%ld", turns);
        break;
      }
      i = sfplus(i, count);
      double name = sf18550(k, j);
      double v = sf18565(v1, name);
      // a holder found in the record goes in as its number as it is: a
      // holder of the holder would put its code into the sentence
      bool held = Eq(Get(v, 158549), 158549);
      if (!held && Eq(Get(name, 148320), 148320)) {
        double h = sfNewRing();
        if (CodeOf(h) != 0) {
          Store(h, 158549, 158549);
          Store(h, 108848, v);
          sfApndVal(h, W);
          v = h;
        }
      }
      if (Eq(Get(v, 158549), 158549))
        sfApndNum(Get(v, 108848), S);
      else
        sfApndVal(v, S);
      j = sfplus(j, step);
    }
    double verb = Get(k, 154831);
    bool ran = !Eq(verb, noVerb);
    if (!ran) {
      sf22818(287286);
      r7s = rNoVerb;
    } else {
      sfApndVal(verb, S);
      r7s = sCallDVerb(CodeOf(S));
    }
    // the sentence's number variables and the holders made for it
    sfDelSubRings(S);
    sf21437(W);
    if (ran && Eq(v2, keep)) sfApndVal(v1, v3);
  }
  sDSR();
  Drop(S);
  Drop(E);
  Drop(W);
  return r7s;
}
