// The review of a chain record by a search for matching records (sf21347),
// the chain-head record it starts from (sf21340), the step kind of a
// record's linked set (sf21331) and the kinds of a record (sf23556,
// sf23564).
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace record_review {

using namespace library;

}  // namespace record_review

double sf21340(double v1, double v2, double v3) {
  VORN_ENTER(record_review, 21340, v1, v2, v3);
  const double noObject = oVC(504179);
  double n = sfNewRing();
  if (CodeOf(n) == 0) return Leave(n);
  Store(n, 505406, v1);
  Store(n, 97737, v3);
  if (!Eq(v2, noObject)) Store(n, 178344, v2);
  Store(n, 105040, 112351);
  Store(n, 104140, 104140);
  Store(n, 161949, 161949);
  return Leave(n);
}

double sf21347(double v1) {
  VORN_ENTER(record_review, 21347, v1);
  const double noRecord = oVC(509827), noEntries = oVC(509206), second = oVC(509021), unchanged = oVC(509800),
               third = oVC(504857), bound = oVC(504476), failedSearch = oVC(505542);
  const double ended = 127809, served = 111237;
  double K = Ring();
  auto leave = [&](double r) {
    Drop(K);
    return Leave(r);
  };
  auto status = [&](double s) {
    Store(v1, 100296, s);
    return leave(ended);
  };
  sfTrCRLF();
  sfTrWord(509680);
  sfTrNum(v1);
  if (Marked(v1, 274764)) return leave(sf25404(v1));
  if (Marked(v1, 251608)) return leave(sf26073(v1));
  if (Eq(Get(v1, 194192), 194198)) return leave(sf18836(v1));
  if (Marked(v1, 99916)) return leave(sf20009(v1));
  double c = Get(v1, 97737);
  double g = sf18684(v1, 505406);
  if (!Marked(v1, 104140)) {
    double v = Get(v1, 506171);
    if (Eq(v, noRecord)) return status(90337);
    sfPrtWord(509016);
    if (Eq(Get(v, kEntries), noEntries)) v = sf21756(v);
    double r = sf21647(v, second, 94702);
    if (!Eq(r, unchanged)) sf22037(v);
    sfPrtWord(508675);
    sf23556(g, K);
    if (Empty(K)) {
      sf22818(505572);
      return status(90337);
    }
    c = sf23827(Get(g, kSubject), K);
    double e = sf23355(c, g, third);
    if (Ge(e, bound)) return status(103510);
  }
  sfPrtWord(504690);
  double p = sf22997(v1);
  double q = sf21322(v1, p, c, g);
  sf21331(v1);
  if (Eq(q, failedSearch)) return status(90337);
  sfPrtWord(505161);
  return leave(served);
}

double sf21331(double v1) {
  VORN_ENTER(record_review, 21331, v1);
  const double result = oVC(505746);
  double L = Ring();
  sf18718(v1, L);
  Walk(L, [](double o) {
    Delete(o, 105040, 103635);
    Store(o, 105040, 112351);
  });
  Drop(L);
  return Leave(result);
}

double sf23556(double v1, double v2) {
  VORN_ENTER(record_review, 23556, v1, v2);
  const double none = oVC(504209);
  sfClearRing(v2);
  double k = Get(v1, kSecondKind);
  if (!Eq(k, none))
    sfApndVal(k, v2);
  else
    sf23564(v1, v2);
  return Leave(v2);
}

double sf23564(double v1, double v2) {
  VORN_ENTER(record_review, 23564, v1, v2);
  const double none = oVC(504066), level = oVC(496692), guard = oVC(504494);
  sfClearRing(v2);
  double k = Get(v1, 108574);
  if (Eq(k, none)) return Leave(v2);
  if (!Eq(k, 181023)) {
    sfApndVal(k, v2);
    return Leave(v2);
  }
  double A = Ring();
  sfSelPlain(v1, A);
  Walk(A, [&](double t) {
    if (Eq(t, 108574) || Eq(t, kSubject)) return;
    if (AtLevelGuarded(level, guard)) {
      sf19313(t);
      if (oifret == 1) return;
      if (!Eq(sf24752(t), 1)) return;
    }
    sfApndVal(t, v2);
  });
  Drop(A);
  return Leave(v2);
}
