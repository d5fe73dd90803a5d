// The dispatcher's table: every section's entries, codes unique, arities as
// the words are declared.
#include <gtest/gtest.h>

#include <set>

#include "compiled/compiled.h"

namespace {
TEST(CompiledTable, CodesUniqueAndAritiesAsDeclared) {
  ASSERT_EQ(CompiledSectionCount, 30u);
  std::set<UL> codes;
  std::set<std::string> names;
  UL total = 0;
  for (UL i = 0; i < CompiledSectionCount; i++) {
    const CompiledSection* s = CompiledSections[i];
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(names.insert(s->name).second) << "section " << s->name << " twice";
    for (UL k = 0; k < s->count; k++) {
      const CompiledEntry& e = s->words[k];
      EXPECT_TRUE(codes.insert(e.code).second) << e.name << " twice";
      EXPECT_LE(e.arity, 9u) << e.name;
      EXPECT_EQ(e.arity, e.params) << e.name << " is declared with another arity";
      EXPECT_EQ(std::string(e.name), "sf" + std::to_string(e.code));
      EXPECT_EQ(FindCompiledWord(e.code), &e);
      total++;
    }
  }
  EXPECT_EQ(CompiledWordCount(), total);
  EXPECT_GT(CompiledSections[0]->count, 0u) << "the first section's words";
  EXPECT_EQ(FindCompiledWord(0), nullptr);
}
}  // namespace
