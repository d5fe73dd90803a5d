// The getters and setters of the eight TLan globals: a value set is read back
// exactly, through the dispatcher as well as directly, and each pair works on
// its own global only.
#include "compiled/motion_a/motion_a.h"
#include "compiled/startup/globals.h"
#include "translator/compiled_fixture.h"

namespace global_words_test {

class GlobalWords : public CompiledTest {};

struct GlobalPair {
  UL getter, setter;
  double* global;
};

const GlobalPair kPairs[] = {
    {66412, 66420, &g832640}, {67900, 67907, &g87848},  {67914, 67921, &g87853},
    {67928, 67935, &g624887}, {67942, 67949, &g687189}, {67956, 67963, &g686569},
    {67970, 67977, &g683878}, {67987, 67997, &g830046},
};

TEST_F(GlobalWords, ASetValueIsReadBackExactly) {
  const double kValues[] = {0.0, 1.0, -2.5, 905484.0, 1e-9, 123456.789};
  for (const GlobalPair& p : kPairs)
    for (double v : kValues) {
      EXPECT_EQ(Call(p.setter, {v}), 0.0) << "sf" << p.setter << " sets no result";
      EXPECT_EQ(*p.global, v) << "sf" << p.setter;
      EXPECT_EQ(Call(p.getter), v) << "sf" << p.getter;
    }
}

TEST_F(GlobalWords, EachSetterTouchesItsOwnGlobalOnly) {
  for (size_t i = 0; i < std::size(kPairs); i++) *kPairs[i].global = 100.0 + (double)i;
  for (size_t i = 0; i < std::size(kPairs); i++) {
    Call(kPairs[i].setter, {-7.25 - (double)i});
    for (size_t j = 0; j < std::size(kPairs); j++) {
      double want = j <= i ? -7.25 - (double)j : 100.0 + (double)j;
      EXPECT_EQ(Checked([&] { return sJumpAndDoSF(kPairs[j].getter); }), want)
          << "after sf" << kPairs[i].setter << ", sf" << kPairs[j].getter;
    }
  }
}

TEST_F(GlobalWords, DirectCallsMatchTheDispatcher) {
  Checked([] { return sf66420(17.5); });
  EXPECT_EQ(Checked([] { return sf66412(); }), 17.5);
  g830046 = 3.0;
  EXPECT_EQ(Checked([] { return sf67987(); }), 3.0);
}

}  // namespace global_words_test
