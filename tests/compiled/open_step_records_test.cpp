// The new step record: its kind, the node type of the record it goes before,
// its marks, the insertion in front of that record, and the record kept in
// the store when the insertion refuses.
#include <cmath>
#include <vector>

#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/startup/globals.h"
#include "plane_geometry_fixture.h"

namespace open_step_records_test {

class OpenStepRecords : public PlaneGeometry {
 protected:
  void SetUp() override {
    PlaneGeometry::SetUp();
    g88614 = 0;
    SetLit(763902, 6701);
    SetLit(752612, 6702);
  }
};

TEST_F(OpenStepRecords, NewOpenRecordInFrontOfAnother) {
  const UL kind = Obj(), type = Obj(), before = Obj();
  Put(before, 105040, type);
  double answer = 1;
  StandIn insert(54645, [&](const std::vector<double>&) { return answer; });
  const double r = sf55228(kind, before);
  EXPECT_TRUE(ScratchRegister().empty());
  ASSERT_EQ(insert.Calls(), 1u);
  EXPECT_EQ(insert.Args(0), (std::vector<double>{r, (double)before}));
  const UL R = CodeOf(r);
  EXPECT_EQ(ValuesOf(R, 97737), (std::vector<UL>{kind}));
  EXPECT_EQ(ValuesOf(R, 105040), (std::vector<UL>{type}));
  EXPECT_EQ(ValuesOf(R, 161949), (std::vector<UL>{161949}));
  EXPECT_EQ(ValuesOf(R, 112378), (std::vector<UL>{94253}));
  EXPECT_EQ(ValuesOf(R, 126028), (std::vector<UL>{133935}));
  EXPECT_EQ(ValuesOf(R, 157275), (std::vector<UL>{344464}));
  EXPECT_TRUE(ValuesOf(R, 230819).empty()) << "no outcome mark";
  // a refused insertion: the refusal, and the record stays with its marks
  answer = 6701;
  EXPECT_NEAR(sf55228(kind, before), 6702, 1e-3);
  ASSERT_EQ(insert.Calls(), 2u);
  const UL R2 = CodeOf(insert.Args(1)[0]);
  EXPECT_NE(R2, R);
  EXPECT_EQ(ValuesOf(R2, 97737), (std::vector<UL>{kind}));
  EXPECT_EQ(ValuesOf(R2, 157275), (std::vector<UL>{344464}));
}

}  // namespace open_step_records_test
