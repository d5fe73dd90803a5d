// Assignment alternatives: splitting an alternative on a variable's
// candidate numbers, copies, the number assigned to a name, picking and
// clearing statuses, the entry of the current alternative, the listing, and
// the set taken apart.
#include "binding_checks.h"

namespace assignment_alternatives_test {

class Alternatives : public BindingTest {
 public:
  UL owner = 0, P = 0, b = 0, s = 0, n = 0, s0 = 0, n0 = 0;
  void SetUp() override {
    BindingTest::SetUp();
    for (UL a : {108639u, 108864u, 108645u}) sfDeclNumAtr(a);
    owner = W("aowner");
    P = W("aset");
    b = W("aalt");
    s = W("asubj");
    n = W("aname");
    s0 = W("asubj0");
    n0 = W("aname0");
    SetLit(151216, W("anosubj"));
    SetLit(151237, W("anoname"));
    PlantWord(151255, "BadVariable");
  }
  // An entry of alternative A.
  static UL Entry(UL A, const char* name, UL subj, UL nm, double x) {
    UL X = W(name);
    Put(A, 149134, X);
    Put(X, 151214, subj);
    Put(X, 100111, nm);
    PutNum(X, 108864, x);
    return X;
  }
  // A variable of subject subj and name nm with the candidate numbers.
  static UL Variable(const char* name, UL subj, UL nm, std::initializer_list<double> xs) {
    UL c = W(name);
    Put(c, 151214, subj);
    Put(c, 100111, nm);
    for (double x : xs) PutNum(c, 108639, x);
    return c;
  }
  // The entries of A as (subject, name, number).
  struct Row {
    UL subj, name;
    double x;
    bool operator==(const Row& o) const { return subj == o.subj && name == o.name && x == o.x; }
  };
  static std::vector<Row> Rows(UL A) {
    std::vector<Row> out;
    for (UL e : ValuesOf(A, 149134)) {
      to = e;
      ta = 108864;
      oTP();
      double x = otq3ed();
      out.push_back({First(e, 151214), First(e, 100111), x});
    }
    return out;
  }
  static double Status(UL A) {
    to = A;
    ta = 108645;
    oTP();
    return otq3ed();
  }
};

TEST_F(Alternatives, SplitMakesOneCopyPerFurtherNumber) {
  SetLit(10300, 1);
  SetLit(10390, 0);
  SetLit(10402, 1);
  Put(owner, 151437, P);
  Put(P, 148267, b);
  Entry(b, "ae0", s0, n0, 1);
  PutNum(b, 108645, 9);
  UL c = Variable("avar", s, n, {3, 5, 7});
  // a copy: its new alternative with b's one entry, listed in the set, and
  // the new entry; b: its new entry
  const long copy = (2 * kRecord + kTriple + 2 * kTriple + kNumTriple) + kValue +
                    (kRecord + kValue + 2 * kTriple + kNumTriple);
  const long own = kRecord + kValue + 2 * kTriple + kNumTriple;
  Call(20899, {(double)P, (double)b, (double)c}, 2 * copy + own);
  std::vector<UL> alts = ValuesOf(P, 148267);
  ASSERT_EQ(alts.size(), 3u);
  EXPECT_EQ(alts[0], b);
  EXPECT_EQ(Rows(b), (std::vector<Row>{{s0, n0, 1}, {s, n, 3}})) << "b takes the first number, after the copies";
  EXPECT_EQ(Rows(alts[1]), (std::vector<Row>{{s0, n0, 1}, {s, n, 5}}));
  EXPECT_EQ(Rows(alts[2]), (std::vector<Row>{{s0, n0, 1}, {s, n, 7}}));
  EXPECT_EQ(Status(alts[1]), 0) << "a copy has no status";
  EXPECT_EQ(Status(b), 9);
  EXPECT_FALSE(Drawn("BadVariable"));
}

TEST_F(Alternatives, SplitRefusesABadVariable) {
  SetLit(10300, 1);
  SetLit(10390, 0);
  SetLit(10402, 1);
  Put(P, 148267, b);
  struct {
    UL c;
    const char* what;
  } const kCases[] = {
      {Variable("av1", W("anosubj"), n, {3, 5}), "no subject"},
      {Variable("av2", s, W("anoname"), {3, 5}), "no name"},
      {Variable("av3", s, n, {}), "no candidate number"},
  };
  for (const auto& k : kCases) {
    gTextLog.clear();
    Call(20899, {(double)P, (double)b, (double)k.c}, 0);
    EXPECT_TRUE(Drawn("BadVariable")) << k.what;
    EXPECT_EQ(ValuesOf(P, 148267), (std::vector<UL>{b})) << k.what;
    EXPECT_TRUE(Rows(b).empty()) << k.what;
  }
  // one number: no copy, b takes it
  Call(20899, {(double)P, (double)b, (double)Variable("av4", s, n, {4})}, kRecord + kTriple + 2 * kTriple + kNumTriple);
  EXPECT_EQ(ValuesOf(P, 148267), (std::vector<UL>{b}));
  EXPECT_EQ(Rows(b), (std::vector<Row>{{s, n, 4}}));
}

TEST_F(Alternatives, NumberAssignedToAName) {
  SetLit(152595, 0);
  SetLit(152590, 0);
  SetLit(152600, 1);
  SetLit(152635, 1);
  SetLit(152647, 0);
  PlantWord(152626, "EntryName");
  PlantWord(152645, "Found");
  PlantWord(152685, "NotAssigned");
  const UL n1 = W("an1"), n2 = W("an2");
  Entry(b, "ae1", s, n1, 2.5);
  Entry(b, "ae2", s, n2, 4.5);
  struct {
    UL name;
    double want;
    bool second, missing;
  } const kCases[] = {
      {n2, 4.5, true, false},
      {n1, 2.5, false, false},
      {W("anz"), -8, true, true},
  };
  for (const auto& k : kCases) {
    gTextLog.clear();
    EXPECT_EQ(Call(20931, {(double)b, (double)k.name, -8}), k.want) << k.name;
    const std::string scr = Screen();
    EXPECT_NE(scr.find("an1"), std::string::npos);
    EXPECT_EQ(scr.find("an2") != std::string::npos, k.second) << "the names up to the match";
    EXPECT_EQ(Drawn("NotAssigned"), k.missing);
    EXPECT_EQ(Drawn("Found"), !k.missing);
  }
}

TEST_F(Alternatives, StatusPickClearAndCurrentEntry) {
  const std::vector<double> none = PlantSentinels({152135, 153410, 153480});
  SetLit(152068, 7);
  SetLit(151155, 0);
  SetLit(151819, 1);
  SetLit(150782, 1);
  const UL a1 = W("aa1"), a2 = W("aa2");
  EXPECT_EQ(Call(20940, {(double)P}), none[0]) << "no alternative";
  for (UL A : {b, a1, a2}) Put(P, 148267, A);
  PutNum(b, 108645, 3);
  PutNum(a1, 108645, 7);
  PutNum(a2, 108645, 7);
  EXPECT_EQ(Call(20940, {(double)P}), (double)a1) << "the first with the status";
  SetLit(152068, 8);
  EXPECT_EQ(Call(20940, {(double)P}), none[0]);
  // a status is a number variable, its value cell and the attribute cell
  Call(20948, {(double)P}, -3 * kNumTriple);
  for (UL A : {b, a1, a2}) EXPECT_EQ(Status(A), 0);

  SetLit(153385, 0);
  SetLit(153435, 0);
  SetLit(153540, 1);
  SetLit(153575, 1);
  EXPECT_EQ(Call(20991, {(double)P, (double)s, (double)n}), none[1]) << "no current alternative";
  Put(P, 151597, a1);
  const UL e1 = Entry(a1, "ce1", s, W("cn1"), 1), e2 = Entry(a1, "ce2", s, n, 2);
  Entry(a1, "ce3", s, n, 3);
  (void)e1;
  EXPECT_EQ(Call(20991, {(double)P, (double)s, (double)n}), (double)e2);
  EXPECT_EQ(Call(20991, {(double)P, (double)s0, (double)n}), none[2]);
}

TEST_F(Alternatives, ListingShowsEveryAlternativesNumbers) {
  PlantWord(150050, "Alternative");
  const UL a1 = W("la1");
  Put(P, 148267, b);
  Put(P, 148267, a1);
  Entry(b, "le1", s, n, 1.5);
  Entry(b, "le2", s, n0, 2.5);
  Entry(a1, "le3", s, n, 6.25);
  Call(20891, {(double)P});
  const std::string scr = Screen();
  size_t p1 = scr.find("Alternative"), p2 = scr.find("Alternative", p1 + 1);
  ASSERT_NE(p2, std::string::npos);
  EXPECT_LT(scr.find("1.5"), scr.find("2.5"));
  EXPECT_LT(scr.find("2.5"), p2);
  EXPECT_GT(scr.find("6.25"), p2);
}

TEST_F(Alternatives, SetTakenApart) {
  PlantWord(132675, "DeleteSet");
  const UL a1 = W("da1"), c1 = W("dc1"), cur = W("dcur");
  const UL e1 = W("de1"), e2 = W("de2");
  const UL base = LiveCells();
  Put(owner, 151437, P);
  Put(P, 151462, c1);
  Put(c1, 151214, s);
  Put(c1, 100111, n);
  PutNum(c1, 108639, 3);
  PutNum(c1, 108639, 4);
  Put(P, 148267, b);
  Put(P, 148267, a1);
  Put(P, 151597, cur);
  Put(b, 149134, e1);
  Put(e1, 151214, s);
  Put(e1, 100111, n);
  PutNum(e1, 108864, 3);
  Put(a1, 149134, e2);
  Put(e2, 151214, s);
  Put(e2, 100111, n0);
  PutNum(e2, 108864, 4);
  PutNum(a1, 108645, 7);
  Call(20923, {(double)owner}, (long)base - (long)LiveCells());
  EXPECT_TRUE(Drawn("DeleteSet"));
  EXPECT_EQ(First(owner, 151437), 0u);
  for (UL o : {P, c1, b, a1, e1, e2}) EXPECT_EQ(tp[o], o) << o << ": every value is gone";
}

}  // namespace assignment_alternatives_test
