// Steps that the polygon, path and step-record words repeat: own rings that
// are dropped on every way out, the answer of a word that also sets the
// condition word, the predecessor on the link chain and a new successor.
//
// A word's own rings are taken through an OwnRings set inside the word's
// body, so that an early answer deletes them as the last one does. Ring
// values here are object codes (edges, point objects, polygons, records);
// none of these rings holds number variables.
#pragma once

#include <vector>

#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"

namespace shape_steps {

using namespace library;


// Own rings of one word, deleted together when the set goes out of scope.
class OwnRings {
 public:
  OwnRings() = default;
  OwnRings(const OwnRings&) = delete;
  OwnRings& operator=(const OwnRings&) = delete;
  ~OwnRings() {
    for (double r : rings_) Drop(r);
  }
  double New() {
    rings_.push_back(Ring());
    return rings_.back();
  }
  // A new own ring holding the values of (o, a).
  double ValuesOf(double o, double a) {
    double r = New();
    AddValues(o, a, r);
    return r;
  }
  // A new own ring holding the holders of v under a.
  double HoldersOf(double v, double a) {
    double r = New();
    AddHolders(v, a, r);
    return r;
  }

 private:
  std::vector<double> rings_;
};

// The answer of a word that answers one cell and leaves round(another) in
// the condition word; Give sets the condition word, after sDSR.
struct Answer {
  double value = 0.0, cond = 0.0;
  void Set(double a, double b) {
    value = a;
    cond = b;
  }
  double Give() const {
    oifret = CodeOf(cond);
    return value;
  }
};

inline double Len(double r) { return sfRingLen(r); }
// Shows message word w on the screen and in the trace file.
inline void Show(double w) { sf22818(w); }
// Closes record o with outcome w.
inline void Outcome(double o, double w) { Store(o, kOutcome, w); }

// A new successor of p: linked from p and given the common marks of a new
// successor. The caller stores its own marks and value.
inline double NewSuccessor(double p) {
  double c = sfNewRing();
  Store(p, kLink, c);
  sf25412(c);
  return c;
}

}  // namespace shape_steps
