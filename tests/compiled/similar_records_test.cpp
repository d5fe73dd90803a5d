// Similar objects and the equivalent-record search: the objects sharing
// pairs (intersection and union, the class and weight tests, the emptying
// flag); the similar objects of an object with a kind (none); the accepted
// ones and the records that hold them (never the object's own); the record
// that corresponds both ways, a paired entry not compared twice, a kind not
// in the other side's kinds rejecting the record.
#include <vector>

#include "compiled/model_blocks/model_blocks.h"
#include "record_section_fixture.h"

namespace similar_records_test {

class SimilarRecords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({489679, 108574, 489790, 108596, 97837, 98162, 472216});
    SetLit(10289, 1);
    PlantZeros({566124, 572275, 560850, 558628});
    SetLit(566076, 1);
    SetLit(566398, 1);
    SetLit(565147, 2);
    SetLit(565816, 99);
    SetLit(561546, 1);
    SetLit(566414, 5);
    b_ = W("servesas");
    k1_ = Attr(489790);
    k2_ = Attr(489790);
    weighed_ = Attr(108574);
  }
  static UL Attr(UL cls) {
    UL k = Obj();
    Put(k, 489679, cls);
    return k;
  }
  // An object with (k, v) that serves under b_ when `serves`.
  UL Holder(UL k, UL v, bool serves) {
    UL o = Obj();
    Put(o, k, v);
    if (serves) Put(Obj(), b_, o);
    return o;
  }
  UL b_ = 0, k1_ = 0, k2_ = 0, weighed_ = 0;
};

TEST_F(SimilarRecords, ObjectsSharingPairs) {
  UL v1 = W("vone"), v2 = W("vtwo");
  UL o1 = Holder(k1_, v1, true), o2 = Holder(k1_, v1, false), o3 = Holder(k2_, v2, true);
  Put(o1, k2_, v2);
  (void)o2;
  double pairs = ArgRing({k1_, v1, k2_, v2});
  double e = sMakeRing();
  EXPECT_EQ(sf32565(pairs, b_, 0, 1, e), e);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(ElemsOf(e), (std::vector<UL>{o1}));  // both pairs: intersection
  sf32565(pairs, b_, 0, 2, e);
  EXPECT_EQ(ElemsOf(e), (std::vector<UL>{o3, o1}));  // union: the later pair's objects first
  // number attributes and attributes of no class give nothing
  UL num = W("numatr"), plain = Obj();
  sfDeclNumAtr(num);
  sf32565(ArgRing({num, v1, plain, v1}), b_, 0, 1, e);
  EXPECT_TRUE(ElemsOf(e).empty());
  // the emptying flag: only pairs of the class without weight leave it at
  // its start value
  SetLit(566414, 0);
  sf32565(pairs, b_, 0, 1, e);
  EXPECT_TRUE(ElemsOf(e).empty());
}

TEST_F(SimilarRecords, WeightTest) {
  UL v = W("vone");
  UL o = Holder(weighed_, v, true);
  double w = 3;
  StandIn weight(32574, [&](const std::vector<double>&) { return w; });
  StandIn shown(22818, 0.0);
  double e = sMakeRing(), pairs = ArgRing({weighed_, v});
  sf32565(pairs, b_, 2, 1, e);
  EXPECT_EQ(ElemsOf(e), (std::vector<UL>{o}));
  sf32565(pairs, b_, 4, 1, e);  // below the threshold
  EXPECT_TRUE(ElemsOf(e).empty());
  w = 99;  // no weight: reported and left out
  sf32565(pairs, b_, 0, 1, e);
  EXPECT_TRUE(ElemsOf(e).empty());
  EXPECT_EQ(shown.Args(0)[0], 572027);
  EXPECT_EQ(shown.Args(1)[0], weighed_);
}

