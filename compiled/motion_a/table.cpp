// The section's table and the words of it not built yet, both from its list.
#include "compiled/motion_a/motion_a.h"

#define VORN_SECTION_LIST "compiled/motion_a/motion_a.def"
#define VORN_SECTION_NAME "motion_a"
#define VORN_SECTION_VAR SecMotionA
#define VORN_PENDING_VAR PendMotionA
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
