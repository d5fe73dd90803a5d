// The section's table and the words of it not built yet, both from its list.
#include "compiled/joint_angles/joint_angles.h"

static const CompiledEntry kWords[] = {
#define W VORN_TABLE_ROW
#include "compiled/joint_angles/joint_angles.def"
#undef W
};
VORN_SECTION(SecJointAngles, "joint_angles", kWords);

#define W VORN_PENDING_BODY
#include "compiled/joint_angles/joint_angles.def"
#undef W

static const UL kPending[] = {
#define W VORN_PENDING_CODE
#include "compiled/joint_angles/joint_angles.def"
#undef W
    0};
VORN_PENDING_LIST(PendJointAngles, "joint_angles", kPending);