TEST_F(SimilarRecords, SimilarAndAcceptedObjects) {
  PlantZeros({561990, 566315, 565490, 147563, 149522});
  SetLit(149512, 9);  // the repeat filter of the related pairs
  SetLit(149517, 1);
  std::vector<std::vector<UL>> asked;
  StandIn share(32565, [&](const std::vector<double>& a) {
    asked.push_back(ElemsOf(a[0]));
    sfApndVal(asked.size() == 1 ? W("fromown") : W("fromrelated"), a[4]);
    return a[4];
  });
  UL a = Obj(), k = Attr(489790), rel = Obj();
  Put(a, k, W("val"));
  Put(rel, 472216, k);
  double d = sMakeRing();
  sf32551(a, b_, 0, d);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(ElemsOf(d), (std::vector<UL>{W("fromown"), W("fromrelated")}));
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1], (std::vector<UL>{rel, W("val")}));
  // an object with a kind has no similar objects
  Put(a, 108596, W("kind"));
  sf32551(a, b_, 0, d);
  EXPECT_TRUE(ElemsOf(d).empty());
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(SimilarRecords, AcceptedObjectsAndTheirRecords) {
  SetLit(564624, 0);
  SetLit(565702, 1);
  UL a = Obj(), s1 = Obj(), s2 = Obj(), r1 = Obj(), r2 = Obj(), mine = Obj();
  Put(r1, 97837, s1);
  Put(r2, 97837, s2);
  Put(mine, 97837, a);
  StandIn similar(32551, [&](const std::vector<double>& x) {
    for (UL o : {a, s1, s2}) sfApndVal(o, x[3]);
    return 0.0;
  });
  std::vector<double> compared;
  StandIn cmp(32460, [&](const std::vector<double>& x) {
    compared.push_back(x[1]);
    g88741 = x[1] == s1 ? 1 : 0;
    return 0.0;
  });
  double f = sMakeRing();
  EXPECT_EQ(Call(32530, {(double)a, 97837, 0, 0, 0, f}, 1), f);  // f holds one record
  EXPECT_EQ(compared, (std::vector<double>{(double)s1, (double)s2}));  // never a itself
  EXPECT_EQ(ElemsOf(f), (std::vector<UL>{r1}));
}

class EquivalentRecord : public SimilarRecords {
 protected:
  void SetUp() override {
    SimilarRecords::SetUp();
    PlantZeros({565170, 557886, 560403, 559755, 558752, 560179, 567821, 567466, 560334, 568341, 563304, 562239,
                558235, 369658, 371750});
    for (UL c : {568346u, 563309u}) SetLit(c, 99);
    for (UL c : {568221u, 558377u, 559130u, 567741u}) SetLit(c, 1);
    for (UL c : {562528u, 562373u, 560878u, 567861u, 563332u}) SetLit(c, 3);
    for (UL c : {567796u, 566659u, 560459u, 559278u, 561123u}) SetLit(c, 5);
    SetLit(371775, 7);
    SetLit(567256, 7);
    SetLit(559805, Sentinel(1));
    SetLit(560623, Sentinel(2));
    SetLit(567609, Sentinel(2));
  }
};

TEST_F(EquivalentRecord, RecordCorrespondingBothWays) {
  UL y = Obj(), w = Obj(), z = Obj();
  Put(y, 98162, w);
  StandIn records(32530, [&](const std::vector<double>& x) {
    sfApndVal(y, x[5]);
    return x[5];
  });
  StandIn kinds(32590, 0.0), entryKinds(32598, 0.0);
  bool accept = true;
  UL compares = 0;
  StandIn cmp(32460, [&](const std::vector<double>&) {
    compares++;
    g88741 = accept ? 1 : 0;
    return 0.0;
  });
  double members = ArgRing({z});
  EXPECT_EQ(Call(32582, {1, members, 0, 0, 0}), Sentinel(2));
  EXPECT_EQ(compares, 1u);  // the pair found first is not compared again
  accept = false;
  EXPECT_EQ(Call(32582, {1, members, 0, 0, 0}), Sentinel(1));
  // a member with a kind that no entry has: rejected without a comparison
  accept = true;
  compares = 0;
  Put(z, 108596, W("kindz"));
  EXPECT_EQ(Call(32582, {1, members, 0, 0, 0}), Sentinel(1));
  EXPECT_EQ(compares, 0u);
  SetLit(571347, Sentinel(3));
  EXPECT_EQ(Call(35254, {(double)y}), Sentinel(3));
}

}  // namespace similar_records_test
