// A section list makes the section: the declarations, the table rows in list
// order with their arities and verb words, a body for each pending word and the
// pending list, and nothing pending for a built word.
#include <gtest/gtest.h>

#include <string>

#include "translator/compiled_fixture.h"

namespace list_case {
#define W VORN_DECLARE_WORD
#include "list_fixture.def"
#undef W

const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "list_fixture.def"
#undef W
};

#define W VORN_PENDING_BODY
#include "list_fixture.def"
#undef W

const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "list_fixture.def"
#undef W
    0};
VORN_PENDING_LIST(kPend, "list_case", kPending);

// The built words: what they answer shows their body ran.
double sf900002(double v1, double v2) {
  VORN_STANDIN(900002, v1, v2);
  return v1 * 10 + v2;
}
double sf900004(double v1) {
  VORN_STANDIN(900004, v1);
  return -v1;
}
}  // namespace list_case

namespace list_test {
using list_case::kPend;
using list_case::kWords;

class SectionList : public CompiledTest {};

TEST_F(SectionList, TableRowsInListOrderWithTheirArities) {
  struct {
    UL code, arity;
    const char* verb;
  } want[] = {{900001, 0, ""},
              {900002, 2, "lcListCaseSum"},
              {900003, 9, "ncListCaseNine"},
              {900004, 1, ""},
              {900005, 3, ""}};
  ASSERT_EQ(sizeof kWords / sizeof kWords[0], sizeof want / sizeof want[0]);
  for (size_t k = 0; k < sizeof want / sizeof want[0]; k++) {
    EXPECT_EQ(kWords[k].code, want[k].code) << "row " << k;
    EXPECT_EQ(kWords[k].arity, want[k].arity) << kWords[k].name;
    EXPECT_EQ(kWords[k].params, want[k].arity) << kWords[k].name << " declared with another arity";
    EXPECT_EQ(std::string(kWords[k].name), "sf" + std::to_string(want[k].code));
    ASSERT_NE(kWords[k].verb, nullptr) << kWords[k].name;
    EXPECT_STREQ(kWords[k].verb, want[k].verb) << kWords[k].name;
  }
}

TEST_F(SectionList, PendingListHoldsThePendingWordsOnly) {
  EXPECT_STREQ(kPend.name, "list_case");
  ASSERT_EQ(kPend.count, 3u);
  EXPECT_EQ(kPend.codes[0], 900001u);
  EXPECT_EQ(kPend.codes[1], 900003u);
  EXPECT_EQ(kPend.codes[2], 900005u);
}

// Every row calls its own word with its own arguments: the built bodies
// answer, and the pending bodies answer 0.0, report themselves, and hand all
// their arguments to a stand-in in force.
TEST_F(SectionList, RowsCallBuiltAndPendingBodies) {
  double a[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(kWords[1].call(a), 12);
  EXPECT_EQ(kWords[3].call(a), -1);
  MsgBuf[0] = 0;
  EXPECT_EQ(kWords[2].call(a), 0.0);
  EXPECT_STREQ(MsgBuf, "NotYetBuilt=900003");
  StandIn s(900003, [](const std::vector<double>& args) {
    double sum = 0;
    for (double v : args) sum += v;
    return args.size() * 1000 + sum;
  });
  EXPECT_EQ(kWords[2].call(a), 9 * 1000 + 45);
  EXPECT_EQ(kWords[0].call(a), 0.0);
}
}  // namespace list_test
