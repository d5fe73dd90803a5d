// The section's table and the words of it not built yet, both from its list.
#include "compiled/motion_b/motion_b.h"

#define VORN_SECTION_LIST "compiled/motion_b/motion_b.def"
#define VORN_SECTION_NAME "motion_b"
#define VORN_SECTION_VAR SecMotionB
#define VORN_PENDING_VAR PendMotionB
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
