// Member links and request records: in the linked group of an object, the
// member whose knowledge record has a given kind is linked to the members
// whose kinds stand in a kind ring and given one request record per kind of
// it; later the linked member's record and the request records are run as
// sentences, and the outcome word stored on the member.
#include "compiled/link_closures/link_closures.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"

namespace member_links {
using namespace model_steps;

inline constexpr UL kLinked = 570069, kRequests = 567898;

// The kind of member x's knowledge record; false when x takes no part, has
// no record (noRec) or no kind (noKind).
inline bool MemberKind(double x, double noRec, double noKind, double& kind) {
  if (!Marked(x, kCollect)) return false;
  double k = Get(x, kKnowRec);
  if (Eq(k, noRec)) return false;
  kind = Get(k, kSecondKind);
  return !Eq(kind, noKind);
}

}  // namespace member_links

double sf35319(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(member_links, 35319, v1, v2, v3, v4, v5);
  const double open = oVC(560630), none = oVC(560023), noKindAnswer = oVC(563121);
  const double unlinked = oVC(570558), noLinkAnswer = oVC(570683);
  double G = Ring();
  double root = sf18557(v1);
  sf24208(root, G);
  sfTrCRLF();
  sfTrWord(565897);
  sfTrNum(root);
  sfTrNum(v2);
  sfTrWord(v2);
  double M = oVC(567789);
  Walk(G, [&](double x) {
    double kind = 0.0;
    if (Eq(M, open) && MemberKind(x, oVC(568053), oVC(570504), kind) && Eq(kind, v2)) M = x;
  });
  sfTrWord(563647);
  sfTrNum(M);
  if (Eq(M, none)) {
    Drop(G);
    return Leave(noKindAnswer);
  }
  double flag = oVC(571961);
  Walk(G, [&](double x) {
    if (Eq(x, v1)) return;
    double kind = 0.0;
    if (!MemberKind(x, oVC(571810), oVC(570294), kind) || sfIsMember(kind, v5) != 1) return;
    sf21422(M, kLinked, x);
    flag = oVC(570039);
    sfTrWord(560029);
    sfTrNum(M);
    sfTrNum(x);
  });
  if (Eq(flag, unlinked)) {
    Drop(G);
    return Leave(noLinkAnswer);
  }
  flag = oVC(570983);
  Walk(v5, [&](double w) {
    double r = sf35327(w, v3, v4);
    Store(M, kRequests, r);
    flag = oVC(571133);
    sfTrWord(565847);
    sfTrNum(M);
    sfTrNum(r);
    sf22812(r);
  });
  Drop(G);
  return Leave(Eq(flag, oVC(567097)) ? oVC(553238) : oVC(566473));
}

double sf35327(double v1, double v2, double v3) {
  VORN_ENTER(member_links, 35327, v1, v2, v3);
  double r = sfNewRing();
  Store(r, kSecondKind, v1);
  if (!Eq(v2, oVC(565747))) Store(r, kSecond, v2);
  if (!Eq(v3, oVC(558198))) Store(r, kSubject, v3);
  return Leave(r);
}

double sf35302(double v1) {
  VORN_ENTER(member_links, 35302, v1);
  const double negative = oVC(566912);
  sfTrCRLF();
  sfTrWord(571605);
  sfTrNum(v1);
  sfTrWord(v1);
  double L = Ring(), W = Ring();
  if (sfHasPlainVal(v1, kLinked) == 1) {
    Values(v1, kLinked, L);
    sfTrWord(567219);
    sf22812(L);
    Walk(L, [&](double x) {
      double s = sf32623(Get(x, kKnowRec), W);
      double out = (Eq(s, 90337) || Eq(s, 134868) || Eq(s, negative)) ? 90337 : 103510;
      sf21422(x, kOutcome, out);
    });
  }
  if (sfHasPlainVal(v1, kRequests) == 1) {
    Values(v1, kRequests, L);
    sfTrWord(565162);
    sf22812(L);
    Walk(L, [&](double r) {
      sfTrWord(571314);
      sf22812(r);
      double s = sf32623(r, W);
      sfTrWord(561423);
      sfTrNum(s);
      sfTrWord(s);
    });
  }
  Drop(W);
  Drop(L);
  return Leave(oVC(568194));
}
