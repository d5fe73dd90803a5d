// The dispatcher's table: every section's entries, codes unique, arities as
// the words are declared, and the figures the whole library must reach.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "compiled/compiled.h"
#include "translator/compiled_fixture.h"

namespace table_test {
// Per section in build order (compiled/sections.def): its words, its highest
// arity, its first place in the table (the first section also holds the 21
// words appended last).
struct SectionFigures {
  const char* name;
  UL words, maxArity, firstPlace;
};
const SectionFigures kSections[] = {
#define S(folder, Var, words, maxArity, firstPlace) {#folder, words, maxArity, firstPlace},
#include "compiled/sections.def"
#undef S
};
constexpr UL kWords = 5283;
const UL kArities[10] = {1636, 1039, 924, 687, 428, 220, 152, 87, 58, 52};

// Rows of the whole table: place, code, arity.
struct Row {
  UL place, code, arity;
};
const Row kRows[] = {
    {1, 18465, 0},      {5, 22244, 1},      {427, 22805, 1},    {1332, 30182, 0},
    {2335, 55688, 9},   {3629, 65842, 5},   {3630, 1326690, 0}, {3808, 18402, 1},
    {3950, 35851, 2},   {5246, 1343233, 3}, {5263, 1326477, 0}, {5283, 1316253, 0},
};

static const CompiledPending* PendingOf(const char* name) {
  for (UL i = 0; i < PendingSectionCount; i++)
    if (std::strcmp(PendingSections[i]->name, name) == 0) return PendingSections[i];
  return nullptr;
}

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
      EXPECT_NE(e.verb, nullptr) << e.name << " without a verb word (\"\" when none is known)";
      EXPECT_EQ(FindCompiledWord(e.code), &e);
      total++;
    }
  }
  // sections other cases of this program added for themselves come on top
  EXPECT_EQ(CompiledWordCount(), total + AddedCompiledWordCount());
  EXPECT_GT(CompiledSections[0]->count, 0u) << "the first section's words";
  EXPECT_EQ(FindCompiledWord(0), nullptr);
}

// The figures of the section list agree with one another: each section's
// first place follows from the words before it (the first section's last 21
// at the very end), the words add up to the whole table, and no section
// claims an arity above 9.
TEST(CompiledTable, SectionListFiguresAddUp) {
  constexpr UL n = sizeof kSections / sizeof kSections[0];
  ASSERT_GT(kSections[0].words, 21u);
  EXPECT_EQ(kSections[0].firstPlace, 1u);
  UL place = 1 + kSections[0].words - 21;
  for (UL i = 1; i < n; i++) {
    EXPECT_EQ(kSections[i].firstPlace, place) << kSections[i].name;
    place += kSections[i].words;
  }
  EXPECT_EQ(place - 1 + 21, kWords);
  for (const SectionFigures& f : kSections) EXPECT_LE(f.maxArity, 9u) << f.name;
}

// Every section stays within its figures; a section with a pending list holds
// all its words.
TEST(CompiledTable, SectionsWithinTheirFigures) {
  ASSERT_EQ(sizeof kSections / sizeof kSections[0], (size_t)CompiledSectionCount);
  UL byArity[10] = {};
  for (UL i = 0; i < CompiledSectionCount; i++) {
    const CompiledSection* s = CompiledSections[i];
    const SectionFigures& f = kSections[i];
    ASSERT_STREQ(s->name, f.name) << "build order";
    EXPECT_LE(s->count, f.words) << s->name;
    if (PendingOf(s->name)) EXPECT_EQ(s->count, f.words) << s->name << " is framed but not whole";
    for (UL k = 0; k < s->count; k++) {
      EXPECT_LE(s->words[k].arity, f.maxArity) << s->words[k].name;
      if (s->words[k].arity <= 9) byArity[s->words[k].arity]++;
    }
  }
  for (UL a = 0; a < 10; a++) EXPECT_LE(byArity[a], kArities[a]) << "arity " << a;
}

