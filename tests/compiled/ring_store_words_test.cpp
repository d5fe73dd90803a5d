// Ring store words: triples from a ring (pairs after the object, an odd
// element left over, the round limit) and the family that sets one
// attribute of every object of a ring.
#include <cmath>
#include <memory>
#include <vector>

#include "compiled/plane_geometry/plane_geometry.h"
#include "plane_geometry_fixture.h"

namespace ring_store_words_test {


class RingStoreWords : public PlaneGeometry {
 protected:
  void SetUp() override {
    PlaneGeometry::SetUp();
    message_ = std::make_unique<StandIn>(35851, 0.0);
    SetLit(754471, 0);
    SetLit(10289, 1);
    SetLit(756154, 100);
    SetLit(763951, 5001);
    SetLit(754690, 5002);
  }
  void TearDown() override {
    message_.reset();
    PlaneGeometry::TearDown();
  }
  std::unique_ptr<StandIn> message_;
};

TEST_F(RingStoreWords, TriplesFromARing) {
  const UL o = Obj(), t1 = Obj(), v1 = Obj(), t2 = Obj(), v2 = Obj(), u = Obj();
  EXPECT_NEAR(sf55136(ArgRing({o, t1, v1, t2, v2})), 5001, 1e-3);
  EXPECT_EQ(ValuesOf(o, t1), (std::vector<UL>{v1}));
  EXPECT_EQ(ValuesOf(o, t2), (std::vector<UL>{v2}));
  // an attribute without its value is left out; one element stores nothing
  const UL p = Obj();
  EXPECT_NEAR(sf55143(ArgRing({p, t1, v1, u})), 5002, 1e-3);
  EXPECT_EQ(ValuesOf(p, t1), (std::vector<UL>{v1}));
  EXPECT_TRUE(ValuesOf(p, u).empty());
  const UL q = Obj();
  EXPECT_TRUE(Same(Call(55136, {ArgRing({q})}), 5001));
  EXPECT_EQ(tp[q], q) << "q holds nothing";
  EXPECT_TRUE(Same(Call(55136, {ArgRing({})}), 5001));
  EXPECT_EQ(message_->Calls(), 0u);
  EXPECT_TRUE(ScratchRegister().empty());
}

TEST_F(RingStoreWords, TriplesStopAtTheRoundLimit) {
  SetLit(756154, 2);
  const UL o = Obj(), t1 = Obj(), v1 = Obj(), t2 = Obj(), v2 = Obj();
  sf55136(ArgRing({o, t1, v1, t2, v2}));
  EXPECT_EQ(ValuesOf(o, t1), (std::vector<UL>{v1})) << "what was stored before stays";
  EXPECT_TRUE(ValuesOf(o, t2).empty());
  ASSERT_EQ(message_->Calls(), 1u);
  EXPECT_EQ(message_->Args(0)[0], 752198);
}

TEST_F(RingStoreWords, OneAttributeOfEveryObject) {
  const UL a = Obj(), b = Obj(), old = Obj(), value = Obj();
  struct Case {
    UL code, atr, value;
  } cases[] = {{55152, 489679, 489790}, {55160, 489679, 108574}, {55169, 489679, 108596}, {55179, 106576, value}};
  for (const Case& c : cases) {
    Put(a, c.atr, old);
    Put(a, c.atr, old + 1);
    const double r = ArgRing({a, b});
    if (c.code == 55179) sf55179(r, c.value);
    if (c.code == 55169) sf55169(r);
    if (c.code == 55160) sf55160(r);
    if (c.code == 55152) sf55152(r);
    EXPECT_TRUE(ScratchRegister().empty());
    EXPECT_EQ(ValuesOf(a, c.atr), (std::vector<UL>{c.value})) << c.code;
    EXPECT_EQ(ValuesOf(b, c.atr), (std::vector<UL>{c.value})) << c.code;
  }
  // an empty ring changes nothing
  Call(55152, {ArgRing({})});
  EXPECT_EQ(ValuesOf(a, 489679), (std::vector<UL>{108596}));
}

}  // namespace ring_store_words_test
