// The section's table and the words of it not built yet, both from its list.
#include "compiled/motion_steps/motion_steps.h"

#define VORN_SECTION_LIST "compiled/motion_steps/motion_steps.def"
#define VORN_SECTION_NAME "motion_steps"
#define VORN_SECTION_VAR SecMotionSteps
#define VORN_PENDING_VAR PendMotionSteps
#include "compiled/section_table.inc"
#undef VORN_SECTION_LIST
#undef VORN_SECTION_NAME
#undef VORN_SECTION_VAR
#undef VORN_PENDING_VAR
