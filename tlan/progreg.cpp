// Giving a verb a program from a ring of word codes: a "seq" attribute cell
// and a value cell per element, written straight into the verb's ring (no
// back-links), at most 999 words.
//
// The kind cell of a verb stays right after its head, where the interpreter
// looks for it, so the attribute goes behind it. A prepared program made from
// an earlier "seq" run would no longer match the program: it is dropped and
// made again on the next call.
#include "store/walk.h"
#include "tlan/tlan.h"

namespace progreg {

// Removes the attribute run oPVseqRel (the prepared program) from the verb.
void DropPreparedProgram(UL verb) {
  UL p = verb;
  for (UL c : RingCells(verb)) {
    if (te[c] == TeAtr && tc[c] == oPVseqRel) {
      // every cell of the run, then the attribute cell itself
      for (UL n = 0; n < DDTC; n++) {
        UL x = tp[c];
        if (!LinkOk(x) || x == verb || te[x] == TeAtr) break;
        tb = c;
        ter();
      }
      tb = p;
      ter();
      return;
    }
    p = c;
  }
}

}  // namespace progreg

void RegProgByAry(UL verb, UL ring) {
  if (!LinkOk(verb) || te[verb] == TeFree || !LinkOk(ring) || te[ring] == TeFree) return;
  UL n = 0;
  for (UL c = tp[ring]; c != ring && LinkOk(c) && n < 1000; c = tp[c]) n++;
  UL take = n > 999 ? 999 : n;
  if (!iRoomFor(take + 1)) {
    ReportNoRoom();
    return;
  }
  progreg::DropPreparedProgram(verb);
  UL at = verb;
  if (IsKindCell(tp[verb])) at = tp[verb];
  tb = at;
  tbe = TeAtr;
  tbc = CdSeq;
  tim();
  at = tp[at];
  UL c = tp[ring];
  for (UL i = 0; i < take && c != ring && LinkOk(c); i++, c = tp[c]) {
    tb = at;
    tbe = TeVal;
    tbc = tc[c];
    tim();
    at = tp[at];
    StampValCell(at, 1);
  }
  if (n > 999) ErMsg("Er.RegProgByAry ");
}
