// A TLan verb of three arguments whose body is a compiled word of the test:
// the interpreter runs a sentence that ends in it through the dispatcher,
// and the word keeps the arguments of every call and answers a set value.
// The verb's word has a fixed code, so the test section is added once per
// process whatever test runs first.
#pragma once

#include <vector>

#include "translator/compiled_fixture.h"

namespace verb_recorder {

inline constexpr UL kVerbCode = 1999001;

inline std::vector<std::vector<double>>& Calls() {
  static std::vector<std::vector<double>> c;
  return c;
}
inline double& Answer() {
  static double a = 0;
  return a;
}
inline double Record3(double a, double b, double c) {
  Calls().push_back({a, b, c});
  return Answer();
}

// Plants the verb "recverb" at kVerbCode: a TLan verb of three arguments,
// marked translated, whose compiled body is Record3. Warms it up with one
// run, so that what the interpreter prepares on a verb's first run is in
// place before a test counts cells. The verb's code.
inline UL PlantRecorder(CompiledTest& t) {
  static CompiledEntry words[1] = {
      CompiledEntry{kVerbCode, 3, WordCall<&Record3>::params, &WordCall<&Record3>::Call, "Record3"}};
  static CompiledSection sec{"verb_recorder", words, 1};
  static const int added = AddCompiledSection(&sec);
  EXPECT_EQ(added, 1);
  t.PlantWord(kVerbCode, "recverb");
  UL v = t.Def("recverb", 5, "( a varin ) ( b varin ) ( c varin ) ( 0 ret )");
  t.Put(v, t.W("cifTranslated"), t.W("cYes"));
  UL s = t.ListOf({t.W("warmA"), t.W("warmB"), t.W("warmC"), v});
  sCallDVerb(s);
  oDelRing(s);
  Calls().clear();
  Answer() = 0;
  return v;
}

}  // namespace verb_recorder
