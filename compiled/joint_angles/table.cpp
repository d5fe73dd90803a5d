// The section's table and the words of it not built yet, both from its list.
#include "compiled/joint_angles/joint_angles.h"

#define VORN_SECTION_LIST "compiled/joint_angles/joint_angles.def"
#define VORN_SECTION_NAME "joint_angles"
#define VORN_SECTION_VAR SecJointAngles
#define VORN_PENDING_VAR PendJointAngles
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
