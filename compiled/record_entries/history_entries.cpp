// A trial entry of the step history.
//
// sf23082 enters an object in the step history of word 179660 for as long as
// it takes to compare the record lists of the step with those of the object's
// nearest marked ancestor, and removes the entry again. A missing ancestor or
// ancestor entry is only reported; a missing check value, type or history
// entry ends the word with its own answer.
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/flag_walks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/traced_procedures/traced_procedures.h"

double sf23082(double v1) {
  VORN_ENTER(flag_walks, 23082, v1);
  const double noY = oVC(195765), noZ = oVC(195776), noV = oVC(195796), rNoV = oVC(195824), cNoV = oVC(195819);
  const double noT = oVC(195836), rNoT = oVC(195877), cNoT = oVC(195872), show5 = oVC(195898);
  const double number6 = oVC(195760), show7 = oVC(195983), noO = oVC(195992), rNoO = oVC(196017);
  const double cNoO = oVC(196008);
  Answer a;
  double S = Ring();
  double y = sf22744(v1);
  if (Eq(y, noY)) sf22818(195774);
  double z = Get(y, 182359);
  if (Eq(z, noZ)) sf22818(195794);
  double v = sf22997(v1);
  if (Eq(v, noV)) {
    sf22818(195813);
    sf22824(v1);
    a.Set(rNoV, cNoV);
  } else {
    double t = Get(v, 182535);
    if (Eq(t, noT)) {
      sf22818(195854);
      a.Set(rNoT, cNoT);
    } else {
      sf22989(t, S);
      sf25150(195896, show5);
      double g = sf20875(179660, 100914, number6, 195965, v, v1, S);
      sf25150(195985, show7);
      double o = FirstHolder(g, 143153);
      if (Eq(o, noO)) {
        sf22818(195999);
        a.Set(rNoO, cNoO);
      } else {
        double s = sf22530(z, o);
        sf22578(179660, o);
        a.Set(s, s);
      }
    }
  }
  Drop(S);
  sDSR();
  return a.Give();
}
