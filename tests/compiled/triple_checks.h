// The fixture of the relation-triple words: triple rings read back as
// triples, records planted with their kind, subject and value, and a
// stand-in for the triple match sf23417 that looks the triple up in its ring
// as that word does for a plain match, leaving its answer in the condition
// word.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "binding_checks.h"
#include "compiled/link_closures/link_closures.h"

class TripleTest : public BindingTest {
 public:
  using Triple = std::array<UL, 3>;
  static std::vector<Triple> Triples(UL r) {
    std::vector<UL> e = Elems(r);
    std::vector<Triple> out;
    for (size_t i = 0; i + 2 < e.size(); i += 3) out.push_back({e[i], e[i + 1], e[i + 2]});
    EXPECT_EQ(e.size() % 3, 0u) << "a triple ring of " << e.size() << " values";
    return out;
  }
  static UL TripleRingOf(const std::vector<Triple>& ts) {
    std::vector<UL> v;
    for (const Triple& t : ts) v.insert(v.end(), t.begin(), t.end());
    return ListOf(v);
  }
  // A plain record: kind k under 108574, subject s under 135140, value v
  // under 194034.
  static UL Plain(const char* name, UL k, UL s, UL v) {
    UL r = W(name);
    Put(r, 108574, k);
    Put(r, 135140, s);
    Put(r, 194034, v);
    return r;
  }
  // 1 when (a[0], a[1], a[2]) stands as a triple in ring a[3], in the
  // condition word too.
  static double TripleIn(const std::vector<double>& a) {
    double hit = 0.0;
    for (const Triple& t : Triples((UL)a[3]))
      if (t == Triple{(UL)a[0], (UL)a[1], (UL)a[2]}) hit = 1.0;
    oifret = (UL)hit;
    return hit;
  }
  // The counter cells every counted walk reads: a step of 1.
  static void StepOne() { SetLit(10289, 1); }
  // A mode test that fails at every site: the mode level below every site
  // level the test plants.
  static void ModeOff() { g90695 = 0; }
  // Fixed codes that triples hang on become ring heads, unless in use.
  static void Heads(std::initializer_list<UL> codes) {
    for (UL c : codes)
      if (te[c] == TeFree) PlantRing(c);
  }
  // parent holds child under the link attribute 104685.
  static void Link(UL parent, UL child) { Put(parent, 104685, child); }
};