// The whole table: its size, its arities, and the rows at their places.
TEST(CompiledTable, WholeTableAgainstItsRows) {
  UL total = CompiledWordCount() - AddedCompiledWordCount();
  for (const Row& r : kRows) {
    const CompiledEntry* e = FindCompiledWord(r.code);
    if (e) EXPECT_EQ(e->arity, r.arity) << e->name;
  }
  if (total < kWords) GTEST_SKIP() << "the table holds " << total << " of " << kWords << " words";
  EXPECT_EQ(total, kWords);
  UL sum = 0;
  for (UL a = 0; a < 10; a++) sum += kArities[a];
  EXPECT_EQ(sum, kWords);
  // the places: the sections in build order, the first section's last 21
  // words at the end
  std::map<UL, const CompiledEntry*> byPlace;
  UL place = 1;
  const CompiledSection* first = CompiledSections[0];
  UL headCount = first->count - 21;
  for (UL k = 0; k < headCount; k++) byPlace[place++] = &first->words[k];
  for (UL i = 1; i < CompiledSectionCount; i++) {
    EXPECT_EQ(place, kSections[i].firstPlace) << CompiledSections[i]->name;
    for (UL k = 0; k < CompiledSections[i]->count; k++) byPlace[place++] = &CompiledSections[i]->words[k];
  }
  for (UL k = headCount; k < first->count; k++) byPlace[place++] = &first->words[k];
  UL byArity[10] = {};
  for (auto& [p, e] : byPlace)
    if (e->arity < 10) byArity[e->arity]++;
  for (UL a = 0; a < 10; a++) EXPECT_EQ(byArity[a], kArities[a]) << "arity " << a;
  for (const Row& r : kRows) {
    ASSERT_TRUE(byPlace.count(r.place)) << r.place;
    EXPECT_EQ(byPlace[r.place]->code, r.code) << "place " << r.place;
  }
}

// Pending lists: each code once, each in its section's table, and together
// the figure PendingWordCount gives.
TEST(CompiledTable, PendingListsMatchTheTables) {
  std::set<UL> seen;
  UL n = 0;
  for (UL i = 0; i < PendingSectionCount; i++) {
    const CompiledPending* p = PendingSections[i];
    const CompiledSection* s = nullptr;
    for (UL k = 0; k < CompiledSectionCount; k++)
      if (std::strcmp(CompiledSections[k]->name, p->name) == 0) s = CompiledSections[k];
    ASSERT_NE(s, nullptr) << p->name;
    EXPECT_LE(p->count, s->count) << p->name;
    for (UL k = 0; k < p->count; k++) {
      EXPECT_TRUE(seen.insert(p->codes[k]).second) << p->codes[k] << " pending twice";
      const CompiledEntry* e = FindCompiledWord(p->codes[k]);
      ASSERT_NE(e, nullptr) << p->codes[k];
      EXPECT_TRUE(e >= s->words && e < s->words + s->count) << e->name << " pending in " << p->name;
    }
    n += p->count;
  }
  EXPECT_EQ(PendingWordCount(), n);
  PrintPendingWords();
}

// A pending word answers 0.0 through the dispatcher and directly, and reports
// itself the first time only.
class PendingWords : public CompiledTest {};

TEST_F(PendingWords, AnswerZeroAndReportOnce) {
  const CompiledEntry* e = nullptr;
  for (UL i = 0; i < PendingSectionCount && !e; i++)
    if (PendingSections[i]->count > 0) e = FindCompiledWord(PendingSections[i]->codes[0]);
  if (!e) GTEST_SKIP() << "no word pending";
  std::string want = "NotYetBuilt=" + std::to_string(e->code);
  MsgBuf[0] = 0;
  for (UL k = 0; k < 10; k++) osag[k] = 7.5;
  EXPECT_EQ(sJumpAndDoSF(e->code), 0.0);
  EXPECT_STREQ(MsgBuf, want.c_str());
  MsgBuf[0] = 0;
  double a[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(e->call(a), 0.0);
  EXPECT_STREQ(MsgBuf, "") << "reported twice";
  // every pending word answers 0.0 whatever its arguments
  for (UL i = 0; i < PendingSectionCount; i++)
    for (UL k = 0; k < PendingSections[i]->count; k++)
      EXPECT_EQ(FindCompiledWord(PendingSections[i]->codes[k])->call(a), 0.0);
}
}  // namespace table_test
